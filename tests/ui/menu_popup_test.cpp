// Menus, context menus and toolbar buttons driven through Qt's own popups
// and buttons with QTest, as a user drives them: a command may close the
// window whose menu is still busy with the key or click that chose it. Run
// under AddressSanitizer in CI, where a widget deleted too early shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolBar>

#include "support/menu_driving.h"
#include "test_form.h"
#include "ui_test_support.h"

namespace pirol::testing {
namespace {

class MenuPopupTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterTestResources();
    Open();
  }
  void TearDown() override {
    if (QMenu* m = OpenPopup()) m->close();
    UiTest::TearDown();
  }
  void Open() {
    ASSERT_TRUE(form.LoadWindow(kTestDialog));
    form.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    form.edit->SetFocus();
    form.log.clear();
  }
  QMenuBar* Bar() const { return form.menu->Bar(); }
  // What the form logged, without the focus coming back to the box as a
  // menu closes.
  std::vector<std::string> Logged() const {
    std::vector<std::string> out;
    for (const std::string& e : form.log)
      if (e != "focus") out.push_back(e);
    return out;
  }

 public:
  void ClickToolbarButton(int index) { testing::ClickToolbarButton(form.toolbar->Bar(), index); }
  void ChooseFromContextMenu(const char* item) {
    testing::ChooseFromContextMenu(form.ClientArea(), QPoint(2, 2), QString::fromUtf8(item));
  }
  void ChooseByMouse(const char* menu, const char* item) {
    testing::ChooseByMouse(Bar(), QString::fromUtf8(menu), QString::fromUtf8(item));
  }

 protected:
  TestForm form;
};

struct CloseCase {
  const char* road;
  std::function<void(MenuPopupTest&)> choose;
  std::vector<std::string> log;
};

TEST_F(MenuPopupTest, CommandThatClosesTheWindowIsSafeOnEveryRoad) {
  const CloseCase cases[] = {
      {"menu by keys", [](MenuPopupTest&) { ChooseByKeys(Qt::Key_D, Qt::Key_S); }, {"menu:save", "close", "destroy"}},
      {"menu by mouse", [](MenuPopupTest& t) { t.ChooseByMouse("&Datei", "&Speichern"); },
       {"menu:save", "close", "destroy"}},
      {"context menu", [](MenuPopupTest& t) { t.ChooseFromContextMenu("Direkthilfe"); },
       {"popup:help", "close", "destroy"}},
      {"toolbar button", [](MenuPopupTest& t) { t.ClickToolbarButton(1); },
       {"toolb:101", "toolbar:open", "close", "destroy"}},
      {"accelerator",
       [](MenuPopupTest&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); },
       {"menu:save", "close", "destroy"}},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.road);
    if (!form.IsValid()) Open();
    QPointer<QWidget> window = form.Widget();
    QPointer<QMenuBar> bar = Bar();
    QPointer<QMenu> popup = form.formPopup->Menu();
    form.closeOnCommand = true;
    c.choose(*this);
    form.closeOnCommand = false;
    EXPECT_EQ(Logged(), c.log);
    EXPECT_FALSE(form.IsValid());
    EXPECT_EQ(OpenPopup(), nullptr);
    // Hidden at once; deleted once control is back in the event loop, not
    // inside the key or click that chose the command (that aborted the
    // program with a corrupted heap).
    EXPECT_TRUE(window.isNull() || window->isHidden());
    EXPECT_TRUE(bar.isNull() || bar->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(bar.isNull());
    EXPECT_TRUE(popup.isNull());
    // A new window of the same form works as the first did.
    Open();
    ChooseByKeys(Qt::Key_D, Qt::Key_N);
    EXPECT_EQ(Logged(), std::vector<std::string>{"menu:new"});
    form.log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Logged(), std::vector<std::string>{"menu:save"});
    form.log.clear();
  }
}

TEST_F(MenuPopupTest, ItemsChosenThroughThePopupsReachTheirHandlers) {
  ChooseByKeys(Qt::Key_D, Qt::Key_N);
  ChooseByMouse("&Datei", "&Speichern");
  ChooseFromContextMenu("Direkthilfe");
  EXPECT_EQ(Logged(), (std::vector<std::string>{"menu:new", "menu:save", "popup:help"}));
  EXPECT_EQ(OpenPopup(), nullptr);  // each menu closed after its choice
  EXPECT_TRUE(form.IsValid());
}

// The darkest pixel of an item, which is its text: grey text is much lighter.
int DarkestGray(QMenu* menu, QAction* item) {
  const QImage shot = menu->grab(menu->actionGeometry(item)).toImage();
  int darkest = 255;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
  return darkest;
}

TEST_F(MenuPopupTest, InactiveItemLooksLikeTheOthersAndKeepsItsMenuOpen) {
  // The look of an active item for comparison.
  ChooseByMouse("&Datei", "&Neues Turnier");
  form.log.clear();
  QMenu* file = OpenByMouse(Bar(), "&Datei");
  ASSERT_NE(file, nullptr);
  const int active = DarkestGray(file, ActionNamed(file, "&Neues Turnier"));
  file->close();

  QMenu* popup = OpenByMouse(Bar(), "entwickeln");
  ASSERT_NE(popup, nullptr);
  QAction* item = ActionNamed(popup, "Modus entwickeln");
  ASSERT_NE(item, nullptr);
  EXPECT_LE(std::abs(DarkestGray(popup, item) - active), 40) << "drawn greyed";

  // Neither a click nor Enter chooses it; the menu stays open as it is.
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
  EXPECT_EQ(OpenPopup(), popup);
  popup->setActiveAction(item);
  QTest::keyClick(popup, Qt::Key_Return);
  EXPECT_EQ(OpenPopup(), popup);
  item->trigger();
  EXPECT_TRUE(Logged().empty());
  QTest::keyClick(popup, Qt::Key_Escape);
  // Nor its accelerator.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(Logged().empty());

  // Made active again, it is chosen as any other item.
  form.menu->FindItem(1026)->SetEnabled(true);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(Logged(), std::vector<std::string>{"menu:develop"});
}

}  // namespace
}  // namespace pirol::testing
