#pragma once

#include <optional>
#include <string>

// The rules of buying gold: the channel's price table and the numbers read out of table texts.
namespace recharge {

/// One of the six prices the router's channel sells, with the channel's ware id, its codes and the
/// rate of codes to money.
struct Ware {
    int price;
    const char* waresid;
    int codes;
    int exchangrate;
};

/// The ware of a price text such as "30"; none for a price outside the six or one not above 0.
std::optional<Ware> wareOf(const std::string& rmb);

/// The first signed decimal number in a text: 600 in "600金", -1.5 in "x-1.5y", 0 without one.
double getnumfromstr(const std::string& text);

} // namespace recharge
