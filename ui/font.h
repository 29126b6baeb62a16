// Qt fonts from font descriptions.
#pragma once

#include <optional>
#include <string>

#include <QFont>

namespace pirol {

// The widget font of a description ("10.Arial"), sized for a 96-dpi screen
// like the dialog units; nothing for a description that cannot be read. A
// face whose stand-in here is wider than the face itself ("MS Sans Serif")
// gets the largest size at which its average character width does not
// exceed that of the face, so that a text takes no more room than the
// dialog units, which come from that width, gave it.
std::optional<QFont> WidgetFont(const std::string& description);

// The same face and style with a character height of pixelHeight.
std::optional<QFont> FontWithPixelHeight(const std::string& description, int pixelHeight);

// Whether a label of this height holds two lines of text in font, and so
// breaks a text that is too wide into lines: at least two of the font's
// lines, and at least two lines of the dialog font as the dialog units
// measure them (a box of less was drawn for one line).
bool LabelHoldsTwoLines(const QFont& font, int height);

}  // namespace pirol
