// SPDX-License-Identifier: MIT
#include "benchmarks/startup/quit_after_first_paint.h"
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace drillbench {
namespace {

class FirstPaintWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

// Runs inside the QApplication constructor, as its pre-routine.
void watchForFirstPaint() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintWatcher(app));
}

}  // namespace

void quitAfterFirstPaint() {
    qAddPreRoutine(watchForFirstPaint);
}

}  // namespace drillbench
