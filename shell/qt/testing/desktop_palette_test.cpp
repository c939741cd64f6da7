// SPDX-License-Identifier: MIT
#include "shell/qt/testing/desktop_palette_test.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPoint>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <utility>

#include "shell/qt/drill_app.h"
#include "shell/qt/drill_palette.h"

namespace drillqt::testing {
namespace {

// The kinds of widget a platform theme gives palettes of their own, as Qt's
// GTK theme does, and the plain widget the window itself is.
constexpr std::array kThemedClasses = {"QWidget", "QAbstractButton", "QPushButton",
                                       "QLabel",  "QGroupBox",       "QLineEdit"};

struct SchemeColours {
    QRgb window;
    QRgb windowText;
    QRgb base;
    QRgb text;
    QRgb button;
    QRgb buttonText;
    QRgb highlight;
    QRgb highlightedText;
    QRgb disabledText;
};

QPalette schemePalette(const SchemeColours& c) {
    QPalette palette(QColor(c.button), QColor(c.window));
    const auto all = [&palette](QPalette::ColorRole role, QRgb colour) {
        palette.setColor(role, QColor(colour));
    };
    all(QPalette::WindowText, c.windowText);
    all(QPalette::Base, c.base);
    all(QPalette::AlternateBase, c.base);
    all(QPalette::Text, c.text);
    all(QPalette::ButtonText, c.buttonText);
    all(QPalette::Highlight, c.highlight);
    all(QPalette::HighlightedText, c.highlightedText);
    all(QPalette::ToolTipBase, c.window);
    all(QPalette::ToolTipText, c.windowText);
    all(QPalette::PlaceholderText, c.disabledText);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    all(QPalette::Accent, c.highlight);
#endif
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(c.disabledText));
    }
    return palette;
}

// The paintings of a failed comparison are kept beside the test.
QString keptPaintingPath(const QString& tag, const char* which) {
    QString name = tag;
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('_'));
    return QDir(QStringLiteral("desktop-palette-paintings"))
        .absoluteFilePath(name + QLatin1Char('-') + QLatin1String(which) + QStringLiteral(".png"));
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool showActive(QWidget& form) {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

}  // namespace

std::vector<DesktopPalette> darkDesktops() {
    return {
        // What Qt's GTK theme gives for Adwaita:dark: Fusion's dark colours.
        {QStringLiteral("GNOME dark"),
         schemePalette({0xFF323232, 0xFFF0F0F0, 0xFF242424, 0xFFF0F0F0, 0xFF323232, 0xFFF0F0F0,
                        0xFF308CC6, 0xFFF0F0F0, 0xFF828282})},
        // Breeze Dark, as Plasma writes it in kdeglobals.
        {QStringLiteral("Breeze Dark"),
         schemePalette({0xFF202326, 0xFFFCFCFC, 0xFF141618, 0xFFFCFCFC, 0xFF292C30, 0xFFFCFCFC,
                        0xFF3DAEE9, 0xFFFCFCFC, 0xFFA1A9B1})},
        // White and yellow on black.
        {QStringLiteral("high contrast"),
         schemePalette({0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFF00, 0xFF000000, 0xFFFFFFFF,
                        0xFF00FFFF, 0xFF000000, 0xFF00FF00})},
    };
}

void applyDesktopPalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    for (const char* name : kThemedClasses) {
        QApplication::setPalette(palette, name);
    }
    settle();
}

QImage painting(QWidget& form) {
    settle();
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString paintingDifference(const QImage& expected, const QImage& actual, const QWidget& form,
                           const QString& tag) {
    if (expected.size() != actual.size()) {
        return QStringLiteral("%1: the window paints %2 × %3 pixels, not %4 × %5")
            .arg(tag)
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    int differing = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y)) {
                if (differing == 0) {
                    first = QPoint(x, y);
                }
                ++differing;
            }
        }
    }
    if (differing == 0) {
        return {};
    }
    QDir().mkpath(QStringLiteral("desktop-palette-paintings"));
    const QString expectedPath = keptPaintingPath(tag, "expected");
    const QString actualPath = keptPaintingPath(tag, "actual");
    expected.save(expectedPath);
    actual.save(actualPath);
    // The point is in device pixels; the window's children in logical ones.
    const QPoint at = first / expected.devicePixelRatio();
    const QWidget* under = form.childAt(at);
    const QString control = under != nullptr ? under->objectName() : form.objectName();
    return QStringLiteral(
               "%1: %2 pixels differ, the first at (%3, %4) in %5: %6 instead of %7 "
               "(paintings kept as %8 and %9)")
        .arg(tag)
        .arg(differing)
        .arg(first.x())
        .arg(first.y())
        .arg(control, QColor(actual.pixel(first)).name(), QColor(expected.pixel(first)).name(),
             expectedPath, actualPath);
}

DesktopPaletteTest::DesktopPaletteTest(const drill::WindowDesign& design, PaintedRunFactory makeRun)
    : design_(design), makeRun_(std::move(makeRun)) {}

void DesktopPaletteTest::initTestCase() {
    prepareApplication(*qApp, design_);
    // A blinking cursor would be seen in one painting and not in the next.
    QApplication::setCursorFlashTime(0);
    light_ = QApplication::palette();
    // With Qt 6.8, the first run in a process draws the grade's glyph after a
    // wrong Check a shade apart from every later run, whatever the palette: a
    // cache filling, not a colour. That run is worked unlooked at, so that
    // every painting compared is drawn with the caches warm.
    {
        PaintedRun warmUp = makeRun_();
        QVERIFY(showActive(*warmUp.form));
        for (const PaintedStep& step : warmUp.steps) {
            step.act();
            painting(*warmUp.form);
        }
    }
    PaintedRun run = makeRun_();
    QVERIFY(showActive(*run.form));
    for (const PaintedStep& step : run.steps) {
        step.act();
        lightPaintings_.push_back(painting(*run.form));
        // The light painting is the design's own: digits in an answer field,
        // enabled or not, are black on its light cyan.
        if (!step.digitsIn.isEmpty()) {
            const auto* field = run.form->findChild<QLineEdit*>(step.digitsIn);
            QVERIFY2(field != nullptr && !field->text().isEmpty(),
                     qPrintable(step.digitsIn + QStringLiteral(" shows no digits")));
            const QRect box(field->mapTo(run.form, QPoint(0, 0)), field->size());
            int black = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    black += lightPaintings_.back().pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
                }
            }
            QVERIFY2(black > 0,
                     qPrintable(QStringLiteral("the digits in %1 are not drawn in black after %2")
                                    .arg(step.digitsIn, step.tag)));
        }
    }
}

void DesktopPaletteTest::cleanup() {
    applyDesktopPalette(light_);
}

void DesktopPaletteTest::aWindowMadeUnderADarkDesktopPaintsAsUnderTheLightOne_data() {
    QTest::addColumn<QPalette>("desktop");
    for (const DesktopPalette& desktop : darkDesktops()) {
        QTest::newRow(qPrintable(desktop.name)) << desktop.palette;
    }
}

void DesktopPaletteTest::workRun(const StepLook& look) {
    PaintedRun run = makeRun_();
    QVERIFY(showActive(*run.form));
    QCOMPARE(run.steps.size(), lightPaintings_.size());
    for (std::size_t i = 0; i < run.steps.size() && !QTest::currentTestFailed(); ++i) {
        run.steps[i].act();
        look(*run.form, lightPaintings_[i],
             QLatin1String(QTest::currentDataTag()) + QLatin1Char('/') + run.steps[i].tag);
    }
}

void DesktopPaletteTest::aWindowMadeUnderADarkDesktopPaintsAsUnderTheLightOne() {
    QFETCH(QPalette, desktop);
    applyDesktopPalette(desktop);
    // The desktop's colours are in force: a line edit of no window takes them.
    const QLineEdit outside;
    QCOMPARE(outside.palette().color(QPalette::Text), desktop.color(QPalette::Text));
    workRun([](QWidget& form, const QImage& light, const QString& tag) {
        const QString difference = paintingDifference(light, painting(form), form, tag);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    });
}

void DesktopPaletteTest::anOpenWindowPaintsAlikeWhenTheDesktopTurnsDarkAndBack_data() {
    aWindowMadeUnderADarkDesktopPaintsAsUnderTheLightOne_data();
}

void DesktopPaletteTest::anOpenWindowPaintsAlikeWhenTheDesktopTurnsDarkAndBack() {
    QFETCH(QPalette, desktop);
    workRun([this, &desktop](QWidget& form, const QImage& light, const QString& tag) {
        const std::array<std::pair<const QPalette*, const char*>, 3> turns = {{
            {&light_, " (light)"},
            {&desktop, " (turned dark)"},
            {&light_, " (light again)"},
        }};
        for (const auto& [palette, when] : turns) {
            applyDesktopPalette(*palette);
            const QString difference =
                paintingDifference(light, painting(form), form, tag + QLatin1String(when));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    });
}

int runDesktopThemeCheck(int argc, char** argv, const drill::WindowDesign& design,
                         const PaintedRunFactory& makeRun, const QString& mode) {
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const qsizetype colon = mode.indexOf(QLatin1Char(':'));
    const QString action = mode.left(colon);
    const QDir folder(mode.mid(colon + 1));
    if (colon < 0 || (action != QStringLiteral("record") && action != QStringLiteral("compare"))) {
        out << "DRILL_THEME_PAINTINGS is record:FOLDER or compare:FOLDER, not " << mode << '\n';
        return 2;
    }
    const QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    if (action == QStringLiteral("compare")) {
        const QColor window = QApplication::palette().color(QPalette::Window);
        if (window.lightness() >= 128) {
            const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                   QStringLiteral("/platformthemes/libq") + theme +
                                   QStringLiteral(".so");
            out << "The platform theme \"" << theme
                << "\" gave no dark palette (the window colour is " << window.name() << "). "
                << (QFileInfo::exists(plugin)
                        ? QStringLiteral("Its plugin %1 is installed, but did not load or did not "
                                         "take the dark style (GTK_THEME=%2).")
                              .arg(plugin, qEnvironmentVariable("GTK_THEME"))
                        : QStringLiteral("Its plugin %1 is not installed: Debian's package "
                                         "qt6-gtk-platformtheme, which tools/setup.sh --test "
                                         "installs.")
                              .arg(plugin))
                << '\n';
            return 2;
        }
    }
    prepareApplication(app, design);
    QApplication::setCursorFlashTime(0);
    PaintedRun run = makeRun();
    if (!showActive(*run.form)) {
        out << "The window did not become active on the X server\n";
        return 2;
    }
    int failures = 0;
    for (const PaintedStep& step : run.steps) {
        step.act();
        const QImage now = painting(*run.form);
        QString file = step.tag;
        const QString path = folder.absoluteFilePath(
            file.replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png"));
        if (action == QStringLiteral("record")) {
            if (!now.save(path)) {
                out << "Cannot write " << path << '\n';
                return 2;
            }
            continue;
        }
        const QImage recorded(path);
        if (recorded.isNull()) {
            out << "No painting recorded as " << path << '\n';
            return 2;
        }
        const QString difference =
            paintingDifference(recorded.convertToFormat(QImage::Format_RGB32), now, *run.form,
                               theme + QLatin1Char('/') + step.tag);
        if (difference.isEmpty()) {
            out << "PASS   " << step.tag << '\n';
        } else {
            out << "FAIL!  " << difference << '\n';
            ++failures;
        }
    }
    out.flush();
    return failures == 0 ? 0 : 1;
}

}  // namespace drillqt::testing
