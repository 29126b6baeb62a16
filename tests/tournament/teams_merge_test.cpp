// Merging the teams form's club names with the markers stored meanwhile.
#include "tournament/teams_merge.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tournament/markers.h"

namespace pirol {
namespace {

TEST(SplitMarkers, TakesTheMarkerWordsFromTheEndInTheirOrder) {
  struct Case {
    const char* name;
    const char* stem;
    std::vector<std::string> markers;
  };
  const Case cases[] = {
      {"TSV Au", "TSV Au", {}},
      {"TSV Au n_a d_q abz_12", "TSV Au", {" n_a", " d_q", " abz_12"}},
      {" d_q", "", {" d_q"}},
      // Not a marker word: glued to the name, "abz_" with nothing after it.
      {"TSV Aun_a", "TSV Aun_a", {}},
      {"TSV Au abz_", "TSV Au abz_", {}},
      {"TSV Au abz_ d_q", "TSV Au abz_", {" d_q"}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MarkedName m = SplitMarkers(c.name);
    EXPECT_EQ(m.stem, c.stem);
    EXPECT_EQ(m.markers, c.markers);
  }
}

TEST(MergeClubName, KeepsWhatEachSideChanged) {
  struct Case {
    const char* what;
    const char* loaded;
    const char* stored;
    const char* edited;
    std::optional<std::string> merged;  // nothing: refused
  };
  const Case cases[] = {
      {"nothing meanwhile, form renamed", "TSV Au", "TSV Au", "TSV Au 1", "TSV Au 1"},
      {"nothing meanwhile, form removed a marker", "TSV Au n_a", "TSV Au n_a", "TSV Au", "TSV Au"},
      {"disqualified meanwhile, form untouched", "TSV Au", "TSV Au d_q", "TSV Au", "TSV Au d_q"},
      {"not appeared meanwhile, form renamed", "TSV Au", "TSV Au n_a", "TSV Aue", "TSV Aue n_a"},
      {"deduction meanwhile, form renamed", "TSV Au", "TSV Au abz_3", "TSV Aue", "TSV Aue abz_3"},
      {"two events meanwhile", "TSV Au", "TSV Au d_q abz_3", "TSV Aue", "TSV Aue d_q abz_3"},
      {"deduction summed meanwhile, form renamed", "TSV Au abz_2", "TSV Au abz_5", "TSV Aue abz_2",
       "TSV Aue abz_5"},
      {"form removed one marker, another added meanwhile", "TSV Au n_a", "TSV Au n_a d_q", "TSV Au", "TSV Au d_q"},
      {"disqualified twice, the second meanwhile", "TSV Au d_q", "TSV Au d_q d_q", "TSV Aue d_q",
       "TSV Aue d_q d_q"},
      {"form already carries the stored markers", "TSV Au", "TSV Au d_q", "TSV Aue d_q", "TSV Aue d_q"},
      {"form typed exactly the stored name", "TSV Au abz_2", "TSV Au abz_5", "TSV Au abz_5", "TSV Au abz_5"},
      {"teams file missing at the opening", "", " d_q", "TSV Au", "TSV Au d_q"},
      {"form removed the deduction that was summed meanwhile", "TSV Au abz_2", "TSV Au abz_5", "TSV Au",
       std::nullopt},
      {"name changed in the file, not by a marker", "TSV Au", "TSV Augsburg", "TSV Au", "TSV Augsburg"},
      {"markers changed in the file, form untouched", "TSV Au abz_2", "TSV Au", "TSV Au abz_2", "TSV Au"},
      {"name changed in the file and in the form", "TSV Au", "TSV Augsburg", "TSV Aue", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MergeClubName(c.loaded, c.stored, c.edited), c.merged);
  }
}

TEST(MergeClubName, TheMergedNameIsRecognisedAsTheStoredOneIs) {
  const char* events[] = {" n_a", " d_q", " abz_4"};
  for (const char* e : events) {
    SCOPED_TRACE(e);
    const std::string stored = std::string("EC Lam") + e;
    const std::optional<std::string> merged = MergeClubName("EC Lam", stored, "EC Lam-Cham");
    ASSERT_TRUE(merged);
    EXPECT_EQ(IsMarkedNotAppeared(*merged), IsMarkedNotAppeared(stored));
    EXPECT_EQ(IsMarkedDisqualified(*merged), IsMarkedDisqualified(stored));
    EXPECT_EQ(DeductionValue(*merged), DeductionValue(stored));
  }
}

// One value that is no club name: read or not read at the opening, left as
// shown or changed by the form, changed in the file or not.
TEST(MergeTeamValue, WritesOnlyWhatTheFormChangedAndNeverOverAnUnreadValue) {
  struct Case {
    const char* what;
    const char* shown;
    bool read;
    const char* stored;
    const char* edited;
    std::optional<std::string> merged;  // nothing: refused
  };
  const Case cases[] = {
      {"untouched anywhere", "Max", true, "Max", "Max", "Max"},
      {"changed in the form", "Max", true, "Max", "Moritz", "Moritz"},
      {"changed in the file", "Max", true, "Moritz", "Max", "Moritz"},
      {"cleared in the file", "Max", true, "", "Max", ""},
      {"cleared in the form", "Max", true, "Max", "", ""},
      {"changed alike", "Max", true, "Moritz", "Moritz", "Moritz"},
      {"changed differently", "Max", true, "Moritz", "Fritz", std::nullopt},
      // The opening could not read it; the form showed what it had, the
      // line up to the cut or nothing.
      {"not read, untouched, held by the file", "Ma", false, "Max", "Ma", "Max"},
      {"not read, typed, the file holds another", "", false, "Max", "Moritz", std::nullopt},
      {"not read, typed, the file holds what was shown", "Ma", false, "Ma", "Moritz", std::nullopt},
      {"not read, typed, the file holds the same", "", false, "Moritz", "Moritz", "Moritz"},
      {"not read, typed, the file holds nothing", "Ma", false, "", "Moritz", "Moritz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MergeTeamValue(2, c.shown, c.read, c.stored, c.edited), c.merged);
  }
  // The club name keeps its markers merge, but only for a name that was
  // read: one cut before its end may have had markers of its own.
  EXPECT_EQ(MergeTeamValue(kClubNameValue, "TSV Au", true, "TSV Au d_q", "TSV Aue"), "TSV Aue d_q");
  EXPECT_EQ(MergeTeamValue(kClubNameValue, "TSV Au", false, "TSV Au d_q", "TSV Aue"), std::nullopt);
}

TEST(MergeStoredTeams, AllValuesOrNone) {
  TournamentData stored, edited;
  stored.teamCount = edited.teamCount = 3;
  edited.clubName = {"A", "B", "C"};
  edited.member3 = {"a3", "b3", "c3"};
  edited.startNumberText = {"1", "2", "3"};
  // The third team's values from its captain on were not read.
  const TeamsAsRead asRead = TakeTeamsAsRead(edited, 7 * 2 + 2);
  EXPECT_TRUE(asRead.read[kClubNameValue][2]);
  EXPECT_FALSE(asRead.read[2][2]);
  stored.clubName = {"A d_q", "B", "C abz_2"};
  stored.member3 = {"a3", "b3", "c3 neu"};
  stored.startNumberText = {"1", "2", "3"};
  edited.clubName = {"A", "B neu", "C"};
  edited.member3[0] = "a3 neu";
  // Slots beyond the teams are not the tournament's and stay as they are.
  edited.clubName[3] = "frei";
  TournamentData merged = edited;
  EXPECT_EQ(MergeStoredTeams(asRead, stored, merged), std::nullopt);
  EXPECT_EQ(merged.clubName[0], "A d_q");
  EXPECT_EQ(merged.clubName[1], "B neu");
  EXPECT_EQ(merged.clubName[2], "C abz_2");
  EXPECT_EQ(merged.clubName[3], "frei");
  EXPECT_EQ(merged.member3[0], "a3 neu");
  EXPECT_EQ(merged.member3[2], "c3 neu");
  EXPECT_EQ(merged.startNumber[2], 3);

  // The form types the unread player of the third team; the file holds another.
  edited.member3[2] = "c3 anders";
  merged = edited;
  const std::optional<TeamsConflict> conflict = MergeStoredTeams(asRead, stored, merged);
  ASSERT_TRUE(conflict);
  EXPECT_EQ(conflict->slot, 2);
  EXPECT_EQ(conflict->value, 4);
  EXPECT_EQ(merged.clubName, edited.clubName);
  EXPECT_EQ(merged.member3, edited.member3);
}

}  // namespace
}  // namespace pirol
