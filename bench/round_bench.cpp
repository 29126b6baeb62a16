// Confirming one round of the largest mode (15 teams, 7 lanes, return round:
// 30 rounds, 1,770 lines in the rounds file) without a window, against the
// cost of writing the file's bytes alone; and the results form's opening
// (header copy, teams, template, rounds, sums, totals) against reading the
// same files' bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/largest_files.h"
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
#include "ui/core/text.h"

namespace {

using namespace pirol::bench;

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
  if (!IsLargestMode(d)) state.SkipWithError("largest mode or its template not found");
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
  if (!IsLargestMode(d)) state.SkipWithError("largest mode or its template not found");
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

// What the results form computes when it opens, without its window.
void BM_OpenFiles(benchmark::State& state) {
  if (!WriteOpeningFiles()) state.SkipWithError("files of the opening not written");
  pirol::LineBuffer buffer;
  pirol::TournamentData d;
  std::vector<std::string> roundList;
  for (auto _ : state) {
    pirol::ResetResults(d);
    pirol::LoadScratchFile(buffer);
    d.teamCount = pirol::TextToInt(buffer.GetLine(0));
    d.lastRound = 0;
    d.tournamentName = buffer.GetLine(5);
    pirol::ReadTournamentHeader(d, buffer);
    pirol::LoadTeamsFile(buffer, d.tournamentName);
    pirol::ReadTeams(d, buffer);
    pirol::LoadModeTemplate(buffer, pirol::SelectModeTemplate(d));
    pirol::ReadModeTemplate(d, buffer);
    roundList.clear();
    for (int n = 1; n <= d.roundCount; ++n) roundList.push_back("Runde" + pirol::FormatInt2(n));
    pirol::LoadRoundsFile(buffer, d.tournamentName);
    pirol::ParseRounds(d, buffer);
    pirol::SumResults(d);
    pirol::TotalsView totals = pirol::TotalsGridTexts(d);
    benchmark::DoNotOptimize(totals);
  }
  if (d.roundCount != 30 || d.clubName[14].empty() || d.gamePoints[0][29] + d.gamePoints[1][29] == 0)
    state.SkipWithError("opening read less than was written");
  // The rounds file, read last, is still in the buffer.
  ReportFile(state, buffer.Text());
}
BENCHMARK(BM_OpenFiles)->Unit(benchmark::kMicrosecond);

// The same four files' bytes alone.
void BM_ReadSameBytes(benchmark::State& state) {
  if (!WriteOpeningFiles()) state.SkipWithError("files of the opening not written");
  const std::vector<std::string> paths = OpeningFiles();
  for (auto _ : state)
    for (const std::string& p : paths)
      if (!pirol::ReadWholeFile(p)) state.SkipWithError("file not read");
  pirol::LineBuffer rounds;
  pirol::LoadRoundsFile(rounds, kName);
  ReportFile(state, rounds.Text());
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
