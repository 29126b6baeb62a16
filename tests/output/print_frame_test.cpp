/*
 * Tests the print path and the lookup helpers of print_frame. Each layout in JobCase runs through
 * RunPrintout twice: once with a scripted print dialog that cancels and then confirms, and once
 * with a printer that loses the job and must raise a message box. ScriptedServices and the swapped
 * print service stay installed for the test's length, and any unexpected dialog fails the test
 * through the callback. Two further tests check how team numbers and round counts are clamped into
 * slots and ranges.
 */
#include "output/print_frame.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>

#include "output/final_result.h"
#include "output/intermediate_result.h"
#include "output/score_cards.h"
#include "output/turn_cards.h"
#include "layout_data.h"
#include "ui/core/scripted_dialogs.h"

namespace pirol {
namespace {

// One print job: a name that becomes the test's suffix, the function that lays it out, and the
// document name and page count it must produce.
struct JobCase {
  const char* name;
  void (*print)(WCanvas&, TournamentData&);
  const char* document;
  int pages;
};

class PrintJobs : public ::testing::TestWithParam<JobCase> {};

// Through the print dialog onto a canvas that keeps the printer's page
// states: every job is ended, also the one-page printouts.
TEST_P(PrintJobs, OkPrintsOneEndedJobCancelPrintsNothing) {
  const JobCase& k = GetParam();
  TournamentData d = testing::LayoutData(4, 2, 3);
  ScriptedServices services([](const std::string& m) { ADD_FAILURE() << m; });
  // The answers are used in order, so the first RunPrintout below sees a cancel and the second an
  // OK.
  services.printDialog.Answer(false).Answer(true);
  WPrintDialog dialog;

  // On cancel RunPrintout returns false and no document reaches the canvas record.
  EXPECT_FALSE(RunPrintout(dialog, [&](WCanvas& c) { k.print(c, d); }));
  EXPECT_TRUE(services.printDialog.Record().documents.empty());

  EXPECT_TRUE(RunPrintout(dialog, [&](WCanvas& c) { k.print(c, d); }));
  const CanvasRecord& r = services.printDialog.Record();
  ASSERT_EQ(r.documents.size(), 1u);
  EXPECT_EQ(r.documents[0].name, k.document);
  EXPECT_EQ(r.documents[0].pages, k.pages);
  EXPECT_TRUE(r.documents[0].ended);
  EXPECT_EQ(r.droppedDrawings, 0);
  // Both runs showed the dialog, the cancelled one included.
  EXPECT_EQ(services.printDialog.DialogsShown(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintJobs,
    ::testing::Values(
        JobCase{"ScoreCards", [](WCanvas& c, TournamentData& d) { PrintScoreCards(c, d); }, "Wertungskarten", 2},
        JobCase{"TurnCards", [](WCanvas& c, TournamentData& d) { PrintTurnCards(c, d); }, "Kehrkarten", 1},
        JobCase{"IntermediateResult", [](WCanvas& c, TournamentData& d) { PrintIntermediateResult(c, d, 0, ""); },
                "Zwischenergebnis", 1},
        JobCase{"FinalResult", [](WCanvas& c, TournamentData& d) { PrintFinalResult(c, d, ""); }, "Endergebnis", 1},
        JobCase{"NoCards", [](WCanvas& c, TournamentData& d) { d.teamCount = 0; PrintTurnCards(c, d); },
                "Kehrkarten", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A printer that takes every drawing and then loses the job.
class RefusingPrinter : public PrintService {
 public:
  // Records every drawing like RecordingCanvas, but reports the started document as failed, so the
  // job counts as lost after the layout has finished.
  class Canvas : public RecordingCanvas {
   public:
    using RecordingCanvas::RecordingCanvas;
    void StartDoc(const std::string& name) override {
      RecordingCanvas::StartDoc(name);
      name_ = name;
    }
    std::string FailedDocument() const override { return name_; }

   private:
    std::string name_;
  };
  // Answers OK without showing anything, so the job always goes to the canvas.
  bool ShowPrintDialog(const WObject*) override { return true; }
  std::unique_ptr<WCanvas> CreatePrinterCanvas() override { return std::make_unique<Canvas>(&record); }
  CanvasRecord record;
};

TEST_P(PrintJobs, AJobThePrinterLosesIsToldInAMessageBox) {
  const JobCase& k = GetParam();
  TournamentData d = testing::LayoutData(4, 2, 3);
  ScriptedServices services([](const std::string& m) { ADD_FAILURE() << m; });
  RefusingPrinter printer;
  // SetPrintService returns the service it replaces, here the scripted one, which is put back
  // before the message box checks.
  PrintService* scripted = SetPrintService(&printer);
  const std::map<std::string, std::string> texts = {
      {"Wertungskarten", "Die Wertungskarten konnten nicht gedruckt werden."},
      {"Kehrkarten", "Die Kehrkarten konnten nicht gedruckt werden."},
      {"Zwischenergebnis", "Das Zwischenergebnis konnte nicht gedruckt werden."},
      {"Endergebnis", "Das Endergebnis konnte nicht gedruckt werden."}};
  // texts.at throws for any document name missing from the map, so every job's name must have its
  // message here.
  services.messageBox.Expect(k.document, texts.at(k.document));
  WPrintDialog dialog;
  EXPECT_FALSE(RunPrintout(dialog, [&](WCanvas& c) { k.print(c, d); }));
  SetPrintService(scripted);
  services.messageBox.VerifyAllShown();
  ASSERT_EQ(services.messageBox.Shown().size(), 1u);
  EXPECT_EQ(services.messageBox.Shown()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(services.messageBox.Shown()[0].buttons, MessageButtons::Ok);
  // The layout ran to its end before the job was judged.
  ASSERT_EQ(printer.record.documents.size(), 1u);
  EXPECT_TRUE(printer.record.documents[0].ended);
}

struct NameCase {
  int teamNumber;
  const char* club;
  const char* start;
};

// Team numbers are 1-based: 1 names slot 0 and 30 names slot 29. Every other number, including 0,
// negatives and the int extremes, gives empty strings rather than reading outside the slots.
TEST(PrintFrame, TeamNumbersNameSlotsOneToThirty) {
  TournamentData d;
  d.clubName[0] = "Erster";
  d.startNumberText[0] = " 1";
  d.clubName[29] = "Letzter";
  d.startNumberText[29] = "30";
  const NameCase cases[] = {{1, "Erster", " 1"}, {30, "Letzter", "30"}, {0, "", ""},
                            {31, "", ""},        {-1, "", ""},          {INT_MIN, "", ""}, {INT_MAX, "", ""}};
  for (const auto& k : cases) {
    EXPECT_EQ(ClubNameOf(d, k.teamNumber), k.club) << k.teamNumber;
    EXPECT_EQ(StartNumberTextOf(d, k.teamNumber), k.start) << k.teamNumber;
  }
}

// The round count is clamped to 0..30 before it is halved. For example, 99 becomes 30, which
// splits at 15; 7 splits at 7/2 = 3 into {0,3} and {3,7}; and a negative count gives three empty
// ranges.
TEST(PrintFrame, HalvesSplitAtTheIntegerQuotient) {
  struct Case { int rounds; RoundRange all, first, second; };
  const Case cases[] = {{6, {0, 6}, {0, 3}, {3, 6}}, {7, {0, 7}, {0, 3}, {3, 7}},
                        {0, {0, 0}, {0, 0}, {0, 0}}, {-4, {0, 0}, {0, 0}, {0, 0}},
                        {99, {0, 30}, {0, 15}, {15, 30}}};
  for (const auto& k : cases) {
    TournamentData d;
    d.roundCount = k.rounds;
    const RoundRange got[] = {AllRounds(d), FirstHalfRounds(d), ReturnHalfRounds(d)};
    const RoundRange want[] = {k.all, k.first, k.second};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(got[i].begin, want[i].begin) << k.rounds << " " << i;
      EXPECT_EQ(got[i].end, want[i].end) << k.rounds << " " << i;
    }
  }
}

}  // namespace
}  // namespace pirol
