// The editors opened from the main window: the menu items are inactive, the
// handlers open each editor once, the counts of the mode editor outlive its
// window, and the editors close with the main window.
#include <QPointer>

#include "editors/form2.h"
#include "editors/form5.h"
#include "mainwindow/first_road_fixture.h"

namespace pirol::testing {
namespace {

constexpr int kModeEditor = 1026, kTemplateEditor = 1027;

class EditorsFromMainWindow : public FirstRoad {};

TEST_F(EditorsFromMainWindow, InactiveItemsOpenNothing) {
  EXPECT_FALSE(Menu(kModeEditor));
  EXPECT_FALSE(Menu(kTemplateEditor));
  QTest::keyClick(form->Widget(), Qt::Key_E, Qt::ControlModifier);
  ASSERT_NE(form->form2, nullptr);
  ASSERT_NE(form->form5, nullptr);
  EXPECT_FALSE(form->form2->IsValid());
  EXPECT_FALSE(form->form5->IsValid());
}

TEST_F(EditorsFromMainWindow, ModeEditorOpensOnceAndKeepsItsCounts) {
  Form2* f2 = form->form2;
  EXPECT_FALSE(form->menu_Modus_entwickeln_Click(nullptr, nullptr));
  ASSERT_TRUE(f2->IsValid());
  EXPECT_EQ(f2->GetParent(), form);
  EXPECT_EQ(f2->GetText(), "Modus eingeben");
  f2->txt_anzBahnen->SetText("3");
  f2->txt_anzRunden->SetText("7");
  f2->txt_anzAussetzer->SetText("1");
  f2->cb_Eingaben_Modus->Click();
  f2->txt_ansch->SetText("4");
  f2->cb_Bahn->Click();
  const std::string text = f2->rtb_5_einf->GetText();
  // A second open neither opens another editor nor clears this one.
  const auto forms = QApplication::topLevelWidgets().size();
  EXPECT_FALSE(form->menu_Modus_entwickeln_Click(nullptr, nullptr));
  EXPECT_EQ(QApplication::topLevelWidgets().size(), forms);
  EXPECT_EQ(f2->rtb_5_einf->GetText(), text);
  EXPECT_EQ(f2->txt_ansch->GetText(), "");

  ASSERT_TRUE(f2->Close());
  EXPECT_FALSE(f2->IsValid());
  form->menu_Modus_entwickeln_Click(nullptr, nullptr);
  ASSERT_TRUE(f2->IsValid());
  EXPECT_EQ(f2->rtb_5_einf->GetText(), "");
  EXPECT_EQ(f2->laneCount, 3);
  EXPECT_EQ(f2->roundCount, 7);
  EXPECT_EQ(f2->byeCount, 1);
  // The kept counts go on: lane 3 is the last lane of the round.
  f2->txt_Runde->SetText("1");
  f2->txt_bahn->SetText("3");
  f2->cb_Bahn->Click();
  EXPECT_EQ(f2->Widget()->focusWidget(), f2->txt_aussetzer1->Widget());
}

TEST_F(EditorsFromMainWindow, TemplateEditorOpensOnceAndClosesWithTheMainWindow) {
  Form5* f5 = form->form5;
  EXPECT_FALSE(form->menu_Vorlage_entwickeln_Click(nullptr, nullptr));
  ASSERT_TRUE(f5->IsValid());
  EXPECT_EQ(f5->GetParent(), form);
  EXPECT_EQ(f5->GetText(), "Vorlage");
  f5->Richtext_vorlage->SetText("Entwurf");
  EXPECT_FALSE(form->menu_Vorlage_entwickeln_Click(nullptr, nullptr));
  EXPECT_EQ(f5->Richtext_vorlage->GetText(), "Entwurf");
  form->menu_Modus_entwickeln_Click(nullptr, nullptr);
  ASSERT_TRUE(form->form2->IsValid());
  // Closing the main window closes both editors without a question; their
  // objects go with the main window's.
  const QPointer<QWidget> w5 = f5->Widget(), w2 = form->form2->Widget();
  MainWindowObject().Destroy();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w5.isNull());
  EXPECT_TRUE(w2.isNull());
  EXPECT_EQ(form->form2, nullptr);
  EXPECT_EQ(form->form5, nullptr);
}

}  // namespace
}  // namespace pirol::testing
