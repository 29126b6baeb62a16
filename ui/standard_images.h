// The images of the standard toolbar set by name ("new", "open", "save",
// "cut", "copy", "paste", ...).
#pragma once

#include <string>

#include <QIcon>
#include <QImage>

namespace pirol {

QIcon StandardToolbarIcon(const std::string& name);
// The set's "cut" image, drawn at size × size pixels.
QImage ScissorsImage(int size);

}  // namespace pirol
