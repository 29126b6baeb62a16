// libFuzzer target: the plain-text and the rich-text reader must take any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/core/rich_text.h"
#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace {

// The writer writes a blank for every control character but tab and line break.
std::string AsWritten(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = pirol::NextCodePoint(text, pos);
    pirol::AppendUtf8(out, pirol::IsControlChar(cp) && cp != '\t' && cp != '\n' ? U' ' : cp);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view doc(reinterpret_cast<const char*>(data), size);
  const pirol::rtf::ReadResult r = pirol::rtf::ReadPlainText(doc);
  // The text never grows beyond a small multiple of the input.
  if (r.text.size() > 4 * size + 16) __builtin_trap();
  // Whatever was read, written again, reads back as the same text, its
  // control characters as blanks.
  const pirol::rtf::ReadResult again = pirol::rtf::ReadPlainText(pirol::rtf::WriteDocument(r.text));
  if (!again.complete || again.text != AsWritten(r.text)) __builtin_trap();
  // The rich reader loses no text, and what it read is written and read back whole.
  const pirol::rtf::RichReadResult rich = pirol::rtf::ReadRichText(doc);
  if (rich.document.PlainText() != r.text) __builtin_trap();
  const pirol::rtf::RichReadResult back = pirol::rtf::ReadRichText(pirol::rtf::WriteRichText(rich.document));
  if (!back.complete || !back.formatted || back.document.PlainText() != r.text) __builtin_trap();
  return 0;
}
