#include "Json/BlockPool.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A free block is poisoned, so that a member used after its object is gone is reported as it would be on
// the general heap.
#define POOL_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define POOL_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define POOL_POISON(block, size) ((void)(block), (void)(size))
#define POOL_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace JsonBox {
namespace detail {

struct BlockPool::FreeBlock {
    FreeBlock* next;
};

namespace {

constexpr std::size_t kSlabBytes = std::size_t(32) << 10;

std::mutex& poolsLock()
{
    static std::mutex& lock = *new std::mutex;
    return lock;
}

/// Every pool by its index; pools are made rarely and never go away.
std::vector<BlockPool*>& allPools()
{
    static std::vector<BlockPool*>& pools = *new std::vector<BlockPool*>;
    return pools;
}

std::size_t registerPool(BlockPool* pool)
{
    const std::lock_guard hold(poolsLock());
    allPools().push_back(pool);
    return allPools().size() - 1;
}

std::size_t blockBytes(std::size_t size, std::size_t alignment)
{
    const std::size_t bytes = std::max(size, sizeof(void*));
    return (bytes + alignment - 1) / alignment * alignment;
}

/// Set when this thread's shelves are gone: the thread is ending, or it is the main thread past main.
thread_local bool shelvesGone = false;

/// A thread's shelves, one a pool.
struct Shelves {
    std::vector<BlockPool::Shelf> byPool;

    ~Shelves()
    {
        shelvesGone = true;
        std::vector<BlockPool*> pools;
        {
            const std::lock_guard hold(poolsLock());
            pools = allPools();
        }
        for (std::size_t index = 0; index < byPool.size(); ++index)
            pools[index]->leave(byPool[index]);
    }
};

/// Puts a block, which is unpoisoned, in front of a chain; the block ends up poisoned.
void push(BlockPool::Batch& batch, BlockPool::FreeBlock* block, std::size_t bytes)
{
    block->next = batch.first;
    POOL_POISON(block, bytes);
    batch.first = block;
    ++batch.count;
}

/// Asks for every cache line of a block, to be written.
void prefetch(const void* block, std::size_t bytes)
{
    const auto* const first = static_cast<const char*>(block);
    for (const char* line = first; line < first + bytes; line += 64)
        __builtin_prefetch(line, 1);
    __builtin_prefetch(first + bytes - 1, 1);
}

/// The first block of a chain that is not empty, unpoisoned. Blocks come back in the order their values
/// went, which after a while is scattered over the slabs, so each block taken would wait for memory twice,
/// for its link and for its lines when its member is written: the next one is fetched ahead instead.
BlockPool::FreeBlock* pop(BlockPool::Batch& batch, std::size_t bytes)
{
    BlockPool::FreeBlock* const block = batch.first;
    POOL_UNPOISON(block, bytes);
    batch.first = block->next;
    if (--batch.count == 0)
        batch = {};
    else
        prefetch(batch.first, bytes);
    return block;
}

} // namespace

BlockPool::BlockPool(std::size_t size, std::size_t alignment)
    : _size(blockBytes(size, alignment)), _alignment(alignment), _index(registerPool(this))
{
}

BlockPool::Shelf& BlockPool::shelf()
{
    thread_local Shelves shelves;
    if (shelves.byPool.size() <= _index)
        shelves.byPool.resize(_index + 1);
    return shelves.byPool[_index];
}

void BlockPool::refill(Shelf& shelf)
{
    const std::lock_guard hold(_lock);
    if (!_spare.empty()) {
        shelf.free = _spare.back();
        _spare.pop_back();
        return;
    }
    auto* const slab = static_cast<std::byte*>(::operator new(kSlabBytes, std::align_val_t(_alignment)));
    POOL_POISON(slab, kSlabBytes);
    _slabs.push_back(slab);
    _carved += kSlabBytes / _size;
    shelf.next = slab;
    shelf.end = slab + kSlabBytes / _size * _size;
}

void BlockPool::handOn(Batch batch)
{
    if (batch.count == 0)
        return;
    const std::lock_guard hold(_lock);
    _spare.push_back(batch);
}

void BlockPool::leave(Shelf& shelf)
{
    for (std::byte* block = shelf.next; block < shelf.end; block += _size) {
        POOL_UNPOISON(block, _size);
        push(shelf.free, reinterpret_cast<FreeBlock*>(block), _size);
    }
    handOn(shelf.free);
    shelf = {};
}

void* BlockPool::take()
{
    if (shelvesGone) {
        // Past this thread's end a shelf of its own would never be handed on: borrow one.
        Shelf spare;
        refill(spare);
        void* block = nullptr;
        if (spare.free.count) {
            block = pop(spare.free, _size);
        } else {
            block = spare.next;
            spare.next += _size;
            POOL_UNPOISON(block, _size);
        }
        leave(spare);
        return block;
    }
    Shelf& own = shelf();
    if (own.free.count)
        return pop(own.free, _size);
    if (own.next == own.end) {
        refill(own);
        if (own.free.count)
            return pop(own.free, _size);
    }
    void* const block = own.next;
    own.next += _size;
    POOL_UNPOISON(block, _size);
    return block;
}

void BlockPool::give(void* pointer) noexcept
{
    auto* const block = static_cast<FreeBlock*>(pointer);
    if (shelvesGone) {
        Batch single;
        push(single, block, _size);
        handOn(single);
        return;
    }
    Shelf& own = shelf();
    if (own.free.count == kKeptBlocks) {
        handOn(own.free);
        own.free = {};
    }
    push(own.free, block, _size);
}

std::size_t BlockPool::carved()
{
    const std::lock_guard hold(_lock);
    return _carved;
}

} // namespace detail
} // namespace JsonBox
