#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct lua_State;

namespace engine {

/// The embedded Lua 5.1 interpreter. Globals last as long as it does.
class Script {
public:
    static Script& shared();

    Script();

    /// Runs the text as a chunk. An error gives false and one warning with `name` and the line.
    bool run(std::string_view text, const std::string& name);
    /// The global's text when it is a string or a number.
    std::optional<std::string> globalText(const std::string& name) const;

    lua_State* state() const { return _state.get(); }

private:
    std::unique_ptr<lua_State, void (*)(lua_State*)> _state;
};

} // namespace engine
