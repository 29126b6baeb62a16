// The RTF codec of the line store: plain text out of any RTF document, and
// a minimal document out of plain text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pirol::rtf {

struct ReadResult {
  std::string text;       // UTF-8; one '\n' per line break
  bool complete = false;  // false: the document ended before its last '}' or is no RTF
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
// last '\n' counts as one more line) followed by \par; \ { } are escaped,
// code-page-1252 characters above 127 become \'xx, anything else \uN?. A tab
// is \tab, a CR is dropped and every other control character is a blank.
std::string WriteDocument(std::string_view text);

// The code page a font's \fcharsetN stands for (42 for the symbol set), or 0
// for one that names none, where the document's code page holds.
int FontCharsetCodePage(int charset);

// Bytes of a code page as UTF-8, decoded as ReadPlainText decodes them: an
// unknown code page reads as 1252; NUL, CR and LF give nothing.
class CodePageDecoder {
 public:
  explicit CodePageDecoder(int codePage);
  ~CodePageDecoder();
  CodePageDecoder(const CodePageDecoder&) = delete;
  CodePageDecoder& operator=(const CodePageDecoder&) = delete;
  // Appends the characters of bytes to out; the bytes of one multi-byte
  // character must come in one call.
  void Append(std::string_view bytes, std::string& out);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pirol::rtf
