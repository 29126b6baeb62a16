// What every printout shares: the document names of the jobs, the pens, the
// way a schedule's team number becomes a text, and the rounds a card job covers.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "output/fitted_pages.h"
#include "tournament/tournament_data.h"
#include "ui/core/canvas.h"
#include "ui/core/dialogs.h"

namespace pirol {

inline constexpr char kScoreCardsDocument[] = "Wertungskarten";
inline constexpr char kTurnCardsDocument[] = "Kehrkarten";
inline constexpr char kIntermediateResultDocument[] = "Zwischenergebnis";
inline constexpr char kFinalResultDocument[] = "Endergebnis";

inline constexpr int kThickPen = 10;
inline constexpr int kThinPen = 5;

// Every layout draws between these x; on a printer whose printable area is
// narrower, the printout's pages are drawn scaled down (fitted_pages.h).
inline constexpr int kLayoutLeft = 100;
inline constexpr int kLayoutRight = 4600;

// A name longer than its column is cut this far before the line or the head
// that closes the column; the files keep the whole name.
inline constexpr int kColumnGap = 20;
// The width a text at x may take up to a column line or head at columnEnd.
inline constexpr int WidthUpTo(int x, int columnEnd) { return columnEnd - kColumnGap - x; }

// Two texts on one line keep at least two blanks of the earlier text's font
// between them, or a name and the number beside it read as one text
// ("... e.V. 1971 15"): two blanks in the selected font.
int TextSpacing(const WCanvas& c);
// The width a text at x, in the selected font, may take before the next
// text on its line, which starts at nextX. Measured by advances, which hold
// the ink; the blanks a number is padded with only add to the distance.
int WidthBefore(const WCanvas& c, int x, int nextX);
// The same when a column line or head at columnEnd comes first as well.
int WidthBefore(const WCanvas& c, int x, int columnEnd, int nextX);
// The width of the widest box centred on x inside the layouts' band.
inline constexpr int CentredWidthAt(int x) {
  return 2 * (x - kLayoutLeft < kLayoutRight - x ? x - kLayoutLeft : kLayoutRight - x);
}

// The text as it fits a box of width dots in the canvas's selected font,
// measured by the canvas: whole, or cut in its middle with an ellipsis, so
// that its end stays: teams that differ only in their last letters ("... I",
// "... II") stay apart, and a marker at the end stays visible.
std::string FittedText(const WCanvas& c, const std::string& text, int width);
// Draws that text at x (left-aligned: its left edge; centred: the middle
// of the box) in a box of width dots.
void FittedTextAt(WCanvas& c, int x, int y, int width, const std::string& text);
// A text centred on x in the selected centred alignment, fitted to
// CentredWidthAt(x), so that a long heading stays on the paper.
void CentredTextAt(WCanvas& c, int x, int y, const std::string& text);

// The club name of a 1-based team number; empty for 0 or any number that
// names no team slot.
const std::string& ClubNameOf(const TournamentData& d, int teamNumber);
// The start-number text of a 1-based team number; empty as above.
const std::string& StartNumberTextOf(const TournamentData& d, int teamNumber);

// Round indices [begin, end) that a card job covers. The halves split at
// roundCount / 2 (integer quotient); both halves together cover every round once.
struct RoundRange {
  int begin = 0;
  int end = 0;
  int Count() const { return end > begin ? end - begin : 0; }
};
RoundRange AllRounds(const TournamentData& d);
RoundRange FirstHalfRounds(const TournamentData& d);
RoundRange ReturnHalfRounds(const TournamentData& d);

// Tells the user that the document of that name was not printed.
void ReportPrintFailure(const std::string& documentName);

// Runs one printout: the form's print dialog, then the layout on the chosen
// printer, each page fitted to its printable area. Cancel, or a dialog that
// gives no printer, prints nothing and tells nobody. A job the printer refuses or loses is told in a message box
// instead of passing for printed; the result is then false.
template <typename Layout>
bool RunPrintout(WPrintDialog& dialog, Layout&& layout) {
  dialog.SetDocumentName(DocumentNameOf(layout));
  if (!dialog.Show()) return false;
  std::unique_ptr<WCanvas> canvas = dialog.GetPrinterCanvas();
  if (!canvas) return false;
  {
    FittedPages fitted(*canvas);
    std::forward<Layout>(layout)(static_cast<WCanvas&>(fitted));
  }
  // Ended here, not by the end of the canvas, so that the outcome is known.
  canvas->EndDoc();
  const std::string failed = canvas->FailedDocument();
  if (failed.empty()) return true;
  ReportPrintFailure(failed);
  return false;
}

// A round index that may be used to index the schedule arrays.
inline bool IsRoundIndex(int r) { return r >= 0 && r < kMaxRounds; }

}  // namespace pirol
