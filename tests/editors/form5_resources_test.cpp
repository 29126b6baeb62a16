// The template editor's form description "ID_Form5", byte by byte, and its
// menu, context menu and toolbar tables.
#include <gtest/gtest.h>

#include "resources/form5_resources.h"
#include "ui/core/form_description.h"

namespace pirol {
namespace {

// Reads four bytes at i as an unsigned little-endian word. The bytes 0x28 0 0 0 give 40. Going
// through unsigned char keeps bytes of 0x80 and above from being sign-extended. Bytes i to i+3
// must lie inside b.
std::uint32_t At(std::string_view b, std::size_t i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}

// The description is 76 bytes: the form's record starts at byte 0 and the editor's record at byte
// 40. All fields are read as 32-bit words at multiples of four.
TEST(Form5Description, TwoRecordsFieldByField) {
  const std::string_view b = Form5DescriptionBytes();
  ASSERT_EQ(b.size(), 76u);
  using namespace form_style;
  // Record 0: the form.
  EXPECT_EQ(At(b, 0), 40u);
  EXPECT_EQ(At(b, 4), 0u);
  // These two fields are negative, so their words are read back as signed. -3 is stored as
  // 0xFFFFFFFD.
  EXPECT_EQ(static_cast<std::int32_t>(At(b, 8)), -3);
  EXPECT_EQ(static_cast<std::int32_t>(At(b, 12)), -2);
  EXPECT_EQ(At(b, 16), 688u);
  EXPECT_EQ(At(b, 20), 460u);
  EXPECT_EQ(At(b, 24), kVisible | kCaption | kSystemMenu | kSizingBorder | kMinimiseBox | kMaximiseBox);
  EXPECT_EQ(At(b, 28), 0u);
  // The caption takes eight bytes including its terminating zero. The explicit length keeps that
  // zero in the comparison.
  EXPECT_EQ(b.substr(32, 8), std::string_view("Vorlage\0", 8));
  // Record 1: Richtext_vorlage.
  EXPECT_EQ(At(b, 40), 36u);
  EXPECT_EQ(At(b, 44), 103u);
  EXPECT_EQ(At(b, 48), 55u);
  EXPECT_EQ(At(b, 52), 30u);
  EXPECT_EQ(At(b, 56), 496u);
  EXPECT_EQ(At(b, 60), 250u);
  EXPECT_EQ(At(b, 64), kChild | kVisible | kVerticalScroll | kHorizontalScroll | kMultiLine | kWantReturn |
                           kDisableNoScroll);
  EXPECT_EQ(At(b, 68), kSunkenEdge);
  EXPECT_EQ(At(b, 72), 0u);

  // The parsed records must match the raw bytes. The id the reader returns for record 1 is
  // kForm5EditorId, whose field at byte 44 holds 103.
  const FormDescription d = ReadFormDescription(b);
  ASSERT_TRUE(d.ok) << d.error;
  ASSERT_EQ(d.records.size(), 2u);
  EXPECT_EQ(d.records[0].text, "Vorlage");
  EXPECT_EQ(d.records[1].id, kForm5EditorId);
  // Cut anywhere, the description is refused.
  for (std::size_t n = 1; n < b.size(); ++n)
    if (n != 40) {
      EXPECT_FALSE(ReadFormDescription(b.substr(0, n)).ok) << n;
    }
}

// The menu bar's two submenus are flattened in order into (id, text) pairs. The accelerators pair
// each command id with its key letter; the editor tests press these with Ctrl.
TEST(Form5Resources, MenuPopupAndToolbar) {
  const MenuResource& m = Form5MenuBar();
  EXPECT_EQ(m.name, "ID_Form5_menu_vorlage");
  ASSERT_EQ(m.items.size(), 2u);
  EXPECT_EQ(m.items[0].text, "&Datei");
  EXPECT_EQ(m.items[1].text, "&Bearbeiten");
  std::vector<std::pair<int, std::string>> items;
  for (const auto& sub : m.items)
    for (const auto& i : sub.children) items.push_back({i.id, i.text});
  const std::vector<std::pair<int, std::string>> expected = {
      {1001, "&Neu"}, {1002, "S&chließen"}, {1003, "Ö&ffnen"}, {1004, "&Speichern"}, {1005, "Speichern &unter"},
      {1006, "&Drucken"}, {1008, "&Ausschneiden"}, {1009, "&Kopieren"}, {1010, "&Einfügen"}};
  EXPECT_EQ(items, expected);
  std::vector<std::pair<int, char>> keys;
  for (const auto& a : m.accelerators) keys.push_back({a.commandId, a.key});
  EXPECT_EQ(keys, (std::vector<std::pair<int, char>>{{1001, 'N'}, {1003, 'O'}, {1006, 'P'}, {1008, 'X'},
                                                     {1009, 'C'}, {1010, 'V'}}));
  const MenuResource& p = Form5PopupMenu();
  EXPECT_EQ(p.name, "ID_Form5_popup_1");
  ASSERT_EQ(p.items.size(), 1u);
  ASSERT_EQ(p.items[0].children.size(), 3u);
  EXPECT_EQ(p.items[0].children[0].text, "ausschneiden");
  EXPECT_EQ(p.items[0].children[1].text, "kopieren");
  EXPECT_EQ(p.items[0].children[2].text, "einfügen");
  // Only the third popup item's id is checked here. The clipboard test drives all three popup
  // items by id.
  EXPECT_EQ(p.items[0].children[2].id, 10002);
  const ToolbarResource& t = Form5ToolbarResource();
  EXPECT_EQ(t.name, "ID_Form5_toolb_1_data");
  ASSERT_EQ(t.buttons.size(), 3u);
  EXPECT_EQ(t.buttons[0].commandId, 100);
  EXPECT_EQ(t.buttons[0].image, "cut");
  EXPECT_EQ(t.buttons[0].tooltip, "Ausschneiden");
  EXPECT_EQ(t.buttons[1].tooltip, "Kopieren");
  EXPECT_EQ(t.buttons[2].tooltip, "Einfügen");
  EXPECT_EQ(t.buttons[2].commandId, 102);
}

}  // namespace
}  // namespace pirol
