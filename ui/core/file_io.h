// Whole-file reads and atomic writes, with a report of every failed write.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// One file of a step that changes several together: the bytes to put in its
// place, or nothing to remove it.
struct FileChange {
  std::string hostPath;
  std::optional<std::string> bytes;
};

// Makes every change or none. Each file is first written whole to a
// temporary sibling, and the old content of every file that is there is kept
// aside; only when all were written are they put in place, in order. When one
// cannot be put in place, those already put in place get their old content
// back. A file to remove that is not there needs nothing; one that is there
// must be one that WriteFileAtomically would replace. Reports nothing;
// returns the index of the change that could not be made, or nothing when all
// were made.
std::optional<std::size_t> ChangeFilesTogether(const std::vector<FileChange>& changes);

// Tests stand in for the rename that puts a file in place, to fail it where
// no file system would fail. Returns the one it replaces; null restores the
// system's rename.
using RenameFunction = int (*)(const char* from, const char* to);
RenameFunction SetRenameForTests(RenameFunction rename);

// The whole content of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& hostPath);

}  // namespace pirol
