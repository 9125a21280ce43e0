#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// Typed values that outlast the run, kept in one file of the writable directory.
///
/// The host names that directory before the first use; without one, nothing is stored.
class Settings {
public:
    using Value = std::variant<bool, int, float, std::string>;

    static constexpr const char* kFileName = "settings.txt";

    static Settings& shared();

    Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings();

    // A key that is missing or holds another type gives the fallback, but an integer reads as a float.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    std::optional<Value> find(const std::string& key) const;

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }
    void remove(const std::string& key);
    /// Holds a value for this run only: it hides a stored one of that key and never reaches the file.
    void setTransient(const std::string& key, Value value) { _transient[key] = std::move(value); }

    /// Writes the changes, if any. After a failure the file is as it was and the next flush tries again.
    bool flush();

private:
    template <class T>
    T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, Value value);
    void load();
    const Value* lookup(const std::string& key) const;

    std::string _path;
    std::map<std::string, Value> _values;
    std::map<std::string, Value> _transient;
    bool _changed = false;
};

} // namespace engine
