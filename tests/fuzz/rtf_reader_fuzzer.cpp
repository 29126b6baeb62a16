// libFuzzer target: the plain-text and the rich-text reader must take any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/core/rich_text.h"
#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace {

// The writers write a blank for every control character but tab and line break.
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
  const std::string written = AsWritten(r.text);
  const pirol::rtf::ReadResult again = pirol::rtf::ReadPlainText(pirol::rtf::WriteDocument(r.text));
  if (!again.complete || again.text != written) __builtin_trap();
  // The rich reader reads the same text as the plain reader, with its
  // formatting, and what it read is written and read back as the plain writer's text.
  const pirol::rtf::RichReadResult rich = pirol::rtf::ReadRichText(doc);
  if (rich.document.PlainText() != r.text || rich.complete != r.complete) __builtin_trap();
  const bool isRtf = doc.find("{\\rtf") != std::string_view::npos;
  if (!isRtf && (rich.formatted || !rich.document.paragraphs.empty())) __builtin_trap();
  const pirol::rtf::RichReadResult back = pirol::rtf::ReadRichText(pirol::rtf::WriteRichText(rich.document));
  if (!back.complete || !back.formatted || back.document.PlainText() != written) __builtin_trap();
  return 0;
}
