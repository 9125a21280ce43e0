#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace server {

/// A change to a counter, a currency or a stack that the counter's type cannot hold. The gateway
/// refuses the request that made it, so that nothing of it is kept.
struct SumOverflow : std::overflow_error {
    SumOverflow() : std::overflow_error("a sum beyond what a counter holds") {}
};

/// `a` + `b` in the wider of their types, or a `SumOverflow` thrown.
template <typename A, typename B>
std::common_type_t<A, B> sum(A a, B b)
{
    std::common_type_t<A, B> total;
    if (__builtin_add_overflow(a, b, &total))
        throw SumOverflow();
    return total;
}

/// `a` - `b` in the wider of their types, or a `SumOverflow` thrown.
template <typename A, typename B>
std::common_type_t<A, B> difference(A a, B b)
{
    std::common_type_t<A, B> total;
    if (__builtin_sub_overflow(a, b, &total))
        throw SumOverflow();
    return total;
}

/// `a` × `b` in the wider of their types, or a `SumOverflow` thrown.
template <typename A, typename B>
std::common_type_t<A, B> product(A a, B b)
{
    std::common_type_t<A, B> total;
    if (__builtin_mul_overflow(a, b, &total))
        throw SumOverflow();
    return total;
}

} // namespace server
