// The real print dialog of the program: the output file it offers, named
// after the document, and the pages it prints when a range is chosen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "support/pdf_words.h"
#include "support/shell.h"
#include "ui/core/dialogs.h"
#include "ui/printer_canvas.h"
#include "ui/qt_services.h"
#include "ui_test_support.h"

namespace pirol::testing {
namespace {

// Sets an environment variable for its lifetime.
class ScopedEnv {
 public:
  // The earlier value is saved only when the variable was set, so the destructor can tell a
  // variable that was unset from one that was empty.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, not the text, so the name must outlive the object; the tests pass
  // string literals.
  const char* name_;
  // Empty when the variable did not exist before; the destructor then removes it instead of
  // setting it to an empty value.
  std::optional<std::string> old_;
};

class PrintDialogTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // HOME and the config folder point into the test's own drive_, so the folder the dialog offers
    // depends only on what each test creates there.
    home_ = drive_ / "home";
    std::filesystem::create_directories(home_ / "config");
    homeEnv_.emplace("HOME", home_.string());
    configEnv_.emplace("XDG_CONFIG_HOME", (home_ / "config").string());
    // SetPrintService hands back the service it replaces; TearDown puts that one back before the
    // environment is restored.
    old_ = SetPrintService(&QtPrinting());
  }
  void TearDown() override {
    SetPrintService(old_);
    // The variables are restored in the reverse order of their setting, config before HOME.
    configEnv_.reset();
    homeEnv_.reset();
    UiTest::TearDown();
  }

  // Shows the dialog of a job of that name; fill works on the open dialog,
  // then it is accepted (or cancelled when fill returns false). The text of
  // its file box as it opened.
  std::string Show(WPrintDialog& dialog, const std::string& documentName,
                   const std::function<bool(QPrintDialog&)>& fill, bool* accepted = nullptr) {
    std::string offered = "(no dialog)";
    // The timer fires once Show has entered the dialog's modal loop; the captures by reference
    // stay valid because Show does not return before the dialog closes.
    QTimer::singleShot(0, [&offered, &fill] {
      auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      // If no print dialog is modal, the result stays "(no dialog)" and the dialog is left open.
      if (!d) return;
      auto* file = d->findChild<QLineEdit*>("filename");
      // The file box is read before fill changes anything, so this is the path the dialog offered.
      offered = file ? file->text().toStdString() : "(no file box)";
      if (fill(*d)) d->accept();
      else d->reject();
    });
    // The name is set before Show, since the offered file is named after it.
    dialog.SetDocumentName(documentName);
    const bool ok = dialog.Show();
    if (accepted) *accepted = ok;
    return offered;
  }

  // Fills the file box with path.
  static bool ToFile(QPrintDialog& d, const std::string& path) {
    auto* file = d.findChild<QLineEdit*>("filename");
    if (!file) return false;
    file->setText(QString::fromStdString(path));
    return true;
  }
  // Chooses the pages from..to.
  static bool Range(QPrintDialog& d, int from, int to) {
    auto* range = d.findChild<QRadioButton*>("printRange");
    auto* fromBox = d.findChild<QSpinBox*>("from");
    auto* toBox = d.findChild<QSpinBox*>("to");
    // A disabled range button makes fill return false, which cancels the dialog, so the test's
    // ASSERT_TRUE(accepted) fails instead of all pages being printed silently.
    if (!range || !fromBox || !toBox || !range->isEnabled()) return false;
    range->setChecked(true);
    fromBox->setValue(from);
    toBox->setValue(to);
    return true;
  }

  // Five pages, "Seite 1" to "Seite 5", on the printer the dialog chose.
  static std::string PrintFivePages(WPrintDialog& dialog) {
    // A cancelled dialog yields no canvas, as the first test checks.
    std::unique_ptr<WCanvas> canvas = dialog.GetPrinterCanvas();
    if (!canvas) return "(no canvas)";
    canvas->StartDoc("Kehrkarten");
    for (int page = 1; page <= 5; ++page) {
      canvas->StartPage();
      canvas->SetFont("40.Arial");
      canvas->TextAt(100, 300, "Seite " + std::to_string(page));
      canvas->Line(100, 500, 4600, 500);
      canvas->EndPage();
    }
    canvas->EndDoc();
    // Empty when the job was written; otherwise the name of the refused document, here
    // "Kehrkarten".
    return canvas->FailedDocument();
  }

  static std::vector<std::string> PageTexts(const std::string& pdf) {
    std::vector<std::string> pages;
    for (const PdfWord& w : PdfWords(pdf)) {
      // The list grows to the highest page seen; a page without words stays "". Words on pages 1
      // and 3 give three entries, the second empty.
      if (static_cast<int>(pages.size()) < w.page) pages.resize(static_cast<std::size_t>(w.page));
      std::string& p = pages[static_cast<std::size_t>(w.page - 1)];
      // Words of a page are joined by single spaces: "Seite" and "3" become "Seite 3".
      p += (p.empty() ? "" : " ") + w.text;
    }
    return pages;
  }

  std::filesystem::path home_;
  std::optional<ScopedEnv> homeEnv_, configEnv_;
  PrintService* old_ = nullptr;
};

TEST_F(PrintDialogTest, OffersAFileNamedAfterTheDocumentInTheDocumentsFolder) {
  WPrintDialog dialog;
  // Without a documents folder the file goes to the home folder.
  EXPECT_EQ(Show(dialog, "Wertungskarten", [](QPrintDialog&) { return false; }),
            (home_ / "Wertungskarten.pdf").string());
  // Once a Documents folder exists, the offer moves from the home folder into it.
  std::filesystem::create_directories(home_ / "Documents");
  for (const char* name : {"Wertungskarten", "Kehrkarten", "Zwischenergebnis", "Endergebnis"}) {
    SCOPED_TRACE(name);
    bool accepted = true;
    EXPECT_EQ(Show(dialog, name, [](QPrintDialog&) { return false; }, &accepted),
              (home_ / "Documents" / (std::string(name) + ".pdf")).string());
    EXPECT_FALSE(accepted);
    // A cancelled dialog gives no printer canvas.
    EXPECT_EQ(dialog.GetPrinterCanvas(), nullptr);
  }
}

TEST_F(PrintDialogTest, TheFileOfferedIsTheFileWritten) {
  std::filesystem::create_directories(home_ / "Documents");
  WPrintDialog dialog;
  bool accepted = false;
  // Accepted unchanged, so the file written is the one offered.
  Show(dialog, "Kehrkarten", [](QPrintDialog&) { return true; }, &accepted);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(PrintFivePages(dialog), "");
  EXPECT_TRUE(std::filesystem::exists(home_ / "Documents" / "Kehrkarten.pdf"));
}

TEST_F(PrintDialogTest, PrintsOnlyThePagesOfTheChosenRange) {
  // The page texts need pdftotext; without it the test is skipped.
  if (Shell("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext is not installed";
  struct Case {
    int from, to;  // 0: all pages
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {0, 0, {"Seite 1", "Seite 2", "Seite 3", "Seite 4", "Seite 5"}},
      {2, 3, {"Seite 2", "Seite 3"}},
      {5, 5, {"Seite 5"}},
      {4, 9, {"Seite 4", "Seite 5"}},
  };
  WPrintDialog dialog;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
    // Each case writes its own file, named by its range: 2 and 3 give range23.pdf.
    const std::string pdf = (drive_ / ("range" + std::to_string(c.from) + std::to_string(c.to) + ".pdf")).string();
    bool accepted = false;
    Show(dialog, "Kehrkarten",
         [&](QPrintDialog& d) { return ToFile(d, pdf) && (c.from == 0 || Range(d, c.from, c.to)); }, &accepted);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(PrintFivePages(dialog), "");
    EXPECT_EQ(PageTexts(pdf), c.pages);
  }
}

TEST_F(PrintDialogTest, ARangeBeyondTheLastPagePrintsNothingAndSaysSo) {
  const std::string pdf = (drive_ / "leer.pdf").string();
  WPrintDialog dialog;
  bool accepted = false;
  Show(dialog, "Kehrkarten", [&](QPrintDialog& d) { return ToFile(d, pdf) && Range(d, 7, 9); }, &accepted);
  ASSERT_TRUE(accepted);
  // Pages 7 to 9 of five leave nothing to print, so no file is written and the job reports its
  // document.
  EXPECT_EQ(PrintFivePages(dialog), "Kehrkarten");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(DocumentNameOf, IsTheNameOfTheFirstDocumentTheLayoutStarts) {
  int runs = 0;
  auto layout = [&runs](WCanvas& c) {
    ++runs;
    c.StartDoc("Endergebnis");
    c.StartPage();
    c.TextAt(100, 100, "x");
    c.StartDoc("zweites");
  };
  // The layout runs once; the second StartDoc does not change the name.
  EXPECT_EQ(DocumentNameOf(layout), "Endergebnis");
  EXPECT_EQ(runs, 1);
  auto nothing = [](WCanvas&) {};
  // A layout that starts no document gives an empty name.
  EXPECT_EQ(DocumentNameOf(nothing), "");
}

}  // namespace
}  // namespace pirol::testing
