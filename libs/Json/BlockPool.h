#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace JsonBox {
namespace detail {

/// Blocks of one size and alignment, for the members of objects, which come and go by the hundred
/// thousand when a player's state is read. Taking and giving back a block costs a few instructions,
/// where the general heap costs a hundred, and neighbouring members lie close together.
///
/// Each thread hands out from a free list and a slab of its own, so no lock is taken on the way; a block
/// given back goes to the list of the thread that gives it back. Slabs stay for the life of the process,
/// and a thread that ends leaves its free blocks to the next thread that runs short.
class BlockPool {
public:
    BlockPool(std::size_t size, std::size_t alignment);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    /// The pool of blocks of this size and alignment, made on first use and never destroyed.
    template <std::size_t Size, std::size_t Alignment>
    static BlockPool& of()
    {
        static BlockPool& pool = *new BlockPool(Size, Alignment);
        return pool;
    }

    void* take();
    void give(void* block) noexcept;

    /// Blocks carved from slabs so far, whether in use or free; for tests.
    std::size_t carved();

    struct FreeBlock;
    /// One thread's blocks of one pool: its free list and what is left of its slab.
    struct Shelf {
        FreeBlock* free = nullptr;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
    };
    /// Hands a thread's free blocks, and what is left of its slab, to the threads that run short.
    void leave(Shelf& shelf);

private:
    Shelf& shelf();
    void refill(Shelf& shelf);
    /// Puts a chain of free blocks in front of the common list.
    void orphan(FreeBlock* head);

    /// Bytes a block, enough for the size, the alignment and a link.
    const std::size_t _size;
    const std::size_t _alignment;
    /// The pool's own slot in every thread's table of shelves.
    const std::size_t _index;

    std::mutex _lock;
    FreeBlock* _orphans = nullptr;
    /// Kept so that no slab looks lost to a leak checker.
    std::vector<void*> _slabs;
    std::size_t _carved = 0;
};

/// Gives single nodes from a pool of their size and leaves arrays to the general heap.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count == 1)
            return static_cast<T*>(BlockPool::of<sizeof(T), alignof(T)>().take());
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* pointer, std::size_t count) noexcept
    {
        if (count == 1)
            BlockPool::of<sizeof(T), alignof(T)>().give(pointer);
        else
            std::allocator<T>().deallocate(pointer, count);
    }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace detail
} // namespace JsonBox
