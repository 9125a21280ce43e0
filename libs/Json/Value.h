#pragma once

#include "Json/BlockPool.h"

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace JsonBox {

class Value;
namespace detail {
class Builder;
}

using Array = std::vector<Value>;
/// Members are kept, walked and written in the byte order of their keys. Their nodes come from a pool,
/// since a player's state holds hundreds of thousands of them.
using Object =
    std::map<std::string, Value, std::less<>, detail::PoolAllocator<std::pair<const std::string, Value>>>;

/// A JSON value whose reads are strict about types and never fail, insert or go out of range.
///
///     int level = state["city"]["hq"]["lv"].getInt();        // 0 if any step is missing
///     state.member("city").member("hq").member("lv") = 2;    // makes the steps that are missing
class Value {
public:
    /// Text with more nested arrays and objects than this is refused, since values are walked by recursion.
    static constexpr std::size_t kMaxDepth = 128;

    Value();
    // A template, so that a stray pointer is not taken for a boolean.
    template <std::integral T>
    Value(T number) : Value()
    {
        if constexpr (std::same_as<T, bool>)
            _data = number;
        else
            _data = static_cast<std::int64_t>(number);
    }
    // An enumerator is the integer it stands for, never a real number.
    template <class E>
        requires std::is_enum_v<E>
    Value(E value) : Value(static_cast<std::underlying_type_t<E>>(value))
    {
    }
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Array elements);
    Value(Object members);
    Value(std::nullptr_t) = delete;

    Value(const Value& other);
    Value(Value&& other) noexcept;
    /// `other` may be a part of this value.
    Value& operator=(Value other) noexcept;
    ~Value();

    /// Null unless the text is one whole JSON value; `error` then gets the line and the reason.
    static Value parse(std::string_view text, std::string* error = nullptr);
    /// The compact text. A floating-point number keeps its decimal point; one that is not finite is null.
    std::string toJson() const;

    /// The null that stands for everything missing.
    static const Value& null();

    bool isNull() const { return std::holds_alternative<std::monostate>(_data); }
    bool isBoolean() const { return std::holds_alternative<bool>(_data); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(_data); }
    bool isDouble() const { return std::holds_alternative<double>(_data); }
    bool isString() const { return std::holds_alternative<std::string>(_data); }
    bool isArray() const { return std::holds_alternative<Array>(_data); }
    bool isObject() const { return std::holds_alternative<Object>(_data); }

    // A value of any other type reads as false, zero or empty: 1 is no double, and 1.0 and "1" are no
    // integers.
    bool getBoolean() const;
    /// An integer too large for an `int` reads as the nearest one.
    int getInt() const;
    std::int64_t getInt64() const;
    double getDouble() const;
    float getFloat() const;
    const std::string& getString() const;
    const Array& getArray() const;
    const Object& getObject() const;

    /// The number of elements or members; 0 for any other type.
    std::size_t size() const;
    bool contains(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    template <std::integral T>
    const Value& operator[](T index) const
    {
        // A negative index wraps to one far past the end.
        const auto position = static_cast<std::size_t>(index);
        const Array& elements = getArray();
        return position < elements.size() ? elements[position] : null();
    }

    // Writing. Each of these first replaces a value of another type by an empty array or object.
    Array& makeArray();
    Object& makeObject();
    /// The member to write to, added as null when it is missing.
    Value& member(std::string_view key);
    /// The element to write to; the array is extended with nulls to reach it.
    Value& element(std::size_t index);
    void append(Value element);

    /// Removes the member, if this is an object that has it.
    void erase(std::string_view key);

    bool operator==(const Value& other) const;

private:
    // The parser fills values in place.
    friend class detail::Builder;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _data;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace JsonBox
