// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <optional>
#include <string_view>

#include "benchmarks/call_times.h"
#include "benchmarks/pupil.h"
#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/qt/drill_app.h"
#include "shell/qt/drill_window.h"
#include "shell/qt/qt_text.h"

namespace drillbench {

// Paint events delivered to any widget since the application started; the
// window benchmarks' main installs the counter.
long paintsSoFar();

// One program's real window, shown off screen and started with a click on
// Start, then solved and moved on as a pupil does it.
template <class Drill>
class WindowRun {
public:
    explicit WindowRun(const drill::WindowDesign& design) : app_(design) {
        drillqt::DrillWindow& window = app_.window();
        window.show();
        exposed_ = QTest::qWaitForWindowExposed(&window);
        QTest::mouseClick(button(drill::frame::kStart), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    bool exposed() const { return exposed_; }
    int problemNumber() { return app_.program().score().problemNumber(); }

    // Types the right answer, clicks Check and lets the window repaint; false if
    // the cycle did not take the answer.
    bool solve() {
        typeRightAnswer<Drill>(app_.window().view(), app_.program().drill());
        QTest::mouseClick(button(drill::frame::kCheck), Qt::LeftButton);
        QCoreApplication::processEvents();
        return app_.program().cycle().state() == drill::CycleState::Solved;
    }

    // The Next click and the repaint it causes; returns the paint events it took.
    long clickNext() {
        const long before = paintsSoFar();
        QTest::mouseClick(button(drill::frame::kNext), Qt::LeftButton);
        QCoreApplication::processEvents();
        return paintsSoFar() - before;
    }

private:
    QPushButton* button(std::string_view name) {
        return app_.window().template findChild<QPushButton*>(drillqt::toQString(name));
    }

    drillqt::DrillApp<Drill> app_;
    bool exposed_ = false;
};

// Problems solved in one window before the benchmark opens a fresh one, so that
// every click lies within the 500 problems of a run.
inline constexpr int kWindowProblemsPerRun = 400;

// A Next click on the real window: the click itself, the new problem made,
// captioned and laid out, and the window repainted; solving it beforehand is
// not timed.
template <class Drill>
void benchmarkWindowNextClicks(benchmark::State& state, const drill::WindowDesign& design) {
    std::optional<WindowRun<Drill>> run;
    run.emplace(design);
    if (!run->exposed()) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    long paints = 0;
    CallTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        if (run->problemNumber() >= kWindowProblemsPerRun) {
            run.reset();
            run.emplace(design);
        }
        if (!run->solve()) {
            state.SkipWithError("the right answer was not taken");
            break;
        }
        state.ResumeTiming();
        long painted = 0;
        times.time([&] { painted = run->clickNext(); });
        if (painted == 0) {
            state.SkipWithError("the Next click painted nothing");
            break;
        }
        paints += painted;
    }
    times.report(state);
    // Paint events per click, one for each widget repainted.
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}

}  // namespace drillbench
