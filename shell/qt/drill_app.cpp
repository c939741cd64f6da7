// SPDX-License-Identifier: MIT
#include "shell/qt/drill_app.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <mutex>
#include <string_view>

#include "shell/qt/drill_palette.h"
#include "shell/qt/drill_style.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/title_bar.h"

namespace drillqt {
namespace {

// Faces the window tables name that Linux desktops lack, mapped to faces of
// about the same width, so that fixed-size labels still hold their captions.
// Faces with a metric twin (Arial, Courier New) are matched by the system
// already.
void installFontSubstitutes() {
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                    QStringLiteral("Liberation Sans")});
        // An antiqua is a roman serif face.
        QFont::insertSubstitutions(QStringLiteral("Antiqua"), {QStringLiteral("Book Antiqua"),
                                                               QStringLiteral("Palatino Linotype"),
                                                               QStringLiteral("Liberation Serif")});
    });
}

}  // namespace

void prepareApplication(QApplication& app) {
    // The application takes the style over.
    QApplication::setStyle(new DrillStyle);
    // Fusion's own palette follows the desktop's colour scheme, dark included.
    app.setPalette(lightPalette());
    installFontSubstitutes();
    keepACloseButton();
}

void prepareApplication(QApplication& app, const drill::WindowDesign& design) {
    prepareApplication(app);
    // The desktop finds the program's entry, and with it its name and icon, by
    // the application id. It is set before the window is first shown, when a
    // Wayland compositor reads it.
    if (!design.desktopId.empty()) {
        QGuiApplication::setDesktopFileName(toQString(design.desktopId));
    }
}

}  // namespace drillqt
