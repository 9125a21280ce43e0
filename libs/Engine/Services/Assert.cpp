#include "Engine/Services/Assert.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"

namespace engine {
namespace {

constexpr const char* kTitle = "Assert error";

struct AssertionBox {
    AssertionPresenter presenter;
};

} // namespace

void setAssertionPresenter(AssertionPresenter presenter)
{
    service<AssertionBox>().presenter = std::move(presenter);
}

void reportFailedAssertion(const char* file, const char* function, int line)
{
    const std::string text = fmt::format("{} function:{} line:{}", file, function, line);
    logWarning("{}: {}", kTitle, text);
    if (const AssertionPresenter presenter = service<AssertionBox>().presenter)
        presenter(kTitle, text);
}

} // namespace engine
