// Windows paths as the program names them, and where they live on this machine.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pirol {

// The host folder that stands for the root of drive C:. $PIROL_DRIVE_C when
// set and not empty, otherwise the user's home folder.
std::string DriveCRoot();

// Maps "C:\Pirol_07\Turniere\x.rtf" to <DriveCRoot>/Pirol_07/Turniere/x.rtf.
// A path with no drive letter is relative to the current drive, which is C:.
// A path that is already a host path (starts with '/') is returned as it is.
// A "." part is dropped. A path on any other drive, an empty path, or one
// with a ".." part has no place here and maps to "". Both \ and / separate
// parts.
std::string HostPath(std::string_view windowsPath);

// Why a name cannot be a file name in a data folder.
enum class FileNameFault {
  kNone,
  kEmpty,
  kCharacter,      // \ / : * ? " < > | or a control character
  kDotOrBlankEnd,  // ends in a dot or a blank, or is "." or ".."
  kReserved,       // a device name: CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without extension
  kTooLong,        // no room left in a folder entry for the temporary sibling of an atomic write
};

// The longest file name, in bytes, that can be written atomically: the
// temporary sibling adds its suffix to the name.
std::size_t MaxWritableFileNameBytes();

FileNameFault JudgeFileName(std::string_view name);

// True when name can be a Windows file name that this machine can write.
inline bool IsValidFileName(std::string_view name) { return JudgeFileName(name) == FileNameFault::kNone; }

}  // namespace pirol
