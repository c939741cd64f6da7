// SPDX-License-Identifier: MIT
// Compiled into each launcher beside the program's own main.cpp, which is left
// as it is: the hook is set while the launcher starts, before main runs, so
// the program makes its application, window and first paint just as it does
// for a pupil, and then quits.
#include "benchmarks/startup/quit_after_first_paint.h"

namespace {

struct QuitHook {
    QuitHook() { drillbench::quitAfterFirstPaint(); }
};

[[maybe_unused]] const QuitHook quitHook;

}  // namespace
