// All turn cards and all score cards of the largest mode printed to PDF
// through the printer canvas (15 teams with return round: 30 rounds, 7 lanes).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/largest_mode.h"
#include "bench/private_folder.h"
#include "output/score_cards.h"
#include "output/turn_cards.h"
#include "ui/printer_canvas.h"

namespace {

using pirol::TournamentData;
using pirol::bench::LargestMode;

// The PDFs go into a private folder, removed however the program ends.
std::string PdfPath(const char* name) {
  static pirol::bench::PrivateFolder folder("pirol_bench_pdf_");
  return (folder.Path() / (std::string(name) + ".pdf")).string();
}

template <void (*Print)(pirol::WCanvas&, const TournamentData&)>
void ToPdf(benchmark::State& state, const char* name) {
  const TournamentData d = LargestMode();
  const std::string path = PdfPath(name);
  for (auto _ : state) {
    auto canvas = pirol::WPrinterCanvas::ForPdf(path);
    Print(*canvas, d);
    canvas.reset();  // the file is complete once the canvas is gone
  }
  std::error_code ec;
  state.counters["bytes"] = double(std::filesystem::file_size(path, ec));
  std::filesystem::remove(path, ec);
}

void BM_TurnCardsToPdf(benchmark::State& s) { ToPdf<pirol::PrintTurnCards>(s, "kehrkarten"); }
void BM_ScoreCardsToPdf(benchmark::State& s) { ToPdf<pirol::PrintScoreCards>(s, "wertungskarten"); }

BENCHMARK(BM_TurnCardsToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreCardsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

// Runs offscreen unless a platform is set.
int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
