#include "Engine/Services/Settings.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"
#include "Engine/Services/Files.h"

#include <charconv>

// Each line of the file is "type key value", with the type one of b, i, f and s. Spaces, control
// characters and "%" in a key or value are written as "%" and two hexadecimal digits.

namespace engine {
namespace {

constexpr char kTypeLetters[] = "bifs"; // in the order of Settings::Value

std::string escape(std::string_view text)
{
    std::string escaped;
    for (const unsigned char c : text) {
        if (c <= ' ' || c == '%')
            escaped += fmt::format("%{:02X}", c);
        else
            escaped += static_cast<char>(c);
    }
    return escaped;
}

template <class T, class... Base>
std::optional<T> parseNumber(std::string_view text, Base... base)
{
    T number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return number;
}

std::optional<std::string> unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        const auto code = parseNumber<unsigned char>(text.substr(i + 1, 2), 16);
        if (!code || i + 2 >= text.size())
            return std::nullopt;
        plain += static_cast<char>(*code);
        i += 2;
    }
    return plain;
}

std::optional<Settings::Value> parseValue(std::string_view type, std::string_view text)
{
    if (type == "b" && (text == "true" || text == "false"))
        return text == "true";
    if (type == "i")
        return parseNumber<int>(text);
    if (type == "f")
        return parseNumber<float>(text);
    if (type == "s")
        return unescape(text);
    return std::nullopt;
}

/// Takes the text before the separator off the front; all of it, and gives nothing, when there is none.
std::optional<std::string_view> takeUntil(std::string_view& text, char separator)
{
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) {
        text = {};
        return std::nullopt;
    }
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end + 1);
    return field;
}

std::optional<std::pair<std::string, Settings::Value>> parseLine(std::string_view line)
{
    const auto type = takeUntil(line, ' ');
    const auto escapedKey = takeUntil(line, ' ');
    if (!type || !escapedKey)
        return std::nullopt;
    const auto key = unescape(*escapedKey);
    const auto value = parseValue(*type, line);
    if (!key || !value)
        return std::nullopt;
    return std::pair(*key, *value);
}

std::string formatLine(const std::string& key, const Settings::Value& value)
{
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    return fmt::format("{} {} {}\n", kTypeLetters[value.index()], escape(key), escape(text));
}

} // namespace

Settings& Settings::shared()
{
    return service<Settings>();
}

Settings::Settings()
{
    const std::string& directory = Files::shared().writableDirectory();
    if (directory.empty())
        return;
    _path = directory + kFileName;
    if (Files::shared().exists(_path))
        load();
}

Settings::~Settings()
{
    flush();
}

// Sound lines are kept from a damaged file, since one of them may be the receipt of a purchase.
void Settings::load()
{
    const std::string bytes = Files::shared().read(_path).value_or("");
    int brokenLines = 0;
    for (std::string_view rest = bytes; !rest.empty();) {
        const auto line = takeUntil(rest, '\n');
        if (auto entry = line ? parseLine(*line) : std::nullopt)
            _values.insert(std::move(*entry));
        else
            ++brokenLines;
    }
    if (brokenLines > 0) {
        logWarning("{}: the file is damaged; lines dropped: {}", _path, brokenLines);
        _changed = true;
    }
}

bool Settings::flush()
{
    if (!_changed || _path.empty())
        return true;
    std::string bytes;
    for (const auto& [key, value] : _values)
        bytes += formatLine(key, value);
    if (!Files::writeAtomically(_path, bytes)) {
        logWarning("{}: the settings cannot be saved", _path);
        return false;
    }
    _changed = false;
    return true;
}

const Settings::Value* Settings::lookup(const std::string& key) const
{
    for (const auto* values : {&_transient, &_values}) {
        if (const auto found = values->find(key); found != values->end())
            return &found->second;
    }
    return nullptr;
}

std::optional<Settings::Value> Settings::find(const std::string& key) const
{
    const Value* value = lookup(key);
    if (!value)
        return std::nullopt;
    return *value;
}

template <class T>
T Settings::get(const std::string& key, const T& fallback) const
{
    const Value* found = lookup(key);
    const T* value = found ? std::get_if<T>(found) : nullptr;
    return value ? *value : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const
{
    return get(key, fallback);
}

int Settings::getInt(const std::string& key, int fallback) const
{
    return get(key, fallback);
}

float Settings::getFloat(const std::string& key, float fallback) const
{
    const auto value = find(key);
    if (value && std::holds_alternative<int>(*value))
        return static_cast<float>(std::get<int>(*value));
    return get(key, fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const
{
    return get(key, fallback);
}

void Settings::set(const std::string& key, Value value)
{
    if (find(key) == value)
        return;
    _values[key] = std::move(value);
    _changed = true;
}

void Settings::remove(const std::string& key)
{
    if (_values.erase(key) > 0)
        _changed = true;
}

} // namespace engine
