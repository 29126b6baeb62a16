/*
 * Loads a mode template and reads its lines into the schedule arrays. A round block is one
 * round-number line, then three lines per lane (lane number, first team, second team), then one
 * line per bye. A single cursor walks these lines in order, so the blocks are read strictly one
 * after another. The return half reads the same lines again from the top into the later rounds,
 * optionally swapping sides.
 */
#include "tournament/schedule.h"

#include <climits>

#include "ui/core/paths.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

constexpr const char* kModeFolder = "C:\\Pirol_07\\Modi\\";

class TemplateCursor {
 public:
  explicit TemplateCursor(const LineBuffer& buffer) : buffer_(buffer) {}

  void Skip(long long lines) { line_ += lines; }

  int NextInt() {
    // Line indexes beyond INT_MAX read as 0 instead of overflowing the int passed to GetLine.
    const long long n = line_++;
    return n > INT_MAX ? 0 : TextToInt(buffer_.GetLine(static_cast<int>(n)));
  }

 private:
  const LineBuffer& buffer_;
  long long line_ = 0;
};

// The forms look a team up by its number, so anything that names no team
// slot of this tournament becomes "no team".
int TeamNumber(int value, const TournamentData& d) {
  return value >= 1 && value <= d.Teams() ? value : 0;
}

void ReadRoundBlock(TournamentData& d, TemplateCursor& cursor, int r, bool swap) {
  cursor.Skip(1);  // round number
  const int lanes = d.Lanes();
  for (int l = 0; l < lanes; ++l) {
    cursor.Skip(1);  // lane number
    const int first = TeamNumber(cursor.NextInt(), d);
    const int second = TeamNumber(cursor.NextInt(), d);
    d.teamA[l][r] = swap ? second : first;
    d.teamB[l][r] = swap ? first : second;
  }
  // Lanes beyond the arrays (a hand-edited count) still take their lines.
  if (d.laneCount > lanes) cursor.Skip(3LL * (d.laneCount - lanes));
  // Only 1 or 2 byes per round read bye lines; any other count reads none, so the next block
  // starts right after the lanes.
  if (d.byesPerRound == 1) {
    d.bye1[r] = TeamNumber(cursor.NextInt(), d);
    d.bye2[r] = 0;
  } else if (d.byesPerRound == 2) {
    d.bye1[r] = TeamNumber(cursor.NextInt(), d);
    d.bye2[r] = TeamNumber(cursor.NextInt(), d);
  } else {
    d.bye1[r] = 0;
    d.bye2[r] = 0;
  }
}

}  // namespace

bool LoadModeTemplate(LineBuffer& buffer, const std::string& templateName) {
  if (!IsValidFileName(templateName)) {
    buffer.Clear();
    return false;
  }
  return buffer.LoadFromFile(kModeFolder + templateName);
}

void ReadModeTemplate(TournamentData& d, const LineBuffer& buffer) {
  TemplateCursor cursor(buffer);
  const int rounds = d.Rounds();
  for (int r = 0; r < rounds; ++r) ReadRoundBlock(d, cursor, r, false);
  // Runs after the first pass so that its blocks overwrite whatever that pass stored in the second
  // half.
  if (d.returnRound == 1) BuildReturnRounds(d, buffer);
}

void BuildReturnRounds(TournamentData& d, const LineBuffer& buffer) {
  TemplateCursor cursor(buffer);
  const int rounds = d.Rounds();
  const int half = d.roundCount / 2;
  const bool swap = d.swapStarter == 1;
  // The cursor restarts at the first block. With 10 rounds, rounds 5 to 9 take blocks 0 to 4; a
  // negative half starts at round 0.
  for (int r = half < 0 ? 0 : half; r < rounds; ++r) ReadRoundBlock(d, cursor, r, swap);
}

}  // namespace pirol
