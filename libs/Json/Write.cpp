/*
 * Builds compact JSON by walking a value depth first and feeding one RapidJSON writer that appends
 * to a string buffer. Both live for a single toJson() call. The stream operator goes through
 * toJson(), so the whole text exists in memory before the stream gets any of it.
 */
#include "Json/Value.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <ostream>

namespace JsonBox {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeString(Writer& writer, const std::string& text)
{
    // The length is passed along, so a zero byte inside the text does not cut it short.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

/// The shortest digits that read back as the same number, with a decimal point even before an exponent.
void writeDouble(Writer& writer, double number)
{
    char digits[32];
    std::string text(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    // Without a point the number would read back as an integer. 5.0 gives "5" and becomes "5.0";
    // 1e30 gives "1e+30" and becomes "1.0e+30".
    if (text.find('.') == std::string::npos)
        text.insert(std::min(text.find('e'), text.size()), ".0");
    writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

void write(Writer& writer, const Value& value)
{
    if (value.isObject()) {
        writer.StartObject();
        for (const auto& [key, member] : value.getObject()) {
            writeString(writer, key);
            write(writer, member);
        }
        writer.EndObject();
    } else if (value.isArray()) {
        writer.StartArray();
        for (const Value& element : value.getArray())
            write(writer, element);
        writer.EndArray();
    } else if (value.isString()) {
        writeString(writer, value.getString());
    } else if (value.isInteger()) {
        writer.Int64(value.getInt64());
    } else if (value.isDouble() && std::isfinite(value.getDouble())) {
        // RawValue does not check its text, so an infinity, spelled "inf" by to_chars, must not
        // get here.
        writeDouble(writer, value.getDouble());
    } else if (value.isBoolean()) {
        writer.Bool(value.getBoolean());
    } else {
        writer.Null();
    }
}

} // namespace

std::string Value::toJson() const
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, *this);
    return {buffer.GetString(), buffer.GetSize()};
}

std::ostream& operator<<(std::ostream& stream, const Value& value)
{
    return stream << value.toJson();
}

} // namespace JsonBox
