// SPDX-License-Identifier: MIT
#pragma once

#include <QRectF>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/drill_view.h"
#include "shell/qt/control_builder.h"

class QLabel;
class QObject;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace drillqt {

// The DrillView of a window whose controls are real widgets. Each control keeps
// its place and size in twips, left fractional if need be; its widget stands at
// the nearest whole pixels. A self-sizing label takes the size of its caption in
// its font as soon as either changes while its window is shown. Before the
// window is first shown, a label is measured only once its size is read or the
// window shows (fitPendingLabels), so that a program's load never sets up the
// fonts it replaces; each label's size is the same as if it had been measured
// at every change.
class WidgetDrillView final : public drill::DrillView {
public:
    explicit WidgetDrillView(std::span<const BuiltControl> built);

    void setCaption(std::string_view control, std::string_view caption) override;
    std::string getCaption(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    std::string getText(std::string_view control) const override;
    void setVisible(std::string_view control, bool visible) override;
    void setEnabled(std::string_view control, bool enabled) override;
    void setFocus(std::string_view control) override;
    double getLeft(std::string_view control) const override;
    void setLeft(std::string_view control, double twips) override;
    double getWidth(std::string_view control) const override;
    void setWidth(std::string_view control, double twips) override;
    void setFontName(std::string_view control, std::string_view face) override;
    void setFontSize(std::string_view control, double points) override;
    double getFontSize(std::string_view control) const override;
    void setTimerEnabled(bool enabled) override;
    void setDescription(std::string_view control, std::string_view text) override;
    void setNameNote(std::string_view control, std::string_view note) override;
    void announce(std::string_view control) override;

    // Measures the self-sizing labels whose caption or font changed since they
    // were last measured; the window calls it as it is shown.
    void fitPendingLabels() const;

    // Routes the clicks of the window's buttons, the text changes of its text
    // boxes and the ticks of Timer1 to the cycle, for as long as context lives.
    void connectCycle(drill::DrillCycle& cycle, const QObject& context) const;

    // The names of the window's controls, in table order.
    std::vector<std::string> controlNames() const;
    // The control's place and size in twips, as the view keeps them: relative
    // to its parent, fractional if need be. Empty for a name the window does
    // not have.
    std::optional<QRectF> placeInTwips(std::string_view name) const;

private:
    struct Control {
        std::string name;
        drill::ControlKind kind = drill::ControlKind::Label;
        bool autoSize = false;
        QWidget* widget = nullptr;
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        QPushButton* button = nullptr;
        QTimer* timer = nullptr;
        // The accessible name the window's table gives, which a note follows.
        QString accessibleName;
        double left = 0;
        double top = 0;
        // A self-sizing label's size is its caption's, measured when first
        // read, as Qt keeps its own size hints.
        mutable double width = 0;
        mutable double height = 0;
        // The row's own height, which an empty self-sizing caption keeps.
        double tableHeight = 0;
        // A self-sizing label whose caption or font changed while its window
        // was not shown, and which has not been measured since.
        mutable bool fitPending = false;
    };

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    // Null for a name the window does not have.
    const Control* find(std::string_view name) const;
    // A name the window does not have is a fault of the caller:
    // std::out_of_range, naming it.
    std::size_t indexOf(std::string_view name) const;
    Control& require(std::string_view name) { return controls_[indexOf(name)]; }
    const Control& require(std::string_view name) const { return controls_[indexOf(name)]; }
    static void place(const Control& control);
    // A self-sizing label's caption or font has changed.
    static void captionChanged(Control& control);
    static void fitCaption(const Control& control);
    static void fitIfPending(const Control& control);

    std::vector<Control> controls_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
    QTimer* timer_ = nullptr;
};

}  // namespace drillqt
