/*
 * Implements the helpers shared by the printouts. Lookups turn a 1-based team number into its club
 * or start-number text. Width budgets cover texts that share a line or end at a column. A text is
 * fitted to a width by cutting its middle. A failure message is built per document name, and the
 * round ranges of the card jobs are computed here.
 */
#include "output/print_frame.h"

#include <algorithm>

#include "ui/core/text.h"

namespace pirol {

namespace {

// A static empty string, so that the lookups can return a reference even for a number that names
// no team.
const std::string kNoText;

bool IsTeamNumber(int n) { return n >= 1 && n <= kMaxTeams; }

// The wording is chosen per document: the two card jobs take a plural verb, the two results take
// "Das", and any other name gets a generic sentence.
std::string PrintFailureText(const std::string& documentName) {
  if (documentName == kScoreCardsDocument || documentName == kTurnCardsDocument)
    return "Die " + documentName + " konnten nicht gedruckt werden.";
  if (documentName == kIntermediateResultDocument || documentName == kFinalResultDocument)
    return "Das " + documentName + " konnte nicht gedruckt werden.";
  return "Das Dokument " + documentName + " konnte nicht gedruckt werden.";
}

}  // namespace

const std::string& ClubNameOf(const TournamentData& d, int teamNumber) {
  return IsTeamNumber(teamNumber) ? d.clubName[teamNumber - 1] : kNoText;
}

const std::string& StartNumberTextOf(const TournamentData& d, int teamNumber) {
  return IsTeamNumber(teamNumber) ? d.startNumberText[teamNumber - 1] : kNoText;
}

int TextSpacing(const WCanvas& c) { return 2 * c.TextWidth(" "); }

int WidthBefore(const WCanvas& c, int x, int nextX) { return nextX - TextSpacing(c) - x; }

int WidthBefore(const WCanvas& c, int x, int columnEnd, int nextX) {
  // The tighter of the column budget and the next-text budget wins.
  return std::min(WidthUpTo(x, columnEnd), WidthBefore(c, x, nextX));
}

std::string FittedText(const WCanvas& c, const std::string& text, int width) {
  return MiddleCut(text, width, [&c](const std::string& t) { return c.TextWidth(t); });
}

void FittedTextAt(WCanvas& c, int x, int y, int width, const std::string& text) {
  c.ClippedTextAt(x, y, width, FittedText(c, text, width));
}

void CentredTextAt(WCanvas& c, int x, int y, const std::string& text) {
  FittedTextAt(c, x, y, CentredWidthAt(x), text);
}

void ReportPrintFailure(const std::string& documentName) {
  WMessageBox::Warn(documentName, PrintFailureText(documentName));
}

RoundRange AllRounds(const TournamentData& d) { return {0, d.Rounds()}; }

// With 7 rounds, the first half is [0, 3) and the return half is [3, 7).
RoundRange FirstHalfRounds(const TournamentData& d) { return {0, d.Rounds() / 2}; }

RoundRange ReturnHalfRounds(const TournamentData& d) { return {d.Rounds() / 2, d.Rounds()}; }

}  // namespace pirol
