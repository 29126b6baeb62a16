// The pictures on the buttons of both toolbars, the main window's and the
// template editor's: each is drawn by the program, not taken from the icon
// theme or the style (whose nearest images are a file link for copy and a
// green tick for paste), has something on it, and no two commands share one.
#include <QAction>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QToolBar>

#include <map>
#include <string>
#include <vector>

#include "editors/form5.h"
#include "mainwindow/first_road_fixture.h"

namespace pirol::testing {
namespace {

QImage Shown(const QIcon& icon, int size) {
  return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels that are not (nearly) transparent.
int Covered(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 100;
  return n;
}

// Every image the style offers, and the theme's for the usual names.
std::vector<QImage> ForeignImages(int size) {
  std::vector<QImage> images;
  for (int sp = 0; sp < 200; ++sp) {
    const QIcon icon = QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(sp));
    if (!icon.isNull()) images.push_back(Shown(icon, size));
  }
  for (const char* name : {"document-new", "document-open", "document-save", "edit-cut", "edit-copy",
                           "edit-paste"}) {
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull()) images.push_back(Shown(icon, size));
  }
  return images;
}

class ToolbarPictures : public FirstRoad {
 protected:
  // Tooltip -> picture at 24 x 24, the size the buttons show.
  static std::map<std::string, QImage> Pictures(WToolbar* toolbar) {
    std::map<std::string, QImage> pictures;
    for (QAction* a : toolbar->Bar()->actions()) pictures[a->toolTip().toStdString()] = Shown(a->icon(), 24);
    return pictures;
  }
};

TEST_F(ToolbarPictures, EveryButtonShowsItsOwnDrawnPicture) {
  form->menu_Vorlage_entwickeln_Click(nullptr, nullptr);
  ASSERT_TRUE(form->form5->IsValid());
  std::map<std::string, QImage> pictures = Pictures(form->toolb_1);
  ASSERT_EQ(pictures.size(), 4u);
  const std::map<std::string, QImage> editor = Pictures(form->form5->toolb_1);
  ASSERT_EQ(editor.size(), 3u);
  pictures.insert(editor.begin(), editor.end());

  const std::vector<QImage> foreign = ForeignImages(24);
  ASSERT_FALSE(foreign.empty());
  for (const auto& [tooltip, image] : pictures) {
    SCOPED_TRACE(tooltip);
    EXPECT_EQ(image.size(), QSize(24, 24));
    // Neither a speck nor a filled square.
    EXPECT_GT(Covered(image), 24 * 24 / 6);
    EXPECT_LT(Covered(image), 24 * 24 * 9 / 10);
    for (const QImage& other : foreign) EXPECT_NE(image, other);
  }

  // Cut, copy and paste, and the main window's commands, look apart; the
  // end button shares the set's first image with cut, as both stand for it.
  const std::vector<std::string> distinct = {"Ausschneiden", "Kopieren",      "Einfügen",
                                             "Neues Turnier", "Turnier öffnen", "Speichern"};
  for (size_t i = 0; i < distinct.size(); ++i)
    for (size_t j = i + 1; j < distinct.size(); ++j) {
      const QImage& a = pictures.at(distinct[i]);
      const QImage& b = pictures.at(distinct[j]);
      if (a.size() != b.size()) continue;
      int differing = 0;
      for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
      EXPECT_GT(differing, 24 * 24 / 8) << distinct[i] << " / " << distinct[j];
    }
  EXPECT_EQ(pictures.at("Beenden"), pictures.at("Ausschneiden"));
}

}  // namespace
}  // namespace pirol::testing
