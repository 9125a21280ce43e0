#include "Json/Value.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <tuple>
#include <variant>

namespace JsonBox {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kNumberTooBig = "Number too big to be stored in double.";
/// Far beyond any double, and far from the ends of a long, so that sums of it cannot overflow.
constexpr long kPowerBound = 1'000'000;

/// Whether a number that no double can hold is too large for one rather than too small: the power of ten
/// of its first significant digit. The reader has checked its syntax.
bool overflows(std::string_view number)
{
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    long power = 0;
    if (exponentAt < number.size())
        power = std::clamp(std::strtol(std::string(number.substr(exponentAt + 1)).c_str(), nullptr, 10),
                           -kPowerBound, kPowerBound);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    return power + (first < point ? long(point - first) - 1 : -long(first - point)) > 0;
}

bool isInteger(std::string_view number)
{
    // A plain loop: find_first_of looks each byte up in the set with a call of its own.
    for (const char c : number)
        if (c == '.' || c == 'e' || c == 'E')
            return false;
    return true;
}

/// Integers stay integers while 64 bits hold them; every other number is the nearest double, as the writer
/// assumes, so that numbers written and read back are the same. False for a number too large.
template <class Slot>
bool readNumber(std::string_view text, Slot& slot)
{
    const char* const end = text.data() + text.size();
    if (isInteger(text)) {
        std::int64_t integer = 0;
        if (const auto [stop, error] = std::from_chars(text.data(), end, integer); error == std::errc() && stop == end) {
            slot.template emplace<std::int64_t>(integer);
            return true;
        }
    }
    double real = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, real);
    if (error == std::errc() && stop == end) {
        slot.template emplace<double>(real);
        return true;
    }
    if (error != std::errc::result_out_of_range || overflows(text))
        return false;
    slot.template emplace<double>(text.starts_with('-') ? -0.0 : 0.0);
    return true;
}

} // namespace

namespace detail {

/// Builds a value in place from the reader's events: each scalar is made where it belongs, with no
/// temporary value on the way.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(Value& root) : _slot(&root) {}

    bool Null() { return put<std::monostate>(); }
    bool Bool(bool value) { return put<bool>(value); }
    bool Int(int value) { return put<std::int64_t>(value); }
    bool Uint(unsigned value) { return put<std::int64_t>(value); }
    bool Int64(std::int64_t value) { return put<std::int64_t>(value); }
    bool Uint64(std::uint64_t value)
    {
        return value <= INT64_MAX ? put<std::int64_t>(std::int64_t(value)) : put<double>(double(value));
    }
    bool Double(double value) { return put<double>(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        if (readNumber({text, length}, nextSlot()._data))
            return true;
        fault = kNumberTooBig;
        return false;
    }
    bool String(const char* text, rapidjson::SizeType length, bool) { return put<std::string>(text, length); }
    bool StartArray() { return open<Array>(); }
    bool StartObject() { return open<Object>(); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    bool EndObject(rapidjson::SizeType) { return close(); }

    /// Why the builder stopped the reader, if it did.
    const char* fault = nullptr;

    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        // The hint makes keys that arrive in order, as ours do, cost no search. A key given twice keeps its
        // place and takes the later value.
        Object& members = std::get<Object>(_open.back()->_data);
        _slot = &members
                     .emplace_hint(members.end(), std::piecewise_construct, std::forward_as_tuple(text, length),
                                   std::forward_as_tuple())
                     ->second;
        return true;
    }

private:
    Value& nextSlot()
    {
        if (!_open.empty())
            if (Array* elements = std::get_if<Array>(&_open.back()->_data))
                return elements->emplace_back();
        return *_slot;
    }

    template <class T, class... Arguments>
    bool put(Arguments&&... arguments)
    {
        nextSlot()._data.template emplace<T>(std::forward<Arguments>(arguments)...);
        return true;
    }

    template <class Container>
    bool open()
    {
        Value& slot = nextSlot();
        slot._data.template emplace<Container>();
        _open.push_back(&slot);
        return _open.size() <= Value::kMaxDepth;
    }

    bool close()
    {
        _open.pop_back();
        return true;
    }

    /// Only the innermost container grows, so the pointers to those around it stay good.
    std::vector<Value*> _open;
    /// Where the next value goes, outside an array.
    Value* _slot;
};

} // namespace detail

namespace {

using detail::Builder;

const char* reasonFor(rapidjson::ParseErrorCode code, const Builder& builder)
{
    if (code != rapidjson::kParseErrorTermination)
        return rapidjson::GetParseError_En(code);
    return builder.fault ? builder.fault : "Nested too deeply.";
}

} // namespace

Value Value::parse(std::string_view text, std::string* error)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    Value root;
    Builder builder(root);
    rapidjson::MemoryStream stream(text.data(), text.size());
    // The builder reads the numbers itself, to the nearest double.
    rapidjson::ParseResult result = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
    // The reader takes a NUL for the end of the text.
    if (!result.IsError() && stream.Tell() != text.size())
        result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
    if (!result.IsError())
        return root;

    if (error) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.Offset()), '\n');
        *error = "line " + std::to_string(line) + ": " + reasonFor(result.Code(), builder);
    }
    return {};
}

} // namespace JsonBox
