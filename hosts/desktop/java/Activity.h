#pragma once

#include "desktop/java/Answers.h"
#include "Engine/Base/Ref.h"

namespace engine {
class TextView;
}

namespace desktop {

inline constexpr const char* kActivityClass = "com/morvale/tavrosk/tavrosk";

/// The main activity: its text view is a multi-line field of the engine laid over the running scene, and
/// its analytics calls go to the log.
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
    /// Shows the view over the running scene at a rectangle of window pixels, lower left first.
    void showTextView(int x, int y, int width, int height);
    void setText(const std::string& text);
    std::string text() const;

    std::string _text;
    engine::RefPtr<engine::TextView> _view;
    MethodTable _methods;
};

} // namespace desktop
