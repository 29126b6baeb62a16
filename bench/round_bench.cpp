// Confirming one round of the largest mode (15 teams, 7 lanes, return round:
// 30 rounds, 1,770 lines in the rounds file) without a window, against the
// cost of writing the file's bytes alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/private_folder.h"
#include "tournament/data_files.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "tournament/scoring.h"
#include "tournament/standings.h"
#include "tournament/tournament_data.h"
#include "ui/core/file_io.h"
#include "ui/core/line_buffer.h"
#include "ui/core/paths.h"
#include "ui/core/rtf.h"

namespace {

namespace fs = std::filesystem;

const std::string kName = "Bank";

// A private drive C: with the largest mode's template, removed however the
// program ends.
struct Drive {
  Drive() {
    const fs::path installed = fs::path(__FILE__).parent_path().parent_path() / "installation" / "Pirol_07" / "Modi";
    for (const auto& entry : fs::directory_iterator(installed))
      fs::copy_file(entry.path(), drive.Path() / "Pirol_07" / "Modi" / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
  }
  pirol::bench::PrivateDriveC drive;
};

pirol::TournamentData LargestTournament() {
  pirol::TournamentData d;
  d.teamCount = 15;
  d.returnRound = 1;
  d.swapStarter = 1;
  const std::string templateName = pirol::SelectModeTemplate(d);
  pirol::LineBuffer buffer;
  pirol::LoadModeTemplate(buffer, templateName);
  pirol::ReadModeTemplate(d, buffer);
  for (int t = 0; t < d.teamCount; ++t) {
    d.startNumber[t] = t + 1;
    d.startNumberText[t] = std::to_string(t + 1);
    d.clubName[t] = "EC Mannschaft " + std::to_string(t + 1);
  }
  // The rounds before the last already played, the last one being confirmed.
  for (int r = 0; r < d.roundCount; ++r)
    for (int l = 0; l < d.laneCount; ++l) {
      d.laneResultA[l][r] = (7 * l + 3 * r) % 23;
      d.laneResultB[l][r] = (5 * l + 11 * r) % 19;
    }
  d.lastRound = d.roundCount - 1;
  return d;
}

// Made before the first benchmark runs, removed at exit or on a fatal signal.
Drive& TheDrive() {
  static Drive drive;
  return drive;
}

void Check(benchmark::State& state, const pirol::TournamentData& d) {
  if (d.roundCount != 30 || d.laneCount != 7 || d.teamA[0][0] == 0)
    state.SkipWithError("largest mode or its template not found");
}

// The computing steps of "ok" of a round, up to the rounds file's text.
void ScoreRankAndWrite(pirol::TournamentData& d, pirol::LineBuffer& buffer) {
  pirol::ScoreRound(d);
  pirol::SumResults(d);
  pirol::TotalsView totals = pirol::TotalsGridTexts(d);
  pirol::RankTeams(d);
  auto rows = pirol::StandingsGridTexts(d);
  benchmark::DoNotOptimize(totals);
  benchmark::DoNotOptimize(rows);
  pirol::WriteRoundsText(d, buffer);
}

// Every benchmark here reports the same counters, the lines and the bytes of
// the rounds file it made: the CSV output has one set of columns.
void ReportFile(benchmark::State& state, const std::string& text) {
  state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
  state.counters["bytes"] = static_cast<double>(pirol::rtf::WriteDocument(text).size());
}

// What the results form does on "ok" of a round, without its grid.
void BM_ConfirmRound(benchmark::State& state) {
  TheDrive();
  pirol::TournamentData d = LargestTournament();
  Check(state, d);
  pirol::LineBuffer buffer;
  for (auto _ : state) {
    ScoreRankAndWrite(d, buffer);
    if (!pirol::SaveRoundsFile(buffer, kName)) state.SkipWithError("rounds file not written");
  }
  pirol::LineBuffer saved;
  pirol::LoadRoundsFile(saved, kName);
  ReportFile(state, saved.Text());
}
BENCHMARK(BM_ConfirmRound)->Unit(benchmark::kMicrosecond);

// The same steps without the file.
void BM_ComputeOnly(benchmark::State& state) {
  TheDrive();
  pirol::TournamentData d = LargestTournament();
  Check(state, d);
  pirol::LineBuffer buffer;
  for (auto _ : state) {
    ScoreRankAndWrite(d, buffer);
    benchmark::DoNotOptimize(buffer.Text().data());
  }
  ReportFile(state, buffer.Text());
}
BENCHMARK(BM_ComputeOnly)->Unit(benchmark::kMicrosecond);

// The same text saved through the line buffer (RTF encoding and atomic write).
void BM_SaveSameText(benchmark::State& state) {
  TheDrive();
  pirol::TournamentData d = LargestTournament();
  pirol::ScoreRound(d);
  pirol::LineBuffer prepared;
  pirol::WriteRoundsText(d, prepared);
  const std::string text = prepared.Text();
  const std::string path = pirol::RoundsFilePath(kName);
  pirol::LineBuffer buffer;
  for (auto _ : state) {
    buffer.SetText(text);
    if (!buffer.SaveToFile(path)) state.SkipWithError("rounds file not written");
  }
  ReportFile(state, text);
}
BENCHMARK(BM_SaveSameText)->Unit(benchmark::kMicrosecond);

// The finished file's bytes alone, written atomically.
void BM_WriteSameBytes(benchmark::State& state) {
  TheDrive();
  pirol::TournamentData d = LargestTournament();
  pirol::ScoreRound(d);
  pirol::LineBuffer prepared;
  pirol::WriteRoundsText(d, prepared);
  const std::string bytes = pirol::rtf::WriteDocument(prepared.Text());
  const std::string host = pirol::HostPath(pirol::RoundsFilePath(kName));
  for (auto _ : state)
    if (!pirol::WriteFileAtomically(host, bytes)) state.SkipWithError("bytes not written");
  ReportFile(state, prepared.Text());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
