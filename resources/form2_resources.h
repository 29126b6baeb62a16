// The mode editor's resources: dialog template "ID_Form2".
#pragma once

#include <string_view>

#include "ui/core/resource_types.h"

namespace pirol {

// Registers the template with the resource look-ups. Idempotent; call it
// before the mode editor's window is first created.
void RegisterForm2Resources();

inline constexpr std::string_view kForm2Dialog = "ID_Form2";
inline constexpr int kForm2IconId = 101;

const DialogTemplate& Form2DialogTemplate();

}  // namespace pirol
