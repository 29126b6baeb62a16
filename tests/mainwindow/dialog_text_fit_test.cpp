// Every text of every form, measured in the font it is drawn in: the whole
// text the program gave a control fits the room the control gives it (a
// label that would show it cut with an ellipsis does not fit), an
// auto-sized label keeps clear of the next control on its line, and no two
// controls shown at the same time draw over each other. Labels, buttons,
// boxes, frame titles, the grids' headings and cells and the list rows are
// taken from the real windows, in each of the states the handlers put them
// in.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editors/form2.h"
#include "editors/form5.h"
#include "entry/form3.h"
#include "entry/form4.h"
#include "resources/form3_resources.h"
#include "resources/form4_resources.h"
#include "support/peeking_message_box.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "tournament/data_files.h"
#include "ui/core/layout_units.h"
#include "ui/core/paths.h"
#include "ui/core/text.h"
#include "ui/form_helpers.h"

namespace pirol::testing {
namespace {

std::string Name(const QWidget* w) { return w->objectName().toStdString(); }

std::string Str(const QRect& r) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "(%d,%d %dx%d)", r.x(), r.y(), r.width(), r.height());
  return buf;
}

bool Texty(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// Where QLabel lays out its text: its contents less margin and indent.
QRect LabelTextArea(const QLabel* l) {
  QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  int indent = l->indent();
  if (indent < 0 && l->frameWidth()) indent = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
  if (indent > 0) {
    const Qt::Alignment a = l->alignment();
    if (a & Qt::AlignLeft) cr.setLeft(cr.left() + indent);
    if (a & Qt::AlignRight) cr.setRight(cr.right() - indent);
    if (a & Qt::AlignTop) cr.setTop(cr.top() + indent);
    if (a & Qt::AlignBottom) cr.setBottom(cr.bottom() - indent);
  }
  return cr;
}

// The rectangle text takes when laid out in the label's area: as wide as
// its lines, and as high as they are, the last one to its descent.
QRect LabelTextRect(const QLabel* l, const QString& text) {
  const QRect area = LabelTextArea(l);
  const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  const QFontMetrics fm(l->font());
  QRect r = fm.boundingRect(area, flags, text);
  const int lines = std::max(1, qRound(r.height() / QFontMetricsF(l->font()).lineSpacing()));
  r.setHeight((lines - 1) * fm.lineSpacing() + fm.height());
  return r;
}

QStyleOptionButton ButtonOption(const QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  return opt;
}

// The text of a check box or option button, in widget coordinates.
QRect IndicatorTextRect(const QAbstractButton* b) {
  const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
  const QStyleOptionButton opt = ButtonOption(b);
  const QRect area = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                &opt, b);
  return QFontMetrics(b->font()).boundingRect(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                              b->text());
}

QRect Indicator(const QAbstractButton* b) {
  const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
  const QStyleOptionButton opt = ButtonOption(b);
  return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
}

// What a control draws, in the client area's coordinates: a label the text
// it shows, a check box or option button its box and its text, anything
// else (a push button's face, a text box, a list, a grid) its whole
// rectangle.
QRect Drawn(const QWidget* w) {
  const QPoint at = w->pos();
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty()) return {};
    return LabelTextRect(l, l->text()).intersected(l->rect()).translated(at);
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !qobject_cast<const QPushButton*>(w)) {
    QRect r = Indicator(b);
    if (!b->text().isEmpty()) r = r.united(IndicatorTextRect(b));
    return r.intersected(b->rect()).translated(at);
  }
  return w->geometry();
}

// Frames and group boxes surround other controls and draw no text.
bool Surrounds(const QWidget* w) {
  return qobject_cast<const QGroupBox*>(w) ||
         (qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w) &&
          w->metaObject()->className() == QByteArray("QFrame"));
}

// The room an item view gives the text of an item as wide as width: the
// style keeps a margin on either side.
int ItemTextRoom(const QWidget* view, int width) {
  return width - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

// The room a header section gives its title before the style elides it.
int HeaderTextRoom(const QHeaderView* h, int section, const QString& title) {
  QStyleOptionHeader opt;
  opt.initFrom(h);
  opt.rect = QRect(0, 0, h->sectionSize(section), h->height());
  opt.section = section;
  opt.text = title;
  opt.textAlignment = h->defaultAlignment();
  opt.orientation = h->orientation();
  const QRect label = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
  return label.width() - 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
}

// Texts the user typed (club and player names) that a control may cut by
// design; everything else the program writes must fit.
using UserText = std::function<bool(const std::string&)>;

class TextFit {
 public:
  TextFit(const WForm& form, const ControlList& controls, UserText mayCut = {})
      : form_(form), mayCut_(std::move(mayCut)) {
    if (const DialogTemplate* t = form.Template())
      for (const DialogItem& item : t->items)
        if (QWidget* w = form.ItemWidget(item.id)) items_[w] = &item;
    for (const auto& [id, control] : controls)
      if (control && control->Widget()) controls_[control->Widget()] = control;
  }

  std::vector<QWidget*> Controls() const {
    QWidget* client = form_.ClientArea();
    if (!client) return {};
    const QList<QWidget*> children = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::vector<QWidget*>(children.begin(), children.end());
  }

  // Whether each text fits its control, shown or not.
  void CheckFits(std::vector<std::string>& problems) const {
    for (QWidget* w : Controls()) {
      if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString full = QString::fromStdString(LabelText(l));
        if (full.isEmpty() || MayCut(full)) continue;
        const QRect text = LabelTextRect(l, full);
        if (!LabelTextArea(l).contains(text))
          problems.push_back(Name(w) + ": \"" + full.toStdString() + "\" " + Str(text) + " cut by its box " +
                             Str(LabelTextArea(l)));
      } else if (auto* p = qobject_cast<QPushButton*>(w)) {
        if (p->text().isEmpty()) continue;
        const QStyleOptionButton opt = ButtonOption(p);
        const QRect area = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p);
        const QRect text =
            QFontMetrics(p->font()).boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, p->text());
        if (!area.contains(text))
          problems.push_back(Name(w) + ": text " + Str(text) + " cut by its face " + Str(area));
      } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty()) continue;
        const QRect text = IndicatorTextRect(b);
        if (!b->rect().contains(text))
          problems.push_back(Name(w) + ": text " + Str(text) + " cut by its box " + Str(b->rect()));
      } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        CheckTitle(g, problems);
      } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
        CheckGrid(t, problems);
      } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        CheckList(list, problems);
      }
    }
  }

  // Among the controls shown now: no text runs into another control, and an
  // auto-sized label ends at least a dialog unit before the next control on
  // its line.
  void CheckShown(std::vector<std::string>& problems) const {
    std::vector<QWidget*> shown;
    QWidget* window = form_.Widget();
    for (QWidget* w : Controls())
      if (w->isVisibleTo(window) && !Surrounds(w) && !Drawn(w).isEmpty()) shown.push_back(w);
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        QWidget* a = shown[i];
        QWidget* b = shown[j];
        if (!Texty(a) && !Texty(b)) continue;
        const QRect overlap = Drawn(a).intersected(Drawn(b));
        if (!overlap.isEmpty())
          problems.push_back(Name(a) + " " + Str(Drawn(a)) + " and " + Name(b) + " " + Str(Drawn(b)) +
                             " overlap by " + Str(overlap));
      }
    const int gap = DialogUnitsToPixelsX(1);
    for (QWidget* w : shown) {
      auto it = items_.find(w);
      if (!qobject_cast<QLabel*>(w) || it == items_.end() || !it->second->autoSize) continue;
      const QRect text = Drawn(w);
      const QWidget* next = nullptr;
      for (QWidget* o : shown) {
        if (o == w || o->x() <= w->x()) continue;
        const QRect r = o->geometry();
        if (r.bottom() < text.top() || r.top() > text.bottom()) continue;
        if (!next || o->x() < next->x()) next = o;
      }
      if (next && text.right() + 1 + gap > next->x() && !text.intersects(Drawn(next)))
        problems.push_back(Name(w) + " " + Str(text) + " reaches " + Name(next) + " at x " + std::to_string(next->x()));
    }
  }

 private:
  template <class T>
  T* Bound(const QWidget* w) const {
    auto it = controls_.find(w);
    return it == controls_.end() ? nullptr : dynamic_cast<T*>(it->second);
  }

  bool MayCut(const QString& text) const { return mayCut_ && mayCut_(text.toStdString()); }

  // What the program set, not what the label shows of it.
  std::string LabelText(const QLabel* l) const {
    const WLabel* label = Bound<WLabel>(l);
    return label ? label->GetText() : l->text().toStdString();
  }

  void CheckTitle(const QGroupBox* g, std::vector<std::string>& problems) const {
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (!g->rect().contains(label) || label.width() < QFontMetrics(g->font()).horizontalAdvance(g->title()))
      problems.push_back(Name(g) + ": title " + Str(label) + " cut by its frame " + Str(g->rect()));
  }

  void CheckText(const std::string& where, const QString& text, const QFont& font, int room,
                 std::vector<std::string>& problems) const {
    if (text.isEmpty() || MayCut(text)) return;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room)
      problems.push_back(where + ": \"" + text.toStdString() + "\" " + std::to_string(width) + " px, room " +
                         std::to_string(room) + " px");
  }

  // Headings and every cell, read back whole from the grid object.
  void CheckGrid(const QTableWidget* t, std::vector<std::string>& problems) const {
    const WGrid* grid = Bound<WGrid>(t);
    const QHeaderView* h = t->horizontalHeader();
    const int line = t->showGrid() ? 1 : 0;
    for (int c = 0; c < t->columnCount(); ++c) {
      const std::string column = Name(t) + " column " + std::to_string(c);
      const QTableWidgetItem* head = t->horizontalHeaderItem(c);
      const QString title = grid ? QString::fromStdString(grid->GetColumnTitle(c)) : head ? head->text() : QString();
      if (!h->isHidden()) CheckText(column + " heading", title, h->font(), HeaderTextRoom(h, c, title), problems);
      for (int r = 0; r < t->rowCount(); ++r) {
        const QTableWidgetItem* item = t->item(r, c);
        const QString text = grid ? QString::fromStdString(grid->GetCellText(r, c)) : item ? item->text() : QString();
        const QVariant font = item ? item->data(Qt::FontRole) : QVariant();
        CheckText(column + " row " + std::to_string(r), text, font.isValid() ? font.value<QFont>() : t->font(),
                  ItemTextRoom(t, t->columnWidth(c) - line), problems);
      }
    }
  }

  // The rows of a list whose width the form fixes; with more rows than it
  // shows, its scroll bar takes a part of it.
  void CheckList(const QListWidget* l, std::vector<std::string>& problems) const {
    const WListBox* box = Bound<WListBox>(l);
    const int count = l->count();
    int width = l->contentsRect().width();
    if (count > 0 && count * l->sizeHintForRow(0) > l->contentsRect().height())
      width -= l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l);
    for (int i = 0; i < count; ++i) {
      const QString text = box ? QString::fromStdString(box->GetString(i)) : l->item(i)->text();
      CheckText(Name(l) + " row " + std::to_string(i), text, l->font(), ItemTextRoom(l, width), problems);
    }
  }

  const WForm& form_;
  UserText mayCut_;
  std::map<const QWidget*, const DialogItem*> items_;
  std::map<const QWidget*, WControl*> controls_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A form through the states its handlers put it in: in each the fit of
// every text and the overlaps of the controls shown. A fault seen in one
// state is told once.
class FormStates {
 public:
  FormStates(WForm& form, const ControlList& controls, UserText mayCut = {})
      : fit_(form, controls, std::move(mayCut)) {}

  // Without overlaps, the fits alone: for a state in which controls lie
  // over a grid on purpose.
  void Check(const std::string& state, bool overlaps = true) {
    QApplication::processEvents();
    std::vector<std::string> found;
    fit_.CheckFits(found);
    if (overlaps) fit_.CheckShown(found);
    for (const std::string& f : found)
      if (seen_.insert(f).second) problems_.push_back(state + ": " + f);
  }

  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  TextFit fit_;
  std::set<std::string> seen_;
  std::vector<std::string> problems_;
};

std::vector<std::string> Check(WForm& form, const ControlList& controls,
                               const std::vector<std::pair<std::string, std::function<void()>>>& states,
                               UserText mayCut = {}) {
  FormStates s(form, controls, std::move(mayCut));
  for (const auto& [name, enter] : states) {
    if (enter) enter();
    s.Check(name);
  }
  return s.Problems();
}

constexpr char kName[] = "Herbstturnier";

// The teams of a run: short names, some with the markers the special events
// append, that fit every box; or names as long as the boxes take, in wide
// letters, which only the texts holding them may show cut.
struct TeamNames {
  const char* what;
  std::vector<std::string> clubs;  // repeated over the teams
  std::string member;
  bool mayBeCut;

  std::string Club(int slot) const { return clubs[static_cast<std::size_t>(slot) % clubs.size()]; }
  UserText MayCut() const {
    if (!mayBeCut) return {};
    return [this](const std::string& text) {
      if (text.find(member) != std::string::npos) return true;
      for (const std::string& c : clubs)
        if (text.find(c) != std::string::npos) return true;
      return false;
    };
  }
};

const TeamNames kNames[] = {
    {"names that fit", {"EC Au", "SC Ried n_a", "TV Aich d_q", "EV Au abz_12", "EV Haag"}, "Hans Huber", false},
    {"longest names", {"EV Großköllnbach-Süd", "WSV Mömlingen-Wörth"}, "Maximilian Wöhrmann", true},
};

class DialogTextFit : public FirstRoad {
 protected:
  void WriteScratchAndTeams(int teams, const TeamNames& names, int byeChoice = 1, int returnRound = 0) {
    TournamentData d;
    d.teamCount = teams;
    d.byeChoice = byeChoice;
    d.returnRound = returnRound;
    for (int s = 0; s < teams; ++s) {
      d.startNumberText[s] = Format("%2d", s + 1);
      d.clubName[s] = names.Club(s);
      d.member1[s] = names.member;
    }
    LineBuffer header;
    WriteTournamentHeader(d, kName, header);
    ASSERT_TRUE(header.SaveToFile(kScratchHeaderPath));
    LineBuffer list;
    WriteTeamsText(d, list);
    ASSERT_TRUE(SaveTeamsFile(list, kName));
  }
};

// What a user's click on a row of a list does.
void PickRow(WListBox* box, int row) {
  auto* list = qobject_cast<QListWidget*>(box->Widget());
  ASSERT_NE(list, nullptr);
  list->setCurrentRow(row);
}

TEST_F(DialogTextFit, MainWindowInEveryPanel) {
  Form1& f = *form;
  PeekingMessageBox peeking(&MessageBox());
  // The grid, hidden again after the standings, keeps the longest names.
  FormStates states(f, f.Controls(), kNames[1].MayCut());
  states.Check("start");
  TypeHeader({"EC Au", kName, "12.10.2024", "Hans Huber", "Sepp Maier"});
  f.textb_anzMannsch->SetText("7");
  f.checkb_V_R_n->Click();
  MessageBox().Expect("Mannschaften", "wollen Sie die Mannschaften eingeben?", MessageAnswer::No);
  f.cb_ok_neuesTurnier->Click();
  states.Check("header saved");
  // The standings of a round while its question is up, with either names.
  for (const TeamNames& names : kNames) {
    WriteScratchAndTeams(7, names);
    FormStates withNames(f, f.Controls(), names.MayCut());
    f.menu_Zwischenergebnisse_drucken_Click(nullptr, nullptr);
    withNames.Check(std::string("round list, ") + names.what);
    peeking.peek = [&](const MessageBoxRequest&) { withNames.Check(std::string("standings, ") + names.what); };
    MessageBox().Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", MessageAnswer::No);
    PickRow(f.listbox_haupt, 0);
    peeking.peek = nullptr;
    withNames.Check(std::string("after the standings, ") + names.what);
    for (const std::string& p : withNames.Problems()) ADD_FAILURE() << p;
  }
  const std::vector<std::pair<std::string, std::function<void()>>> panels = {
      {"final-result options",
       [&] {
         f.menu_Siegerliste_ausgeben_Click(nullptr, nullptr);
         for (WCheckBox* b : {f.checkbox_mannen_ja, f.checkbox_aufsteiger_ja, f.checkbox_absteiger_ja}) b->Click();
       }},
      {"output choice", [&] { f.cb_ok_Ausdruck->Click(); }},
      {"not appeared",
       [&] {
         f.cb_drucken->Click();
         f.menu_Nichtantreten_einer_Mannschaft_Click(nullptr, nullptr);
       }},
      {"not appeared, team number",
       [&] {
         f.checkb_n_a_alles->Click();
         f.cb_n_a_ok->Click();
       }},
      {"disqualification",
       [&] {
         f.cb_abbr_Bes->Click();
         f.menu_Disqualifikation_Click(nullptr, nullptr);
       }},
      {"abort",
       [&] {
         f.cb_abbr_Bes->Click();
         f.menu_Turnierabbruch_Click(nullptr, nullptr);
       }},
      {"deduction",
       [&] {
         f.cb_abbr_Bes->Click();
         f.menu_Nachtraeglicher_Punkteabzug_Click(nullptr, nullptr);
       }},
      {"special events closed", [&] { f.cb_abbr_Bes->Click(); }},
  };
  for (const auto& [name, enter] : panels) {
    enter();
    states.Check(name);
  }
  EXPECT_TRUE(states.Problems().empty()) << Joined(states.Problems());
}

TEST_F(DialogTextFit, ModeEditor) {
  Form2 f;
  ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
  const auto problems = Check(f, f.Controls(),
                              {{"start", nullptr},
                               {"mode given",
                                [&] {
                                  f.txt_anzBahnen->SetText("3");
                                  f.txt_anzRunden->SetText("7");
                                  f.txt_anzAussetzer->SetText("1");
                                  f.cb_Eingaben_Modus->Click();
                                }},
                               {"lane given",
                                [&] {
                                  f.txt_ansch->SetText("7");
                                  f.txt_gegner->SetText("2");
                                  f.cb_Bahn->Click();
                                }},
                               {"round given",
                                [&] {
                                  f.txt_aussetzer1->SetText("1");
                                  f.cb_Modus->Click();
                                }}});
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Confirms the round shown with a result on every lane that has two teams.
void ConfirmRound(Form3& f, ScriptedMessageBox& box, bool last) {
  for (const Form3::LaneRow& row : f.LaneRows()) {
    if (row.labelA->GetText().empty() || row.labelB->GetText().empty()) continue;
    if (row.boxA->GetText().empty()) row.boxA->SetText("7");
    if (row.boxB->GetText().empty()) row.boxB->SetText("3");
  }
  if (last) {
    box.Expect("Endergebnis", "Wollen Sie das Endergebnis ausgeben", MessageAnswer::Yes)
        .Expect("Mannschaftsmitglieder", "Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?",
                MessageAnswer::Yes)
        .Expect("Aufsteiger", "Trennlinie 'Aufsteiger' drucken?", MessageAnswer::Yes)
        .Expect("Absteiger", "Trennlinie 'Absteiger' drucken?", MessageAnswer::Yes);
  } else {
    box.Expect("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken", MessageAnswer::No)
        .Expect("Nächste Runde", "Wollen Sie die nächste Runde eingeben", MessageAnswer::Yes);
  }
  f.cb_ok_Ergebnisse->Click();
}

// Every round of the tournaments with the most lanes and rounds and with
// two byes, then the final result's options and the output choice.
TEST_F(DialogTextFit, ResultsFormWithItsOutputControls) {
  struct Mode {
    int teams, byeChoice, returnRound;
  };
  const Mode modes[] = {{15, 1, 1}, {14, 2, 0}};
  RegisterForm3Resources();
  for (const TeamNames& names : kNames)
    for (const Mode& m : modes) {
      const std::string run = std::string(names.what) + ", " + std::to_string(m.teams) + " teams";
      SCOPED_TRACE(run);
      WriteScratchAndTeams(m.teams, names, m.byeChoice, m.returnRound);
      // Each run starts with no round played.
      std::filesystem::remove(HostPath(RoundsFilePath(kName)));
      Form3 f;
      ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
      ASSERT_GT(f.data.roundCount, 1);
      FormStates states(f, f.Controls(), names.MayCut());
      for (int round = 0; round < f.data.roundCount; ++round) {
        states.Check(run + ", round " + std::to_string(round + 1));
        ConfirmRound(f, MessageBox(), round == f.data.roundCount - 1);
      }
      states.Check(run + ", final-result options");
      f.cb_ok_Ausdruck->Click();
      states.Check(run + ", output choice");
      // The grid is back under the output controls, which stay in reach.
      f.cb_drucken->Click();
      states.Check(run + ", after the output", false);
      EXPECT_TRUE(states.Problems().empty()) << Joined(states.Problems());
      f.Destroy();
    }
}

TEST_F(DialogTextFit, TeamsForm) {
  RegisterForm4Resources();
  for (const TeamNames& names : kNames) {
    SCOPED_TRACE(names.what);
    WriteScratchAndTeams(15, names);
    Form4 f;
    ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
    const auto problems = Check(f, f.Controls(),
                                {{"start", nullptr},
                                 {"team confirmed",
                                  [&] {
                                    f.textb_startnummer->SetText("3");
                                    f.textb_vereinsname->SetText(names.Club(0));
                                    f.textb_spieler5->SetText(names.member);
                                    f.cb_okMannschaften->Click();
                                  }},
                                 {"team picked", [&] { PickRow(f.listenfeld_mannsch, 14); }}},
                                names.MayCut());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    f.Destroy();
  }
}

TEST_F(DialogTextFit, TemplateEditor) {
  std::filesystem::create_directories(drive_ / "Pirol_07/Vorlagen");
  LineBuffer doc;
  doc.SetText("Runde 1\nBahn 1\n");
  ASSERT_TRUE(doc.SaveToFile("C:\\Pirol_07\\Vorlagen\\Probe.rtf"));
  Form5 f;
  ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
  const auto problems = Check(f, {},
                              {{"start", nullptr},
                               {"document opened", [&] {
                                  FileDialog().Expect(false, std::string("C:\\Pirol_07\\Vorlagen\\Probe.rtf"));
                                  f.menu_Oeffnen_Click(nullptr, nullptr);
                                }}});
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

}  // namespace
}  // namespace pirol::testing

namespace pirol::testing {
namespace {

// Pictures of the panels whose texts were measured above, drawn as the
// windows draw themselves. With PIROL_SCREENSHOTS=<folder> they are written
// there as main-window-options.png and results-form.png.
class DialogPictures : public DialogTextFit {
 protected:
  static void Keep(const QImage& image, const char* name) {
    const char* dir = std::getenv("PIROL_SCREENSHOTS");
    if (dir && *dir) {
      ASSERT_TRUE(image.save(QString::fromUtf8(dir) + "/" + name));
    }
  }
};

TEST_F(DialogPictures, MainWindowOptionsAndOutputChoice) {
  Form1& f = *form;
  tournamentName = kName;
  f.data.tournamentName = kName;
  f.menu_Siegerliste_ausgeben_Click(nullptr, nullptr);
  for (WCheckBox* b : {f.checkbox_mannen_ja, f.checkbox_aufsteiger_ja, f.checkbox_absteiger_nein}) b->Click();
  f.textb_anzahl_mannen->SetText("3");
  f.textb_anzahl_aufsteiger->SetText("2");
  QApplication::processEvents();
  // The panel with the mode questions above it.
  const QRect frame = f.frame_ausdruck->Widget()->geometry();
  const QRect area = QRect(0, DialogUnitsToPixelsY(160), frame.right() + 30, frame.bottom() + 12 - DialogUnitsToPixelsY(160));
  const QImage image = f.ClientArea()->grab(area).toImage();
  ASSERT_EQ(image.size(), area.size());
  Keep(image, "main-window-options.png");
}

TEST_F(DialogPictures, ResultsFormWithBorderedLabels) {
  WriteScratchAndTeams(7, kNames[1]);
  RegisterForm3Resources();
  Form3 f;
  ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
  f.Widget()->showNormal();
  f.Widget()->resize(DialogUnitsToPixelsX(615), DialogUnitsToPixelsY(402));
  MessageBox()
      .Expect("Mannschaftsmitglieder", "Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?", MessageAnswer::Yes)
      .Expect("Aufsteiger", "Trennlinie 'Aufsteiger' drucken?", MessageAnswer::Yes)
      .Expect("Absteiger", "Trennlinie 'Absteiger' drucken?", MessageAnswer::No);
  f.AskFinalOptions();
  f.cb_ok_Ausdruck->Click();
  QApplication::processEvents();
  const QImage image = f.Widget()->grab().toImage();
  ASSERT_FALSE(image.isNull());
  Keep(image, "results-form.png");
}

}  // namespace
}  // namespace pirol::testing
