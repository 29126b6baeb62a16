// The binary form description: the template editor's two records decoded
// field by field, and damaged descriptions refused whole.
#include <gtest/gtest.h>

#include <string>

#include "ui/core/form_description.h"

namespace pirol {
namespace {

// Lowest byte first, e.g. 0x200 gives the bytes 00 02 00 00.
std::string Le(std::uint32_t v) {
  std::string s;
  for (int k = 0; k < 4; ++k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
  return s;
}

// A record put together field by field, not by the writer under test.
std::string Record(std::uint32_t length, std::int32_t id, std::string text) {
  // Eight 4-byte fields, 32 bytes in all: length, id, then x, y, w, h, style and exStyle, here
  // filled with 1 to 6. The NUL-terminated text follows them.
  std::string r = Le(length) + Le(static_cast<std::uint32_t>(id)) + Le(1) + Le(2) + Le(3) + Le(4) + Le(5) + Le(6);
  r += text;
  return r;
}

TEST(FormDescription, ReadsEveryFieldLittleEndian) {
  // 40 = 32 header bytes + "Vorlage" and its NUL. The second record's 36 = 32 + an empty text
  // padded to 4 zero bytes. The first record has id 0, the form.
  const std::string bytes = Record(40, 0, std::string("Vorlage\0", 8)) +
                            Le(36) + Le(103) + Le(55) + Le(30) + Le(496) + Le(250) + Le(0x50303004) + Le(0x200) +
                            std::string(4, '\0');
  const FormDescription d = ReadFormDescription(bytes);
  ASSERT_TRUE(d.ok) << d.error;
  ASSERT_EQ(d.records.size(), 2u);
  EXPECT_EQ(d.records[0].length, 40u);
  EXPECT_EQ(d.records[0].text, "Vorlage");
  EXPECT_EQ(d.records[0].x, 1);
  EXPECT_EQ(d.records[0].exStyle, 6u);
  const FormRecord* c = d.Find(103);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->x, 55);
  EXPECT_EQ(c->y, 30);
  EXPECT_EQ(c->w, 496);
  EXPECT_EQ(c->h, 250);
  EXPECT_EQ(c->style, 0x50303004u);
  EXPECT_EQ(c->exStyle, 0x200u);
  EXPECT_EQ(c->text, "");
  // Negative positions and a code-page-1252 text.
  const FormDescription neg = ReadFormDescription(Le(36) + Le(0) + Le(static_cast<std::uint32_t>(-3)) +
                                                  Le(static_cast<std::uint32_t>(-2)) + Le(0) + Le(0) + Le(0) + Le(0) +
                                                  std::string("\xC4\0\0\0", 4));
  // 0xFFFFFFFD comes back as the signed value -3. The single byte 0xC4 comes back as "Ä".
  ASSERT_TRUE(neg.ok) << neg.error;
  EXPECT_EQ(neg.records[0].x, -3);
  EXPECT_EQ(neg.records[0].y, -2);
  EXPECT_EQ(neg.records[0].text, "Ä");
}

TEST(FormDescription, RefusesDamagedRecords) {
  const std::string form = Record(40, 0, std::string("Vorlage\0", 8));
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case breaks one rule: e.g. a declared 44 with only 40 bytes present, 32 leaving no room
  // for the NUL, 38 not divisible by 4, a nonzero byte after the NUL, or a first record whose id
  // is not 0.
  const Case cases[] = {
      {"empty", ""},
      {"cut inside the length", form + std::string("\x24\0", 2)},
      {"cut before its end", form.substr(0, 39)},
      {"length beyond the bytes", Record(44, 0, std::string("Vorlage\0", 8))},
      {"length too small for header and NUL", Record(32, 0, "")},
      {"length not a multiple of 4", Record(38, 0, std::string("Vorlag", 6))},
      {"oversized record", Record(8192, 0, std::string(8160, '\0'))},
      {"text without NUL", Record(36, 0, "Vorl")},
      {"padding not zero", Record(40, 0, std::string("Vorl\0ge\0", 8))},
      {"first record no form", Record(36, 103, std::string(4, '\0'))},
      {"second form", form + Record(36, 0, std::string(4, '\0'))},
  };
  // Refusal is whole: even when an earlier record was sound, no record is kept, and an error text
  // is set.
  for (const Case& c : cases) {
    const FormDescription d = ReadFormDescription(c.bytes);
    EXPECT_FALSE(d.ok) << c.what;
    EXPECT_TRUE(d.records.empty()) << c.what;
    EXPECT_FALSE(d.error.empty()) << c.what;
  }
}

TEST(FormDescription, WriterGivesWhatTheReaderReads) {
  FormRecord r;
  r.id = 7;
  r.x = -1;
  r.w = 300;
  r.style = 0x10CF0000;
  r.text = "Größe";  // 5 characters, 5 bytes in code page 1252
  FormRecord form;
  form.text = "F";
  const std::string bytes = WriteFormRecord(form) + WriteFormRecord(r);
  // 36 = 32 + "F" and its NUL, padded from 34. 40 = 32 + five bytes + NUL, padded from 38.
  ASSERT_EQ(bytes.size(), 36u + 40u);
  const FormDescription d = ReadFormDescription(bytes);
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(d.records[1].text, "Größe");
  EXPECT_EQ(d.records[1].length, 40u);
  EXPECT_EQ(d.records[1].x, -1);
  EXPECT_EQ(d.records[1].style, 0x10CF0000u);
}

TEST(FormDescription, EveryByteOfATextIsWrittenBackAsItWasRead) {
  // Code page 1252 leaves five bytes undefined; they come back as they went in too.
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  bytes += '\0';
  while ((kFormRecordHeader + bytes.size()) % 4 != 0) bytes += '\0';
  const std::string record = Le(static_cast<std::uint32_t>(kFormRecordHeader + bytes.size())) + Le(0) + Le(1) +
                             Le(2) + Le(3) + Le(4) + Le(5) + Le(6) + bytes;
  const FormDescription d = ReadFormDescription(record);
  ASSERT_TRUE(d.ok) << d.error;
  // Byte-for-byte equality shows the writer neither changes nor drops any text byte, the five
  // undefined ones included.
  EXPECT_EQ(WriteFormRecord(d.records[0]), record);
}

}  // namespace
}  // namespace pirol
