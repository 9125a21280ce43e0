#include "Json/Value.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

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

/// Integers stay integers while 64 bits hold them; every other number is the nearest double, as the writer
/// assumes, so that numbers written and read back are the same. Nothing for a number too large.
std::optional<Value> numberOf(std::string_view text)
{
    const char* const end = text.data() + text.size();
    if (text.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t integer = 0;
        if (const auto [stop, error] = std::from_chars(text.data(), end, integer); error == std::errc() && stop == end)
            return Value(integer);
    }
    double real = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, real);
    if (error == std::errc() && stop == end)
        return Value(real);
    if (error != std::errc::result_out_of_range || overflows(text))
        return std::nullopt;
    return Value(text.starts_with('-') ? -0.0 : 0.0);
}

/// Builds a value in place from the reader's events.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(Value& root) : _slot(&root) {}

    bool Null() { return put({}); }
    bool Bool(bool value) { return put(value); }
    bool Int(int value) { return put(value); }
    bool Uint(unsigned value) { return put(value); }
    bool Int64(std::int64_t value) { return put(value); }
    bool Uint64(std::uint64_t value)
    {
        return value <= INT64_MAX ? put(value) : put(static_cast<double>(value));
    }
    bool Double(double value) { return put(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        std::optional<Value> number = numberOf({text, length});
        if (!number)
            fault = kNumberTooBig;
        return number && put(std::move(*number));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) { return put(std::string(text, length)); }
    bool StartArray() { return open(Array()); }
    bool StartObject() { return open(Object()); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    bool EndObject(rapidjson::SizeType) { return close(); }

    /// Why the builder stopped the reader, if it did.
    const char* fault = nullptr;

    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        // The hint makes keys that arrive in order, as ours do, cost no search.
        Object& members = _open.back()->makeObject();
        _slot = &members.try_emplace(members.end(), std::string(text, length))->second;
        return true;
    }

private:
    Value& nextSlot()
    {
        const bool inArray = !_open.empty() && _open.back()->isArray();
        return inArray ? _open.back()->makeArray().emplace_back() : *_slot;
    }

    bool put(Value value)
    {
        nextSlot() = std::move(value);
        return true;
    }

    bool open(Value container)
    {
        _open.push_back(&(nextSlot() = std::move(container)));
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
