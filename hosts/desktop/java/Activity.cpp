/*
 * Answers the calls that the game makes on its Java activity, by way of a table from name and
 * signature to a lambda. The text field is an engine node that is created when first shown, reused
 * while hidden and dropped on removal. `_text` holds what was last set from code, so that text set
 * before there is a view reaches the view once it is created.
 */
#include "desktop/java/Activity.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Text/TextView.h"

using engine::JavaArguments;
using engine::JavaValue;

namespace desktop {
namespace {

constexpr const char* kTextArgument = "(Ljava/lang/String;)V";

// `event` is captured as a bare pointer, so pass a literal or another string that outlives the
// table. The first argument may be a string or a 32-bit integer; with no argument at all, `at`
// throws.
MethodTable::Answer analytics(const char* event)
{
    return [event](const JavaArguments& arguments) {
        if (const auto* text = std::get_if<std::string>(&arguments.at(0)))
            engine::logInfo("analytics: {} {}", event, *text);
        else
            engine::logInfo("analytics: {} {}", event, argument<std::int32_t>(arguments, 0));
        return kVoid;
    };
}

/// Above every menu and alert of the scene.
constexpr int kZTextView = 1 << 20;

} // namespace

Activity::Activity()
    : _methods{
          {{"activiatedWithAppKey", kTextArgument}, analytics("activated for channel")},
          {{"convertedWithAppKey", kTextArgument}, analytics("login of")},
          {{"registerWithAccount", kTextArgument}, analytics("registration of")},
          {{"onCustEvent", "(I)V"}, analytics("event")},
          {{"addTextView", "(IIII)V"},
           [this](const JavaArguments& arguments) {
               showTextView(argument<std::int32_t>(arguments, 0), argument<std::int32_t>(arguments, 1),
                            argument<std::int32_t>(arguments, 2), argument<std::int32_t>(arguments, 3));
               return kVoid;
           }},
          {{"hideTextview", "()V"},
           [this](const JavaArguments&) {
               // The view is kept, so `text()` still reads from it and the next showing reuses it.
               if (_view) {
                   _view->endEditing();
                   _view->setVisible(false);
               }
               return kVoid;
           }},
          {{"removeTextview", "()V"},
           [this](const JavaArguments&) {
               // Without this, the next view would start with the string last given to `setText`.
               _text.clear();
               if (_view) {
                   _view->endEditing();
                   _view->removeFromParent();
                   _view = nullptr;
               }
               return kVoid;
           }},
          {{"getTextviewString", "()Ljava/lang/String;"},
           [this](const JavaArguments&) { return JavaValue{text()}; }},
          {{"setTextviewString", kTextArgument},
           [this](const JavaArguments& arguments) {
               setText(argument<std::string>(arguments, 0));
               return kVoid;
           }},
      }
{
}

void Activity::showTextView(int x, int y, int width, int height)
{
    engine::Director& director = engine::Director::shared();
    engine::Node* scene = director.runningScene();
    // On this early return a view that already exists keeps its place, size and visibility.
    if (!scene || width <= 0 || height <= 0)
        return;
    // Frame pixels per engine unit, for each axis. With a frame 1280 wide and a window size 640
    // wide, `scaleX` is 2, and an `x` of 100 becomes 50.
    const float scaleX = director.frameSize().width / director.windowSize().width;
    const float scaleY = director.frameSize().height / director.windowSize().height;
    const engine::Size size{float(width) / scaleX, float(height) / scaleY};
    // The stored text is handed over only at creation. Doing so at each showing would replace what
    // the player has typed with the older `_text`.
    if (!_view) {
        _view = engine::TextView::create(size);
        _view->setText(_text);
    }
    _view->setContentSize(size);
    _view->setPosition({float(x) / scaleX, float(y) / scaleY});
    _view->setVisible(true);
    // After a change of scene the view does not belong to the running one, so it is moved there.
    // `_view` keeps its reference between the removal and the adding.
    if (_view->parent() != scene) {
        _view->removeFromParent();
        scene->addChild(_view, kZTextView);
    }
}

void Activity::setText(const std::string& text)
{
    _text = text;
    if (_view)
        _view->setText(text);
}

std::string Activity::text() const
{
    // Typing changes the view but not `_text`, so the view has the say while it exists.
    return _view ? _view->text() : _text;
}

} // namespace desktop
