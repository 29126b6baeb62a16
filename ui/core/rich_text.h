// Formatted text and its RTF codec, for the template editor: runs of
// characters with bold, italic, underline, font face, size and colour, in
// paragraphs with their alignment. Beside the line store's plain codec
// (ui/core/rtf.h), on the same decoding of the body.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/rtf.h"

namespace pirol::rtf {

struct CharStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::string font;     // face name; "" for the document's default face
  int halfPoints = 24;  // size in half points, as RTF counts it
  bool hasColor = false;
  std::uint32_t color = 0;  // 0xRRGGBB when hasColor
  bool operator==(const CharStyle&) const = default;
};

struct TextRun {
  CharStyle style;
  std::string text;  // UTF-8, no line break
  bool operator==(const TextRun&) const = default;
};

struct RichParagraph {
  Alignment align = Alignment::kLeft;
  std::vector<TextRun> runs;
  bool operator==(const RichParagraph&) const = default;
};

struct RichDocument {
  std::vector<RichParagraph> paragraphs;
  // The paragraphs' texts joined by '\n'.
  std::string PlainText() const;
  // Adds a run to the last paragraph, joined to its last run when the styles match.
  void Append(const CharStyle& style, std::string_view text);
  bool operator==(const RichDocument&) const = default;
};

struct RichReadResult {
  RichDocument document;
  // false: the document ended before its last '}' or is no RTF.
  bool complete = false;
  // false: no RTF at all, and no document.
  bool formatted = false;
};

// Reads a document with its formatting. Its text is always that of
// ReadPlainText: both take it from one decoding of the document.
RichReadResult ReadRichText(std::string_view document);

// A document that both a rich-edit control and a word processor read with
// these runs: a font table, a colour table, every paragraph with its
// alignment and \par, every run in a group of its own with all its
// formatting; its text escaped as the line store's writer escapes it.
std::string WriteRichText(const RichDocument& document);

}  // namespace pirol::rtf
