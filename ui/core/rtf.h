// The RTF codec of the line store: plain text out of any RTF document, and
// a minimal document out of plain text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pirol::rtf {

struct ReadResult {
  std::string text;       // UTF-8; one '\n' per line break
  bool complete = false;  // false: the document ended before its last '}' or is no RTF
  bool endsAtMark = false;  // the text's last line ended with the paragraph mark that is dropped
};

// Plain text of a document, read as a rich-edit control reads it:
// - destinations that hold no body text (font and colour tables, style
//   sheet, info, pictures, list labels, headers, every {\* ...} group) are
//   skipped;
// - \par ends a line, and so do \sect, \row (a table row), \line and \page;
//   one paragraph mark at the very end is dropped, as the control drops it;
// - \tab gives a tab, and so does \cell between the cells of a row;
// - \'xx and bytes above 127 are read in the code page of the current font's
//   \fcharsetN (or its \cpgN) where the font table gives one, else in the
//   document's \ansicpgN (1252 when it names none); text in the symbol
//   character set becomes U+F020 to U+F0FF; \uN is the Unicode character, its
//   \ucN fallback skipped;
// - CR, LF and NUL bytes of the source are no text.
// A document cut short gives the text up to the cut (complete is false). A
// file that does not start with "{\rtf" is no RTF and gives no text at all.
ReadResult ReadPlainText(std::string_view document);

// A document whose plain text is text: each line of text (the part after the
// last '\n' counts as one more line) followed by \par, escaped as
// AppendEscapedText escapes it.
std::string WriteDocument(std::string_view text);

// Text as RTF: \ { } escaped, code-page-1252 characters above 127 as \'xx,
// anything else as \uN?. A tab is \tab, CR and LF give nothing (the caller
// writes the paragraph marks) and every other control character a blank.
void AppendEscapedText(std::string& out, std::string_view text);

// ---------------------------------------------------------------------------
// The body of a document, as one decoding gives it to both the plain and the
// rich reader: their texts cannot differ.

enum class Alignment { kLeft, kCenter, kRight, kJustify };

// The formatting of a piece of body text.
struct TextFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // Face name from the font table, read as text is read (\uN, \'xx in the
  // font's own code page); empty where it names none.
  std::string_view font;
  int halfPoints = 24;    // size in half points
  bool hasColor = false;
  std::uint32_t color = 0;             // 0xRRGGBB when hasColor
  Alignment align = Alignment::kLeft;  // of the paragraph the text is in
};

class BodySink {
 public:
  virtual ~BodySink() = default;
  // Text of the body: UTF-8, never empty, no line break.
  virtual void Text(std::string_view utf8, const TextFormat& format) = 0;
  // A line break: the paragraph ends (with format's alignment), the next begins.
  virtual void Break(const TextFormat& format) = 0;
  // The paragraph mark at the very end: it ends its paragraph and opens none.
  virtual void FinalMark(const TextFormat& format) = 0;
};

struct BodyResult {
  bool rtf = false;       // the document starts with "{\rtf"
  bool complete = false;  // as ReadResult::complete
};

// Reads a document as ReadPlainText reads it, handing its body to sink.
BodyResult ReadBody(std::string_view document, BodySink& sink);

}  // namespace pirol::rtf
