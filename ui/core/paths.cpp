/*
 * Maps Windows-style paths onto the host folder that stands for drive C: and judges whether a name
 * can be a file name. HostPath rebuilds the path part by part under DriveCRoot. JudgeFileName
 * checks its rules in a fixed order, and the first rule that fails decides the fault it returns.
 */
#include "ui/core/paths.h"

#include <climits>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/core/file_io.h"

namespace pirol {

std::string DriveCRoot() {
  if (const char* root = std::getenv("PIROL_DRIVE_C"); root != nullptr && *root != '\0') return root;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  return "/";
}

std::string HostPath(std::string_view windowsPath) {
  std::string_view rest = windowsPath;
  if (rest.empty()) return "";
  // A host path is returned unchanged, without the ".." check that Windows paths get.
  if (rest.front() == '/') return std::string(windowsPath);
  if (rest.size() >= 2 && rest[1] == ':') {
    // The drive letter is compared in upper case, so "c:" is accepted as well and "D:\x" gives "".
    if (std::toupper(static_cast<unsigned char>(rest[0])) != 'C') return "";
    rest.remove_prefix(2);
  }
  std::string out = DriveCRoot();
  while (!out.empty() && out.back() == '/') out.pop_back();
  // Windows takes both separators. A "." part names the folder it is in and
  // is dropped; a ".." part could lead out of the drive's folder, so such a
  // path has no place here.
  std::size_t begin = 0;
  // The loop uses <= so that the empty part after a final separator is visited. For "C:\A\" the
  // parts are "", "A" and "", and the last one adds the trailing '/', giving <root>/A/.
  while (begin <= rest.size()) {
    std::size_t end = rest.find_first_of("\\/", begin);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view part = rest.substr(begin, end - begin);
    if (part == "..") return "";
    if (!part.empty() && part != ".") {
      out += '/';
      out.append(part);
    } else if (end == rest.size() && end > 0 && (out.empty() || out.back() != '/')) {
      out += '/';  // a trailing separator names a folder
    }
    begin = end + 1;
  }
  // This happens when the root is "/" (trimmed to "") and nothing was appended, as for "C:".
  if (out.empty()) return std::string(1, '/');
  return out;
}

std::size_t MaxWritableFileNameBytes() { return NAME_MAX - std::strlen(kTemporarySuffix); }

FileNameFault JudgeFileName(std::string_view name) {
  if (name.empty()) return FileNameFault::kEmpty;
  for (unsigned char c : name) {
    // Control characters and DEL are refused.
    if (c < 32 || c == 127) return FileNameFault::kCharacter;
    switch (c) {
      case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return FileNameFault::kCharacter;
      default:
        break;
    }
  }
  // This check runs before the device check, so "NUL." reports kDotOrBlankEnd.
  if (name == "." || name == ".." || name.back() == '.' || name.back() == ' ') return FileNameFault::kDotOrBlankEnd;
  // Device names are reserved with any extension: "NUL", "nul.txt", "COM1.rtf".
  std::string stem(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  // The stem is upper-cased so that "nul.txt" and "Com1" match.
  for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const char* const kReserved[] = {"CON", "PRN", "AUX", "NUL"};
  for (const char* r : kReserved)
    if (stem == r) return FileNameFault::kReserved;
  // Only the digits 1 to 9 count, so COM0 and LPT0 pass this check.
  if (stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
      stem[3] >= '1' && stem[3] <= '9')
    return FileNameFault::kReserved;
  // Length is judged last, so an overlong reserved name reports kReserved.
  if (name.size() > MaxWritableFileNameBytes()) return FileNameFault::kTooLong;
  return FileNameFault::kNone;
}

}  // namespace pirol
