/*
 * Keeps the content as one string and builds the table of line starts only when LineCount or
 * GetLine needs it. Every change of the content clears indexed_, so the next line query rebuilds
 * the table. Files go through HostPath and are written and read as RTF through the rtf writer and
 * reader.
 */
#include "ui/core/line_buffer.h"

#include <utility>

#include "ui/core/file_io.h"
#include "ui/core/paths.h"
#include "ui/core/rtf.h"

namespace pirol {

// Going through SetText also resets lastLineEnded_.
void LineBuffer::Clear() { SetText({}); }

void LineBuffer::AppendText(std::string_view text) {
  text_.append(text);
  indexed_ = false;
  lastLineEnded_ = false;
}

void LineBuffer::SetText(std::string text) {
  text_ = std::move(text);
  indexed_ = false;
  lastLineEnded_ = false;
}

bool LineBuffer::SaveToFile(const std::string& path) {
  const std::string host = HostPath(path);
  // A path that maps to no host path counts as a failed write and is reported without any attempt
  // to write.
  const bool ok = !host.empty() && WriteFileAtomically(host, rtf::WriteDocument(text_));
  if (!ok) ReportWriteFailure(path);
  return ok;
}

bool LineBuffer::LoadFromFile(const std::string& path) {
  const std::string host = HostPath(path);
  std::optional<std::string> bytes = host.empty() ? std::nullopt : ReadWholeFile(host);
  if (!bytes) {
    Clear();
    return false;
  }
  rtf::ReadResult doc = rtf::ReadPlainText(*bytes);
  SetText(std::move(doc.text));
  // This is set after SetText, because SetText resets the flag to false.
  lastLineEnded_ = doc.endsAtMark;
  // A document cut short keeps the text read so far but still returns false.
  return doc.complete;
}

void LineBuffer::IndexLines() const {
  if (indexed_) return;
  lineStarts_.clear();
  lineStarts_.push_back(0);
  for (std::size_t i = 0; i < text_.size(); ++i)
    if (text_[i] == '\n') lineStarts_.push_back(i + 1);
  indexed_ = true;
}

int LineBuffer::LineCount() const {
  IndexLines();
  return static_cast<int>(lineStarts_.size());
}

std::string LineBuffer::GetLine(int n) const {
  IndexLines();
  if (n < 0 || static_cast<std::size_t>(n) >= lineStarts_.size()) return {};
  const std::size_t begin = lineStarts_[static_cast<std::size_t>(n)];
  std::size_t end = static_cast<std::size_t>(n) + 1 < lineStarts_.size()
                        ? lineStarts_[static_cast<std::size_t>(n) + 1] - 1
                        : text_.size();
  return text_.substr(begin, end - begin);
}

}  // namespace pirol
