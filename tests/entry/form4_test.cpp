// The teams form driven through the window library: opening from the files
// the main window wrote, entering, listing, saving and leaving, and what the
// teams file on disk holds afterwards.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "form4_test_support.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

// Captions and texts of the length warnings; the start number's caption pairs with a text
// formatted from the team count.
constexpr const char kClubCaption[] = "Länge Vereinsname";
constexpr const char kClubText[] = "Der Vereinsname darf nur 20 Zeichen lang sein";
constexpr const char kCaptainCaption[] = "Länge Spielführer";
constexpr const char kCaptainText[] = "Der Name des Spielführers darf nur 20 Zeichen lang sein";
constexpr const char kPlayerCaption[] = "Länge Spieler";
constexpr const char kPlayerText[] = "Der Name des Spielers darf nur 20 Zeichen lang sein";
constexpr const char kStartCaption[] = "Startnummer";

// 20 and 21 characters, with umlauts, so that bytes and characters differ.
const std::string k20 = "Stockschützen Ödenki";
// k20 holds two two-byte umlauts, so it is 22 bytes in UTF-8: a limit counted in bytes would warn
// for it, one counted in characters warns only for k21.
const std::string k21 = "Stockschützen Ödenkir";

// Three stored teams: the second has two empty players, and the third has a club name that carries
// the " n_a" marker plus three empty players.
const std::vector<Team> kStored = {
    {"1", "EC Mühldorf", "Jürgen Bäumler", "Anna Groß", "Özil Kaya", "Lena Weiß", "Max Huber"},
    {"2", "ESV Rosenheim", "Karl Maier", "", "Peter Roth", "", "Uli Brandl"},
    {"3", "TSV Übersee n_a", "Fritz Ober", "Hans Unter", "", "", ""},
};

using Form4Open = Form4Test;

// Opening reads the scratch file's count and name and the stored teams. It fills the list with the
// club names, leaving none selected, and fills a 3 by 7 grid under the seven column titles; the
// first team goes into the boxes, with the focus on the club name.
TEST_F(Form4Open, ShowsTheStoredTeamsAndProposesStartNumberOne) {
  WriteScratch(3, "Winterpokal");
  WriteTeamsFile("Winterpokal", TeamLines(kStored));
  Open();
  EXPECT_EQ(form->GetText(), "Mannschaften eingeben");
  EXPECT_EQ(form->data.teamCount, 3);
  EXPECT_EQ(form->data.tournamentName, "Winterpokal");
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"EC Mühldorf", "ESV Rosenheim", "TSV Übersee n_a"}));
  EXPECT_EQ(form->listenfeld_mannsch->GetSelectedIndex(), -1);
  ASSERT_EQ(form->grid_mannsch->GetRowCount(), 3);
  ASSERT_EQ(form->grid_mannsch->GetColumnCount(), 7);
  const char* titles[] = {"Startnummer", "Vereinsname", "Spielführer", "2. Spieler",
                          "3. Spieler",  "4. Spieler",  "5. Spieler"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(form->grid_mannsch->GetColumnTitle(c), titles[c]);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(GridRow(r), kStored[static_cast<std::size_t>(r)].Lines());
  // The first team in the boxes, with the start number put back to "1".
  std::vector<std::string> first = kStored[0].Lines();
  EXPECT_EQ(Boxes(), first);
  EXPECT_EQ(Focused(), "textb_vereinsname");
  EXPECT_TRUE(form->Widget()->isVisible());
  EXPECT_TRUE(failedWrites.empty());
}

// With no teams file every slot is empty: four empty list items and empty grid rows, while the
// boxes still propose start number "1".
TEST_F(Form4Open, WithoutTeamsFileEverySlotIsEmpty) {
  WriteScratch(4, "Neu2008");
  Open();
  EXPECT_EQ(ListItems(), std::vector<std::string>(4, ""));
  ASSERT_EQ(form->grid_mannsch->GetRowCount(), 4);
  EXPECT_EQ(GridRow(3), std::vector<std::string>(7, ""));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"1", "", "", "", "", "", ""}));
}

// The count line is clamped to the slots: "99" gives 30 rows, "-5" and "x" give 0, and " 6" with a
// leading space still gives 6. Saving writes seven empty lines per row, so 30 rows make 210 of
// them, and 0 rows make an empty text.
TEST_F(Form4Open, CountsFromHandEditedScratchFilesStayInsideTheSlots) {
  struct Case {
    const char* countLine;
    int rows;
  };
  const Case cases[] = {{"99", 30}, {"-5", 0}, {"x", 0}, {" 6", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countLine);
    // The count line first, four empty lines, then the tournament name as the sixth line.
    WriteScratchLines({c.countLine, "", "", "", "", "Handarbeit"});
    Open();
    EXPECT_EQ(form->grid_mannsch->GetRowCount(), c.rows);
    EXPECT_EQ(form->listenfeld_mannsch->GetCount(), c.rows);
    form->cb_Mannschaften_speichern->Click();
    // The save must close the form, so that the next case's Open builds it afresh.
    ASSERT_FALSE(form->IsValid());
    EXPECT_EQ(TeamsFileText("Handarbeit"), Joined(std::vector<std::string>(7 * static_cast<std::size_t>(c.rows), "")));
  }
}

// With no scratch file the count is 0 and the tournament name is empty, so nothing is listed.
TEST_F(Form4Open, MissingScratchFileGivesNoTeamsAndSavesNoFile) {
  Open();
  EXPECT_EQ(form->data.teamCount, 0);
  EXPECT_EQ(form->listenfeld_mannsch->GetCount(), 0);
  EXPECT_EQ(form->grid_mannsch->GetRowCount(), 0);
  form->cb_Mannschaften_speichern->Click();
  // An empty name makes no file name: nothing is written, the failure is
  // reported, and the form stays open as after every failed write.
  EXPECT_EQ(failedWrites, std::vector<std::string>{"C:\\Pirol_07\\Turniere\\Mannschaften\\Mannschaften_.rtf"});
  EXPECT_TRUE(TeamsFolderEntries().empty());
  EXPECT_TRUE(form->IsValid());
}

// A second CreateWindowFromResource returns false and keeps the same window, the unconfirmed text
// and the data of the first opening, although the scratch file now holds 5 teams under another
// name.
TEST_F(Form4Open, OpeningAgainWhileOpenChangesNothing) {
  WriteScratch(3, "Winterpokal");
  WriteTeamsFile("Winterpokal", TeamLines(kStored));
  Open();
  form->textb_vereinsname->SetText("noch nicht bestätigt");
  // Another program state on disk must not be read by the second command.
  WriteScratch(5, "Anderes");
  const QWidget* window = form->Widget();
  EXPECT_FALSE(form->CreateWindowFromResource(nullptr));
  EXPECT_EQ(form->Widget(), window);
  EXPECT_EQ(form->textb_vereinsname->GetText(), "noch nicht bestätigt");
  EXPECT_EQ(form->data.tournamentName, "Winterpokal");
  EXPECT_EQ(form->listenfeld_mannsch->GetCount(), 3);
}

TEST_F(Form4Open, StoredLongNameWarnsWhenShown) {
  std::vector<Team> teams = kStored;
  teams[0].club = k21;
  WriteScratch(3, "Lang");
  WriteTeamsFile("Lang", TeamLines(teams));
  // The warning box is queued before Open, because showing the stored 21-character club name
  // during the opening raises it; the name stays in the box uncut.
  MessageBox().Expect(kClubCaption, kClubText);
  Open();
  EXPECT_EQ(form->textb_vereinsname->GetText(), k21);
}

using Form4Entry = Form4Test;

// The first road's teams: eight, one entered out of order, one with umlauts,
// one club name of 21 characters.
TEST_F(Form4Entry, EightTeamsAreSavedAsFiftySixLines) {
  WriteScratch(8, "Frühjahrsturnier");
  Open();
  const std::vector<Team> teams = {
      {"1", "EC Mühldorf", "Jürgen Bäumler", "Anna Groß", "Özil Kaya", "Lena Weiß", "Max Huber"},
      {"2", "ESV Rosenheim", "Karl Maier", "B", "C", "D", "E"},
      {"3", "TSV Siegsdorf", "F", "G", "H", "I", "J"},
      {"4", k21, "K", "L", "M", "N", "O"},
      {"5", "SC Inzell", "P", "Q", "R", "S", "T"},
      {"6", "EV Traunstein", "U", "V", "W", "X", "Y"},
      {"7", "ESC Bad Reichenhall", "Z", "AA", "BB", "CC", "DD"},
      {"8", "TuS Prien", "EE", "FF", "GG", "HH", "II"},
  };
  struct Step {
    int team;             // index into teams
    const char* proposed; // the start number proposed afterwards, "" when the focus goes to saving
  };
  // 6 first (out of order), then 7, 8 end on the save button; 1 to 5 after that.
  const Step steps[] = {{5, "7"}, {6, "8"}, {7, ""}, {0, "2"}, {1, "3"}, {2, "4"}, {3, "5"}, {4, "6"}};
  // After a team is confirmed, the proposed start number is its own number plus one; e.g. team 5
  // proposes "6" although slot 6 is filled. Confirming the last number, 8, moves the focus to the
  // save button and leaves that team in the boxes.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.team);
    // The length warning comes while the 21-character club name is typed, so it must be expected
    // before Enter.
    if (teams[static_cast<std::size_t>(s.team)].club == k21) MessageBox().Expect(kClubCaption, kClubText);
    Enter(teams[static_cast<std::size_t>(s.team)]);
    if (*s.proposed) {
      EXPECT_EQ(Boxes(), (std::vector<std::string>{s.proposed, "", "", "", "", "", ""}));
      EXPECT_EQ(Focused(), "textb_vereinsname");
    } else {
      EXPECT_EQ(Boxes(), teams[static_cast<std::size_t>(s.team)].Lines());
      EXPECT_EQ(Focused(), "cb_Mannschaften_speichern");
    }
    // Confirming fills the grid row and the list item at the team's own index, whatever order the
    // teams were entered in.
    EXPECT_EQ(GridRow(s.team), teams[static_cast<std::size_t>(s.team)].Lines());
    EXPECT_EQ(form->listenfeld_mannsch->GetString(s.team), teams[static_cast<std::size_t>(s.team)].club);
  }
  form->cb_Mannschaften_speichern->Click();
  EXPECT_FALSE(form->IsValid());
  // Eight teams of seven lines each give the 56 lines, in slot order.
  EXPECT_EQ(TeamsFileText("Frühjahrsturnier"), Joined(TeamLines(teams)));
  EXPECT_TRUE(failedWrites.empty());
  // The main window's reader sees the same teams.
  TournamentData d;
  // The reader is given the count itself; the stored text "8" comes back as the number 8.
  d.teamCount = 8;
  LineBuffer buf;
  LoadTeamsFile(buf, "Frühjahrsturnier");
  ReadTeams(d, buf);
  EXPECT_EQ(d.clubName[3], k21);
  EXPECT_EQ(d.member1[0], "Jürgen Bäumler");
  EXPECT_EQ(d.startNumber[7], 8);
}

TEST_F(Form4Entry, SixTeamsInOrderEndOnTheSaveButton) {
  WriteScratch(6, "Sechs");
  Open();
  std::vector<Team> teams;
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    teams.push_back({n, "Verein " + n, "Führer " + n, "Zwei " + n, "Drei " + n, "Vier " + n, "Fünf " + n});
  }
  for (const Team& t : teams) {
    // Each team takes the number the form proposed.
    EXPECT_EQ(form->textb_startnummer->GetText(), t.start);
    Enter(t);
  }
  EXPECT_EQ(Focused(), "cb_Mannschaften_speichern");
  EXPECT_EQ(Boxes(), teams[5].Lines());
  form->cb_Mannschaften_speichern->Click();
  LineBuffer buf;
  buf.SetText(TeamsFileText("Sechs"));
  EXPECT_EQ(buf.Text(), Joined(TeamLines(teams)));
  EXPECT_EQ(buf.LineCount() - 1, 42);  // the text after the last break counts as one more
}

TEST_F(Form4Entry, SlotNeverFilledIsSevenEmptyLinesAndUnconfirmedSlotsKeepTheirFile) {
  // Slot 1 comes from the file and is not touched; slot 2 was never filled;
  // slot 3 is entered now; slot 0 is replaced by typing its number again.
  std::vector<Team> stored = {kStored[0], kStored[1]};
  WriteScratch(4, "Lücke");
  WriteTeamsFile("Lücke", TeamLines(stored));
  Open();
  const Team four = {"4", "SV Grassau", "a", "b", "c", "d", "e"};
  const Team one = {"1", "EC Mühldorf II", "f", "", "", "", "g"};
  Enter(four);
  EXPECT_EQ(Focused(), "cb_Mannschaften_speichern");
  Enter(one);
  // Confirming number 1 of four proposes "2".
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"2", "", "", "", "", "", ""}));
  form->cb_Mannschaften_speichern->Click();
  // Slot 0 holds the new team 1, slot 1 the untouched stored team, slot 2 seven empty lines, and
  // slot 3 the team entered now.
  EXPECT_EQ(TeamsFileText("Lücke"), Joined(TeamLines({one, kStored[1], Team{}, four})));
}

// " 2" is accepted as team 2 and written with its leading space; the untouched slot 0 becomes
// seven empty lines before it.
TEST_F(Form4Entry, StartNumberTextIsStoredAsTyped) {
  WriteScratch(2, "Text");
  Open();
  Enter({" 2", "Zweiter", "", "", "", "", ""});
  EXPECT_EQ(Focused(), "cb_Mannschaften_speichern");
  form->cb_Mannschaften_speichern->Click();
  EXPECT_EQ(TeamsFileText("Text"), Joined({"", "", "", "", "", "", "", " 2", "Zweiter", "", "", "", "", ""}));
}

// Numbers that name none of the tournament's teams are refused with the
// tournament's range; no slot, list or grid row changes.
TEST_F(Form4Entry, StartNumberOutsideTheTeamsIsRefused) {
  // A thousand nines are far beyond any int, so parsing this number must not overflow into an
  // accepted team.
  const std::string thousand(1000, '9');
  for (const int teams : {4, 15}) {
    const std::string above = std::to_string(teams + 1);
    // For 4 teams, "5", "30" and "31" all lie above the range; for 15 teams, "16" does. "-0",
    // blanks, empty and non-digits are refused as well.
    const char* bad[] = {"0", above.c_str(), "30", "31", "x", "-1", "", "  ", "-0", thousand.c_str()};
    WriteScratch(teams, "Falsch");
    WriteTeamsFile("Falsch", TeamLines(kStored));
    Open();
    // Data taken before the refusals, so every slot can be compared after each one.
    const TournamentData before = form->data;
    for (const char* number : bad) {
      SCOPED_TRACE(std::to_string(teams) + " teams, start number " + number);
      // The range in the message follows the team count, e.g. "von 1 bis 4".
      MessageBox().Expect(kStartCaption, Format("Bitte eine Startnummer von 1 bis %d eingeben", teams));
      Enter({number, "Eindringling", "a", "b", "c", "d", "e"});
      EXPECT_EQ(MessageBox().Pending(), 0u);
      EXPECT_EQ(Focused(), "textb_startnummer");
      // The boxes keep what was typed, so that only the number needs correcting.
      EXPECT_EQ(Boxes(), (std::vector<std::string>{number, "Eindringling", "a", "b", "c", "d", "e"}));
      for (int s = 0; s < kMaxTeams; ++s) {
        EXPECT_EQ(form->data.startNumberText[s], before.startNumberText[s]);
        EXPECT_EQ(form->data.clubName[s], before.clubName[s]);
        EXPECT_EQ(form->data.member5[s], before.member5[s]);
      }
      EXPECT_EQ(ListItems()[2], "TSV Übersee n_a");
      EXPECT_EQ(ListItems().size(), static_cast<std::size_t>(teams));
      EXPECT_EQ(GridRow(1), kStored[1].Lines());
    }
    // The edges of the teams are accepted.
    for (const int number : {1, teams}) {
      Enter({std::to_string(number), "Rand", "", "", "", "", ""});
      EXPECT_EQ(form->data.clubName[number - 1], "Rand");
    }
    // Cancelling closes the form, so the next team count opens it anew.
    form->cb_abbrechen->Click();
  }
}

TEST_F(Form4Entry, ChosenTeamIsShownAndReplacedByOk) {
  WriteScratch(3, "Wahl");
  WriteTeamsFile("Wahl", TeamLines(kStored));
  Open();
  // A selection made by the program raises nothing; the user's choice arrives as SelectEvent.
  form->listenfeld_mannsch->SetSelectedIndex(2);
  EXPECT_EQ(Boxes()[1], kStored[0].club);
  WEventData d;
  d.index = 2;
  // The user's choice of index 2 shows the third team in the boxes and puts the focus on its start
  // number.
  form->listenfeld_mannsch->Raise(SelectEvent, &d);
  EXPECT_EQ(Boxes(), kStored[2].Lines());
  EXPECT_EQ(Focused(), "textb_startnummer");
  // Removing the marker in the box takes it out of the file.
  form->textb_vereinsname->SetText("TSV Übersee");
  form->cb_okMannschaften->Click();
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"EC Mühldorf", "ESV Rosenheim", "TSV Übersee"}));
  // Confirming with OK also clears the list's selection.
  EXPECT_EQ(form->listenfeld_mannsch->GetSelectedIndex(), -1);
  form->cb_Mannschaften_speichern->Click();
  std::vector<Team> expected = kStored;
  expected[2].club = "TSV Übersee";
  EXPECT_EQ(TeamsFileText("Wahl"), Joined(TeamLines(expected)));
}

// Indexes below 0 or past the three items, up to 1000, arrive as select events yet leave the boxes
// exactly as they were.
TEST_F(Form4Entry, SelectionWithoutItemChangesNothing) {
  WriteScratch(3, "Wahl");
  WriteTeamsFile("Wahl", TeamLines(kStored));
  Open();
  const std::vector<std::string> shown = Boxes();
  for (int index : {-1, 3, 29, 1000}) {
    form->listenfeld_mannsch->SetSelectedIndex(index);
    WEventData d;
    d.index = index;
    form->listenfeld_mannsch->Raise(SelectEvent, &d);
    EXPECT_EQ(Boxes(), shown) << index;
  }
}

// Every box but the start number warns above 20 characters, on each change,
// and keeps the text; textb_spieler2 warns on UpdateEvent, the others on ChangeEvent.
TEST_F(Form4Entry, LongNamesWarnButAreKept) {
  // event names the one event that must carry the box's length handler.
  struct Case {
    WTextBox* Form4::*box;
    const char* name;
    const char* caption;
    const char* text;
    int event;
  };
  const Case cases[] = {
      {&Form4::textb_vereinsname, "textb_vereinsname", kClubCaption, kClubText, ChangeEvent},
      {&Form4::textb_spielfuehrer, "textb_spielfuehrer", kCaptainCaption, kCaptainText, ChangeEvent},
      {&Form4::textb_spieler2, "textb_spieler2", kPlayerCaption, kPlayerText, UpdateEvent},
      {&Form4::textb_spieler3, "textb_spieler3", kPlayerCaption, kPlayerText, ChangeEvent},
      {&Form4::textb_spieler4, "textb_spieler4", kPlayerCaption, kPlayerText, ChangeEvent},
      {&Form4::textb_spieler5, "textb_spieler5", kPlayerCaption, kPlayerText, ChangeEvent},
  };
  WriteScratch(2, "Namen");
  Open();
  const std::string thousand = [] {
    std::string s;
    for (int i = 0; i < 1000; ++i) s += i % 2 ? "ä" : "b";
    return s;
  }();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WTextBox* box = (*form).*c.box;
    // Exactly one handler on that event and none on the other, so each change warns once.
    EXPECT_EQ(box->HandlerCount(c.event), 1);
    EXPECT_EQ(box->HandlerCount(c.event == UpdateEvent ? ChangeEvent : UpdateEvent), 0);
    // The focus goes to the start number first: at 20 characters it stays there, while the warning
    // at 21 moves it into the warned box.
    form->textb_startnummer->SetFocus();
    box->SetText(k20);  // no box
    EXPECT_EQ(Focused(), "textb_startnummer");
    MessageBox().Expect(c.caption, c.text);
    box->SetText(k21);
    EXPECT_EQ(Focused(), c.name);
    MessageBox().Expect(c.caption, c.text);
    // The warning is queued before the thousand-character text is set; Pending 0 proves it came,
    // and the text is kept in full.
    box->SetText(thousand);
    EXPECT_EQ(MessageBox().Pending(), 0u);
    EXPECT_EQ(box->GetText(), thousand);
  }
  // The start number has no limit.
  form->textb_startnummer->SetText("1" + std::string(30, ' '));
  form->cb_okMannschaften->Click();
  EXPECT_EQ(GridRow(0)[1], thousand);
  form->cb_Mannschaften_speichern->Click();
  // Every case left the thousand-character text in its box, so slot 0 holds it for all six names,
  // while slot 1 stays seven empty lines.
  EXPECT_EQ(TeamsFileText("Namen"),
            Joined({"1" + std::string(30, ' '), thousand, thousand, thousand, thousand, thousand, thousand,
                    "", "", "", "", "", "", ""}));
}

using Form4Leave = Form4Test;

// Both ways of leaving destroy the window, null the control and popup members and leave the file
// untouched. The confirmed entry stays in the form's data until the next Open reads the file
// again.
TEST_F(Form4Leave, CancelAndCloseBoxSaveNothing) {
  struct Case {
    const char* how;
    void (*leave)(Form4&);
  };
  const Case cases[] = {
      {"Abbrechen", [](Form4& f) { f.cb_abbrechen->Click(); }},
      {"close box", [](Form4& f) { f.Widget()->close(); }},
  };
  WriteScratch(3, "Ohne");
  WriteTeamsFile("Ohne", TeamLines(kStored));
  const std::string onDisk = TeamsFileText("Ohne");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Open();
    Enter({"2", "Nur im Speicher", "", "", "", "", ""});
    c.leave(*form);
    EXPECT_FALSE(form->IsValid());
    EXPECT_EQ(form->textb_vereinsname, nullptr);
    EXPECT_EQ(form->popup_spieler, nullptr);
    EXPECT_EQ(TeamsFileText("Ohne"), onDisk);
    // Confirmed entries stay in memory only, until the next opening reads the file.
    EXPECT_EQ(form->data.clubName[1], "Nur im Speicher");
  }
  Open();
  EXPECT_EQ(form->data.clubName[1], kStored[1].club);
}

// Three rounds of opening and cancelling must not add handlers: one on the player box while it is
// open, and three on the form afterwards.
TEST_F(Form4Leave, WindowComesAndGoesWithTheObjectKept) {
  WriteScratch(2, "Wieder");
  for (int round = 0; round < 3; ++round) {
    Open();
    // Only the form's own three bindings outlive the window.
    EXPECT_EQ(form->textb_spieler2->HandlerCount(), 1);
    form->cb_abbrechen->Click();
    EXPECT_EQ(form->HandlerCount(), 3);
  }
}

// Open with a parent sets both the form's parent and the Qt parent widget. Destroying the parent
// closes the form without writing any teams file; reloading the parent allows a new opening.
TEST_F(Form4Leave, ClosingTheParentClosesTheFormUnsaved) {
  WModelessDialog parent;
  ASSERT_TRUE(parent.LoadWindow(ParentTemplate()));
  WriteScratch(2, "Eltern");
  Open(&parent);
  EXPECT_EQ(form->GetParent(), &parent);
  EXPECT_EQ(form->Widget()->parentWidget(), parent.Widget());
  Enter({"1", "Verloren", "", "", "", "", ""});
  parent.Destroy();
  EXPECT_FALSE(form->IsValid());
  EXPECT_FALSE(TeamsFileExists("Eltern"));
  // The object outlives its window and opens again under a new parent.
  ASSERT_TRUE(parent.LoadWindow(ParentTemplate()));
  Open(&parent);
  EXPECT_TRUE(form->IsValid());
}

// With the teams folder gone, the save fails and is recorded once with the file's path; the form
// stays open, with the entry still in its list.
TEST_F(Form4Leave, UnwritableTeamsFileIsReportedAndTheFormStaysOpen) {
  WriteScratch(2, "Ordnerlos");
  std::filesystem::remove_all(drive_ / "Pirol_07/Turniere/Mannschaften");
  Open();
  Enter({"1", "Verein", "", "", "", "", ""});
  form->cb_Mannschaften_speichern->Click();
  ASSERT_TRUE(form->IsValid());
  EXPECT_EQ(ListItems()[0], "Verein");
  EXPECT_EQ(failedWrites, std::vector<std::string>{TeamsFilePath("Ordnerlos")});
}

TEST_F(Form4Leave, NameThatIsNoFileNameWritesNothing) {
  // A slash, a question mark, the reserved name "CON" and a 229-character name: each makes one
  // failed write and leaves the teams folder empty.
  for (const std::string& name : {std::string("a/b"), std::string("Turnier?"), std::string("CON"), std::string(229, 'x')}) {
    SCOPED_TRACE(name);
    failedWrites.clear();
    WriteScratch(1, name);
    Open();
    Enter({"1", "Verein", "", "", "", "", ""});
    form->cb_Mannschaften_speichern->Click();
    EXPECT_EQ(failedWrites.size(), 1u);
    EXPECT_EQ(TeamsFolderEntries(), std::vector<std::string>{});
    ASSERT_TRUE(form->IsValid());
    form->cb_abbrechen->Click();
  }
}

using Form4Help = Form4Test;

// For each popup, the item with id 10000 must carry the case's text; choosing it returns false and
// must request the listed topics. The player popup requests 37 four times, once for each player
// box.
TEST_F(Form4Help, DirekthilfeAsksForTheTopicOfItsControls) {
  struct Case {
    WPopupMenu* __Form4_Base::*menu;
    const char* itemText;
    std::vector<int> topics;
  };
  const Case cases[] = {
      {&__Form4_Base::popup_startnummer, "Direkthilfe", {34}},
      {&__Form4_Base::popup_vereinsname, "Direkthilfe", {35}},
      {&__Form4_Base::popup_spielfuehrer, "Direkthilfe", {36}},
      {&__Form4_Base::popup_spieler, "Direkhilfe", {37, 37, 37, 37}},
      {&__Form4_Base::popup_list_mannsch, "Direkthilfe", {38}},
      {&__Form4_Base::popup_ok_mannsch, "Direkthilfe", {39}},
      {&__Form4_Base::popup_ok_mannsch_sp, "Direkthilfe", {40}},
      {&__Form4_Base::popup_mannsch_abbr, "Direkthilfe", {41}},
  };
  WriteScratch(2, "Hilfe");
  Open();
  for (const Case& c : cases) {
    WPopupMenu* menu = (*form).*c.menu;
    ASSERT_NE(menu, nullptr);
    WMenuObject* item = menu->FindItem(10000);
    ASSERT_NE(item, nullptr);
    SCOPED_TRACE(menu->GetResourceName());
    EXPECT_EQ(item->GetText(), c.itemText);
    Help().Clear();
    EXPECT_FALSE(item->Choose());  // not handled
    std::vector<int> topics;
    for (const RecordingHelp::Request& r : Help().Requests()) {
      EXPECT_EQ(r.helpFile, "C:\\Pirol_07\\Hilfe_4.hlp");
      topics.push_back(r.contextId);
    }
    EXPECT_EQ(topics, c.topics);
  }
  // The boxes also carry their topics themselves as context help ids.
  EXPECT_EQ(form->textb_spieler4->GetContextHelpId(), 37);
  EXPECT_EQ(form->cb_abbrechen->GetContextHelpId(), 41);
}

}  // namespace
}  // namespace pirol::testing
