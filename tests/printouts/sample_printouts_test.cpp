// Every printout of a sample tournament (15 teams, long club names with
// umlauts, member names, a deduction) and of one with names far too long for
// their columns through the printer canvas into PDF files, checked with
// poppler's tools: the texts, the page count, A4 in 600 dots per inch, that
// no word lies on another or off the layouts' band, and that two texts on one
// line keep two blanks of ink apart. With PIROL_PRINTOUTS_DIR set the PDFs stay there for a
// person to look at (tools/print-samples.sh); otherwise they go to a
// temporary folder that is removed afterwards.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "output/final_result.h"
#include "support/offscreen_qt.h"
#include "support/pdf_words.h"
#include "support/shell.h"
#include "output/intermediate_result.h"
#include "output/score_cards.h"
#include "output/special_event_note.h"
#include "output/turn_cards.h"
#include "tournament/mode_table.h"
#include "tournament/schedule.h"
#include "tournament/scoring.h"
#include "tournament/standings.h"
#include "ui/application.h"
#include "ui/core/layout_units.h"
#include "ui/core/line_buffer.h"
#include "ui/core/text.h"
#include "ui/font.h"
#include "ui/printer_canvas.h"

namespace pirol {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// pdftotext gives doubled blanks as one and breaks long lines: compare
// texts with every run of white space made one blank.
std::string OneBlankEach(const std::string& text) { return std::regex_replace(text, std::regex("\\s+"), " "); }

// A PDF page measures whole points: A4 becomes 595 x 842 pt, a dot or two
// off the 4960 x 7016 dots of 210 x 297 mm at 600 dpi.
constexpr double kWholePointSlack = 3.0;
constexpr double kPointsPerDot = 72.0 / 600.0;

// Club names as long as the header allows and longer, with umlauts.
const char* const kClubs[15] = {
    "EC Grün-Weiß Großköllnbach", "ESV Bärnau",
    "EV Oberföhring-Süd",         "Eisstockfreunde Töging am Inn",
    "ESC Straßkirchen",           "TSV Übersee",
    "EC Höhenkirchen-Siegertsbrunn", "SV Lößnitz",
    "ESF Mühldorf",               "EC Außernzell",
    "ESG Fürstenzell",            "EV Rötz",
    "ESC Schönau am Königssee",   "TV Gröbenzell",
    "EC Weißenstadt",
};
const char* const kPlayers[] = {"Jürgen", "Sören", "Björn", "Günther", "Jörg", "Hans", "Max", "Özgür"};
const char* const kSurnames[] = {"Kößler", "Müller", "Schäfer", "Brückner", "Weiß", "Huber", "Göttl"};

// The sample: the real schedule of 15 teams without return round, every
// round played, one team with a later deduction of 2 game points.
TournamentData SampleTournament() {
  TournamentData d;
  d.tournamentName = "Wintercup Übersee";
  d.tournamentDate = "14.01.2027";
  d.competitionManager = "Jürgen Kößler";
  d.referee = "Sören Bäuml";
  d.organisingClub = "TSV Übersee";
  d.teamCount = 15;
  d.returnRound = 0;
  for (int s = 0; s < 15; ++s) {
    d.startNumber[s] = s + 1;
    d.startNumberText[s] = Format("%2d", s + 1);
    d.clubName[s] = kClubs[s];
    std::string* members[] = {&d.member1[s], &d.member2[s], &d.member3[s], &d.member4[s], &d.member5[s]};
    for (int m = 0; m < 5; ++m)
      *members[m] = std::string(kPlayers[(s + m) % 8]) + " " + kSurnames[(3 * s + m) % 7];
  }
  d.clubName[6] += " abz_2";
  const std::string templateName = SelectModeTemplate(d);
  LineBuffer schedule;
  LoadModeTemplate(schedule, templateName);
  ReadModeTemplate(d, schedule);
  for (int r = 0; r < d.Rounds(); ++r) {
    for (int l = 0; l < d.Lanes(); ++l) {
      d.laneResultA[l][r] = 2 + (7 * r + 5 * l) % 17;
      d.laneResultB[l][r] = 2 + (11 * r + 3 * l + 4) % 17;
    }
    d.lastRound = r;
    ScoreRound(d);
  }
  return d;
}

// Names too long for every column: two teams that differ only in their last
// letters, one of them long enough to fill two halves of a score card, a
// marker at the end of a long name, and a name without a blank.
const char kShortI[] = "EC Grün-Weiß Großköllnbach I";
const char kShortII[] = "EC Grün-Weiß Großköllnbach II";
const char kLongI[] = "Eisstockclub Grün-Weiß Großköllnbach-Oberpöring von 1921 e.V. I";
const char kLongII[] = "Eisstockclub Grün-Weiß Großköllnbach-Oberpöring von 1921 e.V. II";
const char kLongMarked[] = "Eisstockfreunde Niederpöring-Oberpöring-Unterpöring 1998 d_q";
const char kLongWord[] = "Eisstockfreundeniederpöringoberpöringunterpöringgroßköllnbach";
// Long names that end in digits, which read as one with a number beside them.
const char* const kLongYears[] = {
    "Eisstockschützen Oberpöring-Niederpöringener Land e.V. 1971",
    "Turn- und Sportverein Großköllnbach-Oberpöring Herren 1908",
    "Stockschützengemeinschaft Mühldorf-Töging am Inn von 2005",
};

// The sample with the long names; those of the second and third lane of the
// first round stand on the first page of the score cards, and those that end
// in digits take the first slots still free.
TournamentData LongNameTournament() {
  TournamentData d = SampleTournament();
  d.clubName[0] = kShortI;
  d.clubName[1] = kShortII;
  d.clubName[d.teamA[1][0] - 1] = kLongI;
  d.clubName[d.teamB[1][0] - 1] = kLongII;
  d.clubName[d.teamA[2][0] - 1] = kLongMarked;
  d.clubName[d.teamB[2][0] - 1] = kLongWord;
  int slot = 2;
  for (const char* name : kLongYears) {
    while (d.clubName[slot] != kClubs[slot]) ++slot;
    d.clubName[slot] = name;
  }
  return d;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The names of a column of one team each, as the page shows them: all
// different, and the ends that tell the pairs apart and carry the marker
// still there.
void ExpectNamesApart(const std::vector<std::string>& names, std::size_t count) {
  EXPECT_EQ(names.size(), count);
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
  int endsI = 0, endsII = 0, marked = 0;
  for (const std::string& n : names) {
    endsI += EndsWith(n, " I");
    endsII += EndsWith(n, " II");
    marked += EndsWith(n, " d_q");
  }
  EXPECT_EQ(endsI, 2);
  EXPECT_EQ(endsII, 2);
  EXPECT_EQ(marked, 1);
}

void RankUpTo(TournamentData& d, int lastRound) {
  d.lastRound = lastRound;
  SumResults(d);
  RankTeams(d);
}

// A text as the printer canvas put it on a page: its left edge, its top, its
// advance and its font.
struct PlacedText {
  int page = 0;  // 1-based
  int left = 0, top = 0, width = 0;
  std::string text;
  std::string font;  // "" for the device's default font
};

// A vertical line on a page, which sets the texts on its two sides apart.
struct Rule {
  int page = 0;
  int x = 0, top = 0, bottom = 0;
};

// Passes every call on to the printer canvas and keeps the texts it draws,
// so that each word of the PDF can be told which text it belongs to, and
// the vertical lines.
class TextLog : public WCanvas {
 public:
  explicit TextLog(WPrinterCanvas& c) : c_(c) {}
  void StartDoc(const std::string& name) override { c_.StartDoc(name); }
  void EndDoc() override { c_.EndDoc(); }
  void StartPage() override {
    c_.StartPage();
    if (c_.PageOpen()) ++page_;
  }
  void EndPage() override { c_.EndPage(); }
  void SetFont(const std::string& d) override {
    font_ = d;
    c_.SetFont(d);
  }
  void SetTextAlign(int a) override {
    align_ = a;
    c_.SetTextAlign(a);
  }
  void SetPen(int w) override { c_.SetPen(w); }
  void TextAt(int x, int y, const std::string& t) override {
    Keep(x, y, -1, t);
    c_.TextAt(x, y, t);
  }
  void ClippedTextAt(int x, int y, int width, const std::string& t) override {
    Keep(x, y, width, t);
    c_.ClippedTextAt(x, y, width, t);
  }
  void Line(int x1, int y1, int x2, int y2) override {
    if (x1 == x2 && c_.PageOpen()) rules_.push_back({page_, x1, std::min(y1, y2), std::max(y1, y2)});
    c_.Line(x1, y1, x2, y2);
  }
  int TextWidth(const std::string& t) const override { return c_.TextWidth(t); }
  int LineHeight(const std::string& d) const override { return c_.LineHeight(d); }
  int PrintableHeight() const override { return c_.PrintableHeight(); }
  std::string FailedDocument() const override { return c_.FailedDocument(); }

  const std::vector<PlacedText>& Texts() const { return texts_; }
  const std::vector<Rule>& Rules() const { return rules_; }

 private:
  // Where the printer canvas puts the text: a centred one around x, cut to
  // its box when it does not fit.
  void Keep(int x, int y, int box, const std::string& t) {
    if (t.empty() || !c_.PageOpen()) return;
    int width = c_.TextWidth(t);
    if (box >= 0 && width > box) width = box;
    const int left = align_ == kAlignCenter ? x - (box >= 0 && width == box ? box : width) / 2 : x;
    texts_.push_back({page_, left, y, width, t, font_});
  }

  WPrinterCanvas& c_;
  std::vector<PlacedText> texts_;
  std::vector<Rule> rules_;
  int page_ = 0;
  std::string font_;
  int align_ = kAlignLeft;
};

// The font the printer canvas draws a description in; for "" its stand-in
// for the device's default font, a plain 10-point face.
QFont PrinterFont(const WPrinterCanvas& c, const std::string& description) {
  if (const std::optional<QFont> f = FontWithPixelHeight(description, c.FontPixelHeight(description))) return *f;
  return *FontWithPixelHeight("10.Arial", FontPixelHeight(10, WPrinterCanvas::kDotsPerInch));
}

// "page 1: 'e.V. 1971' | '15' 31.2 dots of ink apart, 44.5 wanted" for two
// neighbouring words of a line that belong to different texts and whose ink
// is less than two blanks of the left word's font apart, unless a vertical
// line between them sets them apart. Words of one line share more than half
// of the lower word's height; a word's ink is its box from pdftotext
// (advances) narrowed by the glyphs' bearings in the font of its text.
std::vector<std::string> TextsTooClose(const WPrinterCanvas& canvas, const std::vector<PdfWord>& words,
                                       const std::vector<PlacedText>& texts, const std::vector<Rule>& rules) {
  std::vector<std::string> out;
  std::vector<const PlacedText*> owner(words.size(), nullptr);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const PdfWord& w = words[i];
    const double left = w.xMin / kPointsPerDot, right = w.xMax / kPointsPerDot;
    const double top = w.yMin / kPointsPerDot, bottom = w.yMax / kPointsPerDot;
    for (const PlacedText& t : texts) {
      const int height = canvas.LineHeight(t.font);
      if (t.page != w.page || bottom < t.top || top > t.top + height) continue;
      if (left < t.left - 1.0 || left > t.left + t.width + 1.0) continue;
      owner[i] = &t;
      break;
    }
    if (!owner[i]) {
      out.push_back("page " + std::to_string(w.page) + ": '" + w.text + "' belongs to no drawn text");
    } else if (right > owner[i]->left + owner[i]->width + 1.0) {
      out.push_back("page " + std::to_string(w.page) + ": '" + w.text + "' runs past the end of '" +
                    owner[i]->text + "'");
    }
  }
  const auto ink = [&](std::size_t i) {
    const QRectF r = QFontMetricsF(PrinterFont(canvas, owner[i]->font)).tightBoundingRect(QString::fromStdString(words[i].text));
    const double x = words[i].xMin / kPointsPerDot;
    return std::pair<double, double>{x + r.left(), x + r.right()};
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!owner[i]) continue;
    // The next word to the right on the same line.
    std::size_t next = words.size();
    for (std::size_t j = 0; j < words.size(); ++j) {
      const PdfWord& a = words[i];
      const PdfWord& b = words[j];
      if (j == i || b.page != a.page || b.xMin <= a.xMin || !owner[j]) continue;
      const double shared = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      if (shared <= std::min(a.yMax - a.yMin, b.yMax - b.yMin) / 2) continue;
      if (next == words.size() || b.xMin < words[next].xMin) next = j;
    }
    if (next == words.size() || owner[next] == owner[i]) continue;
    const double inkRight = ink(i).second, nextInkLeft = ink(next).first;
    const double middle = (words[i].yMin + words[i].yMax) / 2 / kPointsPerDot;
    bool ruled = false;
    for (const Rule& r : rules)
      ruled = ruled || (r.page == words[i].page && r.x > inkRight && r.x < nextInkLeft && r.top < middle &&
                        r.bottom > middle);
    if (ruled) continue;
    const double gap = nextInkLeft - inkRight;
    const double wanted = 2 * QFontMetricsF(PrinterFont(canvas, owner[i]->font)).horizontalAdvance(' ');
    if (gap < wanted - 0.5) {
      out.push_back("page " + std::to_string(words[i].page) + ": '" + words[i].text + "' | '" + words[next].text +
                    "' " + Format("%.1f", gap) + " dots of ink apart, " + Format("%.1f", wanted) + " wanted");
    }
  }
  return out;
}

struct Sample {
  const char* file;  // without ".pdf"
  int pages;
  std::function<void(WCanvas&, TournamentData&)> draw;
  std::vector<std::string> texts;  // each must stand in the PDF's text
};

class SamplePrintouts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureOffscreenApplication();
  }
  void SetUp() override {
    temp_ = fs::temp_directory_path() / ("pirol-printouts-" + std::to_string(::getpid()));
    fs::create_directories(temp_ / "c/Pirol_07");
    fs::copy(fs::path(PIROL_SOURCE_DIR) / "installation/Pirol_07/Modi", temp_ / "c/Pirol_07/Modi");
    setenv("PIROL_DRIVE_C", (temp_ / "c").c_str(), 1);
    const char* keep = std::getenv("PIROL_PRINTOUTS_DIR");
    out_ = keep && *keep ? fs::path(keep) : temp_;
    fs::create_directories(out_);
    if (Shell("command -v pdftotext").empty() || Shell("command -v pdfinfo").empty())
      GTEST_SKIP() << "poppler's pdftotext and pdfinfo are not installed";
  }
  void TearDown() override {
    unsetenv("PIROL_DRIVE_C");
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // Prints the sample into <out>/<file>.pdf and checks the file: its page
  // count, A4 at 600 dpi on every page, the texts, and that no word lies on
  // another or beyond the layouts' band from x 100 to 4600. Gives the words.
  std::vector<PdfWord> PrintAndCheck(const Sample& s, const TournamentData& sample) {
    const fs::path pdf = out_ / (std::string(s.file) + ".pdf");
    fs::remove(pdf);
    TournamentData d = sample;
    std::unique_ptr<WPrinterCanvas> canvas = WPrinterCanvas::ForPdf(pdf.string());
    // Fonts sized for a 96-dpi screen, whatever the screen of the run.
    canvas->SetScreenDpi(96);
    EXPECT_NEAR(canvas->PageWidth(), 4960, kWholePointSlack);
    EXPECT_NEAR(canvas->PageHeight(), 7016, kWholePointSlack);
    TextLog log(*canvas);
    s.draw(log, d);
    canvas->EndDoc();
    if (!fs::exists(pdf)) {
      ADD_FAILURE() << "no file " << pdf;
      return {};
    }

    const std::string info = Shell("pdfinfo " + Quoted(pdf));
    std::smatch m;
    if (std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) {
      EXPECT_EQ(std::stoi(m[1]), s.pages);
    } else {
      ADD_FAILURE() << info;
    }
    // Every page, not only the first, is A4: 210 x 297 mm are 4960 x 7016 dots at 600 dpi.
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const std::string sizes = Shell("pdfinfo -f 1 -l " + std::to_string(s.pages) + " " + Quoted(pdf));
    int sized = 0;
    const std::regex pageSize("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts");
    for (auto it = std::sregex_iterator(sizes.begin(), sizes.end(), pageSize); it != std::sregex_iterator(); ++it) {
      ++sized;
      EXPECT_NEAR(std::stod((*it)[1]) * 600 / 72, 4960, kWholePointSlack);
      EXPECT_NEAR(std::stod((*it)[2]) * 600 / 72, 7016, kWholePointSlack);
    }
    EXPECT_EQ(sized, s.pages);

    const std::string text = OneBlankEach(Shell("pdftotext -raw " + Quoted(pdf) + " -"));
    for (const std::string& want : s.texts) EXPECT_NE(text.find(OneBlankEach(want)), std::string::npos) << want;

    // Readable: no word of a page lies on another, long names included.
    const std::vector<PdfWord> words = PdfWords(pdf.string());
    EXPECT_GT(words.size(), 20u);
    for (const std::string& overlap : OverlappingWords(words)) ADD_FAILURE() << overlap;
    for (const std::string& close : TextsTooClose(*canvas, words, log.Texts(), log.Rules())) ADD_FAILURE() << close;
    for (const PdfWord& w : words) {
      EXPECT_GE(w.xMin / kPointsPerDot, 100 - kWholePointSlack) << "page " << w.page << ": " << w.text;
      EXPECT_LE(w.xMax / kPointsPerDot, 4600 + kWholePointSlack) << "page " << w.page << ": " << w.text;
    }
    return words;
  }

  fs::path temp_;
  fs::path out_;
};

TEST_F(SamplePrintouts, EveryLayoutPrintsItsTextsOnA4At600Dpi) {
  const TournamentData sample = SampleTournament();
  ASSERT_EQ(sample.laneCount, 7);
  ASSERT_EQ(sample.roundCount, 15);
  ASSERT_EQ(sample.byesPerRound, 1);
  ASSERT_NE(sample.teamA[0][0], 0) << "the schedule template was not read";
  const std::string deductionNote = "EC Höhenkirchen-Siegertsbrunn  erhielt 2 Punkt(e)!";

  const Sample samples[] = {
      // 105 cards, four to a page.
      {"wertungskarten", 27, [](WCanvas& c, TournamentData& d) { PrintScoreCards(c, d); },
       {"Bahn:", "Runde:", "Ergebnis:", "(Unterschrift)", "EC Grün-Weiß Großköllnbach", "Eisstockfreunde Töging am Inn"}},
      // Cards of 15 rows, two to a page.
      {"kehrkarten", 8, [](WCanvas& c, TournamentData& d) { PrintTurnCards(c, d); },
       {"Nr:", "Gegner", "Kehren", "Sum-", "Gew-", "pkte", "Spiel", "setzt aus", "Summe", "ESV Bärnau",
        "Königssee"}},
      {"zwischenergebnis", 1,
       [&](WCanvas& c, TournamentData& d) {
         RankUpTo(d, 7);
         PrintIntermediateResult(c, d, 7, SpecialEventNote(d));
       },
       {"Wintercup Übersee", "am 14.01.2027", "Zwischenergebnis nach 8. Runde", "Ergebnisse der 8. Runde",
        "Startnummer", "Vereinsname", "Spielpunkte", "Minuspunkte", "ausgesetzt:", "EC Weißenstadt", deductionNote}},
      // The note under the table at 5500: the closing block moves down to
      // 5700 and still ends on the first page.
      {"endergebnis", 1,
       [&](WCanvas& c, TournamentData& d) {
         RankUpTo(d, 14);
         d.printMembers = 1;
         d.membersCount = 3;
         d.promotionLine = 1;
         d.promotionCount = 2;
         d.relegationLine = 1;
         d.relegationCount = 2;
         PrintFinalResult(c, d, SpecialEventNote(d));
       },
       {"TSV Übersee", "Siegerliste", "Wintercup Übersee", "(Wettkampfleiter)", "(Schiedsrichter)", "Jürgen Kößler",
        "Sören Bäuml", "Wir bedanken uns für Ihre Teilnahme und wünschen eine gute Heimreise!",
        std::string(154, '-'), deductionNote}},
      // Member lines for every team: the closing block no longer fits below
      // the table and goes on a second page, under the tournament's name.
      {"endergebnis-mitglieder", 2,
       [&](WCanvas& c, TournamentData& d) {
         RankUpTo(d, 14);
         d.printMembers = 1;
         d.membersCount = 15;
         PrintFinalResult(c, d, SpecialEventNote(d));
       },
       {"Siegerliste", "Günther", "(Wettkampfleiter)", "Jürgen Kößler", deductionNote}},
  };

  for (const Sample& s : samples) {
    SCOPED_TRACE(s.file);
    const std::vector<PdfWord> words = PrintAndCheck(s, sample);
    // A second page of the final result names its tournament.
    if (std::string(s.file).rfind("endergebnis", 0) == 0 && s.pages == 2) {
      EXPECT_EQ(LinesInBox(words, 2, 0, 4960, 250, 450), std::vector<std::string>{"Wintercup Übersee"});
    }
  }
}

TEST_F(SamplePrintouts, LongNamesStayInTheirColumnsWithTheirEnds) {
  const TournamentData sample = LongNameTournament();
  for (int slot : {0, 1, 6}) {
    EXPECT_NE(sample.clubName[slot].find(slot == 6 ? "abz_2" : "Großköllnbach I"), std::string::npos)
        << "a long name took the place of slot " << slot;
  }

  {
    const Sample s{"wertungskarten-lange-namen", 27, [](WCanvas& c, TournamentData& d) { PrintScoreCards(c, d); },
                   {"Bahn:", "Ergebnis:", "(Unterschrift)"}};
    SCOPED_TRACE(s.file);
    const std::vector<PdfWord> words = PrintAndCheck(s, sample);
    // Each name stays in its half: nothing crosses the middle divider.
    for (const PdfWord& w : words)
      EXPECT_FALSE(w.xMin / kPointsPerDot < 2300 && w.xMax / kPointsPerDot > 2300)
          << "page " << w.page << ": '" << w.text << "' crosses the middle divider";
    // The second and third card of the first page, their names at y0 + 300.
    const auto left2 = LinesInBox(words, 1, 200, 2300, 1900, 2000);
    const auto right2 = LinesInBox(words, 1, 2500, 4600, 1900, 2000);
    const auto left3 = LinesInBox(words, 1, 200, 2300, 3450, 3550);
    const auto right3 = LinesInBox(words, 1, 2500, 4600, 3450, 3550);
    ASSERT_EQ(left2.size(), 1u);
    ASSERT_EQ(right2.size(), 1u);
    ASSERT_EQ(left3.size(), 1u);
    ASSERT_EQ(right3.size(), 1u);
    EXPECT_TRUE(EndsWith(left2[0], " I") && left2[0].find("…") != std::string::npos) << left2[0];
    EXPECT_TRUE(EndsWith(right2[0], " II") && right2[0].find("…") != std::string::npos) << right2[0];
    EXPECT_TRUE(EndsWith(left3[0], " d_q")) << left3[0];
    EXPECT_EQ(right3[0].rfind("Eisstock", 0), 0u) << right3[0];
  }
  {
    const Sample s{"kehrkarten-lange-namen", 8, [](WCanvas& c, TournamentData& d) { PrintTurnCards(c, d); },
                   {"Nr:", "Gegner", "Kehren", "Summe", "setzt aus"}};
    SCOPED_TRACE(s.file);
    const std::vector<PdfWord> words = PrintAndCheck(s, sample);
    // Two cards of 15 rows to a page, at 100 and 3000; the title's name
    // between the lines at 1258 and 2812.
    std::vector<std::string> titles;
    for (int page = 1; page <= 8; ++page)
      for (int top : {100, 3000})
        for (const std::string& t : LinesInBox(words, page, 1288, 2812, top, top + 200)) titles.push_back(t);
    ExpectNamesApart(titles, 15);
  }
  {
    const Sample s{"zwischenergebnis-lange-namen", 1,
                   [&](WCanvas& c, TournamentData& d) {
                     RankUpTo(d, 7);
                     PrintIntermediateResult(c, d, 7, SpecialEventNote(d));
                   },
                   {"Zwischenergebnis nach 8. Runde", "ausgesetzt:", "wurde disqualifiziert!"}};
    SCOPED_TRACE(s.file);
    const std::vector<PdfWord> words = PrintAndCheck(s, sample);
    // The standings' names from 1200 to the game points at 2500, rows at 1400 to 4200.
    ExpectNamesApart(LinesInBox(words, 1, 1200, 2500, 1350, 4300), 15);
  }
  {
    const Sample s{"endergebnis-lange-namen", 1,
                   [&](WCanvas& c, TournamentData& d) {
                     RankUpTo(d, 14);
                     PrintFinalResult(c, d, SpecialEventNote(d));
                   },
                   {"Siegerliste", "(Wettkampfleiter)", "wurde disqualifiziert!"}};
    SCOPED_TRACE(s.file);
    const std::vector<PdfWord> words = PrintAndCheck(s, sample);
    // The names from 800 to the game points at 2400, rows at 2000 to 4800.
    ExpectNamesApart(LinesInBox(words, 1, 800, 2400, 1950, 4900), 15);
  }
}

}  // namespace
}  // namespace pirol
