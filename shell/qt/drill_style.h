// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace drillqt {

// The Fusion look, except that a push button given a colour of its own is
// painted in exactly that colour: Fusion would pale it.
class DrillStyle : public QProxyStyle {
    Q_OBJECT
public:
    DrillStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace drillqt
