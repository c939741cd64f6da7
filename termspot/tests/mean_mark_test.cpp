// SPDX-License-Identifier: MIT
// The mean mark follows the decimal separator of the regional settings.

#include "termspot/tests/mean_mark_test.h"

#include <QApplication>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "shell/qt/testing/widget_test.h"
#include "termspot/tests/window_driver.h"

namespace termspot::testing {

class MeanMarkTest : public QObject {
    Q_OBJECT
public:
    explicit MeanMarkTest(QString separator) : separator_(std::move(separator)) {}

private:
    QString separator_;

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, termspot::windowDesign()); }

    void theWindowReadsTheSeparatorOfTheSettings() {
        QCOMPARE(QString::fromStdString(drillqt::systemDecimalSeparator()), separator_);
    }

    // Marks 2, 5, 5, 5, 5, 5: the mean 4.5 and the grade 5 show at the sixth.
    void theMeanMarkUsesTheSeparator() {
        WindowDriver pupil;
        QVERIFY(pupil.showActive());
        pupil.click("Command2");
        pupil.solve(1);
        for (int problem = 2; problem <= 5; ++problem) {
            pupil.solve(0);
        }
        QCOMPARE(pupil.caption("Label6"), QStringLiteral("0"));
        pupil.typeRightAnswer();
        pupil.click("Command1");
        QCOMPARE(pupil.caption("Label6"), QStringLiteral("4") + separator_ + QStringLiteral("5"));
        QCOMPARE(pupil.caption("Label4"), QStringLiteral("5"));
        // The mean label sizes itself to its caption, growing to the right from
        // 4020 twips.
        QCOMPARE(pupil.label("Label6")->x(), 268);
        QCOMPARE(pupil.label("Label6")->size(), pupil.label("Label6")->sizeHint());
    }
};

int runMeanMarkTest(int argc, char** argv, const char* locale, const char* separator) {
    // A machine without these settings would read the mean under C instead,
    // and the test would fail on Qt's warning about it rather than on its own.
    if (std::setlocale(LC_ALL, locale) == nullptr) {
        std::fprintf(stderr,
                     "FAIL: the regional settings %s are not installed on this machine, so the "
                     "mean mark cannot be read under them; tools/setup.sh --test generates them\n",
                     locale);
        return EXIT_FAILURE;
    }
    std::setlocale(LC_ALL, "C");
    // Qt reads the regional settings once, from the environment of the process.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        qputenv(variable, locale);
    }
    return drillqt::testing::runWidgetTest(argc, argv, [separator] {
        return std::make_unique<MeanMarkTest>(QString::fromUtf8(separator));
    });
}

}  // namespace termspot::testing

#include "mean_mark_test.moc"
