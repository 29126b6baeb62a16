// Qt fonts from font descriptions.
#pragma once

#include <optional>
#include <string>

#include <QFont>

namespace pirol {

// The widget font of a description ("10.Arial"), sized for a 96-dpi screen
// like the dialog units; nothing for a description that cannot be read.
std::optional<QFont> WidgetFont(const std::string& description);

// The same face and style with a character height of pixelHeight.
std::optional<QFont> FontWithPixelHeight(const std::string& description, int pixelHeight);

}  // namespace pirol
