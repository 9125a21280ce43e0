#pragma once

#include <functional>
#include <string>

/// Shows the assertion box when the condition is false, in every build, and then carries on.
#define ENGINE_ASSERT(condition)                                                                             \
    ((condition) ? void() : ::engine::reportFailedAssertion(__FILE__, __func__, __LINE__))

namespace engine {

using AssertionPresenter = std::function<void(const std::string& title, const std::string& text)>;

/// Lets the host show the box. With or without one, a failed assertion is logged as a warning.
void setAssertionPresenter(AssertionPresenter presenter);
void reportFailedAssertion(const char* file, const char* function, int line);

} // namespace engine
