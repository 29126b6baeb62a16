/*
 * Builds the final result as plain text. Each ranked row gets one fixed-width line, followed by
 * the same member and separator lines the printed result uses, and the note comes last.
 * OutputViaWord only hands a finished text to the clipboard.
 */
#include "output/result_text.h"

#include "output/final_result.h"
#include "ui/core/dialogs.h"
#include "ui/core/text.h"

namespace pirol {

std::string ResultTextTeamLine(const TournamentData& d, int row) {
  // Rank 1 gives " 1" followed by four blanks. The padded fields start each later value at a fixed
  // column as long as every value fits its padding.
  std::string line = Format("%2d", row + 1);
  line += "    ";
  line += PadRight(d.sortName[row], 20);
  line += "   ";
  line += PadRight(Format("%2d", d.sortGp[row]), 4);
  line += std::string(10, ' ');
  line += PadRight(Format("%2.0f", d.sortPlus[row]), 4);
  line += std::string(8, ' ');
  line += PadRight(Format("%2.0f", d.sortMinus[row]), 4);
  line += std::string(5, ' ');
  line += Format("%2.4f", d.sortTeiler[row]);
  line += '\n';
  return line;
}

std::string FinalResultText(const TournamentData& d, const std::string& note) {
  const std::string dashes = std::string(72, '-') + "\n";
  const int teams = d.Teams();
  std::string text = kResultTextHeader;
  for (int i = 0; i < teams; ++i) {
    text += ResultTextTeamLine(d, i);
    if (MemberLineAfter(d, i)) text += MemberLine(d, i) + "\n";
    if (PromotionLineAfter(d, i)) text += dashes;
    // A promotion line and a relegation line after the same row give two dash lines.
    if (RelegationLineAfter(d, i, teams)) text += dashes;
  }
  text += "\n";
  text += note;
  return text;
}

void OutputViaWord(const std::string& resultText) {
  WClipboard::SetText(resultText);
  WMessageBox::Inform(kViaWordCaption, kViaWordText);
}

}  // namespace pirol
