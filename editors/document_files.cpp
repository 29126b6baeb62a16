/*
 * Reads and writes the editors' files through HostPath and treats an empty host path as a failure.
 * Whenever a read or a write fails, it shows a warning that names the path as given.
 */
#include "editors/document_files.h"

#include "ui/core/dialogs.h"
#include "ui/core/file_io.h"
#include "ui/core/paths.h"

namespace pirol {

bool WriteDocumentFile(const std::string& path, std::string_view bytes) {
  const std::string host = HostPath(path);
  if (!host.empty() && WriteFileAtomically(host, bytes)) return true;
  WMessageBox::Warn("Speichern", "Die Datei " + path + " konnte nicht geschrieben werden.");
  return false;
}

std::optional<std::string> ReadDocumentFile(const std::string& path) {
  const std::string host = HostPath(path);
  std::optional<std::string> bytes = host.empty() ? std::nullopt : ReadWholeFile(host);
  if (!bytes) ReportUnreadableDocument(path);
  return bytes;
}

void ReportUnreadableDocument(const std::string& path) {
  WMessageBox::Warn("Öffnen", "Die Datei " + path + " konnte nicht gelesen werden.");
}

// Example: C:\Vorlagen\modus.v2.rtf gives modus.v2. The dot is searched for only in the name, so a
// dot in a folder name is ignored, and a name without a dot stays whole.
std::string NameWithoutExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace pirol
