/*
 * CanvasStates is a two-flag state machine that turns each request into the steps it really
 * performs. RecordingCanvas applies those steps to a CanvasRecord: it logs every call as a string
 * and stores texts and lines tagged with the current document and page index. A drawing made while
 * no page is open is counted but not stored. The destructor ends any open page and document.
 */
#include "ui/core/recording_canvas.h"

#include <optional>

#include "ui/core/layout_units.h"
#include "ui/core/text.h"

namespace pirol {

using Step = CanvasStates::Step;

std::vector<Step> CanvasStates::StartDoc() {
  // With a document and a page open, the steps come out as EndPage, EndDoc, StartDoc.
  std::vector<Step> steps = EndDoc();
  doc_ = true;
  steps.push_back(Step::StartDoc);
  return steps;
}

std::vector<Step> CanvasStates::EndDoc() {
  std::vector<Step> steps = EndPage();
  if (doc_) {
    doc_ = false;
    steps.push_back(Step::EndDoc);
  }
  return steps;
}

std::vector<Step> CanvasStates::StartPage() {
  // Outside a document this gives no steps, so the page stays closed and later drawings are
  // dropped.
  if (!doc_) return {};
  std::vector<Step> steps = EndPage();
  page_ = true;
  steps.push_back(Step::StartPage);
  return steps;
}

std::vector<Step> CanvasStates::EndPage() {
  if (!page_) return {};
  page_ = false;
  return {Step::EndPage};
}

std::vector<Step> CanvasStates::Finish() { return EndDoc(); }

int RecordedFontHeight(const std::string& fontDescription) {
  const std::optional<FontDescription> d = ParseFontDescription(fontDescription);
  // A description that does not parse, such as "" for the default font, gives 83 pixels (10 pt at
  // 600 dpi). "10.Arial" gives (960 + 36) / 72 = 13.
  return d ? FontPixelHeight(d->points, 96) : FontPixelHeight(10, 600);
}

int RecordedTextWidth(const std::string& fontDescription, const std::string& text) {
  // This uses integer division: 5 characters in a 13-pixel font give 65 / 2 = 32.
  return static_cast<int>(CharCount(text) * static_cast<std::size_t>(RecordedFontHeight(fontDescription)) / 2);
}

int RecordedLineHeight(const std::string& fontDescription) {
  // This is 9/8 of the height, rounded: 13 gives (117 + 4) / 8 = 15, and 83 gives 751 / 8 = 93.
  return (RecordedFontHeight(fontDescription) * 9 + 4) / 8;
}

std::vector<DrawnText> CanvasRecord::TextsOn(int document, int page) const {
  std::vector<DrawnText> out;
  for (const DrawnText& t : texts)
    if (t.document == document && t.page == page) out.push_back(t);
  return out;
}

std::vector<DrawnLine> CanvasRecord::LinesOn(int document, int page) const {
  std::vector<DrawnLine> out;
  for (const DrawnLine& l : lines)
    if (l.document == document && l.page == page) out.push_back(l);
  return out;
}

// The pointer points into texts and is invalidated when texts later grows.
const DrawnText* CanvasRecord::FindText(const std::string& text) const {
  for (const DrawnText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

// When no record is given, record_ points at the canvas's own member own_.
RecordingCanvas::RecordingCanvas(CanvasRecord* record) : record_(record ? record : &own_) {}

RecordingCanvas::~RecordingCanvas() { Apply(states_.Finish()); }

void RecordingCanvas::Apply(const std::vector<Step>& steps, const std::string& name) {
  for (Step s : steps) {
    switch (s) {
      case Step::StartDoc:
        // Only StartDoc uses name; the other calls to Apply pass the default empty name.
        record_->documents.push_back({name, 0, false});
        document_ = static_cast<int>(record_->documents.size()) - 1;
        // The page index stays -1 until the first StartPage of this document.
        page_ = -1;
        record_->calls.push_back("StartDoc " + name);
        break;
      case Step::EndDoc:
        if (document_ >= 0) record_->documents[static_cast<std::size_t>(document_)].ended = true;
        record_->calls.push_back("EndDoc");
        break;
      case Step::StartPage:
        // The post-increment returns the old count, so the first page of a document is 0.
        if (document_ >= 0) page_ = record_->documents[static_cast<std::size_t>(document_)].pages++;
        record_->calls.push_back("StartPage");
        break;
      case Step::EndPage:
        record_->calls.push_back("EndPage");
        break;
    }
  }
}

void RecordingCanvas::StartDoc(const std::string& documentName) {
  Apply(states_.StartDoc(), documentName);
}
void RecordingCanvas::EndDoc() { Apply(states_.EndDoc()); }
void RecordingCanvas::StartPage() { Apply(states_.StartPage()); }
void RecordingCanvas::EndPage() { Apply(states_.EndPage()); }

void RecordingCanvas::SetFont(const std::string& description) {
  font_ = description;
  record_->calls.push_back("SetFont " + description);
}

void RecordingCanvas::SetTextAlign(int align) {
  align_ = align;
  record_->calls.push_back("SetTextAlign " + std::to_string(align));
}

void RecordingCanvas::SetPen(int width) {
  pen_ = width;
  record_->calls.push_back("SetPen " + std::to_string(width));
}

// The factor is only logged and does not change any recorded coordinate.
void RecordingCanvas::SetPageScale(double factor) {
  record_->calls.push_back("SetPageScale " + Format("%.4f", factor));
}

void RecordingCanvas::TextAt(int x, int y, const std::string& text) {
  Text(x, y, -1, text, "TextAt " + std::to_string(x) + " " + std::to_string(y) + " " + text);
}

void RecordingCanvas::ClippedTextAt(int x, int y, int width, const std::string& text) {
  Text(x, y, width, text,
       "ClippedTextAt " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " + text);
}

void RecordingCanvas::Text(int x, int y, int clipWidth, const std::string& text, const std::string& call) {
  record_->calls.push_back(call);
  // The call is logged before the open-page check, so dropped drawings still appear in calls.
  if (!states_.PageOpen()) {
    ++record_->droppedDrawings;
    return;
  }
  record_->texts.push_back({document_, page_, x, y, text, font_, align_, clipWidth});
}

void RecordingCanvas::Line(int x1, int y1, int x2, int y2) {
  record_->calls.push_back("Line " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                           std::to_string(x2) + " " + std::to_string(y2));
  if (!states_.PageOpen()) {
    ++record_->droppedDrawings;
    return;
  }
  record_->lines.push_back({document_, page_, x1, y1, x2, y2, pen_});
}

}  // namespace pirol
