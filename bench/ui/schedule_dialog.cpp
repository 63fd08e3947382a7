// The fixture scheduling dialog on a division of 20 teams: opening it (pattern file read, team
// table built, the first painted window), the first schedule its start timer makes, and one
// optimisation step with the redraw ("Schedule" without auto-optimise: the pattern again and one
// step).
//   bench_schedule_dialog (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include "../league_builders.h"
#include "support/paint_wait.h"

#include "base/SettingsFile.h"
#include "league/DataOps.h"
#include "schedule/SchedulePattern.h"
#include "ui/platform/ControlId.h"
#include "ui/schedule/SchedDlg.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace goalvane {
namespace {

// The settings file and the pattern table the build makes, in a folder of their own, and a
// database with one division of 20 teams.
struct Setup {
    QTemporaryDir dir;
    SettingsFile settings{dir.path().toStdString() + "/gvane32.ini"};
    DataOps db;

    Setup() {
        const std::string home = dir.path().toStdString() + "/";
        settings.writeString("Files", "HomeDir", home);
        std::filesystem::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/../bin/" +
                                       kSchedulePatternFileName,
                                   home + kSchedulePatternFileName);
        bench::addLeagueOfOneDivision(db, 20);
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

bool scheduled(SchedDlg& dialog) {
    return dialog.findChild<QPushButton*>(controlName(SchedDlg::ReturnButton))->isEnabled();
}

void BM_OpenToFirstPaint(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        auto dialog = std::make_unique<SchedDlg>(s.db, s.settings, nullptr);
        bench::PaintWait paint(dialog.get());
        dialog->initialise();
        dialog->show();
        paint.wait();
        state.PauseTiming();
        while (!scheduled(*dialog)) QCoreApplication::processEvents(QEventLoop::AllEvents);
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// Includes the start timer's 20 ms, which waits for the window to be on screen.
void BM_OpenToFirstSchedule(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        auto dialog = std::make_unique<SchedDlg>(s.db, s.settings, nullptr);
        dialog->initialise();
        dialog->show();
        while (!scheduled(*dialog)) QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstSchedule)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OptimisationStepWithRedraw(benchmark::State& state) {
    Setup& s = setup();
    SchedDlg dialog(s.db, s.settings, nullptr);
    dialog.initialise();
    dialog.show();
    while (!scheduled(dialog)) QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (auto _ : state) {
        dialog.command(SchedDlg::ScheduleButton);
        dialog.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OptimisationStepWithRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace goalvane
