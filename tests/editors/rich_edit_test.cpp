// Formatted documents through the editor's box: what goes into the text
// document comes out with the same runs, and the box's RTF reads back the same.
#include <QTextEdit>

#include "core/scaling.h"
#include "editors_test_support.h"
#include "ui/rich_edit.h"

namespace pirol::testing {
namespace {

using rtf::Alignment;
using rtf::CharStyle;
using rtf::RichDocument;

// S builds a character style from a face and a size in half points, with bold, italic and
// underline off unless asked; S("Arial", 20) is plain 10-point Arial, the style the cases below
// mostly use.
CharStyle S(const std::string& font, int halfPoints, bool b = false, bool i = false, bool u = false) {
  CharStyle s;
  s.font = font;
  s.halfPoints = halfPoints;
  s.bold = b;
  s.italic = i;
  s.underline = u;
  return s;
}
// C takes a copy of a style and marks it as coloured with the given value, so the same base style
// can appear with and without colour in one case.
CharStyle C(CharStyle s, std::uint32_t colour) {
  s.hasColor = true;
  s.color = colour;
  return s;
}

// Each test gets a fresh form holding one multi-line rich-edit child box, 300 by 200, with id 7.
class RichEditBox : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_TRUE(form.LoadWindow(DialogTemplate{"box", "Box", 0, 0, 400, 300, false, true, "8.MS Sans Serif", {}}));
    FormRecord r;
    r.id = 7;
    r.w = 300;
    r.h = 200;
    r.style = form_style::kChild | form_style::kVisible | form_style::kMultiLine;
    ASSERT_TRUE(box.Create(&form, r));
    // A second Create on the same box must fail, so the box exists once per test.
    EXPECT_FALSE(box.Create(&form, r));  // once
  }
  void TearDown() override {
    form.Destroy();
    EditorTest::TearDown();
  }
  WForm form;
  WRichEdit box;
};

TEST_F(RichEditBox, DocumentsComeOutAsTheyWentIn) {
  const CharStyle a = S("Arial", 20);
  const struct {
    const char* name;
    RichDocument doc;
  } cases[] = {
      {"empty", {}},
      {"styles", {{{Alignment::kLeft, {{a, "n "}, {S("Arial", 20, true), "b"}, {S("Arial", 20, false, true), "i"},
                                       {S("Arial", 20, false, false, true), "u"}, {S("Arial", 20, true, true, true), "alle"}}}}}},
      {"faces and odd sizes", {{{Alignment::kLeft, {{S("Times New Roman", 17), "x"}, {S("Courier New", 72), "y"}}}}}},
      {"colours", {{{Alignment::kLeft, {{C(a, 0xFF0000), "rot"}, {a, "ohne"}, {C(a, 0x000001), "fast schwarz"}}}}}},
      {"alignments and empty paragraphs",
       {{{Alignment::kCenter, {{a, "m"}}}, {Alignment::kLeft, {}}, {Alignment::kRight, {{a, "r"}}},
         {Alignment::kJustify, {{a, "j"}}}, {Alignment::kLeft, {}}}}},
      {"outside code page 1252 and tabs", {{{Alignment::kLeft, {{a, "Łódź\t王 😀"}}}}}},
  };
  // Each case must come back equal twice: straight from GetDocument, and from the RTF the box
  // writes, read back by ReadRichText, which must also report the text as formatted.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    box.SetDocument(c.doc);
    EXPECT_EQ(box.GetDocument(), c.doc);
    const rtf::RichReadResult back = rtf::ReadRichText(box.GetRtf());
    EXPECT_TRUE(back.formatted);
    EXPECT_EQ(back.document, c.doc);
  }
}

TEST_F(RichEditBox, TypedTextTakesTheFormattingAtTheCaret) {
  // The caret goes to position 4, right after "fett" inside the bold 15-point Arial run, so the
  // typed "er" must extend that run rather than start a new one.
  box.SetRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\fs30\\b fett\\par}");
  box.SetSelection(4, 4);
  QTest::keyClicks(box.Edit(), "er");
  const RichDocument d = box.GetDocument();
  ASSERT_EQ(d.paragraphs.size(), 1u);
  ASSERT_EQ(d.paragraphs[0].runs.size(), 1u);
  EXPECT_EQ(d.paragraphs[0].runs[0].text, "fetter");
  EXPECT_EQ(d.paragraphs[0].runs[0].style, S("Arial", 30, true));
  // Enter starts a new paragraph.
  QTest::keyClick(box.Edit(), Qt::Key_Return);
  QTest::keyClicks(box.Edit(), "x");
  // PlainText joins paragraphs with a newline, so Enter then "x" gives "fetter\nx".
  EXPECT_EQ(box.GetDocument().PlainText(), "fetter\nx");
}

TEST_F(RichEditBox, ManyRunsInOneParagraphFillInLinearTime) {
  const auto make = [](std::size_t n) {
    RichDocument d;
    d.paragraphs.push_back({Alignment::kLeft, {}});
    // Runs alternate between bold and italic, so each run's style differs from both neighbours.
    for (std::size_t k = 0; k < n; ++k) d.paragraphs[0].runs.push_back({S("Arial", 20, k % 2 == 0, k % 2 == 1), "Wort "});
    return d;
  };
  EXPECT_LT(GrowthFactor<RichDocument>(make, [this](const RichDocument& d) { box.SetDocument(d); }, 150),
            kLinearGrowthLimit);
  const RichDocument many = make(1000);
  box.SetDocument(many);
  EXPECT_EQ(box.GetDocument(), many);
  // Typing afterwards is one step to undo, the filling none.
  QTest::keyClicks(box.Edit(), "x");
  box.Edit()->undo();
  // One undo removes only the typed "x", and nothing is left to undo, so SetDocument put no step
  // on the undo stack.
  EXPECT_EQ(box.GetDocument(), many);
  EXPECT_FALSE(box.Edit()->document()->isUndoAvailable());
}

}  // namespace
}  // namespace pirol::testing
