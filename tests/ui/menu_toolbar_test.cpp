// Menus with their accelerator keys, context menus on a right click and the
// toolbar's dispatch through its command table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "test_form.h"
#include "ui_test_support.h"

namespace pirol::testing {
namespace {

class MenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterTestResources();
    ASSERT_TRUE(form.LoadWindow(kTestDialog));
    QApplication::setActiveWindow(form.Widget());
    form.log.clear();
  }
  TestForm form;
};

TEST_F(MenuTest, AcceleratorsReachActiveItemsOnly) {
  struct Case {
    Qt::Key key;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {Qt::Key_N, {"menu:new"}},
      {Qt::Key_S, {"menu:save"}},
      {Qt::Key_E, {}},  // the item is inactive: not even its key delivers
      {Qt::Key_Q, {}},  // a key without an item
      {Qt::Key_X, {}},  // no accelerator at all
  };
  QWidget* edit = form.ItemWidget(kEdit);
  for (const Case& c : cases) {
    form.edit->SetFocus();
    form.log.clear();
    QTest::keyClick(edit, c.key, Qt::ControlModifier);
    EXPECT_EQ(form.log, c.log) << QKeySequence(c.key).toString().toStdString();
  }
  // The key is taken before the focused box sees it.
  EXPECT_EQ(qobject_cast<QLineEdit*>(edit)->text().toStdString(), "");
}

TEST_F(MenuTest, InactiveItemDeliversNothingByMouseEither) {
  WMenuObject* develop = form.menu->FindItem(1026);
  ASSERT_NE(develop, nullptr);
  EXPECT_FALSE(develop->IsEnabled());
  EXPECT_TRUE(develop->Action()->isEnabled());  // drawn like the other items
  develop->Action()->trigger();
  EXPECT_FALSE(develop->Choose());
  EXPECT_TRUE(form.log.empty());
  // Its handler is bound all the same.
  EXPECT_EQ(develop->HandlerCount(ClickEvent), 1);
  form.menu->FindItem(1001)->Action()->trigger();
  EXPECT_EQ(form.log, std::vector<std::string>{"menu:new"});
}

TEST_F(MenuTest, ItemsAreFoundByIdAndPositionAndKeepTheirHints) {
  WMenu& m = *form.menu;
  EXPECT_EQ(m.GetItemCount(), 2);
  EXPECT_EQ(m.GetItemAt(0)->GetText(), "&Datei");
  EXPECT_EQ(m.GetItemAt(0)->GetItemAt(1)->IsSeparator(), true);
  EXPECT_EQ(m.FindItem(1004)->GetText(), "&Speichern");
  EXPECT_EQ(m.FindItem(9999), nullptr);
  EXPECT_EQ(m.GetItemAt(5), nullptr);
  EXPECT_EQ(m.GetItemAt(1)->GetHint(), "Nur im Entwicklungsstatium");
  EXPECT_EQ(form.MainWindow()->menuBar(), m.Bar());
  // The item texts do not show the keys.
  EXPECT_TRUE(m.FindItem(1001)->Action()->shortcut().isEmpty());
  WMenu missing;
  EXPECT_FALSE(missing.Load("TEST_no_menu"));
  WPopupMenu noPopup("TEST_no_menu");
  EXPECT_FALSE(noPopup.IsLoaded());
}

TEST_F(MenuTest, RightClickShowsTheControlsMenuElseTheFormsMenu) {
  struct Case {
    int item;  // 0: the free client area
    const char* popup;
  };
  const Case cases[] = {{kEdit, "TEST_popup_edit"}, {0, "TEST_popup_form"},
                        {kLabel, "TEST_popup_form"}};  // a label without a menu: its form's
  for (const Case& c : cases) {
    QWidget* target = c.item ? form.ItemWidget(c.item) : form.ClientArea();
    const QPoint at = c.item ? target->rect().center() : QPoint(2, 2);
    // Through the window, where the platform turns the right button into a
    // context-menu request.
    QWindow* window = form.Widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window, Qt::RightButton, {}, target->mapTo(form.Widget(), at));
    WPopupMenu* shown = WPopupMenu::LastShown();
    ASSERT_NE(shown, nullptr) << c.popup;
    EXPECT_EQ(shown->GetResourceName(), c.popup);
    EXPECT_TRUE(shown->IsShown()) << c.popup;
    shown->Menu()->hide();
  }
  // Its item reaches the handler bound to it.
  form.log.clear();
  form.formPopup->FindItem(10000)->Action()->trigger();
  EXPECT_EQ(form.log, std::vector<std::string>{"popup:help"});
}

TEST_F(MenuTest, ToolbarButtonRunsTheFormsHandlerFirstThenItsCommand) {
  struct Case {
    int button;
    std::vector<std::string> log;
    bool handled;
  };
  const Case cases[] = {
      {100, {"toolb:100", "toolbar:new"}, false},
      {101, {"toolb:101", "toolbar:open"}, true},
      {102, {"toolb:102"}, false},  // no entry in the command table: nothing more
      {555, {}, false},             // no such button
  };
  for (const Case& c : cases) {
    form.log.clear();
    EXPECT_EQ(form.toolbar->PressButton(c.button), c.handled) << c.button;
    EXPECT_EQ(form.log, c.log) << c.button;
  }
  // A real click on the first button.
  QToolBar* bar = form.toolbar->Bar();
  QAction* first = bar->actions().at(0);
  form.log.clear();
  QTest::mouseClick(bar->widgetForAction(first), Qt::LeftButton);
  EXPECT_EQ(form.log, (std::vector<std::string>{"toolb:100", "toolbar:new"}));
  EXPECT_EQ(first->toolTip().toStdString(), "Neues Turnier");
  EXPECT_EQ(bar->widgetForAction(first)->size(), QSize(31, 30));
  EXPECT_EQ(bar->iconSize(), QSize(24, 24));
  EXPECT_FALSE(first->icon().isNull());
  EXPECT_EQ(form.MainWindow()->toolBarArea(bar), Qt::LeftToolBarArea);
  EXPECT_TRUE(bar->isMovable());
  EXPECT_EQ(form.toolbarData->GetEntryCount(), 2);
}

TEST_F(MenuTest, ToolbarDataWithoutDescriptionOrEntriesDoesNothing) {
  const ToolbarCommandEntry empty[] = {{NullEvent, nullptr, 0}};
  WToolbarData data(empty, &form, form.toolbar.get());
  EXPECT_EQ(data.GetEntryCount(), 0);
  EXPECT_FALSE(data.Load("TEST_no_toolbar"));
  WToolbarData orphan(nullptr, &form, nullptr);
  EXPECT_FALSE(orphan.Load(kTestToolbar));
}

}  // namespace
}  // namespace pirol::testing
