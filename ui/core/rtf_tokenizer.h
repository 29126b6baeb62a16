// Splits an RTF document into its tokens. The tokenizer knows nothing of
// groups or destinations; the readers on top of it keep that state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pirol::rtf {

enum class TokenType : std::uint8_t {
  kEnd,            // nothing left
  kGroupOpen,      // {
  kGroupClose,     // }
  kControlWord,    // \word or \wordN; the one blank ending it is consumed
  kControlSymbol,  // \ and one character that is no letter (not \' and not \bin)
  kText,           // a run of plain bytes, never containing CR, LF or NUL
  kHexByte,        // \'xx
  kBinary,         // the N bytes after \binN (the word itself is not reported)
};

struct Token {
  TokenType type = TokenType::kEnd;
  // kControlWord: the letters; kControlSymbol: the one character;
  // kText, kBinary: the bytes.
  std::string_view text;
  // kControlWord: the numeric parameter, saturated to the int32 range.
  std::int32_t param = 0;
  bool hasParam = false;
  // kHexByte: the byte.
  unsigned char byte = 0;
};

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view document, std::size_t start = 0)
      : doc_(document), pos_(start < document.size() ? start : document.size()) {}

  Token Next();

  // Skips the fallback that follows \uN: count characters, where a text byte,
  // a hex escape, a control symbol and a control word (with its parameter)
  // each count one. Stops early before a brace and at the end.
  void SkipFallback(std::int64_t count);

  // True once the document ended inside a token: a lone backslash at the end,
  // \' with fewer than two hex digits, or \binN with fewer than N bytes left.
  bool Truncated() const { return truncated_; }

  std::size_t Position() const { return pos_; }

 private:
  Token ControlWord();
  Token ControlWordOrBinary();
  bool AtEnd() const { return pos_ >= doc_.size(); }

  std::string_view doc_;
  std::size_t pos_;
  bool truncated_ = false;
};

}  // namespace pirol::rtf
