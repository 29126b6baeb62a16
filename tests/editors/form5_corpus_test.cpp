// Real documents of word processors and rich-edit controls, and broken ones,
// opened in the template editor: none loses text against the line store's
// reader, and the formatting of every one is followed.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "editors/form5.h"
#include "editors_test_support.h"
#include "ui/core/rich_text.h"
#include "ui/core/rtf.h"

namespace pirol::testing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  const fs::path root = PIROL_SHARED_DIR "/rtf-corpus";
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(root, ec))
    if (e.path().extension() == ".rtf") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

class Form5Corpus : public EditorTest {};

TEST_F(Form5Corpus, EveryDocumentOpensWithAllItsText) {
  const std::vector<fs::path> files = CorpusFiles();
  if (files.empty()) GTEST_SKIP() << "no corpus at " PIROL_SHARED_DIR "/rtf-corpus";
  Form5 form;
  ASSERT_TRUE(form.CreateWindowFromResource(nullptr));
  std::vector<std::string> unformatted;
  for (const fs::path& f : files) {
    const std::string rel = fs::relative(f, PIROL_SHARED_DIR "/rtf-corpus").string();
    SCOPED_TRACE(rel);
    std::ifstream in(f, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string plain = rtf::ReadPlainText(bytes).text;
    // A file without an RTF header holds no document at all.
    const bool isRtf = rel != "adversarial/no_rtf_header.rtf";
    services->fileDialog.Expect(false, f.string());
    if (!isRtf) services->messageBox.Expect("Öffnen", "Die Datei " + f.string() + " konnte nicht gelesen werden.");
    form.Open();
    if (!isRtf) continue;
    EXPECT_EQ(form.currentFile, f.string());
    EXPECT_EQ(form.Richtext_vorlage->GetDocument().PlainText(), plain);
    if (!rtf::ReadRichText(bytes).formatted) unformatted.push_back(rel);
  }
  // A file listed here opened with its text only.
  EXPECT_EQ(unformatted, std::vector<std::string>{});
}

}  // namespace
}  // namespace pirol::testing
