// Windows paths as the program names them, and where they live on this machine.
#pragma once

#include <string>
#include <string_view>

namespace pirol {

// The host folder that stands for the root of drive C:. $PIROL_DRIVE_C when
// set and not empty, otherwise the user's home folder.
std::string DriveCRoot();

// Maps "C:\Pirol_07\Turniere\x.rtf" to <DriveCRoot>/Pirol_07/Turniere/x.rtf.
// A path with no drive letter is relative to the current drive, which is C:.
// A path that is already a host path (starts with '/') is returned as it is.
// A path on any other drive, an empty path, or one with a "." or ".." part
// has no place here and maps to "". Both \ and / separate parts.
std::string HostPath(std::string_view windowsPath);

// True when name can be a Windows file name: not empty, no \ / : * ? " < > |
// or control character, not ending in a dot or blank, not "." or "..", and
// not a reserved device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or
// without extension).
bool IsValidFileName(std::string_view name);

}  // namespace pirol
