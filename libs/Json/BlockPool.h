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
/// given back goes to the list of the thread that gives it back. A thread keeps a few hundred free
/// blocks at most and hands the rest, in batches, to the threads that run short, as it does with all of
/// them when it ends; so a thread that reads what another frees does not carve slab after slab, and many
/// idle threads do not each sit on a state's worth of blocks. Slabs stay for the life of the process.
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

    /// The free blocks a thread keeps before it hands them on.
    static constexpr std::size_t kKeptBlocks = 512;

    struct FreeBlock;
    /// A chain of free blocks.
    struct Batch {
        FreeBlock* first = nullptr;
        std::size_t count = 0;
    };
    /// One thread's blocks of one pool: its free list and what is left of its slab.
    struct Shelf {
        Batch free;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
    };
    /// Hands a thread's free blocks, and what is left of its slab, to the threads that run short.
    void leave(Shelf& shelf);

private:
    Shelf& shelf();
    void refill(Shelf& shelf);
    /// Puts a chain of free blocks among the common batches.
    void handOn(Batch batch);

    /// Bytes a block, enough for the size, the alignment and a link.
    const std::size_t _size;
    const std::size_t _alignment;
    /// The pool's own slot in every thread's table of shelves.
    const std::size_t _index;

    std::mutex _lock;
    std::vector<Batch> _spare;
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
