// The modal services a form uses: message box, open/save file dialog, print
// dialog with its printer canvas, clipboard and help. Each is an interface
// with a Qt implementation (installed by the window library when the
// application runs) and a scripted one for tests (ui/core/scripted_dialogs.h).
// Nothing here needs Qt, so the output and tournament code can use it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/core/canvas.h"

namespace pirol {

class WObject;

// ---- message box -----------------------------------------------------------

enum class MessageIcon { None, Exclamation, Question, Information, Stop };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBoxRequest {
  std::string caption;
  std::string text;
  MessageIcon icon = MessageIcon::Exclamation;
  MessageButtons buttons = MessageButtons::Ok;
  // The button Return presses in a Yes/No box.
  MessageAnswer defaultAnswer = MessageAnswer::Yes;
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual MessageAnswer Show(const MessageBoxRequest& request) = 0;
};

// Task-modal boxes without an owner window.
struct WMessageBox {
  static MessageAnswer Show(const std::string& caption, const std::string& text, MessageIcon icon,
                            MessageButtons buttons);
  // Exclamation icon, OK.
  static void Warn(const std::string& caption, const std::string& text);
  // Information icon, OK.
  static void Inform(const std::string& caption, const std::string& text);
  // Question icon, Yes/No; true for Yes.
  static bool Ask(const std::string& caption, const std::string& text);
  // The same with No as the default button: for a question whose Yes
  // destroys what is stored.
  static bool AskNoByDefault(const std::string& caption, const std::string& text);
};

// ---- file dialog -----------------------------------------------------------

struct FileDialogRequest {
  bool save = false;
  const WObject* owner = nullptr;
  std::string initialDir;  // a Windows path, e.g. "C:\\"
  std::string fileName;    // preset entry, e.g. "C:\\Pirol_07\\Turniere\\*.rtf" or ".\\*.rtf"
  std::string filter;      // "" for none
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The chosen path, or nothing after Cancel. A path under drive C:'s host
  // folder comes back as a Windows path ("C:\\Pirol_07\\...").
  virtual std::optional<std::string> Run(const FileDialogRequest& request) = 0;
};

// The form's open/save dialog object.
class WFileDialog {
 public:
  void SetOwner(const WObject* owner) { owner_ = owner; }
  void SetFlags(unsigned flags) { flags_ = flags; }
  unsigned GetFlags() const { return flags_; }
  void SetInitialDir(std::string dir) { initialDir_ = std::move(dir); }
  const std::string& GetInitialDir() const { return initialDir_; }
  void SetFilter(std::string filter) { filter_ = std::move(filter); }
  // The entry shown when the dialog opens; after OK the chosen path.
  void SetFileName(std::string name) { fileName_ = std::move(name); }
  const std::string& GetFileName() const { return fileName_; }
  // True after OK; the chosen path is then GetFileName().
  bool ShowOpen();
  bool ShowSave();

 private:
  bool Run(bool save);
  const WObject* owner_ = nullptr;
  unsigned flags_ = 0;
  std::string initialDir_;
  std::string filter_;
  std::string fileName_;
};

// ---- print dialog ----------------------------------------------------------

class PrintService {
 public:
  virtual ~PrintService() = default;
  // True after OK on a printer (or on printing to a file).
  virtual bool ShowPrintDialog(const WObject* owner) = 0;
  // The same for a job of that name: a dialog that offers an output file
  // names it after the document.
  virtual bool ShowPrintDialogFor(const WObject* owner, const std::string& documentName) {
    (void)documentName;
    return ShowPrintDialog(owner);
  }
  // A canvas on the printer chosen last; null when none was chosen.
  virtual std::unique_ptr<WCanvas> CreatePrinterCanvas() = 0;
};

// The form's print dialog object (member printDialog of the printing forms).
class WPrintDialog {
 public:
  void SetOwner(const WObject* owner) { owner_ = owner; }
  void SetFlags(unsigned flags) { flags_ = flags; }
  unsigned GetFlags() const { return flags_; }
  // The name of the job the next Show is for.
  void SetDocumentName(std::string name) { documentName_ = std::move(name); }
  const std::string& GetDocumentName() const { return documentName_; }
  // True after OK; false after Cancel or when no dialog can be shown.
  bool Show();
  // A canvas on the printer the last Show chose; null without a successful Show.
  std::unique_ptr<WCanvas> GetPrinterCanvas();

 private:
  const WObject* owner_ = nullptr;
  unsigned flags_ = 0;
  std::string documentName_;
  bool chosen_ = false;
};

// A canvas that draws nothing and keeps the name of the first document
// started on it.
class DocumentNameProbe : public WCanvas {
 public:
  void StartDoc(const std::string& documentName) override {
    if (!started_) name_ = documentName;
    started_ = true;
  }
  void EndDoc() override {}
  void StartPage() override {}
  void EndPage() override {}
  void SetFont(const std::string&) override {}
  void SetTextAlign(int) override {}
  void SetPen(int) override {}
  void TextAt(int, int, const std::string&) override {}
  void ClippedTextAt(int, int, int, const std::string&) override {}
  void Line(int, int, int, int) override {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  bool started_ = false;
};

// The name under which layout starts its document, learnt by a run on a
// canvas that draws nothing, so the print dialog can be told it before the
// job exists.
template <typename Layout>
std::string DocumentNameOf(Layout& layout) {
  DocumentNameProbe probe;
  layout(static_cast<WCanvas&>(probe));
  return probe.Name();
}

// ---- clipboard -------------------------------------------------------------

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() = 0;
};

struct WClipboard {
  static void SetText(const std::string& text);
  static std::string GetText();
};

// ---- help ------------------------------------------------------------------

// The help document is HTML: a section with id "contents" and one section
// per context id with id "topic-<id>" (ui/core/help_document.h).
class HelpService {
 public:
  virtual ~HelpService() = default;
  virtual void ShowContents(const std::string& helpFile) = 0;
  virtual void ShowContext(const std::string& helpFile, int contextId) = 0;
  // The request of a control, named for those who record requests.
  virtual void ShowContextOf(const std::string& helpFile, int contextId, const std::string& control) {
    (void)control;
    ShowContext(helpFile, contextId);
  }
};

struct WHelp {
  // The application's help file, kept for the following requests.
  static void SetHelpFile(const std::string& path);
  static const std::string& GetHelpFile();
  static void ShowContents();
  static void ShowContext(int contextId);
  static void ShowContextOf(int contextId, const std::string& control);
};

// ---- which implementation is used -----------------------------------------

// Each setter installs a service (not owned) and returns the one it replaces.
// Null restores the built-in fallback (message boxes go to stderr and answer
// OK / No, dialogs are cancelled, the clipboard is kept in memory, help does
// nothing).
MessageBoxService* SetMessageBoxService(MessageBoxService* service);
FileDialogService* SetFileDialogService(FileDialogService* service);
PrintService* SetPrintService(PrintService* service);
ClipboardService* SetClipboardService(ClipboardService* service);
HelpService* SetHelpService(HelpService* service);

// True while the built-in fallback is in use (the window library then
// installs its Qt implementation when the application runs).
bool IsFallbackMessageBoxService();
bool IsFallbackFileDialogService();
bool IsFallbackPrintService();
bool IsFallbackClipboardService();
bool IsFallbackHelpService();

}  // namespace pirol
