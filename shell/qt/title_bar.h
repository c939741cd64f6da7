// SPDX-License-Identifier: MIT
#pragma once

namespace drillqt {

// Makes sure the title bar Qt draws itself on a Wayland desktop has a close
// button. Qt's GNOME title bar (Qt 6.7 and later) takes its buttons from the
// desktop portal's copy of GNOME's button layout, and draws none where the
// session has no portal, as on a GNOME installed without one; there, unless
// the user chose a title bar (QT_WAYLAND_DECORATION), Qt's plain one is
// taken, which always has its buttons (and is the only one before Qt 6.7).
// Elsewhere nothing changes: the layout GNOME gives (close only, by default)
// is the desktop's choice for every program. Called once the application
// exists and before any window is shown.
void keepACloseButton();

}  // namespace drillqt
