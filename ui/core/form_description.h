// Form descriptions: the binary records a plain form and its controls are
// made from. Every number is a little-endian 32-bit field; a record is its
// length in bytes, the control id (0 for the form), x, y, width, height
// (signed, dialog units), window style, extended style, then its text,
// NUL-terminated and padded with zero bytes to the length, a multiple of 4.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pirol {

// Style bits of the records.
namespace form_style {
inline constexpr std::uint32_t kChild = 0x40000000;
inline constexpr std::uint32_t kVisible = 0x10000000;
inline constexpr std::uint32_t kCaption = 0x00C00000;
inline constexpr std::uint32_t kVerticalScroll = 0x00200000;
inline constexpr std::uint32_t kHorizontalScroll = 0x00100000;
inline constexpr std::uint32_t kSystemMenu = 0x00080000;
inline constexpr std::uint32_t kSizingBorder = 0x00040000;
inline constexpr std::uint32_t kMinimiseBox = 0x00020000;
inline constexpr std::uint32_t kMaximiseBox = 0x00010000;
inline constexpr std::uint32_t kMultiLine = 0x00000004;
inline constexpr std::uint32_t kWantReturn = 0x00001000;
inline constexpr std::uint32_t kDisableNoScroll = 0x00002000;
inline constexpr std::uint32_t kSunkenEdge = 0x00000200;  // extended style
}  // namespace form_style

struct FormRecord {
  std::uint32_t length = 0;
  std::int32_t id = 0;
  std::int32_t x = 0, y = 0, w = 0, h = 0;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  std::string text;  // UTF-8, decoded from code page 1252
};

struct FormDescription {
  bool ok = false;
  std::string error;                // why it was refused; empty when ok
  std::vector<FormRecord> records;  // record 0 is the form; empty when refused
  const FormRecord* Find(std::int32_t id) const;
};

// The header of a record, before its text.
inline constexpr std::size_t kFormRecordHeader = 32;
// No record of ours comes near this; a longer one is a damaged resource.
inline constexpr std::size_t kMaxFormRecord = 4096;

// Reads the records. A description is refused whole, never half read: when
// it is empty, when a record is shorter than its header and one NUL, not a
// multiple of 4, longer than kMaxFormRecord or than the bytes left, when its
// text has no NUL or non-zero padding, when the first record is no form
// (id 0) or a later one claims id 0.
FormDescription ReadFormDescription(std::string_view bytes);

// The bytes of a description, for the resource tables and tests.
std::string WriteFormRecord(const FormRecord& record);

}  // namespace pirol
