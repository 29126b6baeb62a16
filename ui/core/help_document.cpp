/*
 * Reads a small HTML help file with a simple forward tag scanner instead of a full parser. Parse
 * gathers the text of style elements and the content of each section that has a non-empty id. The
 * other functions then work on one section's markup: HelpHeading takes its first h1 to h3 heading,
 * HelpLinks its in-document link targets, and HelpPlainText its readable text. NextTag, Attribute
 * and DecodeEntity are the shared helpers, and Load only reads a file and hands it to Parse.
 */
#include "ui/core/help_document.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace pirol {

namespace {

// One tag of the markup: name in lower case, without the '/' of an end tag.
struct Tag {
  std::string name;
  bool end = false;
  std::string attributes;
  // These offsets let callers slice the text between two tags or resume scanning.
  std::size_t begin = 0;  // of '<'
  std::size_t after = 0;  // behind '>'
};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The next tag at or after from; comments are skipped whole.
std::optional<Tag> NextTag(const std::string& html, std::size_t from) {
  std::size_t at = from;
  while ((at = html.find('<', at)) != std::string::npos) {
    if (html.compare(at, 4, "<!--") == 0) {
      const std::size_t close = html.find("-->", at + 4);
      // A comment without "-->" ends the scan, so no tag after it is ever found.
      if (close == std::string::npos) return std::nullopt;
      at = close + 3;
      continue;
    }
    // "<" before anything but a name, "/" or "!" is text, as in "a < b".
    const char next = at + 1 < html.size() ? html[at + 1] : '\0';
    if (!std::isalpha(static_cast<unsigned char>(next)) && next != '/' && next != '!') {
      ++at;
      continue;
    }
    const std::size_t close = html.find('>', at + 1);
    // A tag with no '>' also ends the scan.
    if (close == std::string::npos) return std::nullopt;
    Tag tag;
    tag.begin = at;
    tag.after = close + 1;
    std::size_t i = at + 1;
    if (i < close && html[i] == '/') {
      tag.end = true;
      ++i;
    }
    // Because '!' counts as part of a name, "<!DOCTYPE html>" gives the name "!doctype", and the
    // rest of the text up to '>' becomes the attribute text.
    while (i < close && (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '!'))
      tag.name += Lower(html[i++]);
    tag.attributes = html.substr(i, close - i);
    // A tag with no name, such as "</ >", is passed over.
    if (!tag.name.empty()) return tag;
    at = close + 1;
  }
  return std::nullopt;
}

// The value of attribute name (lower case) in a tag's attribute text.
std::optional<std::string> Attribute(const std::string& attributes, const std::string& name) {
  std::size_t i = 0;
  const std::size_t n = attributes.size();
  while (i < n) {
    while (i < n && !std::isalpha(static_cast<unsigned char>(attributes[i]))) ++i;
    std::string key;
    while (i < n && (std::isalnum(static_cast<unsigned char>(attributes[i])) || attributes[i] == '-'))
      key += Lower(attributes[i++]);
    while (i < n && attributes[i] == ' ') ++i;
    // An attribute without '=' (a bare flag) has no value and is skipped.
    if (i >= n || attributes[i] != '=') continue;
    ++i;
    while (i < n && attributes[i] == ' ') ++i;
    std::string value;
    if (i < n && (attributes[i] == '"' || attributes[i] == '\'')) {
      const char quote = attributes[i++];
      const std::size_t close = attributes.find(quote, i);
      // An unclosed quote takes the rest of the text as the value. Example: in `id="topic-12"
      // class=x`, asking for "id" gives topic-12.
      value = attributes.substr(i, close == std::string::npos ? std::string::npos : close - i);
      i = close == std::string::npos ? n : close + 1;
    } else {
      while (i < n && !std::isspace(static_cast<unsigned char>(attributes[i]))) value += attributes[i++];
    }
    if (key == name) return value;
  }
  return std::nullopt;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x110000) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes the entity at html[at] == '&'; returns where the text goes on.
std::size_t DecodeEntity(const std::string& html, std::size_t at, std::string& out) {
  const std::size_t semi = html.find(';', at);
  // A ';' more than 10 characters away is not an entity end, so the '&' stays as literal text.
  if (semi == std::string::npos || semi - at > 10) {
    out += '&';
    return at + 1;
  }
  const std::string name = html.substr(at + 1, semi - at - 1);
  static const struct {
    const char* name;
    const char* text;
  } kNamed[] = {{"amp", "&"},       {"lt", "<"},        {"gt", ">"},        {"quot", "\""},
                {"apos", "'"},      {"nbsp", " "},      {"auml", "ä"},      {"ouml", "ö"},
                {"uuml", "ü"},      {"Auml", "Ä"},      {"Ouml", "Ö"},      {"Uuml", "Ü"},
                {"szlig", "ß"},     {"bdquo", "„"},     {"ldquo", "“"},     {"ndash", "–"},
                {"mdash", "—"},     {"hellip", "…"},    {"rarr", "→"}};
  // Named entities match case-sensitively, so "Auml" and "auml" differ.
  for (const auto& e : kNamed)
    if (name == e.name) {
      out += e.text;
      return semi + 1;
    }
  if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits = name.substr(hex ? 2 : 1);
    std::uint32_t cp = 0;
    bool ok = !digits.empty();
    for (char c : digits) {
      const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : hex && std::isxdigit(static_cast<unsigned char>(c))
                        ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                        : -1;
      // Digits stop being added once cp exceeds 0x10FFFF, which keeps the number well within 32
      // bits. Example: "&#x41;" gives 0x41, the letter A.
      if (v < 0 || cp > 0x10FFFF) {
        ok = false;
        break;
      }
      cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
    }
    if (ok) {
      AppendUtf8(out, cp);
      return semi + 1;
    }
  }
  // An unknown name or bad digits leave the '&' as text, and scanning goes on just after it.
  out += '&';
  return at + 1;
}

}  // namespace

std::string HelpTopicId(int contextId) { return "topic-" + std::to_string(contextId); }

HelpDocument HelpDocument::Parse(const std::string& html) {
  HelpDocument doc;
  std::size_t at = 0;
  while (std::optional<Tag> tag = NextTag(html, at)) {
    at = tag->after;
    if (tag->end) continue;
    if (tag->name == "style") {
      const std::size_t close = html.find("</style", at);
      // A style with no end tag stops the parse; anything read before it is kept.
      if (close == std::string::npos) break;
      doc.style_ += html.substr(at, close - at);
      at = close;
      continue;
    }
    if (tag->name != "section") continue;
    // Sections do not nest: the next end tag of a section closes this one.
    std::optional<Tag> end;
    std::size_t search = at;
    while ((end = NextTag(html, search)) && !(end->end && end->name == "section")) search = end->after;
    // An unclosed section ends the parse, keeping the sections before it.
    if (!end) break;
    const std::optional<std::string> id = Attribute(tag->attributes, "id");
    // The content lies between the end of the start tag and the end tag, markup included. Example:
    // `<section id="topic-5"><h2>Save</h2></section>` gives topic-5 with "<h2>Save</h2>". A
    // section with no id is dropped but still skipped whole.
    if (id && !id->empty()) doc.sections_.push_back({*id, html.substr(at, end->begin - at)});
    at = end->after;
  }
  return doc;
}

std::optional<HelpDocument> HelpDocument::Load(const std::string& hostPath) {
  // Parse cannot fail, so a readable file always gives a document, possibly one with no sections.
  if (hostPath.empty()) return std::nullopt;
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return Parse(text.str());
}

const HelpSection* HelpDocument::Find(const std::string& id) const {
  // With duplicate ids, the first section wins.
  for (const HelpSection& s : sections_)
    if (s.id == id) return &s;
  return nullptr;
}

std::string HelpHeading(const std::string& html) {
  std::size_t at = 0;
  while (std::optional<Tag> tag = NextTag(html, at)) {
    at = tag->after;
    if (tag->end || (tag->name != "h1" && tag->name != "h2" && tag->name != "h3")) continue;
    const std::size_t close = html.find("</" + tag->name, at);
    // Without a matching end tag, the heading runs to the end of the markup.
    return HelpPlainText(html.substr(at, close == std::string::npos ? std::string::npos : close - at));
  }
  return "";
}

std::vector<std::string> HelpLinks(const std::string& html) {
  std::vector<std::string> links;
  std::size_t at = 0;
  while (std::optional<Tag> tag = NextTag(html, at)) {
    at = tag->after;
    if (tag->end || tag->name != "a") continue;
    const std::optional<std::string> href = Attribute(tag->attributes, "href");
    // Only "#id" links are kept, without the '#', in document order and with duplicates.
    if (href && !href->empty() && (*href)[0] == '#') links.push_back(href->substr(1));
  }
  return links;
}

std::string HelpPlainText(const std::string& html) {
  std::string out;
  // Whitespace runs collapse to one space, and no space is ever written first.
  bool blank = true;  // no blank at the start
  auto put = [&](const std::string& s) {
    for (char c : s) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        if (!blank) out += ' ';
        blank = true;
      } else {
        out += c;
        blank = false;
      }
    }
  };
  std::size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    if (c == '<') {
      std::optional<Tag> tag = NextTag(html, i);
      // A '<' that does not start a tag exactly here is written as text.
      if (!tag || tag->begin != i) {
        put("<");
        ++i;
        continue;
      }
      i = tag->after;
      // Blocks and line breaks part words; inline tags do not.
      static const char* const kInline[] = {"a", "b", "i", "em", "strong", "code", "span", "kbd", "q"};
      bool inlineTag = false;
      for (const char* name : kInline) inlineTag = inlineTag || tag->name == name;
      // Example: "<p>Open  <b>a</b>file</p>" gives "Open afile", because only the block tags add
      // spaces and the trailing one is trimmed.
      if (!inlineTag) put(" ");
      continue;
    }
    if (c == '&') {
      std::string decoded;
      i = DecodeEntity(html, i, decoded);
      put(decoded);
      continue;
    }
    put(std::string(1, c));
    ++i;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace pirol
