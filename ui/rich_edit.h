// The rich-text box of a plain form: a formatted document, made from a
// record of the form's description, read from and written to RTF.
#pragma once

#include <string>
#include <string_view>

#include "ui/core/form_description.h"
#include "ui/core/rich_text.h"
#include "ui/window.h"

class QTextDocument;
class QTextEdit;

namespace pirol {

// The formatted document of a Qt text document and back.
rtf::RichDocument DocumentRuns(const QTextDocument& document);
void FillDocument(QTextDocument& document, const rtf::RichDocument& runs);

class WRichEdit : public WWindow {
 public:
  ~WRichEdit() override;

  // Makes the box in form's client area as record says (position and size
  // in dialog units, scroll bars, sunken edge). False when the form has no
  // window or the box exists.
  bool Create(WForm* form, const FormRecord& record);

  // Replaces the document; the result says whether it was read whole and
  // with its formatting.
  rtf::RichReadResult SetRtf(std::string_view document);
  void SetDocument(const rtf::RichDocument& document);
  std::string GetRtf() const;
  rtf::RichDocument GetDocument() const;

  // Plain text, paragraphs separated by '\n'.
  void SetText(const std::string& text) override;
  std::string GetText() const override;

  // Selects the characters from start up to end (-1: to the end).
  void SetSelection(int start, int end);
  std::string GetSelectedText() const;
  // Clipboard operations on the selection, through the system clipboard.
  void Cut();
  void Copy();
  void Paste();

  std::string GetWindowClassName() const override { return "RICHEDIT"; }
  QTextEdit* Edit() const;
};

}  // namespace pirol
