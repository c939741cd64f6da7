// SPDX-License-Identifier: MIT
// The one source of drill_qt_precompiled, whose precompiled Qt Widgets header
// the Qt tests and benchmarks are compiled with (cmake/DrillTargets.cmake).
// It holds nothing of its own.
