// SPDX-License-Identifier: MIT
#include "shell/qt/testing/accessibility_probe.h"

#include <QAccessibleBridge>
#include <QLabel>
#include <QtGlobal>
#include <QtPlugin>

#include <algorithm>
#include <string>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include "shell/qt/qt_text.h"
#include "shell/reader_wording.h"
#include "shell/spoken_equation.h"

namespace drillqt::testing {
namespace {

std::vector<HeardEvent>& heard() {
    static std::vector<HeardEvent> events;
    return events;
}

bool& listening() {
    static bool on = false;
    return on;
}

class RecordingBridge;

// Qt keeps the bridge it asked for to the end and deletes it only when its
// platform cleans up; whichever comes first, that or the end of the program,
// frees it, and never both.
RecordingBridge* madeBridge = nullptr;

bool isTextEvent(QAccessible::Event type) {
    return type == QAccessible::TextCaretMoved || type == QAccessible::TextInserted ||
           type == QAccessible::TextRemoved || type == QAccessible::TextUpdated;
}

bool isKept(QAccessible::Event type) {
    return type == QAccessible::Focus || type == QAccessible::NameChanged ||
           type == QAccessible::DescriptionChanged || type == QAccessible::Alert ||
           isTextEvent(type)
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
           || type == QAccessible::Announcement
#endif
        ;
}

QString messageOf(QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::TextInserted:
            return static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        case QAccessible::TextRemoved:
            return static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        case QAccessible::TextUpdated:
            return static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement:
            return static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
        default:
            return {};
    }
}

// Qt hands every accessibility event to the bridges it finds among its plugins,
// whether or not a platform screen reader is running; this one keeps the focus
// moves, the name and description changes, the alerts and announcements, and the
// changes of text and caret, which a screen reader may take for the focus
// arriving.
class RecordingBridge final : public QAccessibleBridge {
public:
    ~RecordingBridge() override { madeBridge = nullptr; }

    void setRootObject(QAccessibleInterface* /*root*/) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (!listening() || !isKept(event->type())) {
            return;
        }
        QAccessibleInterface* source = event->accessibleInterface();
        QObject* object = event->object();
        heard().push_back({event->type(), object,
                           object != nullptr ? object->objectName() : QString(),
                           source != nullptr ? source->text(QAccessible::Name) : QString(),
                           source != nullptr ? source->text(QAccessible::Description) : QString(),
                           messageOf(event)});
    }
};

struct FreeTheBridgeAtExit {
    ~FreeTheBridgeAtExit() { delete madeBridge; }
} freeTheBridgeAtExit;

}  // namespace

// Compiled into the test program as a static plugin, so that Qt finds it without
// a plugin directory.
class RecordingBridgePlugin final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "accessibility_probe.json")
public:
    QAccessibleBridge* create(const QString& /*key*/) override {
        // Qt asks once, for the one key the plugin has.
        madeBridge = new RecordingBridge;
        return madeBridge;
    }
};

QString accessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface != nullptr ? interface->text(which) : QStringLiteral("(no interface)");
}

QString toldAfterName(const QString& name, const QString& description) {
    const std::string named = name.toStdString();
    return toQString(
        drill::noteThenDescription(drill::noteInName(named), description.toStdString()));
}

QString toldAfterName(QWidget* widget) {
    return toldAfterName(accessibleText(widget, QAccessible::Name),
                         accessibleText(widget, QAccessible::Description));
}

void startListening() {
    heard().clear();
    listening() = true;
}

std::vector<HeardAlert> alertsHeard() {
    std::vector<HeardAlert> alerts;
    for (const HeardEvent& event : heard()) {
        if (event.type == QAccessible::Alert) {
            alerts.push_back({event.source, event.name});
        }
    }
    return alerts;
}

bool isTextChange(const HeardEvent& event) {
    return isTextEvent(event.type) &&
           !(event.type == QAccessible::TextInserted && event.message.isEmpty());
}

std::vector<HeardAnnouncement> announcementsHeard() {
    std::vector<HeardAnnouncement> announcements;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    for (const HeardEvent& event : heard()) {
        if (event.type == QAccessible::Announcement) {
            announcements.push_back({event.source, event.message});
        }
    }
#endif
    return announcements;
}

std::vector<HeardEvent> eventsHeard() {
    return heard();
}

QString equationOnScreen(QWidget& form, std::span<const std::string_view> labels) {
    struct Shown {
        int x;
        std::string_view label;
        std::string caption;
    };
    std::vector<Shown> row;
    for (const std::string_view label : labels) {
        const auto* widget = form.findChild<QLabel*>(toQString(label));
        if (widget != nullptr) {
            row.push_back(
                {widget->mapTo(&form, QPoint(0, 0)).x(), label, widget->text().toStdString()});
        }
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const Shown& a, const Shown& b) { return a.x < b.x; });
    std::vector<drill::RowCaption> captions;
    for (const Shown& shown : row) {
        captions.push_back({shown.label, shown.caption});
    }
    return QString::fromStdString(drill::spokenEquation(captions));
}

}  // namespace drillqt::testing

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

#include "accessibility_probe.moc"
