// SPDX-License-Identifier: MIT
#pragma once

namespace termspot::testing {

// Runs the mean-mark test under the given regional settings, which must be in
// place before the application starts; the mean 4.5 must read with separator.
int runMeanMarkTest(int argc, char** argv, const char* locale, const char* separator);

}  // namespace termspot::testing
