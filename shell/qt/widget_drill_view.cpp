// SPDX-License-Identifier: MIT
#include "shell/qt/widget_drill_view.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <stdexcept>
#include <string>
#include <utility>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include "shell/qt/qt_text.h"
#include "shell/reader_wording.h"

namespace drillqt {

WidgetDrillView::WidgetDrillView(std::span<const BuiltControl> built) {
    controls_.reserve(built.size());
    for (const BuiltControl& made : built) {
        Control control;
        control.name = std::string(made.row.name);
        control.kind = made.row.kind;
        control.autoSize = made.row.autoSize && made.row.kind == drill::ControlKind::Label;
        control.widget = made.widget;
        control.label = qobject_cast<QLabel*>(made.widget);
        control.edit = qobject_cast<QLineEdit*>(made.widget);
        control.button = qobject_cast<QPushButton*>(made.widget);
        control.timer = made.timer;
        if (made.widget != nullptr) {
            control.accessibleName = made.widget->accessibleName();
        }
        control.left = made.row.left;
        control.top = made.row.top;
        control.width = made.row.width;
        control.height = made.row.height;
        control.tableHeight = made.row.height;
        if (made.timer != nullptr && timer_ == nullptr) {
            timer_ = made.timer;
        }
        index_.emplace(control.name, controls_.size());
        controls_.push_back(std::move(control));
    }
    // Every self-sizing label is measured once its size is read or its window
    // shows.
    for (Control& control : controls_) {
        captionChanged(control);
    }
}

void WidgetDrillView::connectCycle(drill::DrillCycle& cycle, const QObject& context) const {
    for (const Control& control : controls_) {
        const std::string name = control.name;
        if (control.button != nullptr) {
            QObject::connect(control.button, &QPushButton::clicked, &context,
                             [&cycle, name] { cycle.click(name); });
        }
        if (control.edit != nullptr) {
            QObject::connect(control.edit, &QLineEdit::textChanged, &context,
                             [&cycle, name] { cycle.textChanged(name); });
        }
    }
    if (timer_ != nullptr) {
        QObject::connect(timer_, &QTimer::timeout, &context, [&cycle] { cycle.tick(); });
    }
}

std::vector<std::string> WidgetDrillView::controlNames() const {
    std::vector<std::string> names;
    names.reserve(controls_.size());
    for (const Control& control : controls_) {
        names.push_back(control.name);
    }
    return names;
}

std::optional<QRectF> WidgetDrillView::placeInTwips(std::string_view name) const {
    const Control* control = find(name);
    if (control == nullptr) {
        return std::nullopt;
    }
    fitIfPending(*control);
    return QRectF(control->left, control->top, control->width, control->height);
}

const WidgetDrillView::Control* WidgetDrillView::find(std::string_view name) const {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : &controls_[found->second];
}

std::size_t WidgetDrillView::indexOf(std::string_view name) const {
    const auto found = index_.find(name);
    if (found == index_.end()) {
        throw std::out_of_range("DrillView: the window has no control named " + std::string(name));
    }
    return found->second;
}

void WidgetDrillView::place(const Control& control) {
    if (control.widget != nullptr) {
        control.widget->setGeometry(toPixels(control.left), toPixels(control.top),
                                    toPixels(control.width), toPixels(control.height));
    }
}

void WidgetDrillView::captionChanged(Control& control) {
    if (!control.autoSize || control.label == nullptr) {
        return;
    }
    // A window not shown yet draws nothing, and its program's load may still
    // change the label's font: the label waits to be read or shown.
    if (control.label->window()->isVisible()) {
        fitCaption(control);
    } else {
        control.fitPending = true;
    }
}

void WidgetDrillView::fitCaption(const Control& control) {
    control.fitPending = false;
    if (control.label->text().isEmpty()) {
        // QLabel keeps one character's room for an empty caption; an empty label
        // of the drills has no width at all, and it keeps its table height. Nothing of
        // it is drawn, so its font need not be set up to measure it.
        control.width = 0;
        control.height = control.tableHeight;
    } else {
        // The label grows or shrinks to the right and down; its left and top stay.
        control.label->ensurePolished();
        const QSize size = control.label->sizeHint();
        control.width = size.width() * drill::kTwipsPerPixel;
        control.height = size.height() * drill::kTwipsPerPixel;
    }
    place(control);
}

void WidgetDrillView::fitIfPending(const Control& control) {
    if (control.fitPending) {
        fitCaption(control);
    }
}

void WidgetDrillView::fitPendingLabels() const {
    for (const Control& control : controls_) {
        fitIfPending(control);
    }
}

void WidgetDrillView::setCaption(std::string_view name, std::string_view caption) {
    Control& control = require(name);
    if (control.label != nullptr) {
        control.label->setText(toQString(caption));
        captionChanged(control);
        describeNamedLabelByCaption(*control.label);
    } else if (control.button != nullptr) {
        control.button->setText(toQString(caption));
    } else if (control.edit != nullptr) {
        control.edit->setText(toQString(caption));
    }
}

std::string WidgetDrillView::getCaption(std::string_view name) const {
    const Control& control = require(name);
    if (control.label != nullptr) {
        return control.label->text().toStdString();
    }
    if (control.button != nullptr) {
        return control.button->text().toStdString();
    }
    if (control.edit != nullptr) {
        return control.edit->text().toStdString();
    }
    return {};
}

void WidgetDrillView::setText(std::string_view name, std::string_view text) {
    const Control& control = require(name);
    if (control.edit != nullptr) {
        // QLineEdit reports the change through textChanged, as typing does.
        control.edit->setText(toQString(text));
    } else {
        setCaption(name, text);
    }
}

std::string WidgetDrillView::getText(std::string_view name) const {
    return getCaption(name);
}

void WidgetDrillView::setVisible(std::string_view name, bool visible) {
    const Control& control = require(name);
    if (control.widget != nullptr) {
        control.widget->setVisible(visible);
    }
}

void WidgetDrillView::setEnabled(std::string_view name, bool enabled) {
    const Control& control = require(name);
    if (control.widget != nullptr) {
        control.widget->setEnabled(enabled);
    } else if (control.timer == timer_) {
        setTimerEnabled(enabled);
    }
}

void WidgetDrillView::setFocus(std::string_view name) {
    const Control& control = require(name);
    if (control.widget != nullptr) {
        control.widget->setFocus(Qt::OtherFocusReason);
    }
}

double WidgetDrillView::getLeft(std::string_view name) const {
    const Control& control = require(name);
    return control.left;
}

void WidgetDrillView::setLeft(std::string_view name, double twips) {
    Control& control = require(name);
    control.left = twips;
    place(control);
}

double WidgetDrillView::getWidth(std::string_view name) const {
    const Control& control = require(name);
    fitIfPending(control);
    return control.width;
}

void WidgetDrillView::setWidth(std::string_view name, double twips) {
    Control& control = require(name);
    // The height stays the measured one; only the width is the logic's.
    fitIfPending(control);
    control.width = twips;
    place(control);
}

void WidgetDrillView::setFontName(std::string_view name, std::string_view face) {
    Control& control = require(name);
    if (control.widget == nullptr) {
        return;
    }
    QFont font = control.widget->font();
    font.setFamily(toQString(face));
    control.widget->setFont(font);
    captionChanged(control);
}

void WidgetDrillView::setFontSize(std::string_view name, double points) {
    Control& control = require(name);
    if (control.widget == nullptr || points <= 0) {
        return;
    }
    QFont font = control.widget->font();
    font.setPointSizeF(points);
    control.widget->setFont(font);
    captionChanged(control);
}

double WidgetDrillView::getFontSize(std::string_view name) const {
    const Control& control = require(name);
    if (control.widget == nullptr) {
        return 0.0;
    }
    return control.widget->font().pointSizeF();
}

void WidgetDrillView::setTimerEnabled(bool enabled) {
    if (timer_ == nullptr) {
        return;
    }
    if (enabled) {
        // start() also restarts a running timer, so the first tick is a full
        // period away.
        timer_->start();
    } else {
        timer_->stop();
    }
}

void WidgetDrillView::setDescription(std::string_view name, std::string_view text) {
    const Control& control = require(name);
    if (control.widget == nullptr) {
        return;
    }
    // A description that stays the same raises no change for a reader to speak.
    const QString description = toQString(text);
    if (control.widget->accessibleDescription() != description) {
        control.widget->setAccessibleDescription(description);
    }
}

void WidgetDrillView::setNameNote(std::string_view name, std::string_view note) {
    const Control& control = require(name);
    if (control.widget == nullptr) {
        return;
    }
    const QString named =
        toQString(drill::nameWithNote(control.accessibleName.toStdString(), note));
    // As with the description, a name that stays the same raises no change.
    if (control.widget->accessibleName() != named) {
        control.widget->setAccessibleName(named);
    }
}

void WidgetDrillView::announce(std::string_view name) {
    const Control& control = require(name);
    if (control.widget == nullptr) {
        return;
    }
    // An alert is spoken from the control's name, which for a label is its
    // caption. Qt's AT-SPI bridge passes alerts over; from Qt 6.8 on it passes
    // announcements on, which Orca speaks wherever the focus is.
    QAccessibleEvent alert(control.widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QString caption;
    if (control.label != nullptr) {
        caption = control.label->text();
    } else if (control.button != nullptr) {
        caption = control.button->text();
    }
    QAccessibleAnnouncementEvent announcement(control.widget, caption);
    QAccessible::updateAccessibility(&announcement);
#endif
}

}  // namespace drillqt
