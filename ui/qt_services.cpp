#include "ui/qt_services.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>

#include "ui/core/dialogs.h"
#include "ui/core/file_io.h"
#include "ui/core/paths.h"
#include "ui/core/text.h"
#include "ui/help_viewer.h"
#include "ui/internal.h"
#include "ui/printer_canvas.h"
#include "ui/window.h"

namespace pirol {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QWidget* OwnerWidget(const WObject* owner) {
  auto* w = dynamic_cast<const WWindow*>(owner);
  return w ? w->Widget() : nullptr;
}

class QtMessageBox : public MessageBoxService {
 public:
  MessageAnswer Show(const MessageBoxRequest& r) override { return RunMessageBox(r); }
};

// A host path under drive C:'s folder as the program names it.
std::string ToWindowsPath(const std::string& host) {
  std::string root = DriveCRoot();
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  if (host.rfind(root + "/", 0) != 0) return host;
  std::string rest = host.substr(root.size() + 1);
  for (char& c : rest)
    if (c == '/') c = '\\';
  return "C:\\" + rest;
}

// No drive and no leading separator: a path below the current folder.
bool IsRelativeWindowsPath(const std::string& path) {
  if (path.empty() || path[0] == '\\' || path[0] == '/') return false;
  return !(path.size() >= 2 && path[1] == ':');
}

class QtFileDialog : public FileDialogService {
 public:
  std::optional<std::string> Run(const FileDialogRequest& r) override {
    // The preset entry may carry a folder and a pattern ("C:\...\*.rtf"); a
    // relative one (".\*.rtf") is taken in the initial folder.
    const std::string initialDir = r.initialDir.empty() ? "C:\\" : r.initialDir;
    QString dir = Q(HostPath(initialDir));
    QString entry;
    QString filter = Q(r.filter);
    if (!r.fileName.empty()) {
      const std::string full = IsRelativeWindowsPath(r.fileName) ? initialDir + "\\" + r.fileName : r.fileName;
      const QFileInfo preset(Q(HostPath(full)));
      if (r.fileName.find_first_of("\\/") != std::string::npos && preset.dir().exists())
        dir = preset.dir().absolutePath();
      entry = preset.fileName();
      if (entry.contains('*') || entry.contains('?')) {
        if (filter.isEmpty()) filter = entry;
        entry.clear();
      }
    }
    QFileDialog dialog(OwnerWidget(r.owner), QString(), dir, filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!entry.isEmpty()) dialog.selectFile(entry);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToWindowsPath(dialog.selectedFiles().first().toStdString());
  }
};

class QtPrintService : public PrintService {
 public:
  bool ShowPrintDialog(const WObject* owner) override { return ShowPrintDialogFor(owner, ""); }
  bool ShowPrintDialogFor(const WObject* owner, const std::string& documentName) override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(WPrinterCanvas::kDotsPerInch);
    printer->setPageSize(QPageSize(QPageSize::A4));
    if (!documentName.empty()) {
      printer->setDocName(Q(documentName));
      // A file named after the document, so one printout does not offer to
      // overwrite the one before. Naming a PDF file selects the file
      // printer; a real printer stays the first choice where there is one.
      printer->setOutputFileName(PrintFilePreset(documentName));
      if (!QPrinterInfo::defaultPrinter().isNull()) printer->setOutputFormat(QPrinter::NativeFormat);
    }
    QPrintDialog dialog(printer.get(), OwnerWidget(owner));
    // The entry for a PDF file stays, so a machine without a printer can
    // print. A page range is printed by the printer canvas.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, 9999);
    if (dialog.exec() != QDialog::Accepted) {
      printer_.reset();
      return false;
    }
    printer->setResolution(WPrinterCanvas::kDotsPerInch);
    WPrinterCanvas::UsePrintableArea(*printer);
    printer_ = std::move(printer);
    return true;
  }
  std::unique_ptr<WCanvas> CreatePrinterCanvas() override {
    if (!printer_) return nullptr;
    return std::make_unique<WPrinterCanvas>(std::move(printer_));
  }

 private:
  std::unique_ptr<QPrinter> printer_;
};

class QtClipboard : public ClipboardService {
 public:
  void SetText(const std::string& text) override { QGuiApplication::clipboard()->setText(Q(text)); }
  std::string GetText() override { return QGuiApplication::clipboard()->text().toStdString(); }
};

QtFileDialog& TheQtFileDialog() {
  static QtFileDialog d;
  return d;
}

QtPrintService& TheQtPrintService() {
  static QtPrintService p;
  return p;
}

}  // namespace

QString PrintFilePreset(const std::string& documentName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(Q(documentName) + ".pdf");
}

FileDialogService& QtFileDialogs() { return TheQtFileDialog(); }
PrintService& QtPrinting() { return TheQtPrintService(); }

namespace {

// A message box lays out each line of its text as it is given and grows with
// it, up to five eighths of the screen's width; only a line wider than that
// is broken, at blanks. Qt's box would break every line at half the screen.
class LinesAsGivenBox : public QMessageBox {
 public:
  LinesAsGivenBox(std::string text, int availableWidth) : text_(std::move(text)), availableWidth_(availableWidth) {
    setTextFormat(Qt::PlainText);
    setText(Q(text_));
    ShowLines();
  }
  // The room of a line on a screen of that width.
  static int Room(int availableWidth) { return availableWidth * 5 / 8; }

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    // Placed at Qt's size: it stays centred where it was placed, on the screen.
    const int before = width();
    FitToLines();
    int x = pos().x() - (width() - before) / 2;
    if (const QScreen* s = screen()) {
      const QRect work = s->availableGeometry();
      x = std::max(work.left(), std::min(x, work.right() + 1 - frameGeometry().width()));
    }
    move(x, pos().y());
  }
  // Qt sizes its box anew on each layout request; this one is sized after it.
  bool event(QEvent* e) override {
    const bool result = QMessageBox::event(e);
    if (e->type() == QEvent::LayoutRequest && isVisible()) FitToLines();
    return result;
  }
  void changeEvent(QEvent* e) override {
    QMessageBox::changeEvent(e);
    if (e->type() != QEvent::FontChange && e->type() != QEvent::StyleChange) return;
    if (isVisible()) FitToLines();
    else ShowLines();
  }

 private:
  QLabel* Label() const { return findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }
  int AvailableWidth() const {
    if (availableWidth_ > 0) return availableWidth_;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().width() : 1280;
  }
  void ShowLines() {
    QLabel* label = Label();
    if (!label) return;
    const QFontMetrics fm(label->font());
    const QString lines = Q(WrapLines(text_, Room(AvailableWidth()), [&fm](const std::string& t) {
      return fm.horizontalAdvance(Q(t));
    }));
    if (label->text() != lines) label->setText(lines);
    label->setWordWrap(false);
  }
  void FitToLines() {
    QLabel* label = Label();
    if (!label || !layout()) return;
    ShowLines();
    layout()->activate();
    // Qt's width already holds the caption; the lines may need more.
    const QSize need = layout()->totalMinimumSize();
    setFixedSize(std::max(width(), need.width()), need.height());
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  }

  std::string text_;
  int availableWidth_;
};

// A question of only Yes and No has no escape: Escape, the close box and the
// window manager's close leave it open until one of the two is pressed.
class YesNoBox : public LinesAsGivenBox {
 public:
  using LinesAsGivenBox::LinesAsGivenBox;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->matches(QKeySequence::Cancel)) return;
    LinesAsGivenBox::keyPressEvent(e);
  }
  // Its buttons answer it without closing it; only a close from outside gets here.
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageBoxRequest& r, int availableWidth) {
  std::unique_ptr<QMessageBox> box;
  if (r.buttons == MessageButtons::YesNo) box = std::make_unique<YesNoBox>(r.text, availableWidth);
  else box = std::make_unique<LinesAsGivenBox>(r.text, availableWidth);
  box->setWindowTitle(NativeTitle(r.caption));
  switch (r.icon) {
    case MessageIcon::None: box->setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box->setIcon(QMessageBox::Question); break;
    case MessageIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MessageIcon::Stop: box->setIcon(QMessageBox::Critical); break;
  }
  box->setWindowModality(Qt::ApplicationModal);
  if (r.buttons == MessageButtons::YesNo) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(r.defaultAnswer == MessageAnswer::No ? QMessageBox::No : QMessageBox::Yes);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
  }
  return box;
}

MessageAnswer RunMessageBox(const MessageBoxRequest& r) {
  std::unique_ptr<QMessageBox> box = MakeMessageBox(r);
  const int pressed = box->exec();
  if (r.buttons != MessageButtons::YesNo) return MessageAnswer::Ok;
  return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void InstallQtServices() {
  static QtMessageBox messageBox;
  static QtClipboard clipboard;
  if (IsFallbackMessageBoxService()) SetMessageBoxService(&messageBox);
  if (IsFallbackFileDialogService()) SetFileDialogService(&QtFileDialogs());
  if (IsFallbackPrintService()) SetPrintService(&QtPrinting());
  if (IsFallbackClipboardService()) SetClipboardService(&clipboard);
  if (IsFallbackHelpService()) SetHelpService(&TheHelpViewer());
}


}  // namespace pirol
