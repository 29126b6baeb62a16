// The mode editor: writes a schedule template round by round and lane by
// lane into its text box and saves it as an RTF document.
#pragma once

#include <string>

#include "editors/form2_base.h"

namespace pirol {

class Form2 : public __Form2_Base {
 public:
  Form2() = default;

  bool cb_Eingaben_Modus_Click(WObject* source, WEventData* data);
  bool cb_Bahn_Click(WObject* source, WEventData* data);
  bool cb_Modus_Click(WObject* source, WEventData* data);
  bool cb_speichern_Click(WObject* source, WEventData* data);

  // The count boxes as read at the last "ok"; they outlive the window.
  std::string byeText;
  std::string roundText;
  std::string laneText;
  int byeCount = 0;
  int roundCount = 0;
  int laneCount = 0;

 private:
  // Adds text at the end of the template, the caret after it and in view.
  void Append(const std::string& text);
};

}  // namespace pirol
