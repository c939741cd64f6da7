// SPDX-License-Identifier: MIT
// The window benchmarks' main: one off-screen application with the programs'
// look, and a count of the paint events that the benchmarks wait for.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include "benchmarks/window_run.h"

namespace drillbench {
namespace {

long paints = 0;

class PaintCounter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

}  // namespace

long paintsSoFar() {
    return paints;
}

}  // namespace drillbench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    drillqt::prepareApplication(app);
    drillbench::PaintCounter counter;
    app.installEventFilter(&counter);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
