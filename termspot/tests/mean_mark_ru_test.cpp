// SPDX-License-Identifier: MIT
#include "termspot/tests/mean_mark_test.h"

int main(int argc, char** argv) {
    return termspot::testing::runMeanMarkTest(argc, argv, "ru_RU.UTF-8", ",");
}
