// The toolkit's own boxes and dialogs speak German whatever the locale the
// tests run under (CI's is C): the real Qt message box of the program, not
// the scripted one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/offscreen_qt.h"
#include "ui/application.h"
#include "ui/qt_services.h"

namespace pirol::testing {
namespace {

// Button texts as the user reads them, without the mnemonic marks.
std::vector<std::string> ButtonTexts(const QList<QAbstractButton*>& buttons) {
  std::vector<std::string> texts;
  for (QAbstractButton* b : buttons) texts.push_back(b->text().remove('&').toStdString());
  return texts;
}

class GermanDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(InstallGermanTranslations()) << "qtbase_de.qm is not installed";
  }
};

TEST_F(GermanDialogs, QuestionAndNoticeBoxesHaveGermanButtons) {
  struct Case {
    MessageButtons buttons;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {MessageButtons::YesNo, {"Ja", "Nein"}},
      {MessageButtons::Ok, {"OK"}},
  };
  for (const Case& c : cases) {
    MessageBoxRequest r;
    r.caption = "Frage";
    r.text = "Weiter?";
    r.buttons = c.buttons;
    std::unique_ptr<QMessageBox> box = MakeMessageBox(r);
    std::vector<std::string> texts;
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
      if (QAbstractButton* button = box->button(b)) texts.push_back(button->text().remove('&').toStdString());
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(box->windowTitle().toStdString(), "Frage");
  }
}

TEST_F(GermanDialogs, TheAnswerIsTheButtonPressed) {
  const std::pair<const char*, MessageAnswer> cases[] = {{"Nein", MessageAnswer::No},
                                                         {"Ja", MessageAnswer::Yes}};
  for (const auto& [press, answer] : cases) {
    std::vector<std::string> seen;
    // Pressed as soon as the box shows; the box is never left waiting.
    QTimer::singleShot(0, [&seen, press = press] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen = ButtonTexts(box->buttons());
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == QLatin1String(press)) b->click();
    });
    MessageBoxRequest r;
    r.caption = "Speichern";
    r.text = "Turnier speichern?";
    r.icon = MessageIcon::Question;
    r.buttons = MessageButtons::YesNo;
    EXPECT_EQ(RunMessageBox(r), answer) << press;
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"Ja", "Nein"}));
  }
}

// Return presses the default button: Yes unless the question asks for No
// (a Yes that would destroy what is stored).
TEST_F(GermanDialogs, ReturnPressesTheDefaultAnswer) {
  for (const MessageAnswer defaultAnswer : {MessageAnswer::Yes, MessageAnswer::No}) {
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    MessageBoxRequest r;
    r.caption = "Speichern";
    r.text = "Überschreiben?";
    r.icon = MessageIcon::Question;
    r.buttons = MessageButtons::YesNo;
    r.defaultAnswer = defaultAnswer;
    EXPECT_EQ(RunMessageBox(r), defaultAnswer);
  }
}

TEST_F(GermanDialogs, FileDialogIsGerman) {
  QFileDialog dialog(nullptr, QString(), QDir::tempPath());
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(ButtonTexts({buttons->button(QDialogButtonBox::Cancel)}), std::vector<std::string>{"Abbrechen"});
  EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text().remove('&').toStdString(), "Öffnen");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text().remove('&').toStdString(), "Speichern");
}

}  // namespace
}  // namespace pirol::testing
