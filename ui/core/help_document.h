// The help document "Hilfe_4.hlp": our own HTML, one <section> per page.
// The contents page is <section id="contents">, the topic of a context id n
// is <section id="topic-n">; links between pages are href="#<section id>".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pirol {

struct HelpSection {
  std::string id;
  std::string html;  // what stands between <section ...> and </section>
};

class HelpDocument {
 public:
  // The sections in document order; a section without an id or without its
  // end tag is not one. Never fails: text that holds no section gives none.
  static HelpDocument Parse(const std::string& html);
  // Reads and parses the file at a host path; nothing when it cannot be read.
  static std::optional<HelpDocument> Load(const std::string& hostPath);

  const std::vector<HelpSection>& Sections() const { return sections_; }
  const HelpSection* Find(const std::string& id) const;
  // The text of the <style> elements, for a viewer's style sheet.
  const std::string& Style() const { return style_; }

 private:
  std::vector<HelpSection> sections_;
  std::string style_;
};

// "contents" and "topic-<id>".
inline const char kHelpContentsId[] = "contents";
std::string HelpTopicId(int contextId);

// The text of the first h1, h2 or h3 of a section's html, tags removed;
// "" when it has none.
std::string HelpHeading(const std::string& html);
// The section ids that the links of html point to ("#x" gives "x"), in order;
// links that leave the document are not listed.
std::vector<std::string> HelpLinks(const std::string& html);
// html as plain text: tags removed, the common entities decoded, runs of
// white space made one blank.
std::string HelpPlainText(const std::string& html);

}  // namespace pirol
