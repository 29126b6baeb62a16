#include "ui/core/rich_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace pirol::rtf {

std::string RichDocument::PlainText() const {
  std::string out;
  for (std::size_t p = 0; p < paragraphs.size(); ++p) {
    if (p > 0) out += '\n';
    for (const TextRun& r : paragraphs[p].runs) out += r.text;
  }
  return out;
}

void RichDocument::Append(const CharStyle& style, std::string_view text) {
  if (text.empty()) return;
  if (paragraphs.empty()) paragraphs.emplace_back();
  std::vector<TextRun>& runs = paragraphs.back().runs;
  if (!runs.empty() && runs.back().style == style) {
    runs.back().text += text;
  } else {
    runs.push_back({style, std::string(text)});
  }
}

namespace {

bool SameStyle(const CharStyle& s, const TextFormat& f) {
  return s.bold == f.bold && s.italic == f.italic && s.underline == f.underline && s.font == f.font &&
         s.halfPoints == f.halfPoints && s.hasColor == f.hasColor && s.color == f.color;
}

CharStyle StyleOf(const TextFormat& f) {
  CharStyle s;
  s.bold = f.bold;
  s.italic = f.italic;
  s.underline = f.underline;
  s.font = std::string(f.font);
  s.halfPoints = f.halfPoints;
  s.hasColor = f.hasColor;
  s.color = f.color;
  return s;
}

// The runs and paragraphs of the body. A paragraph takes the alignment in
// effect at its last text or at its mark.
class RichSink : public BodySink {
 public:
  void Text(std::string_view utf8, const TextFormat& f) override {
    std::vector<TextRun>& runs = Current(f.align).runs;
    if (!runs.empty() && SameStyle(runs.back().style, f)) {
      runs.back().text += utf8;
    } else {
      runs.push_back({StyleOf(f), std::string(utf8)});
    }
  }
  void Break(const TextFormat& f) override {
    Current(f.align);
    // The next paragraph exists from here on, even when it stays empty.
    doc.paragraphs.push_back({f.align, {}});
  }
  void FinalMark(const TextFormat& f) override {
    Current(f.align);
    open_ = false;
  }

  RichDocument doc;

 private:
  RichParagraph& Current(Alignment align) {
    if (!open_) {
      doc.paragraphs.emplace_back();
      open_ = true;
    }
    doc.paragraphs.back().align = align;
    return doc.paragraphs.back();
  }

  bool open_ = false;  // the last paragraph takes more text
};

// A font name: a ';' would end it early, so it goes as a hex escape.
void AppendFontName(std::string& out, std::string_view name) {
  for (std::size_t start = 0;;) {
    const std::size_t end = name.find(';', start);
    AppendEscapedText(out, name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    out += "\\'3b";
    start = end + 1;
  }
}

}  // namespace

RichReadResult ReadRichText(std::string_view document) {
  RichSink sink;
  const BodyResult b = ReadBody(document, sink);
  RichReadResult r;
  r.document = std::move(sink.doc);
  r.complete = b.complete;
  r.formatted = b.rtf;
  return r;
}

std::string WriteRichText(const RichDocument& document) {
  // Font 0 is the default face; the others in the order they first appear.
  std::vector<std::string_view> fonts = {"Arial"};
  std::map<std::string_view, std::size_t> fontIndex = {{"Arial", 0}};
  std::vector<std::uint32_t> colors;
  std::map<std::uint32_t, std::size_t> colorIndex;  // 1 for the table's first colour
  for (const RichParagraph& p : document.paragraphs)
    for (const TextRun& r : p.runs) {
      if (!r.style.font.empty() && fontIndex.emplace(r.style.font, fonts.size()).second) fonts.push_back(r.style.font);
      if (r.style.hasColor && colorIndex.emplace(r.style.color, colors.size() + 1).second)
        colors.push_back(r.style.color);
    }
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    out += Format("{\\f%zu\\fnil\\fcharset0 ", f);
    AppendFontName(out, fonts[f]);
    out += ";}";
  }
  out += "}\r\n{\\colortbl ;";
  for (std::uint32_t c : colors) out += Format("\\red%u\\green%u\\blue%u;", (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
  out += "}\r\n\\uc1\r\n";
  for (const RichParagraph& p : document.paragraphs) {
    static constexpr std::array<const char*, 4> kAlign = {"\\ql", "\\qc", "\\qr", "\\qj"};
    out += "\\pard";
    out += kAlign[static_cast<std::size_t>(p.align)];
    for (const TextRun& r : p.runs) {
      const std::size_t font = r.style.font.empty() ? 0 : fontIndex.at(r.style.font);
      out += Format("{\\f%zu\\fs%d", font, std::max(r.style.halfPoints, 1));
      if (r.style.bold) out += "\\b";
      if (r.style.italic) out += "\\i";
      if (r.style.underline) out += "\\ul";
      if (r.style.hasColor) out += Format("\\cf%zu", colorIndex.at(r.style.color));
      out += ' ';
      AppendEscapedText(out, r.text);
      out += '}';
    }
    // Every paragraph ends with its mark, the last one too: readers drop the final mark.
    out += "\\par\r\n";
  }
  out += "}";
  return out;
}

}  // namespace pirol::rtf
