#pragma once

#include "desktop/java/Answers.h"

namespace desktop {

inline constexpr const char* kPracticeChannelClass = "com/morvale/tavrosk/plugin/DynamicLoginAndPay";

/// The settings key of the practice channel's account, made up on first use.
inline constexpr const char* kPracticeAccountKey = "practice_channel_user";

/// The Java object of a channel that logs in and pays without asking anything: every request succeeds,
/// and its result comes back as a channel SDK's would, through the plugin callbacks.
class PracticeChannel : public JavaInstance {
public:
    explicit PracticeChannel(engine::JavaObject self);
    PracticeChannel(const PracticeChannel&) = delete;
    PracticeChannel& operator=(const PracticeChannel&) = delete;

    std::optional<engine::JavaValue> answer(const engine::JavaMethod& method,
                                            const engine::JavaArguments& arguments) override
    {
        return _methods.answer(method, arguments);
    }

private:
    void login();

    engine::JavaObject _self;
    bool _loggedIn = false;
    /// Holds the channel's keys: kept, never shown.
    engine::StringMap _developerInfo;
    MethodTable _methods;
};

} // namespace desktop
