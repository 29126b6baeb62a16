#include "ui/core/paths.h"

#include <gtest/gtest.h>

#include <string>

#include "support/drive_c.h"

namespace pirol {
namespace {

struct HostPathCase {
  const char* windowsPath;
  const char* underRoot;  // expected path below the drive's folder; nullptr: no host path
};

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
    {"C:\\Pirol_07\\.\\zwischen", nullptr},
    {"..\\x", nullptr},
};

class HostPathTest : public DriveCFixture {};

TEST_F(HostPathTest, MapsWindowsPathsBelowTheDriveFolder) {
  for (const HostPathCase& c : kHostPaths) {
    SCOPED_TRACE(c.windowsPath);
    const std::string expected = c.underRoot ? root_.string() + c.underRoot : "";
    EXPECT_EQ(HostPath(c.windowsPath), expected);
  }
}

TEST_F(HostPathTest, HostPathsPassUnchanged) {
  EXPECT_EQ(HostPath("/tmp/x/Vorlage.rtf"), "/tmp/x/Vorlage.rtf");
}

struct RootCase {
  const char* driveC;  // nullptr: unset
  const char* home;
  const char* expected;
};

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
  if (oldHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
}

struct NameCase {
  const char* name;
  bool valid;
};

const NameCase kNames[] = {
    {"Herbstturnier 2024", true},
    {"Höß-Cup", true},
    {"Meisterschaft (Damen)", true},
    {" führend", true},
    {"..a", true},
    {"a.b", true},
    {"CONSOLE", true},
    {"COM0", true},
    {"COM10", true},
    {"Nullrunde", true},
    {"", false},
    {".", false},
    {"..", false},
    {"...", false},
    {"a\\b", false},
    {"..\\..\\x", false},
    {"a/b", false},
    {"../x", false},
    {"C:x", false},
    {"a*b", false},
    {"a?b", false},
    {"a\"b", false},
    {"a<b", false},
    {"a>b", false},
    {"a|b", false},
    {"a\tb", false},
    {"a\nb", false},
    {"a\x7F", false},
    {"Turnier.", false},
    {"Turnier ", false},
    {"CON", false},
    {"con", false},
    {"Prn", false},
    {"AUX", false},
    {"NUL", false},
    {"nul.txt", false},
    {"CON .rtf", false},
    {"COM1", false},
    {"lpt9", false},
    {"LPT1.rtf", false},
};

TEST(IsValidFileName, Table) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(std::string("\"") + c.name + "\"");
    EXPECT_EQ(IsValidFileName(c.name), c.valid);
  }
}

}  // namespace
}  // namespace pirol
