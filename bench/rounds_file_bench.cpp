// Writing and reading the rounds file of the largest mode (15 teams, 7 lanes,
// 30 rounds: 1,770 lines) through a line buffer, in a temporary drive C:.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/private_folder.h"
#include "tournament/data_files.h"
#include "tournament/tournament_data.h"
#include "ui/core/line_buffer.h"

namespace {

namespace fs = std::filesystem;

// The file name for every save and load below; it holds characters outside ASCII, so each timed
// save and load uses such a name.
const std::string kName = "Großes Turnier";

// Removed however the program ends.
using TempDriveC = pirol::bench::PrivateDriveC;

// Fills every result of the largest mode from fixed formulas, so that a read-back can be compared
// with this source cell by cell.
std::unique_ptr<pirol::TournamentData> LargestTournament() {
  auto d = std::make_unique<pirol::TournamentData>();
  d->teamCount = 15;
  d->laneCount = 7;
  d->roundCount = 30;
  for (int r = 0; r < 30; ++r) {
    for (int l = 0; l < 7; ++l) {
      // Example: lane 6 in round 29 gives (203 + 18) % 31 = 4, which is the value the read
      // benchmark checks at its end.
      d->laneResultA[l][r] = (r * 7 + l * 3) % 31;
      d->laneResultB[l][r] = (r * 5 + l * 11) % 29;
    }
    for (int t = 0; t < 15; ++t) {
      d->gamePoints[t][r] = (r + t) % 3;
      d->plusPoints[t][r] = (r * 11 + t) % 40;
      d->minusPoints[t][r] = (r + t * 13) % 40;
    }
  }
  return d;
}

void BM_WriteRoundsFile(benchmark::State& state) {
  // The drive lives for the whole function, so every save in the loop goes to the temporary drive.
  TempDriveC drive;
  const auto d = LargestTournament();
  pirol::LineBuffer buf;
  for (auto _ : state) {
    pirol::WriteRoundsText(*d, buf);
    if (!pirol::SaveRoundsFile(buf, kName)) state.SkipWithError("not written");
  }
  // Round 30 is one past rounds 0 to 29, so its start is reported as the line count of the whole
  // text.
  state.counters["lines"] = pirol::RoundBlockStart(*d, 30);
}
BENCHMARK(BM_WriteRoundsFile)->Unit(benchmark::kMicrosecond);

void BM_ReadRoundsFile(benchmark::State& state) {
  TempDriveC drive;
  const auto written = LargestTournament();
  pirol::LineBuffer buf;
  pirol::WriteRoundsText(*written, buf);
  pirol::SaveRoundsFile(buf, kName);
  // Only the counts are set, so the results checked below can only come from parsing the loaded
  // file.
  auto d = std::make_unique<pirol::TournamentData>();
  d->teamCount = 15;
  d->laneCount = 7;
  d->roundCount = 30;
  for (auto _ : state) {
    if (!pirol::LoadRoundsFile(buf, kName)) state.SkipWithError("not read");
    pirol::ParseRounds(*d, buf);
    benchmark::DoNotOptimize(d->minusPoints[14][29]);
  }
  // One cell, lane 6 of round 29, is compared with the source after the loop.
  if (d->laneResultA[6][29] != written->laneResultA[6][29]) state.SkipWithError("read back differs");
  state.counters["lines"] = pirol::RoundBlockStart(*d, 30);
}
BENCHMARK(BM_ReadRoundsFile)->Unit(benchmark::kMicrosecond);

// The text alone, without the disk and the codec.
void BM_WriteRoundsTextOnly(benchmark::State& state) {
  const auto d = LargestTournament();
  pirol::LineBuffer buf;
  for (auto _ : state) {
    pirol::WriteRoundsText(*d, buf);
    benchmark::DoNotOptimize(buf.Text().data());
  }
  state.counters["lines"] = pirol::RoundBlockStart(*d, 30);
}
BENCHMARK(BM_WriteRoundsTextOnly)->Unit(benchmark::kMicrosecond);

void BM_ParseRoundsOnly(benchmark::State& state) {
  const auto written = LargestTournament();
  pirol::LineBuffer text;
  pirol::WriteRoundsText(*written, text);
  // A copy of the source, so the counts match and parsing rewrites the same values.
  auto d = std::make_unique<pirol::TournamentData>(*written);
  for (auto _ : state) {
    // A fresh buffer is made on each iteration, so filling it with SetText is timed together with
    // the parse.
    pirol::LineBuffer buf;
    buf.SetText(text.Text());
    pirol::ParseRounds(*d, buf);
    benchmark::DoNotOptimize(d->minusPoints[14][29]);
  }
  state.counters["lines"] = pirol::RoundBlockStart(*d, 30);
}
BENCHMARK(BM_ParseRoundsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
