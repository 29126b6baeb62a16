// The final result from the results form: the three questions after the
// last round, the options' "ok" with the fixed-column text, and the output
// to the printer or to the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form3_test_support.h"
#include "output/result_text.h"
#include "ui/core/text.h"

namespace pirol::testing {
namespace {

using Answer = MessageAnswer;
constexpr const char kName[] = "Winter";

class Form3Final : public Form3Test {
 protected:
  void SetUp() override {
    Form3Test::SetUp();
    WriteScratch(kName, 4);
    WriteTeams(kName, Clubs(4));
    Open();
    // Three rounds; "Verein 1" wins every game 13:0, every other game is 5:5.
    for (int round = 0; round < 3; ++round) {
      for (int lane = 1; lane <= 2; ++lane) {
        const std::vector<std::string> l = Lane(lane);
        Type(BoxA(lane), l[0] == "Verein 1" ? "13" : l[1] == "Verein 1" ? "0" : "5");
        Type(BoxB(lane), l[1] == "Verein 1" ? "13" : l[0] == "Verein 1" ? "0" : "5");
      }
      if (round < 2) {
        MessageBox()
            .Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", Answer::No)
            .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", Answer::Yes);
        Click(form->cb_ok_Ergebnisse);
      }
    }
  }

  void ConfirmLastRound(Answer members, Answer promotion, Answer relegation) {
    MessageBox()
        .Expect("Endergebnis", "Wollen Sie das Endergebnis ausgeben", Answer::Yes)
        .Expect("Mannschaftsmitglieder", "Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?", members)
        .Expect("Aufsteiger", "Trennlinie 'Aufsteiger' drucken?", promotion)
        .Expect("Absteiger", "Trennlinie 'Absteiger' drucken?", relegation);
    Click(form->cb_ok_Ergebnisse);
    EXPECT_EQ(MessageBox().Pending(), 0u);
  }
  std::vector<std::string> TextLines() const { return SplitLines(form->richtext_endergebnis->GetText()); }
};

TEST_F(Form3Final, QuestionsShowTheCountBoxesOfTheYesAnswers) {
  ConfirmLastRound(Answer::Yes, Answer::No, Answer::Yes);
  EXPECT_TRUE(form->IsValid());
  EXPECT_FALSE(form->grid_Ergebnisse->GetVisible());
  EXPECT_TRUE(form->frame_ausdruck->GetVisible());
  EXPECT_TRUE(form->cb_ok_Ausdruck->GetVisible());
  EXPECT_TRUE(form->textb_anzahl_mannen->GetVisible());
  EXPECT_TRUE(form->label_anzahl_mannen->GetVisible());
  EXPECT_FALSE(form->textb_anzahl_aufsteiger->GetVisible());
  EXPECT_TRUE(form->textb_anzahl_absteiger->GetVisible());
  EXPECT_EQ(Focused(), "textb_anzahl_mannen");
  EXPECT_EQ(form->data.printMembers, 1);
  EXPECT_EQ(form->data.promotionLine, 0);
  EXPECT_EQ(form->data.relegationLine, 1);
  // The output choice comes only with the options' "ok".
  EXPECT_FALSE(form->frame_drucken->GetVisible());
  EXPECT_FALSE(form->cb_drucken->GetVisible());
}

TEST_F(Form3Final, OptionsOkWritesTheTextAndOffersTheOutput) {
  ConfirmLastRound(Answer::Yes, Answer::No, Answer::Yes);
  Type(form->textb_anzahl_mannen, "2");
  Type(form->textb_anzahl_absteiger, "1");
  Click(form->cb_ok_Ausdruck);
  EXPECT_TRUE(form->richtext_endergebnis->GetVisible());
  const std::vector<std::string> lines = TextLines();
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0] + "\n", kResultTextHeader);
  // The winner of every game heads the list, with 6 game points and 39:0.
  EXPECT_EQ(lines[1].substr(0, 26), " 1    Verein 1            ");
  EXPECT_EQ(lines[1].substr(29, 2), " 6");
  EXPECT_EQ(lines[1].substr(43, 2), "39");
  EXPECT_EQ(lines[1].substr(64), "0.0000");
  EXPECT_EQ(lines[2], "M1.1 M1.2 M1.3 M1.4 M1.5");
  EXPECT_EQ(lines[4].substr(0, 1), "M");  // rank 2 has its members too
  EXPECT_EQ(lines[6], std::string(72, '-'));
  EXPECT_EQ(lines[7].substr(0, 2), " 4");
  for (WWindow* w : std::initializer_list<WWindow*>{form->frame_drucken, form->label_drucken,
                                                    form->label_ohneBearbeitung, form->label_wordBearbeitung,
                                                    form->optb_ohne, form->optb_word, form->cb_drucken})
    EXPECT_TRUE(w->GetVisible()) << w->GetName();
  EXPECT_FALSE(form->optb_editor->GetVisible());
  EXPECT_FALSE(form->label_editorBearbeitung->GetVisible());
  EXPECT_EQ(Focused(), "optb_ohne");
}

TEST_F(Form3Final, OutputsByTheChosenOptionButton) {
  ConfirmLastRound(Answer::No, Answer::Yes, Answer::No);
  Type(form->textb_anzahl_aufsteiger, "1");
  Click(form->cb_ok_Ausdruck);
  const std::string text = form->richtext_endergebnis->GetText();
  EXPECT_EQ(text.find("M1.1"), std::string::npos);

  // Nothing chosen yet: the output's "ok" only hides the panels.
  Click(form->cb_drucken);
  EXPECT_EQ(Clipboard().Sets(), 0);
  EXPECT_EQ(Printer().DialogsShown(), 0);
  EXPECT_FALSE(form->richtext_endergebnis->GetVisible());
  EXPECT_TRUE(form->grid_Ergebnisse->GetVisible());
  EXPECT_FALSE(form->frame_ausdruck->GetVisible());
  EXPECT_FALSE(form->frame_drucken->GetVisible());
  EXPECT_FALSE(form->cb_drucken->GetVisible());
  EXPECT_TRUE(form->optb_word->GetVisible());

  // The clipboard with its hint. The grid is back, and what the options'
  // "ok" shows lies above it, in reach of the mouse.
  Click(form->cb_ok_Ausdruck);
  const QObjectList& siblings = form->grid_Ergebnisse->Widget()->parentWidget()->children();
  const auto gridAt = siblings.indexOf(form->grid_Ergebnisse->Widget());
  for (WWindow* w : std::initializer_list<WWindow*>{form->richtext_endergebnis, form->cb_ok_Ausdruck,
                                                    form->optb_word, form->cb_drucken})
    EXPECT_GT(siblings.indexOf(w->Widget()), gridAt) << w->GetName();
  Click(form->optb_word);
  MessageBox().Expect("Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein");
  Click(form->cb_drucken);
  EXPECT_EQ(Clipboard().GetText(), text);
  EXPECT_EQ(form->richtext_endergebnis->GetSelectedText(), text);

  // The choice stays until another button is clicked.
  Click(form->cb_ok_Ausdruck);
  MessageBox().Expect("Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein");
  Click(form->cb_drucken);
  EXPECT_EQ(Clipboard().Sets(), 2);

  // The printer: the winners list from the form's own ranking.
  Click(form->cb_ok_Ausdruck);
  Click(form->optb_ohne);
  Click(form->cb_drucken);
  EXPECT_EQ(Printer().DialogsShown(), 1);
  ASSERT_EQ(Printer().Record().documents.size(), 1u);
  EXPECT_EQ(Printer().Record().documents[0].name, "Endergebnis");
  EXPECT_NE(Printer().Record().FindText("Siegerliste"), nullptr);
  EXPECT_NE(Printer().Record().FindText("Verein 1"), nullptr);
  EXPECT_NE(Printer().Record().FindText(std::string(154, '-')), nullptr);
  EXPECT_NE(Printer().Record().FindText("Wettkampf Leiter"), nullptr);
}

// However long the text in the box, the clipboard gets all of it, and the
// box shows all of it selected.
TEST_F(Form3Final, TheClipboardTakesTheWholeTextHoweverLong) {
  ConfirmLastRound(Answer::No, Answer::No, Answer::No);
  Click(form->cb_ok_Ausdruck);
  std::string text = form->richtext_endergebnis->GetText();
  while (CharCount(text) < 4000) text += "Jörg Müllerhöß-Oberländer  Größlmüller\n";
  form->richtext_endergebnis->SetText(text);
  const std::string shown = form->richtext_endergebnis->GetText();
  ASSERT_GE(CharCount(shown), 4000u);
  Click(form->optb_word);
  MessageBox().Expect("Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein");
  Click(form->cb_drucken);
  EXPECT_EQ(MessageBox().Pending(), 0u);
  EXPECT_EQ(Clipboard().GetText(), shown);
  EXPECT_EQ(form->richtext_endergebnis->GetSelectedText(), shown);
}

// The options of one output do not carry over when the next answers differ.
TEST_F(Form3Final, ASecondOutputTakesTheNewAnswers) {
  ConfirmLastRound(Answer::Yes, Answer::No, Answer::No);
  Type(form->textb_anzahl_mannen, "4");
  Click(form->cb_ok_Ausdruck);
  EXPECT_NE(form->richtext_endergebnis->GetText().find("M4.5"), std::string::npos);
  Click(form->cb_abbrechen_Erg);
  QApplication::processEvents();
  Open();
  ChooseRound(2);
  ConfirmLastRound(Answer::No, Answer::No, Answer::No);
  Click(form->cb_ok_Ausdruck);
  EXPECT_EQ(form->richtext_endergebnis->GetText().find("M4.5"), std::string::npos);
  EXPECT_EQ(TextLines().size(), 6u);  // header, four teams, the empty line before the note
}

}  // namespace
}  // namespace pirol::testing
