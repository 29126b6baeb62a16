// The Qt implementations of the services of ui/core/dialogs.h.
#pragma once

#include <memory>
#include <string>

#include "ui/core/dialogs.h"

class QMessageBox;
class QString;

namespace pirol {

// The Qt message box of a request, ready to be shown, laid out for a screen
// of availableWidth pixels (0: the screen it shows on); and the box shown and
// answered, as the installed message box service does it.
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageBoxRequest& request, int availableWidth = 0);
MessageAnswer RunMessageBox(const MessageBoxRequest& request);

// The Qt file dialog and print dialog services.
FileDialogService& QtFileDialogs();
PrintService& QtPrinting();

// The file a printout to PDF is offered: the document's name in the user's
// documents folder, or in the home folder when there is none.
QString PrintFilePreset(const std::string& documentName);

// Installs the Qt message box, file dialog, print dialog, clipboard and help
// viewer wherever the built-in fallback is still in use.
void InstallQtServices();

}  // namespace pirol
