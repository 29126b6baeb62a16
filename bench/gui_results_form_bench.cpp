// The results form on the largest mode (15 teams, 30 rounds), paired in one
// run with the bare file operations under it: opening the form (all files
// read, round list and totals grid filled, round 1 shown; /1 also painted)
// against reading the same four files' bytes, and confirming the last round (the
// rounds file read again, scored, summed, totals and ranked grid, the file
// written) against writing the rounds file's bytes with fsync and rename.
// Runs offscreen unless a platform is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/largest_files.h"
#include "entry/form3.h"
#include "mainwindow/application.h"
#include "mainwindow/form1.h"
#include "resources/main_window_resources.h"
#include "ui/core/dialogs.h"
#include "ui/core/file_io.h"
#include "ui/core/rtf.h"
#include "ui/core/text.h"

namespace {

using namespace pirol;
using namespace pirol::bench;

// Yes to the final result, No to its three questions: the form stays open
// and the next "OK" confirms the same round again.
class Answers : public MessageBoxService {
 public:
  MessageAnswer Show(const MessageBoxRequest& r) override {
    ++shown;
    if (r.caption == "Endergebnis") return MessageAnswer::Yes;
    if (r.buttons == MessageButtons::YesNo) return MessageAnswer::No;
    unexpected = r.caption + ": " + r.text;
    return MessageAnswer::Ok;
  }
  int shown = 0;
  std::string unexpected;
};

Form1* MainWindow() {
  static Form1* form = Form1::CreateMainForm();
  return form;
}

Form3* ResultsForm(benchmark::State& state) {
  if (!WriteOpeningFiles()) {
    state.SkipWithError("files of the opening not written");
    return nullptr;
  }
  Form1* main = MainWindow();
  if (!main || !main->form3) {
    state.SkipWithError("no main window or results form");
    return nullptr;
  }
  return main->form3;
}

// Every benchmark here reports the same counters, so the CSV output has one
// set of columns: the bytes of the files it works on and the message boxes
// it shows per run.
void Report(benchmark::State& state, const std::vector<std::string>& hostPaths, double boxes) {
  double bytes = 0;
  for (const std::string& p : hostPaths)
    if (const std::optional<std::string> content = ReadWholeFile(p)) bytes += static_cast<double>(content->size());
  state.counters["bytes"] = bytes;
  state.counters["boxes"] = boxes;
}

// The window library deletes a form's window later; here that is now, so
// that the windows do not pile up from one run to the next.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void BM_OpenResultsForm(benchmark::State& state) {
  Form3* form = ResultsForm(state);
  if (!form) return;
  for (auto _ : state) {
    if (!form->CreateWindowFromResource(MainWindow())) {
      state.SkipWithError("results form not opened");
      break;
    }
    // Arg 1: with the events that follow, the first paint among them.
    if (state.range(0) == 1) QApplication::processEvents();
    state.PauseTiming();
    const bool opened = form->data.roundCount == 30 && form->listbox_Runde->GetCount() == 30 &&
                        !form->label_AnschiesserBahn1->GetText().empty();
    form->Destroy();
    QApplication::processEvents();
    DeleteClosedWindows();
    state.ResumeTiming();
    if (!opened) {
      state.SkipWithError("the form did not show the largest mode");
      break;
    }
  }
  Report(state, OpeningFiles(), 0);
}
BENCHMARK(BM_OpenResultsForm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadSameFiles(benchmark::State& state) {
  if (!WriteOpeningFiles()) state.SkipWithError("files of the opening not written");
  const std::vector<std::string> paths = OpeningFiles();
  for (auto _ : state)
    for (const std::string& p : paths)
      if (!ReadWholeFile(p)) state.SkipWithError("file not read");
  Report(state, paths, 0);
}
BENCHMARK(BM_ReadSameFiles)->Unit(benchmark::kMillisecond);

void BM_ConfirmLastRound(benchmark::State& state) {
  Form3* form = ResultsForm(state);
  if (!form) return;
  Answers answers;
  MessageBoxService* previous = SetMessageBoxService(&answers);
  if (!form->CreateWindowFromResource(MainWindow())) state.SkipWithError("results form not opened");
  // The last round picked in the list, as a user picks it.
  if (auto* list = qobject_cast<QListWidget*>(form->listbox_Runde->Widget())) list->setCurrentRow(29);
  if (form->currentRound != 29) state.SkipWithError("the last round could not be picked");
  int lane = 0;
  for (const Form3::LaneRow& row : form->LaneRows()) {
    if (lane++ >= kForm3Lanes) break;
    row.boxA->SetText(FormatInt2(4 + lane));
    row.boxB->SetText(FormatInt2(11 - lane));
  }
  QApplication::processEvents();
  for (auto _ : state) {
    form->cb_ok_Ergebnisse_Click(nullptr, nullptr);
    QApplication::processEvents();
  }
  if (!answers.unexpected.empty()) state.SkipWithError(("unexpected box " + answers.unexpected).c_str());
  if (form->data.laneResultA[0][29] != 5) state.SkipWithError("the last round was not taken from the boxes");
  Report(state, {HostPath(RoundsFilePath(kName))}, answers.shown / static_cast<double>(state.iterations()));
  form->Destroy();
  QApplication::processEvents();
  DeleteClosedWindows();
  SetMessageBoxService(previous);
}
BENCHMARK(BM_ConfirmLastRound)->Unit(benchmark::kMillisecond);

void BM_WriteSameBytes(benchmark::State& state) {
  if (!WriteOpeningFiles()) state.SkipWithError("files of the opening not written");
  const std::string host = HostPath(RoundsFilePath(kName));
  const std::optional<std::string> bytes = ReadWholeFile(host);
  if (!bytes) {
    state.SkipWithError("rounds file not read");
    return;
  }
  for (auto _ : state)
    if (!WriteFileAtomically(host, *bytes)) state.SkipWithError("bytes not written");
  Report(state, {host}, 0);
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureQtApplication(argc, argv);
  RegisterMainWindowResources();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (MainWindow()) MainWindow()->Destroy();
  return 0;
}
