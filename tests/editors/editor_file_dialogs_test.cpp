// The editors' open and save commands through the real file dialog: the
// folder it opens in, the name filter it shows, and the chosen file's path
// as the editor gets it back.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <fstream>
#include <functional>

#include "editors/form2.h"
#include "editors/form5.h"
#include "editors_test_support.h"
#include "ui/qt_services.h"

namespace pirol::testing {
namespace {

// What the dialog showed when it opened.
struct Seen {
  bool shown = false;
  std::string folder;
  QStringList filters;
};

class EditorFileDialogs : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    old_ = SetFileDialogService(&QtFileDialogs());
  }
  void TearDown() override {
    SetFileDialogService(old_);
    EditorTest::TearDown();
  }

  // Runs command while the dialog it opens is looked at and then either
  // given the file name (a name in the folder shown) or cancelled.
  Seen Answer(const std::function<void()>& command, const QString& fileName = QString()) {
    Seen seen;
    QTimer::singleShot(0, [&seen, fileName] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen.shown = true;
      seen.folder = dialog->directory().absolutePath().toStdString();
      seen.filters = dialog->nameFilters();
      if (fileName.isEmpty()) {
        dialog->reject();
      } else {
        dialog->selectFile(dialog->directory().filePath(fileName));
        static_cast<QDialog*>(dialog)->accept();
      }
    });
    command();
    return seen;
  }

  std::string DriveFolder() const { return QDir(QString::fromStdString(drive.string())).absolutePath().toStdString(); }

  FileDialogService* old_ = nullptr;
};

TEST_F(EditorFileDialogs, TemplateEditorDialogsOpenInDriveCWithTheRtfFilter) {
  Form5 form;
  ASSERT_TRUE(form.CreateWindowFromResource(nullptr));
  const auto choose = [&form](int id) {
    return [&form, id] {
      WMenuObject* item = form.menu_vorlage->FindItem(id);
      ASSERT_NE(item, nullptr);
      item->Choose();
    };
  };
  // "Ö&ffnen", "&Speichern" and "Speichern &unter" while no document is chosen.
  for (int id : {1003, 1004, 1005}) {
    SCOPED_TRACE(id);
    const Seen seen = Answer(choose(id));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.folder, DriveFolder());
    EXPECT_EQ(seen.filters, QStringList{"*.rtf"});
  }
  // The file chosen there comes back as the program names it.
  const Seen saved = Answer(choose(1005), "Brief.rtf");
  ASSERT_TRUE(saved.shown);
  EXPECT_EQ(form.currentFile, "C:\\Brief.rtf");
  EXPECT_EQ(form.GetText(), "Brief");
  EXPECT_TRUE(std::filesystem::exists(drive / "Brief.rtf"));
  const Seen opened = Answer(choose(1003), "Brief.rtf");
  ASSERT_TRUE(opened.shown);
  EXPECT_EQ(form.currentFile, "C:\\Brief.rtf");
}

TEST_F(EditorFileDialogs, ModeEditorSaveOpensInDriveCWithTheRtfFilter) {
  Form2 form;
  ASSERT_TRUE(form.CreateWindowFromResource(nullptr));
  const Seen cancelled = Answer([&form] { form.cb_speichern->Click(); });
  ASSERT_TRUE(cancelled.shown);
  EXPECT_EQ(cancelled.folder, DriveFolder());
  EXPECT_EQ(cancelled.filters, QStringList{"*.rtf"});
  EXPECT_EQ(form.GetText(), "Modus");

  const Seen saved = Answer([&form] { form.cb_speichern->Click(); }, "Vier Mannschaften.rtf");
  ASSERT_TRUE(saved.shown);
  EXPECT_EQ(form.GetText(), "ModusVier Mannschaften");
  EXPECT_TRUE(std::filesystem::exists(drive / "Vier Mannschaften.rtf"));
}

}  // namespace
}  // namespace pirol::testing
