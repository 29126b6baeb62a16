// The text buffer through which every data file is written and read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pirol {

class LineBuffer {
 public:
  // Empties the whole content.
  void Clear();
  // Adds text at the end.
  void AppendText(std::string_view text);
  // Writes the whole content as an RTF document to path (a Windows path as
  // the program names it, or a host path). A failed write is reported
  // through ReportWriteFailure; the return value says whether it was written.
  bool SaveToFile(const std::string& path);
  // Replaces the content by the text of the RTF document at path; a missing
  // or unreadable file, or one that is no RTF, leaves the buffer empty, and a
  // document cut short gives the lines up to the cut. True only when a whole
  // document was read.
  bool LoadFromFile(const std::string& path);
  // Line n (0-based) without its break; "" for a line that does not exist.
  std::string GetLine(int n) const;
  // Number of lines: the text after the last break counts as one more.
  int LineCount() const;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // Whether the last line of the text loaded from a file ended with a
  // paragraph mark: the text drops that mark, as a rich-edit control does,
  // so only this tells a document cut right after a mark from one cut
  // inside its last line. False after any other change of the content.
  bool LastLineEnded() const { return lastLineEnded_; }

 private:
  void IndexLines() const;

  std::string text_;
  bool lastLineEnded_ = false;
  mutable std::vector<std::size_t> lineStarts_;  // built on demand
  mutable bool indexed_ = false;
};

}  // namespace pirol
