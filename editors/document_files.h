// Reading and writing the editors' documents, with a message box naming the
// file whenever that fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pirol {

// Writes bytes to path (a Windows path as the dialog gives it, or a host
// path) through the atomic write; false, after the box, when that failed.
bool WriteDocumentFile(const std::string& path, std::string_view bytes);

// The whole file; nothing, after the box, when it cannot be read.
std::optional<std::string> ReadDocumentFile(const std::string& path);
void ReportUnreadableDocument(const std::string& path);

// The file's name without folder and extension.
std::string NameWithoutExtension(const std::string& path);

}  // namespace pirol
