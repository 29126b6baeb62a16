// Where the template editor's toolbar and text box stand. The toolbar is a
// child of the form inside its client area, so the box's place counts from
// under the menu bar and the toolbar lies over the top of that area, clear
// of the box.
#include <QMainWindow>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolBar>

#include "editors/form5.h"
#include "editors_test_support.h"

namespace pirol::testing {
namespace {

class Form5Layout : public EditorTest {
 protected:
  // w in the coordinates of the form's window.
  QRect InWindow(QWidget* w) const {
    return QRect(w->mapTo(form.Widget(), QPoint(0, 0)), w->size());
  }
  Form5 form;
};

TEST_F(Form5Layout, BoxCountsFromUnderTheMenuBarAndTheToolbarStaysClearOfIt) {
  ASSERT_TRUE(form.CreateWindowFromResource(nullptr));
  QApplication::processEvents();
  QMenuBar* menu = form.MainWindow()->menuBar();
  ASSERT_TRUE(menu->isVisible());
  const int underMenu = InWindow(menu).bottom() + 1;
  ASSERT_GT(underMenu, 0);

  QToolBar* bar = form.toolb_1->Bar();
  QTextEdit* box = form.Richtext_vorlage->Edit();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(InWindow(form.ClientArea()).top(), underMenu);
  EXPECT_EQ(InWindow(box), QRect(20, underMenu + 50, 800, 600));

  // Sizes as the user drags them: the toolbar keeps the whole top edge of
  // the client area, with its buttons, above the box.
  for (const QSize size : {form.Widget()->size(), QSize(1200, 820), QSize(400, 300)}) {
    SCOPED_TRACE(size.width());
    form.Widget()->resize(size);
    QApplication::processEvents();
    const QRect toolbar = InWindow(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(toolbar.topLeft(), QPoint(0, underMenu));
    EXPECT_EQ(toolbar.width(), form.ClientArea()->width());
    EXPECT_GE(toolbar.height(), 30);
    EXPECT_LE(toolbar.bottom(), InWindow(box).top() - 1);
    EXPECT_EQ(InWindow(box).topLeft(), QPoint(20, underMenu + 50));
  }
  // The first button sits in the band; a click there reaches it, not the box.
  QWidget* first = bar->widgetForAction(bar->actions().at(0));
  ASSERT_NE(first, nullptr);
  const QPoint centre = first->mapTo(form.Widget(), first->rect().center());
  EXPECT_LT(centre.y(), underMenu + 50);
  EXPECT_EQ(form.Widget()->childAt(centre), first);
}

}  // namespace
}  // namespace pirol::testing
