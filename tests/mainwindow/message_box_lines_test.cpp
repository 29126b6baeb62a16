// The numbered warnings in the real message box: each line of a text shows
// as it is given while it fits the screen, and only a line wider than the
// box may grow is broken. With PIROL_SHOT_HOLD=<file> the box of warning 24
// stays on the screen until that file exists, so that a picture can be
// taken from outside (tools/screenshot-message-box.sh).
#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/mainwindow/first_road_fixture.h"
#include "ui/qt_services.h"

namespace pirol::testing {
namespace {

class Recorder : public MessageBoxService {
 public:
  MessageAnswer Show(const MessageBoxRequest& r) override {
    shown.push_back(r);
    return MessageAnswer::Ok;
  }
  std::vector<MessageBoxRequest> shown;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

std::string Flat(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

class MessageBoxLines : public FirstRoad {
 protected:
  // Every warning of the table, as the main window asks for it.
  std::vector<MessageBoxRequest> Warnings() {
    Recorder recorder;
    MessageBoxService* before = SetMessageBoxService(&recorder);
    for (int code = 0; code <= 40; ++code) form->ShowMessage(code);
    SetMessageBoxService(before);
    return recorder.shown;
  }
  MessageBoxRequest Warning(int code) {
    Recorder recorder;
    MessageBoxService* before = SetMessageBoxService(&recorder);
    form->ShowMessage(code);
    SetMessageBoxService(before);
    return recorder.shown.at(0);
  }
  static QLabel* TextLabel(QMessageBox& box) { return box.findChild<QLabel*>("qt_msgbox_label"); }
  static int Width(const QLabel* label, const std::string& line) {
    return QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(line));
  }
};

TEST_F(MessageBoxLines, TheLinesOfAWarningShowAsGivenAndOnlyALineTooWideIsBroken) {
  const std::vector<MessageBoxRequest> warnings = Warnings();
  ASSERT_EQ(warnings.size(), 13u);
  // Warning 24, and the warning with the widest line.
  auto widest = [](const MessageBoxRequest& r) {
    const QFontMetrics fm(QApplication::font());
    int w = 0;
    for (const std::string& line : Lines(r.text)) w = std::max(w, fm.horizontalAdvance(QString::fromStdString(line)));
    return w;
  };
  const MessageBoxRequest& wide = *std::max_element(
      warnings.begin(), warnings.end(), [&](const auto& a, const auto& b) { return widest(a) < widest(b); });
  const MessageBoxRequest abort = Warning(24);
  ASSERT_EQ(Lines(abort.text).size(), 2u);

  struct Case {
    const MessageBoxRequest& request;
    int screen;
    bool asGiven;
  };
  const Case cases[] = {{abort, 1920, true}, {abort, 1280, true}, {abort, 640, false},
                        {wide, 1280, true}, {wide, 640, false}};
  for (const Case& c : cases) {
    const MessageBoxRequest& r = c.request;
    SCOPED_TRACE(r.text + " on " + std::to_string(c.screen));
    std::unique_ptr<QMessageBox> box = MakeMessageBox(r, c.screen);
    box->setWindowModality(Qt::NonModal);
    box->show();
    QApplication::processEvents();
    QLabel* label = TextLabel(*box);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->wordWrap());
    const std::string shown = label->text().toStdString();
    if (c.asGiven) {
      EXPECT_EQ(shown, r.text);
    } else {
      // Broken at blanks: more lines, the same words.
      EXPECT_GT(Lines(shown).size(), Lines(r.text).size()) << shown;
      EXPECT_EQ(Flat(shown), Flat(r.text));
    }
    // Each line within five eighths of the screen, the label wide enough
    // for each, and the box on the screen.
    int widestShown = 0;
    for (const std::string& line : Lines(shown)) {
      EXPECT_LE(Width(label, line), c.screen * 5 / 8) << line;
      widestShown = std::max(widestShown, Width(label, line));
    }
    EXPECT_GE(label->contentsRect().width(), widestShown);
    EXPECT_LE(box->width(), c.screen);
    box->hide();
  }
}

// On the screen the box shows on; held there for a picture on request.
TEST_F(MessageBoxLines, Warning24OnTheScreen) {
  const MessageBoxRequest r = Warning(24);
  std::unique_ptr<QMessageBox> box = MakeMessageBox(r);
  box->setWindowModality(Qt::NonModal);
  box->show();
  QApplication::processEvents();
  const int screen = box->screen()->availableGeometry().width();
  QLabel* label = TextLabel(*box);
  ASSERT_NE(label, nullptr);
  for (const std::string& line : Lines(label->text().toStdString())) EXPECT_LE(Width(label, line), screen * 5 / 8);
  EXPECT_LE(box->frameGeometry().right(), box->screen()->availableGeometry().right());
  EXPECT_GE(box->frameGeometry().left(), box->screen()->availableGeometry().left());
  const char* flag = std::getenv("PIROL_SHOT_HOLD");
  if (flag && *flag) {
    box->raise();
    box->activateWindow();
    const QDeadlineTimer deadline(60000);
    while (!std::filesystem::exists(flag) && !deadline.hasExpired()) QTest::qWait(100);
  }
}

}  // namespace
}  // namespace pirol::testing
