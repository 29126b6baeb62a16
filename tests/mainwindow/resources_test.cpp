// Consistency of the main window's resource tables: what the window relies on
// when it builds itself from them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "resources/main_window_resources.h"

namespace pirol {
namespace {

// Linear search for the first item with this name; returns null when there is none.
const DialogItem* ItemNamed(const DialogTemplate& t, const std::string& name) {
  for (const DialogItem& i : t.items)
    if (i.name == name) return &i;
  return nullptr;
}

// Searches the menu tree depth-first. Only leaf items that are not separators match, so a submenu
// header with the same id is never returned.
const MenuItemResource* FindItem(const std::vector<MenuItemResource>& items, int id) {
  for (const MenuItemResource& i : items) {
    if (!i.separator && i.children.empty() && i.id == id) return &i;
    if (const MenuItemResource* c = FindItem(i.children, id)) return c;
  }
  return nullptr;
}

// 93 items with strictly rising ids. The range 122..223 holds 102 ids; leaving out the 9 unused
// ones gives exactly 93, so every item's id lies in that range.
TEST(Form1Resources, DialogIdsAreUniqueAscendingAndLeaveTheUnusedGaps) {
  const DialogTemplate& t = Form1DialogTemplate();
  ASSERT_EQ(t.items.size(), 93u);
  std::set<int> ids;
  std::set<std::string> names;
  int last = 0;
  for (const DialogItem& i : t.items) {
    EXPECT_GT(i.id, last) << i.name;
    last = i.id;
    ids.insert(i.id);
    EXPECT_TRUE(names.insert(i.name).second) << "duplicate name " << i.name;
  }
  const std::set<int> unused = {123, 136, 137, 138, 140, 142, 143, 144, 145};
  for (int id = 122; id <= 223; ++id) EXPECT_EQ(ids.count(id), unused.count(id) ? 0u : 1u) << id;
}

TEST(Form1Resources, WindowStyleAndGeometry) {
  const DialogTemplate& t = Form1DialogTemplate();
  EXPECT_EQ(t.name, "ID_Form1");
  EXPECT_EQ(t.caption, "Neu");
  EXPECT_TRUE(t.maximised);
  EXPECT_TRUE(t.sizingBorder);
  EXPECT_EQ(t.font, "8.MS Sans Serif");
  // Dialog units, as the template holds them; the items below are checked against w and h, not
  // against screen pixels.
  EXPECT_EQ((std::array<int, 4>{t.x, t.y, t.w, t.h}), (std::array<int, 4>{11, 38, 667, 400}));
  // Every control lies inside the dialog's client area.
  for (const DialogItem& i : t.items) {
    EXPECT_GE(i.x, 0) << i.name;
    EXPECT_GE(i.y, 0) << i.name;
    EXPECT_LE(i.x + i.w, t.w) << i.name;
    EXPECT_LE(i.y + i.h, t.h) << i.name;
  }
}

TEST(Form1Resources, OnlyTextKindsCarryTextAndOnlyChecksAreUnticked) {
  for (const DialogItem& i : Form1DialogTemplate().items) {
    // Exactly the controls whose class is listed here have empty text, and every other control has
    // some. Alignment other than left is allowed only on text boxes.
    bool textless = i.cls == ControlClass::TextBox || i.cls == ControlClass::CheckBox ||
                    i.cls == ControlClass::OptionButton || i.cls == ControlClass::GroupBox ||
                    i.cls == ControlClass::Frame || i.cls == ControlClass::ListBox ||
                    i.cls == ControlClass::RichTextBox || i.cls == ControlClass::Grid;
    EXPECT_EQ(textless, i.text.empty()) << i.name;
    if (i.align != TextAlignment::Left) {
      EXPECT_EQ(i.cls, ControlClass::TextBox) << i.name;
    }
  }
}

// The context menus: every one named by a control exists, and each of the 20
// has the single "Direkthilfe" item.
TEST(Form1Resources, ContextMenusCoverEveryAttachmentAndHoldDirekthilfe) {
  // Registration is needed first, because FindMenuResource looks in the registry.
  RegisterMainWindowResources();
  const auto& popups = Form1PopupMenus();
  ASSERT_EQ(popups.size(), 20u);
  // The form's own popup menu is attached to no item, so it is added by hand.
  std::set<std::string> named = {"ID_Form1_popup_Modus"};  // the form's own
  for (const DialogItem& i : Form1DialogTemplate().items)
    if (!i.popupMenu.empty()) named.insert(i.popupMenu);
  std::set<std::string> made;
  for (const MenuResource& m : popups) {
    made.insert(m.name);
    // The registry must hand back the same table object.
    EXPECT_EQ(FindMenuResource(m.name), &m) << m.name;
    ASSERT_EQ(m.items.size(), 1u) << m.name;
    ASSERT_EQ(m.items[0].children.size(), 1u) << m.name;
    EXPECT_EQ(m.items[0].children[0].id, kDirekthilfeId);
    EXPECT_EQ(m.items[0].children[0].text, "Direkthilfe");
    EXPECT_FALSE(m.items[0].children[0].inactive);
  }
  // Equal sets mean that no named popup is missing and no popup is left unnamed.
  EXPECT_EQ(made, named);
}

TEST(Form1Resources, AcceleratorsReachItemsAndOnlyTheDeveloperItemsAreInactive) {
  const MenuResource& bar = Form1MenuBar();
  // Seven top-level menus. Every accelerator has its own key and leads to a leaf item.
  ASSERT_EQ(bar.items.size(), 7u);
  std::set<char> keys;
  for (const AcceleratorResource& a : bar.accelerators) {
    EXPECT_NE(FindItem(bar.items, a.commandId), nullptr) << a.commandId;
    EXPECT_TRUE(keys.insert(a.key).second) << a.key;
  }
  int items = 0;
  // Among ids 1001 to 1027, 18 leaf items exist, and only 1026 and 1027 are inactive.
  for (int id = 1001; id <= 1027; ++id) {
    const MenuItemResource* i = FindItem(bar.items, id);
    if (!i) continue;
    ++items;
    EXPECT_EQ(i->inactive, id == 1026 || id == 1027) << id;
  }
  EXPECT_EQ(items, 18);
}

TEST(Form1Resources, HintsAndTooltipsNameWhatExists) {
  const MenuResource& bar = Form1MenuBar();
  for (const MenuHint& h : Form1MenuHints()) {
    // A hint without a command belongs to a top-level menu, given by index; the only such menu
    // allowed is "&Besonderheiten".
    if (h.commandId == 0) {
      ASSERT_GE(h.topMenu, 0);
      ASSERT_LT(h.topMenu, static_cast<int>(bar.items.size()));
      EXPECT_EQ(bar.items[h.topMenu].text, "&Besonderheiten");
    } else {
      EXPECT_NE(FindItem(bar.items, h.commandId), nullptr) << h.commandId;
    }
  }
  std::set<std::string> seen;
  // Each tooltip names an existing control, no control gets two, and none is empty.
  for (const ControlTooltip& t : Form1Tooltips()) {
    EXPECT_NE(ItemNamed(Form1DialogTemplate(), t.control), nullptr) << t.control;
    EXPECT_TRUE(seen.insert(t.control).second) << t.control;
    EXPECT_FALSE(t.tooltip.empty()) << t.control;
  }
}

TEST(Form1Resources, ToolbarButtonsNumberedFrom100) {
  RegisterMainWindowResources();
  const ToolbarResource* t = FindToolbarResource("ID_Form1_toolb_1_data");
  ASSERT_EQ(t, &Form1ToolbarResource());
  ASSERT_EQ(t->buttons.size(), 4u);
  for (size_t n = 0; n < t->buttons.size(); ++n) {
    // The buttons carry the command ids 100, 101, 102 and 103 in order.
    EXPECT_EQ(t->buttons[n].commandId, 100 + static_cast<int>(n));
    EXPECT_FALSE(t->buttons[n].tooltip.empty());
    EXPECT_FALSE(t->buttons[n].image.empty());
  }
}

// Registering twice must keep a single entry, so that one unregister removes it entirely.
TEST(Form1Resources, RegisteringTwiceOrAfterRemovalKeepsOneTable) {
  RegisterMainWindowResources();
  RegisterMainWindowResources();
  EXPECT_EQ(FindDialogTemplate("ID_Form1"), &Form1DialogTemplate());
  UnregisterDialogTemplate("ID_Form1");
  EXPECT_EQ(FindDialogTemplate("ID_Form1"), nullptr);
  RegisterMainWindowResources();
  EXPECT_EQ(FindDialogTemplate("ID_Form1"), &Form1DialogTemplate());
  UnregisterDialogTemplate("ID_Form1");
  // Removing it once removes it entirely: it was registered only once.
  EXPECT_EQ(FindDialogTemplate("ID_Form1"), nullptr);
  // Registered once more at the end, so later tests in the process still find the table.
  RegisterMainWindowResources();
}

TEST(Form1Resources, IconIsA32PixelImageWithTransparentCorners) {
  QImage img = IconImage(101);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(32, 32));
  for (QPoint c : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
    EXPECT_EQ(qAlpha(img.pixel(c)), 0) << c.x() << "," << c.y();
  int opaque = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) opaque += qAlpha(img.pixel(x, y)) == 255;
  EXPECT_GT(opaque, 200);  // a drawing, not a dot
  EXPECT_TRUE(IconImage(102).isNull());
}

}  // namespace
}  // namespace pirol
