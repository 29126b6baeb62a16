/*
 * Tests how Windows paths become host paths below the drive folder root_, and how file names are
 * judged. HostPath answers with an empty string for other drives, an empty path or any ".." part,
 * and takes its drive folder from PIROL_DRIVE_C or, when that is unset or empty, from HOME.
 * JudgeFileName sorts each name into one fault kind, with a byte limit that leaves room for the
 * temporary sibling of an atomic write.
 */
#include "ui/core/paths.h"

#include <gtest/gtest.h>

#include <string>

#include "support/drive_c.h"
#include "ui/core/file_io.h"

namespace pirol {
namespace {

struct HostPathCase {
  const char* windowsPath;
  const char* underRoot;  // expected path below the drive's folder; nullptr: no host path
};

// Without a drive, or with only a leading backslash, a path resolves against the root of C:, so
// both Hilfe_4.hlp forms give /Pirol_07/Hilfe_4.hlp; "." parts drop out, doubled separators
// collapse, and ".." is refused even where it would stay inside the drive folder, while "a..b" is
// an ordinary name.
const HostPathCase kHostPaths[] = {
    {"C:\\Pirol_07\\Turniere\\Herbstturnier.rtf", "/Pirol_07/Turniere/Herbstturnier.rtf"},
    {"c:\\Pirol_07\\zwischen", "/Pirol_07/zwischen"},
    {"C:\\Pirol_07\\Turniere\\Mannschaften\\Mannschaften_Höß.rtf",
     "/Pirol_07/Turniere/Mannschaften/Mannschaften_Höß.rtf"},
    {"C:\\Pirol_07\\Modi\\Vier Mannschaften.rtf", "/Pirol_07/Modi/Vier Mannschaften.rtf"},
    {"\\Pirol_07\\Hilfe_4.hlp", "/Pirol_07/Hilfe_4.hlp"},  // current drive is C:
    {"Pirol_07\\Hilfe_4.hlp", "/Pirol_07/Hilfe_4.hlp"},
    {"C:Pirol_07\\x", "/Pirol_07/x"},
    {"C:", ""},
    {"C:\\", "/"},
    {"C:\\Pirol_07\\Turniere\\", "/Pirol_07/Turniere/"},
    {"C:\\Pirol_07\\\\Modi", "/Pirol_07/Modi"},
    {"C:/Pirol_07/Modi/a.rtf", "/Pirol_07/Modi/a.rtf"},
    {"C:\\Pirol_07\\Turniere\\a..b.rtf", "/Pirol_07/Turniere/a..b.rtf"},
    {"D:\\Pirol_07\\zwischen", nullptr},
    {"A:\\x", nullptr},
    {"", nullptr},
    {"C:\\Pirol_07\\..\\..\\etc\\passwd", nullptr},
    {"C:\\Pirol_07\\Turniere\\..\\x.rtf", nullptr},
    {"C:\\Pirol_07\\Turniere\\a/../../x.rtf", nullptr},
    {"C:\\Pirol_07\\Turniere\\..", nullptr},
    {"C:\\Pirol_07\\.\\zwischen", "/Pirol_07/zwischen"},  // "." names the folder it is in
    {".\\*.rtf", "/*.rtf"},
    {"C:\\.\\Pirol_07\\.", "/Pirol_07/"},
    {"C:\\.", "/"},
    {"C:\\Pirol_07\\.\\..\\..\\x", nullptr},  // "." does not hide a ".."
    {".\\..\\x", nullptr},
    {"..\\x", nullptr},
};

class HostPathTest : public DriveCFixture {};

TEST_F(HostPathTest, MapsWindowsPathsBelowTheDriveFolder) {
  for (const HostPathCase& c : kHostPaths) {
    SCOPED_TRACE(c.windowsPath);
    // A null entry means HostPath answers with an empty string; "C:" alone maps to root_ itself,
    // without a trailing slash.
    const std::string expected = c.underRoot ? root_.string() + c.underRoot : "";
    EXPECT_EQ(HostPath(c.windowsPath), expected);
  }
}

TEST_F(HostPathTest, HostPathsPassUnchanged) {
  // This host path comes back as given, not moved below root_.
  EXPECT_EQ(HostPath("/tmp/x/Vorlage.rtf"), "/tmp/x/Vorlage.rtf");
}

struct RootCase {
  const char* driveC;  // nullptr: unset
  const char* home;
  const char* expected;
};

// A trailing slash on PIROL_DRIVE_C is not doubled, and "/" yields paths straight below the host
// root.
const RootCase kRoots[] = {
    {"/data/c", "/home/u", "/data/c/Pirol_07/zwischen"},
    {"/data/c/", "/home/u", "/data/c/Pirol_07/zwischen"},
    {"/", "/home/u", "/Pirol_07/zwischen"},
    {"", "/home/u", "/home/u/Pirol_07/zwischen"},  // empty counts as unset
    {nullptr, "/home/u", "/home/u/Pirol_07/zwischen"},
};

TEST_F(HostPathTest, DriveFolderFromEnvironmentOrHome) {
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  for (const RootCase& c : kRoots) {
    SCOPED_TRACE(c.driveC ? c.driveC : "(unset)");
    if (c.driveC) setenv("PIROL_DRIVE_C", c.driveC, 1); else unsetenv("PIROL_DRIVE_C");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(HostPath("C:\\Pirol_07\\zwischen"), c.expected);
  }
  // HOME is put back after the loop, or unset again if it was unset before.
  if (oldHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
}

using F = FileNameFault;

struct NameCase {
  std::string name;
  FileNameFault fault;
};

// Reserved device names match in any case, also with an extension or a blank before the dot, while
// CONSOLE, COM0 and COM10 are ordinary. Control characters, separators, a drive colon and
// wildcard, quote or angle characters are kCharacter, and a trailing dot or blank is refused
// though a leading blank or leading dots are not.
const NameCase kNames[] = {
    {"Herbstturnier 2024", F::kNone},
    {"Höß-Cup", F::kNone},
    {"Meisterschaft (Damen)", F::kNone},
    {" führend", F::kNone},
    {"..a", F::kNone},
    {"a.b", F::kNone},
    {"Herbst .rtf", F::kNone},
    {"CONSOLE", F::kNone},
    {"COM0", F::kNone},
    {"COM10", F::kNone},
    {"Nullrunde", F::kNone},
    {"", F::kEmpty},
    {".", F::kDotOrBlankEnd},
    {"..", F::kDotOrBlankEnd},
    {"...", F::kDotOrBlankEnd},
    {"a\\b", F::kCharacter},
    {"..\\..\\x", F::kCharacter},
    {"a/b", F::kCharacter},
    {"../x", F::kCharacter},
    {"C:x", F::kCharacter},
    {"a*b", F::kCharacter},
    {"a?b", F::kCharacter},
    {"a\"b", F::kCharacter},
    {"a<b", F::kCharacter},
    {"a>b", F::kCharacter},
    {"a|b", F::kCharacter},
    {"a\tb", F::kCharacter},
    {"a\nb", F::kCharacter},
    {"a\x7F", F::kCharacter},
    {"Turnier.", F::kDotOrBlankEnd},
    {"Turnier ", F::kDotOrBlankEnd},
    {"CON", F::kReserved},
    {"con", F::kReserved},
    {"Prn", F::kReserved},
    {"AUX", F::kReserved},
    {"NUL", F::kReserved},
    {"nul.txt", F::kReserved},
    {"CON .rtf", F::kReserved},
    {"COM1", F::kReserved},
    {"lpt9", F::kReserved},
    {"LPT1.rtf", F::kReserved},
    // The temporary sibling of an atomic write adds ".tmpXXXXXX" to a name
    // that a folder entry of 255 bytes must hold.
    {std::string(245, 'x'), F::kNone},
    {std::string(246, 'x'), F::kTooLong},
    {std::string(243, 'x') + "\xC3\xA4", F::kNone},
    {std::string(244, 'x') + "\xC3\xA4", F::kTooLong},  // an umlaut takes two bytes
};

TEST(JudgeFileName, Table) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE("\"" + c.name + "\"");
    EXPECT_EQ(JudgeFileName(c.name), c.fault);
    EXPECT_EQ(IsValidFileName(c.name), c.fault == F::kNone);
  }
  // 245 bytes plus the 10 of ".tmpXXXXXX" fill the 255-byte folder entry, so 246 is the first
  // length refused; the limit counts bytes, as 243 x's and a two-byte umlaut show.
  EXPECT_EQ(MaxWritableFileNameBytes(), 245u);
}

// The longest name judged writable is written, temporary sibling and all.
TEST(JudgeFileName, LongestWritableNameIsWritten) {
  TempDriveC drive;
  ASSERT_TRUE(drive.Make());
  const std::string longest(MaxWritableFileNameBytes(), 'x');
  EXPECT_TRUE(WriteFileAtomically((drive.Root() / longest).string(), "abc"));
  // One byte more makes the temporary sibling's name 256 bytes, so this write is expected to fail.
  EXPECT_FALSE(WriteFileAtomically((drive.Root() / (longest + "x")).string(), "abc"));
}

}  // namespace
}  // namespace pirol
