#include "Json/Value.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>

namespace JsonBox {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
    bool String(const char* text, rapidjson::SizeType length, bool) { return put(std::string(text, length)); }
    bool StartArray() { return open(Array()); }
    bool StartObject() { return open(Object()); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    bool EndObject(rapidjson::SizeType) { return close(); }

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

const char* reasonFor(rapidjson::ParseErrorCode code)
{
    // The builder stops the reader for one reason only.
    return code == rapidjson::kParseErrorTermination ? "Nested too deeply."
                                                     : rapidjson::GetParseError_En(code);
}

} // namespace

Value Value::parse(std::string_view text, std::string* error)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    Value root;
    Builder builder(root);
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::ParseResult result = rapidjson::Reader().Parse(stream, builder);
    // The reader takes a NUL for the end of the text.
    if (!result.IsError() && stream.Tell() != text.size())
        result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
    if (!result.IsError())
        return root;

    if (error) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.Offset()), '\n');
        *error = "line " + std::to_string(line) + ": " + reasonFor(result.Code());
    }
    return {};
}

} // namespace JsonBox
