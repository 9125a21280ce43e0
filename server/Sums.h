#pragma once

#include <cstdint>
#include <stdexcept>

namespace server {

/// A change to a counter, a currency or a stack that the counter's type cannot hold. The gateway
/// refuses the request that made it, so that nothing of it is kept.
struct SumOverflow : std::overflow_error {
    SumOverflow() : std::overflow_error("a sum beyond what a counter holds") {}
};

/// `a` + `b`, or a `SumOverflow` thrown.
template <typename Number>
Number sum(Number a, Number b)
{
    Number total;
    if (__builtin_add_overflow(a, b, &total))
        throw SumOverflow();
    return total;
}

/// `a` - `b`, or a `SumOverflow` thrown.
template <typename Number>
Number difference(Number a, Number b)
{
    Number total;
    if (__builtin_sub_overflow(a, b, &total))
        throw SumOverflow();
    return total;
}

/// `a` × `b`, or a `SumOverflow` thrown.
template <typename Number>
Number product(Number a, Number b)
{
    Number total;
    if (__builtin_mul_overflow(a, b, &total))
        throw SumOverflow();
    return total;
}

} // namespace server
