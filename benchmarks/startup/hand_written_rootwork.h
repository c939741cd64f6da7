// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace drillbench {

// Rootwork's window as it stands after its load, written by hand as a Qt
// program without a table would write it: the same widgets of the same kinds,
// places, fonts, captions, colours, Tab order and names, the self-sizing
// labels at the sizes they measure on the machine docs/performance.md names.
// Only the table, the builder and the drill are missing. Fills form, a window
// made with Form1's title-bar buttons, in an application prepared with the
// programs' look.
void buildHandWrittenRootwork(QWidget& form);

}  // namespace drillbench
