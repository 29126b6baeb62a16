// libFuzzer target: the plain-text and the rich-text reader must take any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/core/rich_text.h"
#include "ui/core/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view doc(reinterpret_cast<const char*>(data), size);
  const pirol::rtf::ReadResult r = pirol::rtf::ReadPlainText(doc);
  // The text never grows beyond a small multiple of the input.
  if (r.text.size() > 4 * size + 16) __builtin_trap();
  // Whatever was read, written again, reads back as the same text.
  const pirol::rtf::ReadResult again = pirol::rtf::ReadPlainText(pirol::rtf::WriteDocument(r.text));
  if (!again.complete || again.text != r.text) __builtin_trap();
  // The rich reader loses no text, and what it read is written and read back whole.
  const pirol::rtf::RichReadResult rich = pirol::rtf::ReadRichText(doc);
  if (rich.document.PlainText() != r.text) __builtin_trap();
  const pirol::rtf::RichReadResult back = pirol::rtf::ReadRichText(pirol::rtf::WriteRichText(rich.document));
  if (!back.complete || !back.formatted || back.document.PlainText() != r.text) __builtin_trap();
  return 0;
}
