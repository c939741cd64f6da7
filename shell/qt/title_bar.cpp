// SPDX-License-Identifier: MIT
#include "shell/qt/title_bar.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace drillqt {
namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");

bool onGnome() {
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& desktop : desktops) {
        if (desktop.compare(QStringLiteral("GNOME"), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// Whether a portal runs on the session bus or the bus can start one. Qt's
// GNOME title bar waits for the portal's answer, which one the bus has to
// start first may take a second or two to give, so the portal is not asked
// here, only looked for.
bool portalReachable() {
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (bus == nullptr) {
        return false;
    }
    return bus->isServiceRegistered(kPortal).value() ||
           bus->activatableServiceNames().value().contains(kPortal);
}

}  // namespace

void keepACloseButton() {
    if (QGuiApplication::platformName() != QStringLiteral("wayland") ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION") || !onGnome()) {
        return;
    }
    if (!portalReachable()) {
        // Read as the first window is shown.
        qputenv("QT_WAYLAND_DECORATION", QByteArrayLiteral("bradient"));
    }
}

}  // namespace drillqt
