/*
 * Test doubles for the dialog, print, clipboard and help services. A test queues answers through
 * Expect or Answer, and each Show, Run or ShowPrintDialog takes the front of its queue in order. A
 * mismatch goes through Fail, which keeps the text in failures_ and passes it to the reporter, or
 * prints it to stderr when none is set. Expectations still queued when the message box or file
 * dialog is destroyed are reported too. ScriptedServices installs all five services and restores
 * the ones it replaced.
 */
#include "ui/core/scripted_dialogs.h"

#include <cstdio>

namespace pirol {

namespace {
const char* AnswerName(MessageAnswer a) {
  switch (a) {
    case MessageAnswer::Ok: return "OK";
    case MessageAnswer::Yes: return "Yes";
    case MessageAnswer::No: return "No";
  }
  // Reached only for a value outside the three named answers.
  return "?";
}
}  // namespace

// ---- message box -----------------------------------------------------------

ScriptedMessageBox::ScriptedMessageBox(ScriptFailureReporter reporter)
    : reporter_(std::move(reporter)) {}

ScriptedMessageBox::~ScriptedMessageBox() { VerifyAllShown(); }

ScriptedMessageBox& ScriptedMessageBox::Expect(std::string caption, std::string text,
                                               MessageAnswer answer) {
  expected_.push_back({std::move(caption), std::move(text), answer});
  return *this;
}

void ScriptedMessageBox::Fail(const std::string& message) {
  failures_.push_back(message);
  if (reporter_) reporter_(message);
  else std::fprintf(stderr, "scripted message box: %s\n", message.c_str());
}

MessageAnswer ScriptedMessageBox::Show(const MessageBoxRequest& request) {
  shown_.push_back(request);
  // The answer each failure returns: No for a Yes/No box, OK otherwise.
  const MessageAnswer fallback =
      request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
  if (expected_.empty()) {
    Fail("unexpected message box \"" + request.caption + "\" / \"" + request.text + "\"");
    return fallback;
  }
  // The expectation is used up even on a mismatch, so the next box is checked against the one
  // after it.
  Expected e = expected_.front();
  expected_.pop_front();
  if (e.caption != request.caption || e.text != request.text) {
    Fail("message box \"" + request.caption + "\" / \"" + request.text + "\", expected \"" +
         e.caption + "\" / \"" + e.text + "\"");
    return fallback;
  }
  // OK answers only a box without Yes/No buttons, and Yes or No only a Yes/No box.
  const bool yesNo = request.buttons == MessageButtons::YesNo;
  const bool answerIsYesNo = e.answer != MessageAnswer::Ok;
  if (yesNo != answerIsYesNo) {
    Fail(std::string("message box \"") + request.caption + "\" cannot be answered " +
         AnswerName(e.answer));
    return fallback;
  }
  return e.answer;
}

void ScriptedMessageBox::VerifyAllShown() {
  for (const Expected& e : expected_)
    Fail("expected message box not shown: \"" + e.caption + "\" / \"" + e.text + "\"");
  expected_.clear();
}

// ---- file dialog -----------------------------------------------------------

ScriptedFileDialog::ScriptedFileDialog(ScriptFailureReporter reporter)
    : reporter_(std::move(reporter)) {}

ScriptedFileDialog::~ScriptedFileDialog() {
  for (const Answer& a : answers_)
    Fail(std::string("expected ") + (a.save ? "save" : "open") + " dialog not shown");
}

void ScriptedFileDialog::Fail(const std::string& message) {
  failures_.push_back(message);
  if (reporter_) reporter_(message);
  else std::fprintf(stderr, "scripted file dialog: %s\n", message.c_str());
}

ScriptedFileDialog& ScriptedFileDialog::Expect(bool save, std::optional<std::string> path) {
  answers_.push_back({save, std::move(path)});
  return *this;
}

std::optional<std::string> ScriptedFileDialog::Run(const FileDialogRequest& request) {
  shown_.push_back(request);
  if (answers_.empty()) {
    Fail(std::string("unexpected ") + (request.save ? "save" : "open") + " dialog for \"" +
         request.fileName + "\"");
    return std::nullopt;
  }
  Answer a = answers_.front();
  answers_.pop_front();
  if (a.save != request.save) {
    Fail(std::string("a ") + (request.save ? "save" : "open") + " dialog where the script has " +
         (a.save ? "save" : "open"));
    return std::nullopt;
  }
  return a.path;
}

// ---- print dialog ----------------------------------------------------------

ScriptedPrintDialog& ScriptedPrintDialog::Answer(bool ok) {
  answers_.push_back(ok);
  return *this;
}

bool ScriptedPrintDialog::ShowPrintDialog(const WObject*) {
  ++shown_;
  if (answers_.empty()) {
    // Once the script is used up, each further dialog gets defaultAnswer_, which is true unless
    // SetDefaultAnswer changed it.
    chosen_ = defaultAnswer_;
  } else {
    chosen_ = answers_.front();
    answers_.pop_front();
  }
  return chosen_;
}

bool ScriptedPrintDialog::ShowPrintDialogFor(const WObject* owner, const std::string& documentName) {
  documentNames_.push_back(documentName);
  return ShowPrintDialog(owner);
}

std::unique_ptr<WCanvas> ScriptedPrintDialog::CreatePrinterCanvas() {
  // chosen_ holds the last dialog's answer, so a canvas exists only after a dialog answered OK and
  // never before the first dialog; every canvas writes into the shared record_.
  if (!chosen_) return nullptr;
  return std::make_unique<RecordingCanvas>(&record_);
}

// ---- all of them -----------------------------------------------------------

ScriptedServices::ScriptedServices(ScriptFailureReporter reporter)
    : messageBox(reporter), fileDialog(reporter) {
  oldMessageBox_ = SetMessageBoxService(&messageBox);
  oldFileDialog_ = SetFileDialogService(&fileDialog);
  oldPrint_ = SetPrintService(&printDialog);
  oldClipboard_ = SetClipboardService(&clipboard);
  oldHelp_ = SetHelpService(&help);
  // The help file is saved too, so a test that changes it leaves the previous one in place
  // afterwards.
  oldHelpFile_ = WHelp::GetHelpFile();
}

// The member services are destroyed after this body, so the message box and file dialog report
// their pending expectations once the previous services are back in place.
ScriptedServices::~ScriptedServices() {
  SetMessageBoxService(oldMessageBox_);
  SetFileDialogService(oldFileDialog_);
  SetPrintService(oldPrint_);
  SetClipboardService(oldClipboard_);
  SetHelpService(oldHelp_);
  WHelp::SetHelpFile(oldHelpFile_);
}

}  // namespace pirol
