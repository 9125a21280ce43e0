#include "server/Tables.h"

#include <map>
#include <mutex>
#include <string>

namespace server {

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
    for (const ContentTableText* table = kContentTableTexts; table->path; ++table)
        if (path == table->path)
            return parsed.emplace(std::string(path), JsonBox::Value::parse(table->text)).first->second;
    return JsonBox::Value::null();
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

} // namespace server
