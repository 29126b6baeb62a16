// Drawing every turn card and every score card of the largest mode: 15 teams
// with return round (30 rounds, 7 lanes, one bye per round).
#include <benchmark/benchmark.h>

#include "output/score_cards.h"
#include "output/turn_cards.h"
#include "tests/output/recording_canvas.h"
#include "ui/core/text.h"

namespace {

using pirol::TournamentData;

// Round robin by the circle method; the partner of the empty 16th place sits
// out. The return half repeats it with the first shooters swapped.
TournamentData LargestMode() {
  TournamentData d;
  d.teamCount = 15;
  d.laneCount = 7;
  d.roundCount = 30;
  d.returnRound = 1;
  d.byesPerRound = 1;
  for (int s = 0; s < 15; ++s) {
    d.clubName[s] = pirol::Format("EC Bergkirchen-Oberföhring %d", s + 1);
    d.startNumberText[s] = pirol::Format("%2d", s + 1);
  }
  constexpr int kPlaces = 16;
  for (int r = 0; r < 15; ++r) {
    int lane = 0;
    for (int i = 0; i < kPlaces / 2; ++i) {
      const int p = i == 0 ? 0 : (r + i) % (kPlaces - 1) + 1;
      const int q = (r + kPlaces - 1 - i) % (kPlaces - 1) + 1;
      const int a = p + 1, b = q + 1;  // team 16 is the empty place
      if (a == 16 || b == 16) {
        d.bye1[r] = d.bye1[r + 15] = a == 16 ? b : a;
        continue;
      }
      d.teamA[lane][r] = d.teamB[lane][r + 15] = a;
      d.teamB[lane][r] = d.teamA[lane][r + 15] = b;
      ++lane;
    }
  }
  return d;
}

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
