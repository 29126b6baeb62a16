// The special events of the main window: the four commands of
// "&Besonderheiten", the not-appeared choices, and the shared "ok" and
// "Abbrechen" that apply or close the open entry.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "entry/form3.h"
#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "output/special_event_note.h"
#include "tournament/data_files.h"
#include "tournament/markers.h"
#include "tournament/mode_table.h"
#include "tournament/special_events.h"
#include "ui/core/dialogs.h"
#include "ui/core/text.h"

namespace pirol {

namespace {

enum Mode { kNone = 0, kNotAppeared = 1, kDisqualification = 2, kAbort = 3, kDeduction = 4 };

constexpr int kMaxDeduction = 99;

void ShowGroup(std::initializer_list<WWindow*> group, bool visible) {
  for (WWindow* w : group) w->SetVisible(visible);
}

void MoveTo(WWindow* w, int x, int y) {
  const WRect r = w->GetRect();
  w->Move(x, y, r.w, r.h);
}

// The two shared buttons of the entries, shown where the entry wants them.
void ShowButtons(Form1& f, int okX, int cancelX, int y) {
  ShowGroup({f.cb_abbr_Bes, f.cb_ok_Bes}, true);
  MoveTo(f.cb_ok_Bes, okX, y);
  MoveTo(f.cb_abbr_Bes, cancelX, y);
}

void HideButtons(Form1& f) { ShowGroup({f.cb_abbr_Bes, f.cb_ok_Bes}, false); }

void HideEntry(Form1& f, int mode) {
  switch (mode) {
    case kNotAppeared:
      f.HideSpecialEventPanel();
      ShowGroup({f.label_n_a, f.textb_n_a}, false);
      break;
    case kDisqualification:
      ShowGroup({f.label_disk, f.textb_disk}, false);
      break;
    case kAbort:
      ShowGroup({f.label_abbruch, f.textb_abbruch}, false);
      break;
    case kDeduction:
      ShowGroup({f.label_abzug, f.label_abzMannsch, f.label_abzPkte, f.textb_abzMannsch, f.textb_abzPkte}, false);
      break;
    default:
      return;
  }
  HideButtons(f);
}

// A whole number typed into a box, blanks around it allowed; nothing for
// an empty text, a sign, a fraction or letters.
std::optional<int> WholeNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(" \t");
  const std::string_view digits = text.substr(first, last - first + 1);
  if (digits.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The number in the box when it lies in 1 .. last; otherwise the refusal
// names the range and the focus goes back to the box.
std::optional<int> NumberInRange(WTextBox* box, int last, const char* caption, const char* what) {
  const std::optional<int> n = WholeNumber(box->GetText());
  if (n && *n >= 1 && *n <= last) return n;
  WMessageBox::Warn(caption, Format("Bitte %s von 1 bis %d eingeben", what, last));
  box->SetFocus();
  return std::nullopt;
}

std::optional<int> StartNumber(Form1& f, WTextBox* box) {
  return NumberInRange(box, f.data.Teams(), "Startnummer", "eine Startnummer");
}

// The mode's byes per round; a mode the table does not know has none.
int ByesPerRound(const TournamentData& d) {
  const ModeRow* row = FindModeRow(d.teamCount, d.returnRound, d.byeChoice);
  return row ? row->byesPerRound : 0;
}

// The readers return the box text for a file that is there but could not be
// read whole.
using Damaged = std::optional<std::string>;

Damaged ReadTeamsFile(Form1& f) {
  LineBuffer& buf = f.Richtextbox_turnier->Buffer();
  const FileRead read = LoadTeamsFileJudged(buf, tournamentName);
  ReadTeams(f.data, buf);
  return read == FileRead::kDamaged ? Damaged(UnreadableFileText(TeamsFilePath(tournamentName))) : std::nullopt;
}

// The writers store what an event made of the data, and only once it is
// stored does the window hold it: after a failed write the window holds what
// the files hold.
bool WriteTeamsFile(Form1& f, const TournamentData& next) {
  LineBuffer& buf = f.Richtextbox_turnier->Buffer();
  WriteTeamsText(next, buf);
  if (!SaveTeamsFile(buf, tournamentName)) return false;
  f.data = next;
  return true;
}

Damaged ReadRoundsFile(Form1& f) {
  LineBuffer& buf = f.Richtextbox_Haupt_Modus->Buffer();
  const FileRead read = LoadRoundsFileJudged(buf, tournamentName);
  ParseRounds(f.data, buf);
  return read == FileRead::kDamaged ? Damaged(UnreadableFileText(RoundsFilePath(tournamentName))) : std::nullopt;
}

// An event writes back what it read: with a file read only in part it would
// store the rest as empty, so it stops before writing anything. The entry
// stays open.
bool RefuseDamaged(const char* caption, std::initializer_list<Damaged> reads) {
  for (const Damaged& text : reads) {
    if (!text) continue;
    WMessageBox::Warn(caption, *text);
    return true;
  }
  return false;
}

bool WriteRoundsFile(Form1& f, const TournamentData& next) {
  LineBuffer& buf = f.Richtextbox_Haupt_Modus->Buffer();
  WriteRoundsText(next, buf);
  if (!SaveRoundsFile(buf, tournamentName)) return false;
  f.data = next;
  return true;
}

// A disqualification changes both files: a reader must find both or neither.
bool WriteRoundsAndTeamsFiles(Form1& f, const TournamentData& next) {
  LineBuffer& rounds = f.Richtextbox_Haupt_Modus->Buffer();
  LineBuffer& teams = f.Richtextbox_turnier->Buffer();
  WriteRoundsText(next, rounds);
  WriteTeamsText(next, teams);
  if (!SaveRoundsAndTeamsFiles(rounds, teams, tournamentName)) return false;
  f.data = next;
  return true;
}

const std::string& ClubName(const Form1& f, int slot) { return f.data.clubName[static_cast<std::size_t>(slot)]; }

void ApplyNotAppeared(Form1& f) {
  if (RefuseDamaged("Nichtantreten einer Mannschaft", {ReadTeamsFile(f)})) return;
  const std::optional<int> n = StartNumber(f, f.textb_n_a);
  if (!n) return;
  TournamentData next = f.data;
  MarkNotAppeared(next, *n - 1);
  const bool written = WriteTeamsFile(f, next);
  HideEntry(f, kNotAppeared);
  if (written)
    WMessageBox::Warn("Information Nichtantreten", "Gewählte Mannschaft wurde gekennzeichnet: " + ClubName(f, *n - 1));
  f.specialEventMode = kNone;
}

// A disqualification and an abort read the schedule with the teams: they
// work on the games and byes of each round.
void ApplyDisqualification(Form1& f) {
  const Damaged teamsOrSchedule = f.ReloadTeamsAndSchedule();
  const Damaged rounds = ReadRoundsFile(f);
  if (RefuseDamaged("Disqualifikation", {teamsOrSchedule, rounds})) return;
  const std::optional<int> e = StartNumber(f, f.textb_disk);
  if (!e) return;
  TournamentData next = f.data;
  MarkDisqualified(next, *e - 1);
  Disqualify(next, *e);
  // The rounds an abort cancelled stay cancelled: clearing again after the
  // disqualification stores what the two events give in the other order.
  if (f.tournamentAborted == 1)
    if (const std::optional<int> m = WholeNumber(f.abortRoundText)) ClearCancelledRounds(next, *m, ByesPerRound(next));
  const bool written = WriteRoundsAndTeamsFiles(f, next);
  ShowGroup({f.label_disk, f.textb_disk}, false);
  if (written)
    WMessageBox::Warn("Information Disqualifikation",
                      "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: " + ClubName(f, *e - 1));
  HideButtons(f);
  f.specialEventMode = kNone;
}

void ApplyAbort(Form1& f) {
  const Damaged teamsOrSchedule = f.ReloadTeamsAndSchedule();
  const Damaged rounds = ReadRoundsFile(f);
  if (RefuseDamaged("Turnierabbruch", {teamsOrSchedule, rounds})) return;
  const int byes = ByesPerRound(f.data);
  if (byes == 0) {
    // The mode changed since the entry was shown.
    f.ShowMessage(24);
    return;
  }
  const std::optional<int> m = NumberInRange(f.textb_abbruch, f.data.Rounds(), "Runde", "eine Runde");
  if (!m) return;
  TournamentData next = f.data;
  ClearCancelledRounds(next, *m, byes);
  const bool written = WriteRoundsFile(f, next);
  ShowGroup({f.label_abbruch, f.textb_abbruch}, false);
  // An abort whose results could not be stored has not happened: the
  // results can still be entered and the printouts tell of no abort.
  if (written) {
    // The tournament ended at the earliest abort entered: a later one with a
    // higher round cancels nothing more, and a disqualification clears again
    // from the earliest.
    const std::optional<int> earlier = WholeNumber(f.abortRoundText);
    if (f.tournamentAborted != 1 || !earlier || *m < *earlier) f.abortRoundText = f.textb_abbruch->GetText();
    f.tournamentAborted = 1;
    // An open results form must not confirm a round over the cancellation.
    if (f.form3) f.form3->NoteAbort();
    f.ShowMessage(22);
  }
  HideButtons(f);
  f.specialEventMode = kNone;
}

void ApplyDeduction(Form1& f) {
  if (RefuseDamaged("Nachträglicher Punkteabzug", {ReadTeamsFile(f)})) return;
  const std::optional<int> n = StartNumber(f, f.textb_abzMannsch);
  if (!n) return;
  const std::optional<int> points =
      NumberInRange(f.textb_abzPkte, kMaxDeduction, "Punkteabzug", "eine Punktzahl");
  if (!points) return;
  TournamentData next = f.data;
  AddDeduction(next, *n - 1, *points);
  const bool written = WriteTeamsFile(f, next);
  if (written)
    WMessageBox::Warn("Information Abzug Spielpunkte", "Gewählter Mannschaft " + ClubName(f, *n - 1) +
                                                           " werden (wird) " + Format("%d", *points) +
                                                           " Punkt(e) abgezogen.");
  HideEntry(f, kDeduction);
  f.specialEventMode = kNone;
}

void ChooseNotAppeared(Form1& f, int k) {
  if (f.notAppearedChoice == 0) {
    f.notAppearedChoice = k;
  } else if (f.notAppearedChoice == k) {
    f.notAppearedChoice = 0;
  } else {
    f.notAppearedChoice = 0;
    f.ShowMessage(19);
    for (WCheckBox* box : {f.checkb_n_a_neu, f.checkb_n_a_alles, f.checkb_n_a_einzeln}) box->SetCheck(false);
  }
}

}  // namespace

void Form1::HideSpecialEventPanel() {
  ShowGroup({rahmen_n_a, label_n_a_allg, label_n_a_neu, label_n_a_alles, label_n_a_einzeln, checkb_n_a_neu,
              checkb_n_a_alles, checkb_n_a_einzeln, cb_n_a_ok},
             false);
  notAppearedChoice = 0;
  for (WCheckBox* box : {checkb_n_a_neu, checkb_n_a_alles, checkb_n_a_einzeln}) box->SetCheck(false);
}

std::string Form1::SpecialEventNote() const {
  return pirol::SpecialEventNote(data, tournamentAborted == 1 ? std::optional<std::string>(abortRoundText)
                                                              : std::nullopt);
}

// ---- the four commands ------------------------------------------------------

// Each event changes the files of the open tournament, so none opens
// without one.
bool Form1::menu_Nichtantreten_einer_Mannschaft_Click(WObject*, WEventData*) {
  if (NameCheck()) return true;
  ShowGroup({rahmen_n_a, label_n_a_allg, label_n_a_neu, label_n_a_alles, label_n_a_einzeln, checkb_n_a_neu,
              checkb_n_a_alles, checkb_n_a_einzeln, cb_n_a_ok},
             true);
  specialEventMode = kNotAppeared;
  return false;
}

bool Form1::menu_Disqualifikation_Click(WObject*, WEventData*) {
  if (NameCheck()) return true;
  ShowGroup({label_disk, textb_disk}, true);
  ShowButtons(*this, 750, 650, 180);
  textb_disk->SetFocus();
  specialEventMode = kDisqualification;
  return false;
}

bool Form1::menu_Turnierabbruch_Click(WObject*, WEventData*) {
  if (NameCheck()) return true;
  // Keyed on the mode itself: a byes answer left over from an earlier
  // tournament says nothing about this one.
  if (ByesPerRound(data) == 0) {
    ShowMessage(24);
    return false;
  }
  ShowGroup({label_abbruch, textb_abbruch}, true);
  ShowButtons(*this, 750, 650, 180);
  textb_abbruch->SetFocus();
  specialEventMode = kAbort;
  return false;
}

bool Form1::menu_Nachtraeglicher_Punkteabzug_Click(WObject*, WEventData*) {
  if (NameCheck()) return true;
  ShowGroup({label_abzug, label_abzMannsch, label_abzPkte, textb_abzMannsch, textb_abzPkte}, true);
  ShowButtons(*this, 750, 650, 180);
  textb_abzMannsch->SetFocus();
  specialEventMode = kDeduction;
  return false;
}

// ---- the not-appeared choices -------------------------------------------------

bool Form1::checkb_n_a_neu_Click(WObject*, WEventData*) {
  ChooseNotAppeared(*this, 1);
  return false;
}

bool Form1::checkb_n_a_alles_Click(WObject*, WEventData*) {
  ChooseNotAppeared(*this, 2);
  return false;
}

bool Form1::checkb_n_a_einzeln_Click(WObject*, WEventData*) {
  ChooseNotAppeared(*this, 3);
  return false;
}

bool Form1::cb_n_a_ok_Click(WObject*, WEventData*) {
  switch (notAppearedChoice) {
    case 0:
      ShowMessage(20);
      break;
    case 1:
      ShowMessage(21);
      HideSpecialEventPanel();
      break;
    case 2:
      ShowGroup({label_n_a, textb_n_a}, true);
      ShowButtons(*this, 670, 810, 460);
      textb_n_a->SetFocus();
      break;
    case 3:
      // The results of that team are entered by hand as walkovers.
      HideSpecialEventPanel();
      break;
    default:
      break;
  }
  return false;
}

bool Form1::textb_n_a_Change(WObject*, WEventData*) { return false; }
bool Form1::textb_disk_Change(WObject*, WEventData*) { return false; }
bool Form1::textb_abbruch_Change(WObject*, WEventData*) { return false; }

// ---- "Abbrechen" and "ok" ---------------------------------------------------

bool Form1::cb_abbr_Bes_Click(WObject*, WEventData*) {
  if (specialEventMode == kNone) return false;
  // What was typed stays in the boxes.
  HideEntry(*this, specialEventMode);
  specialEventMode = kNone;
  return false;
}

bool Form1::cb_ok_Bes_Click(WObject*, WEventData*) {
  switch (specialEventMode) {
    case kNotAppeared:
      ApplyNotAppeared(*this);
      break;
    case kDisqualification:
      ApplyDisqualification(*this);
      break;
    case kAbort:
      ApplyAbort(*this);
      break;
    case kDeduction:
      ApplyDeduction(*this);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace pirol
