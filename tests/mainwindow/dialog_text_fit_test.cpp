// Every text of every form, measured in the font it is drawn in: it fits its
// control, an auto-sized label keeps clear of the next control on its line,
// and no two controls shown at the same time draw over each other. The
// controls are taken from the real windows, in each of the states the
// program puts them in.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editors/form2.h"
#include "editors/form5.h"
#include "entry/form3.h"
#include "entry/form4.h"
#include "resources/form3_resources.h"
#include "resources/form4_resources.h"
#include "tests/mainwindow/first_road_fixture.h"
#include "tournament/data_files.h"
#include "ui/core/layout_units.h"
#include "ui/core/text.h"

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

// The rectangle the label's text takes when laid out in its area: as wide
// as its lines, and as high as they are, the last one to its descent.
QRect LabelTextRect(const QLabel* l) {
  const QRect area = LabelTextArea(l);
  const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  const QFontMetrics fm(l->font());
  QRect r = fm.boundingRect(area, flags, l->text());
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

// What a control draws, in the client area's coordinates: a label its text,
// a check box or option button its box and its text, anything else (a push
// button's face, a text box, a list, a grid) its whole rectangle.
QRect Drawn(const QWidget* w) {
  const QPoint at = w->pos();
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty()) return {};
    return LabelTextRect(l).intersected(l->rect()).translated(at);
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

class TextFit {
 public:
  explicit TextFit(const WForm& form) : form_(form) {
    if (const DialogTemplate* t = form.Template())
      for (const DialogItem& item : t->items)
        if (QWidget* w = form.ItemWidget(item.id)) items_[w] = &item;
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
        if (l->text().isEmpty()) continue;
        const QRect text = LabelTextRect(l);
        if (!LabelTextArea(l).contains(text))
          problems.push_back(Name(w) + ": text " + Str(text) + " cut by its box " + Str(LabelTextArea(l)));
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
      }
    }
  }

  // Among the controls shown now: no text runs into another control, and an
  // auto-sized label ends at least a dialog unit before the next control on
  // its line.
  void CheckShown(const std::string& state, std::vector<std::string>& problems) const {
    std::vector<QWidget*> shown;
    QWidget* window = form_.Widget();
    for (QWidget* w : Controls())
      if (w->isVisibleTo(window) && !Surrounds(w) && !Drawn(w).isEmpty()) shown.push_back(w);
    const std::string where = state + ": ";
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        QWidget* a = shown[i];
        QWidget* b = shown[j];
        if (!Texty(a) && !Texty(b)) continue;
        const QRect overlap = Drawn(a).intersected(Drawn(b));
        if (!overlap.isEmpty())
          problems.push_back(where + Name(a) + " " + Str(Drawn(a)) + " and " + Name(b) + " " + Str(Drawn(b)) +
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
        problems.push_back(where + Name(w) + " " + Str(text) + " reaches " + Name(next) + " at x " +
                           std::to_string(next->x()));
    }
  }

 private:
  const WForm& form_;
  std::map<const QWidget*, const DialogItem*> items_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A form through its states: the fit of every text once, the overlaps in
// each state.
std::vector<std::string> Check(WForm& form, const std::vector<std::pair<std::string, std::function<void()>>>& states) {
  std::vector<std::string> problems;
  QApplication::processEvents();
  const TextFit fit(form);
  fit.CheckFits(problems);
  for (const auto& [name, enter] : states) {
    if (enter) enter();
    QApplication::processEvents();
    fit.CheckShown(name, problems);
  }
  return problems;
}

constexpr char kName[] = "Herbstturnier";

class DialogTextFit : public FirstRoad {
 protected:
  void WriteScratchAndTeams(int teams) {
    TournamentData d;
    d.teamCount = teams;
    d.byeChoice = 1;
    for (int s = 0; s < teams; ++s) {
      d.startNumberText[s] = Format("%2d", s + 1);
      // As long as a name may be, in wide letters.
      d.clubName[s] = "EV Großköllnbach-Süd";
      d.member1[s] = "Maximilian Wöhrmann";
    }
    LineBuffer header;
    WriteTournamentHeader(d, kName, header);
    ASSERT_TRUE(header.SaveToFile(kScratchHeaderPath));
    LineBuffer list;
    WriteTeamsText(d, list);
    ASSERT_TRUE(SaveTeamsFile(list, kName));
  }
};

TEST_F(DialogTextFit, MainWindowInEveryPanel) {
  Form1& f = *form;
  tournamentName = kName;
  f.data.tournamentName = kName;
  f.data.teamCount = 7;
  f.data.returnRound = 0;
  const auto problems = Check(
      f, {{"start", nullptr},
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
           }}});
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(DialogTextFit, ModeEditor) {
  Form2 f;
  ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
  const auto problems = Check(f, {{"start", nullptr}});
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(DialogTextFit, ResultsFormWithItsOutputControls) {
  WriteScratchAndTeams(7);
  RegisterForm3Resources();
  Form3 f;
  ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
  const auto problems = Check(
      f, {{"round 1", nullptr},
          {"final-result options",
           [&] {
             MessageBox()
                 .Expect("Mannschaftsmitglieder", "Wollen Sie die Namen der Mannschaftsmitglieder ausdrucken?",
                         MessageAnswer::Yes)
                 .Expect("Aufsteiger", "Trennlinie 'Aufsteiger' drucken?", MessageAnswer::Yes)
                 .Expect("Absteiger", "Trennlinie 'Absteiger' drucken?", MessageAnswer::Yes);
             f.AskFinalOptions();
           }},
          {"output choice", [&] { f.cb_ok_Ausdruck->Click(); }}});
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(DialogTextFit, TeamsForm) {
  WriteScratchAndTeams(7);
  RegisterForm4Resources();
  Form4 f;
  ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
  const auto problems = Check(f, {{"start", nullptr}});
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(DialogTextFit, TemplateEditor) {
  Form5 f;
  ASSERT_TRUE(f.CreateWindowFromResource(nullptr));
  const auto problems = Check(f, {{"start", nullptr}});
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
  WriteScratchAndTeams(7);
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
