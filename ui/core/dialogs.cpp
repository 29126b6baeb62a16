/*
 * Routes the message box, file dialog, print, clipboard and help calls of the form objects to the
 * service installed for that kind, or to a built-in fallback when none is. Each kind has a Slot,
 * built on first use, that holds the installed pointer and owns a fallback object; Get chooses
 * between them and Set swaps the pointer. The help file path lives in one static string handed to
 * every help request. Every wrapper asks its slot afresh, so installing or clearing a service
 * affects all later calls.
 */
#include "ui/core/dialogs.h"

#include <cstdio>

namespace pirol {

namespace {

class FallbackMessageBox : public MessageBoxService {
 public:
  MessageAnswer Show(const MessageBoxRequest& r) override {
    std::fprintf(stderr, "[%s] %s\n", r.caption.c_str(), r.text.c_str());
    // With no one to answer, a Yes/No question counts as declined, so Ask and AskNoByDefault
    // return false and the guarded action does not run.
    return r.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
  }
};

class FallbackFileDialog : public FileDialogService {
 public:
  std::optional<std::string> Run(const FileDialogRequest&) override { return std::nullopt; }
};

class FallbackPrint : public PrintService {
 public:
  bool ShowPrintDialog(const WObject*) override { return false; }
  std::unique_ptr<WCanvas> CreatePrinterCanvas() override { return nullptr; }
};

class FallbackClipboard : public ClipboardService {
 public:
  // Kept only in this process's memory, so a Copy followed by a Paste still round-trips when no
  // real clipboard is installed.
  void SetText(const std::string& text) override { text_ = text; }
  std::string GetText() override { return text_; }

 private:
  std::string text_;
};

class FallbackHelp : public HelpService {
 public:
  void ShowContents(const std::string&) override {}
  void ShowContext(const std::string&, int) override {}
};

template <class Service, class Fallback>
struct Slot {
  // A null current means the fallback is in use.
  Service* Get() { return current ? current : &fallback; }
  // Returns the previously installed service, or null when the fallback was in effect, so passing
  // the result back restores the earlier state: Set(A) gives null, Set(B) gives A, Set(nullptr)
  // gives B.
  Service* Set(Service* s) {
    Service* old = Get();
    current = s;
    return old == &fallback ? nullptr : old;
  }
  bool IsFallback() const { return current == nullptr; }
  Service* current = nullptr;
  Fallback fallback;
};

// A function-local static, built on first call, so a call made during another file's static
// initialisation still finds its slot.
Slot<MessageBoxService, FallbackMessageBox>& MessageBoxes() {
  static Slot<MessageBoxService, FallbackMessageBox> s;
  return s;
}
Slot<FileDialogService, FallbackFileDialog>& FileDialogs() {
  static Slot<FileDialogService, FallbackFileDialog> s;
  return s;
}
Slot<PrintService, FallbackPrint>& Printers() {
  static Slot<PrintService, FallbackPrint> s;
  return s;
}
Slot<ClipboardService, FallbackClipboard>& Clipboards() {
  static Slot<ClipboardService, FallbackClipboard> s;
  return s;
}
Slot<HelpService, FallbackHelp>& Helps() {
  static Slot<HelpService, FallbackHelp> s;
  return s;
}

std::string& HelpFile() {
  static std::string file;
  return file;
}

}  // namespace

MessageAnswer WMessageBox::Show(const std::string& caption, const std::string& text,
                                MessageIcon icon, MessageButtons buttons) {
  return MessageBoxes().Get()->Show(MessageBoxRequest{caption, text, icon, buttons});
}
void WMessageBox::Warn(const std::string& caption, const std::string& text) {
  Show(caption, text, MessageIcon::Exclamation, MessageButtons::Ok);
}
void WMessageBox::Inform(const std::string& caption, const std::string& text) {
  Show(caption, text, MessageIcon::Information, MessageButtons::Ok);
}
bool WMessageBox::Ask(const std::string& caption, const std::string& text) {
  return Show(caption, text, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}
bool WMessageBox::AskNoByDefault(const std::string& caption, const std::string& text) {
  // Builds the request itself because the Show wrapper has no way to pass defaultAnswer.
  MessageBoxRequest request{caption, text, MessageIcon::Question, MessageButtons::YesNo};
  request.defaultAnswer = MessageAnswer::No;
  return MessageBoxes().Get()->Show(request) == MessageAnswer::Yes;
}

bool WFileDialog::Run(bool save) {
  FileDialogRequest r;
  r.save = save;
  r.owner = owner_;
  r.initialDir = initialDir_;
  r.fileName = fileName_;
  r.filter = filter_;
  std::optional<std::string> chosen = FileDialogs().Get()->Run(r);
  // After Cancel, fileName_ keeps the preset entry.
  if (!chosen) return false;
  fileName_ = *chosen;
  return true;
}
bool WFileDialog::ShowOpen() { return Run(false); }
bool WFileDialog::ShowSave() { return Run(true); }

bool WPrintDialog::Show() {
  // Each Show overwrites chosen_, so a cancelled Show after a successful one makes
  // GetPrinterCanvas return null.
  chosen_ = Printers().Get()->ShowPrintDialogFor(owner_, documentName_);
  return chosen_;
}
std::unique_ptr<WCanvas> WPrintDialog::GetPrinterCanvas() {
  if (!chosen_) return nullptr;
  return Printers().Get()->CreatePrinterCanvas();
}

void WClipboard::SetText(const std::string& text) { Clipboards().Get()->SetText(text); }
std::string WClipboard::GetText() { return Clipboards().Get()->GetText(); }

// The path is stored unchecked and read at each later help request.
void WHelp::SetHelpFile(const std::string& path) { HelpFile() = path; }
const std::string& WHelp::GetHelpFile() { return HelpFile(); }
void WHelp::ShowContents() { Helps().Get()->ShowContents(HelpFile()); }
void WHelp::ShowContext(int contextId) { Helps().Get()->ShowContext(HelpFile(), contextId); }
void WHelp::ShowContextOf(int contextId, const std::string& control) {
  Helps().Get()->ShowContextOf(HelpFile(), contextId, control);
}

MessageBoxService* SetMessageBoxService(MessageBoxService* s) { return MessageBoxes().Set(s); }
FileDialogService* SetFileDialogService(FileDialogService* s) { return FileDialogs().Set(s); }
PrintService* SetPrintService(PrintService* s) { return Printers().Set(s); }
ClipboardService* SetClipboardService(ClipboardService* s) { return Clipboards().Set(s); }
HelpService* SetHelpService(HelpService* s) { return Helps().Set(s); }

// True only while no service is installed.
bool IsFallbackMessageBoxService() { return MessageBoxes().IsFallback(); }
bool IsFallbackFileDialogService() { return FileDialogs().IsFallback(); }
bool IsFallbackPrintService() { return Printers().IsFallback(); }
bool IsFallbackClipboardService() { return Clipboards().IsFallback(); }
bool IsFallbackHelpService() { return Helps().IsFallback(); }

}  // namespace pirol
