/*
 * Checks SpecialEventNote, which makes a one-line note from the club names of the teams in play
 * and from an optional round text kept after an abort. A name ending in " d_q", " n_a" or " abz_"
 * followed by points gives a disqualification, non-appearance or deduction line. An abort text
 * replaces any marker line, and neither a marker nor an abort gives an empty note.
 */
#include "output/special_event_note.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pirol {
namespace {

struct NoteCase {
  const char* name;
  std::vector<std::string> clubs;
  std::optional<std::string> abortRoundText;  // main window after an abort
  std::string note;
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class SpecialEventNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(SpecialEventNoteTest, BuildsTheLine) {
  const NoteCase& c = GetParam();
  TournamentData d;
  d.teamCount = static_cast<int>(c.clubs.size());
  for (std::size_t i = 0; i < c.clubs.size(); ++i) d.clubName[i] = c.clubs[i];
  d.clubName[c.clubs.size()] = "Hinter n_a";  // slots past the teams are not read
  EXPECT_EQ(SpecialEventNote(d, c.abortRoundText), c.note);
}

const std::vector<std::string> kPlain = {"EC Au", "TSV Berg", "SC Hörl", "EV Moos"};

// The text before the marker is kept with its blank, hence two blanks before the verb. Only the
// last marker of a name counts, and points are copied as typed. Where two teams carry markers, the
// later team's line is expected. An abort with no teams gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialEventNoteTest,
    ::testing::Values(
        NoteCase{"Nothing", kPlain, std::nullopt, ""},
        NoteCase{"NothingFifteen", std::vector<std::string>(15, "Verein"), std::nullopt, ""},
        NoteCase{"Team5Disqualified", {"A", "B n_a", "C", "D", "E d_q"}, std::nullopt, "E  wurde disqualifiziert!"},
        NoteCase{"Team5NotAppeared", {"A", "B d_q", "C", "D", "E n_a"}, std::nullopt, "E  nicht angetreten!"},
        NoteCase{"Deduction3", {"A", "SC Hörl abz_3"}, std::nullopt, "SC Hörl  erhielt 3 Punkt(e)!"},
        NoteCase{"Deduction12", {"A", "SC Hörl abz_12", "C"}, std::nullopt, "SC Hörl  erhielt 12 Punkt(e)!"},
        NoteCase{"PointsAsTyped", {"A abz_03"}, std::nullopt, "A  erhielt 03 Punkt(e)!"},
        NoteCase{"LastMarkerJudges", {"A n_a abz_2"}, std::nullopt, "A n_a  erhielt 2 Punkt(e)!"},
        NoteCase{"OwnLettersCount", {"EC Gran_a", "B"}, std::nullopt, "EC Gra nicht angetreten!"},
        NoteCase{"UmlautBeforeMarker", {"Köß d_q"}, std::nullopt, "Köß  wurde disqualifiziert!"},
        NoteCase{"BlankInPointsIsNoDeduction", {"A abz_ 3"}, std::nullopt, ""},
        NoteCase{"Abort", kPlain, "5", "Turnier 5 Runden abgebrochen!"},
        NoteCase{"AbortWinsOverMarkers", {"A d_q", "B abz_2"}, "5", "Turnier 5 Runden abgebrochen!"},
        NoteCase{"AbortTextAsTyped", kPlain, " 4", "Turnier  4 Runden abgebrochen!"},
        NoteCase{"AbortWithoutTeams", {}, "5", ""},
        // The results form knows no abort: markers only.
        NoteCase{"ResultsFormMarkersOnly", {"A", "B d_q"}, std::nullopt, "B  wurde disqualifiziert!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pirol
