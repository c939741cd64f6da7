// SPDX-License-Identifier: MIT
#include "shell/qt/control_builder.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "shell/qt/qt_text.h"
#include "shell/window_frame.h"

namespace drillqt {
namespace {

using drill::ControlKind;
using drill::ControlSpec;

bool isSet(drill::Colour colour) {
    return colour != drill::kSystemColour && colour != drill::kTransparent;
}

// Sets a role in every colour group, so that a disabled or inactive control
// keeps the colours of its row.
void setRole(QPalette& palette, QPalette::ColorRole role, drill::Colour colour) {
    if (isSet(colour)) {
        palette.setColor(role, toQColor(colour));
    }
}

QLabel* makeLabel(const ControlSpec& row, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(toQString(row.caption));
    label->setAlignment(horizontalAlignment(row.align) | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    setRole(palette, QPalette::Window, row.back);
    setRole(palette, QPalette::WindowText, row.fore);
    label->setPalette(palette);
    return label;
}

QLineEdit* makeTextBox(const ControlSpec& row, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    // A text box takes a text of any length.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(toQString(row.caption));
    edit->setAlignment(horizontalAlignment(row.align) | Qt::AlignVCenter);
    QPalette palette = edit->palette();
    setRole(palette, QPalette::Base, row.back);
    setRole(palette, QPalette::Text, row.fore);
    // A disabled box still shows its text in its own colours; only typing stops.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
    }
    edit->setPalette(palette);
    return edit;
}

QPushButton* makeButton(const ControlSpec& row, QWidget* parent) {
    auto* button = new QPushButton(toQString(row.caption), parent);
    // As on Windows, Enter presses the button that has the focus, and the
    // window's default button when the focus is elsewhere (DrillWindow).
    button->setAutoDefault(true);
    button->setDefault(row.isDefault);
    QPalette palette = button->palette();
    setRole(palette, QPalette::Button, row.back);
    setRole(palette, QPalette::ButtonText, row.fore);
    button->setPalette(palette);
    return button;
}

QGroupBox* makeFrame(const ControlSpec& row, QWidget* parent) {
    auto* frame = new QGroupBox(toQString(row.caption), parent);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    setRole(palette, QPalette::Window, row.back);
    setRole(palette, QPalette::WindowText, row.fore);
    frame->setPalette(palette);
    return frame;
}

QWidget* makeWidget(const ControlSpec& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::Label:
            return makeLabel(row, parent);
        case ControlKind::TextBox:
            return makeTextBox(row, parent);
        case ControlKind::Button:
            return makeButton(row, parent);
        case ControlKind::Frame:
            return makeFrame(row, parent);
        case ControlKind::Shape:
            return new ShapeWidget(row, parent);
        case ControlKind::Timer:
            break;
    }
    return nullptr;
}

bool takesFocus(const ControlSpec& row) {
    return row.tabIndex >= 0 &&
           (row.kind == ControlKind::TextBox || row.kind == ControlKind::Button);
}

QTimer* makeTimer(const ControlSpec& row, QWidget& form) {
    auto* timer = new QTimer(&form);
    timer->setObjectName(toQString(row.name));
    timer->setInterval(row.intervalMilliseconds > 0 ? row.intervalMilliseconds
                                                    : drill::kTickMilliseconds);
    if (row.enabled) {
        timer->start();
    }
    return timer;
}

// Chains the focusable controls by ascending tab index; Qt passes over the
// hidden and disabled ones by itself.
void chainTabOrder(const std::vector<BuiltControl>& built) {
    std::vector<const BuiltControl*> chain;
    for (const BuiltControl& control : built) {
        if (control.widget != nullptr && takesFocus(control.row)) {
            chain.push_back(&control);
        }
    }
    std::stable_sort(chain.begin(), chain.end(), [](const BuiltControl* a, const BuiltControl* b) {
        return a->row.tabIndex < b->row.tabIndex;
    });
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1]->widget, chain[i]->widget);
    }
}

bool isWindowed(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::Button ||
           kind == ControlKind::Frame;
}

// A shape without fill: only its border is drawn.
bool isOutline(const ControlSpec& row) {
    return row.kind == ControlKind::Shape && !isSet(row.back);
}

// Labels and shapes are drawn on the window's own surface: text boxes, buttons
// and frames always stand in front of them, so that a verdict grown long never
// hides the button beside it. An outline hides nothing inside it, so it stands
// in front of the labels and filled shapes, and the grade's frame is drawn
// whole over the grade. Within each layer the later row stands in front.
void stackLayers(const std::vector<BuiltControl>& built) {
    for (const BuiltControl& control : built) {
        if (control.widget != nullptr && isOutline(control.row)) {
            control.widget->raise();
        }
    }
    for (const BuiltControl& control : built) {
        if (control.widget != nullptr && isWindowed(control.row.kind)) {
            control.widget->raise();
        }
    }
}

}  // namespace

QColor toQColor(drill::Colour colour) {
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / drill::kTwipsPerPixel));
}

QSize formSize() {
    return {toPixels(drill::kClientWidthTwips), toPixels(drill::kClientHeightTwips)};
}

QFont fontOf(const ControlSpec& row) {
    QFont font(toQString(row.fontFace));
    if (row.fontSize > 0) {
        font.setPointSizeF(row.fontSize);
    }
    font.setWeight(static_cast<QFont::Weight>(row.weight));
    font.setItalic(row.italic);
    font.setUnderline(row.underline);
    return font;
}

Qt::Alignment horizontalAlignment(drill::Align align) {
    switch (align) {
        case drill::Align::Left:
            return Qt::AlignLeft;
        case drill::Align::Right:
            return Qt::AlignRight;
        case drill::Align::Centre:
            return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

ShapeWidget::ShapeWidget(const ControlSpec& row, QWidget* parent)
    : QWidget(parent),
      form_(row.shapeForm),
      fill_(row.back),
      border_(row.fore),
      borderPixels_(row.borderPixels) {
    // The shape is drawn over whatever lies behind it and takes no clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect ShapeWidget::outline() const {
    if (form_ != drill::ShapeForm::RoundedSquare) {
        return rect();
    }
    const int side = std::min(width(), height());
    return QRect((width() - side) / 2, (height() - side) / 2, side, side);
}

void ShapeWidget::paintEvent(QPaintEvent* /*event*/) {
    const bool hasBorder = isSet(border_) && borderPixels_ > 0;
    if (!hasBorder && !isSet(fill_)) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = outline();
    const double pen = hasBorder ? borderPixels_ : 0.0;
    // The pen is centred on the path; half of it inwards keeps the border inside.
    const QRectF path = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    const double radius = std::min(box.width(), box.height()) / 6.0;
    painter.setPen(hasBorder ? QPen(toQColor(border_), pen) : QPen(Qt::NoPen));
    painter.setBrush(isSet(fill_) ? QBrush(toQColor(fill_)) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(path, radius, radius);
}

std::vector<BuiltControl> buildControls(QWidget& form, std::span<const ControlSpec> rows) {
    std::vector<BuiltControl> built;
    built.reserve(rows.size());
    for (const ControlSpec& row : rows) {
        BuiltControl control{row};
        if (row.kind == ControlKind::Timer) {
            control.timer = makeTimer(row, form);
            built.push_back(control);
            continue;
        }
        QWidget* parent = &form;
        if (!row.parent.empty()) {
            const auto found = std::find_if(built.begin(), built.end(), [&](const BuiltControl& c) {
                return c.row.name == row.parent && c.widget != nullptr;
            });
            if (found != built.end()) {
                parent = found->widget;
            }
        }
        QWidget* widget = makeWidget(row, parent);
        widget->setObjectName(toQString(row.name));
        if (!row.fontFace.empty()) {
            widget->setFont(fontOf(row));
        }
        widget->setFocusPolicy(takesFocus(row) ? Qt::StrongFocus : Qt::NoFocus);
        widget->setGeometry(toPixels(row.left), toPixels(row.top), toPixels(row.width),
                            toPixels(row.height));
        widget->setEnabled(row.enabled);
        widget->setVisible(row.visible);
        control.widget = widget;
        built.push_back(control);
    }
    stackLayers(built);
    chainTabOrder(built);
    return built;
}

void nameControls(std::span<const BuiltControl> built,
                  std::span<const drill::AccessibleName> names) {
    for (const drill::AccessibleName& entry : names) {
        const auto found = std::find_if(built.begin(), built.end(), [&](const BuiltControl& c) {
            return c.row.name == entry.control && c.widget != nullptr;
        });
        if (found != built.end()) {
            found->widget->setAccessibleName(toQString(entry.name));
            if (auto* label = qobject_cast<QLabel*>(found->widget)) {
                describeNamedLabelByCaption(*label);
            }
        }
    }
}

void describeNamedLabelByCaption(QLabel& label) {
    if (!label.accessibleName().isEmpty() && label.accessibleDescription() != label.text()) {
        label.setAccessibleDescription(label.text());
    }
}

}  // namespace drillqt
