// Every printout tells the print dialog the name of its job before the
// dialog shows, so the dialog can offer a file of that name; the job then
// prints as before, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/final_result.h"
#include "output/intermediate_result.h"
#include "output/layout_data.h"
#include "output/print_frame.h"
#include "output/score_cards.h"
#include "output/turn_cards.h"
#include "ui/core/scripted_dialogs.h"

namespace pirol {
namespace {

TEST(PrintDocumentName, EachPrintoutNamesItsJobToTheDialog) {
  struct Case {
    void (*print)(WCanvas&, TournamentData&);
    const char* document;
  };
  const Case cases[] = {
      {[](WCanvas& c, TournamentData& d) { PrintScoreCards(c, d); }, "Wertungskarten"},
      {[](WCanvas& c, TournamentData& d) { PrintTurnCards(c, d); }, "Kehrkarten"},
      {[](WCanvas& c, TournamentData& d) { PrintIntermediateResult(c, d, 0, ""); }, "Zwischenergebnis"},
      {[](WCanvas& c, TournamentData& d) { PrintFinalResult(c, d, ""); }, "Endergebnis"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.document);
    TournamentData d = testing::LayoutData(4, 2, 3);
    ScriptedServices services([](const std::string& m) { ADD_FAILURE() << m; });
    WPrintDialog dialog;
    EXPECT_TRUE(RunPrintout(dialog, [&](WCanvas& c) { k.print(c, d); }));
    EXPECT_EQ(services.printDialog.DocumentNames(), std::vector<std::string>{k.document});
    // The name is learnt without printing: the printer saw one job.
    ASSERT_EQ(services.printDialog.Record().documents.size(), 1u);
    EXPECT_EQ(services.printDialog.Record().documents[0].name, k.document);
  }
}

}  // namespace
}  // namespace pirol
