// The template editor through its window: the form and its parts, Open,
// Save and Save As with their captions, documents that cannot be read or
// written, and cut, copy and paste through the clipboard in all four ways.
#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <fstream>

#include "editors/form5.h"
#include "editors_test_support.h"
#include "resources/form5_resources.h"
#include "ui/core/rich_text.h"

namespace pirol::testing {
namespace {

// Each test gets a new template editor. Its window is activated and must become active before the
// test runs, so that key clicks reach the focused box and the accelerators.
class Form5Test : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    form = std::make_unique<Form5>();
    ASSERT_TRUE(form->CreateWindowFromResource(nullptr));
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  }
  void TearDown() override {
    form.reset();
    EditorTest::TearDown();
  }

  // The path is relative to the private drive's root. Missing folders are created, and the bytes
  // are written in binary so they land unchanged.
  void WriteFile(const std::string& relative, const std::string& bytes) {
    std::filesystem::create_directories((drive / relative).parent_path());
    std::ofstream(drive / relative, std::ios::binary) << bytes;
  }
  // Returns the file's bytes unchanged. A file that does not exist gives an empty string.
  std::string ReadFile(const std::string& relative) {
    std::ifstream in(drive / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Runs a menu command by id as if the user had chosen it. An unknown id fails the test.
  void Choose(int id) {
    WMenuObject* item = form->menu_vorlage->FindItem(id);
    ASSERT_NE(item, nullptr);
    item->Choose();
  }
  QTextEdit* Edit() const { return form->Richtext_vorlage->Edit(); }

  std::unique_ptr<Form5> form;
};

// The document has two paragraphs. The first is centred and bold at size 32. The second uses font
// 1 and has four runs: plain, italic "Turnier", plain, and a run in colour 1 that the test expects
// to read as "München".
const char kFormatted[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
    "{\\colortbl;\\red200\\green0\\blue0;}\\pard\\qc\\fs32\\b Einladung\\b0\\par"
    "\\pard\\f1\\fs24 zum {\\i Turnier} in {\\cf1 M\\'fcnchen}\\par}";

TEST_F(Form5Test, WindowMenuToolbarAndBoxAsDescribed) {
  EXPECT_EQ(form->GetText(), "Vorlage");
  EXPECT_EQ(form->GetName(), "Form5");
  EXPECT_EQ(form->GetWindowClassName(), "Form");
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(form->Richtext_vorlage->GetName(), "Richtext_vorlage");
  EXPECT_EQ(form->Richtext_vorlage->GetDialogId(), 103);
  // The box sits at (20, 50) inside the client area, below the toolbar band. It holds the focus
  // when the window opens.
  EXPECT_EQ(Edit()->geometry(), QRect(20, 50, 800, 600));
  EXPECT_EQ(Edit()->parentWidget(), form->ClientArea());
  EXPECT_EQ(form->Widget()->focusWidget(), Edit());
  EXPECT_EQ(Edit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(Edit()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_TRUE(Edit()->toPlainText().isEmpty());
  ASSERT_NE(form->Richtext_vorlage->GetPopupMenu(), nullptr);
  EXPECT_EQ(form->Richtext_vorlage->GetPopupMenu()->GetResourceName(), "ID_Form5_popup_1");
  EXPECT_EQ(form->GetMenu(), form->menu_vorlage);
  QToolBar* bar = form->toolb_1->Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isMovable());
  EXPECT_FALSE(bar->isFloatable());
  EXPECT_EQ(form->toolb_1->GetName(), "toolb_1");
  ASSERT_EQ(form->toolb_1->GetButtonCount(), 3);
  EXPECT_EQ(form->toolb_1->GetButtonTooltip(100), "Ausschneiden");
  EXPECT_EQ(form->toolb_1->GetButtonTooltip(101), "Kopieren");
  EXPECT_EQ(form->toolb_1->GetButtonTooltip(102), "Einfügen");
  for (QAction* a : bar->actions()) {
    auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->size(), QSize(31, 30));
  }
}

// With no current file, "&Speichern" opens a save dialog preset to drive C: and the *.rtf pattern.
// A cancel at that point leaves both the file and the caption empty.
TEST_F(Form5Test, SaveBeforeAnyOpenAsksForANameInDriveC) {
  services->fileDialog.Expect(true, std::nullopt);
  Choose(1004);
  ASSERT_EQ(services->fileDialog.Shown().size(), 1u);
  const FileDialogRequest& r = services->fileDialog.Shown()[0];
  EXPECT_TRUE(r.save);
  EXPECT_EQ(r.initialDir, "C:\\");
  EXPECT_EQ(r.fileName, ".\\*.rtf");
  EXPECT_EQ(r.owner, form.get());
  // Cancelled while no document was chosen: no file, an empty caption.
  EXPECT_EQ(form->currentFile, "");
  EXPECT_EQ(form->GetText(), "");
  EXPECT_TRUE(std::filesystem::is_empty(drive));

  form->Richtext_vorlage->SetText("Hallo");
  services->fileDialog.Expect(true, std::string("C:\\Vorlagen\\Brief.rtf"));
  // The answer is only queued here. The folder is created before the command runs, so the write
  // succeeds.
  std::filesystem::create_directories(drive / "Vorlagen");
  Choose(1004);
  EXPECT_EQ(form->currentFile, "C:\\Vorlagen\\Brief.rtf");
  EXPECT_EQ(form->fileBaseName, "Brief");
  EXPECT_EQ(form->captionText, "Brief");
  EXPECT_EQ(form->GetText(), "Brief");
  EXPECT_EQ(rtf::ReadRichText(ReadFile("Vorlagen/Brief.rtf")).document.PlainText(), "Hallo");
  // From now on "&Speichern" writes without asking; the caption stays.
  form->Richtext_vorlage->SetText("Hallo Welt");
  // Once a file is current, saving writes it without a dialog. The dialog count stays at two.
  Choose(1004);
  EXPECT_EQ(services->fileDialog.Shown().size(), 2u);
  EXPECT_EQ(rtf::ReadRichText(ReadFile("Vorlagen/Brief.rtf")).document.PlainText(), "Hallo Welt");
  EXPECT_EQ(form->GetText(), "Brief");
}

// Open uses a non-save dialog and sets the caption to the file's base name. Save then writes the
// shown document back to the same file, and its formatting must read back equal.
TEST_F(Form5Test, OpenShowsTheDocumentWithItsFormattingAndSaveKeepsIt) {
  WriteFile("Einladung.rtf", kFormatted);
  services->fileDialog.Expect(false, std::string("C:\\Einladung.rtf"));
  Choose(1003);
  EXPECT_EQ(services->fileDialog.Shown()[0].fileName, ".\\*.rtf");
  EXPECT_FALSE(services->fileDialog.Shown()[0].save);
  EXPECT_EQ(form->GetText(), "Einladung");
  EXPECT_EQ(form->currentFile, "C:\\Einladung.rtf");
  const rtf::RichDocument shown = form->Richtext_vorlage->GetDocument();
  ASSERT_EQ(shown.paragraphs.size(), 2u);
  EXPECT_EQ(shown.paragraphs[0].align, rtf::Alignment::kCenter);
  ASSERT_EQ(shown.paragraphs[0].runs.size(), 1u);
  EXPECT_TRUE(shown.paragraphs[0].runs[0].style.bold);
  EXPECT_EQ(shown.paragraphs[0].runs[0].style.halfPoints, 32);
  const std::vector<rtf::TextRun>& runs = shown.paragraphs[1].runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].text, "Turnier");
  EXPECT_TRUE(runs[1].style.italic);
  EXPECT_EQ(runs[3].text, "München");
  EXPECT_TRUE(runs[3].style.hasColor);
  EXPECT_EQ(runs[3].style.color, 0xC80000u);
  EXPECT_EQ(runs[3].style.font, "Times New Roman");

  // Save writes what is shown, formatting included, to the same file.
  Choose(1004);
  EXPECT_EQ(services->fileDialog.Shown().size(), 1u);
  EXPECT_EQ(rtf::ReadRichText(ReadFile("Einladung.rtf")).document, shown);
  // Save As under another name takes that name.
  services->fileDialog.Expect(true, std::string("C:\\Kopie.rtf"));
  Choose(1005);
  // Save As presets the current path instead of the *.rtf pattern, and it takes the new name as
  // the caption.
  EXPECT_EQ(services->fileDialog.Shown().back().fileName, "C:\\Einladung.rtf");
  EXPECT_EQ(form->GetText(), "Kopie");
  EXPECT_EQ(rtf::ReadRichText(ReadFile("Kopie.rtf")).document, shown);
}

// A file named "unbenannt" counts as having no name, so each Save asks. Both dialogs are
// cancelled. The file keeps its old bytes, and three dialogs were shown in all: one open and two
// saves.
TEST_F(Form5Test, UnbenanntAlwaysAsksForAName) {
  WriteFile("unbenannt.rtf", "{\\rtf1 alt\\par}");
  services->fileDialog.Expect(false, std::string("C:\\unbenannt.rtf"));
  Choose(1003);
  EXPECT_EQ(form->GetText(), "unbenannt");
  form->Richtext_vorlage->SetText("neu");
  for (int k = 0; k < 2; ++k) {
    services->fileDialog.Expect(true, std::nullopt);
    Choose(1004);
  }
  EXPECT_EQ(services->fileDialog.Shown().size(), 3u);
  EXPECT_TRUE(services->fileDialog.Shown()[2].save);
  EXPECT_EQ(ReadFile("unbenannt.rtf"), "{\\rtf1 alt\\par}");
  EXPECT_EQ(form->GetText(), "unbenannt");
}

// A cancelled open leaves the typed text but clears the current file and the caption.
TEST_F(Form5Test, CancelledOpenKeepsTheDocumentAndEmptiesTheCaption) {
  form->Richtext_vorlage->SetText("getippt");
  services->fileDialog.Expect(false, std::nullopt);
  Choose(1003);
  EXPECT_EQ(form->Richtext_vorlage->GetText(), "getippt");
  EXPECT_EQ(form->currentFile, "");
  EXPECT_EQ(form->GetText(), "");
  // The title bar shows that empty caption, not the program's name.
  EXPECT_EQ(form->Widget()->windowHandle()->title().trimmed().toStdString(), "");
  // The window title is not empty, yet it trims to nothing, so it consists of whitespace only.
  EXPECT_FALSE(form->Widget()->windowHandle()->title().isEmpty());
}

// Brief.rtf is opened first. Then a missing file, a file that is not RTF, and a save into a
// missing folder must each show their message and leave file, caption and text as they were.
TEST_F(Form5Test, DocumentsThatCannotBeReadOrWrittenAreReportedAndChangeNothing) {
  WriteFile("Brief.rtf", "{\\rtf1 Brief\\par}");
  services->fileDialog.Expect(false, std::string("C:\\Brief.rtf"));
  Choose(1003);
  ASSERT_EQ(form->GetText(), "Brief");
  WriteFile("kein rtf.rtf", "nur Text");
  struct Case {
    bool save;
    std::string path, caption, text;
  };
  const Case cases[] = {
      {false, "C:\\fehlt.rtf", "Öffnen", "Die Datei C:\\fehlt.rtf konnte nicht gelesen werden."},
      {false, "C:\\kein rtf.rtf", "Öffnen", "Die Datei C:\\kein rtf.rtf konnte nicht gelesen werden."},
      {true, "C:\\kein Ordner\\x.rtf", "Speichern", "Die Datei C:\\kein Ordner\\x.rtf konnte nicht geschrieben werden."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    services->fileDialog.Expect(c.save, c.path);
    services->messageBox.Expect(c.caption, c.text);
    // The save case uses Save As so that the queued dialog answer is asked for. A plain Save would
    // write to Brief.rtf without asking.
    Choose(c.save ? 1005 : 1003);
    EXPECT_EQ(services->messageBox.Pending(), 0u);
    EXPECT_EQ(form->currentFile, "C:\\Brief.rtf");
    EXPECT_EQ(form->GetText(), "Brief");
    EXPECT_EQ(form->Richtext_vorlage->GetText(), "Brief");
  }
  // The failed save must not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(drive / "kein Ordner"));
}

enum class Way { kKey, kMenu, kPopup, kToolbar };

// Sees a command go by; bound last, it runs before the form's handler.
struct CommandSeen : WObject {
  int count = 0;
  bool Hit(WObject*, WEventData*) {
    ++count;
    return false;
  }
};

// Each of the four ways cuts "Eisstock " to leave "Turnier", copies "Turn", then pastes it over
// "ier" to give "TurnTurn". Keys and menu pass three times through the menu items; the popup and
// toolbar never do.
TEST_F(Form5Test, CutCopyAndPasteInAllFourWaysThroughTheClipboard) {
  QClipboard* clip = QGuiApplication::clipboard();
  struct Case {
    Way way;
    const char* name;
  };
  const Case ways[] = {{Way::kKey, "accelerator"}, {Way::kMenu, "menu"}, {Way::kPopup, "context menu"},
                       {Way::kToolbar, "toolbar"}};
  // menu id, popup id, toolbar id, key of the three operations
  struct Op {
    int menu, popup, button;
    Qt::Key key;
  };
  // Each operation carries its menu id, popup id, toolbar button id and the key pressed with Ctrl.
  const Op cut{1008, 10000, 100, Qt::Key_X}, copy{1009, 10001, 101, Qt::Key_C}, paste{1010, 10002, 102, Qt::Key_V};
  auto run = [&](Way way, const Op& op) {
    switch (way) {
      case Way::kKey: QTest::keyClick(Edit(), op.key, Qt::ControlModifier); break;
      case Way::kMenu: form->menu_vorlage->FindItem(op.menu)->Choose(); break;
      case Way::kPopup: form->popup_1->FindItem(op.popup)->Choose(); break;
      case Way::kToolbar: form->toolb_1->PressButton(op.button); break;
    }
  };
  // The keys go through the menu's accelerators, not the box's own keys.
  CommandSeen seen;
  for (const Op* op : {&cut, &copy, &paste})
    form->menu_vorlage->FindItem(op->menu)->AddEventHandler(ClickEvent, &seen, WHandler(&CommandSeen::Hit));
  for (const Case& w : ways) {
    SCOPED_TRACE(w.name);
    const int before = seen.count;
    form->Richtext_vorlage->SetText("Eisstock Turnier");
    // The clipboard is preset on every round, so text left from an earlier way cannot pass the
    // check.
    clip->setText("vorher");
    form->Richtext_vorlage->SetSelection(0, 9);
    run(w.way, cut);
    EXPECT_EQ(clip->text().toStdString(), "Eisstock ");
    EXPECT_EQ(form->Richtext_vorlage->GetText(), "Turnier");
    form->Richtext_vorlage->SetSelection(0, 4);
    run(w.way, copy);
    EXPECT_EQ(clip->text().toStdString(), "Turn");
    EXPECT_EQ(form->Richtext_vorlage->GetText(), "Turnier");
    // Paste replaces the selection.
    form->Richtext_vorlage->SetSelection(4, 7);
    run(w.way, paste);
    EXPECT_EQ(form->Richtext_vorlage->GetText(), "TurnTurn");
    EXPECT_EQ(seen.count - before, w.way == Way::kKey || w.way == Way::kMenu ? 3 : 0);
  }
}

TEST_F(Form5Test, PastedFormattingStaysInTheDocument) {
  // The text is "fett" in bold, a space and "normal", eleven characters in all. The empty
  // selection at 11 puts the paste at the end, where the copied bold "fett" becomes a third run.
  form->Richtext_vorlage->SetRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b fett\\b0  normal\\par}");
  form->Richtext_vorlage->SetSelection(0, 4);
  form->CopyText();
  form->Richtext_vorlage->SetSelection(11, 11);
  form->PasteText();
  const rtf::RichDocument d = form->Richtext_vorlage->GetDocument();
  ASSERT_EQ(d.paragraphs.size(), 1u);
  ASSERT_EQ(d.paragraphs[0].runs.size(), 3u);
  EXPECT_EQ(d.paragraphs[0].runs[2].text, "fett");
  EXPECT_TRUE(d.paragraphs[0].runs[2].style.bold);
}

// Ctrl+N, Ctrl+P and the menu commands 1001 and 1006 leave the text as it is, keep the window open
// and show no dialog.
TEST_F(Form5Test, NewAndPrintDoNothing) {
  form->Richtext_vorlage->SetText("bleibt");
  for (Qt::Key key : {Qt::Key_N, Qt::Key_P}) QTest::keyClick(Edit(), key, Qt::ControlModifier);
  Choose(1001);
  Choose(1006);
  EXPECT_EQ(form->Richtext_vorlage->GetText(), "bleibt");
  EXPECT_TRUE(form->IsValid());
  EXPECT_TRUE(services->fileDialog.Shown().empty());
}

TEST_F(Form5Test, CloseAndReopenStartsEmptyWithoutACurrentFile) {
  WriteFile("Brief.rtf", "{\\rtf1 Brief\\par}");
  services->fileDialog.Expect(false, std::string("C:\\Brief.rtf"));
  Choose(1003);
  // A second open changes nothing.
  EXPECT_FALSE(form->CreateWindowFromResource(nullptr));
  EXPECT_EQ(form->Richtext_vorlage->GetText(), "Brief");
  EXPECT_EQ(form->GetText(), "Brief");
  // "S&chließen" closes the window and clears the control pointer. The window built next starts
  // with the resource caption, an empty box and no current file.
  Choose(1002);
  EXPECT_FALSE(form->IsValid());
  EXPECT_EQ(form->Richtext_vorlage, nullptr);
  ASSERT_TRUE(form->CreateWindowFromResource(nullptr));
  EXPECT_EQ(form->GetText(), "Vorlage");
  EXPECT_EQ(form->Richtext_vorlage->GetText(), "");
  EXPECT_EQ(form->currentFile, "");
  // So its first save asks for a name and leaves the earlier file alone.
  services->fileDialog.Expect(true, std::nullopt);
  Choose(1004);
  // Two dialogs in all: the open and this cancelled save. Brief.rtf keeps its bytes.
  EXPECT_EQ(services->fileDialog.Shown().size(), 2u);
  EXPECT_EQ(ReadFile("Brief.rtf"), "{\\rtf1 Brief\\par}");
}

}  // namespace
}  // namespace pirol::testing
