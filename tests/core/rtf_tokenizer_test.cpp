#include "ui/core/rtf_tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ui/core/text.h"

namespace pirol::rtf {
namespace {

using namespace std::string_view_literals;

// One compact line per token stream: "{", "}", "\word", "\wordN", "S[c]",
// "T[text]", "X[hh]", "B[n]", so a case reads like the document it checks.
std::string Describe(std::string_view doc, bool* truncated = nullptr) {
  Tokenizer tk(doc);
  std::string out;
  // The guard caps a stream at 1000 tokens, so a tokenizer that stopped advancing ends the loop
  // instead of hanging the test.
  for (int guard = 0; guard < 1000; ++guard) {
    const Token t = tk.Next();
    if (t.type == TokenType::kEnd) break;
    if (!out.empty()) out += ' ';
    switch (t.type) {
      case TokenType::kGroupOpen: out += '{'; break;
      case TokenType::kGroupClose: out += '}'; break;
      case TokenType::kControlWord:
        out += '\\';
        out += t.text;
        // The parameter is printed right after the word, so "\fs22" and the word "fs" followed by
        // text "22" stay distinct: "\fs22" against "\fs T[22]".
        if (t.hasParam) out += std::to_string(t.param);
        break;
      case TokenType::kControlSymbol: out += "S[" + std::string(t.text) + "]"; break;
      case TokenType::kText: out += "T[" + std::string(t.text) + "]"; break;
      // Hex bytes always print as two lower-case digits, so \'FC gives X[fc].
      case TokenType::kHexByte: out += Format("X[%02x]", t.byte); break;
      // Binary data prints only its length, since it may hold braces, NULs or any byte.
      case TokenType::kBinary: out += "B[" + std::to_string(t.text.size()) + "]"; break;
      case TokenType::kEnd: break;
    }
  }
  if (truncated) *truncated = tk.Truncated();
  return out;
}

struct TokenCase {
  const char* name;
  std::string_view doc;
  const char* tokens;
  bool truncated;
};

const TokenCase kTokenCases[] = {
    {"groups and words", "{\\rtf1\\ansi x}", "{ \\rtf1 \\ansi T[x] }", false},
    {"one blank ends a word, the second is text", "\\par  1", "\\par T[ 1]", false},
    {"a digit run is the parameter", "\\fs22\\li-360 a", "\\fs22 \\li-360 T[a]", false},
    {"a minus without digits is text", "\\fs- a", "\\fs T[- a]", false},
    {"parameters saturate", "\\fs12345678901234567890 \\li-99999999999999999999 x",
     "\\fs2147483647 \\li-2147483648 T[x]", false},
    {"symbols", "\\\\\\{\\}\\*\\~\\-\\_", "S[\\] S[{] S[}] S[*] S[~] S[-] S[_]", false},
    {"hex escapes, two digits only", "\\'e4\\'FCb\\'41", "X[e4] X[fc] T[b] X[41]", false},
    {"a broken hex escape gives nothing", "a\\'zz\\'f}", "T[a] T[zz] }", false},
    {"CR LF NUL are no text", "Wort\r\nteil\rx\0y"sv, "T[Wort] T[teil] T[x] T[y]", false},
    {"backslash CR or LF is a symbol", "X\\\r\nY\\\nZ", "T[X] S[\r] T[Y] S[\n] T[Z]", false},
    {"bin skips by count, braces included", "\\bin3 }{\\x}", "B[3] T[x] }", false},
    {"bin beyond the end takes the rest", "a\\bin99999999999 \x01\x02}", "T[a] B[3]", true},
    {"bin without count skips nothing", "\\bin x", "B[0] T[x]", false},
    {"negative bin skips nothing", "\\bin-5 x", "B[0] T[x]", false},
    {"a lone backslash at the end", "ab\\", "T[ab]", true},
    {"hex cut at the end", "K\\'", "T[K]", true},
    {"hex with one digit at the end", "K\\'f", "T[K]", true},
    {"a NUL ends a control word", "\\pa\0r D"sv, "\\pa T[r D]", false},
};

TEST(RtfTokenizer, SplitsDocumentsIntoTokens) {
  for (const TokenCase& c : kTokenCases) {
    SCOPED_TRACE(c.name);
    bool truncated = false;
    EXPECT_EQ(Describe(c.doc, &truncated), c.tokens);
    EXPECT_EQ(truncated, c.truncated);
  }
}

struct FallbackCase {
  const char* name;
  std::string_view after;  // what follows the \uN word
  int count;
  const char* rest;        // tokens left after the skip
};

// From these rows, one fallback unit is a text byte, a hex escape, a control word with its
// delimiting blank, a control symbol, or \bin with its data; CR and LF pass without counting, and
// a brace ends the skip early and stays as a token.
const FallbackCase kFallbackCases[] = {
    {"one byte", "?X", 1, "T[X]"},
    {"none", "?X", 0, "T[?X]"},
    {"a hex escape counts once", "\\'fcX", 1, "T[X]"},
    {"two hex escapes", "\\'82\\'a0X", 2, "T[X]"},
    {"a control word counts once", "\\rquote X", 1, "T[X]"},
    {"a control symbol counts once", "\\~X", 1, "T[X]"},
    {"CR and LF do not count", "\r\n?X", 1, "T[X]"},
    {"a brace stops the skip", "?}X", 5, "} T[X]"},
    {"an opening brace stops it too", "{X}", 2, "{ T[X] }"},
    {"a huge count stops at the end", "abc", 1000000000, ""},
    {"bin data inside the fallback is skipped whole", "\\bin2 }}X", 1, "T[X]"},
};

TEST(RtfTokenizer, SkipsTheFallbackOfUnicodeEscapes) {
  for (const FallbackCase& c : kFallbackCases) {
    SCOPED_TRACE(c.name);
    const std::string doc = "\\u252 " + std::string(c.after);
    Tokenizer tk(doc);
    const Token u = tk.Next();
    ASSERT_EQ(u.type, TokenType::kControlWord);
    ASSERT_EQ(u.param, 252);
    tk.SkipFallback(c.count);
    // Position is a byte offset into doc, so the substring from it shows exactly what the skip
    // left behind.
    EXPECT_EQ(Describe(doc.substr(tk.Position())), c.rest);
  }
}

TEST(RtfTokenizer, EndsAtTheEndOfTheInputWhateverItHolds) {
  // Every prefix of a document: no token reaches beyond the input.
  const std::string doc =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 A;}}\\'e4\\u-3966?\\bin4 ab}c{\\*\\x}\\par}";
  // n runs up to doc.size() inclusive, so both the empty prefix and the whole document are tried.
  for (std::size_t n = 0; n <= doc.size(); ++n) {
    const std::string_view cut(doc.data(), n);
    Tokenizer tk(cut);
    int tokens = 0;
    for (Token t = tk.Next(); t.type != TokenType::kEnd; t = tk.Next()) {
      ASSERT_LE(tk.Position(), n);
      // Token text is a view; the pointer checks show it lies inside the cut and not in the bytes
      // of doc that follow it.
      if (!t.text.empty()) {
        ASSERT_GE(t.text.data(), cut.data());
        ASSERT_LE(t.text.data() + t.text.size(), cut.data() + n);
      }
      // The full document yields about twenty tokens, so reaching 100 means the tokenizer is
      // repeating without progress.
      ASSERT_LT(++tokens, 100);
    }
  }
}

}  // namespace
}  // namespace pirol::rtf
