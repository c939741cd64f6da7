// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <span>
#include <vector>

#include "shell/control_spec.h"

class QLabel;
class QTimer;

namespace drillqt {

// &H00BBGGRR& to the colour it names.
QColor toQColor(drill::Colour colour);
// Twips to whole pixels, to the nearest one.
int toPixels(double twips);
// The client area of the window Form1, in pixels.
QSize formSize();
// The row's font: face, size in points, weight, italic and underline.
QFont fontOf(const drill::ControlSpec& row);
Qt::Alignment horizontalAlignment(drill::Align align);

// A rounded outline drawn over the window: either a square of the smaller side
// centred in its box, or a bar filling its box. Its border lies inside the
// outline, so the outline never spills out of the box.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    ShapeWidget(const drill::ControlSpec& row, QWidget* parent);

    // The outline in the widget's own pixels.
    QRect outline() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drill::ShapeForm form_ = drill::ShapeForm::RoundedRectangle;
    drill::Colour fill_ = drill::kTransparent;
    drill::Colour border_ = drill::kTransparent;
    int borderPixels_ = 0;
};

// One control as it was made: its row of the window's table and what stands
// for it.
struct BuiltControl {
    drill::ControlSpec row;
    QWidget* widget = nullptr;
    QTimer* timer = nullptr;
};

// Makes the children of the window form from its control table, in table order,
// and chains the focusable ones into the Tab order by tab index. Text boxes,
// buttons and frames stand in front of everything else, shapes without fill in
// front of labels and filled shapes; within each layer later rows stand in
// front. Each widget sits where its row places
// it; a self-sizing label is not measured here.
std::vector<BuiltControl> buildControls(QWidget& form, std::span<const drill::ControlSpec> rows);

// Gives each named control its accessible name; a name for a control that was
// not built is passed over.
void nameControls(std::span<const BuiltControl> built,
                  std::span<const drill::AccessibleName> names);

// A label with an accessible name is read by that name and no longer by its
// caption, so the caption, the value it shows ("4,5"), becomes its
// description. Called again whenever the caption changes.
void describeNamedLabelByCaption(QLabel& label);

}  // namespace drillqt
