#include "DataFigures.h"

#include "Json/Value.h"
#include "Measure.h"
#include "Modules/DatModule.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>

using JsonBox::Object;
using JsonBox::Value;

namespace bench {
namespace {

constexpr std::size_t kStateBytes = 1 << 20;

/// An id as the server makes them: a short number, a letter, then padding to 24 characters.
std::string objectId(int number, char letter)
{
    std::string id = fmt::format("{}{}", number, letter);
    id.resize(24, '0');
    return id;
}

Value sampleItem(int number)
{
    return Object{{"iid", std::to_string(2001 + number % 40)}, {"num", 1 + number % 9}, {"new", number % 2 == 0}};
}

Value sampleSamurai(int number)
{
    return Object{{"sid", std::to_string(1001 + number % 60)},
                  {"tid", std::to_string(1 + number % 4)},
                  {"lv", 1 + number % 60},
                  {"exp", number * 37 % 1000},
                  {"hp", 700 + number % 300},
                  {"atk", 60 + number % 40},
                  {"def", 40 + number % 30},
                  {"name", "武士" + std::to_string(number)},
                  {"skills", JsonBox::Array{Value("1" + std::to_string(number % 7)), Value("2")}}};
}

/// A player's state with samurai and items enough to fill `bytes` of compact text.
std::string playerStateText(std::size_t bytes)
{
    Value state = Object{{"user", Object{{"uid", objectId(1, 'u')}, {"gold", 12000}, {"coin", 300}, {"lv", 40}}},
                         {"city", Object{{"hq", Object{{"lv", 10}}}}}};
    for (int number = 0; state.toJson().size() < bytes; number += 200)
        for (int one = number; one < number + 200; ++one) {
            state.member("samuri").member(objectId(one, 's')) = sampleSamurai(one);
            state.member("item").member(objectId(one, 'i')) = sampleItem(one);
        }
    return state.toJson();
}

template <class Work>
double medianSeconds(int samples, int repeats, Work work)
{
    std::vector<double> seconds;
    work(); // The first run pays for the caches.
    for (int sample = 0; sample < samples; ++sample) {
        const auto start = std::chrono::steady_clock::now();
        for (int repeat = 0; repeat < repeats; ++repeat)
            work();
        seconds.push_back(since(start).count() / repeats);
    }
    return median(seconds);
}

/// A state of this many items, and a few other members as a reply would find them.
Value stateWithItems(int items)
{
    Value state = Object{{"user", Object{{"gold", 100}, {"coin", 5}}}};
    for (int number = 0; number < items; ++number)
        state.member("item").member(objectId(number, 'i')) = sampleItem(number);
    return state;
}

/// What a reply brings after one item was used: the rest of its stack, whole, and the gold it cost.
Value usePatch()
{
    return Object{{"item", Object{{objectId(7, 'i'), sampleItem(8)}}}, {"user", Object{{"gold", 90}}}};
}

} // namespace

/// Parsing alone: what it made goes after the clock has stopped.
template <class Parse>
double medianParseSeconds(int samples, Parse parse)
{
    std::vector<double> seconds;
    for (int sample = -1; sample < samples; ++sample) {
        const auto start = std::chrono::steady_clock::now();
        const auto parsed = parse();
        if (sample >= 0)
            seconds.push_back(since(start).count());
    }
    return median(seconds);
}

double jsonParseRatio(const Effort& effort)
{
    const std::string text = playerStateText(kStateBytes);
    const double ours = medianParseSeconds(effort.samples(15), [&text] {
        Value state = Value::parse(text);
        if (state.isNull())
            throw std::runtime_error("the player state does not parse");
        return state;
    });
    const double bare = medianParseSeconds(effort.samples(15), [&text] {
        auto document = std::make_unique<rapidjson::Document>();
        if (document->Parse(text.data(), text.size()).HasParseError())
            throw std::runtime_error("the player state does not parse");
        return document;
    });
    return ours / bare;
}

double mergeGrowthRatio(const Effort& effort)
{
    const Value patch = usePatch();
    const auto secondsWith = [&](int items) {
        Value state = stateWithItems(items);
        return medianSeconds(effort.samples(15), 2000,
                             [&] { DatModule::updateUserDataServer(state, patch); });
    };
    const double few = secondsWith(50);
    return secondsWith(5000) / few;
}

} // namespace bench
