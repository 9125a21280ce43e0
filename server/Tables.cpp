#include "server/Tables.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace server {
namespace {

/// A table written in parts is their join, as the package's is: objects member by member and lists one
/// after the other.
void joinPart(JsonBox::Value& into, const JsonBox::Value& part)
{
    if (into.isObject() && part.isObject()) {
        for (const auto& [key, value] : part.getObject())
            joinPart(into.member(key), value);
    } else if (into.isArray() && part.isArray()) {
        for (const JsonBox::Value& element : part.getArray())
            into.append(element);
    } else if (into.isNull()) {
        into = part;
    }
}

} // namespace

const JsonBox::Value& shopPage1Rows()
{
    static const JsonBox::Value table = JsonBox::Value::parse(kShopPage1Text);
    return table["shop"]["base"];
}

const JsonBox::Value& contentTable(std::string_view path)
{
    // Tables are read by whichever thread first needs one; a parsed table never changes after.
    static std::mutex mutex;
    static std::map<std::string, JsonBox::Value, std::less<>> parsed;
    std::lock_guard lock(mutex);
    if (const auto found = parsed.find(path); found != parsed.end())
        return found->second;
    JsonBox::Value table;
    for (const ContentTableText* part = kContentTableTexts; part->path; ++part)
        if (path == part->path)
            joinPart(table, JsonBox::Value::parse(part->text));
    return parsed.emplace(std::string(path), std::move(table)).first->second;
}

const JsonBox::Array& tableRows(const JsonBox::Value& table)
{
    static const JsonBox::Array none;
    const JsonBox::Value& rows = table["base"]["base"];
    return rows.isArray() ? rows.getArray() : none;
}

const std::string& rowId(const JsonBox::Value& row)
{
    return (row["ID"].isNull() ? row["id"] : row["ID"]).getString();
}

const JsonBox::Value& findRow(const JsonBox::Value& table, const std::string& id)
{
    for (const JsonBox::Value& row : tableRows(table))
        if (row["ID"].getString() == id || row["id"].getString() == id)
            return row;
    return JsonBox::Value::null();
}

int tableInt(const JsonBox::Value& text)
{
    return std::atoi(text.getString().c_str());
}

} // namespace server
