// A list box selects with the left button and the keyboard only: a right
// click opens the context menu over the selection as it is. Alt with a
// letter that is no mnemonic types nothing; mnemonics, the menu bar's
// letters and AltGr's characters still work. All driven through the window
// as the platform delivers keys and clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "support/menu_driving.h"
#include "test_form.h"
#include "ui_test_support.h"

namespace pirol::testing {
namespace {

class ClicksAndKeys : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterTestResources();
    ASSERT_TRUE(form.LoadWindow(kTestDialog));
    form.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    for (const char* row : {"Runde 1", "Runde 2", "Runde 3"}) form.list->AddString(row);
    form.list->SetPopupMenu(form.editPopup.get());
    form.log.clear();
  }
  void TearDown() override {
    if (QMenu* open = OpenPopup()) open->close();
    UiTest::TearDown();
  }
  QListWidget* List() const { return qobject_cast<QListWidget*>(form.list->Widget()); }
  QPoint Row(int index) const { return List()->visualItemRect(List()->item(index)).center(); }
  void ClickRow(int index, Qt::MouseButton button) {
    QWidget* window = form.Widget();
    QTest::mouseClick(window->windowHandle(), button, {}, List()->viewport()->mapTo(window, Row(index)));
  }
  void DoubleClickRow(int index, Qt::MouseButton button) {
    QWidget* window = form.Widget();
    const QPoint at = List()->viewport()->mapTo(window, Row(index));
    QTest::mouseClick(window->windowHandle(), button, {}, at);
    QTest::mouseDClick(window->windowHandle(), button, {}, at);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(form.Widget()->windowHandle(), key, mods);
  }
  TestForm form;
};

TEST_F(ClicksAndKeys, OnlyTheLeftButtonAndTheKeysSelectInAListBox) {
  ClickRow(0, Qt::LeftButton);
  EXPECT_EQ(form.log, std::vector<std::string>{"select:0"});
  form.log.clear();

  // The right button opens the list's menu; neither it nor the middle one
  // moves the selection or raises an event, not even as a double click.
  ClickRow(2, Qt::RightButton);
  WPopupMenu* shown = WPopupMenu::LastShown();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetResourceName(), "TEST_popup_edit");
  EXPECT_TRUE(shown->IsShown());
  QTest::keyClick(OpenPopup(), Qt::Key_Escape);
  EXPECT_EQ(OpenPopup(), nullptr);
  DoubleClickRow(1, Qt::RightButton);
  if (QMenu* open = OpenPopup()) open->close();
  ClickRow(2, Qt::MiddleButton);
  EXPECT_EQ(form.list->GetSelectedIndex(), 0);
  EXPECT_EQ(List()->currentRow(), 0);
  EXPECT_TRUE(form.log.empty()) << form.log.front();

  // The left button and the keyboard still select, one event each.
  ClickRow(1, Qt::LeftButton);
  EXPECT_EQ(form.log, std::vector<std::string>{"select:1"});
  form.log.clear();
  Key(Qt::Key_Down);
  EXPECT_EQ(form.log, std::vector<std::string>{"select:2"});
  EXPECT_EQ(form.list->GetSelectedIndex(), 2);
}

TEST_F(ClicksAndKeys, AltWithALetterThatIsNoMnemonicTypesNothing) {
  form.button->SetText("&ok");
  auto* edit = qobject_cast<QLineEdit*>(form.edit->Widget());
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  };
  const Case none[] = {
      {Qt::Key_K, Qt::AltModifier},
      {Qt::Key_X, Qt::AltModifier},
      {Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier},
      {Qt::Key_5, Qt::AltModifier},
      {Qt::Key_Odiaeresis, Qt::AltModifier},
  };
  for (QWidget* focus : {form.ItemWidget(kEdit), form.ItemWidget(kList)}) {
    form.edit->SetText("9");
    form.list->SetSelectedIndex(0);
    focus->setFocus();
    form.log.clear();
    for (const Case& c : none) Key(c.key, c.mods);
    EXPECT_EQ(edit->text().toStdString(), "9") << focus->objectName().toStdString();
    EXPECT_EQ(form.list->GetSelectedIndex(), 0);
    EXPECT_TRUE(form.log.empty()) << form.log.front();
  }

  // The button's letter clicks it; the menu bar's letter opens its menu.
  form.edit->SetFocus();
  form.log.clear();
  Key(Qt::Key_O, Qt::AltModifier);
  // The button shows itself pressed a moment before it clicks.
  for (int i = 0; i < 50 && form.log.empty(); ++i) QTest::qWait(20);
  EXPECT_EQ(form.log, std::vector<std::string>{"button"});
  form.edit->SetFocus();
  Key(Qt::Key_D, Qt::AltModifier);
  QMenu* file = OpenPopup();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->title().toStdString(), "&Datei");
  file->close();
  EXPECT_EQ(edit->text().toStdString(), "9");

  // AltGr types its characters, whether it comes as Alt+Ctrl or as Alt.
  form.edit->SetFocus();
  edit->end(false);
  QTest::keyClick(form.Widget()->windowHandle(), '@', Qt::AltModifier | Qt::ControlModifier);
  QTest::keyClick(form.Widget()->windowHandle(), '{', Qt::AltModifier | Qt::ControlModifier);
  QTest::keyClick(form.Widget()->windowHandle(), '\\', Qt::AltModifier);
  QTest::keyClick(form.Widget()->windowHandle(), '|', Qt::AltModifier);
  EXPECT_EQ(edit->text().toStdString(), "9@{\\|");
}

}  // namespace
}  // namespace pirol::testing
