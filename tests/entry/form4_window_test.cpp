// The teams form's window as the user meets it: the controls the template
// makes, the tab order, and a whole entry typed and clicked with QTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "form4_test_support.h"
#include "ui/core/layout_units.h"

namespace pirol::testing {
namespace {

using Form4Window = Form4Test;

bool IsKind(QWidget* w, ControlClass cls) {
  switch (cls) {
    case ControlClass::Label: return qobject_cast<QLabel*>(w) != nullptr;
    case ControlClass::TextBox: return qobject_cast<QLineEdit*>(w) != nullptr;
    case ControlClass::CommandButton: return qobject_cast<QPushButton*>(w) != nullptr;
    case ControlClass::Grid: return qobject_cast<QTableWidget*>(w) != nullptr;
    case ControlClass::RichTextBox: return qobject_cast<QPlainTextEdit*>(w) != nullptr;
    case ControlClass::ListBox: return qobject_cast<QListWidget*>(w) != nullptr;
    default: return false;
  }
}

TEST_F(Form4Window, EveryTemplateItemIsItsControl) {
  WriteScratch(2, "Fenster");
  Open();
  const DialogTemplate& t = Form4DialogTemplate();
  ASSERT_EQ(t.items.size(), 21u);
  const auto controls = form->Controls();
  ASSERT_EQ(controls.size(), 21u);
  for (std::size_t i = 0; i < t.items.size(); ++i) {
    const DialogItem& item = t.items[i];
    SCOPED_TRACE(item.name);
    EXPECT_EQ(item.id, 109 + static_cast<int>(i));  // ids without gaps, ascending
    WControl* c = controls[i].second;
    ASSERT_EQ(controls[i].first, item.id);
    ASSERT_NE(c->Widget(), nullptr);
    EXPECT_EQ(c->GetName(), item.name);
    EXPECT_EQ(c->Widget()->objectName().toStdString(), item.name);
    EXPECT_TRUE(IsKind(c->Widget(), item.cls));
    EXPECT_EQ(c->Widget()->isVisible(), item.visible);
    EXPECT_EQ(c->Widget()->x(), DialogUnitsToPixelsX(item.x));
    EXPECT_EQ(c->Widget()->y(), DialogUnitsToPixelsY(item.y));
    if (item.cls != ControlClass::Label) {  // labels size themselves
      EXPECT_EQ(c->Widget()->width(), DialogUnitsToPixelsX(item.w));
      if (item.cls == ControlClass::ListBox) {
        // A list box shrinks to whole rows, by less than a row (no higher
        // than two lines of its text).
        EXPECT_LE(c->Widget()->height(), DialogUnitsToPixelsY(item.h));
        EXPECT_GT(c->Widget()->height(),
                  DialogUnitsToPixelsY(item.h) - 2 * QFontMetrics(c->Widget()->font()).height());
      } else {
        EXPECT_EQ(c->Widget()->height(), DialogUnitsToPixelsY(item.h));
      }
    }
    // Every context menu the template names is the one attached.
    if (!item.popupMenu.empty()) {
      ASSERT_NE(c->GetPopupMenu(), nullptr);
      EXPECT_EQ(c->GetPopupMenu()->GetResourceName(), item.popupMenu);
    } else {
      EXPECT_EQ(c->GetPopupMenu(), nullptr);
    }
  }
  EXPECT_EQ(form->textb_spieler5->GetToolTipText(),
            "Hier können Sie den Namen eines weiteren Spielers eingeben. Höchstens 20 Zeichen!");
  EXPECT_EQ(form->textb_spielfuehrer->GetToolTipText(),
            "HIer könnnen Sie den Namen des Spielführers eingeben. Höchstens 20 Zeichen!");
  EXPECT_EQ(form->GetName(), "Form4");
  EXPECT_FALSE(form->IsMaximized());
  // The grid: titles shown, no row titles, sizes in pixels.
  auto* grid = qobject_cast<QTableWidget*>(form->grid_mannsch->Widget());
  EXPECT_FALSE(grid->verticalHeader()->isVisible());
  EXPECT_TRUE(grid->horizontalHeader()->isVisible());
  EXPECT_EQ(form->grid_mannsch->GetDefaultColumnWidth(), 120);
  EXPECT_EQ(form->grid_mannsch->GetDefaultRowHeight(), 24);
  EXPECT_FALSE(form->grid_mannsch->GetReadOnly());
}

TEST_F(Form4Window, TabVisitsTheBoxesButtonsAndGridInIdOrder) {
  WriteScratch(2, "Tabs");
  Open();
  form->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  form->textb_startnummer->SetFocus();
  // Tab as the user presses it; inside the grid it moves from cell to cell
  // until the last one, then on to the next control.
  std::vector<std::string> order = {Focused()};
  for (int presses = 0; presses < 2000 && order.size() < 12; ++presses) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (Focused() != order.back()) order.push_back(Focused());
  }
  const std::vector<std::string> expected = {
      "textb_startnummer", "textb_vereinsname", "textb_spielfuehrer", "textb_spieler2",
      "textb_spieler3",    "textb_spieler4",    "textb_spieler5",     "cb_okMannschaften",
      "grid_mannsch",      "cb_Mannschaften_speichern", "cb_abbrechen",
      "textb_startnummer"};  // and round again
  EXPECT_EQ(order, expected);
}

TEST_F(Form4Window, StaysInsideTheWorkAreaOverItsParent) {
  struct Case {
    const char* where;
    QPoint parentAt;
    bool centredVertically;  // nothing to push: the form's middle is the parent's
  };
  const Case cases[] = {
      {"parent in the middle", {150, 200}, true},
      {"parent at the bottom right", {600, 650}, false},
      {"parent above the top left", {-300, -250}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    WModelessDialog parent;
    ASSERT_TRUE(parent.LoadWindow(ParentTemplate()));
    parent.Widget()->move(c.parentAt);
    WriteScratch(2, "Mitte");
    Open(&parent);
    const QRect work = form->Widget()->screen()->availableGeometry();
    const QRect p = parent.Widget()->frameGeometry();
    const QRect r = form->Widget()->frameGeometry();
    // Along each axis: centred over the parent, then pushed inside the work
    // area; a form larger than the work area starts at its edge.
    auto expected = [](int parentCentre, int size, int workStart, int workSize) {
      if (size > workSize) return workStart;
      return std::clamp(parentCentre - size / 2, workStart, workStart + workSize - size);
    };
    EXPECT_NEAR(r.left(), expected(p.center().x(), r.width(), work.left(), work.width()), 1);
    EXPECT_NEAR(r.top(), expected(p.center().y(), r.height(), work.top(), work.height()), 1);
    if (c.centredVertically) {
      ASSERT_LE(r.height(), work.height());
      EXPECT_NEAR(r.center().y(), p.center().y(), 1);
    } else {
      EXPECT_TRUE(work.contains(r.topLeft()) && r.bottom() <= work.bottom());
    }
    form->Destroy();
  }
}

TEST_F(Form4Window, TeamListScrollsUpAndDownOnly) {
  WriteScratch(4, "Lang");
  WriteTeamsFile("Lang", TeamLines({{"1", "WWWWWWWWWWWWWWWWWWWW", "", "", "", "", ""},
                                    {"2", "Stockschützen Ödenki", "", "", "", "", ""},
                                    {"3", "EC Mühldorf", "", "", "", "", ""},
                                    {"4", "ESV Waldkirchen Nord", "", "", "", "", ""}}));
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
  auto* list = qobject_cast<QListWidget*>(form->listenfeld_mannsch->Widget());
  ASSERT_EQ(list->count(), 4);
  QApplication::processEvents();
  // The longest name is wider than the list; four rows do not fit its height.
  ASSERT_GT(list->fontMetrics().horizontalAdvance(list->item(0)->text()), list->viewport()->width());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
}

// Types text key by key; characters beyond ASCII arrive as key events with
// their text, as a German keyboard sends them.
void Type(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    if (ch.unicode() < 128) QTest::keyClick(w, static_cast<char>(ch.unicode()));
    else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

// Replaces the whole text of a box by typing, as a user does.
void TypeInto(WTextBox* box, const QString& text) {
  QWidget* w = box->Widget();
  QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w, Qt::Key_Delete);
  Type(w, text);
}

void ClickButton(WButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

TEST_F(Form4Window, TeamsTypedAndClickedReachTheFile) {
  WModelessDialog parent;
  ASSERT_TRUE(parent.LoadWindow(ParentTemplate()));
  WriteScratch(3, "Sommerpokal");
  WriteTeamsFile("Sommerpokal", TeamLines({{"1", "Alt", "", "", "", "", ""}}));
  Open(&parent);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));

  // Team 3 first, then 1; the club name of team 3 gets its 21st character typed.
  TypeInto(form->textb_startnummer, "3");
  TypeInto(form->textb_vereinsname, QString::fromStdString("Stockschützen Ödenki"));
  EXPECT_EQ(MessageBox().Shown().size(), 0u);
  MessageBox().Expect("Länge Vereinsname", "Der Vereinsname darf nur 20 Zeichen lang sein");
  Type(form->textb_vereinsname->Widget(), "r");
  EXPECT_EQ(MessageBox().Pending(), 0u);
  TypeInto(form->textb_spielfuehrer, QString::fromStdString("Jürgen Bäumler"));
  // The second player's box checks before the text shows; it draws no box at 20.
  TypeInto(form->textb_spieler2, "Anna");
  ClickButton(form->cb_okMannschaften);
  EXPECT_EQ(Focused(), "cb_Mannschaften_speichern");

  TypeInto(form->textb_startnummer, "1");
  TypeInto(form->textb_vereinsname, QString::fromStdString("EC Mühldorf"));
  TypeInto(form->textb_spielfuehrer, "Karl");
  TypeInto(form->textb_spieler2, "");
  ClickButton(form->cb_okMannschaften);
  EXPECT_EQ(form->textb_startnummer->GetText(), "2");

  // Choosing team 3 in the list shows it; the list's items are the club names.
  auto* list = qobject_cast<QListWidget*>(form->listenfeld_mannsch->Widget());
  ASSERT_EQ(list->count(), 3);
  MessageBox().Expect("Länge Vereinsname", "Der Vereinsname darf nur 20 Zeichen lang sein");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(form->textb_vereinsname->GetText(), "Stockschützen Ödenkir");
  EXPECT_EQ(form->textb_startnummer->GetText(), "3");
  EXPECT_EQ(Focused(), "textb_startnummer");

  // A refused start number changes no slot.
  MessageBox().Expect("Startnummer", "Bitte eine Startnummer von 1 bis 3 eingeben");
  TypeInto(form->textb_startnummer, "4");
  ClickButton(form->cb_okMannschaften);
  EXPECT_EQ(form->data.clubName[2], "Stockschützen Ödenkir");

  ClickButton(form->cb_Mannschaften_speichern);
  QApplication::processEvents();
  EXPECT_FALSE(form->IsValid());
  EXPECT_EQ(TeamsFileText("Sommerpokal"),
            Joined({"1", "EC Mühldorf", "Karl", "", "", "", "",
                    "", "", "", "", "", "", "",
                    "3", "Stockschützen Ödenkir", "Jürgen Bäumler", "Anna", "", "", ""}));
}

TEST_F(Form4Window, RightClickOnAPlayerBoxOffersDirekhilfe) {
  WriteScratch(2, "Rechts");
  Open();
  QWidget* box = form->textb_spieler3->Widget();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &event);
  WPopupMenu* shown = WPopupMenu::LastShown();
  ASSERT_EQ(shown, form->popup_spieler);
  ASSERT_NE(shown->FindItem(kForm4HelpItemId), nullptr);
  EXPECT_EQ(shown->FindItem(kForm4HelpItemId)->GetText(), "Direkhilfe");
  shown->FindItem(kForm4HelpItemId)->Choose();
  if (shown->Menu()) shown->Menu()->hide();
  ASSERT_EQ(Help().Requests().size(), 4u);
  for (const RecordingHelp::Request& r : Help().Requests()) EXPECT_EQ(r.contextId, 37);
}

}  // namespace
}  // namespace pirol::testing
