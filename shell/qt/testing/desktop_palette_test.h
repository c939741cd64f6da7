// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/pupil.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/testing/answer_key.h"

// A window paints alike whatever palette the desktop gives: its light one, a
// dark or a high-contrast one, given at the start or switched to while the
// window is open, as Qt passes on a change of the desktop's colour scheme.
namespace drillqt::testing {

// The palette a desktop gives to every widget, and to labels, line edits,
// buttons and frames of their own, as a platform theme does.
struct DesktopPalette {
    QString name;
    QPalette palette;
};

// GNOME's dark style as Qt's GTK theme gives it, KDE's Breeze Dark and a
// high-contrast scheme.
std::vector<DesktopPalette> darkDesktops();

// Gives the application, and each kind of widget the window is made of, the
// desktop's palette.
void applyDesktopPalette(const QPalette& palette);

// One thing the pupil does, after which the window is looked at.
struct PaintedStep {
    QString tag;
    std::function<void()> act;
    // An answer field that shows digits after the step, which the light
    // painting must draw in black.
    QString digitsIn = {};
};

// A window and the steps a pupil takes in it, always the same: the window
// draws the same problems each time, and its clocks stand.
struct PaintedRun {
    std::shared_ptr<void> owner;
    QWidget* form = nullptr;
    std::vector<PaintedStep> steps;
};

using PaintedRunFactory = std::function<PaintedRun()>;

// The whole window as it paints now.
QImage painting(QWidget& form);

// Empty when the two paintings are the same pixel for pixel; otherwise how
// many pixels differ and where the first one is, by the control under it.
// The two paintings are then kept as PNG files named after the tag in the
// working folder, and the text says where.
QString paintingDifference(const QImage& expected, const QImage& actual, const QWidget& form,
                           const QString& tag);

// Works each run in the light palette of a plain desktop first, then under
// each dark desktop, built under it or switched to it at every step, and
// compares the window at every step with its light painting.
class DesktopPaletteTest : public QObject {
    Q_OBJECT
public:
    DesktopPaletteTest(const drill::WindowDesign& design, PaintedRunFactory makeRun);

private slots:
    void initTestCase();
    void cleanup();

    void aWindowMadeUnderADarkDesktopPaintsAsUnderTheLightOne_data();
    void aWindowMadeUnderADarkDesktopPaintsAsUnderTheLightOne();
    void anOpenWindowPaintsAlikeWhenTheDesktopTurnsDarkAndBack_data();
    void anOpenWindowPaintsAlikeWhenTheDesktopTurnsDarkAndBack();

private:
    using StepLook = std::function<void(QWidget& form, const QImage& light, const QString& tag)>;
    // Makes the run anew and works it, looking at the window after each step
    // with the step's light painting, until a look fails.
    void workRun(const StepLook& look);

    const drill::WindowDesign& design_;
    PaintedRunFactory makeRun_;
    QPalette light_;
    std::vector<QImage> lightPaintings_;
};

// Under a real platform theme (QT_QPA_PLATFORMTHEME) on a real X server, where
// DRILL_THEME_PAINTINGS is "record:FOLDER" or "compare:FOLDER": records the
// run's paintings under the plain desktop, or compares them with the recorded
// ones under the theme, which must give a dark palette. Prints what differs;
// 0 when nothing does, 1 when something does, 2 when the theme is missing.
int runDesktopThemeCheck(int argc, char** argv, const drill::WindowDesign& design,
                         const PaintedRunFactory& makeRun, const QString& mode);

// The seed every run of a program draws its problems with.
inline constexpr std::uint32_t kPaintedSeed = 4321;

// A program worked as a pupil works it: the load; Start; each button of the
// drill's own clicked in turn and then each again, so that every one is seen
// in both its states; an answer typed, and then selected; a wrong Check; the
// right answer; the right Check; Next. The wrong answer is the right one with
// its first value one greater, which no root or coefficient also makes right.
template <class Drill>
PaintedRunFactory paintedProgramRun(const drill::WindowDesign& design) {
    return [&design] {
        using Key = drill::testing::AnswerKey<Drill>;
        auto pupil = std::make_shared<Pupil<Drill>>(design, kPaintedSeed);
        // A clock that ticks between two paintings would tell them apart.
        pupil->timer()->setInterval(std::numeric_limits<int>::max());
        Pupil<Drill>* p = pupil.get();
        const auto rightAnswer = [p] {
            const auto right = Key::rightAnswer(p->drill());
            return drill::testing::Answer(right.begin(), right.end());
        };
        const auto wrongAnswer = [rightAnswer] {
            drill::testing::Answer wrong = rightAnswer();
            wrong.front().value += 1;
            return wrong;
        };
        std::vector<PaintedStep> steps = {
            {QStringLiteral("loaded"), [] {}},
            {QStringLiteral("started"), [p] { p->click(drill::frame::kStart); }},
        };
        std::vector<QString> ownButtons;
        for (const QPushButton* button : p->form().template findChildren<QPushButton*>()) {
            const QString name = button->objectName();
            if (name != drillqt::toQString(drill::frame::kCheck) &&
                name != drillqt::toQString(drill::frame::kStart) &&
                name != drillqt::toQString(drill::frame::kNext)) {
                ownButtons.push_back(name);
            }
        }
        std::sort(ownButtons.begin(), ownButtons.end());
        for (const char* turn : {"on", "back"}) {
            for (const QString& name : ownButtons) {
                steps.push_back(
                    {name + QStringLiteral(" clicked ") + QLatin1String(turn), [p, name] {
                         QTest::mouseClick(p->form().template findChild<QPushButton*>(name),
                                           Qt::LeftButton);
                     }});
            }
        }
        const QString firstField = drillqt::toQString(wrongAnswer().front().field);
        const std::vector<PaintedStep> answering = {
            {QStringLiteral("answer typed"), [p, wrongAnswer] { p->typeAnswer(wrongAnswer()); },
             firstField},
            {QStringLiteral("answer selected"),
             [p, wrongAnswer] {
                 QLineEdit* first = p->field(wrongAnswer().front().field);
                 first->setFocus();
                 first->selectAll();
             }},
            {QStringLiteral("wrong check"), [p] { p->click(drill::frame::kCheck); }},
            {QStringLiteral("right answer typed"),
             [p, rightAnswer] { p->typeAnswer(rightAnswer()); }},
            {QStringLiteral("right check"), [p] { p->click(drill::frame::kCheck); }, firstField},
            {QStringLiteral("next"), [p] { p->click(drill::frame::kNext); }},
        };
        steps.insert(steps.end(), answering.begin(), answering.end());
        return PaintedRun{pupil, &p->form(), std::move(steps)};
    };
}

// The whole of a program's desktop palette test, off screen; or, where
// DRILL_THEME_PAINTINGS is set, its check under a real platform theme.
template <class Drill>
int runProgramDesktopPaletteTest(int argc, char** argv, const drill::WindowDesign& design) {
    const PaintedRunFactory makeRun = paintedProgramRun<Drill>(design);
    if (const char* mode = std::getenv("DRILL_THEME_PAINTINGS"); mode != nullptr) {
        return runDesktopThemeCheck(argc, argv, design, makeRun, QString::fromLocal8Bit(mode));
    }
    return runWidgetTest(argc, argv, [&design, &makeRun] {
        return std::make_unique<DesktopPaletteTest>(design, makeRun);
    });
}

}  // namespace drillqt::testing
