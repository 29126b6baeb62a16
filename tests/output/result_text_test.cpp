/*
 * Checks the plain-text final result and its copy to the clipboard. FinalResultText joins a
 * header, one line per ranked team, an empty line and a note; each team line can be followed by a
 * member line and by dash lines at the promotion and relegation rows. ResultTextTeamLine gives one
 * team line alone. Ranked fills the sorted arrays, Lines splits the text at line feeds and FieldAt
 * reads a value at a character column, so positions are checked in characters, not bytes. The
 * parameterised suites vary one line's values, the print options and text lengths around 2000
 * characters, and OutputViaWord runs against scripted clipboard and message-box services.
 */
#include "output/result_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ui/core/scripted_dialogs.h"
#include "ui/core/text.h"

namespace pirol {
namespace {

// Fills `teams` rows in rank order: game points fall by two from 2 * teams (Ranked(3) gives 6, 4,
// 2), plus points fall by one from 100, minus points stay 50 and the Teiler is plus over minus.
// The third member is empty, which leaves a double blank in the member line.
TournamentData Ranked(int teams) {
  TournamentData d;
  d.teamCount = teams;
  for (int i = 0; i < d.Teams(); ++i) {
    d.sortName[i] = Format("Verein %d", i + 1);
    d.sortGp[i] = 2 * (teams - i);
    d.sortPlus[i] = 100.0 - i;
    d.sortMinus[i] = 50.0;
    d.sortTeiler[i] = (100.0 - i) / 50.0;
    d.sortMember1[i] = Format("Anna%d", i + 1);
    d.sortMember2[i] = "Bernd";
    d.sortMember3[i] = "";
    d.sortMember4[i] = "Dora";
    d.sortMember5[i] = "Emil";
  }
  return d;
}

// Splits at every line feed and keeps empty pieces, so n line feeds give n + 1 entries: "a\n\n"
// gives "a", "" and "".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    out.push_back(text.substr(start, nl - start));
  out.push_back(text.substr(start));  // what follows the last line feed
  return out;
}

// The field that starts at a character column: a leading blank of a
// right-aligned value, then everything up to the next blank.
std::string FieldAt(const std::string& line, std::size_t column) {
  // Counts characters, not bytes, so each umlaut before the column counts once; a line shorter
  // than the column gives an empty field.
  std::string rest = RightChars(line, CharCount(line) > column ? CharCount(line) - column : 0);
  // Searching from position 1 keeps the single leading blank of a right-aligned value, e.g. " 8"
  // at column 29; with no later blank the field runs to the end of the line.
  const std::size_t end = rest.find(' ', 1);
  return rest.substr(0, end);
}

TEST(ResultText, HeaderLiteralStartsTheText) {
  // With no teams and an empty note the text is the header line, its line feed and one more line
  // feed.
  const std::string text = FinalResultText(Ranked(0), "");
  EXPECT_EQ(text, "Rang  Vereinsname         Spielpunkte  Pluspunkte  Minuspunkte  Teiler \n\n");
  // Where the heading words start; the values below them are checked at columns 29, 43, 55 and 64.
  EXPECT_EQ(std::string(kResultTextHeader).find("Spielpunkte"), 26u);
  EXPECT_EQ(std::string(kResultTextHeader).find("Pluspunkte"), 39u);
  EXPECT_EQ(std::string(kResultTextHeader).find("Minuspunkte"), 51u);
  EXPECT_EQ(std::string(kResultTextHeader).find("Teiler"), 64u);
}

// One team line's input and what it should print; the test puts it in the second of three ranked
// rows.
struct LineCase {
  const char* name;
  std::string club;
  int gp;
  double plus, minus, teiler;
  std::size_t shift;  // how far the values move right
  std::vector<std::string> values;  // game points, plus, minus, Teiler
  std::size_t length;  // characters before the line feed
};

class ResultTextLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ResultTextLine, ValuesStandInTheirColumns) {
  const LineCase& k = GetParam();
  TournamentData d = Ranked(3);
  d.sortName[1] = k.club;
  d.sortGp[1] = k.gp;
  d.sortPlus[1] = k.plus;
  d.sortMinus[1] = k.minus;
  d.sortTeiler[1] = k.teiler;
  const auto lines = Lines(FinalResultText(d, ""));
  ASSERT_EQ(lines.size(), 6u);  // header, three teams, the empty line, the note
  const std::string& line = lines[2];
  // The rank takes two characters, right-aligned, and four blanks follow before the name.
  EXPECT_EQ(line.substr(0, 6), " 2    ");
  EXPECT_EQ(LeftChars(RightChars(line, CharCount(line) - 6), CharCount(k.club)), k.club);
  // The unshifted columns of game points, plus, minus and Teiler.
  const std::size_t columns[] = {29, 43, 55, 64};
  for (int f = 0; f < 4; ++f) EXPECT_EQ(FieldAt(line, columns[f] + k.shift), k.values[f]) << f;
  EXPECT_EQ(CharCount(line), k.length);
  // The other lines keep their columns.
  for (int row : {1, 3}) {
    EXPECT_EQ(CharCount(lines[row]), 70u);
    // Row r shows rank r, so its Teiler is sortTeiler[r - 1] with four decimals.
    EXPECT_EQ(FieldAt(lines[row], 64), Format("%2.4f", d.sortTeiler[row - 1]));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ResultTextLine,
    ::testing::Values(
        LineCase{"FourLetters", "Hoff", 12, 345, 210, 345.0 / 210.0, 0, {"12", "345", "210", "1.6429"}, 70},
        LineCase{"TwentyFourCharacters", "ESV Sankt Georgen am See", 12, 345, 210, 1.5, 4,
                 {"12", "345", "210", "1.5000"}, 74},
        LineCase{"UmlautsCountAsOneCharacter", "Föhrenwäldchen Süd", 8, 99, 100, 0.99, 0,
                 {" 8", "99", "100", "0.9900"}, 70},
        LineCase{"TwentyCharacters", "EC Überlingen-Nußdor", 2, 5, 7, 5.0 / 7.0, 0, {" 2", " 5", " 7", "0.7143"}, 70},
        LineCase{"EmptyName", "", 0, 0, 0, 0, 0, {" 0", " 0", " 0", "0.0000"}, 70}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole line for the four-letter case above, with "Hoff" padded to the 20-character name
// field.
TEST(ResultText, FourLetterLineCharacterByCharacter) {
  TournamentData d = Ranked(1);
  d.sortName[0] = "Hoff";
  d.sortGp[0] = 12;
  d.sortPlus[0] = 345;
  d.sortMinus[0] = 210;
  d.sortTeiler[0] = 345.0 / 210.0;
  EXPECT_EQ(ResultTextTeamLine(d, 0),
            " 1    Hoff                   12            345         210      1.6429\n");
}

// A value wider than its field shifts the rest of its line.
TEST(ResultText, WideValuesShiftWhatFollows) {
  TournamentData d = Ranked(1);
  d.sortName[0] = "Hoff";
  d.sortGp[0] = 123456;
  d.sortPlus[0] = 1234;
  d.sortMinus[0] = 0.4;
  d.sortTeiler[0] = 12345.678;
  const std::string blanks16(16, ' ');
  // Six-digit game points take six places and push plus, minus and Teiler along; minus 0.4 shows
  // as 0, and the Teiler keeps four decimals however many digits precede them.
  EXPECT_EQ(ResultTextTeamLine(d, 0), " 1    Hoff" + blanks16 + "   123456" + std::string(10, ' ') + "1234" +
                                          std::string(8, ' ') + " 0  " + std::string(5, ' ') + "12345.6780\n");
  // With two-character game points the plus value starts at column 43 again (10 + 16 + 7 + 10
  // characters), as in the four-letter line; the six-digit value had pushed it two further.
  d.sortGp[0] = -3;
  EXPECT_EQ(ResultTextTeamLine(d, 0), " 1    Hoff" + blanks16 + "   -3  " + std::string(10, ' ') + "1234" +
                                          std::string(8, ' ') + " 0  " + std::string(5, ' ') + "12345.6780\n");
}

struct OptionCase {
  const char* name;
  int printMembers, membersCount, promotionLine, promotionCount, relegationLine, relegationCount;
  std::vector<std::string> shape;  // T team line, M member line, D dashes
};

class ResultTextOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ResultTextOptions, MemberLinesAndSeparatorsFollowTheirRows) {
  const OptionCase& k = GetParam();
  TournamentData d = Ranked(3);
  d.printMembers = k.printMembers;
  d.membersCount = k.membersCount;
  d.promotionLine = k.promotionLine;
  d.promotionCount = k.promotionCount;
  d.relegationLine = k.relegationLine;
  d.relegationCount = k.relegationCount;
  // The note ends the text after the empty line.
  const auto lines = Lines(FinalResultText(d, "Verein 3  erhielt 12 Punkt(e)!"));
  // The header, the empty line and the note come on top of the lines the shape lists.
  ASSERT_EQ(lines.size(), k.shape.size() + 3);
  int team = 0;
  for (std::size_t i = 0; i < k.shape.size(); ++i) {
    const std::string& line = lines[i + 1];
    if (k.shape[i] == "T") {
      ++team;
      // Team lines are numbered by the running count of T entries, with the rank right-aligned in
      // two places.
      EXPECT_EQ(line.substr(0, 2), Format("%2d", team)) << i;
    } else if (k.shape[i] == "M") {
      // Members are joined by single blanks, so the empty third member leaves two blanks between
      // Bernd and Dora.
      EXPECT_EQ(line, Format("Anna%d Bernd  Dora Emil", team)) << i;
    } else {
      // A separator is 72 dashes.
      EXPECT_EQ(line, std::string(72, '-')) << i;
    }
  }
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), "Verein 3  erhielt 12 Punkt(e)!");
}

// With three teams, member lines follow rows 1 to membersCount when printMembers is 1, and they
// come before any dashes of their row. Promotion dashes follow row promotionCount and relegation
// dashes follow row 3 - relegationCount, so relegation 0 puts them after the last row and
// relegation 3 prints none; both on row 2 give two dash lines. Negative member counts and rows
// outside 1 to 3 print nothing, while a member count of INT_MAX gives every team its member line.
INSTANTIATE_TEST_SUITE_P(
    Options, ResultTextOptions,
    ::testing::Values(
        OptionCase{"None", 0, 0, 0, 0, 0, 0, {"T", "T", "T"}},
        OptionCase{"MembersTwoPromotionOne", 1, 2, 1, 1, 0, 0, {"T", "M", "D", "T", "M", "T"}},
        OptionCase{"RelegationZeroAfterTheLastRow", 0, 0, 0, 0, 1, 0, {"T", "T", "T", "D"}},
        OptionCase{"RelegationOne", 1, 3, 0, 0, 1, 1, {"T", "M", "T", "M", "D", "T", "M"}},
        OptionCase{"BothOnOneRow", 0, 0, 1, 2, 1, 1, {"T", "T", "D", "D", "T"}},
        OptionCase{"RelegationOfAll", 0, 0, 0, 0, 1, 3, {"T", "T", "T"}},
        OptionCase{"CountsOutOfRange", 1, -1, 1, 4, 1, INT_MIN, {"T", "T", "T"}},
        OptionCase{"CountsAtTheirLimits", 1, INT_MAX, 1, INT_MIN, 1, INT_MAX, {"T", "M", "T", "M", "T", "M"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultText, WithoutANoteTheTextEndsInTwoLineFeeds) {
  const std::string text = FinalResultText(Ranked(2), "");
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
  // The character before the last two is no line feed, so an empty note adds nothing after the
  // empty line.
  EXPECT_NE(text[text.size() - 3], '\n');
}

TEST(ResultText, CountsBeyondTheArraysGiveThirtyLines) {
  TournamentData d = Ranked(30);
  d.teamCount = 5000;
  d.printMembers = 1;
  d.membersCount = 5000;
  // Team and member counts beyond the arrays are cut to the 30 rows: the header, 30 team lines, 30
  // member lines, the empty line and the empty note.
  EXPECT_EQ(Lines(FinalResultText(d, "")).size(), 1u + 60u + 2u);
}

struct ClipboardCase {
  const char* name;
  int teams;
  std::size_t chars;  // the text's length in characters; 0: as the teams make it
};

class ViaWord : public ::testing::TestWithParam<ClipboardCase> {};

// Fifteen teams with member lines and a special-event note that brings the
// text to the length wanted. Umlauts in names and note make more bytes than
// characters: the text goes whole whatever it counts.
TEST_P(ViaWord, CopiesTheWholeTextAndShowsTheHint) {
  const ClipboardCase& k = GetParam();
  TournamentData d = Ranked(k.teams);
  for (int i = 0; i < k.teams; ++i) d.sortMember2[i] = d.sortMember3[i] = "Jörg Müllerhöß";
  d.printMembers = 1;
  // Teams 1 to 13 of 15 get a member line.
  d.membersCount = 13;
  std::string note;
  if (k.chars > 0) {
    const std::size_t base = CharCount(FinalResultText(d, ""));
    // The padding can only add characters, so each wanted length must exceed the length of the
    // text without a note.
    ASSERT_LT(base, k.chars);
    // Adds one character per position from base to chars - 1: a line feed where n % 61 is 60, "ä"
    // at multiples of 7, else "x", so the count ends exactly at chars.
    for (std::size_t n = base; n < k.chars; ++n) note += (n % 61 == 60) ? "\n" : ((n % 7 == 0) ? "ä" : "x");
  }
  const std::string text = FinalResultText(d, note);
  if (k.chars > 0) {
    ASSERT_EQ(CharCount(text), k.chars);
  }

  // The services report any use the script did not expect through this callback, which fails the
  // test.
  ScriptedServices services([](const std::string& m) { ADD_FAILURE() << m; });
  services.messageBox.Expect("Ausgabe über Word", "Öffnen Sie jetzt Ihre Worddatei und fügen das Ergebnis ein");
  OutputViaWord(text);
  // The text is put on the clipboard once, in one piece.
  EXPECT_EQ(services.clipboard.Sets(), 1);
  EXPECT_EQ(services.clipboard.GetText(), text);  // pasted back: every character, the last line whole
  ASSERT_EQ(services.messageBox.Shown().size(), 1u);
  EXPECT_EQ(services.messageBox.Shown()[0].icon, MessageIcon::Information);
  EXPECT_EQ(services.messageBox.Shown()[0].buttons, MessageButtons::Ok);
}

// Lengths just under, at and over 2000 characters and about twice that, plus a three-team text of
// whatever length it comes to.
INSTANTIATE_TEST_SUITE_P(Texts, ViaWord,
                         ::testing::Values(ClipboardCase{"Short", 3, 0}, ClipboardCase{"OneBelow2000", 15, 1999},
                                           ClipboardCase{"Exactly2000", 15, 2000},
                                           ClipboardCase{"OneAbove2000", 15, 2001},
                                           ClipboardCase{"About4000", 15, 4003}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pirol
