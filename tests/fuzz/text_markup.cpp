// The text of a rich text box, with its colour and picture markers, laid out at a width that the first
// byte chooses. Texts come from tables and from the server, so any bytes must lay out.

#include "OffScreen.h"

#include "Engine/Base/Ref.h"
#include "Overlays/Components/NUITextBox.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr float kFontSize = 20;
constexpr std::size_t kMaxText = 4096;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > kMaxText)
        return 0;
    const float width = float(data[0]) * 4;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        const engine::RefPtr<NUITextBox> box = NUITextBox::create(text, "", kFontSize, {width, 0});
        if (!(box->contentSize().height >= 0))
            std::abort();
    }
    // Frees the box and its labels.
    engine::Director::shared().tick(0);
    return 0;
}
