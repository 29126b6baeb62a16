// Toolbar description "ID_Form1_toolb_1_data": four buttons with command ids
// 100 to 103, images from the standard toolbar set.
#include "resources/main_window_resources.h"

namespace pirol {

const ToolbarResource& Form1ToolbarResource() {
  static const ToolbarResource t = [] {
    ToolbarResource r;
    r.name = std::string(kForm1Toolbar);
    r.buttons = {
        {100, "new", "Neues Turnier"},
        {101, "open", "Turnier öffnen"},
        {102, "save", "Speichern"},
        // The set's first image, the scissors.
        {103, "cut", "Beenden"},
    };
    return r;
  }();
  return t;
}

}  // namespace pirol
