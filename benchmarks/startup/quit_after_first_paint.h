// SPDX-License-Identifier: MIT
#pragma once

namespace drillbench {

// Makes the application that is about to be created quit as soon as its first
// window has been painted: call before the QApplication is made. The window's
// first paint is the moment a pupil first sees it; the quit is queued behind
// that paint, so the painting and its flush to the screen are complete before
// the event loop returns.
void quitAfterFirstPaint();

}  // namespace drillbench
