// SPDX-License-Identifier: MIT
#include "reliability/heap_use.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

// Every form of the global operator new and delete, counting the blocks in use
// and their usable bytes. The sizes come from malloc_usable_size, so a delete
// without a size is counted as exactly as a sized one.

namespace {

std::atomic<std::int64_t> blocksInUse{0};
std::atomic<std::int64_t> bytesInUse{0};

void* counted(void* block) {
    if (block != nullptr) {
        blocksInUse.fetch_add(1, std::memory_order_relaxed);
        bytesInUse.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block)),
                             std::memory_order_relaxed);
    }
    return block;
}

void release(void* block) noexcept {
    if (block != nullptr) {
        blocksInUse.fetch_sub(1, std::memory_order_relaxed);
        bytesInUse.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)),
                             std::memory_order_relaxed);
        std::free(block);
    }
}

void* allocate(std::size_t size) {
    void* block = counted(std::malloc(size == 0 ? 1 : size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    void* block = nullptr;
    const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    if (posix_memalign(&block, align, size == 0 ? 1 : size) != 0) {
        throw std::bad_alloc();
    }
    return counted(block);
}

}  // namespace

namespace reliability {

HeapUse heapInUse() {
    return {blocksInUse.load(std::memory_order_relaxed),
            bytesInUse.load(std::memory_order_relaxed)};
}

}  // namespace reliability

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    release(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    release(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    release(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    release(block);
}
