#include "desktop/java/Activity.h"

#include "Engine/Base/Log.h"

using engine::JavaArguments;
using engine::JavaValue;

namespace desktop {
namespace {

constexpr const char* kTextArgument = "(Ljava/lang/String;)V";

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

MethodTable::Answer textView(const char* change)
{
    return [change](const JavaArguments&) {
        engine::logInfo("text view: {}", change);
        return kVoid;
    };
}

} // namespace

Activity::Activity()
    : _methods{
          {{"activiatedWithAppKey", kTextArgument}, analytics("activated for channel")},
          {{"convertedWithAppKey", kTextArgument}, analytics("login of")},
          {{"registerWithAccount", kTextArgument}, analytics("registration of")},
          {{"onCustEvent", "(I)V"}, analytics("event")},
          {{"addTextView", "(IIII)V"},
           [](const JavaArguments& arguments) {
               engine::logInfo("text view: shown at {},{} size {}x{}", argument<std::int32_t>(arguments, 0),
                               argument<std::int32_t>(arguments, 1), argument<std::int32_t>(arguments, 2),
                               argument<std::int32_t>(arguments, 3));
               return kVoid;
           }},
          {{"hideTextview", "()V"}, textView("hidden")},
          {{"removeTextview", "()V"},
           [this](const JavaArguments&) {
               _text.clear();
               engine::logInfo("text view: removed");
               return kVoid;
           }},
          {{"getTextviewString", "()Ljava/lang/String;"},
           [this](const JavaArguments&) { return JavaValue{_text}; }},
          {{"setTextviewString", kTextArgument},
           [this](const JavaArguments& arguments) {
               _text = argument<std::string>(arguments, 0);
               return kVoid;
           }},
      }
{
}

} // namespace desktop
