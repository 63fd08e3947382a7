// The prediction dialog on a full 70-match coupon: opening it to its first paint, a click in a
// column cell until the figures are painted again, "Calculate" with the redraw, and the printed
// predictions of the coupon to PDF.
//   bench_predict_dialog (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include "../predict_coupon.h"
#include "support/SilentPrompter.h"
#include "support/paint_wait.h"

#include "base/SettingsFile.h"
#include "predict/PredictionState.h"
#include "reports/PredictionsPrint.h"
#include "ui/predict/PredDlg.h"
#include "paint/PdfOutput.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace goalvane {
namespace {

using bench::fullCoupon;
using bench::kDate;
using bench::kPoints;

using test::SilentPrompter;

struct Setup {
    QTemporaryDir dir;
    SettingsFile settings{dir.path().toStdString() + "/gvane32.ini"};
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// A dialog open on the coupon, its values calculated.
std::unique_ptr<PredDlg> openDialog(DataOps& db) {
    auto dlg = std::make_unique<PredDlg>(db, setup().settings, kDate, kPoints, nullptr);
    dlg->initialise();
    dlg->setPredictionDate(kDate);
    bench::PaintWait paint(dlg->couponList()->viewport());
    dlg->show();
    paint.wait();
    return dlg;
}

void BM_OpenCouponToFirstPaint(benchmark::State& state) {
    const std::unique_ptr<DataOps> db = fullCoupon();
    for (auto _ : state) {
        std::unique_ptr<PredDlg> dlg = openDialog(*db);
        state.PauseTiming();
        dlg.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["matches"] = 70;
}
BENCHMARK(BM_OpenCouponToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// A left click in the cell of column C on the first line, then the dialog painted again.
void BM_ColumnClickToRedrawnFigures(benchmark::State& state) {
    const std::unique_ptr<DataOps> db = fullCoupon();
    const std::unique_ptr<PredDlg> dlg = openDialog(*db);
    QWidget* viewport = dlg->couponList()->viewport();
    const QRect row = dlg->couponList()->visualItemRect(dlg->couponList()->item(0));
    const QPointF at(row.left() + 27 + 30 + 7, row.top() + 8);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        QCoreApplication::sendEvent(viewport, &release);
        dlg->repaint();
    }
}
BENCHMARK(BM_ColumnClickToRedrawnFigures)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CalculateWithRedraw(benchmark::State& state) {
    const std::unique_ptr<DataOps> db = fullCoupon();
    const std::unique_ptr<PredDlg> dlg = openDialog(*db);
    for (auto _ : state) {
        dlg->command(PredDlg::CalculateButton);
        dlg->repaint();
    }
}
BENCHMARK(BM_CalculateWithRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintedPredictionsToPdf(benchmark::State& state) {
    const std::unique_ptr<DataOps> db = fullCoupon();
    PredictionState prediction(*db, kPoints);
    prediction.setDate(kDate);
    prediction.calculatePredictions();
    const std::string pdf = setup().dir.path().toStdString() + "/predictions.pdf";
    SilentPrompter prompter;
    for (auto _ : state) {
        if (!printReportToPdf(pdf, predictionsPrint(*db, prediction), prompter)) state.SkipWithError("no PDF");
    }
    state.counters["pages"] = 2;
}
BENCHMARK(BM_PrintedPredictionsToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace goalvane
