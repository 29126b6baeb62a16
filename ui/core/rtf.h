// The RTF codec of the line store: plain text out of any RTF document, and
// a minimal document out of plain text.
#pragma once

#include <string>
#include <string_view>

namespace pirol::rtf {

struct ReadResult {
  std::string text;       // UTF-8; one '\n' per paragraph mark
  bool complete = false;  // false: the document ended before its last '}' or is no RTF
};

// Plain text of a document: skipped destinations, \par -> '\n', \tab -> '\t',
// \'xx by the document's code page, \uN with \ucN fallback skipping.
ReadResult ReadPlainText(std::string_view document);

// A document whose plain text is text: each '\n' becomes \par; \ { } are
// escaped, code-page-1252 characters above 127 become \'xx, anything else \uN?.
std::string WriteDocument(std::string_view text);

}  // namespace pirol::rtf
