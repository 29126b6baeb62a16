/*
 * Converts between a Qt text document and the rtf::RichDocument model of paragraphs holding styled
 * runs, and wraps a QTextEdit as the form's rich-text box. DocumentRuns walks blocks and fragments
 * and turns each fragment's resolved font and colour into a CharStyle. FillDocument rebuilds a
 * document from paragraphs inside one edit block. SetRtf reads with rtf::ReadRichText and then
 * fills, and GetRtf collects the runs and writes them with rtf::WriteRichText. The methods that
 * touch the widget reach it through Edit() and do nothing, or return empty values, while it is
 * null.
 */
#include "ui/rich_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include "ui/core/layout_units.h"
#include "ui/font.h"

namespace pirol {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Only the horizontal bits count. Centre is tested before justify and right, so a value with
// several horizontal flags takes the first match in that order; AlignLeft, AlignLeading or no flag
// gives kLeft.
rtf::Alignment AlignmentOf(Qt::Alignment a) {
  const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
  if (h & Qt::AlignHCenter) return rtf::Alignment::kCenter;
  if (h & Qt::AlignJustify) return rtf::Alignment::kJustify;
  if (h & (Qt::AlignRight | Qt::AlignTrailing)) return rtf::Alignment::kRight;
  return rtf::Alignment::kLeft;
}

// The inverse of AlignmentOf; kLeft and any value outside the enum fall through to AlignLeft.
Qt::Alignment QtAlignment(rtf::Alignment a) {
  switch (a) {
    case rtf::Alignment::kCenter: return Qt::AlignHCenter;
    case rtf::Alignment::kRight: return Qt::AlignRight;
    case rtf::Alignment::kJustify: return Qt::AlignJustify;
    case rtf::Alignment::kLeft: break;
  }
  return Qt::AlignLeft;
}

rtf::CharStyle StyleOf(const QTextCharFormat& f, const QFont& base) {
  rtf::CharStyle s;
  // resolve takes any property the fragment leaves unset from the document's default font.
  const QFont font = f.font().resolve(base);
  // Medium (500) counts as not bold; DemiBold (600) and heavier count as bold.
  s.bold = font.weight() >= QFont::DemiBold;
  s.italic = font.italic();
  s.underline = font.underline();
  const QStringList families = font.families();
  s.font = S(families.isEmpty() ? font.family() : families.front());
  // pointSizeF is not positive for a pixel-sized font, so the default font's size is used instead.
  const double pt = font.pointSizeF() > 0 ? font.pointSizeF() : base.pointSizeF();
  // Rounded to half points: 11 pt gives 22, and 10.25 pt gives 20.5 + 0.5 = 21. With no usable
  // size at all, the run gets 24 (12 pt).
  s.halfPoints = pt > 0 ? static_cast<int>(pt * 2 + 0.5) : 24;
  // A colour is recorded only when the fragment sets a real foreground brush; the alpha byte is
  // masked off, leaving 0xRRGGBB.
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
    s.hasColor = true;
    s.color = f.foreground().color().rgb() & 0xFFFFFFu;
  }
  return s;
}

}  // namespace

// Each block becomes one paragraph with the block's alignment, and each fragment's text goes to
// out.Append with its style.
rtf::RichDocument DocumentRuns(const QTextDocument& document) {
  rtf::RichDocument out;
  const QFont base = document.defaultFont();
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    const rtf::Alignment align = AlignmentOf(b.blockFormat().alignment());
    out.paragraphs.push_back({align, {}});
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      const rtf::CharStyle style = StyleOf(frag.charFormat(), base);
      QString text = frag.text();
      // The placeholder character of embedded objects carries no text and is dropped.
      text.remove(QChar::ObjectReplacementCharacter);
      // A line separator inside a block starts a paragraph of its own here.
      const QStringList parts = text.split(QChar::LineSeparator);
      // For example, "ab" U+2028 "cd" splits into {"ab", "cd"}: "ab" joins the current paragraph,
      // then a new paragraph with the same alignment takes "cd".
      for (qsizetype k = 0; k < parts.size(); ++k) {
        if (k > 0) out.paragraphs.push_back({align, {}});
        out.Append(style, S(parts[k]));
      }
    }
  }
  // An empty editor holds one empty block: no paragraph at all.
  if (out.paragraphs.size() == 1 && out.paragraphs[0].runs.empty()) out.paragraphs.clear();
  return out;
}

// An empty runs.paragraphs leaves the document empty. Runs get explicit formats, so nothing is
// inherited from the text that was cleared away.
void FillDocument(QTextDocument& document, const rtf::RichDocument& runs) {
  document.clear();
  QTextCursor c(&document);
  // One edit block: the document is laid out once at its end, not once per run.
  c.beginEditBlock();
  const QFont base = document.defaultFont();
  for (std::size_t p = 0; p < runs.paragraphs.size(); ++p) {
    const rtf::RichParagraph& para = runs.paragraphs[p];
    QTextBlockFormat bf;
    bf.setAlignment(QtAlignment(para.align));
    // A cleared document already holds one empty block; formatting it, rather than inserting a new
    // one, avoids an empty leading paragraph.
    if (p == 0) {
      c.setBlockFormat(bf);
    } else {
      c.insertBlock(bf);
    }
    for (const rtf::TextRun& r : para.runs) {
      QTextCharFormat f;
      // A run with no font name takes the document's default family.
      f.setFontFamilies({r.style.font.empty() ? base.family() : Q(r.style.font)});
      // Half points back to points: 21 gives 10.5 pt.
      f.setFontPointSize(r.style.halfPoints / 2.0);
      f.setFontWeight(r.style.bold ? QFont::Bold : QFont::Normal);
      f.setFontItalic(r.style.italic);
      f.setFontUnderline(r.style.underline);
      // The stored colour has no alpha, so full opacity is added.
      if (r.style.hasColor) f.setForeground(QColor(QRgb(0xFF000000u | r.style.color)));
      c.insertText(Q(r.text), f);
    }
  }
  c.endEditBlock();
  // Undo can then neither bring back the replaced text nor step through the fill.
  document.clearUndoRedoStacks();
}

WRichEdit::~WRichEdit() = default;

QTextEdit* WRichEdit::Edit() const { return qobject_cast<QTextEdit*>(widget_.data()); }

bool WRichEdit::Create(WForm* form, const FormRecord& record) {
  // An existing box, a null form or a form without a client area makes this fail.
  if (IsValid() || !form || !form->ClientArea()) return false;
  auto* e = new QTextEdit(form->ClientArea());
  e->setAcceptRichText(true);
  e->setFrameStyle(record.exStyle & form_style::kSunkenEdge ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
  // A scroll bar appears only when its style bit is set; kDisableNoScroll makes it always shown
  // instead of shown as needed.
  const bool disableNoScroll = record.style & form_style::kDisableNoScroll;
  const Qt::ScrollBarPolicy shown = disableNoScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
  e->setVerticalScrollBarPolicy(record.style & form_style::kVerticalScroll ? shown : Qt::ScrollBarAlwaysOff);
  e->setHorizontalScrollBarPolicy(record.style & form_style::kHorizontalScroll ? shown : Qt::ScrollBarAlwaysOff);
  // A horizontal scroll bar means lines as long as their text.
  if (record.style & form_style::kHorizontalScroll) e->setLineWrapMode(QTextEdit::NoWrap);
  // The default font is changed only when the description resolves to a font.
  if (std::optional<QFont> f = WidgetFont("10.Arial")) e->document()->setDefaultFont(*f);
  e->setGeometry(DialogUnitsToPixelsX(record.x), DialogUnitsToPixelsY(record.y), DialogUnitsToPixelsX(record.w),
                 DialogUnitsToPixelsY(record.h));
  // The edit's built-in context menu is switched off.
  e->setContextMenuPolicy(Qt::PreventContextMenu);
  // Attach must come first: SetVisible acts through widget_.
  Attach(e, form, record.id);
  SetVisible(record.style & form_style::kVisible);
  return true;
}

rtf::RichReadResult WRichEdit::SetRtf(std::string_view document) {
  // Whatever was read replaces the document even when the result reports a partial read.
  rtf::RichReadResult r = rtf::ReadRichText(document);
  SetDocument(r.document);
  return r;
}

void WRichEdit::SetDocument(const rtf::RichDocument& document) {
  if (QTextEdit* e = Edit()) FillDocument(*e->document(), document);
}

rtf::RichDocument WRichEdit::GetDocument() const {
  QTextEdit* e = Edit();
  return e ? DocumentRuns(*e->document()) : rtf::RichDocument{};
}

std::string WRichEdit::GetRtf() const { return rtf::WriteRichText(GetDocument()); }

void WRichEdit::SetText(const std::string& text) {
  if (QTextEdit* e = Edit()) e->setPlainText(Q(text));
}

std::string WRichEdit::GetText() const {
  QTextEdit* e = Edit();
  return e ? S(e->toPlainText()) : std::string();
}

void WRichEdit::SetSelection(int start, int end) {
  QTextEdit* e = Edit();
  if (!e) return;
  QTextCursor c(e->document());
  // characterCount includes the final paragraph separator, so "abc" gives 4 and last is 3, the
  // position after "c".
  const int last = e->document()->characterCount() - 1;
  // This sets both the anchor and the position to the clamped start.
  c.setPosition(std::clamp(start, 0, last));
  // A negative end selects to the end. Any other end is clamped between the start and last, so
  // SetSelection(5, 1) on "abc" anchors at 3 and leaves an empty selection there.
  c.setPosition(end < 0 ? last : std::clamp(end, c.position(), last), QTextCursor::KeepAnchor);
  e->setTextCursor(c);
}

std::string WRichEdit::GetSelectedText() const {
  QTextEdit* e = Edit();
  if (!e) return {};
  QString s = e->textCursor().selectedText();
  // selectedText separates paragraphs with U+2029; '\n' matches what GetText returns.
  s.replace(QChar::ParagraphSeparator, '\n');
  return S(s);
}

void WRichEdit::Cut() {
  if (QTextEdit* e = Edit()) e->cut();
}
void WRichEdit::Copy() {
  if (QTextEdit* e = Edit()) e->copy();
}
void WRichEdit::Paste() {
  if (QTextEdit* e = Edit()) e->paste();
}

}  // namespace pirol
