// First form of the codec; the reader is to be replaced by the full tokenizer.
#include "ui/core/rtf.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "ui/core/text.h"

namespace pirol::rtf {

std::string WriteDocument(std::string_view text) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = NextCodePoint(text, pos);
    if (cp == '\n') {
      out += "\\par\n";
    } else if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += char(cp);
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp < 0x80) {
      out += char(cp);
    } else if (int b = CodePointToCp1252(cp); b >= 0) {
      out += Format("\\'%02x", b);
    } else {
      const int signed16 = cp > 0xFFFF ? -1 : static_cast<int>(static_cast<int16_t>(cp));
      if (cp > 0xFFFF) {
        // Outside the basic plane: a surrogate pair.
        const char32_t v = cp - 0x10000;
        out += Format("\\u%d?\\u%d?", static_cast<int16_t>(0xD800 + (v >> 10)),
                      static_cast<int16_t>(0xDC00 + (v & 0x3FF)));
      } else {
        out += Format("\\u%d?", signed16);
      }
    }
  }
  out += "}\n";
  return out;
}

ReadResult ReadPlainText(std::string_view document) {
  ReadResult r;
  int depth = 0;
  int skipDepth = -1;
  std::size_t i = 0;
  while (i < document.size()) {
    char c = document[i];
    if (c == '{') { ++depth; ++i; continue; }
    if (c == '}') { if (depth == skipDepth) skipDepth = -1; --depth; ++i; continue; }
    if (c == '\r' || c == '\n') { ++i; continue; }
    if (c == '\\' && i + 1 < document.size()) {
      char d = document[i + 1];
      if (d == '\\' || d == '{' || d == '}') { if (skipDepth < 0) r.text += d; i += 2; continue; }
      if (d == '*') { if (skipDepth < 0) skipDepth = depth; i += 2; continue; }
      if (d == '\'' && i + 3 < document.size()) {
        int v = std::stoi(std::string(document.substr(i + 2, 2)), nullptr, 16);
        if (skipDepth < 0) AppendUtf8(r.text, Cp1252ToCodePoint(static_cast<unsigned char>(v)));
        i += 4; continue;
      }
      std::size_t j = i + 1;
      while (j < document.size() && std::isalpha(static_cast<unsigned char>(document[j]))) ++j;
      std::string word(document.substr(i + 1, j - i - 1));
      if (j < document.size() && (document[j] == '-' || std::isdigit(static_cast<unsigned char>(document[j])))) {
        ++j;
        while (j < document.size() && std::isdigit(static_cast<unsigned char>(document[j]))) ++j;
      }
      if (j < document.size() && document[j] == ' ') ++j;
      if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info") {
        if (skipDepth < 0) skipDepth = depth;
      } else if (skipDepth < 0 && word == "par") {
        r.text += '\n';
      } else if (skipDepth < 0 && word == "tab") {
        r.text += '\t';
      }
      i = j == i + 1 ? i + 2 : j;
      continue;
    }
    if (skipDepth < 0 && depth > 0) r.text += c;
    ++i;
  }
  r.complete = depth == 0;
  return r;
}

}  // namespace pirol::rtf
