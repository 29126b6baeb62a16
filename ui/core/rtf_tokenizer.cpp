#include "ui/core/rtf_tokenizer.h"

#include <cstdint>

namespace pirol::rtf {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// CR and LF of the source are no text, and NUL bytes are dropped wherever they stand.
bool IsIgnorable(char c) { return c == '\r' || c == '\n' || c == '\0'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Digits stop adding up once value reaches this bound, so a run like \fs99999999999999 still
// consumes all its digits without overflowing int64 and then clamps to INT32_MAX, or to INT32_MIN
// when negative.
constexpr std::int64_t kParamLimit = std::int64_t{1} << 40;  // well beyond int32, far from overflow

}  // namespace

Token Tokenizer::ControlWord() {
  // pos_ is on the first letter.
  Token t;
  t.type = TokenType::kControlWord;
  const std::size_t begin = pos_;
  while (!AtEnd() && IsLetter(doc_[pos_])) ++pos_;
  t.text = doc_.substr(begin, pos_ - begin);
  bool negative = false;
  // A minus counts only when a digit follows it; in \li-x the '-' is left in place and comes back
  // as text.
  if (!AtEnd() && doc_[pos_] == '-' && pos_ + 1 < doc_.size() && IsDigit(doc_[pos_ + 1])) {
    negative = true;
    ++pos_;
  }
  if (!AtEnd() && IsDigit(doc_[pos_])) {
    std::int64_t value = 0;
    while (!AtEnd() && IsDigit(doc_[pos_])) {
      if (value < kParamLimit) value = value * 10 + (doc_[pos_] - '0');
      ++pos_;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    if (value < INT32_MIN) value = INT32_MIN;
    t.param = static_cast<std::int32_t>(value);
    t.hasParam = true;
  }
  // The one blank after a word is its delimiter, not text; a second blank remains as text.
  if (!AtEnd() && doc_[pos_] == ' ') ++pos_;
  return t;
}

Token Tokenizer::ControlWordOrBinary() {
  Token t = ControlWord();
  if (t.text != "bin") return t;
  // Binary data is skipped by count; a count beyond the end takes the rest.
  const std::size_t left = doc_.size() - pos_;
  // A missing, zero or negative count skips nothing and gives an empty kBinary token.
  std::size_t n = t.hasParam && t.param > 0 ? static_cast<std::size_t>(t.param) : 0;
  if (n > left) {
    n = left;
    truncated_ = true;
  }
  Token b;
  b.type = TokenType::kBinary;
  b.text = doc_.substr(pos_, n);
  pos_ += n;
  return b;
}

Token Tokenizer::Next() {
  while (!AtEnd()) {
    const char c = doc_[pos_];
    if (IsIgnorable(c)) {
      ++pos_;
      continue;
    }
    Token t;
    if (c == '{') {
      ++pos_;
      t.type = TokenType::kGroupOpen;
      return t;
    }
    if (c == '}') {
      ++pos_;
      t.type = TokenType::kGroupClose;
      return t;
    }
    if (c != '\\') {
      const std::size_t begin = pos_;
      while (!AtEnd()) {
        const char d = doc_[pos_];
        if (d == '\\' || d == '{' || d == '}' || IsIgnorable(d)) break;
        ++pos_;
      }
      t.type = TokenType::kText;
      t.text = doc_.substr(begin, pos_ - begin);
      return t;
    }
    // A backslash.
    if (pos_ + 1 >= doc_.size()) {
      pos_ = doc_.size();
      truncated_ = true;
      return t;
    }
    const char d = doc_[pos_ + 1];
    if (IsLetter(d)) {
      ++pos_;
      return ControlWordOrBinary();
    }
    if (d == '\'') {
      int hi = pos_ + 2 < doc_.size() ? HexValue(doc_[pos_ + 2]) : -1;
      int lo = pos_ + 3 < doc_.size() ? HexValue(doc_[pos_ + 3]) : -1;
      if (hi >= 0 && lo >= 0) {
        pos_ += 4;
        t.type = TokenType::kHexByte;
        t.byte = static_cast<unsigned char>(hi * 16 + lo);
        return t;
      }
      // A broken escape gives no character. At the very end it is a cut document.
      if (pos_ + 2 >= doc_.size() || (hi >= 0 && pos_ + 3 >= doc_.size())) {
        pos_ = doc_.size();
        truncated_ = true;
        return t;
      }
      // \'e9 gives byte 0xE9; \'eq skips only \'e and leaves q as text; \'zq skips just the \' and
      // leaves zq as text.
      pos_ += hi >= 0 ? 3 : 2;
      continue;
    }
    // Any other character after the backslash, as in \~ or \\, makes a control symbol whose text
    // is that one character.
    pos_ += 2;
    t.type = TokenType::kControlSymbol;
    t.text = doc_.substr(pos_ - 1, 1);
    return t;
  }
  return Token{};
}

void Tokenizer::SkipFallback(std::int64_t count) {
  while (count > 0 && !AtEnd()) {
    const char c = doc_[pos_];
    if (IsIgnorable(c)) {
      ++pos_;
      continue;
    }
    // A brace ends the fallback early, so the caller still sees the group open or close.
    if (c == '{' || c == '}') return;
    if (c == '\\') {
      if (pos_ + 1 >= doc_.size()) {
        pos_ = doc_.size();
        truncated_ = true;
        return;
      }
      const char d = doc_[pos_ + 1];
      if (IsLetter(d)) {
        ++pos_;
        ControlWordOrBinary();
      } else if (d == '\'') {
        // \' and at most two hex digits; a brace after a broken escape stays.
        pos_ += 2;
        for (int k = 0; k < 2 && !AtEnd() && HexValue(doc_[pos_]) >= 0; ++k) ++pos_;
      } else {
        pos_ += 2;
      }
    } else {
      ++pos_;
    }
    --count;
  }
}

}  // namespace pirol::rtf
