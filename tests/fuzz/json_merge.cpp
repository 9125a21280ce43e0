// A player state and a server's patch, separated by the first NUL byte: both parsed, the patch merged into
// the state, and the result written and read again.

#include "Json/Value.h"
#include "Modules/DatModule.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    JsonBox::Value state = JsonBox::Value::parse(input.substr(0, split));
    const JsonBox::Value patch = JsonBox::Value::parse(input.substr(std::min(split + 1, input.size())));

    const bool wasArray = state.isArray();
    const std::size_t before = state.size();
    DatModule::updateUserDataServer(state, patch);
    require(!wasArray || !state.isArray() || state.size() >= before);

    // What the merge made must survive being written and read back, as the saved state does.
    const std::string text = state.toJson();
    std::string error;
    const JsonBox::Value again = JsonBox::Value::parse(text, &error);
    require(error.empty() && again.toJson() == text);
    return 0;
}
