// Which boxes Escape and a close from outside answer: a question of only
// "Ja" and "Nein" stays open until one of the two is pressed; a notice with
// "OK" closes as before. The real Qt box of the program, driven by key and
// close events while it runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "support/offscreen_qt.h"
#include "ui/application.h"
#include "ui/qt_services.h"

namespace pirol::testing {
namespace {

// The ways a user leaves a box without pressing one of its buttons.
struct Way {
  const char* name;
  std::function<void(QMessageBox*)> leave;
};

const std::vector<Way>& Ways() {
  static const std::vector<Way> ways = {
      {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
      // The window system's close, as the close box and Alt+F4 send it.
      {"window close", [](QMessageBox* box) { box->windowHandle()->close(); }},
      {"widget close", [](QMessageBox* box) { box->close(); }},
  };
  return ways;
}

class MessageBoxEscape : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureOffscreenApplication();
    ASSERT_TRUE(InstallGermanTranslations()) << "qtbase_de.qm is not installed";
  }

  // Runs the box; once it shows, leaves it the given way and notes whether
  // it is still open, then presses the button `press` if it is.
  MessageAnswer Run(MessageButtons buttons, const Way& way, const char* press, bool& stayedOpen) {
    stayedOpen = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      way.leave(box);
      // A mnemonic presses its button after a short animation.
      (void)QTest::qWaitFor([box] { return !box->isVisible(); }, 400);
      stayedOpen = box->isVisible();
      if (!stayedOpen) return;
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == QLatin1String(press)) b->click();
    });
    MessageBoxRequest r;
    r.caption = "Speichern";
    r.text = "Wollen Sie das Turnier speichern?";
    r.icon = buttons == MessageButtons::YesNo ? MessageIcon::Question : MessageIcon::Exclamation;
    r.buttons = buttons;
    return RunMessageBox(r);
  }
};

TEST_F(MessageBoxEscape, AYesNoQuestionIsAnsweredOnlyByItsButtons) {
  for (const Way& way : Ways()) {
    for (const auto& [press, answer] : {std::pair{"Nein", MessageAnswer::No}, std::pair{"Ja", MessageAnswer::Yes}}) {
      SCOPED_TRACE(std::string(way.name) + ", then " + press);
      bool stayedOpen = false;
      EXPECT_EQ(Run(MessageButtons::YesNo, way, press, stayedOpen), answer);
      EXPECT_TRUE(stayedOpen);
    }
  }
}

TEST_F(MessageBoxEscape, ANoticeWithOkClosesOnEscapeAndOnClose) {
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.name);
    bool stayedOpen = true;
    EXPECT_EQ(Run(MessageButtons::Ok, way, "OK", stayedOpen), MessageAnswer::Ok);
    EXPECT_FALSE(stayedOpen);
  }
}

// The keys a question keeps: its mnemonics and Return on the default "Ja".
TEST_F(MessageBoxEscape, AQuestionStillTakesItsKeys) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    MessageAnswer answer;
  } cases[] = {
      {Qt::Key_N, Qt::NoModifier, MessageAnswer::No},
      {Qt::Key_J, Qt::NoModifier, MessageAnswer::Yes},
      {Qt::Key_Return, Qt::NoModifier, MessageAnswer::Yes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    const Way key{"key", [&c](QMessageBox* box) { QTest::keyClick(box, c.key, c.mods); }};
    bool stayedOpen = true;
    // A box left open by the key would be answered "Ja" and fail the No case.
    EXPECT_EQ(Run(MessageButtons::YesNo, key, "Ja", stayedOpen), c.answer);
    EXPECT_FALSE(stayedOpen);
  }
}

}  // namespace
}  // namespace pirol::testing
