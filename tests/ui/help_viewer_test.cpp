// The help viewer as a person uses it: one window that shows the page asked
// for, the contents one click away, back and forward, and its own message
// when the document or the page is missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "ui/help_viewer.h"

namespace pirol {
namespace {

// The help file every request names; WriteDocument writes the file the tests expect behind this
// path, under root_.
const char kFile[] = "C:\\Pirol_07\\Hilfe_4.hlp";

// Sections "contents", "topic-1" and "topic-2"; the tests expect context id 1 to show topic-1 and
// 2 to show topic-2, and the contents' first link leads to topic-1.
const char kDocument[] = R"(<html><body>
<section id="contents"><h1>Inhalt</h1>
<p><a href="#topic-1">Erstes Thema</a> und <a href="#topic-2">Zweites Thema</a></p></section>
<section id="topic-1"><h2>Erstes Thema</h2><p>Text eins.</p>
<p><a href="#topic-2">Weiter</a> <a href="#contents">Zum Inhalt</a></p></section>
<section id="topic-2"><h2>Zweites Thema</h2><p>Text zwei.</p></section>
</body></html>)";

// Each test starts with a viewer that has shown nothing; TearDown closes it before the drive
// fixture tears down.
class HelpViewerTest : public DriveCFixture {
 protected:
  void SetUp() override {
    DriveCFixture::SetUp();
    EnsureOffscreenApplication();
  }
  void TearDown() override {
    viewer_.Close();
    DriveCFixture::TearDown();
  }
  // Creates the folder and writes or overwrites the file in binary mode, so the text is stored
  // byte for byte.
  void WriteDocument(const std::string& text) {
    std::filesystem::create_directories(root_ / "Pirol_07");
    std::ofstream(root_ / "Pirol_07" / "Hilfe_4.hlp", std::ios::binary) << text;
  }
  // What the reader sees: the browser's text without markup.
  std::string Shown() const { return viewer_.Browser()->toPlainText().toStdString(); }
  // Counts visible top-level widgets named helpViewer, so a second viewer window would show as 2.
  static int VisibleViewerWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "helpViewer" && w->isVisible()) ++n;
    return n;
  }
  // True when any message box is on screen; errors must appear in the viewer itself, not in a box.
  static bool MessageBoxShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
    return false;
  }
  static bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  HelpViewer viewer_;
};

TEST_F(HelpViewerTest, ShowsOnlyTheTopicAskedForAndReplacesItInTheSameWindow) {
  WriteDocument(kDocument);
  // The first request creates and shows the window with topic-1 alone; the title joins "Hilfe"
  // with the section's heading.
  viewer_.ShowContext(kFile, 1);
  ASSERT_NE(viewer_.Window(), nullptr);
  QWidget* window = viewer_.Window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(viewer_.CurrentPage(), "topic-1");
  EXPECT_TRUE(viewer_.CurrentPageFound());
  EXPECT_TRUE(Contains(Shown(), "Erstes Thema"));
  EXPECT_TRUE(Contains(Shown(), "Text eins."));
  EXPECT_FALSE(Contains(Shown(), "Text zwei."));
  EXPECT_EQ(window->windowTitle().toStdString(), "Hilfe – Erstes Thema");

  // Fourteen requests in a row, as one choice on the results form makes.
  for (int i = 0; i < 14; ++i) viewer_.ShowContext(kFile, 2);
  // Repeated requests reuse the same window and replace its page.
  EXPECT_EQ(viewer_.Window(), window);
  EXPECT_EQ(VisibleViewerWindows(), 1);
  EXPECT_EQ(viewer_.CurrentPage(), "topic-2");
  EXPECT_TRUE(Contains(Shown(), "Text zwei."));
  EXPECT_FALSE(Contains(Shown(), "Text eins."));
  // They make one step to go back over, not fourteen.
  ASSERT_TRUE(viewer_.BackButton()->isEnabled());
  // Back from topic-2 returns to topic-1, which has no earlier page, so Back turns off and Forward
  // turns on.
  QTest::mouseClick(viewer_.BackButton(), Qt::LeftButton);
  EXPECT_EQ(viewer_.CurrentPage(), "topic-1");
  EXPECT_FALSE(viewer_.BackButton()->isEnabled());
  EXPECT_TRUE(viewer_.ForwardButton()->isEnabled());
}

TEST_F(HelpViewerTest, ContentsLinksBackAndForward) {
  WriteDocument(kDocument);
  viewer_.ShowContext(kFile, 2);
  // A first page has no history in either direction.
  EXPECT_FALSE(viewer_.BackButton()->isEnabled());
  EXPECT_FALSE(viewer_.ForwardButton()->isEnabled());
  QTest::mouseClick(viewer_.ContentsButton(), Qt::LeftButton);
  EXPECT_EQ(viewer_.CurrentPage(), "contents");
  EXPECT_TRUE(Contains(Shown(), "Erstes Thema und Zweites Thema"));
  EXPECT_EQ(viewer_.Window()->windowTitle().toStdString(), "Hilfe – Inhalt");

  // The first link of the contents, reached with Tab and followed with Enter.
  QTextBrowser* browser = viewer_.Browser();
  // From the focused browser, Tab moves to the first link of the contents and Return follows it.
  browser->setFocus();
  QTest::keyClick(browser, Qt::Key_Tab);
  QTest::keyClick(browser, Qt::Key_Return);
  EXPECT_EQ(viewer_.CurrentPage(), "topic-1");
  EXPECT_TRUE(Contains(Shown(), "Text eins."));

  // History is topic-2, contents, topic-1: Back twice reaches topic-2 and Forward returns to
  // contents.
  QTest::mouseClick(viewer_.BackButton(), Qt::LeftButton);
  EXPECT_EQ(viewer_.CurrentPage(), "contents");
  QTest::mouseClick(viewer_.BackButton(), Qt::LeftButton);
  EXPECT_EQ(viewer_.CurrentPage(), "topic-2");
  QTest::mouseClick(viewer_.ForwardButton(), Qt::LeftButton);
  EXPECT_EQ(viewer_.CurrentPage(), "contents");
  // A new page drops the pages ahead.
  viewer_.GoTo("topic-2");
  EXPECT_FALSE(viewer_.ForwardButton()->isEnabled());
  // The key must reach an active window; Alt+Left then goes back to contents.
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer_.Window()));
  QTest::keyClick(viewer_.Window(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(viewer_.CurrentPage(), "contents");
}

TEST_F(HelpViewerTest, MissingDocumentIsSaidInTheWindowAndReadAgainLater) {
  struct Case {
    const char* file;
  };
  // Both the missing file on C and one on another drive show the window with the message and the
  // path, and no message box.
  for (const Case& c : {Case{kFile}, Case{"D:\\Pirol_07\\Hilfe_4.hlp"}}) {
    SCOPED_TRACE(c.file);
    viewer_.ShowContents(c.file);
    EXPECT_TRUE(viewer_.Window()->isVisible());
    EXPECT_FALSE(viewer_.CurrentPageFound());
    EXPECT_TRUE(Contains(Shown(), "Hilfedatei nicht gefunden"));
    EXPECT_TRUE(Contains(Shown(), c.file));
    EXPECT_FALSE(MessageBoxShown());
  }
  // Installed afterwards, the document shows at the next request.
  WriteDocument(kDocument);
  // The file is read at each request, so a file written after the failure is shown in the same
  // single window.
  viewer_.ShowContext(kFile, 1);
  EXPECT_TRUE(viewer_.CurrentPageFound());
  EXPECT_TRUE(Contains(Shown(), "Text eins."));
  EXPECT_EQ(VisibleViewerWindows(), 1);
}

TEST_F(HelpViewerTest, MissingTopicIsSaidInTheWindowWithTheWayToTheContents) {
  WriteDocument(kDocument);
  // Topic 99 is missing: the page names the number and offers a link that Tab and Return follow to
  // the contents.
  viewer_.ShowContext(kFile, 99);
  EXPECT_FALSE(viewer_.CurrentPageFound());
  EXPECT_TRUE(Contains(Shown(), "Thema nicht gefunden"));
  EXPECT_TRUE(Contains(Shown(), "kein Thema Nummer 99"));
  EXPECT_FALSE(MessageBoxShown());
  QTextBrowser* browser = viewer_.Browser();
  browser->setFocus();
  QTest::keyClick(browser, Qt::Key_Tab);
  QTest::keyClick(browser, Qt::Key_Return);
  EXPECT_EQ(viewer_.CurrentPage(), "contents");
  EXPECT_TRUE(viewer_.CurrentPageFound());

  // A document without contents says that too, and offers no link to them.
  WriteDocument("<section id=\"topic-3\"><h2>Drei</h2><p>Nur ein Thema.</p></section>");
  viewer_.ShowContents(kFile);
  EXPECT_TRUE(Contains(Shown(), "kein Inhaltsverzeichnis"));
  EXPECT_FALSE(Contains(Shown(), "Zum Inhaltsverzeichnis"));
}

// Escape hides the window; the next request shows the same window again with the page asked for.
TEST_F(HelpViewerTest, EscapeClosesTheWindowAndTheNextRequestShowsItAgain) {
  WriteDocument(kDocument);
  viewer_.ShowContext(kFile, 1);
  QWidget* window = viewer_.Window();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  viewer_.ShowContext(kFile, 2);
  EXPECT_EQ(viewer_.Window(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(viewer_.CurrentPage(), "topic-2");
}

}  // namespace
}  // namespace pirol
