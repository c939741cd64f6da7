// SPDX-License-Identifier: MIT
#include "shell/qt/testing/high_dpi_test.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRectF>
#include <QtTest>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/control_names.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/design_values.h"
#include "shell/qt/widget_drill_view.h"
#include "shell/window_frame.h"

namespace drillqt::testing {
namespace {

constexpr int kScale = 2;
constexpr QSize kClientPixels(drill::kClientWidthTwips / drill::kTwipsPerPixel,
                              drill::kClientHeightTwips / drill::kTwipsPerPixel);
// Inside a box or button, clear of its frame and of its text.
constexpr int kInsetPixels = 3;
// A filled place may differ from its colour by a step or two of antialiasing.
constexpr int kColourTolerance = 8;
// Text drawn at scale 2 carries detail within every 2 x 2 block of device
// pixels. A drawing at scale 1 enlarged to the same size has about as much as
// the same drawing smoothly enlarged, and none at all enlarged pixel by pixel;
// text drawn sharp has at least 1.6 times as much in these windows, even in
// the largest type.
constexpr double kLeastSharpness = 1.3;

enum class Stage { Loaded, Started };

const char* stageName(Stage stage) {
    return stage == Stage::Loaded ? "loaded" : "started";
}

const WidgetDrillView& viewOf(DrillWindow& window) {
    return dynamic_cast<const WidgetDrillView&>(window.view());
}

// The control's widget, or null for a control that is none (Timer1).
QWidget* widgetNamed(DrillWindow& window, const QString& name) {
    return window.findChild<QWidget*>(name, Qt::FindChildrenRecursively);
}

// The place the control's twips give it in its parent, in pixels at scale 1.
QRect twipsToPixels(DrillWindow& window, const QString& name) {
    const std::optional<QRectF> twips = viewOf(window).placeInTwips(name.toStdString());
    if (!twips) {
        qFatal("the window has no control %s", qPrintable(name));
    }
    return QRect(toPixels(twips->left()), toPixels(twips->top()), toPixels(twips->width()),
                 toPixels(twips->height()));
}

// The place a control's twips give it in the window, in pixels at scale 1:
// a control inside Frame1 is placed from the frame's corner.
QRect placeInWindow(DrillWindow& window, const QString& name) {
    QRect place = twipsToPixels(window, name);
    QWidget* parent = widgetNamed(window, name)->parentWidget();
    if (parent != nullptr && parent != &window) {
        place.translate(twipsToPixels(window, parent->objectName()).topLeft());
    }
    return place;
}

QRect scaled(const QRect& rect, int scale) {
    return QRect(rect.topLeft() * scale, rect.size() * scale);
}

// The colour a box or button fills itself with, when it has one of its own.
std::optional<QColor> ownFill(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->palette().color(QPalette::Active, QPalette::Base);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (button->palette().isBrushSet(QPalette::Active, QPalette::Button)) {
            return button->palette().color(QPalette::Active, QPalette::Button);
        }
    }
    return std::nullopt;
}

// How far each device pixel stands from the mean of its 2 x 2 block, summed as
// squares over the grey levels of the image: detail finer than a pixel at
// scale 1.
double finestDetail(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double energy = 0;
    for (int y = 0; y + 1 < grey.height(); y += 2) {
        const uchar* upper = grey.constScanLine(y);
        const uchar* lower = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); x += 2) {
            const double block[] = {double(upper[x]), double(upper[x + 1]), double(lower[x]),
                                    double(lower[x + 1])};
            const double mean = (block[0] + block[1] + block[2] + block[3]) / 4;
            for (const double level : block) {
                energy += (level - mean) * (level - mean);
            }
        }
    }
    return energy;
}

}  // namespace

HighDpiTest::HighDpiTest(WindowFactory makeWindow) : makeWindow_(std::move(makeWindow)) {}

void HighDpiTest::initTestCase() {
    prepareApplication(*qApp);
    if (qApp->devicePixelRatio() != kScale) {
        QFAIL(qPrintable(QStringLiteral("the screen's device pixel ratio is %1; run with "
                                        "QT_SCALE_FACTOR=2")
                             .arg(qApp->devicePixelRatio())));
    }
    loaded_ = makeWindow_();
    loaded_.window->show();
    started_ = makeWindow_();
    started_.window->show();
    started_.window->findChild<QPushButton*>(drillqt::toQString(drill::frame::kStart))->click();
}

void HighDpiTest::cleanupTestCase() {
    loaded_ = {};
    started_ = {};
}

void HighDpiTest::addStages() {
    QTest::addColumn<int>("stage");
    for (const Stage stage : {Stage::Loaded, Stage::Started}) {
        QTest::newRow(stageName(stage)) << static_cast<int>(stage);
    }
}

void HighDpiTest::addControlRows(const std::function<bool(QWidget*)>& keep) {
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("name");
    for (const Stage stage : {Stage::Loaded, Stage::Started}) {
        DrillWindow& form = *(stage == Stage::Loaded ? loaded_ : started_).window;
        for (const std::string& name : viewOf(form).controlNames()) {
            QWidget* widget = widgetNamed(form, QString::fromStdString(name));
            if (widget != nullptr && widget->isVisibleTo(&form) && keep(widget)) {
                const std::string tag = std::string(stageName(stage)) + "/" + name;
                QTest::newRow(tag.c_str())
                    << static_cast<int>(stage) << QString::fromStdString(name);
            }
        }
    }
}

DrillWindow& HighDpiTest::window() {
    QFETCH(int, stage);
    return *(static_cast<Stage>(stage) == Stage::Loaded ? loaded_ : started_).window;
}

void HighDpiTest::theWindowRendersAtTwiceItsSize_data() {
    addStages();
}

void HighDpiTest::theWindowRendersAtTwiceItsSize() {
    DrillWindow& form = window();
    QCOMPARE(form.size(), kClientPixels);
    QCOMPARE(form.devicePixelRatioF(), double(kScale));
    const QPixmap rendering = form.grab();
    QCOMPARE(rendering.devicePixelRatio(), double(kScale));
    QCOMPARE(rendering.size(), kClientPixels * kScale);
    QCOMPARE(rendering.size(), QSize(1584, 1136));
}

void HighDpiTest::everyControlStandsAtTwiceItsPlace_data() {
    addControlRows([](QWidget*) { return true; });
}

void HighDpiTest::everyControlStandsAtTwiceItsPlace() {
    QFETCH(QString, name);
    DrillWindow& form = window();
    QWidget* control = widgetNamed(form, name);
    QVERIFY(control != nullptr);
    // The logical place is the one the twips give at scale 1 ...
    QCOMPARE(control->geometry(), twipsToPixels(form, name));
    // ... and in device pixels it is twice that.
    const qreal ratio = form.devicePixelRatioF();
    const QRect device(control->mapTo(&form, QPoint(0, 0)) * ratio, control->size() * ratio);
    QCOMPARE(device, scaled(placeInWindow(form, name), kScale));
}

void HighDpiTest::boxesAndButtonsFillTheirPlaceInTheRendering_data() {
    addControlRows([](QWidget* widget) { return ownFill(widget).has_value(); });
}

void HighDpiTest::boxesAndButtonsFillTheirPlaceInTheRendering() {
    QFETCH(QString, name);
    DrillWindow& form = window();
    QWidget* control = widgetNamed(form, name);
    QVERIFY(control != nullptr);
    const QColor fill = *ownFill(control);
    const QImage rendering = form.grab().toImage();
    // Near each corner of the place at scale 2: were the control drawn at its
    // place at scale 1, these device pixels would show the window around it.
    const QRect place = scaled(placeInWindow(form, name), kScale)
                            .adjusted(kInsetPixels * kScale, kInsetPixels * kScale,
                                      -kInsetPixels * kScale, -kInsetPixels * kScale);
    for (const QPoint corner :
         {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
        const QColor painted = rendering.pixelColor(corner);
        QVERIFY2(isNear(painted, fill, kColourTolerance),
                 qPrintable(QStringLiteral("device pixel (%1, %2) is %3, not the control's %4")
                                .arg(corner.x())
                                .arg(corner.y())
                                .arg(painted.name(), fill.name())));
    }
}

void HighDpiTest::textIsDrawnAtFullResolution_data() {
    addControlRows([](QWidget* widget) {
        auto* label = qobject_cast<QLabel*>(widget);
        return label != nullptr && !label->text().isEmpty();
    });
}

void HighDpiTest::textIsDrawnAtFullResolution() {
    QFETCH(QString, name);
    DrillWindow& form = window();
    auto* label = qobject_cast<QLabel*>(widgetNamed(form, name));
    QVERIFY(label != nullptr);

    QImage sharp = label->grab().toImage();
    sharp.setDevicePixelRatio(1);
    QCOMPARE(sharp.size(), label->size() * kScale);
    // The same label drawn at scale 1 and enlarged to the same device pixels.
    QImage small(label->size(), QImage::Format_ARGB32);
    small.setDevicePixelRatio(1);
    small.fill(form.palette().color(QPalette::Window));
    label->render(&small);
    const QImage enlarged =
        small.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const double drawn = finestDetail(sharp);
    const double blown = finestDetail(enlarged);
    QVERIFY2(drawn >= kLeastSharpness * blown && drawn > 0,
             qPrintable(QStringLiteral("\"%1\": detail %2 at scale 2 against %3 enlarged from "
                                       "scale 1 (%4 times)")
                            .arg(label->text())
                            .arg(drawn)
                            .arg(blown)
                            .arg(blown > 0 ? drawn / blown : 0.0)));
}

}  // namespace drillqt::testing
