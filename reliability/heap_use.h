// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace reliability {

// The blocks and bytes of the heap in use now, as counted by the replacement of
// the global operator new and delete that a test program links with
// heap_use.cpp.
struct HeapUse {
    std::int64_t blocks = 0;
    std::int64_t bytes = 0;
};

HeapUse heapInUse();

}  // namespace reliability
