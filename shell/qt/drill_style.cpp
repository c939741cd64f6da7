// SPDX-License-Identifier: MIT
#include "shell/qt/drill_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "shell/qt/drill_palette.h"

namespace drillqt {
namespace {

// Every control inherits every role from its window, so a role that is set
// says nothing; a face other than the standard one does.
bool hasOwnButtonColour(const QStyleOption& option, const QWidget* widget) {
    const QPalette& palette = widget != nullptr ? widget->palette() : option.palette;
    return palette.color(QPalette::Active, QPalette::Button) != standardButtonFace();
}

// A flat panel in the button's colour, darker while pressed, outlined in the
// highlight colour while it has the focus or is the default button.
void paintColouredPanel(const QStyleOption& option, QPainter& painter) {
    const QColor colour = option.palette.color(QPalette::Active, QPalette::Button);
    const bool pressed = (option.state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool isDefault =
        button != nullptr && button->features.testFlag(QStyleOptionButton::DefaultButton);
    const bool focused = (option.state & QStyle::State_HasFocus) != 0;
    const QColor outline = focused || isDefault
                               ? option.palette.color(QPalette::Active, QPalette::Highlight)
                               : colour.darker(170);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(pressed ? colour.darker(115) : colour);
    painter.drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.restore();
}

}  // namespace

DrillStyle::DrillStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void DrillStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelButtonCommand && option != nullptr && painter != nullptr &&
        hasOwnButtonColour(*option, widget)) {
        paintColouredPanel(*option, *painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace drillqt
