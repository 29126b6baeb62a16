/*
 * Tests InstallTree, which copies a Pirol_07 installation folder onto whatever drive C the
 * PIROL_DRIVE_C variable names. The fixture builds a small source tree under root_ and points
 * drive C at an empty folder beside it. Each case wipes that folder, seeds it, runs InstallTree
 * and compares the resulting listing, the report's counts and the file bytes. The cases expect
 * InstallTree to create missing folders and files, leave existing files unchanged and skip .keep
 * files. A failed step must appear in the report while the other steps still complete.
 */
#include "tournament/install_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/drive_c.h"

namespace pirol {
namespace {

namespace fs = std::filesystem;

// Missing parent folders are created first, so a seeded file can sit anywhere below drive C.
void Put(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists every entry relative to dir, adds a trailing slash to folders and sorts the list, so it
// compares directly with kFullTree, where a folder like Pirol_07/Modi/ sits beside its files.
std::vector<std::string> TreeBelow(const fs::path& dir) {
  std::vector<std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    entries.push_back(fs::relative(e.path(), dir).string() + (e.is_directory() ? "/" : ""));
  std::sort(entries.begin(), entries.end());
  return entries;
}

class InstallTreeTest : public DriveCFixture {
 protected:
  void SetUp() override {
    DriveCFixture::SetUp();
    source_ = root_ / "quelle" / "Pirol_07";
    Put(source_ / "Hilfe_4.hlp", "<html>Hilfe</html>");
    Put(source_ / "Modi" / "Vier Mannschaften.rtf", "{\\rtf1 vier}");
    Put(source_ / "Modi" / "Fünfzehn Mannschaften.rtf", "{\\rtf1 fünfzehn}");
    // The .keep files give otherwise empty folders content in the source; kFullTree shows they
    // must not reach drive C.
    Put(source_ / "Turniere" / ".keep", "");
    Put(source_ / "Turniere" / "Mannschaften" / ".keep", "");
    Put(source_ / "Turniere" / "Runden" / ".keep", "");
    drive_ = root_ / "c";
    // Overwriting any inherited value makes InstallTree write into drive_ below the fixture root.
    setenv("PIROL_DRIVE_C", drive_.c_str(), 1);
  }

  fs::path source_;
  fs::path drive_;
};

// The listing expected after a run on an empty drive: five folders and three files.
const std::vector<std::string> kFullTree = {
    "Pirol_07/",
    "Pirol_07/Hilfe_4.hlp",
    "Pirol_07/Modi/",
    "Pirol_07/Modi/Fünfzehn Mannschaften.rtf",
    "Pirol_07/Modi/Vier Mannschaften.rtf",
    "Pirol_07/Turniere/",
    "Pirol_07/Turniere/Mannschaften/",
    "Pirol_07/Turniere/Runden/",
};

// What was there before the run, and what the run must leave.
struct InstallCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> before;  // files below drive C:
  std::size_t folders;                                      // folders the run makes
  std::size_t copied;                                       // files the run copies
};

// In the middle case, seeding already makes Pirol_07, Modi, Turniere and Runden, so only
// Turniere/Mannschaften is left to make (1). Only Hilfe_4.hlp and Fünfzehn Mannschaften.rtf are
// copied (2), because Vier Mannschaften.rtf already exists.
const InstallCase kCases[] = {
    {"empty drive", {}, 5, 3},
    {"tree with a tournament and a changed template",
     {{"Pirol_07/Turniere/Herbst.rtf", "Turnier"},
      {"Pirol_07/Turniere/Runden/Runden_Herbst.rtf", "Runden"},
      {"Pirol_07/Modi/Vier Mannschaften.rtf", "eigene Vorlage"}},
     1, 2},
    {"help file only", {{"Pirol_07/Hilfe_4.hlp", "alte Hilfe"}}, 4, 2},
};

TEST_F(InstallTreeTest, MakesWhatIsMissingAndReplacesNothing) {
  for (const InstallCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Wiping drive C keeps each case from seeing the files left by the previous one.
    fs::remove_all(drive_);
    std::vector<std::string> expectedTree = kFullTree;
    for (const auto& [path, bytes] : c.before) {
      Put(drive_ / path, bytes);
      // Seeded paths already in kFullTree, such as Vier Mannschaften.rtf, are not listed twice;
      // new ones like Herbst.rtf must survive beside the installed tree.
      if (std::find(expectedTree.begin(), expectedTree.end(), path) == expectedTree.end())
        expectedTree.push_back(path);
    }
    std::sort(expectedTree.begin(), expectedTree.end());

    const InstallReport report = InstallTree(source_.string());
    EXPECT_TRUE(report.Ok()) << (report.errors.empty() ? "" : report.errors.front());
    EXPECT_EQ(report.createdFolders.size(), c.folders);
    EXPECT_EQ(report.copiedFiles.size(), c.copied);
    EXPECT_EQ(TreeBelow(drive_), expectedTree);
    // Each seeded file keeps its own bytes, so an existing template is not replaced.
    for (const auto& [path, bytes] : c.before) EXPECT_EQ(Bytes(drive_ / path), bytes) << path;
    if (c.before.empty()) {
      EXPECT_EQ(Bytes(drive_ / "Pirol_07/Modi/Fünfzehn Mannschaften.rtf"), "{\\rtf1 fünfzehn}");
      EXPECT_EQ(Bytes(drive_ / "Pirol_07/Hilfe_4.hlp"), "<html>Hilfe</html>");
    }

    // A second run finds everything in place.
    const InstallReport again = InstallTree(source_.string());
    EXPECT_TRUE(again.Ok());
    EXPECT_TRUE(again.createdFolders.empty());
    EXPECT_TRUE(again.copiedFiles.empty());
    EXPECT_EQ(TreeBelow(drive_), expectedTree);
  }
}

TEST_F(InstallTreeTest, ProblemsAreReportedNotFatal) {
  struct Case {
    const char* what;
    const char* fileInTheWay;  // a file where a folder belongs
    bool sourceMissing;
    std::vector<std::string> present;  // what must exist afterwards
  };
  const Case cases[] = {
      {"file named Modi", "Pirol_07/Modi", false,
       {"Pirol_07/Turniere/Mannschaften", "Pirol_07/Turniere/Runden", "Pirol_07/Hilfe_4.hlp"}},
      {"no installation folder", nullptr, true,
       {"Pirol_07/Turniere/Mannschaften", "Pirol_07/Turniere/Runden", "Pirol_07/Modi"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(drive_);
    if (c.fileInTheWay) Put(drive_ / c.fileInTheWay, "x");
    // The fehlt folder is never created, so the source is missing; the present list still requires
    // the folders, so they must be made without any source.
    const InstallReport report = InstallTree(c.sourceMissing ? (root_ / "fehlt").string() : source_.string());
    EXPECT_FALSE(report.Ok());
    for (const std::string& p : c.present) EXPECT_TRUE(fs::exists(drive_ / p)) << p;
    if (c.fileInTheWay) {
      // The blocking file keeps its content rather than being replaced by a folder.
      EXPECT_EQ(Bytes(drive_ / c.fileInTheWay), "x");
    }
    // No temporary file is left anywhere.
    for (const std::string& e : TreeBelow(drive_)) EXPECT_EQ(e.find(".install_"), std::string::npos) << e;
  }
}

// The checkout's own installation folder gives every file it holds.
TEST_F(InstallTreeTest, CopiesTheCheckoutsInstallationFolder) {
  const fs::path checkout = fs::path(PIROL_SOURCE_DIR) / "installation" / "Pirol_07";
  ASSERT_TRUE(fs::is_directory(checkout));
  const InstallReport report = InstallTree(checkout.string());
  EXPECT_TRUE(report.Ok());
  for (const auto& e : fs::recursive_directory_iterator(checkout)) {
    const fs::path rel = fs::relative(e.path(), checkout);
    // A .keep file must not be copied, but its folder is, because the folder's own entry is
    // checked separately.
    if (rel.filename() == ".keep") {
      EXPECT_FALSE(fs::exists(drive_ / "Pirol_07" / rel)) << rel;
      continue;
    }
    EXPECT_TRUE(fs::exists(drive_ / "Pirol_07" / rel)) << rel;
    if (e.is_regular_file()) {
      EXPECT_EQ(Bytes(drive_ / "Pirol_07" / rel), Bytes(e.path())) << rel;
    }
  }
}

}  // namespace
}  // namespace pirol
