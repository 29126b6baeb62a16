// Pictures of both editors with a document open, drawn as the window draws
// itself. The red words of the template must show in red. With
// PIROL_SCREENSHOTS=<folder> the pictures are written there as
// mode-editor.png and template-editor.png. With PIROL_SHOT_HOLD=<file> the
// template editor stays on the screen until that file exists, so that a
// picture can be taken from outside (tools/screenshot-template-editor.sh).
#include <QDeadlineTimer>
#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>

#include "editors/form2.h"
#include "editors/form5.h"
#include "editors_test_support.h"

namespace pirol::testing {
namespace {

class EditorPictures : public EditorTest {
 protected:
  static void Keep(const QImage& image, const char* name) {
    const char* dir = std::getenv("PIROL_SCREENSHOTS");
    if (dir && *dir) {
      ASSERT_TRUE(image.save(QString::fromUtf8(dir) + "/" + name));
    }
  }
  static void HoldForPicture(QWidget* window) {
    const char* flag = std::getenv("PIROL_SHOT_HOLD");
    if (!flag || !*flag) return;
    window->raise();
    window->activateWindow();
    const QDeadlineTimer deadline(60000);
    while (!std::filesystem::exists(flag) && !deadline.hasExpired()) QTest::qWait(100);
  }
  static int Reddish(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++n;
      }
    return n;
  }
};

TEST_F(EditorPictures, ModeEditorWithATemplateBeingTyped) {
  Form2 f;
  ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
  // Enlarged, as the user does to reach the lower controls.
  f.Widget()->resize(560, 500);
  Type(f.txt_anzBahnen, "2");
  Type(f.txt_anzRunden, "3");
  Type(f.txt_anzAussetzer, "1");
  Click(f.cb_Eingaben_Modus);
  const char* lanes[2][2] = {{"1", "2"}, {"3", "4"}};
  for (const auto& lane : lanes) {
    Type(f.txt_ansch, lane[0]);
    Type(f.txt_gegner, lane[1]);
    Click(f.cb_Bahn);
  }
  Type(f.txt_aussetzer1, "5");
  Click(f.cb_Modus);
  Type(f.txt_ansch, "5");
  QApplication::processEvents();
  const QImage image = f.Widget()->grab().toImage();
  ASSERT_EQ(image.size(), QSize(560, 500));
  Keep(image, "mode-editor.png");
}

TEST_F(EditorPictures, TemplateEditorWithAFormattedDocument) {
  Form5 f;
  ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
  const rtf::RichReadResult r = f.Richtext_vorlage->SetRtf(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 Courier New;}}"
      "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green70\\blue160;}"
      "\\pard\\qc\\fs40\\b\\cf2 Einladung zum Eisstockturnier\\b0\\cf0\\par"
      "\\pard\\qc\\f1\\fs28\\i Vereinsmeisterschaft 2027\\i0\\par\\pard\\par"
      "\\pard\\f0\\fs22 Liebe Sportfreunde,\\par\\par"
      "am {\\b Samstag, 16. Januar} treffen sich {\\ul alle Mannschaften} auf der Bahn in "
      "{\\cf1\\b M\\'fcnchen-Ost}. Gespielt wird mit {\\i R\\'fcckrunde}.\\par\\par"
      "{\\f2\\fs20 Startgeld: 25,00 \\u8364? je Mannschaft}\\par\\par"
      "\\pard\\qr Die Turnierleitung\\par}");
  ASSERT_TRUE(r.formatted);
  QApplication::processEvents();
  const QImage image = f.Widget()->grab().toImage();
  EXPECT_GT(image.width(), 820);
  EXPECT_GT(Reddish(image), 20);
  Keep(image, "template-editor.png");
  HoldForPicture(f.Widget());
}

}  // namespace
}  // namespace pirol::testing
