// A canvas that draws nothing and remembers everything, for printout tests.
// It keeps the same document and page states as the printer canvas.
#pragma once

#include <string>
#include <vector>

#include "ui/core/canvas.h"

namespace pirol {

// The document and page states every canvas follows: starting a document
// while one is open ends the open page and document first; starting a page
// while a page is open ends it first; a page outside a document is not
// started; ending the document ends an open page first.
class CanvasStates {
 public:
  enum class Step { StartDoc, EndDoc, StartPage, EndPage };
  // The steps that StartDoc/... really perform, in order.
  std::vector<Step> StartDoc();
  std::vector<Step> EndDoc();
  std::vector<Step> StartPage();
  std::vector<Step> EndPage();
  // What ending the canvas performs.
  std::vector<Step> Finish();
  bool DocumentOpen() const { return doc_; }
  bool PageOpen() const { return page_; }

 private:
  bool doc_ = false;
  bool page_ = false;
};

// The measures of the recording canvases, the same on every machine: a
// font as high as on a 96-dpi screen (the default font as 10 points on the
// page, at 600 dpi), every character half as wide as the font is high, a
// line 9/8 of its height.
int RecordedFontHeight(const std::string& fontDescription);
int RecordedTextWidth(const std::string& fontDescription, const std::string& text);
int RecordedLineHeight(const std::string& fontDescription);

struct DrawnText {
  int document = 0;  // 0-based, in order of StartDoc
  int page = 0;      // 0-based within the document
  int x = 0, y = 0;
  std::string text;
  std::string font;  // description last selected; "" for the default font
  int align = kAlignLeft;
  int clipWidth = -1;  // the box of ClippedTextAt; -1: not clipped
};

struct DrawnLine {
  int document = 0;
  int page = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int pen = 0;  // width of the pen last selected; 0 for none
};

struct PrintedDocument {
  std::string name;
  int pages = 0;       // pages started
  bool ended = false;  // ended by EndDoc or by the end of the canvas
};

// What a recording canvas saw. Shared by the canvases of one scripted print
// dialog, so a test can look at it after the printout released its canvas.
struct CanvasRecord {
  std::vector<PrintedDocument> documents;
  std::vector<DrawnText> texts;
  std::vector<DrawnLine> lines;
  std::vector<std::string> calls;  // every call in order, e.g. "TextAt 100 300 Runde 1"
  int droppedDrawings = 0;         // drawings outside an open page

  // Texts / lines of one page of one document.
  std::vector<DrawnText> TextsOn(int document, int page) const;
  std::vector<DrawnLine> LinesOn(int document, int page) const;
  // The first text equal to text, or null.
  const DrawnText* FindText(const std::string& text) const;
  void Clear() { *this = CanvasRecord(); }
};

class RecordingCanvas : public WCanvas {
 public:
  // Records into record (not owned), or into its own record when null.
  explicit RecordingCanvas(CanvasRecord* record = nullptr);
  ~RecordingCanvas() override;

  void StartDoc(const std::string& documentName) override;
  void EndDoc() override;
  void StartPage() override;
  void EndPage() override;
  void SetFont(const std::string& description) override;
  void SetTextAlign(int align) override;
  void SetPen(int width) override;
  void TextAt(int x, int y, const std::string& text) override;
  void ClippedTextAt(int x, int y, int width, const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2) override;
  int TextWidth(const std::string& text) const override { return RecordedTextWidth(font_, text); }
  int TextWidthIn(const std::string& fontDescription, const std::string& text) const override {
    return RecordedTextWidth(fontDescription, text);
  }
  // Its printable area is a whole sheet: a scale is only recorded.
  void SetPageScale(double factor) override;
  int LineHeight(const std::string& fontDescription) const override {
    return RecordedLineHeight(fontDescription);
  }

  const CanvasRecord& Record() const { return *record_; }
  const std::string& CurrentFont() const { return font_; }
  int CurrentAlign() const { return align_; }
  int CurrentPen() const { return pen_; }

 private:
  void Apply(const std::vector<CanvasStates::Step>& steps, const std::string& name = {});
  void Text(int x, int y, int clipWidth, const std::string& text, const std::string& call);

  CanvasRecord own_;
  CanvasRecord* record_;
  CanvasStates states_;
  int document_ = -1;
  int page_ = -1;
  std::string font_;
  int align_ = kAlignLeft;
  int pen_ = 0;
};

}  // namespace pirol
