// Scripted services for tests: no window opens, every answer comes from the
// test's script, and anything the script did not expect is a failure.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/core/dialogs.h"
#include "ui/core/recording_canvas.h"

namespace pirol {

// Receives the text of every failure of a scripted service. The default
// collects them in Failures() and prints them to stderr; tests install one
// that calls ADD_FAILURE (ui/testing/scripted_services.h does).
using ScriptFailureReporter = std::function<void(const std::string& message)>;

class ScriptedMessageBox : public MessageBoxService {
 public:
  struct Expected {
    std::string caption;
    std::string text;
    MessageAnswer answer = MessageAnswer::Ok;
  };

  explicit ScriptedMessageBox(ScriptFailureReporter reporter = {});
  // Reports every expected box that was never shown.
  ~ScriptedMessageBox() override;

  // The next box must have this caption and text; it gets this answer.
  ScriptedMessageBox& Expect(std::string caption, std::string text,
                             MessageAnswer answer = MessageAnswer::Ok);

  // Checks caption and text against the next expected box. An unexpected or
  // different box is a failure and is answered OK / No.
  MessageAnswer Show(const MessageBoxRequest& request) override;

  const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
  const std::vector<std::string>& Failures() const { return failures_; }
  std::size_t Pending() const { return expected_.size(); }
  // Reports the boxes still pending and forgets them.
  void VerifyAllShown();

 private:
  void Fail(const std::string& message);
  ScriptFailureReporter reporter_;
  std::deque<Expected> expected_;
  std::vector<MessageBoxRequest> shown_;
  std::vector<std::string> failures_;
};

class ScriptedFileDialog : public FileDialogService {
 public:
  explicit ScriptedFileDialog(ScriptFailureReporter reporter = {});
  ~ScriptedFileDialog() override;
  // The next dialog (open or save as given) chooses path; nothing cancels it.
  ScriptedFileDialog& Expect(bool save, std::optional<std::string> path);
  std::optional<std::string> Run(const FileDialogRequest& request) override;
  const std::vector<FileDialogRequest>& Shown() const { return shown_; }
  const std::vector<std::string>& Failures() const { return failures_; }

 private:
  struct Answer {
    bool save;
    std::optional<std::string> path;
  };
  void Fail(const std::string& message);
  ScriptFailureReporter reporter_;
  std::deque<Answer> answers_;
  std::vector<FileDialogRequest> shown_;
  std::vector<std::string> failures_;
};

// Answers print dialogs from a script (default: OK every time) and hands out
// recording canvases that all write into Record().
class ScriptedPrintDialog : public PrintService {
 public:
  ScriptedPrintDialog() = default;
  // The next dialogs answer in this order; after the script, defaultAnswer.
  ScriptedPrintDialog& Answer(bool ok);
  void SetDefaultAnswer(bool ok) { defaultAnswer_ = ok; }

  bool ShowPrintDialog(const WObject* owner) override;
  bool ShowPrintDialogFor(const WObject* owner, const std::string& documentName) override;
  std::unique_ptr<WCanvas> CreatePrinterCanvas() override;

  int DialogsShown() const { return shown_; }
  // The document name each dialog was shown for, in order.
  const std::vector<std::string>& DocumentNames() const { return documentNames_; }
  const CanvasRecord& Record() const { return record_; }
  CanvasRecord& Record() { return record_; }

 private:
  std::deque<bool> answers_;
  bool defaultAnswer_ = true;
  bool chosen_ = false;
  int shown_ = 0;
  std::vector<std::string> documentNames_;
  CanvasRecord record_;
};

class MemoryClipboard : public ClipboardService {
 public:
  void SetText(const std::string& text) override { text_ = text; ++sets_; }
  std::string GetText() override { return text_; }
  int Sets() const { return sets_; }

 private:
  std::string text_;
  int sets_ = 0;
};

class RecordingHelp : public HelpService {
 public:
  struct Request {
    std::string helpFile;
    int contextId = -1;  // -1: contents
    std::string control;  // the name of the control that asked, if one did
  };
  void ShowContents(const std::string& helpFile) override { requests_.push_back({helpFile, -1, ""}); }
  void ShowContext(const std::string& helpFile, int contextId) override {
    requests_.push_back({helpFile, contextId, ""});
  }
  void ShowContextOf(const std::string& helpFile, int contextId, const std::string& control) override {
    requests_.push_back({helpFile, contextId, control});
  }
  const std::vector<Request>& Requests() const { return requests_; }
  void Clear() { requests_.clear(); }

 private:
  std::vector<Request> requests_;
};

// Installs one of each scripted service for its lifetime and restores the
// ones before it afterwards.
class ScriptedServices {
 public:
  explicit ScriptedServices(ScriptFailureReporter reporter = {});
  ~ScriptedServices();
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;

  ScriptedMessageBox messageBox;
  ScriptedFileDialog fileDialog;
  ScriptedPrintDialog printDialog;
  MemoryClipboard clipboard;
  RecordingHelp help;

 private:
  MessageBoxService* oldMessageBox_;
  FileDialogService* oldFileDialog_;
  PrintService* oldPrint_;
  ClipboardService* oldClipboard_;
  HelpService* oldHelp_;
  std::string oldHelpFile_;
};

}  // namespace pirol
