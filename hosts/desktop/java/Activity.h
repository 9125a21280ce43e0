#pragma once

#include "desktop/java/Answers.h"

namespace desktop {

inline constexpr const char* kActivityClass = "com/morvale/tavrosk/tavrosk";

/// The main activity: its text view holds only the text, and its analytics calls go to the log.
class Activity {
public:
    Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    std::optional<engine::JavaValue> answer(const engine::JavaMethod& method,
                                            const engine::JavaArguments& arguments)
    {
        return _methods.answer(method, arguments);
    }

private:
    std::string _text;
    MethodTable _methods;
};

} // namespace desktop
