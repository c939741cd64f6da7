// SPDX-License-Identifier: MIT
// The program reads the decimal separator of the regional settings, and the
// mean mark shows with it. The settings are read once per process, from its
// environment, so each locale is a test executable of its own, built from this
// file with DRILL_TEST_LOCALE and DRILL_TEST_SEPARATOR.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "shell/control_names.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/drill_app.h"
#include "shell/qt/local_settings.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/qt/tests/test_window.h"

namespace drillqt::testing {

class LocaleTest : public QObject {
    Q_OBJECT

private:
    const QString separator_ = QStringLiteral(DRILL_TEST_SEPARATOR);

    template <class Widget>
    static Widget* widget(DrillApp<TinyDrill>& app, std::string_view name) {
        return app.window().findChild<Widget*>(toQString(name));
    }
    // Solves the problem on view after as many wrong answers as asked.
    static void solve(DrillApp<TinyDrill>& app, int wrongAnswers) {
        auto* first = widget<QLineEdit>(app, test_window::kFirstField);
        widget<QLineEdit>(app, test_window::kSecondField)->setText(QStringLiteral("0"));
        for (int attempt = 0; attempt < wrongAnswers; ++attempt) {
            first->setText(QStringLiteral("2"));
            widget<QPushButton>(app, drill::frame::kCheck)->click();
            widget<QLineEdit>(app, test_window::kSecondField)->setText(QStringLiteral("0"));
        }
        first->setText(QStringLiteral("1"));
        widget<QPushButton>(app, drill::frame::kCheck)->click();
    }

private slots:
    void initTestCase() { prepareApplication(*qApp, testDesign()); }

    void theProgramReadsTheSeparatorOfTheSettings() {
        QCOMPARE(QString::fromStdString(systemDecimalSeparator()), separator_);
    }

    // Marks 2, 5, 5, 5, 5, 5: the mean 4.5 and the grade 5 show at the sixth.
    void theMeanMarkUsesTheSeparator() {
        DrillApp<TinyDrill> app(testDesign());
        app.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
        widget<QPushButton>(app, drill::frame::kStart)->click();
        solve(app, 1);
        for (int problem = 2; problem <= 6; ++problem) {
            widget<QPushButton>(app, drill::frame::kNext)->click();
            solve(app, 0);
        }
        auto* mean = widget<QLabel>(app, drill::frame::kMeanMark);
        QCOMPARE(mean->text(), QStringLiteral("4") + separator_ + QStringLiteral("5"));
        QCOMPARE(widget<QLabel>(app, drill::frame::kGrade)->text(), QStringLiteral("5"));
        // The mean label sizes itself to its caption, growing to the right from
        // its place in the table.
        QCOMPARE(mean->x(), toPixels(testRow(drill::frame::kMeanMark).left));
        QCOMPARE(mean->size(), mean->sizeHint());
    }
};

}  // namespace drillqt::testing

int main(int argc, char** argv) {
    // A machine without these settings would read the mean under C instead,
    // and the test would fail on Qt's warning about it rather than on its own.
    if (std::setlocale(LC_ALL, DRILL_TEST_LOCALE) == nullptr) {
        std::fprintf(stderr,
                     "FAIL: the regional settings %s are not installed on this machine, so the "
                     "mean mark cannot be read under them; tools/setup.sh --test generates them\n",
                     DRILL_TEST_LOCALE);
        return EXIT_FAILURE;
    }
    std::setlocale(LC_ALL, "C");
    // Qt reads the regional settings once, from the environment of the process.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        qputenv(variable, DRILL_TEST_LOCALE);
    }
    return drillqt::testing::runWidgetTest<drillqt::testing::LocaleTest>(argc, argv);
}

#include "locale_test.moc"
