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
  kFont, kDefFont, kCharset, kFontCpg, kPlain, kFontTable,
  kKeep,  // a destination marked ignorable whose content we do read
};

struct WordAction {
  std::string_view word;
  Action action;
  char32_t cp = 0;  // kChar
};

// Destinations whose text is no body text, and the words that stand for one character.
constexpr WordAction kWordActions[] = {
    {"aftncn", Action::kSkip}, {"aftnsep", Action::kSkip}, {"aftnsepc", Action::kSkip},
    {"annotation", Action::kSkip}, {"ansicpg", Action::kAnsiCpg}, {"atnauthor", Action::kSkip},
    {"atndate", Action::kSkip}, {"atnid", Action::kSkip}, {"atnref", Action::kSkip},
    {"author", Action::kSkip}, {"bkmkend", Action::kSkip}, {"bkmkstart", Action::kSkip},
    {"bullet", Action::kChar, 0x2022}, {"buptim", Action::kSkip}, {"cell", Action::kCell},
    {"colorschememapping", Action::kSkip}, {"colortbl", Action::kSkip}, {"comment", Action::kSkip},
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
    {"formfield", Action::kSkip}, {"ftncn", Action::kSkip}, {"ftnsep", Action::kSkip},
    {"ftnsepc", Action::kSkip}, {"generator", Action::kSkip}, {"header", Action::kSkip},
    {"headerf", Action::kSkip}, {"headerl", Action::kSkip}, {"headerr", Action::kSkip},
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
    {"par", Action::kPar}, {"pgdsctbl", Action::kSkip}, {"pict", Action::kSkip}, {"plain", Action::kPlain},
    {"pn", Action::kSkip}, {"pnseclvl", Action::kSkip}, {"pntext", Action::kSkip},
    {"pntxta", Action::kSkip}, {"pntxtb", Action::kSkip}, {"printim", Action::kSkip},
    {"private", Action::kSkip}, {"protusertbl", Action::kSkip}, {"qmspace", Action::kChar, 0x2005},
    {"rdblquote", Action::kChar, 0x201D}, {"revtbl", Action::kSkip}, {"revtim", Action::kSkip},
    {"row", Action::kRow}, {"rquote", Action::kChar, 0x2019}, {"rsidtbl", Action::kSkip},
    {"rtlmark", Action::kChar, 0x200F}, {"rxe", Action::kSkip}, {"sect", Action::kPar},
    {"stylesheet", Action::kSkip}, {"subject", Action::kSkip}, {"tab", Action::kTab},
    {"tc", Action::kSkip}, {"tcn", Action::kSkip}, {"template", Action::kSkip},
    {"themedata", Action::kSkip}, {"title", Action::kSkip}, {"txe", Action::kSkip},
    {"u", Action::kU}, {"uc", Action::kUc}, {"ud", Action::kUd}, {"upr", Action::kUpr},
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
// The plain-text reader.

constexpr std::int32_t kDefaultFont = -1;

struct GroupState {
  std::int32_t uc = 1;               // bytes of fallback after \uN
  std::int32_t font = kDefaultFont;  // \fN of the text, or the document's \deffN
  bool skip = false;                 // inside a destination that is no body text
  bool upr = false;                  // inside \upr, whose text the \ud part replaces
  bool fontTable = false;            // inside the font table: \fN defines a font there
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
  bool Empty() const { return runs_.empty(); }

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

class PlainTextReader {
 public:
  explicit PlainTextReader(std::string_view doc) : doc_(doc) {}

  ReadResult Read() {
    ReadResult r;
    const std::size_t start = RtfStart();
    if (start == kNone) return r;  // no RTF: nothing to read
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
        state_.skip = true;
      }
      switch (t.type) {
        case TokenType::kGroupOpen:
          stack_.Push(state_);
          ++depth;
          break;
        case TokenType::kGroupClose:
          FlushSurrogate();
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
            if (a == nullptr || (a->action != Action::kUd && a->action != Action::kKeep)) state_.skip = true;
          }
          ControlWord(t);
          break;
        case TokenType::kControlSymbol:
          ControlSymbol(t.text[0], star);
          break;
        case TokenType::kText:
          if (Visible()) Bytes(t.text);
          break;
        case TokenType::kHexByte:
          if (Visible()) Bytes(std::string_view(reinterpret_cast<const char*>(&t.byte), 1));
          break;
        case TokenType::kBinary:
        case TokenType::kEnd:
          break;
      }
      if (rootClosed) break;  // what follows the root group is no part of the document
    }
    FlushBytes();
    FlushSurrogate();
    // A rich-edit control drops the paragraph mark that ends the document.
    if (parEnd_ == out_.size() && !out_.empty() && out_.back() == '\n') out_.pop_back();
    r.text = std::move(out_);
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

  void ControlWord(const Token& t) {
    const WordAction* a = FindWord(t.text);
    if (a == nullptr) return;
    switch (a->action) {
      case Action::kSkip:
        state_.skip = true;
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
          if (t.param >= -32768 && t.param <= 65535 && Visible())
            CodePoint(static_cast<char32_t>(t.param < 0 ? t.param + 65536 : t.param));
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
        break;
      case Action::kFont:
        if (!t.hasParam) break;
        if (state_.fontTable) {
          definedFont_ = t.param;
        } else {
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
        break;
      case Action::kPar:
        if (Visible()) Paragraph();
        break;
      case Action::kLine:
        if (Visible()) Char('\n');
        break;
      case Action::kTab:
        if (Visible()) Char('\t');
        break;
      case Action::kCell:
        if (Visible()) {
          Char('\t');
          cellEnd_ = out_.size();
        }
        break;
      case Action::kRow:
        if (Visible()) {
          // Cells are separated by tabs; the last cell's mark ends the row instead.
          if (cellEnd_ == out_.size() && !out_.empty() && out_.back() == '\t') out_.pop_back();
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
        if (Visible()) Char(c);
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

  void ForgetCodePage() { codePageFont_ = kNoFont; }

  // The code page of the text: that of the current font where the font
  // table gives one, else the document's.
  CodePage* CurrentCodePage() {
    const std::int32_t font = state_.font == kDefaultFont ? defaultFont_ : state_.font;
    if (font == codePageFont_) return codePage_;
    codePage_ = documentCodePage_;
    if (const auto it = fonts_.find(font); it != fonts_.end()) {
      const int number = it->second.charset != 0 ? it->second.charset : it->second.cpg;
      if (number > 0) codePage_ = CodePageByNumber(number);
    }
    codePageFont_ = font;
    return codePage_;
  }

  // Raw bytes of the text's code page, from the text or from \'xx.
  void Bytes(std::string_view bytes) {
    FlushSurrogate();
    CodePage* page = CurrentCodePage();
    if (page->MultiByte()) {
      pending_.append(bytes);
      return;
    }
    for (char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      if (b >= 0x20 && b < 0x80 && page->KeepsAscii()) {
        out_ += c;
      } else {
        const Utf8Char& u = page->Byte(b);
        out_.append(u.bytes, u.size);
      }
    }
  }

  // Runs before any token that may change the font, so the pending bytes
  // are still those of the current one.
  void FlushBytes() {
    if (pending_.empty()) return;
    CurrentCodePage()->Convert(pending_, out_);
    pending_.clear();
  }

  void CodePoint(char32_t cp) {
    if (pendingHigh_ != 0) {
      if (cp >= 0xDC00 && cp <= 0xDFFF) {
        cp = 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (cp - 0xDC00);
        pendingHigh_ = 0;
      } else {
        FlushSurrogate();
      }
    }
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      pendingHigh_ = cp;
      return;
    }
    if (IsDroppedChar(cp)) return;
    AppendUtf8(out_, cp);  // a lone low surrogate becomes U+FFFD
  }

  void FlushSurrogate() {
    if (pendingHigh_ == 0) return;
    pendingHigh_ = 0;
    AppendUtf8(out_, 0xFFFD);
  }

  void Char(char c) {
    FlushSurrogate();
    out_ += c;
  }

  void Paragraph() {
    Char('\n');
    parEnd_ = out_.size();
  }

  std::string_view doc_;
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
  std::int32_t definedFont_ = 0;  // the font table's entry being read
  std::int32_t defaultFont_ = 0;  // \deffN
  CodePage* documentCodePage_ = nullptr;
  // The code page last looked up, for the font it was looked up for.
  CodePage* codePage_ = nullptr;
  std::int64_t codePageFont_ = kNoFont;
  std::string pending_;  // bytes of a multi-byte code page not yet converted
  std::string out_;
  char32_t pendingHigh_ = 0;
  std::size_t parEnd_ = kNone;
  std::size_t cellEnd_ = kNone;
};

}  // namespace

ReadResult ReadPlainText(std::string_view document) { return PlainTextReader(document).Read(); }

std::string WriteDocument(std::string_view text) {
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n";
  out.reserve(out.size() + text.size() + text.size() / 8 + 16);
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = NextCodePoint(text, pos);
    if (cp == '\n') {
      out += "\\par\r\n";
    } else if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp == '\r') {
      // Part of a CR LF line end; a control would split the paragraph here.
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
  // Every line ends with a paragraph mark, the last (possibly empty) one too:
  // a reader drops the final mark, so the lines come back as they were.
  out += "\\par\r\n}";
  return out;
}

int FontCharsetCodePage(int charset) { return CharsetCodePage(charset); }

struct CodePageDecoder::Impl {
  explicit Impl(int codePage) : page(codePage) {}
  CodePage page;
};

CodePageDecoder::CodePageDecoder(int codePage) : impl_(std::make_unique<Impl>(codePage)) {}
CodePageDecoder::~CodePageDecoder() = default;

void CodePageDecoder::Append(std::string_view bytes, std::string& out) {
  if (impl_->page.MultiByte()) {
    impl_->page.Convert(bytes, out);
    return;
  }
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x80 && impl_->page.KeepsAscii()) {
      out += c;
    } else {
      const Utf8Char& u = impl_->page.Byte(b);
      out.append(u.bytes, u.size);
    }
  }
}

}  // namespace pirol::rtf
