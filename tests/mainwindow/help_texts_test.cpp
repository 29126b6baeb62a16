// The help document against the texts the program shows. Every text the
// help quotes in „…“ must be one the program's code can show: a message, a
// caption, a menu item, a label or a button. And the topic of a control must
// quote every refusal and notice that control gives: the boxes are recorded
// while the refusals are driven through the main window.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/mainwindow/first_road_fixture.h"
#include "ui/core/help_document.h"

namespace pirol::testing {
namespace {

// Stands for a part of a text that is filled in when it is shown: a printf
// conversion or an expression joined to a literal with "+" in the code, and
// "…" in a quote of the help.
constexpr char kAny = '\x01';
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …
constexpr std::string_view kOpenQuote = "\xE2\x80\x9E";  // „
constexpr std::string_view kCloseQuote = "\xE2\x80\x9C";  // “

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// ---- the texts of the code ----------------------------------------------------

struct Token {
  enum Kind { String, Other } kind;
  std::string text;
};

// String literals (decoded) and the other tokens of C++ source; comments,
// character literals and #include lines are left out.
std::vector<Token> Tokens(const std::string& src) {
  std::vector<Token> out;
  std::size_t i = 0;
  const std::size_t n = src.size();
  while (i < n) {
    const char c = src[i];
    if (src.compare(i, 2, "//") == 0 || src.compare(i, 8, "#include") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (src.compare(i, 2, "/*") == 0) {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (c == '"') {
      std::string s;
      for (++i; i < n && src[i] != '"'; ++i) {
        if (src[i] != '\\' || i + 1 >= n) {
          s += src[i];
          continue;
        }
        const char e = src[++i];
        s += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
      ++i;
      out.push_back({Token::String, s});
    } else if (c == '\'') {
      for (++i; i < n && src[i] != '\''; ++i)
        if (src[i] == '\\') ++i;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      const std::size_t start = i;
      while (i < n && (std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == '_')) ++i;
      out.push_back({Token::Other, src.substr(start, i - start)});
    } else {
      out.push_back({Token::Other, std::string(1, c)});
      ++i;
    }
  }
  return out;
}

bool Is(const std::vector<Token>& t, std::size_t i, const char* text) {
  return i < t.size() && t[i].kind == Token::Other && t[i].text == text;
}

// The texts the literals make: adjacent literals joined, and a literal that
// is added to an expression ("Gewählte Mannschaft " + name + " ...") with
// kAny where the expression stands.
std::vector<std::string> LiteralTexts(const std::vector<Token>& t) {
  std::vector<std::string> texts;
  std::size_t i = 0;
  while (i < t.size()) {
    if (t[i].kind != Token::String) {
      ++i;
      continue;
    }
    std::string text = i > 0 && Is(t, i - 1, "+") ? std::string(1, kAny) : std::string();
    for (;;) {
      while (i < t.size() && t[i].kind == Token::String) text += t[i++].text;
      if (!Is(t, i, "+")) break;
      if (i + 1 < t.size() && t[i + 1].kind == Token::String) {
        ++i;
        continue;
      }
      // Skip the added expression up to the next "+" or its end.
      std::size_t j = i + 1;
      int depth = 0;
      for (; j < t.size(); ++j) {
        const std::string& s = t[j].text;
        if (t[j].kind == Token::String) continue;
        if (s == "(" || s == "[" || s == "{") {
          ++depth;
        } else if (s == ")" || s == "]" || s == "}") {
          if (depth == 0) break;
          --depth;
        } else if (depth == 0 && (s == "+" || s == ";" || s == "," || s == "?" || s == ":")) {
          break;
        }
      }
      text += kAny;
      i = j;
      if (!(Is(t, j, "+") && j + 1 < t.size() && t[j + 1].kind == Token::String)) break;
      ++i;
    }
    texts.push_back(text);
  }
  return texts;
}

// A text as a reader sees it: printf conversions filled in (kAny), the
// accelerator marks of menus and labels gone, white space one blank.
std::string AsShown(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '%') {
      if (i + 1 < s.size() && s[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
      std::size_t j = i + 1;
      while (j < s.size() && std::strchr("-+ 0#", s[j])) ++j;
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      if (j < s.size() && s[j] == '.')
        for (++j; j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]));) ++j;
      while (j < s.size() && std::strchr("hlzjtL", s[j])) ++j;
      if (j < s.size() && std::strchr("diouxXfFeEgGcsp", s[j])) {
        out += kAny;
        i = j;
        continue;
      }
      out += c;
    } else if (c == '&' && i + 1 < s.size() && !std::isspace(static_cast<unsigned char>(s[i + 1]))) {
      if (s[i + 1] == '&') {
        out += '&';
        ++i;
      }
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (c != kAny || out.empty() || out.back() != kAny) {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  const std::size_t first = out.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : out.substr(first);
}

// A text and each of its lines: a quote may give one line of a message.
void AddWithLines(std::vector<std::string>& texts, const std::string& text) {
  auto add = [&](std::string_view part) {
    const std::string shown = AsShown(part);
    if (std::any_of(shown.begin(), shown.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); }))
      texts.push_back(shown);
  };
  add(text);
  if (text.find('\n') == std::string::npos) return;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
    add(std::string_view(text).substr(start, at - start));
  add(std::string_view(text).substr(start));
}

// Every text in the program's own code (not its tests, not the scripted
// stand-ins of the dialogs).
const std::vector<std::string>& ProgramTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> all;
    for (const char* dir : {"mainwindow", "entry", "output", "tournament", "resources", "ui", "editors"}) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(PIROL_SOURCE_DIR) / dir)) {
        const std::string path = e.path().generic_string();
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        if (path.find("/testing/") != std::string::npos || e.path().filename().string().rfind("scripted", 0) == 0)
          continue;
        for (const std::string& text : LiteralTexts(Tokens(ReadWhole(e.path())))) AddWithLines(all, text);
      }
    }
    // The buttons of a question box come from the platform, in German.
    all.push_back("Ja");
    all.push_back("Nein");
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
  }();
  return texts;
}

// Whether some text fits both patterns, kAny in either standing for any run
// of characters.
bool Fit(std::string_view p, std::string_view q) {
  // The fixed starts and ends must agree before the full comparison.
  auto head = [](std::string_view s) { return std::min(s.find(kAny), s.size()); };
  auto tail = [](std::string_view s) {
    const std::size_t last = s.rfind(kAny);
    return last == std::string_view::npos ? s.size() : s.size() - last - 1;
  };
  const std::size_t h = std::min(head(p), head(q));
  if (p.substr(0, h) != q.substr(0, h)) return false;
  const std::size_t t = std::min(tail(p), tail(q));
  if (p.substr(p.size() - t) != q.substr(q.size() - t)) return false;
  const std::size_t n = p.size(), m = q.size();
  std::vector<char> fit((n + 1) * (m + 1), 0);
  auto at = [&](std::size_t i, std::size_t j) -> char& { return fit[i * (m + 1) + j]; };
  for (std::size_t i = n + 1; i-- > 0;) {
    for (std::size_t j = m + 1; j-- > 0;) {
      if (i == n && j == m) {
        at(i, j) = 1;
        continue;
      }
      bool v = false;
      if (i < n && p[i] == kAny) v = at(i + 1, j) || (j < m && at(i, j + 1));
      if (!v && j < m && q[j] == kAny) v = at(i, j + 1) || (i < n && at(i + 1, j));
      if (!v && i < n && j < m && p[i] != kAny && q[j] != kAny && p[i] == q[j]) v = at(i + 1, j + 1);
      at(i, j) = v;
    }
  }
  return at(0, 0);
}

// ---- the quotes of the help ---------------------------------------------------

// The quotes of a section, white space made one blank and "…" as kAny.
std::vector<std::string> Quotes(const std::string& html) {
  const std::string text = HelpPlainText(html);
  std::vector<std::string> quotes;
  for (std::size_t at = 0; (at = text.find(kOpenQuote, at)) != std::string::npos;) {
    at += kOpenQuote.size();
    const std::size_t end = text.find(kCloseQuote, at);
    if (end == std::string::npos) break;
    std::string quote = text.substr(at, end - at);
    for (std::size_t e; (e = quote.find(kEllipsis)) != std::string::npos;) quote.replace(e, kEllipsis.size(), 1, kAny);
    quotes.push_back(AsShown(quote));
    at = end + kCloseQuote.size();
  }
  return quotes;
}

// The quotes of the document that no text of the program fits, with their
// sections.
std::vector<std::string> QuotesNotShown(const HelpDocument& doc) {
  std::vector<std::string> missing;
  for (const HelpSection& s : doc.Sections())
    for (const std::string& q : Quotes(s.html)) {
      const std::vector<std::string>& texts = ProgramTexts();
      if (std::none_of(texts.begin(), texts.end(), [&](const std::string& t) { return Fit(t, q); })) {
        std::string shown = q;
        std::replace(shown.begin(), shown.end(), kAny, '~');
        missing.push_back(s.id + ": " + shown);
      }
    }
  return missing;
}

std::string HelpSource() { return ReadWhole(std::string(PIROL_SOURCE_DIR) + "/installation/Pirol_07/Hilfe_4.hlp"); }

TEST(HelpTexts, EveryQuoteIsATextTheProgramShows) {
  const std::string source = HelpSource();
  ASSERT_FALSE(source.empty());
  EXPECT_EQ(QuotesNotShown(HelpDocument::Parse(source)), std::vector<std::string>{});

  // The check itself: a refusal the program does not make, a caption and a
  // message cut wrongly are found; a quote with "…" for what the program
  // fills in passes.
  struct Case {
    const char* quote;
    bool shown;
  };
  const Case cases[] = {
      {"Die Datei konnte nicht geschrieben werden", false},
      {"Die Datei … konnte nicht geschrieben werden.", true},
      {"Information Punkteabzug", false},
      {"Information Abzug Spielpunkte", true},
      {"Bitte eine Startnummer von 1 bis 30", false},
      {"Bitte eine Startnummer von 1 bis … eingeben", true},
      {"Gewählter Mannschaft … werden (wird) … Punkt(e) abgezogen.", true},
      {"Die Berechnungen für den Turnierabbruch wurden durchgeführt.", true},
      {"Turnier Öffnen", true},
  };
  const std::size_t before = QuotesNotShown(HelpDocument::Parse(source)).size();
  const std::size_t at = source.find("<section id=\"topic-21\">") + std::string("<section id=\"topic-21\">").size();
  ASSERT_GT(at, 30u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quote);
    std::string text = source;
    text.insert(at, std::string("<p>\xE2\x80\x9E") + c.quote + "\xE2\x80\x9C</p>");
    EXPECT_EQ(QuotesNotShown(HelpDocument::Parse(text)).size() - before, c.shown ? 0u : 1u);
  }
}

// ---- the refusals of the main window -------------------------------------------

// Answers every box: OK, and the question boxes with one answer for all.
class RecordingBoxes : public MessageBoxService {
 public:
  MessageAnswer Show(const MessageBoxRequest& request) override {
    shown.push_back(request);
    if (request.buttons != MessageButtons::YesNo) return MessageAnswer::Ok;
    return yes ? MessageAnswer::Yes : MessageAnswer::No;
  }
  std::vector<MessageBoxRequest> shown;
  bool yes = false;
};

class HelpRefusals;

struct RefusalCase {
  const char* name;
  int topic;
  void (HelpRefusals::*drive)();
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class HelpRefusals : public FirstRoad, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  void SetUp() override {
    FirstRoad::SetUp();
    previous_ = SetMessageBoxService(&boxes_);
  }
  void TearDown() override {
    SetMessageBoxService(previous_);
    FirstRoad::TearDown();
  }

 public:
  // The ways to the boxes, one per case.

  void Header(const std::string& name, const char* teams = nullptr) {
    TypeHeader({"ESC Mühldorf", name, "5.7.2009", "Würfl", "Öhler"});
    if (teams) form->textb_anzMannsch->SetText(teams);
  }
  void Save() { Click(form->cb_ok_neuesTurnier); }
  // A saved tournament of seven teams without return round; the boxes of
  // the way there do not count.
  void SevenTeams() {
    Header("Sommercup", "7");
    Tick(form->checkb_V_R_n);
    Save();
    ASSERT_EQ(tournamentName, "Sommercup");
    boxes_.shown.clear();
  }
  void Entry(int command, WTextBox* box, const char* text) {
    Menu(command);
    box->SetText(text);
    Click(form->cb_ok_Bes);
  }

  // Topic 21: the name box.
  void NameWithACharacterNoFileNameTakes() {
    Header("Cup 1/2", "7");
    Save();
  }
  void NameOfADevice() {
    Header("CON", "7");
    Save();
  }
  void NameTooLongForTheFiles() {
    Header(Repeat("Sommercup", 30), "7");
    Save();
  }
  void NameOfASavedTournamentChanged() {
    SevenTeams();
    form->textb_turniername->SetText("Wintercup");
  }
  void SaveFromTheMenuWithoutAName() { Menu(kSave); }
  // Topic 25: the header's "Speichern".
  void SaveWithoutAName() { Save(); }
  void SaveWithoutTeamCount() {
    Header("Sommercup");
    Save();
  }
  void SaveWithoutReturnRound() {
    Header("Sommercup", "8");
    Save();
  }
  void SaveWithoutByes() {
    Header("Sommercup", "8");
    Tick(form->checkb_V_R_n);
    Save();
  }
  void SaveWithoutSwap() {
    Header("Sommercup", "7");
    Tick(form->checkb_V_R_j);
    Save();
  }
  void SaveAndEnterTeamsWithoutMode() {
    Header("Sommercup", "0");
    Tick(form->checkb_V_R_n);
    boxes_.yes = true;
    Save();
  }
  // Topic 8: the mode questions.
  void SixteenTeams() { form->textb_anzMannsch->SetText("16"); }
  void BothReturnRoundAnswers() {
    Tick(form->checkb_V_R_j);
    Tick(form->checkb_V_R_n);
  }
  void BothSwapAnswers() {
    Tick(form->checkb_dr_j);
    Tick(form->checkb_dr_n);
  }
  void BothByesAnswers() {
    form->textb_anzMannsch->SetText("8");
    Tick(form->checkb_auss_n);
    Tick(form->checkb_auss_z);
  }
  // Topic 26: the intermediate result with no tournament open.
  void IntermediateResultWithoutTournament() { Menu(1011); }
  // Topic 55: not appeared.
  void TwoNotAppearedChoices() {
    SevenTeams();
    Menu(1018);
    Tick(form->checkb_n_a_neu);
    Tick(form->checkb_n_a_alles);
  }
  void NotAppearedWithoutChoice() {
    SevenTeams();
    Menu(1018);
    Click(form->cb_n_a_ok);
  }
  void NotAppearedNewTournament() {
    SevenTeams();
    Menu(1018);
    Tick(form->checkb_n_a_neu);
    Click(form->cb_n_a_ok);
  }
  void NotAppearedMarked() {
    SevenTeams();
    Menu(1018);
    Tick(form->checkb_n_a_alles);
    Click(form->cb_n_a_ok);
    for (const char* number : {"8", "3"}) {
      form->textb_n_a->SetText(number);
      Click(form->cb_ok_Bes);
    }
  }
  // Topic 56: disqualification.
  void Disqualified() {
    SevenTeams();
    Entry(1019, form->textb_disk, "0");
    Entry(1019, form->textb_disk, "2");
  }
  // Topic 61: abort.
  void Aborted() {
    SevenTeams();
    Entry(1020, form->textb_abbruch, "9");
    Entry(1020, form->textb_abbruch, "3");
    Menu(1014);  // no more results after it
  }
  void AbortWithoutByes() {
    Header("Sommercup", "8");
    Tick(form->checkb_V_R_n);
    Tick(form->checkb_auss_n);
    Save();
    boxes_.shown.clear();
    Menu(1020);
  }
  // Topic 59: the special events with no tournament open.
  void SpecialEventsWithoutTournament() {
    for (int command : {1018, 1019, 1020, 1021}) Menu(command);
  }
  // Topic 25: a new tournament under the name of a stored one.
  void SaveOverAStoredTournament() {
    LineBuffer stored;
    stored.SetText(" 7\n");
    ASSERT_TRUE(stored.SaveToFile(TournamentFilePath("Sommercup")));
    Header("Sommercup", "7");
    Tick(form->checkb_V_R_n);
    Save();
  }
  // Topic 60: deduction.
  void Deducted() {
    SevenTeams();
    Menu(1021);
    for (const char* team : {"0", "2"}) {
      form->textb_abzMannsch->SetText(team);
      form->textb_abzPkte->SetText("0");
      Click(form->cb_ok_Bes);
    }
    form->textb_abzPkte->SetText("5");
    Click(form->cb_ok_Bes);
  }

  RecordingBoxes boxes_;

 private:
  MessageBoxService* previous_ = nullptr;
};

TEST_P(HelpRefusals, TheTopicQuotesEveryBoxTheControlsShow) {
  const RefusalCase& c = GetParam();
  (this->*c.drive)();
  ASSERT_FALSE(boxes_.shown.empty()) << "the case shows no box";
  const HelpDocument doc = HelpDocument::Parse(HelpSource());
  const HelpSection* topic = doc.Find(HelpTopicId(c.topic));
  ASSERT_NE(topic, nullptr);
  const std::vector<std::string> quotes = Quotes(topic->html);
  for (const MessageBoxRequest& box : boxes_.shown) {
    std::vector<std::string> shown;
    AddWithLines(shown, box.text);
    const bool quoted = std::any_of(quotes.begin(), quotes.end(), [&](const std::string& q) {
      return std::any_of(shown.begin(), shown.end(), [&](const std::string& t) { return Fit(t, q); });
    });
    EXPECT_TRUE(quoted) << "topic " << c.topic << " does not quote the box \"" << box.caption << "\" / \""
                        << box.text << "\"";
  }
}

const RefusalCase kRefusalCases[] = {
    {"NameWithACharacterNoFileNameTakes", 21, &HelpRefusals::NameWithACharacterNoFileNameTakes},
    {"NameOfADevice", 21, &HelpRefusals::NameOfADevice},
    {"NameTooLongForTheFiles", 21, &HelpRefusals::NameTooLongForTheFiles},
    {"NameOfASavedTournamentChanged", 21, &HelpRefusals::NameOfASavedTournamentChanged},
    {"SaveFromTheMenuWithoutAName", 21, &HelpRefusals::SaveFromTheMenuWithoutAName},
    {"SaveWithoutAName", 25, &HelpRefusals::SaveWithoutAName},
    {"SaveWithoutTeamCount", 25, &HelpRefusals::SaveWithoutTeamCount},
    {"SaveWithoutReturnRound", 25, &HelpRefusals::SaveWithoutReturnRound},
    {"SaveWithoutByes", 25, &HelpRefusals::SaveWithoutByes},
    {"SaveWithoutSwap", 25, &HelpRefusals::SaveWithoutSwap},
    {"SaveAndEnterTeamsWithoutMode", 25, &HelpRefusals::SaveAndEnterTeamsWithoutMode},
    {"SaveOverAStoredTournament", 25, &HelpRefusals::SaveOverAStoredTournament},
    {"SpecialEventsWithoutTournament", 59, &HelpRefusals::SpecialEventsWithoutTournament},
    {"SixteenTeams", 8, &HelpRefusals::SixteenTeams},
    {"BothReturnRoundAnswers", 8, &HelpRefusals::BothReturnRoundAnswers},
    {"BothSwapAnswers", 8, &HelpRefusals::BothSwapAnswers},
    {"BothByesAnswers", 8, &HelpRefusals::BothByesAnswers},
    {"IntermediateResultWithoutTournament", 26, &HelpRefusals::IntermediateResultWithoutTournament},
    {"TwoNotAppearedChoices", 55, &HelpRefusals::TwoNotAppearedChoices},
    {"NotAppearedWithoutChoice", 55, &HelpRefusals::NotAppearedWithoutChoice},
    {"NotAppearedNewTournament", 55, &HelpRefusals::NotAppearedNewTournament},
    {"NotAppearedMarked", 55, &HelpRefusals::NotAppearedMarked},
    {"Disqualified", 56, &HelpRefusals::Disqualified},
    {"Aborted", 61, &HelpRefusals::Aborted},
    {"AbortWithoutByes", 61, &HelpRefusals::AbortWithoutByes},
    {"Deducted", 60, &HelpRefusals::Deducted},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, HelpRefusals, ::testing::ValuesIn(kRefusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pirol::testing
