/*
 * Runs a print job on a QPrinter for the WCanvas interface. The public calls, and the destructor,
 * ask CanvasStates for a list of Steps and Apply carries them out, so the document and its pages
 * open and close in a valid order. A painter is begun on the first page that is printed and
 * newPage is used for later ones; pages outside the chosen range are counted but never reach the
 * device, because every drawing call first checks Drawing. Failures store the document's name in
 * failedDocument_. Text is measured and drawn with metrics of the printer device.
 */
#include "ui/printer_canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QScreen>
#include <QStringList>
#include <QTransform>

#include "ui/application.h"
#include "ui/core/layout_units.h"
#include "ui/font.h"

namespace pirol {

using Step = CanvasStates::Step;

WPrinterCanvas::WPrinterCanvas() = default;

WPrinterCanvas::WPrinterCanvas(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) { TakeRange(); }

// The print job options of a printer served by the print spooler: pairs of
// name and value.
constexpr auto kSpoolerOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// An empty range_ means every page. The spooler's own "page-ranges" option is removed: with range
// 3-4 the job already holds only two pages, and filtering them again by 3-4 would leave none. The
// loop steps over name and value pairs, and i + 1 < size ignores an odd last entry.
void WPrinterCanvas::TakeRange() {
  range_ = QPageRanges();
  if (!printer_ || printer_->printRange() != QPrinter::PageRange) return;
  range_ = printer_->pageRanges();
  // The spooler would pick the range once more out of the pages it gets.
  QPrintEngine* engine = printer_->printEngine();
  if (!engine) return;
  QStringList options = engine->property(kSpoolerOptions).toStringList();
  for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
    if (options[i] == QLatin1String("page-ranges")) {
      options.remove(i, 2);
      engine->setProperty(kSpoolerOptions, options);
      break;
    }
  }
}

std::unique_ptr<WPrinterCanvas> WPrinterCanvas::ForPdf(const std::string& hostPath) {
  EnsureQtApplication();
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(hostPath));
  printer->setResolution(kDotsPerInch);
  printer->setPageSize(QPageSize(QPageSize::A4));
  UsePrintableArea(*printer);
  return std::make_unique<WPrinterCanvas>(std::move(printer));
}

// A PDF gets zero margins and its full page; a device keeps only the margins it cannot print on,
// in the layout's own units, with the origin at the printable corner.
void WPrinterCanvas::UsePrintableArea(QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);
    return;
  }
  const QPageLayout layout = printer.pageLayout();
  printer.setFullPage(false);
  printer.setPageMargins(layout.minimumMargins(), layout.units());
}

// Finish closes any open page and document, so the painter is ended and the job handed to the
// device.
WPrinterCanvas::~WPrinterCanvas() { Apply(states_.Finish()); }

// The job on this canvas is finished first; other is left without a device.
void WPrinterCanvas::Assign(WPrinterCanvas& other) {
  if (&other == this) return;
  Apply(states_.Finish());
  printer_ = std::move(other.printer_);
  range_ = other.range_;
}

// A positive value set by SetScreenDpi wins; otherwise the primary screen's logical dpi is
// rounded, so 95.6 gives 96, and 96 stands in when there is no screen or no positive value.
int WPrinterCanvas::ScreenDpi() const {
  if (screenDpi_ > 0) return screenDpi_;
  QScreen* s = QGuiApplication::primaryScreen();
  const int dpi = s ? static_cast<int>(s->logicalDotsPerInchY() + 0.5) : 96;
  return dpi > 0 ? dpi : 96;
}

// An unparsable description gives 0.
int WPrinterCanvas::FontPixelHeight(const std::string& description) const {
  std::optional<FontDescription> d = ParseFontDescription(description);
  return d ? pirol::FontPixelHeight(d->points, ScreenDpi()) : 0;
}

int WPrinterCanvas::PageWidth() const { return printer_ ? printer_->width() : 0; }

int WPrinterCanvas::PageHeight() const { return printer_ ? printer_->height() : 0; }

QFont WPrinterCanvas::FontFor(const std::string& description) const {
  std::optional<QFont> chosen;
  // An empty description, or one FontWithPixelHeight rejects, falls back to the default face
  // below.
  if (!description.empty()) chosen = FontWithPixelHeight(description, FontPixelHeight(description));
  if (chosen) return *chosen;
  // The device has no default font of its own here: a plain 10-point face.
  QFont font("Liberation Sans");
  font.setPixelSize(pirol::FontPixelHeight(10, kDotsPerInch));
  return font;
}

int WPrinterCanvas::TextWidth(const std::string& text) const { return TextWidthIn(font_, text); }

int WPrinterCanvas::TextWidthIn(const std::string& fontDescription, const std::string& text) const {
  const QFont font = FontFor(fontDescription);
  const QFontMetrics fm = printer_ ? QFontMetrics(font, printer_.get()) : QFontMetrics(font);
  return fm.horizontalAdvance(QString::fromStdString(text));
}

int WPrinterCanvas::LineHeight(const std::string& fontDescription) const {
  const QFont font = FontFor(fontDescription);
  const QFontMetrics fm = printer_ ? QFontMetrics(font, printer_.get()) : QFontMetrics(font);
  // Ascent plus descent, without the font's leading.
  return fm.ascent() + fm.descent();
}

int WPrinterCanvas::PrintableWidth() const { return printer_ ? printer_->width() : kA4WidthDots; }

int WPrinterCanvas::PrintableHeight() const { return printer_ ? printer_->height() : kA4HeightDots; }

// Only while a printed page is open; !(factor > 0) also rejects NaN. The scale replaces the world
// transform, and the next StartPage resets it.
void WPrinterCanvas::SetPageScale(double factor) {
  if (!Drawing() || !(factor > 0)) return;
  painter_->setWorldTransform(QTransform::fromScale(factor, factor));
}

void WPrinterCanvas::SelectInto() {
  if (!painter_) return;
  painter_->setFont(FontFor(font_));
  // Width 0 keeps Qt's default pen.
  painter_->setPen(pen_ > 0 ? QPen(Qt::black, pen_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                            : QPen(Qt::black));
}

void WPrinterCanvas::Apply(const std::vector<Step>& steps) {
  for (Step s : steps) {
    switch (s) {
      case Step::StartDoc:
        // A new document clears an earlier refusal and restarts page numbering.
        refused_ = false;
        page_ = 0;
        if (printer_) printer_->setDocName(QString::fromStdString(documentName_));
        break;
      case Step::StartPage:
        ++page_;
        // Every page is counted, printed or not: with range 2-3, page 1 gets number 1, no painter
        // and no sheet.
        pagePrinted_ = range_.isEmpty() || range_.contains(page_);
        if (!printer_ || refused_ || !pagePrinted_) break;
        // begin opens the first sheet itself; only later printed pages need newPage, so skipped
        // pages leave no blank sheets.
        if (!painter_) {
          painter_ = std::make_unique<QPainter>();
          if (!painter_->begin(printer_.get())) {
            // No second try on later pages: that would print half a job.
            painter_.reset();
            refused_ = true;
            Fail();
          }
        } else if (!printer_->newPage()) {
          Fail();
        }
        // Each page starts unscaled with the chosen font and pen.
        if (painter_) painter_->resetTransform();
        SelectInto();
        break;
      case Step::EndPage:
        break;
      case Step::EndDoc:
        if (painter_) {
          if (!painter_->end()) Fail();
          painter_.reset();
        } else if (printer_ && !refused_ && !range_.isEmpty() && page_ > 0) {
          Fail();  // the range holds none of the document's pages: nothing was printed
        }
        if (printer_ && (printer_->printerState() == QPrinter::Error ||
                         printer_->printerState() == QPrinter::Aborted))
          Fail();
        break;
    }
  }
}

void WPrinterCanvas::StartDoc(const std::string& documentName) {
  documentName_ = documentName;
  Apply(states_.StartDoc());
}

void WPrinterCanvas::EndDoc() { Apply(states_.EndDoc()); }
void WPrinterCanvas::StartPage() { Apply(states_.StartPage()); }
void WPrinterCanvas::EndPage() { Apply(states_.EndPage()); }

void WPrinterCanvas::SetFont(const std::string& description) {
  font_ = description;
  SelectInto();
}

void WPrinterCanvas::SetTextAlign(int align) { align_ = align; }

void WPrinterCanvas::SetPen(int width) {
  pen_ = width;
  SelectInto();
}

// Callers check Drawing first, since painter_ is used unchecked; y names the top of the text, so
// the ascent is added.
void WPrinterCanvas::Draw(int left, int y, const QString& text) {
  const QFontMetrics fm(painter_->font(), printer_.get());
  // The point is the top of the text, not its base line.
  painter_->drawText(QPoint(left, y + fm.ascent()), text);
}

void WPrinterCanvas::TextAt(int x, int y, const std::string& text) {
  if (!Drawing()) return;
  const QString t = QString::fromStdString(text);
  const QFontMetrics fm(painter_->font(), printer_.get());
  // Centred text starts half its advance left of x: 300 dots wide at x = 1000 starts at 850.
  Draw(align_ == kAlignCenter ? x - fm.horizontalAdvance(t) / 2 : x, y, t);
}

void WPrinterCanvas::ClippedTextAt(int x, int y, int width, const std::string& text) {
  if (!Drawing()) return;
  QString t = QString::fromStdString(text);
  const QFontMetrics fm(painter_->font(), printer_.get());
  const int full = fm.horizontalAdvance(t);
  if (full <= width) {
    Draw(align_ == kAlignCenter ? x - full / 2 : x, y, t);
    return;
  }
  // Cut after the last whole character that fits: half a glyph reads as
  // another letter, and the page's text then holds what the page shows.
  while (!t.isEmpty() && fm.horizontalAdvance(t) > width) {
    // Chopping one UTF-16 unit, then a lone high surrogate, keeps surrogate pairs whole.
    t.chop(1);
    if (!t.isEmpty() && t.back().isHighSurrogate()) t.chop(1);
  }
  if (t.isEmpty()) return;
  // Clipped centred text starts at the left edge of a box width wide around x, not at its own half
  // width.
  const int left = align_ == kAlignCenter ? x - width / 2 : x;
  painter_->save();
  // The clip spans from one line above y to two below, so only the width cuts; save and restore
  // keep it from lasting past this call.
  painter_->setClipRect(QRect(left, y - fm.height(), width, 3 * fm.height()));
  Draw(left, y, t);
  painter_->restore();
}

void WPrinterCanvas::Line(int x1, int y1, int x2, int y2) {
  if (!Drawing()) return;
  painter_->drawLine(x1, y1, x2, y2);
}

}  // namespace pirol
