// Our files in two other RTF readers, and a rich-edit control's files in ours.
// The peers run once for all cases: one Wine start for the control
// ($PIROL_RICHEDIT_PEER is its work folder), one soffice run. A missing peer
// skips the tests, or fails them when PIROL_REQUIRE_PEERS=1.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ui/core/line_buffer.h"
#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace pirol {
namespace {

namespace fs = std::filesystem;

struct PeerCase {
  const char* name;
  std::vector<std::string> lines;
  bool cp1252;  // the control writes other names lossily: only these go the other way
  // Set: not our file but a document another program wrote; the peers must
  // read it as our reader does.
  std::string document = {};
};

// Names in fonts of other character sets, as a word processor writes them.
// Left out where the peers differ: text in a font without a character set
// (the control reads it in 1252, LibreOffice and we in the document's code
// page) and in the default set 1 (the control and we read 1252, LibreOffice
// gives U+FFFD).
const char kFontCharsetDocument[] =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}{\\f1\\fnil\\fcharset0 Arial;}"
    "{\\f2\\fnil\\fcharset2 Symbol;}{\\f3\\fnil\\fcharset204 Arial;}"
    "{\\f5\\fnil\\fcharset161 Arial;}{\\f6\\fnil\\fcharset162 Arial;}{\\f7\\fnil\\fcharset186 Arial;}}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1\\pard\\f0\\fs20 \\'a3ukasz \\'8aafa\\'f8\\'edk\\par\r\n"
    "\\f1 M\\'fcller \\'a5\\par\r\n\\f2 ab\\'b7\\par\r\n\\f3\\'cf\\'f0\\'e8\\par\r\n"
    "\\f0\\'c8{\\f1\\'c8}\\'c8\\par\r\n\\f5\\'e1\\f6\\'fd\\f7\\'e0\\par\r\n}\r\n";

std::vector<std::string> TeamsLines() {
  const char* clubs[] = {"EC {Bad} Tölz", "SV C:\\Eis\\Stock", "ESV Größweiß", "TSV Ödenhof n_a",
                         "EV Au {} \\", "SC Mühldorf abz_2", "Eisstock-Club Übersee", "FC Straße d_q"};
  std::vector<std::string> lines;
  for (int t = 0; t < 8; ++t) {
    lines.push_back(Format("%2d", t + 1));
    lines.push_back(clubs[t]);
    lines.push_back(t % 3 == 0 ? "" : "Jürgen Weiß");
    lines.push_back("Hans Müller");
    lines.push_back(t == 2 ? "" : "Äneas Öztürk");
    lines.push_back("  Franz");
    lines.push_back("Sepp ");
  }
  return lines;
}

std::vector<std::string> RoundsLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < 224; ++i) {
    static const char* values[] = {" 0", "13", "100", " 9", " 1", "-1", "23"};
    lines.push_back(values[i % 7]);
  }
  return lines;
}

const std::vector<PeerCase>& Cases() {
  static const std::vector<PeerCase> cases = {
      {"header", {"EC Oberköllnbach", "Bayerische Meisterschaft", "12.01.2025", "Jürgen Müller", "",
                  " 8", " 4", " 1", " 0", " 0"}, true},
      {"header_empty_values", {"", "Turnier", "", "", "", " 0", " 0", " 0", " 0", ""}, true},
      {"teams", TeamsLines(), true},
      {"rounds", RoundsLines(), true},
      {"long_lines", {std::string(100, 'x'), std::string(99, 'y') + "ß", "\tTab\t 1", "ende"}, true},
      {"outside_1252", {"Kőrösi", "Łukasz Żółć", "Ďurčo", "王", " 1"}, false},
      {"nothing", {}, true},
      // Pasted control characters are written as blanks, which both peers keep.
      {"control_characters", {"EC\x01" "Eis", "Tab\tbleibt", "a\x1F\x0B b", "\x7F 1"}, false},
      {"font_charsets", {}, false, kFontCharsetDocument},
  };
  return cases;
}

bool Required() {
  const char* r = std::getenv("PIROL_REQUIRE_PEERS");
  return r != nullptr && std::string(r) == "1";
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The output files of both peers hold every line followed by LF.
std::vector<std::string> OutputLines(std::string text) {
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::string clean;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // LibreOffice writes each blank of a run of blanks as U+2006 and a blank.
    if (text.compare(i, 4, "\xE2\x80\x86 ") == 0) {
      clean += ' ';
      i += 3;
    } else if (text[i] != '\r') {
      clean += text[i];
    }
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < clean.size(); ++i) {
    if (clean[i] == '\n') {
      lines.push_back(clean.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < clean.size()) lines.push_back(clean.substr(start));
  return lines;
}

std::vector<std::string> BufferLines(const LineBuffer& buf) {
  std::vector<std::string> lines;
  for (int k = 0; k < buf.LineCount(); ++k) lines.push_back(buf.GetLine(k));
  return lines;
}

std::string Quote(const fs::path& p) {
  std::string q = "'";
  for (char c : p.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class RtfPeers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string tmpl = (fs::temp_directory_path() / "pirol_peers_XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) return;
    dir_ = tmpl;
    fs::create_directories(dir_ / "lo");
    for (const PeerCase& c : Cases()) {
      // Our file, written as the data files are, or the other program's.
      const fs::path ours = dir_ / (std::string(c.name) + ".ours.rtf");
      if (c.document.empty()) {
        LineBuffer buf;
        for (const std::string& l : c.lines) buf.AppendText(l + "\n");
        buf.SaveToFile(ours.string());
      } else {
        std::ofstream(ours, std::ios::binary) << c.document;
      }
      // The lines the control is to write: one paragraph per line.
      std::ofstream txt(dir_ / (std::string(c.name) + ".lines.txt"), std::ios::binary);
      for (const std::string& l : c.lines) txt << l << "\n";
    }
    // Only the peers of the tests that run (ctest starts one process per test).
    if (Selected("RichEditControlReadsOurLinesAndWritesLinesWeRead")) RunControl();
    if (Selected("LibreOfficeReadsOurLines")) RunLibreOffice();
  }

  static bool Selected(const char* test) {
    const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    for (int i = 0; suite != nullptr && i < suite->total_test_count(); ++i) {
      const ::testing::TestInfo* t = suite->GetTestInfo(i);
      if (std::string(t->name()) == test) return t->should_run();
    }
    return false;
  }

  static void TearDownTestSuite() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  static void RunControl() {
    const char* peer = std::getenv("PIROL_RICHEDIT_PEER");
    const fs::path wine = "/usr/lib/wine/wine64";
    if (peer == nullptr || !*peer || !fs::exists(fs::path(peer) / "repeer.exe") || !fs::exists(wine)) {
      controlMissing_ = "no rich-edit peer (PIROL_RICHEDIT_PEER, repeer.exe, wine64)";
      return;
    }
    const fs::path work = peer;
    std::ofstream list(dir_ / "batch.txt", std::ios::binary);
    for (const PeerCase& c : Cases()) {
      const fs::path base = dir_ / c.name;
      list << "read\t" << base.string() << ".ours.rtf\t" << base.string() << ".control.txt\n";
      if (c.cp1252) list << "write\t" << base.string() << ".lines.txt\t" << base.string() << ".control.rtf\n";
    }
    list.close();
    const std::string env = "WINEPREFIX=" + Quote(work / "prefix") + " WINEDEBUG=-all LANG=de_DE.UTF-8 ";
    const std::string cmd = env + Quote(wine) + " " + Quote(work / "repeer.exe") + " batch " +
                            Quote(dir_ / "batch.txt") + " 2>" + Quote(dir_ / "control.err");
    controlStatus_ = std::system(cmd.c_str());
    controlErrors_ = ReadText(dir_ / "control.err");
    std::system(("WINEPREFIX=" + Quote(work / "prefix") + " /usr/lib/wine/wineserver -k 2>/dev/null").c_str());
    controlRan_ = true;
  }

  static void RunLibreOffice() {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
      officeMissing_ = "no soffice";
      return;
    }
    std::string cmd = "soffice -env:UserInstallation=file://" + (dir_ / "profile").string() +
                      " --headless --convert-to 'txt:Text (encoded):UTF8' --outdir " + Quote(dir_ / "lo");
    for (const PeerCase& c : Cases()) cmd += " " + Quote(dir_ / (std::string(c.name) + ".ours.rtf"));
    cmd += " >" + Quote(dir_ / "lo.log") + " 2>&1";
    officeStatus_ = std::system(cmd.c_str());
    officeRan_ = true;
  }

  // False (the test skipped, or failed where peers are required) when the peer did not run.
  static bool PeerRan(bool ran, const std::string& missing) {
    if (ran) return true;
    if (Required()) {
      ADD_FAILURE() << missing;
    } else {
      [&] { GTEST_SKIP() << missing; }();
    }
    return false;
  }

  static std::vector<std::string> Expected(const PeerCase& c) {
    LineBuffer buf;
    if (!c.document.empty()) {
      // What our reader makes of the other program's document.
      buf.SetText(rtf::ReadPlainText(c.document).text);
      return BufferLines(buf);
    }
    // What our buffer holds after the values: every line and one empty line
    // more, control characters written as blanks.
    for (const std::string& l : c.lines) {
      std::string written;
      for (std::size_t pos = 0; pos < l.size();) {
        const char32_t cp = NextCodePoint(l, pos);
        AppendUtf8(written, IsControlChar(cp) && cp != '\t' ? U' ' : cp);
      }
      buf.AppendText(written + "\n");
    }
    return BufferLines(buf);
  }

  static inline fs::path dir_;
  static inline bool controlRan_ = false, officeRan_ = false;
  static inline int controlStatus_ = -1, officeStatus_ = -1;
  static inline std::string controlMissing_, officeMissing_, controlErrors_;
};

// Both directions in one test: ctest runs each test in a process of its own,
// and two Wine runs on one prefix would stop each other's server.
TEST_F(RtfPeers, RichEditControlReadsOurLinesAndWritesLinesWeRead) {
  if (!PeerRan(controlRan_, controlMissing_)) return;
  EXPECT_EQ(controlStatus_, 0) << controlErrors_;
  for (const PeerCase& c : Cases()) {
    SCOPED_TRACE(std::string(c.name) + ": our file in the control");
    const fs::path out = dir_ / (std::string(c.name) + ".control.txt");
    ASSERT_TRUE(fs::exists(out)) << controlErrors_;
    EXPECT_EQ(OutputLines(ReadText(out)), Expected(c));
  }
  for (const PeerCase& c : Cases()) {
    if (!c.cp1252) continue;
    SCOPED_TRACE(std::string(c.name) + ": the control's file in ours");
    const fs::path rtf = dir_ / (std::string(c.name) + ".control.rtf");
    ASSERT_TRUE(fs::exists(rtf)) << controlErrors_;
    LineBuffer buf;
    EXPECT_TRUE(buf.LoadFromFile(rtf.string()));
    // The control holds one paragraph per line, and an empty document still has one line.
    const std::vector<std::string> want = c.lines.empty() ? std::vector<std::string>{""} : c.lines;
    EXPECT_EQ(BufferLines(buf), want);
  }
}

TEST_F(RtfPeers, LibreOfficeReadsOurLines) {
  if (!PeerRan(officeRan_, officeMissing_)) return;
  EXPECT_EQ(officeStatus_, 0) << ReadText(dir_ / "lo.log");
  for (const PeerCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const fs::path out = dir_ / "lo" / (std::string(c.name) + ".ours.txt");
    ASSERT_TRUE(fs::exists(out)) << ReadText(dir_ / "lo.log");
    EXPECT_EQ(OutputLines(ReadText(out)), Expected(c));
  }
}

}  // namespace
}  // namespace pirol
