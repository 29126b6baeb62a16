// Makes the main window's tables known to the resource look-ups.
#include "resources/main_window_resources.h"

#include <QIcon>
#include <QWidget>

#include "ui/window.h"

namespace pirol {

void RegisterMainWindowResources() {
  // Each table on its own: a test may have removed the dialog template to
  // see the start fail and registers it again afterwards.
  if (!FindDialogTemplate(kForm1Dialog)) RegisterDialogTemplate(&Form1DialogTemplate());
  if (!FindMenuResource(kForm1Menu)) RegisterMenuResource(&Form1MenuBar());
  for (const MenuResource& m : Form1PopupMenus())
    if (!FindMenuResource(m.name)) RegisterMenuResource(&m);
  if (!FindToolbarResource(kForm1Toolbar)) RegisterToolbarResource(&Form1ToolbarResource());
  SetIconProvider(&IconResource);
}

}  // namespace pirol
