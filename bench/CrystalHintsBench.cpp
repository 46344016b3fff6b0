// The crystals lesson's hint windows: opening the crystal-table hint, opening the crystal-lattice
// hint from its button, each until painted with its pictures, and one step of a step button.
// Each should take less than a frame (16 ms) once the first opening has been paid for.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "hints/HintWindow.h"
#include "hints/HintWindows.h"
#include "platform/LoadedForms.h"

#include <QCoreApplication>
#include <QPushButton>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

hints::HintWindow *loaded(const char *name)
{
    return qobject_cast<hints::HintWindow *>(platform::loadedForm(QString::fromUtf8(name)));
}

void unload(const char *name)
{
    platform::unloadForm(QString::fromUtf8(name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the window by `open` and paints it whole, as its first frame does; the seconds that took.
template <typename Open>
double timeOpening(const char *name, Open &&open)
{
    const auto start = Clock::now();
    open();
    benchmark::DoNotOptimize(loaded(name)->grab()); // every control painted, pictures included
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void recordFirstAndRest(benchmark::State &state, double first, double total)
{
    state.counters["first_ms"] = first * 1000;
    state.counters["after_first_ms"] = state.iterations() > 1 ? (total - first) * 1000 / double(state.iterations() - 1) : 0;
}

void CrystalTableHintOpening(benchmark::State &state)
{
    common::appState().NewLine = QStringLiteral("\r\n");
    double first = -1, total = 0;
    for (auto _ : state) {
        const double seconds = timeOpening("FrmHint5", [] { hints::showHintWindow(QStringLiteral("FrmHint5")); });
        state.SetIterationTime(seconds);
        first = first < 0 ? seconds : first;
        total += seconds;
        unload("FrmHint5");
    }
    recordFirstAndRest(state, first, total);
}

void CrystalLatticeHintOpeningByItsButton(benchmark::State &state)
{
    hints::showHintWindow(QStringLiteral("FrmHint5"));
    auto *button = loaded("FrmHint5")->controls().get<QPushButton>(QStringLiteral("Command1"));
    double first = -1, total = 0;
    for (auto _ : state) {
        const double seconds = timeOpening("FrmHint52", [button] { button->click(); });
        state.SetIterationTime(seconds);
        first = first < 0 ? seconds : first;
        total += seconds;
        unload("FrmHint52");
    }
    recordFirstAndRest(state, first, total);
    unload("FrmHint5");
}

void CrystalLatticeHintStep(benchmark::State &state)
{
    hints::showHintWindow(QStringLiteral("FrmHint52"));
    hints::HintWindow *lattice = loaded("FrmHint52");
    auto *button = lattice->controls().get<QPushButton>(QStringLiteral("Cmd2(1)"));
    for (auto _ : state) {
        const auto start = Clock::now();
        button->click();
        benchmark::DoNotOptimize(lattice->grab());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    unload("FrmHint52");
}

} // namespace

BENCHMARK(CrystalTableHintOpening)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CrystalLatticeHintOpeningByItsButton)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CrystalLatticeHintStep)->UseManualTime()->Unit(benchmark::kMillisecond);
