// Every list box of every form, taken from the real windows and filled with
// four rows more than it shows: it shows whole rows, and its scroll bar has a
// thumb that follows the highlight when the arrow keys move it down.
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>

#include <set>
#include <string>

#include "editors/form2.h"
#include "editors/form5.h"
#include "entry/form3.h"
#include "entry/form4.h"
#include "resources/form3_resources.h"
#include "resources/form4_resources.h"
#include "support/scroll_bar_parts.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "tournament/data_files.h"
#include "ui/core/layout_units.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

constexpr char kName[] = "Herbstturnier";

class ListBoxRows : public FirstRoad {
 protected:
  void WriteSevenTeams() {
    TournamentData d;
    d.teamCount = 7;
    d.byeChoice = 1;
    for (int s = 0; s < d.teamCount; ++s) {
      d.startNumberText[s] = Format("%2d", s + 1);
      d.clubName[s] = "TSV Peiting " + std::to_string(s + 1);
    }
    LineBuffer header;
    WriteTournamentHeader(d, kName, header);
    ASSERT_TRUE(header.SaveToFile(kScratchHeaderPath));
    LineBuffer list;
    WriteTeamsText(d, list);
    ASSERT_TRUE(SaveTeamsFile(list, kName));
  }

  // Checks each list box of the form and adds its name to names.
  static void CheckLists(WForm& form, std::set<std::string>& names) {
    const DialogTemplate* t = form.Template();
    ASSERT_NE(t, nullptr);
    for (const DialogItem& item : t->items) {
      auto* l = qobject_cast<QListWidget*>(form.ItemWidget(item.id));
      if (!l) continue;
      names.insert(item.name);
      SCOPED_TRACE(item.name);
      // The form's own handlers stay out of it.
      const QSignalBlocker quiet(l);
      l->clear();
      l->addItem("Zeile 1");
      l->show();
      QApplication::processEvents();

      const int row = l->sizeHintForRow(0);
      const int room = l->viewport()->height();
      ASSERT_GT(row, 0);
      EXPECT_EQ(room % row, 0) << "a part row: " << room << " pixels for rows of " << row;
      const int rows = room / row;
      ASSERT_GE(rows, 1);
      const int given = DialogUnitsToPixelsY(item.h);
      EXPECT_LE(l->height(), given);
      EXPECT_GT(l->height(), given - row);
      // Four rows more than it shows, as seven teams in a list of three.
      while (l->count() < rows + 4) l->addItem("Zeile " + QString::number(l->count() + 1));
      QApplication::processEvents();

      QScrollBar* bar = l->verticalScrollBar();
      ASSERT_TRUE(bar->isVisible());
      const QRect groove = ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
      const QRect top = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
      EXPECT_FALSE(top.isEmpty());
      EXPECT_TRUE(groove.contains(top)) << "groove " << groove.height() << ", thumb " << top.height();
      EXPECT_LT(top.height(), groove.height());

      // Down past the last row shown scrolls one row; End to the last row.
      l->setCurrentRow(0);
      for (int n = 0; n < rows; ++n) QTest::keyClick(l, Qt::Key_Down);
      EXPECT_EQ(l->currentRow(), rows);
      EXPECT_EQ(bar->value(), 1);
      const QRect next = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
      EXPECT_GT(next.top(), top.top());
      QTest::keyClick(l, Qt::Key_End);
      EXPECT_EQ(l->currentRow(), l->count() - 1);
      EXPECT_EQ(bar->value(), bar->maximum());
      EXPECT_EQ(ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).bottom(), groove.bottom());
    }
  }
};

TEST_F(ListBoxRows, EveryListBoxOfEveryFormShowsWholeRowsAndAThumbThatFollowsTheSelection) {
  tournamentName = kName;
  form->data.tournamentName = kName;
  WriteSevenTeams();
  RegisterForm3Resources();
  RegisterForm4Resources();
  std::set<std::string> names;
  CheckLists(*form, names);
  Form2 modes;
  ASSERT_TRUE(modes.CreateWindowFromResource(nullptr));
  CheckLists(modes, names);
  Form3 results;
  ASSERT_TRUE(results.CreateWindowFromResource(nullptr));
  CheckLists(results, names);
  Form4 teams;
  ASSERT_TRUE(teams.CreateWindowFromResource(nullptr));
  CheckLists(teams, names);
  Form5 templates;
  ASSERT_TRUE(templates.CreateWindowFromResource(nullptr));
  CheckLists(templates, names);
  EXPECT_EQ(names, (std::set<std::string>{"listbox_haupt", "listbox_Runde", "listenfeld_mannsch"}));
}

}  // namespace
}  // namespace pirol::testing
