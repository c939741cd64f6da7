// SPDX-License-Identifier: MIT
#include "termspot/tests/mean_mark_test.h"

int main(int argc, char** argv) {
    return termspot::testing::runMeanMarkTest(argc, argv, "en_US.UTF-8", ".");
}
