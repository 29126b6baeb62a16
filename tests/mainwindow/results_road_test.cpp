// The results form reached from the main window, and one whole tournament
// played through the windows: header, teams, every round in the results
// form, the intermediate result of one round and the final result to PDF
// and to the clipboard. The expected rounds file and standings are worked
// out here, from the schedule template and the typed results alone.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entry/form3.h"
#include "support/shell.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "ui/printer_canvas.h"

namespace pirol::testing {
namespace {

using Answer = MessageAnswer;
// The menu command id that Menu uses to open the results form.
constexpr int kResults = 1014;

// printf-style formatting of a double into a 32-byte buffer; F("%2.4f", 1.5) gives "1.5000", the
// way the winners list shows a Teiler.
std::string F(const char* format, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}
// Two places, as the rounds file holds each value: 5 gives " 5", 100 gives "100".
std::string D(int v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%2d", v);
  return buf;
}

// Splits on '\n'. A trailing newline adds no empty last line, an empty text gives no lines, and
// "a\n\nb" gives {"a", "", "b"}.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
std::vector<std::string> SplitLinesOf(const std::string& windowsPath) { return SplitLines(FileText(windowsPath)); }

// Prints every job into its own PDF file.
class PdfPrinter : public PrintService {
 public:
  // Every job gets its own file, job1.pdf, job2.pdf and so on; files lists them in the order
  // printed, so its size counts the jobs.
  explicit PdfPrinter(std::filesystem::path dir) : dir_(std::move(dir)) {}
  bool ShowPrintDialog(const WObject*) override { return true; }
  std::unique_ptr<WCanvas> CreatePrinterCanvas() override {
    files.push_back(dir_ / ("job" + std::to_string(files.size() + 1) + ".pdf"));
    return WPrinterCanvas::ForPdf(files.back().string());
  }
  std::vector<std::filesystem::path> files;

 private:
  std::filesystem::path dir_;
};

class ResultsCommand : public FirstRoad {
 protected:
  // The pointer exists before the form is opened; IsValid tells whether the window is open.
  Form3* Results() const { return form->form3; }
  // A tournament stored by the header's "ok" and its teams file.
  void StoreTournament(const std::string& name, int teams) {
    TypeHeader({"EC Ausrichter", name, "1.2.2009", "Leiter", "Schiri"});
    form->textb_anzMannsch->SetText(std::to_string(teams));
    Tick(form->checkb_V_R_n);
    // Answering No leaves the teams unentered, so no teams file exists until a test writes one.
    MessageBox().Expect("Mannschaften", "wollen Sie die Mannschaften eingeben?", Answer::No);
    Click(form->cb_ok_neuesTurnier);
    ASSERT_EQ(MessageBox().Pending(), 0u);
  }
};

TEST_F(ResultsCommand, RefusedWithoutATournamentAndAfterAnAbort) {
  MessageBox().Expect("Turniername", "Bitte erst Turnier eingeben /n oder ein bereits gespeichertes öffnen");
  EXPECT_TRUE(Menu(kResults));
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(Focused(), "textb_turniername");
  ASSERT_NE(Results(), nullptr);
  EXPECT_FALSE(Results()->IsValid());

  StoreTournament("Abbruch", 5);
  // The abort is set directly on the window; the results command must then refuse with the info
  // box and open nothing.
  form->tournamentAborted = 1;
  MessageBox().Expect("Info Turnierabbruch",
                      "Es wurde ein Turnierabbruch eingegeben, Sie können keine weiteren Ergebniseingaben machen");
  Menu(kResults);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_FALSE(Results()->IsValid());
}

// A second command while the form is open saves the header again, says that
// the form is open and opens nothing.
TEST_F(ResultsCommand, OpensOnceAndSavesEachTime) {
  // Five teams without a return round: the round list must hold 5 rounds.
  StoreTournament("Zweimal", 5);
  // The teams were never entered: said once, at the opening.
  MessageBox().Expect("Ergebnisse", UnreadableFileText(TeamsFilePath("Zweimal"), "Angezeigt werden die "
                                                       "Mannschaften, soweit sie gelesen werden konnten."));
  Menu(kResults);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  ASSERT_TRUE(Results()->IsValid());
  EXPECT_EQ(Results()->GetText(), "Ergebnisse Zweimal");
  EXPECT_EQ(Results()->listbox_Runde->GetCount(), 5);
  Results()->text_ergebnis_AnschBahn1->SetText("4");
  // Both files are removed so that their reappearance proves the second command saved again.
  std::filesystem::remove(drive_ / "Pirol_07/zwischen");
  std::filesystem::remove(drive_ / "Pirol_07/Turniere/Zweimal.rtf");
  MessageBox().Expect("Ergebnisse", "Das Fenster 'Ergebnisse Zweimal' ist bereits geöffnet.");
  Menu(kResults);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_TRUE(Exists("Pirol_07/zwischen"));
  EXPECT_TRUE(Exists("Pirol_07/Turniere/Zweimal.rtf"));
  // The typed value survives, so the open form was neither rebuilt nor reset.
  EXPECT_EQ(Results()->text_ergebnis_AnschBahn1->GetText(), "4");
  EXPECT_EQ(Results()->GetParent(), form);
}

// A disqualification entered in the main window while the results form is
// open stays in the rounds file when the form confirms a round; entered
// while a round is shown, its walkover is shown before that round is stored.
TEST_F(ResultsCommand, ADisqualificationFromTheMainWindowSurvivesTheFormsOk) {
  StoreTournament("Sperre", 7);
  std::vector<std::string> teamLines;
  // Seven lines per team: start number, club, captain and four empty lines.
  for (int i = 1; i <= 7; ++i)
    for (const std::string& l : {std::to_string(i), "Verein " + std::to_string(i), std::string("K"), std::string(),
                                 std::string(), std::string(), std::string()})
      teamLines.push_back(l);
  LineBuffer buf;
  buf.SetText(Joined(teamLines));
  ASSERT_TRUE(buf.SaveToFile(TeamsFilePath("Sperre")));
  Menu(kResults);
  Form3* results = Results();
  ASSERT_TRUE(results->IsValid());
  // Round 1: 7-2, 3-6, 5-4; team 4 wins.
  for (auto [box, value] : {std::pair{results->text_ergebnis_AnschBahn1, "9"}, {results->text_ergebnis_GegnerBahn1, "3"},
                            {results->text_ergebnis_AnschBahn2, "4"}, {results->text_ergebnis_GegnerBahn2, "4"},
                            {results->text_ergebnis_AnschBahn3, "2"}, {results->text_ergebnis_GegnerBahn3, "8"}})
    Retype(box, value);
  // The answers are scripted in the order the boxes appear; Yes to the next round keeps the form
  // on round 2.
  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::Yes);
  Click(results->cb_ok_Ergebnisse);
  ASSERT_EQ(MessageBox().Pending(), 0u);

  form->Widget()->activateWindow();
  MessageBox().Expect("Information Disqualifikation",
                      "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: Verein 4 d_q");
  // 1019 is the menu command whose disqualification box, textb_disk, and button, cb_ok_Bes, mark
  // team 4.
  Menu(1019);
  Retype(form->textb_disk, "4");
  Click(form->cb_ok_Bes);
  ASSERT_EQ(MessageBox().Pending(), 0u);

  // Round 2 in the form, still open: 1-3, 4-7, 6-5; team 4 wins on the boxes.
  for (auto [box, value] : {std::pair{results->text_ergebnis_AnschBahn1, "5"}, {results->text_ergebnis_GegnerBahn1, "6"},
                            {results->text_ergebnis_AnschBahn2, "12"}, {results->text_ergebnis_GegnerBahn2, "1"},
                            {results->text_ergebnis_AnschBahn3, "7"}, {results->text_ergebnis_GegnerBahn3, "7"}})
    Retype(box, value);
  // The marking on lane 2 changed after the round was shown, so the first OK stores nothing; the
  // form shows the walkover 0:100 and waits for a second OK.
  MessageBox().Expect("Ergebnisse",
                      "Die Kennzeichnung der Mannschaften auf Bahn 2 wurde inzwischen geändert.\nDie Runde wurde "
                      "nicht gespeichert. Bitte prüfen Sie die Ergebnisse und bestätigen Sie erneut mit OK.");
  Click(results->cb_ok_Ergebnisse);
  ASSERT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(results->text_ergebnis_AnschBahn2->GetText(), "0");
  EXPECT_EQ(results->text_ergebnis_GegnerBahn2->GetText(), "100");
  MessageBox()
      .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
      .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::No);
  Click(results->cb_ok_Ergebnisse);
  ASSERT_EQ(MessageBox().Pending(), 0u);
  const std::vector<std::string> lines = SplitLinesOf(RoundsFilePath("Sperre"));
  // Each round holds 3 lanes × 2 lines plus 7 teams × 3 lines = 27 lines, for all 7 rounds of the
  // single round robin.
  ASSERT_EQ(lines.size(), 7u * 27u);
  // Game points: team 4 (slot 3) 0 and its opponents 5 and 7 two, in both rounds.
  const auto gp = [&](int round, int team) { return lines[static_cast<std::size_t>(round * 27 + 6 + 3 * (team - 1))]; };
  EXPECT_EQ(gp(0, 4), " 0");
  EXPECT_EQ(gp(0, 5), " 2");
  EXPECT_EQ(gp(1, 4), " 0");
  EXPECT_EQ(gp(1, 7), " 2");
  // The rest as entered: 9:3 in round 1, 5:6 in round 2; team 4's lane of
  // round 2 as shown again.
  EXPECT_EQ(gp(0, 7), " 2");
  EXPECT_EQ(gp(1, 3), " 2");
  EXPECT_EQ(lines[0], " 9");
  EXPECT_EQ(lines[27 + 2], " 0");
  EXPECT_EQ(lines[27 + 3], "100");
}

// ---- one whole tournament ---------------------------------------------------

struct TeamEntry {
  const char* club;
  const char* members[5];
};
const TeamEntry kTeams[] = {
    {"ESV Aying", {"Huber", "Maier", "Moser", "Gruber", "Wagner"}},
    {"EC Mühldorf", {"Bäumler", "Koch", "Bauer", "Wolf", "Graf"}},
    {"TSV Peiting", {"Zach", "Lutz", "Roth", "Hahn", "Vogt"}},
    {"SC Riessersee", {"Kühn", "Brandl", "Seidl", "Fuchs", "Lang"}},
    {"EV Füssen", {"Fußeder", "Berger", "Winkler", "Kurz", "Stadler"}},
    {"Stockschützen Öd", {"Öhler", "Heller", "Thaler", "Pichler", "Ertl"}},
    {"ESC Dorfen", {"Dorn", "Eder", "Frank", "Geiger", "Haas"}},
};
// Seven teams with a return round give 14 rounds, on 3 lanes with one team sitting out each round.
constexpr int kTeamCount = 7;
constexpr int kLanes = 3;
constexpr int kRounds = 14;

// The typed results; lane 2 of round 3 is a walkover for its first shooter.
std::pair<int, int> TypedResult(int round, int lane) {
  // Round index 2, lane index 1 is the walkover 100:0.
  if (round == 2 && lane == 1) return {100, 0};
  // Round 0, lane 0 gives 7 % 13 = 7 against 3 % 11 = 3, so 7:3.
  return {(round * 3 + lane * 5 + 7) % 13, (round * 7 + lane * 2 + 3) % 11};
}

struct Pairing {
  int a, b;
};

// The schedule straight from the template's lines: blocks of a round number,
// three lines per lane and the bye; the return round repeats the blocks
// with first shooter and opponent swapped.
std::vector<std::vector<Pairing>> ScheduleFromTemplate(const std::string& text) {
  std::vector<int> values;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // atoi turns a line that does not start with a number into 0.
    values.push_back(std::atoi(text.substr(start, end - start).c_str()));
    start = end + 1;
  }
  std::vector<std::vector<Pairing>> rounds;
  for (int r = 0; r < kRounds; ++r) {
    // Each round's block is 11 lines: the round number, 3 lines for each of the 3 lanes, and the
    // bye. Round index 7 reuses block 0 with the teams swapped.
    const int block = (r % 7) * 11;
    std::vector<Pairing> lanes;
    for (int l = 0; l < kLanes; ++l) {
      // Offsets 2 and 3 of each lane's triple hold the first shooter and the opponent; the first
      // line of the triple is skipped.
      const int a = values.at(static_cast<std::size_t>(block + 2 + 3 * l));
      const int b = values.at(static_cast<std::size_t>(block + 3 + 3 * l));
      lanes.push_back(r < 7 ? Pairing{a, b} : Pairing{b, a});
    }
    rounds.push_back(lanes);
  }
  return rounds;
}

struct Expected {
  std::vector<std::string> roundsFile;
  std::vector<int> ranking;  // team numbers, best first
  std::map<int, int> gp;
  std::map<int, int> plus, minus;
};

// Rebuilds what the program must store: per round, two lines per lane, then game points, plus and
// minus for each team. It also sums these for the ranking.
Expected Work(const std::vector<std::vector<Pairing>>& schedule) {
  Expected e;
  for (int r = 0; r < kRounds; ++r) {
    std::map<int, int> gp, plus, minus;
    for (int l = 0; l < kLanes; ++l) {
      const auto [ra, rb] = TypedResult(r, l);
      const Pairing p = schedule[static_cast<std::size_t>(r)][static_cast<std::size_t>(l)];
      e.roundsFile.push_back(D(ra));
      e.roundsFile.push_back(D(rb));
      // A walkover keeps its game points from the 100:0 but counts 0 plus and 0 minus for both
      // teams.
      const bool walkover = ra == 100 || rb == 100;
      gp[p.a] = ra > rb ? 2 : ra == rb ? 1 : 0;
      gp[p.b] = 2 - gp[p.a];
      plus[p.a] = minus[p.b] = walkover ? 0 : ra;
      plus[p.b] = minus[p.a] = walkover ? 0 : rb;
    }
    // The bye team is absent from this round's maps, so operator[] gives it 0, 0 and 0.
    for (int t = 1; t <= kTeamCount; ++t) {
      e.roundsFile.push_back(D(gp[t]));
      e.roundsFile.push_back(D(plus[t]));
      e.roundsFile.push_back(D(minus[t]));
      e.gp[t] += gp[t];
      e.plus[t] += plus[t];
      e.minus[t] += minus[t];
    }
  }
  // stable_sort keeps team-number order for teams level on both game points and Teiler.
  for (int t = 1; t <= kTeamCount; ++t) e.ranking.push_back(t);
  // A team without minus points gets a Teiler of 0, not a division by zero.
  auto teiler = [&](int t) { return e.minus[t] ? double(e.plus[t]) / e.minus[t] : 0.0; };
  std::stable_sort(e.ranking.begin(), e.ranking.end(), [&](int x, int y) {
    if (e.gp[x] != e.gp[y]) return e.gp[x] > e.gp[y];
    return teiler(x) > teiler(y);
  });
  return e;
}

class WholeTournament : public ResultsCommand {};

TEST_F(WholeTournament, SevenTeamsWithReturnRoundThroughTheWindows) {
  PdfPrinter pdf(drive_);
  // Every print job of this test goes to a numbered PDF in the drive's root; the previous service
  // is put back at the end.
  PrintService* oldPrinter = SetPrintService(&pdf);

  // Header and mode.
  Menu(kNew);
  Type(form->textb_ausrichter, "ESC Mühldorf");
  Type(form->textb_turniername, "Sommercup");
  Type(form->textb_datum, "5.7.2009");
  Type(form->textb_wettkampfleiter, "Würfl");
  Type(form->textb_schiri, "Öhler");
  Type(form->textb_anzMannsch, "7");
  Tick(form->checkb_V_R_j);
  Tick(form->checkb_dr_j);
  MessageBox().Expect("Mannschaften", "wollen Sie die Mannschaften eingeben?", Answer::Yes);
  Click(form->cb_ok_neuesTurnier);
  ASSERT_EQ(MessageBox().Pending(), 0u);

  // Teams.
  Form4* teams = form->form4;
  ASSERT_TRUE(teams->IsValid());
  WTextBox* memberBoxes[] = {teams->textb_spielfuehrer, teams->textb_spieler2, teams->textb_spieler3,
                             teams->textb_spieler4, teams->textb_spieler5};
  for (int i = 0; i < kTeamCount; ++i) {
    Retype(teams->textb_startnummer, std::to_string(i + 1));
    Retype(teams->textb_vereinsname, kTeams[i].club);
    for (int k = 0; k < 5; ++k) Retype(memberBoxes[k], kTeams[i].members[k]);
    // Each team is confirmed on its own before all are saved; processEvents lets the teams form
    // close before its validity is checked.
    Click(teams->cb_okMannschaften);
  }
  Click(teams->cb_Mannschaften_speichern);
  QApplication::processEvents();
  ASSERT_FALSE(teams->IsValid());

  // Every round in the results form.
  Menu(kResults);
  Form3* results = Results();
  ASSERT_TRUE(results->IsValid());
  ASSERT_EQ(results->listbox_Runde->GetCount(), kRounds);
  // The expected pairings come straight from the installed template file, independently of how the
  // program reads it.
  const auto schedule = ScheduleFromTemplate(FileText("C:\\Pirol_07\\Modi\\Sieben Mannschaften.rtf"));
  for (int r = 0; r < kRounds; ++r) {
    SCOPED_TRACE(r + 1);
    // The label counts games from 1, so round index 0 shows "1. Spiel".
    ASSERT_EQ(results->label_Runde->GetText(), std::to_string(r + 1) + ". Spiel");
    for (int l = 0; l < kLanes; ++l) {
      const Form3::LaneRow row = results->LaneRows()[static_cast<std::size_t>(l)];
      const Pairing p = schedule[static_cast<std::size_t>(r)][static_cast<std::size_t>(l)];
      EXPECT_EQ(row.labelA->GetText(), kTeams[p.a - 1].club);
      EXPECT_EQ(row.labelB->GetText(), kTeams[p.b - 1].club);
      const auto [a, b] = TypedResult(r, l);
      Retype(row.boxA, std::to_string(a));
      Retype(row.boxB, std::to_string(b));
    }
    // In round 2 a letter O typed in place of a zero is refused, and the rounds file stays
    // unchanged.
    if (r == 1) {
      // A letter O for a zero is refused, and nothing is stored.
      const std::vector<std::string> before = SplitLinesOf("C:\\Pirol_07\\Turniere\\Runden\\Runden_Sommercup.rtf");
      Retype(results->text_ergebnis_GegnerBahn3, "1O");
      MessageBox().Expect("Ergebnis", "Bitte auf Bahn 3 ein Ergebnis von 0 bis 100 eingeben");
      Click(results->cb_ok_Ergebnisse);
      ASSERT_EQ(MessageBox().Pending(), 0u);
      EXPECT_EQ(SplitLinesOf("C:\\Pirol_07\\Turniere\\Runden\\Runden_Sommercup.rtf"), before);
      Retype(results->text_ergebnis_GegnerBahn3, std::to_string(TypedResult(r, 2).second));
    }
    // Only round 5 (index 4) is printed, so pdf.files[0] is that intermediate result; the last
    // round asks for the final result instead.
    if (r < kRounds - 1) {
      MessageBox()
          .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", r == 4 ? Answer::Yes : Answer::No)
          .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::Yes);
    } else {
      MessageBox()
          .Expect("Endergebnis", "Wollen Sie das Endergebnis ausgeben", Answer::Yes)
          .Expect("Mannschaftsmitglieder", "Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?",
                  Answer::Yes)
          .Expect("Aufsteiger", "Trennlinie 'Aufsteiger' drucken?", Answer::Yes)
          .Expect("Absteiger", "Trennlinie 'Absteiger' drucken?", Answer::Yes);
    }
    Click(results->cb_ok_Ergebnisse);
    ASSERT_EQ(MessageBox().Pending(), 0u);
  }

  // The rounds file, line by line.
  const Expected expected = Work(schedule);
  const std::vector<std::string> stored = SplitLinesOf("C:\\Pirol_07\\Turniere\\Runden\\Runden_Sommercup.rtf");
  // A line-by-line match proves the lane order, the walkover's zero plus and minus, and the bye
  // team's zero lines.
  ASSERT_EQ(stored.size(), expected.roundsFile.size());
  for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(stored[i], expected.roundsFile[i]) << "line " << i;

  // The final result: members of ranks 1 to 3, promotion after 2, relegation of 1.
  Retype(results->textb_anzahl_mannen, "3");
  // Members are printed for ranks 1 to 3, the promotion line follows rank 2, and one team is
  // relegated; printing without Word gives the second PDF job.
  Retype(results->textb_anzahl_aufsteiger, "2");
  Retype(results->textb_anzahl_absteiger, "1");
  Click(results->cb_ok_Ausdruck);
  Click(results->optb_ohne);
  Click(results->cb_drucken);
  ASSERT_EQ(pdf.files.size(), 2u);

  // Kept so the Word output, through the clipboard, and the main window's result can both be
  // compared with it.
  const std::string text = results->richtext_endergebnis->GetText();
  Click(results->cb_ok_Ausdruck);
  Click(results->optb_word);
  MessageBox().Expect("Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein");
  Click(results->cb_drucken);
  EXPECT_EQ(Clipboard().GetText(), text);
  const std::vector<std::string> lines = SplitLines(text);
  ASSERT_GE(lines.size(), 2u);
  const std::string winner = kTeams[expected.ranking[0] - 1].club;
  EXPECT_EQ(lines[1].substr(0, 6 + winner.size()), " 1    " + winner);
  EXPECT_NE(text.find(std::string(72, '-')), std::string::npos);

  // The intermediate result of round 5.
  const std::string middle = Shell("pdftotext -layout '" + pdf.files[0].string() + "' -");
  // pdftotext from poppler turns the first job back into text; the test needs that tool on the
  // path.
  EXPECT_NE(middle.find("Sommercup"), std::string::npos);
  EXPECT_NE(middle.find("Zwischenergebnis nach 5. Runde"), std::string::npos);
  EXPECT_NE(middle.find("Ergebnisse der 5. Runde"), std::string::npos);
  EXPECT_NE(middle.find("ausgesetzt:"), std::string::npos);

  // The winners list: every club in the expected order, its points beside it.
  const std::string final = Shell("pdftotext -layout '" + pdf.files[1].string() + "' -");
  // Fixed texts of the winners list: title, tournament, date, organiser and leader.
  for (const char* s : {"Siegerliste", "Sommercup", "5.7.2009", "ESC Mühldorf", "(Wettkampfleiter)", "Würfl",
                        "Wir bedanken uns für Ihre Teilnahme und wünschen eine gute Heimreise!"})
    EXPECT_NE(final.find(s), std::string::npos) << s;
  // Each search starts where the previous club's line ended, so the clubs must appear in ranking
  // order.
  std::size_t at = 0;
  for (std::size_t rank = 0; rank < expected.ranking.size(); ++rank) {
    const int t = expected.ranking[rank];
    SCOPED_TRACE(kTeams[t - 1].club);
    const std::size_t found = final.find(kTeams[t - 1].club, at);
    ASSERT_NE(found, std::string::npos);
    const std::size_t lineEnd = final.find('\n', found);
    const std::string line = final.substr(found, lineEnd - found);
    const double teiler = expected.minus.at(t) ? double(expected.plus.at(t)) / expected.minus.at(t) : 0.0;
    EXPECT_NE(line.find(F("%2.4f", teiler)), std::string::npos) << line;
    EXPECT_NE(line.find(std::to_string(expected.gp.at(t))), std::string::npos) << line;
    at = lineEnd;
    // Only ranks 1 to 3 carry their members; their first member is looked for after the club's
    // position.
    if (rank < 3) {
      const std::string members = kTeams[t - 1].members[0];
      EXPECT_NE(final.find(members, found), std::string::npos);
    }
  }

  Click(results->cb_abbrechen_Erg);
  QApplication::processEvents();
  EXPECT_FALSE(results->IsValid());

  // The winners list once more from the main window, from the stored files:
  // the same text and the same page.
  form->Widget()->activateWindow();
  // The winners list from the main window, built from the stored files alone; its text and its PDF
  // must equal those from the results form.
  EXPECT_FALSE(Menu(1012));
  Tick(form->checkbox_mannen_ja);
  Retype(form->textb_anzahl_mannen, "3");
  Tick(form->checkbox_aufsteiger_ja);
  Retype(form->textb_anzahl_aufsteiger, "2");
  Tick(form->checkbox_absteiger_ja);
  Retype(form->textb_anzahl_absteiger, "1");
  Click(form->cb_ok_Ausdruck);
  EXPECT_EQ(form->richtext_endergebnis->GetText(), text);
  Tick(form->optb_ohne);
  Click(form->cb_drucken);
  ASSERT_EQ(pdf.files.size(), 3u);
  // The third job's text must be identical to the second's, so both routes produce the same page.
  EXPECT_EQ(Shell("pdftotext -layout '" + pdf.files[2].string() + "' -"), final);
  Click(form->cb_ok_Ausdruck);
  Tick(form->optb_word);
  MessageBox().Expect("Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein");
  Click(form->cb_drucken);
  EXPECT_EQ(Clipboard().GetText(), text);
  SetPrintService(oldPrinter);
}

}  // namespace
}  // namespace pirol::testing
