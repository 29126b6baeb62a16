/*
 * Reads and writes the binary form records. The reader walks the bytes one record at a time. It
 * checks each record's length, text and id, and decodes the text from code page 1252 into UTF-8.
 * It refuses the whole description at the first bad record. The writer turns one FormRecord back
 * into bytes, encoding its text and padding it so that the reader accepts it.
 */
#include "ui/core/form_description.h"

#include "ui/core/text.h"

namespace pirol {

namespace {

// Builds the value from the highest byte down, so the bytes 24 00 00 00 give 36; the caller must
// make sure that bytes[at] through bytes[at+3] exist.
std::uint32_t Field(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  return v;
}

// Writes the lowest byte first, the inverse of Field.
void PutField(std::string& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// The returned description keeps ok false and has no records.
FormDescription Refuse(std::string why) {
  FormDescription d;
  d.error = std::move(why);
  return d;
}

}  // namespace

const FormRecord* FormDescription::Find(std::int32_t id) const {
  for (const FormRecord& r : records)
    if (r.id == id) return &r;
  return nullptr;
}

FormDescription ReadFormDescription(std::string_view bytes) {
  FormDescription d;
  if (bytes.empty()) return Refuse("no record");
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t left = bytes.size() - at;
    // Every refusal names the record's index and offset, e.g. "record 1 at byte 36: ".
    const std::string where = Format("record %zu at byte %zu: ", d.records.size(), at);
    if (left < 4) return Refuse(where + "cut inside its length");
    const std::uint32_t length = Field(bytes, at);
    // Together with the multiple-of-4 rule this makes 36 the shortest record. Checking against
    // left only after these checks keeps every header read below inside the bytes.
    if (length < kFormRecordHeader + 1) return Refuse(where + "shorter than its header");
    if (length % 4 != 0) return Refuse(where + "length not a multiple of 4");
    if (length > kMaxFormRecord) return Refuse(where + "longer than any record");
    if (length > left) return Refuse(where + "cut before its end");
    FormRecord r;
    r.length = length;
    r.id = static_cast<std::int32_t>(Field(bytes, at + 4));
    r.x = static_cast<std::int32_t>(Field(bytes, at + 8));
    r.y = static_cast<std::int32_t>(Field(bytes, at + 12));
    r.w = static_cast<std::int32_t>(Field(bytes, at + 16));
    r.h = static_cast<std::int32_t>(Field(bytes, at + 20));
    r.style = Field(bytes, at + 24);
    r.exStyle = Field(bytes, at + 28);
    const std::string_view tail = bytes.substr(at + kFormRecordHeader, length - kFormRecordHeader);
    const std::size_t nul = tail.find('\0');
    if (nul == std::string_view::npos) return Refuse(where + "text without NUL");
    // Every byte after the first NUL must be zero padding.
    if (tail.find_first_not_of('\0', nul) != std::string_view::npos) return Refuse(where + "padding not zero");
    for (char c : tail.substr(0, nul)) AppendUtf8(r.text, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    // Record 0 must be the form (id 0), and no later record may have id 0.
    if (d.records.empty() && r.id != 0) return Refuse(where + "the first record is no form");
    if (!d.records.empty() && r.id == 0) return Refuse(where + "a second form");
    d.records.push_back(std::move(r));
    at += length;
  }
  d.ok = true;
  return d;
}

std::string WriteFormRecord(const FormRecord& record) {
  std::string text;
  for (std::size_t pos = 0; pos < record.text.size();) {
    const int b = CodePointToCp1252(NextCodePoint(record.text, pos));
    // A character that code page 1252 cannot hold is written as '?'.
    text += static_cast<char>(b < 0 ? '?' : b);
  }
  text += '\0';
  while ((kFormRecordHeader + text.size()) % 4 != 0) text += '\0';
  std::string out;
  PutField(out, static_cast<std::uint32_t>(kFormRecordHeader + text.size()));
  // A negative coordinate is stored as its 32-bit two's-complement pattern.
  for (std::int32_t v : {record.id, record.x, record.y, record.w, record.h}) PutField(out, static_cast<std::uint32_t>(v));
  PutField(out, record.style);
  PutField(out, record.exStyle);
  return out + text;
}

}  // namespace pirol
