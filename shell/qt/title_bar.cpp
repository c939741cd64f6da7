// SPDX-License-Identifier: MIT
#include "shell/qt/title_bar.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace drillqt {
namespace {

// How long the portal may take to answer before the program goes on without
// it; a desktop that has one answers in milliseconds.
constexpr int kPortalTimeoutMilliseconds = 1000;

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

// Whether the portal gives GNOME's button layout, asked as Qt's GNOME title
// bar asks it.
bool portalGivesTheButtonLayout() {
    QDBusMessage read = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    read << QStringLiteral("org.gnome.desktop.wm.preferences") << QStringLiteral("button-layout");
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(read, QDBus::Block, kPortalTimeoutMilliseconds);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

}  // namespace

void keepACloseButton() {
    if (QGuiApplication::platformName() != QStringLiteral("wayland") ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION") || !onGnome()) {
        return;
    }
    if (!portalGivesTheButtonLayout()) {
        // Read as the first window is shown.
        qputenv("QT_WAYLAND_DECORATION", QByteArrayLiteral("bradient"));
    }
}

}  // namespace drillqt
