#include "ui/core/rtf.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/rtf_tokenizer.h"
#include "ui/core/text.h"

namespace pirol::rtf {

namespace {

// ---------------------------------------------------------------------------
// Code pages of \'xx and of raw bytes above 127.

struct Utf8Char {
  char bytes[4] = {};
  std::uint8_t size = 0;
};

Utf8Char EncodeUtf8(char32_t cp) {
  Utf8Char u;
  std::string s;
  AppendUtf8(s, cp);
  u.size = static_cast<std::uint8_t>(s.size());
  std::copy(s.begin(), s.end(), u.bytes);
  return u;
}

// NUL, CR and LF never become text, whichever escape they come from.
bool IsDroppedChar(char32_t cp) { return cp == 0 || cp == '\r' || cp == '\n'; }

std::string IconvName(int codePage) {
  switch (codePage) {
    case 65001: return "UTF-8";
    case 10000: return "MACINTOSH";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 28605: return "ISO-8859-15";
    default: break;
  }
  if (codePage >= 28591 && codePage <= 28599) return "ISO-8859-" + std::to_string(codePage - 28590);
  return "CP" + std::to_string(codePage);
}

// The code page that a font's \fcharsetN stands for, or 0 for a character
// set that we do not know: the document's \ansicpg then holds. The default
// set 1 is the system's code page, 1252 on a German system.
constexpr int kSymbolCodePage = 42;

int CharsetCodePage(std::int32_t charset) {
  switch (charset) {
    case 0: return 1252;
    case 1: return 1252;
    case 2: return kSymbolCodePage;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    default: return 0;
  }
}

// One code page of a document: a table for single-byte code pages (1252 by
// our own table, the others filled once through iconv), an iconv handle for
// multi-byte ones (932, 936, 949, 950, 65001, ...).
class CodePage {
 public:
  explicit CodePage(int number) {
    if (number == kSymbolCodePage) {
      // The symbol font's glyphs sit in the private use area at U+F020 to U+F0FF.
      for (int b = 0; b < 256; ++b)
        table_[b] = b < 0x20 ? (IsDroppedChar(char32_t(b)) ? Utf8Char{} : EncodeUtf8(char32_t(b)))
                             : EncodeUtf8(0xF000 + char32_t(b));
      keepsAscii_ = false;
      return;
    }
    if (number != 1252 && Open(number)) return;
    for (int b = 0; b < 256; ++b) {
      const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(b));
      table_[b] = IsDroppedChar(cp) ? Utf8Char{} : EncodeUtf8(cp);
    }
  }
  ~CodePage() {
    if (cd_ != kNoHandle) iconv_close(cd_);
  }
  CodePage(const CodePage&) = delete;
  CodePage& operator=(const CodePage&) = delete;

  bool MultiByte() const { return multiByte_; }
  // False where even the bytes below 128 are no ASCII letters (the symbol font).
  bool KeepsAscii() const { return keepsAscii_; }
  const Utf8Char& Byte(unsigned char b) const { return table_[b]; }

  // Converts bytes of a multi-byte code page; a byte that starts no valid
  // sequence gives U+FFFD and is passed over.
  void Convert(std::string_view bytes, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[1024];
    while (inLeft > 0) {
      char* o = buffer;
      std::size_t oLeft = sizeof buffer;
      const std::size_t r = iconv(cd_, &in, &inLeft, &o, &oLeft);
      AppendFiltered(std::string_view(buffer, sizeof buffer - oLeft), out);
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
        // EILSEQ or EINVAL (a sequence cut by the end of the bytes).
        AppendUtf8(out, 0xFFFD);
        ++in;
        --inLeft;
      }
    }
  }

 private:
  static inline const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

  // Copies iconv's output code point by code point: it is not always valid
  // UTF-8 (glibc passes some ill-formed UTF-8 through), and NUL, CR, LF go.
  static void AppendFiltered(std::string_view utf8, std::string& out) {
    for (std::size_t pos = 0; pos < utf8.size();) {
      const std::size_t begin = pos;
      char32_t cp = NextCodePoint(utf8, pos);
      if (static_cast<unsigned char>(utf8[begin]) >= 0x80 && pos - begin == 1) cp = 0xFFFD;
      if (!IsDroppedChar(cp)) AppendUtf8(out, cp);
    }
  }

  // False when iconv does not know the code page (it is then read as 1252).
  bool Open(int number) {
    cd_ = iconv_open("UTF-8", IconvName(number).c_str());
    if (cd_ == kNoHandle) return false;
    for (int b = 0; b < 256; ++b) {
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      char byte = static_cast<char>(b);
      char* in = &byte;
      std::size_t inLeft = 1;
      char buffer[16];
      char* o = buffer;
      std::size_t oLeft = sizeof buffer;
      const std::size_t r = iconv(cd_, &in, &inLeft, &o, &oLeft);
      if (r == static_cast<std::size_t>(-1) && errno == EINVAL) {
        multiByte_ = true;  // a lead byte: sequences span several bytes
        return true;
      }
      // Code pages with combining marks (1255, 1258) hold a letter back until
      // they see what follows it.
      if (r != static_cast<std::size_t>(-1)) iconv(cd_, nullptr, nullptr, &o, &oLeft);
      if (r == static_cast<std::size_t>(-1) || o == buffer) {
        table_[b] = EncodeUtf8(0xFFFD);
        continue;
      }
      std::size_t pos = 0;
      const std::string_view got(buffer, static_cast<std::size_t>(o - buffer));
      const char32_t cp = NextCodePoint(got, pos);
      table_[b] = IsDroppedChar(cp) ? Utf8Char{} : EncodeUtf8(cp);
    }
    // Single-byte: the table is all we need.
    iconv_close(cd_);
    cd_ = kNoHandle;
    return true;
  }

  std::array<Utf8Char, 256> table_{};
  iconv_t cd_ = kNoHandle;
  bool multiByte_ = false;
  bool keepsAscii_ = true;
};

// ---------------------------------------------------------------------------
// Control words the plain-text reader acts on; all others are ignored.

enum class Action : std::uint8_t {
  kPar, kLine, kTab, kCell, kRow, kChar, kUc, kU, kAnsiCpg, kSkip, kUpr, kUd,
  kFont, kDefFont, kCharset, kFontCpg, kPlain, kFontTable, kColorTable,
  kKeep,  // a destination marked ignorable whose content we do read
  // Formatting, which only the rich reader keeps.
  kBold, kItalic, kUnderline, kUnderlineNone, kFontSize, kColor, kPard, kAlign, kRed, kGreen, kBlue,
};

struct WordAction {
  std::string_view word;
  Action action;
  char32_t cp = 0;  // kChar; for kAlign the alignment
};

constexpr char32_t AlignValue(Alignment a) { return static_cast<char32_t>(a); }

// Destinations whose text is no body text, the words that stand for one
// character, and the formatting words.
constexpr WordAction kWordActions[] = {
    {"aftncn", Action::kSkip}, {"aftnsep", Action::kSkip}, {"aftnsepc", Action::kSkip},
    {"annotation", Action::kSkip}, {"ansicpg", Action::kAnsiCpg}, {"atnauthor", Action::kSkip},
    {"atndate", Action::kSkip}, {"atnid", Action::kSkip}, {"atnref", Action::kSkip},
    {"author", Action::kSkip}, {"b", Action::kBold}, {"bkmkend", Action::kSkip}, {"bkmkstart", Action::kSkip},
    {"blue", Action::kBlue}, {"bullet", Action::kChar, 0x2022}, {"buptim", Action::kSkip}, {"cell", Action::kCell},
    {"cf", Action::kColor},
    {"colorschememapping", Action::kSkip}, {"colortbl", Action::kColorTable}, {"comment", Action::kSkip},
    {"company", Action::kSkip}, {"cpg", Action::kFontCpg}, {"creatim", Action::kSkip}, {"datafield", Action::kSkip},
    {"datastore", Action::kSkip}, {"defchp", Action::kSkip}, {"deff", Action::kDefFont},
    {"defpap", Action::kSkip},
    {"doccomm", Action::kSkip}, {"docvar", Action::kSkip}, {"emdash", Action::kChar, 0x2014},
    {"emspace", Action::kChar, 0x2003}, {"endash", Action::kChar, 0x2013},
    {"enspace", Action::kChar, 0x2002}, {"f", Action::kFont}, {"falt", Action::kSkip},
    {"fcharset", Action::kCharset}, {"filetbl", Action::kSkip},
    {"fldinst", Action::kSkip}, {"fontemb", Action::kSkip}, {"fontfile", Action::kSkip},
    {"fonttbl", Action::kFontTable}, {"footer", Action::kSkip}, {"footerf", Action::kSkip},
    {"footerl", Action::kSkip}, {"footerr", Action::kSkip}, {"footnote", Action::kSkip},
    {"formfield", Action::kSkip}, {"fs", Action::kFontSize}, {"ftncn", Action::kSkip}, {"ftnsep", Action::kSkip},
    {"ftnsepc", Action::kSkip}, {"generator", Action::kSkip}, {"green", Action::kGreen}, {"header", Action::kSkip},
    {"headerf", Action::kSkip}, {"headerl", Action::kSkip}, {"headerr", Action::kSkip},
    {"i", Action::kItalic},
    {"info", Action::kSkip}, {"keywords", Action::kSkip}, {"latentstyles", Action::kSkip},
    {"ldblquote", Action::kChar, 0x201C}, {"line", Action::kLine},
    {"listoverridetable", Action::kSkip}, {"listtable", Action::kSkip},
    {"listtext", Action::kSkip}, {"lquote", Action::kChar, 0x2018},
    {"ltrmark", Action::kChar, 0x200E}, {"manager", Action::kSkip}, {"mmathPr", Action::kSkip},
    {"nestcell", Action::kCell}, {"nestrow", Action::kRow}, {"nesttableprops", Action::kKeep},
    {"nonesttables", Action::kSkip},
    {"nonshppict", Action::kSkip}, {"objalias", Action::kSkip}, {"objclass", Action::kSkip},
    {"objdata", Action::kSkip}, {"objname", Action::kSkip}, {"objsect", Action::kSkip},
    {"objtime", Action::kSkip}, {"operator", Action::kSkip}, {"page", Action::kLine},
    {"par", Action::kPar}, {"pard", Action::kPard}, {"pgdsctbl", Action::kSkip}, {"pict", Action::kSkip},
    {"plain", Action::kPlain},
    {"pn", Action::kSkip}, {"pnseclvl", Action::kSkip}, {"pntext", Action::kSkip},
    {"pntxta", Action::kSkip}, {"pntxtb", Action::kSkip}, {"printim", Action::kSkip},
    {"private", Action::kSkip}, {"protusertbl", Action::kSkip},
    {"qc", Action::kAlign, AlignValue(Alignment::kCenter)}, {"qj", Action::kAlign, AlignValue(Alignment::kJustify)},
    {"ql", Action::kAlign, AlignValue(Alignment::kLeft)}, {"qmspace", Action::kChar, 0x2005},
    {"qr", Action::kAlign, AlignValue(Alignment::kRight)},
    {"rdblquote", Action::kChar, 0x201D}, {"red", Action::kRed}, {"revtbl", Action::kSkip}, {"revtim", Action::kSkip},
    {"row", Action::kRow}, {"rquote", Action::kChar, 0x2019}, {"rsidtbl", Action::kSkip},
    {"rtlmark", Action::kChar, 0x200F}, {"rxe", Action::kSkip}, {"sect", Action::kPar},
    {"stylesheet", Action::kSkip}, {"subject", Action::kSkip}, {"tab", Action::kTab},
    {"tc", Action::kSkip}, {"tcn", Action::kSkip}, {"template", Action::kSkip},
    {"themedata", Action::kSkip}, {"title", Action::kSkip}, {"txe", Action::kSkip},
    {"u", Action::kU}, {"uc", Action::kUc}, {"ud", Action::kUd}, {"ul", Action::kUnderline},
    {"ulnone", Action::kUnderlineNone}, {"upr", Action::kUpr},
    {"userprops", Action::kSkip}, {"xe", Action::kSkip}, {"xmlnstbl", Action::kSkip},
    {"zwj", Action::kChar, 0x200D}, {"zwnj", Action::kChar, 0x200C},
};

constexpr bool SortedByWord() {
  for (std::size_t i = 1; i < std::size(kWordActions); ++i)
    if (!(kWordActions[i - 1].word < kWordActions[i].word)) return false;
  return true;
}
static_assert(SortedByWord(), "kWordActions must stay sorted for the binary search");

const WordAction* FindWord(std::string_view word) {
  const auto* end = std::end(kWordActions);
  const auto* it = std::lower_bound(std::begin(kWordActions), end, word,
                                    [](const WordAction& a, std::string_view w) { return a.word < w; });
  return it != end && it->word == word ? it : nullptr;
}

// ---------------------------------------------------------------------------
// The reader of the body, under both the plain and the rich reader.

constexpr std::int32_t kDefaultFont = -1;
constexpr std::int32_t kDefaultHalfPoints = 24;

struct GroupState {
  std::int32_t uc = 1;               // bytes of fallback after \uN
  std::int32_t font = kDefaultFont;  // \fN of the text, or the document's \deffN
  std::int32_t halfPoints = kDefaultHalfPoints;
  std::int32_t color = 0;  // index into the colour table; 0 automatic
  Alignment align = Alignment::kLeft;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool skip = false;        // inside a destination that is no body text
  bool upr = false;         // inside \upr, whose text the \ud part replaces
  bool fontTable = false;   // inside the font table: \fN defines a font there
  bool fontName = false;    // the text here names the font being defined
  bool colorTable = false;  // the text and \red \green \blue here define colours
  bool operator==(const GroupState&) const = default;
};

// Saved states of the open groups. Equal neighbours share one entry, so a
// deep nest of plain groups costs nothing.
class GroupStack {
 public:
  void Push(const GroupState& s) {
    if (!runs_.empty() && runs_.back().state == s) {
      ++runs_.back().count;
    } else {
      runs_.push_back({s, 1});
    }
  }
  // The state saved by the matching Push; the stack must not be empty.
  GroupState Pop() {
    Run& top = runs_.back();
    const GroupState s = top.state;
    if (--top.count == 0) runs_.pop_back();
    return s;
  }

 private:
  struct Run {
    GroupState state;
    std::size_t count;
  };
  std::vector<Run> runs_;
};

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// A document names a few code pages and fonts; past these a flood of them is
// read as 1252 and the fonts' own character sets are ignored.
constexpr std::size_t kMaxCodePages = 32;
constexpr std::size_t kMaxFonts = 4096;

class BodyReader {
 public:
  BodyReader(std::string_view doc, BodySink& sink) : doc_(doc), sink_(sink) {}

  BodyResult Read() {
    BodyResult r;
    const std::size_t start = RtfStart();
    if (start == kNone) return r;  // no RTF: nothing to read
    r.rtf = true;
    Tokenizer tk(doc_, start);
    tk_ = &tk;
    documentCodePage_ = CodePageByNumber(1252);
    bool rootClosed = false;
    int depth = 0;
    bool star = false;  // \* seen: the next control word names an ignorable destination
    for (;;) {
      const Token t = tk.Next();
      if (t.type == TokenType::kEnd) break;
      if (t.type != TokenType::kText && t.type != TokenType::kHexByte) FlushBytes();
      if (star && t.type != TokenType::kControlWord) {
        star = false;
        SkipDestination();
      }
      switch (t.type) {
        case TokenType::kGroupOpen:
          stack_.Push(state_);
          ++depth;
          break;
        case TokenType::kGroupClose:
          FlushSurrogate();
          if (state_.fontName) EndFontName();
          if (--depth <= 0) {
            rootClosed = true;
          } else {
            state_ = stack_.Pop();
          }
          break;
        case TokenType::kControlWord:
          if (star) {
            star = false;
            const WordAction* a = FindWord(t.text);
            if (a == nullptr || (a->action != Action::kUd && a->action != Action::kKeep)) SkipDestination();
          }
          ControlWord(t);
          break;
        case TokenType::kControlSymbol:
          ControlSymbol(t.text[0], star);
          break;
        case TokenType::kText:
          if (Visible()) {
            pending_.append(t.text);
          } else if (state_.fontName) {
            FontNameText(t.text);
          } else if (state_.colorTable) {
            for (char c : t.text)
              if (c == ';') EndColor();
          }
          break;
        case TokenType::kHexByte:
          if (Visible()) {
            pending_ += static_cast<char>(t.byte);
          } else if (state_.fontName) {
            FontNameByte(static_cast<char>(t.byte));
          }
          break;
        case TokenType::kBinary:
        case TokenType::kEnd:
          break;
      }
      if (rootClosed) break;  // what follows the root group is no part of the document
    }
    FlushBytes();
    FlushSurrogate();
    // A rich-edit control drops the paragraph mark that ends the document,
    // and a row's last cell gives no tab.
    if (mark_ == Mark::kCellTab) FlushMark();
    if (mark_ == Mark::kPar) sink_.FinalMark(Resolve(markState_));
    r.complete = rootClosed && !tk.Truncated();
    return r;
  }

 private:
  // Offset of "{\rtf" after an optional byte-order mark and white space, or kNone.
  std::size_t RtfStart() const {
    std::size_t i = 0;
    if (doc_.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    while (i < doc_.size() && (doc_[i] == ' ' || doc_[i] == '\t' || doc_[i] == '\r' || doc_[i] == '\n')) ++i;
    return doc_.substr(i, 5) == "{\\rtf" ? i : kNone;
  }

  bool Visible() const { return !state_.skip && !state_.upr; }

  void SkipDestination() {
    state_.skip = true;
    state_.fontName = false;
    state_.colorTable = false;
  }

  void ControlWord(const Token& t) {
    const WordAction* a = FindWord(t.text);
    if (a == nullptr) return;
    const bool on = !t.hasParam || t.param != 0;
    switch (a->action) {
      case Action::kSkip:
        SkipDestination();
        break;
      case Action::kUpr:
        state_.upr = true;
        break;
      case Action::kUd:
        state_.upr = false;
        break;
      case Action::kKeep:
        break;
      case Action::kUc:
        if (t.hasParam && t.param >= 0) state_.uc = t.param;
        break;
      case Action::kU:
        if (t.hasParam) {
          // \uN is a signed 16-bit number; anything outside that range is no character.
          if (t.param >= -32768 && t.param <= 65535) {
            const auto cp = static_cast<char32_t>(t.param < 0 ? t.param + 65536 : t.param);
            if (Visible()) {
              CodePoint(cp);
            } else if (state_.fontName) {
              FontNameCodePoint(cp);
            }
          }
          tk_->SkipFallback(state_.uc);
        }
        break;
      case Action::kAnsiCpg:
        if (t.hasParam) {
          documentCodePage_ = CodePageByNumber(t.param);
          ForgetCodePage();
        }
        break;
      case Action::kFontTable:
        state_.skip = true;
        state_.fontTable = true;
        state_.fontName = true;
        break;
      case Action::kColorTable:
        // Only the document's own table; one inside a skipped group defines nothing.
        state_.colorTable = !state_.skip;
        state_.skip = true;
        state_.fontName = false;
        break;
      case Action::kFont:
        if (state_.fontTable) {
          EndFontName();
          if (t.hasParam) definedFont_ = t.param;
        } else if (t.hasParam) {
          state_.font = t.param;
        }
        break;
      case Action::kDefFont:
        if (t.hasParam && !state_.fontTable) {
          defaultFont_ = t.param;
          ForgetCodePage();
        }
        break;
      case Action::kCharset:
      case Action::kFontCpg:
        if (t.hasParam && state_.fontTable) DefineFont(a->action, t.param);
        break;
      case Action::kPlain:
        state_.font = kDefaultFont;
        state_.bold = state_.italic = state_.underline = false;
        state_.halfPoints = kDefaultHalfPoints;
        state_.color = 0;
        break;
      case Action::kBold:
        state_.bold = on;
        break;
      case Action::kItalic:
        state_.italic = on;
        break;
      case Action::kUnderline:
        state_.underline = on;
        break;
      case Action::kUnderlineNone:
        state_.underline = false;
        break;
      case Action::kFontSize:
        state_.halfPoints = t.hasParam && t.param > 0 ? std::min(t.param, 3276) : kDefaultHalfPoints;
        break;
      case Action::kColor:
        state_.color = t.hasParam ? t.param : 0;
        break;
      case Action::kPard:
        state_.align = Alignment::kLeft;
        break;
      case Action::kAlign:
        state_.align = static_cast<Alignment>(a->cp);
        break;
      case Action::kRed:
      case Action::kGreen:
      case Action::kBlue:
        if (state_.colorTable) {
          const auto v = static_cast<std::uint32_t>(std::clamp(t.hasParam ? t.param : 0, 0, 255));
          const int shift = a->action == Action::kRed ? 16 : a->action == Action::kGreen ? 8 : 0;
          rgb_ = (rgb_ & ~(0xFFu << shift)) | (v << shift);
          colorSet_ = true;
        }
        break;
      case Action::kPar:
        if (Visible()) Paragraph();
        break;
      case Action::kLine:
        if (Visible()) {
          FlushSurrogate();
          FlushMark();
          sink_.Break(Resolve(state_));
        }
        break;
      case Action::kTab:
        if (Visible()) Char('\t');
        break;
      case Action::kCell:
        if (Visible()) {
          // Cells are separated by tabs; the last cell's mark ends the row instead.
          FlushSurrogate();
          FlushMark();
          mark_ = Mark::kCellTab;
          markState_ = state_;
        }
        break;
      case Action::kRow:
        if (Visible()) {
          FlushSurrogate();
          if (mark_ == Mark::kCellTab) mark_ = Mark::kNone;
          Paragraph();
        }
        break;
      case Action::kChar:
        if (Visible()) CodePoint(a->cp);
        break;
    }
  }

  void ControlSymbol(char c, bool& star) {
    switch (c) {
      case '*':
        star = true;
        break;
      case '\\':
      case '{':
      case '}':
        if (Visible()) {
          Char(c);
        } else if (state_.fontName) {
          FontNameByte(c);
        }
        break;
      case '\r':
      case '\n':
        if (Visible()) Paragraph();
        break;
      case '~':
        if (Visible()) CodePoint(0x00A0);
        break;
      case '_':
        if (Visible()) CodePoint(0x2011);
        break;
      default:
        break;  // \- (optional hyphen), \: , \| and unknown symbols give nothing
    }
  }

  CodePage* CodePageByNumber(std::int32_t number) {
    auto it = codePages_.find(number);
    if (it == codePages_.end()) {
      if (codePages_.size() >= kMaxCodePages) number = 1252;
      it = codePages_.find(number);
      if (it == codePages_.end()) it = codePages_.emplace(number, std::make_unique<CodePage>(number)).first;
    }
    return it->second.get();
  }

  // A font of the font table: its \fcharsetN, or else its \cpgN, gives its code page.
  void DefineFont(Action what, std::int32_t value) {
    auto it = fonts_.find(definedFont_);
    if (it == fonts_.end()) {
      if (fonts_.size() >= kMaxFonts) return;
      it = fonts_.emplace(definedFont_, FontCodePages{}).first;
    }
    (what == Action::kCharset ? it->second.charset : it->second.cpg) =
        what == Action::kCharset ? CharsetCodePage(value) : value;
    ForgetCodePage();
  }

  // A font's name is text like the body's: its bytes in the font's own code
  // page, \uN beside them.
  void FontNameText(std::string_view bytes) {
    for (char c : bytes) {
      if (c == ';') {
        EndFontName();
      } else {
        FontNameByte(c);
      }
    }
  }

  static bool IsHighSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }

  // Joins cp to the high surrogate waiting before it, if it is its low one.
  // False when one waits and cp is no low one: the waiting one is flushed.
  static bool JoinSurrogate(char32_t& high, char32_t& cp) {
    if (high == 0) return true;
    if (cp < 0xDC00 || cp > 0xDFFF) return false;
    cp = 0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00);
    high = 0;
    return true;
  }

  void FontNameByte(char c) {
    FlushFontNameSurrogate();
    fontNameBytes_ += c;
  }

  void FontNameCodePoint(char32_t cp) {
    FlushFontNameBytes();
    if (!JoinSurrogate(fontNameHigh_, cp)) FlushFontNameSurrogate();
    if (IsHighSurrogate(cp)) {
      fontNameHigh_ = cp;
    } else if (!IsDroppedChar(cp)) {
      AppendUtf8(fontName_, cp);
    }
  }

  void FlushFontNameSurrogate() {
    if (fontNameHigh_ == 0) return;
    fontNameHigh_ = 0;
    AppendUtf8(fontName_, 0xFFFD);
  }

  // Decoded when the name ends or a \uN follows, in the code page the font
  // has by then. A symbol font's name is no string of glyphs: it is read in
  // the document's code page.
  void FlushFontNameBytes() {
    if (fontNameBytes_.empty()) return;
    CodePage* page = FontCodePage(definedFont_);
    if (page == nullptr || !page->KeepsAscii()) page = documentCodePage_;
    Decode(*page, fontNameBytes_, fontName_);
    fontNameBytes_.clear();
  }

  // The first name a font number gets is its name, without blanks around it.
  void EndFontName() {
    FlushFontNameBytes();
    FlushFontNameSurrogate();
    const std::size_t begin = fontName_.find_first_not_of(' ');
    if (begin != std::string::npos && definedFont_ >= 0 && !fontNames_.count(definedFont_)) {
      const std::size_t end = fontName_.find_last_not_of(' ');
      fontNames_.emplace(definedFont_, fontName_.substr(begin, end + 1 - begin));
    }
    fontName_.clear();
  }

  void EndColor() {
    colors_.push_back(colorSet_ ? static_cast<std::int64_t>(rgb_) : -1);
    rgb_ = 0;
    colorSet_ = false;
  }

  void ForgetCodePage() { codePageFont_ = kNoFont; }

  std::int32_t FontOf(const GroupState& s) const { return s.font == kDefaultFont ? defaultFont_ : s.font; }

  // The code page of the text: that of the current font where the font
  // table gives one, else the document's.
  CodePage* CurrentCodePage() {
    const std::int32_t font = FontOf(state_);
    if (font == codePageFont_) return codePage_;
    codePage_ = FontCodePage(font);
    if (codePage_ == nullptr) codePage_ = documentCodePage_;
    codePageFont_ = font;
    return codePage_;
  }

  // The code page the font table gives a font, or null where it gives none.
  CodePage* FontCodePage(std::int32_t font) {
    const auto it = fonts_.find(font);
    if (it == fonts_.end()) return nullptr;
    const int number = it->second.charset != 0 ? it->second.charset : it->second.cpg;
    return number > 0 ? CodePageByNumber(number) : nullptr;
  }

  static void Decode(CodePage& page, std::string_view bytes, std::string& out) {
    if (page.MultiByte()) {
      page.Convert(bytes, out);
      return;
    }
    for (char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      if (b >= 0x20 && b < 0x80 && page.KeepsAscii()) {
        out += c;
      } else {
        const Utf8Char& u = page.Byte(b);
        out.append(u.bytes, u.size);
      }
    }
  }

  TextFormat Resolve(const GroupState& s) const {
    TextFormat f;
    f.bold = s.bold;
    f.italic = s.italic;
    f.underline = s.underline;
    f.halfPoints = s.halfPoints;
    f.align = s.align;
    if (const auto it = fontNames_.find(FontOf(s)); it != fontNames_.end()) f.font = it->second;
    if (s.color > 0 && static_cast<std::size_t>(s.color) < colors_.size() &&
        colors_[static_cast<std::size_t>(s.color)] >= 0) {
      f.hasColor = true;
      f.color = static_cast<std::uint32_t>(colors_[static_cast<std::size_t>(s.color)]);
    }
    return f;
  }

  // Bytes of the text's code page, from the text and from \'xx, decoded
  // together: a character of a multi-byte code page may span several escapes.
  // Runs before any token that may change the font.
  void FlushBytes() {
    if (pending_.empty()) return;
    FlushSurrogate();
    decoded_.clear();
    Decode(*CurrentCodePage(), pending_, decoded_);
    pending_.clear();
    Emit(decoded_, state_);
  }

  // Text goes out behind a mark held back: a paragraph mark that may end
  // the document, a cell's tab that the row's end may take back.
  void Emit(std::string_view utf8, const GroupState& s) {
    if (utf8.empty()) return;
    FlushMark();
    sink_.Text(utf8, Resolve(s));
  }

  void FlushMark() {
    const Mark m = mark_;
    mark_ = Mark::kNone;
    if (m == Mark::kCellTab) sink_.Text("\t", Resolve(markState_));
    if (m == Mark::kPar) sink_.Break(Resolve(markState_));
  }

  void CodePoint(char32_t cp) {
    if (!JoinSurrogate(pendingHigh_, cp)) FlushSurrogate();
    if (IsHighSurrogate(cp)) {
      pendingHigh_ = cp;
      highState_ = state_;
      return;
    }
    if (IsDroppedChar(cp)) return;
    std::string s;
    AppendUtf8(s, cp);  // a lone low surrogate becomes U+FFFD
    Emit(s, state_);
  }

  // A high surrogate that no low one follows.
  void FlushSurrogate() {
    if (pendingHigh_ == 0) return;
    pendingHigh_ = 0;
    Emit("\xEF\xBF\xBD", highState_);
  }

  void Char(char c) {
    FlushSurrogate();
    Emit(std::string_view(&c, 1), state_);
  }

  void Paragraph() {
    FlushSurrogate();
    FlushMark();
    mark_ = Mark::kPar;
    markState_ = state_;
  }

  std::string_view doc_;
  BodySink& sink_;
  Tokenizer* tk_ = nullptr;
  GroupState state_;
  GroupStack stack_;
  struct FontCodePages {
    int charset = 0;  // code page of \fcharsetN; 0 for none
    int cpg = 0;      // \cpgN
  };
  static constexpr std::int64_t kNoFont = INT64_MIN;

  std::map<std::int32_t, std::unique_ptr<CodePage>> codePages_;
  std::map<std::int32_t, FontCodePages> fonts_;
  std::map<std::int32_t, std::string> fontNames_;
  std::string fontName_;  // the name being read, decoded as far as it goes
  std::string fontNameBytes_;  // its bytes not yet decoded
  char32_t fontNameHigh_ = 0;  // a high surrogate of the name, waiting for its low one
  std::vector<std::int64_t> colors_;  // 0xRRGGBB, or -1 for the automatic colour
  std::uint32_t rgb_ = 0;
  bool colorSet_ = false;
  std::int32_t definedFont_ = 0;  // the font table's entry being read
  std::int32_t defaultFont_ = 0;  // \deffN
  CodePage* documentCodePage_ = nullptr;
  // The code page last looked up, for the font it was looked up for.
  CodePage* codePage_ = nullptr;
  std::int64_t codePageFont_ = kNoFont;
  std::string pending_;  // bytes not yet decoded
  std::string decoded_;
  char32_t pendingHigh_ = 0;
  GroupState highState_;
  enum class Mark : std::uint8_t { kNone, kCellTab, kPar };
  Mark mark_ = Mark::kNone;
  GroupState markState_;
};

class PlainTextSink : public BodySink {
 public:
  void Text(std::string_view utf8, const TextFormat&) override { text += utf8; }
  void Break(const TextFormat&) override { text += '\n'; }
  void FinalMark(const TextFormat&) override { endsAtMark = true; }
  std::string text;
  bool endsAtMark = false;
};

}  // namespace

BodyResult ReadBody(std::string_view document, BodySink& sink) { return BodyReader(document, sink).Read(); }

ReadResult ReadPlainText(std::string_view document) {
  PlainTextSink sink;
  const BodyResult b = ReadBody(document, sink);
  ReadResult r;
  r.text = std::move(sink.text);
  r.complete = b.complete;
  r.endsAtMark = sink.endsAtMark;
  return r;
}

void AppendEscapedText(std::string& out, std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = NextCodePoint(text, pos);
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp == '\r' || cp == '\n') {
      // Line ends are the callers' paragraph marks; a control here would split the paragraph.
    } else if (IsControlChar(cp)) {
      // Other readers drop control characters or end the line at them.
      out += ' ';
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (const int b = CodePointToCp1252(cp); b >= 0) {
      out += Format("\\'%02x", b);
    } else if (cp > 0xFFFF) {
      // Outside the basic plane: a surrogate pair, each half as a signed 16-bit number.
      const char32_t v = cp - 0x10000;
      out += Format("\\u%d?\\u%d?", static_cast<int>(0xD800 + (v >> 10)) - 65536,
                    static_cast<int>(0xDC00 + (v & 0x3FF)) - 65536);
    } else {
      out += Format("\\u%d?", cp >= 0x8000 ? static_cast<int>(cp) - 65536 : static_cast<int>(cp));
    }
  }
}

std::string WriteDocument(std::string_view text) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n";
  out.reserve(out.size() + text.size() + text.size() / 8 + 16);
  // Every line ends with a paragraph mark, the last (possibly empty) one too:
  // a reader drops the final mark, so the lines come back as they were.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    AppendEscapedText(out, text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    out += "\\par\r\n";
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  out += "}";
  return out;
}

}  // namespace pirol::rtf
