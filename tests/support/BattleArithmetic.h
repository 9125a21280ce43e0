#pragma once

#include "Json/Value.h"

#include <algorithm>
#include <cstdint>
#include <vector>

/// The hit points that a battle record's changes leave each unit with, by the game's rules: a hit's
/// change always, the actors' change only while the first target stands, a general skill's in every
/// pass, nothing below 0 or above the maximum, and nothing after a boss falls below 0.
inline std::vector<int> hpAfterRecord(const JsonBox::Value& run, std::vector<int> hp,
                                      const std::vector<int>& maxHp, const std::vector<bool>& boss)
{
    const auto valid = [&](const JsonBox::Value& index) {
        return index.getInt64() >= 0 && index.getInt64() < std::int64_t(hp.size());
    };
    const auto apply = [&](std::size_t unit, std::int64_t change) {
        const std::int64_t to = std::int64_t(hp[unit]) + change;
        hp[unit] = int(std::clamp<std::int64_t>(std::min<std::int64_t>(to, maxHp[unit]), 0, INT32_MAX));
        return to;
    };
    for (const JsonBox::Value& step : run.getArray()) {
        const JsonBox::Value &actors = step["u"][0], &targets = step["u"][1], &c = step["c"];
        const int general = c[0].size() ? 0 : c[1].size() ? 1 : -1;
        if (general >= 0) {
            for (std::size_t pass = 0; pass < c[general].size(); ++pass)
                for (std::size_t j = 0; j < actors.size(); ++j)
                    if (valid(actors[j]))
                        apply(actors[j].getInt(), c[7][j].getInt());
            continue;
        }
        bool bossFell = false;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (!valid(targets[i]))
                continue;
            const int unit = targets[i].getInt();
            bossFell |= apply(unit, c[6][i].getInt()) < 0 && boss[unit];
            if (i == 0 && hp[unit] > 0)
                for (std::size_t j = 0; j < actors.size(); ++j)
                    if (valid(actors[j]) && c[8][j].getInt() != 0)
                        apply(actors[j].getInt(), c[8][j].getInt());
        }
        if (bossFell)
            break;
    }
    return hp;
}
