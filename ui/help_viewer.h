// The help viewer: one window on the help document that shows one page at a
// time, the contents or the topic asked for. A new request replaces the page
// in the same window; "Inhalt", "Zurück" and "Vorwärts" move between pages.
// When the document or the page is missing the window says so itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

#include "ui/core/dialogs.h"
#include "ui/core/help_document.h"

namespace pirol {

class HelpViewer : public HelpService {
 public:
  HelpViewer() = default;
  ~HelpViewer() override;
  HelpViewer(const HelpViewer&) = delete;
  HelpViewer& operator=(const HelpViewer&) = delete;

  // Both read the help file (a Windows path) again, so a changed or newly
  // installed document shows at the next request.
  void ShowContents(const std::string& helpFile) override;
  void ShowContext(const std::string& helpFile, int contextId) override;

  // A page of the loaded document by its section id, as a link does.
  void GoTo(const std::string& page);
  void Back();
  void Forward();
  void Close();

  // The window and its parts; null before the first request.
  QWidget* Window() const { return window_.data(); }
  QTextBrowser* Browser() const { return browser_.data(); }
  QAbstractButton* ContentsButton() const { return contents_.data(); }
  QAbstractButton* BackButton() const { return back_.data(); }
  QAbstractButton* ForwardButton() const { return forward_.data(); }
  // The section id of the page asked for ("contents", "topic-42"), and
  // whether the document has it; "" before the first request.
  std::string CurrentPage() const;
  bool CurrentPageFound() const;
  const std::string& HelpFile() const { return helpFile_; }

 private:
  void Open(const std::string& helpFile, const std::string& page);
  void Go(const std::string& page);
  void MakeWindow();
  void Render();
  void Present();

  std::string helpFile_;
  std::optional<HelpDocument> document_;
  std::vector<std::string> history_;
  std::size_t position_ = 0;  // index into history_
  bool placed_ = false;
  QPointer<QWidget> window_;
  QPointer<QTextBrowser> browser_;
  QPointer<QAbstractButton> contents_, back_, forward_;
};

// The program's viewer, made on first use and kept for the whole run.
HelpViewer& TheHelpViewer();

}  // namespace pirol
