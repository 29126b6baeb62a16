// Drawing every turn card and every score card of the largest mode: 15 teams
// with return round (30 rounds, 7 lanes, one bye per round).
#include <benchmark/benchmark.h>

#include "bench/largest_mode.h"
#include "output/score_cards.h"
#include "output/turn_cards.h"
#include "tests/output/recording_canvas.h"

namespace {

using pirol::TournamentData;
using pirol::bench::LargestMode;

// Takes every call and keeps nothing, so only the layout is measured.
class NullCanvas : public pirol::WCanvas {
 public:
  void StartDoc(const std::string&) override {}
  void EndDoc() override {}
  void StartPage() override { ++pages; }
  void EndPage() override {}
  void SetFont(const std::string&) override {}
  void SetTextAlign(int) override {}
  void SetPen(int) override {}
  void TextAt(int, int, const std::string& t) override { chars += t.size(); }
  void ClippedTextAt(int, int, int, const std::string& t) override { chars += t.size(); }
  void Line(int, int, int, int) override { ++lines; }
  long pages = 0, lines = 0, chars = 0;
};

template <typename Canvas>
void AllCards(benchmark::State& state) {
  const TournamentData d = LargestMode();
  long pages = 0;
  for (auto _ : state) {
    Canvas c;
    pirol::PrintTurnCards(c, d);
    pirol::PrintScoreCards(c, d);
    pages = c.pages;
    benchmark::DoNotOptimize(c);
  }
  state.counters["pages"] = double(pages);
}

void BM_AllCardsNullCanvas(benchmark::State& s) { AllCards<NullCanvas>(s); }
void BM_AllCardsRecordingCanvas(benchmark::State& s) { AllCards<pirol::testing::RecordingCanvas>(s); }

BENCHMARK(BM_AllCardsNullCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllCardsRecordingCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
