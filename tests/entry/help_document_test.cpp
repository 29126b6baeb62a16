// The installed help document against the context ids the program asks for:
// a topic with a heading and a few sentences of German text for each, the
// contents listing every topic, and every link leading to a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "entry/form3.h"
#include "entry/form4.h"
#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/form3_resources.h"
#include "resources/form4_resources.h"
#include "resources/main_window_resources.h"
#include "support/drive_c.h"
#include "support/offscreen_qt.h"
#include "tournament/data_files.h"
#include "tournament/install_tree.h"
#include "ui/core/help_document.h"
#include "ui/core/paths.h"
#include "ui/testing/scripted_services.h"

namespace pirol {
namespace {

// Every context id the forms use.
const std::set<int> kAllIds = {8,  20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                               36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 55, 56, 59, 60, 61};

// Counts whitespace-separated tokens by stream extraction, so an empty or all-blank text gives 0.
int CountWords(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

// A sentence end is a '.', '!' or '?' followed by a space or by the end of the text. "Ja. Nein!"
// gives 2, while a date such as "3.10.2009" adds none because digits follow its dots.
int CountSentences(const std::string& text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && (i + 1 == text.size() || text[i + 1] == ' ')) ++n;
  return n;
}

// How many different common German words the text uses.
int GermanWords(const std::string& text) {
  // Matching is case-sensitive, so a sentence-initial "Die" does not count as "die"; "Sie" is
  // listed capitalised for that reason.
  static const std::set<std::string> kCommon = {"der", "die", "das", "und", "Sie", "nicht", "mit", "ist",
                                                "wird", "ein", "eine", "den", "dem", "auf", "im", "für"};
  std::set<std::string> seen;
  std::istringstream in(text);
  for (std::string w; in >> w;) {
    while (!w.empty() && std::ispunct(static_cast<unsigned char>(w.back()))) w.pop_back();
    if (kCommon.count(w)) seen.insert(w);
  }
  return static_cast<int>(seen.size());
}

// What a reader would miss in the document for the given context ids.
std::vector<std::string> Problems(const HelpDocument& doc, const std::set<int>& ids) {
  // Collects every finding as a short text, so one run reports all of them instead of stopping at
  // the first.
  std::vector<std::string> problems;
  std::set<std::string> seen;
  for (const HelpSection& s : doc.Sections())
    if (!seen.insert(s.id).second) problems.push_back(s.id + " twice");
  const HelpSection* contents = doc.Find(kHelpContentsId);
  // Without the contents section the remaining checks cannot be judged, so this is returned alone
  // and any duplicate findings already gathered are dropped.
  if (!contents) return {"no contents"};
  if (HelpHeading(contents->html).empty()) problems.push_back("contents without heading");
  const std::vector<std::string> listed = HelpLinks(contents->html);
  auto links = [](const std::vector<std::string>& l, const std::string& to) {
    return std::find(l.begin(), l.end(), to) != l.end();
  };
  for (int id : ids) {
    const std::string topic = HelpTopicId(id);
    const HelpSection* s = doc.Find(topic);
    if (!s) {
      problems.push_back(topic + " missing");
      continue;
    }
    const std::string heading = HelpHeading(s->html);
    const std::string text = HelpPlainText(s->html);
    if (heading.empty()) problems.push_back(topic + " without heading");
    // The heading's words are cut off so they don't count towards the body. An empty heading is
    // found at position 0, which leaves the whole text as the body.
    const std::string body = text.substr(std::min(text.size(), text.find(heading) + heading.size()));
    // A topic needs both at least three sentence ends and at least 35 words; either shortfall
    // alone marks it too short.
    if (CountSentences(body) < 3 || CountWords(body) < 35) problems.push_back(topic + " too short");
    if (GermanWords(body) < 5) problems.push_back(topic + " not German");
    // Each asked-for topic must link back to the contents section.
    if (!links(HelpLinks(s->html), kHelpContentsId)) problems.push_back(topic + " without way back");
  }
  for (const HelpSection& s : doc.Sections()) {
    // The rfind at position 0 is a prefix test: only sections whose id starts with "topic-" must
    // be listed, so the contents section itself is exempt.
    if (s.id.rfind("topic-", 0) == 0 && !links(listed, s.id)) problems.push_back(s.id + " not in contents");
    // Every link in every section, the contents included, must name an existing section.
    for (const std::string& to : HelpLinks(s.html))
      if (!doc.Find(to)) problems.push_back(s.id + " links to missing '" + to + "'");
  }
  return problems;
}

// Reads the document straight from the source tree; a missing file yields an empty string, which
// the test that uses it asserts against.
std::string Source() {
  std::ifstream in(std::string(PIROL_SOURCE_DIR) + "/installation/Pirol_07/Hilfe_4.hlp", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class HelpDocumentTest : public DriveCFixture {
 protected:
  void SetUp() override {
    DriveCFixture::SetUp();
    EnsureOffscreenApplication();
  }

  // Every context id that choosing "Direkthilfe" in the main window, the
  // teams form and the results form asks for.
  std::set<int> IdsTheFormsAskFor() {
    std::set<int> ids;
    // Clearing the recorder after each collection means every request is read exactly once, even
    // though ids from all forms go into the same set.
    auto collect = [&] {
      for (const RecordingHelp::Request& r : services_.help.Requests()) ids.insert(r.contextId);
      services_.help.Clear();
    };
    RegisterMainWindowResources();
    Form1* main = Form1::CreateMainForm();
    EXPECT_NE(main, nullptr);
    if (main) {
      // Each binding holds a pointer to a popup-menu member of Form1; choosing its Direkthilfe
      // item records one help request.
      for (const PopupBinding& p : Form1PopupBindings()) (main->*p.menu)->FindItem(kDirekthilfeId)->Choose();
      collect();
      // The main window is torn down and cleared before the teams and results forms are built
      // without a parent.
      MainWindowObject().Destroy();
      Form1::ClearMainForm();
    }
    RegisterForm4Resources();
    Form4 teams;
    EXPECT_TRUE(teams.CreateWindowFromResource(nullptr));
    for (WPopupMenu* menu : {teams.popup_startnummer, teams.popup_vereinsname, teams.popup_spielfuehrer,
                             teams.popup_spieler, teams.popup_list_mannsch, teams.popup_ok_mannsch,
                             teams.popup_ok_mannsch_sp, teams.popup_mannsch_abbr})
      menu->FindItem(kForm4HelpItemId)->Choose();
    collect();
    RegisterForm3Resources();
    // Opened on no tournament, the form has no teams file to read.
    const std::string noTeams = "Angezeigt werden die Mannschaften, soweit sie gelesen werden konnten.";
    // With no tournament, the teams file path is built from an empty name, so exactly this
    // unreadable-file box must be scripted before the results form loads.
    services_.messageBox.Expect("Ergebnisse", UnreadableFileText(TeamsFilePath(""), noTeams));
    Form3 results;
    EXPECT_TRUE(results.CreateWindowFromResource(nullptr));
    for (WPopupMenu* menu : {results.popup_erg_anschiesser, results.popup_erg_gegner, results.popup_list_erg,
                             results.popup_ok_Ergebnisse, results.popup_erbebn_abbr})
      menu->FindItem(kForm3HelpItemId)->Choose();
    collect();
    return ids;
  }

  testing::GTestScriptedServices services_;
};

TEST_F(HelpDocumentTest, TheInstalledDocumentHasATopicForEveryContextId) {
  const std::set<int> ids = IdsTheFormsAskFor();
  // The set must match exactly: an id asked for but not listed fails, and so does a listed id that
  // no form asks for.
  EXPECT_EQ(ids, kAllIds);

  // The installation copies the document to where the program looks for it.
  ASSERT_TRUE(InstallTree(std::string(PIROL_SOURCE_DIR) + "/installation/Pirol_07").Ok());
  const std::optional<HelpDocument> doc = HelpDocument::Load(HostPath("C:\\Pirol_07\\Hilfe_4.hlp"));
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(Problems(*doc, ids), std::vector<std::string>{});
  // One section per id plus the contents; an extra or orphaned section fails this even if Problems
  // finds nothing.
  EXPECT_EQ(doc->Sections().size(), ids.size() + 1);  // the topics and the contents, nothing else
}

TEST(HelpDocumentCheck, FindsWhatAReaderWouldMiss) {
  const std::string source = Source();
  ASSERT_FALSE(source.empty());
  struct Case {
    const char* name;
    std::string from, to;
    std::string problem;
  };
  const std::size_t begin = source.find("<section id=\"topic-42\">");
  // Adding 10, the length of "</section>", makes end include the closing tag, so removing the
  // substring drops the whole topic.
  const std::size_t end = source.find("</section>", begin) + 10;
  ASSERT_NE(begin, std::string::npos);
  const Case cases[] = {
      {"a topic removed", source.substr(begin, end - begin), "", "topic-42 missing"},
      {"a topic cut to its heading", source.substr(begin, end - begin),
       "<section id=\"topic-42\"><h2>Anschießer</h2><p><a href=\"#contents\">Inhalt</a></p></section>",
       "topic-42 too short"},
      {"a heading removed", "<h2>Datum</h2>", "", "topic-22 without heading"},
      {"a link to nowhere", "<a href=\"#topic-21\">Turniername</a></li>", "<a href=\"#topic-12\">x</a></li>",
       "contents links to missing 'topic-12'"},
      {"a topic left out of the contents", "<li><a href=\"#topic-61\">Turnierabbruch</a></li>", "",
       "topic-61 not in contents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = source;
    // Each case edits a fresh copy of the source and replaces only the first occurrence, so cases
    // never affect one another.
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    const std::vector<std::string> problems = Problems(HelpDocument::Parse(text), kAllIds);
    // The expected problem only has to appear among the findings; a broken edit may raise others
    // as well, such as a missing topic also leaving a dangling link.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
        << "got " << ::testing::PrintToString(problems);
  }
}

}  // namespace
}  // namespace pirol
