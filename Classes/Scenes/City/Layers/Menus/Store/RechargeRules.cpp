/*
 * Matches a price text against a fixed table of wares and reads numbers out of display texts;
 * neither function keeps state.
 */
#include "Scenes/City/Layers/Menus/Store/RechargeRules.h"

#include <array>
#include <cassert>
#include <cstdlib>

namespace recharge {

namespace {

struct Price {
    const char* rmb;
    const char* waresid;
    int codes;
};

constexpr std::array<Price, 6> kPrices = {{
    {"6", "1", 100},
    {"30", "2", 525},
    {"50", "3", 875},
    {"128", "4", 2200},
    {"328", "5", 5750},
    {"648", "6", 12000},
}};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// The text must equal a table entry exactly, so "30" is found but "030" and "30.0" are not.
std::optional<Ware> wareOf(const std::string& rmb)
{
    const int price = std::atoi(rmb.c_str());
    for (const Price& entry : kPrices)
        if (rmb == entry.rmb && price > 0) {
            // In single precision, as the channel rounds it.
            const float rate = float(entry.codes) / float(price) + 0.5f;
            // The cast cuts off decimals, so the added half rounds to nearest: 100 codes for 6
            // give 16.67, then 17.17, then 17.
            return Ware{price, entry.waresid, entry.codes, int(rate)};
        }
    return std::nullopt;
}

double getnumfromstr(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && !isDigit(text[at]) && text[at] != '+' && text[at] != '-')
        ++at;
    if (at == text.size())
        return 0;
    double sign = 1;
    if (text[at] == '-' || text[at] == '+') {
        sign = text[at] == '-' ? -1 : 1;
        ++at;
    }
    std::size_t end = at;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.'))
        ++end;
    double whole = 0;
    std::size_t point = at;
    while (point < end && text[point] != '.')
        whole = whole * 10 + (text[point++] - '0');
    // Built from the last digit backwards. For "12.34", 4 becomes 0.4 + 3 = 3.4, and the final
    // step makes it 0.34.
    double fraction = 0;
    if (point < end && point + 1 < end && text[end - 1] != '.') {
        for (std::size_t i = end; i-- > point + 1;)
            if (isDigit(text[i]))
                fraction = fraction * 0.1 + (text[i] - '0');
        fraction *= 0.1;
    }
    const double result = (whole + fraction) * sign;
    // Turns a negative zero, as from "-0", into plain 0.
    return result == 0 ? 0.0 : result;
}

} // namespace recharge
