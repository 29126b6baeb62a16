#include "ui/core/rich_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "ui/core/rtf.h"
#include "ui/core/rtf_tokenizer.h"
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

// Where the text of a group goes.
enum class Destination : std::uint8_t { kBody, kFontTable, kColorTable, kSkip };

struct State {
  Destination dest = Destination::kBody;
  std::int32_t uc = 1;
  int font = -1;  // number in the font table; -1 the default font
  int color = 0;  // index in the colour table; 0 automatic
  bool bold = false, italic = false, underline = false;
  int halfPoints = 24;
  Alignment align = Alignment::kLeft;
  bool upr = false;  // inside \upr, whose \ud part holds the text
};

// Destinations whose text is no body text.
constexpr std::string_view kSkipped[] = {
    "annotation", "atnauthor", "atndate", "atnid", "atnref", "author", "bkmkend", "bkmkstart",
    "buptim", "colorschememapping", "comment", "company", "creatim", "datafield", "datastore",
    "defchp", "defpap", "doccomm", "docvar", "falt", "filetbl", "fldinst", "fontemb", "fontfile",
    "footer", "footerf", "footerl", "footerr", "footnote", "formfield", "ftncn", "ftnsep",
    "ftnsepc", "aftncn", "aftnsep", "aftnsepc", "generator", "header", "headerf", "headerl",
    "headerr", "info", "keywords", "latentstyles", "listoverridetable", "listtable", "listtext",
    "manager", "mmathPr", "nonesttables", "nonshppict", "objalias", "objclass", "objdata",
    "objname", "objsect", "objtime", "operator", "pgdsctbl", "pict", "pn", "pnseclvl", "pntext",
    "pntxta", "pntxtb", "printim", "private", "protusertbl", "revtbl", "revtim", "rsidtbl", "rxe",
    "stylesheet", "subject", "tc", "tcn", "template", "themedata", "title", "txe", "userprops",
    "xe", "xmlnstbl",
};

bool IsSkipped(std::string_view word) {
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

class RichReader {
 public:
  explicit RichReader(std::string_view doc) : doc_(doc) {}

  RichReadResult Read() {
    RichReadResult r;
    std::size_t start = 0;
    if (doc_.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start < doc_.size() && std::string_view(" \t\r\n").find(doc_[start]) != std::string_view::npos) ++start;
    if (doc_.substr(start, 5) != "{\\rtf") return r;
    Tokenizer tk(doc_, start);
    tk_ = &tk;
    SelectCodePage(1252);
    int depth = 0;
    bool star = false;
    bool rootClosed = false;
    std::vector<State> stack;
    for (;;) {
      const Token t = tk.Next();
      if (t.type == TokenType::kEnd) break;
      if (t.type != TokenType::kText && t.type != TokenType::kHexByte) FlushBytes();
      if (star && t.type != TokenType::kControlWord) {
        star = false;
        state_.dest = Destination::kSkip;
      }
      switch (t.type) {
        case TokenType::kGroupOpen:
          stack.push_back(state_);
          ++depth;
          break;
        case TokenType::kGroupClose:
          FlushSurrogate();
          if (state_.dest == Destination::kFontTable) EndFontName();
          if (--depth <= 0) {
            rootClosed = true;
          } else {
            state_ = stack.back();
            stack.pop_back();
          }
          break;
        case TokenType::kControlWord:
          if (star) {
            star = false;
            // \ud holds the text of \upr; nested table properties hold cells.
            if (t.text != "ud" && t.text != "nesttableprops") {
              state_.dest = Destination::kSkip;
              break;
            }
          }
          Word(t);
          break;
        case TokenType::kControlSymbol:
          Symbol(t.text[0], star);
          break;
        case TokenType::kText:
          Text(t.text);
          break;
        case TokenType::kHexByte:
          Byte(t.byte);
          break;
        case TokenType::kBinary:
        case TokenType::kEnd:
          break;
      }
      if (rootClosed) break;
    }
    FlushBytes();
    FlushSurrogate();
    // The mark that ends the last paragraph opens none.
    if (sawPar_ && lastBreakWasPar_ && !doc.paragraphs.empty() && doc.paragraphs.back().runs.empty())
      doc.paragraphs.pop_back();
    r.complete = rootClosed && !tk.Truncated();
    r.document = std::move(doc);
    r.formatted = true;
    return r;
  }

 private:
  bool Body() const { return state_.dest == Destination::kBody && !state_.upr; }

  CharStyle Style() const {
    CharStyle s;
    s.bold = state_.bold;
    s.italic = state_.italic;
    s.underline = state_.underline;
    s.halfPoints = state_.halfPoints;
    auto f = fonts_.find(state_.font < 0 ? defaultFont_ : state_.font);
    if (f != fonts_.end()) s.font = f->second;
    if (state_.color > 0 && static_cast<std::size_t>(state_.color) < colors_.size() &&
        colors_[static_cast<std::size_t>(state_.color)] >= 0) {
      s.hasColor = true;
      s.color = static_cast<std::uint32_t>(colors_[static_cast<std::size_t>(state_.color)]);
    }
    return s;
  }

  void Emit(std::string_view utf8) {
    if (!Body() || utf8.empty()) return;
    OpenParagraph();
    doc.Append(Style(), utf8);
    lastWasCell_ = false;
  }

  void EmitCodePoint(char32_t cp) {
    if (cp == 0 || cp == '\r' || cp == '\n') return;
    std::string s;
    AppendUtf8(s, cp);
    Emit(s);
  }

  void OpenParagraph() {
    if (doc.paragraphs.empty() || paragraphClosed_) {
      doc.paragraphs.emplace_back();
      paragraphClosed_ = false;
    }
    doc.paragraphs.back().align = state_.align;
  }

  // par: a paragraph mark, which a reader drops at the very end; a line or
  // page break is no such mark.
  void Paragraph(bool par = true) {
    if (!Body()) return;
    lastBreakWasPar_ = par;
    OpenParagraph();
    doc.paragraphs.back().align = state_.align;
    paragraphClosed_ = true;
    sawPar_ = true;
    lastWasCell_ = false;
    // The next paragraph exists from here on, even when it stays empty.
    doc.paragraphs.emplace_back();
    doc.paragraphs.back().align = state_.align;
    paragraphClosed_ = false;
  }

  void Text(std::string_view bytes) {
    if (state_.dest == Destination::kFontTable) {
      for (char c : bytes) {
        if (c == ';') {
          EndFontName();
        } else {
          fontName_ += c;
        }
      }
      return;
    }
    if (state_.dest == Destination::kColorTable) {
      for (char c : bytes)
        if (c == ';') EndColor();
      return;
    }
    if (Body()) pending_.append(bytes);
  }

  // Bytes of the document's code page, decoded together: a character of a
  // multi-byte code page may come in several escapes.
  void FlushBytes() {
    if (pending_.empty()) return;
    FlushSurrogate();
    std::string utf8;
    CurrentCodePage()->Append(pending_, utf8);
    pending_.clear();
    Emit(utf8);
  }

  void FlushSurrogate() {
    if (highSurrogate_ == 0) return;
    highSurrogate_ = 0;
    EmitCodePoint(0xFFFD);
  }

  // That of the text's font where the font table gives one, else the document's.
  CodePageDecoder* CurrentCodePage() {
    const auto f = fontPages_.find(state_.font < 0 ? defaultFont_ : state_.font);
    if (f != fontPages_.end()) {
      const int number = f->second.charset != 0 ? f->second.charset : f->second.cpg;
      if (number > 0) return Decoder(number);
    }
    return codePage_;
  }

  void SelectCodePage(std::int32_t number) { codePage_ = Decoder(number); }

  CodePageDecoder* Decoder(std::int32_t number) {
    auto it = codePages_.find(number);
    if (it == codePages_.end()) {
      // A flood of code pages is read as 1252, as the text reader reads it.
      if (codePages_.size() >= 8) number = 1252;
      it = codePages_.find(number);
      if (it == codePages_.end()) it = codePages_.emplace(number, std::make_unique<CodePageDecoder>(number)).first;
    }
    return it->second.get();
  }

  void Byte(unsigned char b) {
    if (state_.dest == Destination::kFontTable) {
      AppendUtf8(fontName_, Cp1252ToCodePoint(b));
      return;
    }
    if (Body()) pending_ += static_cast<char>(b);
  }

  void EndFontName() {
    std::string name = fontName_;
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (fontNumber_ >= 0 && !name.empty() && !fonts_.count(fontNumber_)) fonts_[fontNumber_] = name;
    fontName_.clear();
  }

  void EndColor() {
    colors_.push_back(colorSet_ ? static_cast<std::int64_t>((red_ << 16) | (green_ << 8) | blue_) : -1);
    red_ = green_ = blue_ = 0;
    colorSet_ = false;
  }

  static std::uint32_t Channel(const Token& t) {
    return static_cast<std::uint32_t>(std::clamp(t.hasParam ? t.param : 0, 0, 255));
  }

  void Word(const Token& t) {
    const std::string_view w = t.text;
    const bool on = !t.hasParam || t.param != 0;
    if (state_.dest == Destination::kFontTable) {
      if (w == "f") {
        EndFontName();
        if (t.hasParam) fontNumber_ = t.param;
      } else if (w == "fcharset" || w == "cpg") {
        if (t.hasParam && (fontPages_.count(fontNumber_) || fontPages_.size() < 4096)) {
          FontPages& p = fontPages_[fontNumber_];
          (w == "fcharset" ? p.charset : p.cpg) = w == "fcharset" ? FontCharsetCodePage(t.param) : t.param;
        }
      } else if (IsSkipped(w) || w == "panose") {
        state_.dest = Destination::kSkip;
      }
      return;
    }
    if (state_.dest == Destination::kColorTable) {
      if (w == "red") red_ = Channel(t), colorSet_ = true;
      else if (w == "green") green_ = Channel(t), colorSet_ = true;
      else if (w == "blue") blue_ = Channel(t), colorSet_ = true;
      return;
    }
    if (w == "u") {
      if (t.hasParam) {
        if (t.param >= -32768 && t.param <= 65535) CodePoint(static_cast<char32_t>(t.param < 0 ? t.param + 65536 : t.param));
        tk_->SkipFallback(state_.uc);
      }
      return;
    }
    if (state_.dest == Destination::kSkip) return;
    if (w == "fonttbl") state_.dest = Destination::kFontTable;
    else if (w == "colortbl") state_.dest = Destination::kColorTable;
    else if (IsSkipped(w)) state_.dest = Destination::kSkip;
    else if (w == "upr") state_.upr = true;
    else if (w == "ud") state_.upr = false;
    else if (w == "ansicpg") { if (t.hasParam) SelectCodePage(t.param); }
    else if (w == "deff") defaultFont_ = t.hasParam ? t.param : 0;
    else if (w == "uc") { if (t.hasParam && t.param >= 0) state_.uc = t.param; }
    else if (w == "par" || w == "sect") Paragraph();
    else if (w == "line" || w == "page") Paragraph(false);
    else if (w == "row" || w == "nestrow") {
      if (lastWasCell_ && Body() && !doc.paragraphs.empty() && !paragraphClosed_) DropTrailingTab();
      Paragraph();
    } else if (w == "cell" || w == "nestcell") {
      Emit("\t");
      lastWasCell_ = true;
    } else if (w == "tab") Emit("\t");
    else if (w == "b") state_.bold = on;
    else if (w == "i") state_.italic = on;
    else if (w == "ul") state_.underline = on;
    else if (w == "ulnone") state_.underline = false;
    else if (w == "plain") {
      state_.bold = state_.italic = state_.underline = false;
      state_.font = -1;
      state_.halfPoints = 24;
      state_.color = 0;
    } else if (w == "f") state_.font = t.hasParam ? t.param : -1;
    else if (w == "fs") state_.halfPoints = t.hasParam && t.param > 0 ? std::min(t.param, 3276) : 24;
    else if (w == "cf") state_.color = t.hasParam ? t.param : 0;
    else if (w == "pard") state_.align = Alignment::kLeft;
    else if (w == "ql") state_.align = Alignment::kLeft;
    else if (w == "qc") state_.align = Alignment::kCenter;
    else if (w == "qr") state_.align = Alignment::kRight;
    else if (w == "qj") state_.align = Alignment::kJustify;
    else if (w == "bullet") EmitCodePoint(0x2022);
    else if (w == "emdash") EmitCodePoint(0x2014);
    else if (w == "endash") EmitCodePoint(0x2013);
    else if (w == "lquote") EmitCodePoint(0x2018);
    else if (w == "rquote") EmitCodePoint(0x2019);
    else if (w == "ldblquote") EmitCodePoint(0x201C);
    else if (w == "rdblquote") EmitCodePoint(0x201D);
    else if (w == "emspace") EmitCodePoint(0x2003);
    else if (w == "enspace") EmitCodePoint(0x2002);
    else if (w == "qmspace") EmitCodePoint(0x2005);
    else if (w == "zwj") EmitCodePoint(0x200D);
    else if (w == "zwnj") EmitCodePoint(0x200C);
    else if (w == "ltrmark") EmitCodePoint(0x200E);
    else if (w == "rtlmark") EmitCodePoint(0x200F);
  }

  void DropTrailingTab() {
    std::vector<TextRun>& runs = doc.paragraphs.back().runs;
    if (!runs.empty() && !runs.back().text.empty() && runs.back().text.back() == '\t') {
      runs.back().text.pop_back();
      if (runs.back().text.empty()) runs.pop_back();
    }
  }

  void CodePoint(char32_t cp) {
    if (highSurrogate_ != 0) {
      const char32_t high = highSurrogate_;
      highSurrogate_ = 0;
      if (cp >= 0xDC00 && cp <= 0xDFFF) {
        EmitCodePoint(0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00));
        return;
      }
      EmitCodePoint(0xFFFD);
    }
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      highSurrogate_ = cp;
      return;
    }
    EmitCodePoint(cp);
  }

  void Symbol(char c, bool& star) {
    switch (c) {
      case '*': star = true; break;
      case '\\': case '{': case '}': {
        if (state_.dest == Destination::kFontTable) fontName_ += c;
        else if (state_.dest == Destination::kBody) Emit(std::string_view(&c, 1));
        break;
      }
      case '\r': case '\n': Paragraph(); break;
      case '~': EmitCodePoint(0x00A0); break;
      case '_': EmitCodePoint(0x2011); break;
      default: break;
    }
  }

  std::string_view doc_;
  Tokenizer* tk_ = nullptr;
  State state_;
  RichDocument doc;
  bool paragraphClosed_ = false;
  bool sawPar_ = false;
  bool lastBreakWasPar_ = false;
  bool lastWasCell_ = false;
  char32_t highSurrogate_ = 0;
  std::string pending_;
  std::map<std::int32_t, std::unique_ptr<CodePageDecoder>> codePages_;
  CodePageDecoder* codePage_ = nullptr;
  std::map<int, std::string> fonts_;
  int defaultFont_ = 0;
  int fontNumber_ = 0;  // the font table's entry being read
  struct FontPages {
    int charset = 0;  // code page of \fcharsetN; 0 for none
    int cpg = 0;      // \cpgN
  };
  std::map<int, FontPages> fontPages_;
  std::string fontName_;
  std::vector<std::int64_t> colors_;
  std::uint32_t red_ = 0, green_ = 0, blue_ = 0;
  bool colorSet_ = false;
};

// The RTF of a font or colour table entry and of text.
void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = NextCodePoint(text, pos);
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp == '\r' || cp == '\n' || cp == 0) {
      // No line break belongs into a run; readers drop these.
    } else if (cp >= 0x20 && cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (const int b = CodePointToCp1252(cp); b >= 0) {
      out += Format("\\'%02x", b);
    } else if (cp > 0xFFFF) {
      const char32_t v = cp - 0x10000;
      out += Format("\\u%d?\\u%d?", static_cast<int>(0xD800 + (v >> 10)) - 65536,
                    static_cast<int>(0xDC00 + (v & 0x3FF)) - 65536);
    } else {
      out += Format("\\u%d?", cp >= 0x8000 ? static_cast<int>(cp) - 65536 : static_cast<int>(cp));
    }
  }
}

}  // namespace

RichReadResult ReadRichText(std::string_view document) {
  RichReadResult rich = RichReader(document).Read();
  const ReadResult plain = ReadPlainText(document);
  if (rich.document.PlainText() == plain.text) return rich;
  // Our reading of the formatting lost or added text somewhere: the text counts more.
  RichReadResult r;
  r.complete = plain.complete;
  r.formatted = false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = plain.text.find('\n', start);
    RichParagraph p;
    const std::string line = plain.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) p.runs.push_back({CharStyle{}, line});
    r.document.paragraphs.push_back(std::move(p));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (plain.text.empty()) r.document.paragraphs.clear();
  return r;
}

std::string WriteRichText(const RichDocument& document) {
  // Font 0 is the default face; the others in the order they first appear.
  std::vector<std::string> fonts = {"Arial"};
  std::vector<std::uint32_t> colors;
  for (const RichParagraph& p : document.paragraphs)
    for (const TextRun& r : p.runs) {
      if (!r.style.font.empty() && std::find(fonts.begin(), fonts.end(), r.style.font) == fonts.end())
        fonts.push_back(r.style.font);
      if (r.style.hasColor && std::find(colors.begin(), colors.end(), r.style.color) == colors.end())
        colors.push_back(r.style.color);
    }
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    out += Format("{\\f%zu\\fnil\\fcharset0 ", f);
    AppendEscaped(out, fonts[f]);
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
      const std::size_t font = r.style.font.empty()
          ? 0 : static_cast<std::size_t>(std::find(fonts.begin(), fonts.end(), r.style.font) - fonts.begin());
      out += Format("{\\f%zu\\fs%d", font, std::max(r.style.halfPoints, 1));
      if (r.style.bold) out += "\\b";
      if (r.style.italic) out += "\\i";
      if (r.style.underline) out += "\\ul";
      if (r.style.hasColor)
        out += Format("\\cf%zu", static_cast<std::size_t>(std::find(colors.begin(), colors.end(), r.style.color) -
                                                          colors.begin()) + 1);
      out += ' ';
      AppendEscaped(out, r.text);
      out += '}';
    }
    // Every paragraph ends with its mark, the last one too: readers drop the final mark.
    out += "\\par\r\n";
  }
  out += "}";
  return out;
}

}  // namespace pirol::rtf
