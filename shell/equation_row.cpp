#include "shell/equation_row.h"

namespace drill {

void layoutEquationRow(DrillView& view, std::span<const std::string_view> labels) {
    if (labels.empty()) {
        return;
    }
    float total = 0.0f;
    for (const std::string_view label : labels) {
        total += static_cast<float>(view.getWidth(label));
    }
    view.setLeft(labels.front(), (kEquationRowWidthTwips - total) / 2.0f);
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const std::string_view before = labels[i - 1];
        view.setLeft(labels[i], view.getLeft(before) + view.getWidth(before));
    }
}

}  // namespace drill
