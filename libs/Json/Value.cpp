/*
 * Reading a value never changes it or fails on a type mismatch: a getter asked for a type not held
 * returns that type's empty value, so lookups chain through absent members. Writing goes the other
 * way: makeArray and makeObject, and the calls built on them, replace any other content with an
 * empty container.
 */
#include "Json/Value.h"

#include <algorithm>
#include <limits>

namespace JsonBox {

namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& data)
{
    // One constant per type, shared by all values, so the reference returned stays valid after a
    // mismatch.
    static const T empty{};
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

template <class T, class Variant>
T& heldOrMade(Variant& data)
{
    T* held = std::get_if<T>(&data);
    // A mismatch destroys the old content, and references into it with it.
    return held ? *held : data.template emplace<T>();
}

} // namespace

Value::Value() = default;
Value::Value(double number) : _data(number) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(Array elements) : _data(std::move(elements)) {}
Value::Value(Object members) : _data(std::move(members)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The parameter is a finished copy before the old content goes, so a value may be assigned one of
// its own members.
Value& Value::operator=(Value other) noexcept
{
    _data = std::move(other._data);
    return *this;
}

const Value& Value::null()
{
    static const Value shared;
    return shared;
}

bool Value::getBoolean() const
{
    return heldOrEmpty<bool>(_data);
}

int Value::getInt() const
{
    using Limits = std::numeric_limits<int>;
    // Clamped, not wrapped: 3000000000 gives 2147483647 where int has 32 bits.
    return static_cast<int>(std::clamp<std::int64_t>(getInt64(), Limits::min(), Limits::max()));
}

std::int64_t Value::getInt64() const
{
    return heldOrEmpty<std::int64_t>(_data);
}

double Value::getDouble() const
{
    return heldOrEmpty<double>(_data);
}

float Value::getFloat() const
{
    return static_cast<float>(getDouble());
}

const std::string& Value::getString() const
{
    return heldOrEmpty<std::string>(_data);
}

const Array& Value::getArray() const
{
    return heldOrEmpty<Array>(_data);
}

const Object& Value::getObject() const
{
    return heldOrEmpty<Object>(_data);
}

std::size_t Value::size() const
{
    // Anything but an array or object counts 0, even a string.
    return isArray() ? getArray().size() : getObject().size();
}

bool Value::contains(std::string_view key) const
{
    return getObject().contains(key);
}

const Value& Value::operator[](std::string_view key) const
{
    const Object& members = getObject();
    const auto found = members.find(key);
    return found != members.end() ? found->second : null();
}

Array& Value::makeArray()
{
    return heldOrMade<Array>(_data);
}

Object& Value::makeObject()
{
    return heldOrMade<Object>(_data);
}

Value& Value::member(std::string_view key)
{
    // Copied first: the key may be this value's own text.
    std::string name(key);
    return makeObject()[std::move(name)];
}

Value& Value::element(std::size_t index)
{
    Array& elements = makeArray();
    // Index 3 in an array of one makes four elements, the new ones null; growing may invalidate
    // references to elements.
    if (index >= elements.size())
        elements.resize(index + 1);
    return elements.at(index);
}

void Value::append(Value element)
{
    makeArray().push_back(std::move(element));
}

void Value::erase(std::string_view key)
{
    // Looked up without makeObject, so that erasing from a non-object leaves it as it was.
    if (Object* members = std::get_if<Object>(&_data)) {
        if (const auto found = members->find(key); found != members->end())
            members->erase(found);
    }
}

bool Value::operator==(const Value& other) const
{
    // The held types must match too: parsed "1" and "1.0" differ.
    return _data == other._data;
}

} // namespace JsonBox
