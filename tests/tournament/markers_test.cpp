#include "tournament/markers.h"

#include <gtest/gtest.h>

namespace pirol {
namespace {

TEST(Markers, AppendToTheClubNameOfTheSlot) {
  TournamentData d;
  d.teamCount = 4;
  d.clubName[2] = "EC Grünau";
  MarkNotAppeared(d, 2);
  EXPECT_EQ(d.clubName[2], "EC Grünau n_a");
  MarkDisqualified(d, 2);
  EXPECT_EQ(d.clubName[2], "EC Grünau n_a d_q");
  MarkDeduction(d, 2, "12");
  EXPECT_EQ(d.clubName[2], "EC Grünau n_a d_q abz_12");
  MarkDeduction(d, 2, "");
  EXPECT_EQ(d.clubName[2], "EC Grünau n_a d_q abz_12 abz_");
}

TEST(Markers, SlotOutsideTheTeamsIsLeftAlone) {
  for (int slot : {-1, 4, 29, 30, 1000}) {
    TournamentData d;
    d.teamCount = 4;
    d.clubName.fill("X");
    MarkNotAppeared(d, slot);
    MarkDisqualified(d, slot);
    MarkDeduction(d, slot, "3");
    for (const std::string& name : d.clubName) EXPECT_EQ(name, "X") << slot;
  }
}

struct RecognitionCase {
  const char* name;
  bool notAppeared;
  bool disqualified;
  const char* points;  // nullptr: no deduction
  int value;
  const char* shownName;  // by the marker that is recognised
};

TEST(Markers, RecognisedByTheEndOfTheName) {
  const RecognitionCase cases[] = {
      {"TSV Au", false, false, nullptr, 0, nullptr},
      {"TSV Au n_a", true, false, nullptr, 0, "TSV Au "},
      {"TSV Au d_q", false, true, nullptr, 0, "TSV Au "},
      {"TSV Au n_a d_q", false, true, nullptr, 0, "TSV Au n_a "},
      {"EC Gran_a", true, false, nullptr, 0, "EC Gra"},      // own letters count
      {"Köln n_a", true, false, nullptr, 0, "Köln "},        // characters, not bytes
      {"n_a", true, false, nullptr, 0, ""},
      {"TSV Au N_A", false, false, nullptr, 0, nullptr},     // case-sensitive
      {"TSV Au abz_2", false, false, "2", 2, "TSV Au "},
      {"TSV Au abz_12", false, false, "12", 12, "TSV Au "},
      {"TSV Au abz_ 3", false, false, nullptr, 0, nullptr},  // blank after the tag
      {"TSV Au abz_3 ", false, false, nullptr, 0, nullptr},
      {"TSV Au abz_", false, false, nullptr, 0, nullptr},
      {"TSV Au abz_1 abz_5", false, false, "5", 5, "TSV Au abz_1 "},
      {"TSV Au n_a abz_3", false, false, "3", 3, "TSV Au n_a "},
      {"TSV Au abz_zwei", false, false, "zwei", 0, "TSV Au "},
      {"Aabz_7", false, false, "7", 7, "A"},
  };
  for (const RecognitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsMarkedNotAppeared(c.name), c.notAppeared);
    EXPECT_EQ(IsMarkedDisqualified(c.name), c.disqualified);
    const std::optional<std::string> points = DeductionPointsText(c.name);
    EXPECT_EQ(points.has_value(), c.points != nullptr);
    if (points && c.points) {
      EXPECT_EQ(*points, c.points);
    }
    EXPECT_EQ(DeductionValue(c.name), c.value);
    if (!c.shownName) continue;
    const std::string shown = c.points ? NameWithoutDeduction(c.name) : NameWithoutShortMarker(c.name);
    EXPECT_EQ(shown, c.shownName);
  }
}

struct AddDeductionCase {
  const char* before;
  int points;
  const char* after;
};

// A deduction that is the last marker takes the new points into one marker;
// any other name gets a marker of its own, which then is the one that counts.
TEST(Markers, AFurtherDeductionAddsToTheLastOne) {
  const AddDeductionCase cases[] = {
      {"EC Grünau", 3, "EC Grünau abz_3"},
      {"EC Grünau abz_3", 12, "EC Grünau abz_15"},
      {"EC Grünau n_a abz_2", 1, "EC Grünau n_a abz_3"},
      {"EC Grünau abz_2 d_q", 4, "EC Grünau abz_2 d_q abz_4"},
      // Not recognised as a deduction: after "abz_" stands a blank.
      {"EC Grünau abz_ 2", 5, "EC Grünau abz_ 2 abz_5"},
      // The club's own name counts as a deduction of 7 already.
      {"Clubabz_7", 1, "Club abz_8"},
  };
  for (const AddDeductionCase& c : cases) {
    TournamentData d;
    d.teamCount = 3;
    d.clubName[1] = c.before;
    AddDeduction(d, 1, c.points);
    EXPECT_EQ(d.clubName[1], c.after) << c.before;
    EXPECT_EQ(d.clubName[0], "");
  }
  TournamentData d;
  d.teamCount = 3;
  AddDeduction(d, 3, 2);
  EXPECT_EQ(d.clubName[3], "");
}

}  // namespace
}  // namespace pirol
