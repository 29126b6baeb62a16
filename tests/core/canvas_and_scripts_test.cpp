// The canvas states every printout relies on, and the scripted services
// that stand in for the dialogs in tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/core/dialogs.h"
#include "ui/core/recording_canvas.h"
#include "ui/core/scripted_dialogs.h"

namespace pirol {
namespace {

using Calls = std::vector<std::string>;

// Each case draws on a fresh canvas that is destroyed before the check, so the record also holds
// the page and document ends the canvas adds on destruction. For example, in "a second page ends
// the first", the second StartPage first emits EndPage, and destruction adds the last EndPage and
// EndDoc.
TEST(RecordingCanvas, FollowsTheDocumentAndPageStates) {
  struct Case {
    const char* name;
    void (*draw)(WCanvas&);
    Calls calls;  // what the canvas really did, including its own end
  };
  const Case cases[] = {
      {"page outside a document is not started",
       [](WCanvas& c) { c.StartPage(); c.TextAt(1, 2, "x"); },
       {"TextAt 1 2 x"}},
      {"a second page ends the first",
       [](WCanvas& c) { c.StartDoc("D"); c.StartPage(); c.StartPage(); },
       {"StartDoc D", "StartPage", "EndPage", "StartPage", "EndPage", "EndDoc"}},
      {"a second document ends page and document",
       [](WCanvas& c) { c.StartDoc("A"); c.StartPage(); c.StartDoc("B"); },
       {"StartDoc A", "StartPage", "EndPage", "EndDoc", "StartDoc B", "EndDoc"}},
      {"ending the document ends the page",
       [](WCanvas& c) { c.StartDoc("A"); c.StartPage(); c.EndDoc(); c.EndDoc(); c.EndPage(); },
       {"StartDoc A", "StartPage", "EndPage", "EndDoc"}},
  };
  for (const Case& c : cases) {
    CanvasRecord record;
    {
      RecordingCanvas canvas(&record);
      c.draw(canvas);
    }
    // The record shows the steps that happened: calls that did nothing are
    // missing, the drawing calls are always there.
    EXPECT_EQ(record.calls, c.calls) << c.name;
  }
}

// Font, pen and alignment set before the first page still apply on both pages, so settings are not
// reset by StartPage or EndPage.
TEST(RecordingCanvas, DrawingKeepsFontPenAndAlignmentAcrossPages) {
  CanvasRecord record;
  {
    RecordingCanvas canvas(&record);
    canvas.StartDoc("Kehrkarten");
    canvas.SetFont("100.Arial");
    canvas.SetPen(10);
    canvas.SetTextAlign(kAlignCenter);
    canvas.StartPage();
    canvas.TextAt(100, 300, "Runde 1");
    canvas.EndPage();
    canvas.Line(0, 0, 5, 5);  // between pages: nowhere
    canvas.StartPage();
    canvas.Line(100, 200, 4600, 200);
    canvas.TextAt(50, 60, "Bahn");
    canvas.ClippedTextAt(303, 540, 742, "Eisstockfreunde Großköllnbach");
  }
  ASSERT_EQ(record.documents.size(), 1u);
  EXPECT_EQ(record.documents[0].name, "Kehrkarten");
  // Two pages and ended is true, although EndDoc is never called here: destroying the canvas ends
  // the document.
  EXPECT_EQ(record.documents[0].pages, 2);
  EXPECT_TRUE(record.documents[0].ended);
  // The one Line drawn between EndPage and StartPage is only counted, not stored on any page.
  EXPECT_EQ(record.droppedDrawings, 1);
  ASSERT_EQ(record.texts.size(), 3u);
  const DrawnText& second = record.texts[1];
  // Pages count from 0 within a document: "Runde 1" is on page 0, and "Bahn" is the second text,
  // on page 1.
  EXPECT_EQ(second.page, 1);
  EXPECT_EQ(second.font, "100.Arial");
  EXPECT_EQ(second.align, kAlignCenter);
  ASSERT_EQ(record.LinesOn(0, 1).size(), 1u);
  EXPECT_EQ(record.LinesOn(0, 1)[0].pen, 10);
  EXPECT_EQ(record.FindText("Runde 1")->y, 300);
  // A clipped text keeps its whole text and the width of its box.
  EXPECT_EQ(second.clipWidth, -1);
  const DrawnText& clipped = record.texts[2];
  EXPECT_EQ(clipped.text, "Eisstockfreunde Großköllnbach");
  EXPECT_EQ(clipped.clipWidth, 742);
  EXPECT_EQ(clipped.font, "100.Arial");
  EXPECT_EQ(record.calls.back(), "EndDoc");
  // The last three calls are the clipped text, then the EndPage and EndDoc the canvas adds as it
  // is destroyed.
  EXPECT_EQ(record.calls[record.calls.size() - 3], "ClippedTextAt 303 540 742 Eisstockfreunde Großköllnbach");
}

// Collects each failure a scripted service reports. The reporter captures this, so a Failures must
// outlive every service given its reporter; each test declares it first.
class Failures {
 public:
  ScriptFailureReporter Reporter() {
    return [this](const std::string& m) { messages.push_back(m); };
  }
  std::vector<std::string> messages;
};

// Caption and text must match exactly, trailing blanks included, and the scripted answer must fit
// the buttons. On any mismatch the box fails once and, as the cases expect, answers No to Yes/No
// and Ok to OK. Shown() lists every box shown, matching or not.
TEST(ScriptedMessageBox, AnswersTheScriptAndFailsOnEveryOtherBox) {
  using Box = ScriptedMessageBox::Expected;
  struct Shown {
    const char* caption;
    const char* text;
    MessageButtons buttons;
    MessageAnswer answer;  // what the box gives back
  };
  struct Case {
    const char* name;
    std::vector<Box> script;
    std::vector<Shown> shown;
    std::size_t failures;  // including the expected boxes never shown
  };
  const auto YesNo = MessageButtons::YesNo;
  const auto Ok = MessageButtons::Ok;
  const Case cases[] = {
      {"as scripted",
       {{"Speichern", "Wollen Sie das Turnier speichern?", MessageAnswer::Yes},
        {"Turniername", "Bitte mindestens Turniername eingeben ", MessageAnswer::Ok}},
       {{"Speichern", "Wollen Sie das Turnier speichern?", YesNo, MessageAnswer::Yes},
        {"Turniername", "Bitte mindestens Turniername eingeben ", Ok, MessageAnswer::Ok}},
       0},
      {"unexpected box", {}, {{"Drucken", "?", YesNo, MessageAnswer::No}}, 1},
      {"text differs by its trailing blank",
       {{"Turniername", "Bitte mindestens Turniername eingeben ", MessageAnswer::Ok}},
       {{"Turniername", "Bitte mindestens Turniername eingeben", Ok, MessageAnswer::Ok}},
       1},
      {"other caption", {{"Drucken", "x", MessageAnswer::Yes}},
       {{"Endergebnis", "x", YesNo, MessageAnswer::No}}, 1},
      {"scripted box never shown", {{"Drucken", "x", MessageAnswer::Yes}}, {}, 1},
      {"Yes scripted for an OK box", {{"Info", "x", MessageAnswer::Yes}},
       {{"Info", "x", Ok, MessageAnswer::Ok}}, 1},
  };
  for (const Case& c : cases) {
    Failures f;
    ScriptedMessageBox box(f.Reporter());
    for (const Box& b : c.script) box.Expect(b.caption, b.text, b.answer);
    MessageBoxService* old = SetMessageBoxService(&box);
    for (const Shown& s : c.shown)
      EXPECT_EQ(WMessageBox::Show(s.caption, s.text, MessageIcon::Question, s.buttons), s.answer)
          << c.name;
    // Restoring the previous service before the next case keeps one case's script from answering
    // another case's boxes.
    SetMessageBoxService(old);
    // Reports each scripted box still unshown; this is where "scripted box never shown" gets its
    // one failure.
    box.VerifyAllShown();
    EXPECT_EQ(f.messages.size(), c.failures) << c.name;
    EXPECT_EQ(box.Shown().size(), c.shown.size()) << c.name;
  }
}

// Destroying the box without calling VerifyAllShown still reports the unshown expectation, and the
// message names its caption.
TEST(ScriptedMessageBox, ExpectedBoxNeverShownFailsAtTheEnd) {
  Failures f;
  {
    ScriptedMessageBox box(f.Reporter());
    box.Expect("Endergebnis", "Wollen Sie das Endergebnis ausgeben", MessageAnswer::No);
  }
  ASSERT_EQ(f.messages.size(), 1u);
  EXPECT_NE(f.messages[0].find("Endergebnis"), std::string::npos);
}

// ScriptedServices installs scripted print dialog, clipboard, help and file dialog for its
// lifetime, and puts the fallbacks back when it is destroyed, as the last three checks show.
TEST(ScriptedServices, InstallAndRestoreEveryService) {
  ASSERT_TRUE(IsFallbackPrintService());
  {
    ScriptedServices s;
    s.printDialog.Answer(false);
    WPrintDialog dialog;
    // The scripted false is used up by this first Show. The next Show returns true and gives a
    // canvas that records into the service's own record.
    EXPECT_FALSE(dialog.Show());
    EXPECT_EQ(dialog.GetPrinterCanvas(), nullptr);
    EXPECT_TRUE(dialog.Show());
    dialog.GetPrinterCanvas()->StartDoc("Endergebnis");
    EXPECT_EQ(s.printDialog.Record().documents.at(0).name, "Endergebnis");

    WClipboard::SetText("Ergebnis");
    EXPECT_EQ(s.clipboard.GetText(), "Ergebnis");

    WHelp::SetHelpFile("C:\\Pirol_07\\Hilfe_4.hlp");
    WHelp::ShowContext(20);
    WHelp::ShowContents();
    ASSERT_EQ(s.help.Requests().size(), 2u);
    EXPECT_EQ(s.help.Requests()[0].contextId, 20);
    // ShowContents is recorded with context id -1, and both requests carry the help file set
    // before them.
    EXPECT_EQ(s.help.Requests()[1].contextId, -1);
    EXPECT_EQ(s.help.Requests()[0].helpFile, "C:\\Pirol_07\\Hilfe_4.hlp");

    // Answers are used in order: ShowOpen accepts with the given name, and ShowSave is cancelled.
    s.fileDialog.Expect(false, std::string("C:\\Pirol_07\\Turniere\\Cup.rtf")).Expect(true, std::nullopt);
    WFileDialog files;
    files.SetFileName("C:\\Pirol_07\\Turniere\\*.rtf");
    EXPECT_TRUE(files.ShowOpen());
    EXPECT_EQ(files.GetFileName(), "C:\\Pirol_07\\Turniere\\Cup.rtf");
    EXPECT_FALSE(files.ShowSave());
    // A cancelled dialog, scripted with nullopt, leaves the file name from the previous dialog
    // unchanged.
    EXPECT_EQ(files.GetFileName(), "C:\\Pirol_07\\Turniere\\Cup.rtf");
    // The service records the file name the dialog opened with, here the pattern, not the chosen
    // file.
    EXPECT_EQ(s.fileDialog.Shown().at(0).fileName, "C:\\Pirol_07\\Turniere\\*.rtf");
  }
  EXPECT_TRUE(IsFallbackPrintService());
  EXPECT_TRUE(IsFallbackMessageBoxService());
  EXPECT_EQ(WHelp::GetHelpFile(), "");
}

}  // namespace
}  // namespace pirol
