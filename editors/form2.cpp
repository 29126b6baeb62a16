/*
 * Builds the mode editor's template lines from its four buttons. The first button reads the lane,
 * round and bye counts and resets the boxes to round 1, lane 1. The lane button appends one lane's
 * entries and steps to the next lane. The round button appends the byes and starts the next round,
 * and the save button writes the text as RTF. The counts kept by the first button steer the other
 * two and stay zero until it is pressed.
 */
#include "editors/form2.h"

#include "editors/document_files.h"
#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace pirol {


void Form2::Append(const std::string& text) {
  rtb_5_einf->AppendText(text);
  rtb_5_einf->Refresh();
}

bool Form2::cb_Eingaben_Modus_Click(WObject*, WEventData*) {
  byeText = txt_anzAussetzer->GetText();
  roundText = txt_anzRunden->GetText();
  laneText = txt_anzBahnen->GetText();
  laneCount = TextToInt(laneText);
  roundCount = TextToInt(roundText);
  byeCount = TextToInt(byeText);
  // Boxes not needed go with their labels; nothing brings them back.
  if (byeCount >= 0 && byeCount <= 2) {
    WTextBox* boxes[] = {txt_aussetzer1, txt_aussetzer2, txt_aussetzer3};
    WLabel* labels[] = {lbl_aussetzer1, lbl_aussetzer2, lbl_aussetzer3};
    for (int k = byeCount; k < 3; ++k) {
      boxes[k]->SetVisible(false);
      labels[k]->SetVisible(false);
    }
  }
  txt_Runde->SetText("1");
  txt_bahn->SetText("1");
  txt_ansch->SetFocus();
  return false;
}

bool Form2::cb_Bahn_Click(WObject*, WEventData*) {
  const int r = TextToInt(txt_Runde->GetText());
  const int l = TextToInt(txt_bahn->GetText());
  // The round number is written here only before round 1 lane 1; later round numbers come from
  // cb_Modus_Click.
  if (r == 1 && l == 1) Append(txt_Runde->GetText() + "\n");
  Append(txt_bahn->GetText() + "\n");
  Append(txt_ansch->GetText() + "\n");
  Append(txt_gegner->GetText() + "\n");
  // Example with 7 lanes: lane 3 moves on to lane 4 and clears both entries; after lane 7 the
  // focus goes to the bye boxes or to the round button.
  if (l < laneCount) {
    txt_bahn->SetText(Format("%d", l + 1));
    txt_ansch->SetText("");
    txt_gegner->SetText("");
    txt_ansch->SetFocus();
  } else if (byeCount > 0) {
    txt_aussetzer1->SetFocus();
  } else {
    cb_Modus->SetFocus();
  }
  return false;
}

bool Form2::cb_Modus_Click(WObject*, WEventData*) {
  const std::string round = txt_Runde->GetText();
  WTextBox* boxes[] = {txt_aussetzer1, txt_aussetzer2, txt_aussetzer3};
  if (byeCount >= 1 && byeCount <= 3)
    for (int k = 0; k < byeCount; ++k) Append(boxes[k]->GetText() + "\n");
  const int next = TextToInt(round) + 1;
  // After the last round nothing is added, and the round box keeps its number.
  if (next > roundCount) {
    cb_speichern->SetFocus();
    return false;
  }
  txt_Runde->SetText(Format("%d", next));
  Append(txt_Runde->GetText() + "\n");
  txt_bahn->SetText("1");
  for (WTextBox* b : {txt_ansch, txt_gegner, txt_aussetzer1, txt_aussetzer2, txt_aussetzer3}) b->SetText("");
  txt_ansch->SetFocus();
  return false;
}

bool Form2::cb_speichern_Click(WObject*, WEventData*) {
  saveDialog->SetFileName(".\\*.rtf");
  std::string name;
  if (saveDialog->ShowSave()) {
    const std::string path = saveDialog->GetFileName();
    // A failed write was reported; the caption keeps naming what was saved last.
    if (!WriteDocumentFile(path, rtf::WriteDocument(rtb_5_einf->GetText()))) return false;
    name = NameWithoutExtension(path);
  }
  // When the dialog is cancelled, the name stays empty and the caption becomes just Modus.
  SetText("Modus" + name);
  return false;
}

}  // namespace pirol
