// Whole-file reads and atomic writes, with a report of every failed write.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pirol {

// Called with the path as the program named it (a Windows path) whenever a
// file could not be written. The main window shows a message box; tests
// record the calls. Without a handler failures go to stderr.
using WriteFailureHandler = std::function<void(const std::string& path)>;

// Installs handler and returns the one it replaces.
WriteFailureHandler SetWriteFailureHandler(WriteFailureHandler handler);
void ReportWriteFailure(const std::string& path);

// What the temporary sibling of an atomic write adds to the file's name
// (mkstemp fills in the Xs).
inline constexpr char kTemporarySuffix[] = ".tmpXXXXXX";

// Writes bytes to hostPath through a temporary file in the same folder and a
// rename, so that a crash, a power cut or a full disk never leaves half a
// file: the data and then the folder are synced. An existing file keeps its
// permissions; one without any write permission (made read-only by the user)
// is not replaced. Reports nothing; returns false when the file could not be
// written.
bool WriteFileAtomically(const std::string& hostPath, std::string_view bytes);

// The whole content of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& hostPath);

}  // namespace pirol
