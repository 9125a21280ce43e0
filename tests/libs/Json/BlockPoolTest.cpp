#include "Json/BlockPool.h"
#include "Json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using JsonBox::Object;
using JsonBox::Value;
using JsonBox::detail::BlockPool;

namespace {

/// A pool of its own, so that what other tests leave does not count.
constexpr std::size_t kSize = 40;
BlockPool& testPool()
{
    return BlockPool::of<kSize, 8>();
}

} // namespace

TEST(BlockPool, GivesBackAndRetakesBlocksWithoutNewSlabs)
{
    BlockPool& pool = testPool();
    std::vector<void*> blocks;
    for (int count = 0; count < 5000; ++count)
        blocks.push_back(pool.take());
    const std::size_t carved = pool.carved();
    EXPECT_GE(carved, blocks.size());
    for (void* block : blocks)
        pool.give(block);
    for (void*& block : blocks)
        block = pool.take();
    EXPECT_EQ(pool.carved(), carved);
    // No block is handed out twice.
    std::sort(blocks.begin(), blocks.end());
    EXPECT_EQ(std::adjacent_find(blocks.begin(), blocks.end()), blocks.end());
    for (void* block : blocks)
        pool.give(block);
}

TEST(BlockPool, AThreadThatEndsLeavesItsBlocksToTheNext)
{
    BlockPool& pool = testPool();
    const auto takeAndGiveBack = [&pool] {
        std::vector<void*> blocks;
        for (int count = 0; count < 3000; ++count)
            blocks.push_back(pool.take());
        for (void* block : blocks)
            pool.give(block);
    };
    std::thread(takeAndGiveBack).join();
    const std::size_t carved = pool.carved();
    for (int round = 0; round < 5; ++round)
        std::thread(takeAndGiveBack).join();
    EXPECT_EQ(pool.carved(), carved);
}

TEST(BlockPool, BlocksFreedByOneThreadServeAnotherThatTakes)
{
    // As when replies are read on one thread and dropped on another: without handing free blocks on,
    // the reading thread would carve new slabs every round.
    BlockPool& pool = testPool();
    std::vector<void*> blocks(3000);
    const auto takeAll = [&] {
        for (void*& block : blocks)
            block = pool.take();
    };
    std::thread(takeAll).join();
    for (void* block : blocks)
        pool.give(block);
    const std::size_t carved = pool.carved();
    for (int round = 0; round < 20; ++round) {
        std::thread(takeAll).join();
        for (void* block : blocks)
            pool.give(block);
    }
    EXPECT_LE(pool.carved(), carved + 2 * BlockPool::kKeptBlocks);
}

TEST(BlockPool, ObjectsMadeOnOneThreadLiveAndDieOnAnother)
{
    std::vector<Value> states(4);
    std::vector<std::thread> readers;
    for (std::size_t index = 0; index < states.size(); ++index)
        readers.emplace_back([&states, index] {
            std::string text = "{";
            for (int member = 0; member < 2000; ++member)
                text += (member ? ",\"" : "\"") + std::to_string(member) +
                        "\":{\"lv\":" + std::to_string(member) + "}";
            states[index] = Value::parse(text + "}");
        });
    for (std::thread& reader : readers)
        reader.join();
    for (const Value& state : states) {
        ASSERT_EQ(state.size(), 2000u);
        EXPECT_EQ(state["1999"]["lv"].getInt(), 1999);
    }
    // Copies and merges on this thread take from its own shelf while the readers' blocks come back to it.
    Value merged = states[0];
    for (Value& state : states) {
        for (const auto& [key, member] : state.getObject())
            merged.member(key + "x") = member;
        state = Object{};
    }
    EXPECT_EQ(merged.size(), 4000u);
    EXPECT_EQ(merged["7x"]["lv"].getInt(), 7);
}
