/*
 * Carries out the template editor's file and clipboard commands. Open and SaveAs show the file
 * dialog and read or write through the document-file helpers. They move currentFile to the chosen
 * path only on success, and after a cancel they still refresh the caption from currentFile. Save
 * writes straight to currentFile; if there is no current file or its name is unbenannt, it goes to
 * SaveAs instead. Every menu, popup and toolbar handler calls one of the shared methods and
 * returns false.
 */
#include "editors/form5.h"

#include "editors/document_files.h"

namespace pirol {

const ToolbarCommandEntry* Form5::StaticInit() {
  // Built once, on the first call; ids 100 to 102 are the toolbar's buttons, and the NullEvent
  // entry ends the table.
  static const ToolbarCommandEntry table[] = {
      {ClickEvent, WHandler(&Form5::toolbar_Ausschneiden_Click), 100},
      {ClickEvent, WHandler(&Form5::toolbar_Kopieren_Click), 101},
      {ClickEvent, WHandler(&Form5::toolbar_Einfuegen_Click), 102},
      {NullEvent, nullptr, 0},
  };
  return table;
}

void Form5::PlaceEditor() {
  Richtext_vorlage->Move(20, 50, 800, 600);
  Richtext_vorlage->SetFocus();
}

// The file of an earlier window is not this window's: its first save asks
// for a name.
void Form5::StartDocument() {
  currentFile.clear();
  fileBaseName.clear();
  captionText.clear();
}

void Form5::ShowFileName() {
  fileBaseName = NameWithoutExtension(currentFile);
  captionText = fileBaseName;
  SetText(captionText);
}

void Form5::Open() {
  // The filter is set only while no file is current.
  if (currentFile.empty()) fileDialog->SetFileName(".\\*.rtf");
  if (fileDialog->ShowOpen()) {
    const std::string path = fileDialog->GetFileName();
    const std::optional<std::string> bytes = ReadDocumentFile(path);
    // The failure has already been reported; the file and the caption stay as they were.
    if (!bytes) return;
    const rtf::RichReadResult read = rtf::ReadRichText(*bytes);
    // No RTF at all: nothing to show. A document cut short shows what it holds.
    if (!read.complete && read.document.paragraphs.empty()) {
      ReportUnreadableDocument(path);
      return;
    }
    Richtext_vorlage->SetDocument(read.document);
    currentFile = path;
  }
  ShowFileName();
}

void Form5::SaveAs() {
  if (currentFile.empty()) fileDialog->SetFileName(".\\*.rtf");
  if (fileDialog->ShowSave()) {
    const std::string path = fileDialog->GetFileName();
    // As with a failed read, the current file and the caption stay unchanged.
    if (!WriteDocumentFile(path, Richtext_vorlage->GetRtf())) return;
    currentFile = path;
  }
  ShowFileName();
}

void Form5::Save() {
  fileBaseName = NameWithoutExtension(currentFile);
  // Example: a current file named unbenannt.rtf is not written over but goes through the dialog.
  if (currentFile.empty() || fileBaseName == "unbenannt") {
    SaveAs();
    return;
  }
  // The result is not needed, because a failure has already been shown in a box.
  WriteDocumentFile(currentFile, Richtext_vorlage->GetRtf());
}

void Form5::CloseForm() { Close(); }
void Form5::CutText() { Richtext_vorlage->Cut(); }
void Form5::CopyText() { Richtext_vorlage->Copy(); }
void Form5::PasteText() { Richtext_vorlage->Paste(); }

bool Form5::menu_Schliessen_Click(WObject*, WEventData*) {
  CloseForm();
  return false;
}
bool Form5::menu_Oeffnen_Click(WObject*, WEventData*) {
  Open();
  return false;
}
bool Form5::menu_Speichern_Click(WObject*, WEventData*) {
  Save();
  return false;
}
bool Form5::menu_Speichern_unter_Click(WObject*, WEventData*) {
  SaveAs();
  return false;
}
bool Form5::menu_Ausschneiden_Click(WObject*, WEventData*) {
  CutText();
  return false;
}
bool Form5::menu_Kopieren_Click(WObject*, WEventData*) {
  CopyText();
  return false;
}
bool Form5::menu_Einfuegen_Click(WObject*, WEventData*) {
  PasteText();
  return false;
}
bool Form5::popup_1_ausschneiden_Click(WObject*, WEventData*) {
  CutText();
  return false;
}
bool Form5::popup_1_kopieren_Click(WObject*, WEventData*) {
  CopyText();
  return false;
}
bool Form5::popup_1_einfuegen_Click(WObject*, WEventData*) {
  PasteText();
  return false;
}
bool Form5::toolbar_Ausschneiden_Click(WObject*, WEventData*) {
  CutText();
  return false;
}
bool Form5::toolbar_Kopieren_Click(WObject*, WEventData*) {
  CopyText();
  return false;
}
bool Form5::toolbar_Einfuegen_Click(WObject*, WEventData*) {
  PasteText();
  return false;
}

}  // namespace pirol
