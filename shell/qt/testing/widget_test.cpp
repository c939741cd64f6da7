// SPDX-License-Identifier: MIT
#include "shell/qt/testing/widget_test.h"

#include <QApplication>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>

namespace drillqt::testing {
namespace {

// Qt's own handler, which prints, and QtTest's, which logs and knows which
// messages a test function expects.
QtMessageHandler qtHandler = nullptr;
QtMessageHandler qtTestHandler = nullptr;
// Warnings that no test function could be failed for.
std::atomic<int> strayWarnings{0};

bool isWarning(QtMsgType type) {
    return type == QtWarningMsg || type == QtCriticalMsg;
}

bool onMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

void beforeOrAfterTheTests(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (isWarning(type)) {
        ++strayWarnings;
    }
    qtHandler(type, context, message);
}

void duringTheTests(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!onMainThread()) {
        if (isWarning(type)) {
            ++strayWarnings;
        }
        qtTestHandler(type, context, message);
        return;
    }
    if (type == QtWarningMsg) {
        // QtTest passes over a warning the function expects, and fails the
        // function for any other.
        QTest::failOnWarning(QRegularExpression());
    }
    qtTestHandler(type, context, message);
    if (type == QtCriticalMsg) {
        QTest::qFail(qPrintable(QStringLiteral("Received a critical message: ") + message),
                     __FILE__, __LINE__);
    }
}

}  // namespace

int runWidgetTest(int argc, char** argv,
                  const std::function<std::unique_ptr<QObject>()>& makeTest) {
    const TestFactory factories[] = {makeTest};
    return runWidgetTests(argc, argv, factories);
}

int runWidgetTests(int argc, char** argv, std::span<const TestFactory> makeTests) {
    qtHandler = qInstallMessageHandler(beforeOrAfterTheTests);
    int failures = 0;
    {
        QApplication app(argc, argv);
        // As QTEST_MAIN does.
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        for (const TestFactory& makeTest : makeTests) {
            const std::unique_ptr<QObject> test = makeTest();
            // QtTest installs its own handler when it starts logging and puts
            // back the one before it when it stops.
            QTest::qInit(test.get(), argc, argv);
            qtTestHandler = qInstallMessageHandler(duringTheTests);
            failures += QTest::qRun();
            qInstallMessageHandler(qtTestHandler);
            QTest::qCleanup();
        }
    }
    qInstallMessageHandler(qtHandler);
    if (strayWarnings > 0) {
        std::fprintf(stderr, "FAIL!  : %d warning(s) printed outside the test functions\n",
                     strayWarnings.load());
        return failures > 0 ? failures : 1;
    }
    return failures;
}

}  // namespace drillqt::testing
