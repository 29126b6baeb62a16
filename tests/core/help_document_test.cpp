// Reading the help document: its sections, headings, links and plain text.
#include "ui/core/help_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pirol {
namespace {

// Section ids in document order.
std::vector<std::string> Ids(const HelpDocument& doc) {
  std::vector<std::string> ids;
  for (const HelpSection& s : doc.Sections()) ids.push_back(s.id);
  return ids;
}

TEST(HelpDocument, SectionsAreFoundByTheirIds) {
  struct Case {
    const char* name;
    const char* html;
    std::vector<std::string> ids;
  };
  // Tag and attribute names match in any case, and ids may be double-quoted, single-quoted or
  // unquoted. Sections with no id, an empty id, no end tag or inside a comment are skipped, and so
  // is everything after an unclosed comment. A lone "<" is plain text.
  const Case cases[] = {
      {"quotes of both kinds and upper case",
       "<section id=\"contents\">a</section><SECTION class=x ID='topic-8'>b</SECTION>", {"contents", "topic-8"}},
      {"no id, empty id", "<section>a</section><section id=\"\">b</section><section id=c>c</section>", {"c"}},
      {"a section inside a comment", "<!-- <section id=\"old\">x</section> --><section id=\"new\">y</section>",
       {"new"}},
      {"a section without its end", "<section id=\"a\">a</section><section id=\"b\">b", {"a"}},
      {"an unclosed comment", "<section id=\"a\">a</section><!-- <section id=\"b\">b</section>", {"a"}},
      {"no markup at all", "Hilfe", {}},
      {"a lone angle bracket", "a < b <section id=\"x\">1 < 2</section>", {"x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ids(HelpDocument::Parse(c.html)), c.ids);
  }
  const HelpDocument doc = HelpDocument::Parse(
      "<head><style>h2 { color: red; }</style></head><section id=\"topic-20\"><h2>Verein</h2></section>");
  ASSERT_NE(doc.Find("topic-20"), nullptr);
  // Find gives a section's inner markup, or nullptr for an unknown id. Style gives the content of
  // the style element. HelpTopicId builds the id from a number.
  EXPECT_EQ(doc.Find("topic-20")->html, "<h2>Verein</h2>");
  EXPECT_EQ(doc.Find("topic-21"), nullptr);
  EXPECT_EQ(doc.Style(), "h2 { color: red; }");
  EXPECT_EQ(HelpTopicId(42), "topic-42");
}

TEST(HelpDocument, HeadingLinksAndPlainText) {
  // The heading is the h2's plain text, with inner tags dropped and the newline and spaces reduced
  // to one space. Without a heading the result is empty.
  EXPECT_EQ(HelpHeading("<p>x</p><h2 class=\"t\">Der <b>Kopf</b>\n des Turniers</h2><h3>Nein</h3>"),
            "Der Kopf des Turniers");
  EXPECT_EQ(HelpHeading("<p>keine Überschrift</p>"), "");

  // Only in-document links count, given without the "#". An external href containing "#" and a
  // name-only anchor are skipped, and a bare "#" gives an empty id.
  EXPECT_EQ(HelpLinks("<a href=\"#topic-1\">1</a> <A HREF='#contents'>I</A> <a href=\"http://x/#y\">w</a>"
                      " <a name=\"z\">z</a> <a href=\"#\">leer</a>"),
            (std::vector<std::string>{"topic-1", "contents", ""}));

  struct Case {
    const char* html;
    const char* text;
  };
  // Paragraph ends and br become a space, and runs of spaces collapse to one. Named, decimal and
  // hex entities are decoded, while a bare "&", an unknown name or a malformed number stay as
  // written.
  const Case cases[] = {
      {"<p>Erste Zeile.</p><p>Zweite   Zeile.</p>", "Erste Zeile. Zweite Zeile."},
      {"Der <b>Turniername</b>, bitte.", "Der Turniername, bitte."},
      {"&Auml;&amp;&#252;&#xFC; &lt;x&gt; &bdquo;ok&ldquo;", "Ä&üü <x> „ok“"},
      {"R&D &unbekannt; &#xZZ;", "R&D &unbekannt; &#xZZ;"},
      {"a<br>b", "a b"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpPlainText(c.html), c.text) << c.html;
}

TEST(HelpDocument, LoadGivesNothingForAFileThatCannotBeRead) {
  // An empty path or an absent file gives no document instead of an empty one.
  EXPECT_FALSE(HelpDocument::Load("").has_value());
  EXPECT_FALSE(HelpDocument::Load("/nonexistent/folder/Hilfe_4.hlp").has_value());
}

}  // namespace
}  // namespace pirol
