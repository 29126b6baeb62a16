// Reading speed of the RTF plain-text reader on a document of a few MB, made
// of header, teams and rounds lines as a word processor would format them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace {

using pirol::Format;

const char* const kClubs[] = {"EC Oberk\\'f6llnbach", "ESV Gr\\'f6\\'dfwei\\'df", "TSV \\'d6denhof",
                              "SC M\\'fchldorf", "Eisstock-Club \\'dcbersee", "EC \\{Bad\\} T\\'f6lz",
                              "SV K\\u337?r\\'f6si", "\\u321?ukasz Team"};
const char* const kPlayers[] = {"J\\'fcrgen M\\'fcller", "Hans Wei\\'df", "\\'c4neas \\'d6zt\\'fcrk",
                                "Franz \\u381?\\u243?\\u322?\\u263?", "Sepp Hinterhuber"};

// A rich document of at least minBytes: font and colour tables, a generator
// group, style changes in nested groups, bookmarks, \'xx and \u escapes.
std::string MakeDocument(std::size_t minBytes) {
  std::string doc =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\fnil\\fcharset2 Symbol;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n";
  for (int block = 0; doc.size() < minBytes; ++block) {
    doc += "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang1031 ";
    // Header-like lines.
    doc += Format("{\\b %s}\\par\r\n", kClubs[block % 8]);
    doc += "Bayerische Meisterschaft\\par\r\n12.01.2025\\par\r\n";
    doc += Format("%s\\par\r\n\\par\r\n 8\\par\r\n 1\\par\r\n 0\\par\r\n", kPlayers[block % 5]);
    // Teams-like lines.
    for (int t = 0; t < 8; ++t) {
      doc += Format("%2d\\par\r\n{\\*\\bkmkstart T%d}%s{\\*\\bkmkend T%d}\\par\r\n", t + 1, t, kClubs[(block + t) % 8], t);
      for (int p = 0; p < 5; ++p)
        doc += Format("{\\cf%d{\\i %s}}\\par\r\n", p % 3, kPlayers[(block + t + p) % 5]);
    }
    // Rounds-like lines.
    for (int r = 0; r < 40; ++r) doc += Format("%2d\\par\r\n", (block * 7 + r * 13) % 101);
  }
  doc += "}";
  return doc;
}

void BM_ReadRichDocument(benchmark::State& state) {
  const std::string doc = MakeDocument(static_cast<std::size_t>(state.range(0)) << 20);
  std::size_t lines = 0;
  for (auto _ : state) {
    const pirol::rtf::ReadResult r = pirol::rtf::ReadPlainText(doc);
    benchmark::DoNotOptimize(r.text.data());
    lines = static_cast<std::size_t>(std::count(r.text.begin(), r.text.end(), '\n'));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReadRichDocument)->Arg(4)->Unit(benchmark::kMillisecond);

// Our own minimal files: the same lines as the writer writes them.
void BM_ReadOwnDocument(benchmark::State& state) {
  const std::string text = pirol::rtf::ReadPlainText(MakeDocument(4u << 20)).text;
  const std::string doc = pirol::rtf::WriteDocument(text);
  for (auto _ : state) {
    const pirol::rtf::ReadResult r = pirol::rtf::ReadPlainText(doc);
    benchmark::DoNotOptimize(r.text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_ReadOwnDocument)->Unit(benchmark::kMillisecond);

void BM_WriteDocument(benchmark::State& state) {
  const std::string text = pirol::rtf::ReadPlainText(MakeDocument(4u << 20)).text;
  for (auto _ : state) {
    const std::string doc = pirol::rtf::WriteDocument(text);
    benchmark::DoNotOptimize(doc.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
