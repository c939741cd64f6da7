// SPDX-License-Identifier: MIT
#include "shell/qt/drill_palette.h"

#include <QtGlobal>

#include <array>

namespace drillqt {
namespace {

// One role in the three colour groups, as #AARRGGBB. Active and inactive
// windows look alike; a disabled control is greyed.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb active;
    QRgb inactive;
    QRgb disabled;
};

constexpr std::array kLightRoles = {
    RoleColours{QPalette::WindowText, 0xFF000000, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF},
    RoleColours{QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Midlight, 0xFFCACACA, 0xFFCACACA, 0xFFCACACA},
    RoleColours{QPalette::Dark, 0xFF9F9F9F, 0xFF9F9F9F, 0xFFBEBEBE},
    RoleColours{QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8, 0xFFB8B8B8},
    RoleColours{QPalette::Text, 0xFF000000, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::ButtonText, 0xFF000000, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::Base, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFEFEFEF},
    RoleColours{QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF},
    RoleColours{QPalette::Shadow, 0xFF767676, 0xFF767676, 0xFFB1B1B1},
    RoleColours{QPalette::Highlight, 0xFF308CC6, 0xFF308CC6, 0xFF919191},
    RoleColours{QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Link, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF},
    RoleColours{QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF, 0xFFFF00FF},
    RoleColours{QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7, 0xFFF7F7F7},
    RoleColours{QPalette::NoRole, 0xFF000000, 0xFF000000, 0xFF000000},
    RoleColours{QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC, 0xFFFFFFDC},
    RoleColours{QPalette::ToolTipText, 0xFF000000, 0xFF000000, 0xFF000000},
    RoleColours{QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    RoleColours{QPalette::Accent, 0xFF308CC6, 0xFF308CC6, 0xFF919191},
#endif
};
static_assert(kLightRoles.size() == QPalette::NColorRoles, "every role has its colours");

}  // namespace

QPalette lightPalette() {
    QPalette palette;
    for (const RoleColours& row : kLightRoles) {
        palette.setColor(QPalette::Active, row.role, QColor::fromRgba(row.active));
        palette.setColor(QPalette::Inactive, row.role, QColor::fromRgba(row.inactive));
        palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
    return palette;
}

QColor standardButtonFace() {
    static const QColor face = lightPalette().color(QPalette::Active, QPalette::Button);
    return face;
}

}  // namespace drillqt
