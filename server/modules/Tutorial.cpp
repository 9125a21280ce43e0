#include "server/Handlers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace server {
namespace {

/// The first-run tutorial's progress runs from a new player's 0 to 11, finished.
constexpr int kFirstProgress = 0;
constexpr int kLastProgress = 11;

/// The features whose help pages, once seen, are not shown again.
constexpr std::array<std::string_view, 10> kFeatureKeys = {
    "blacksmith", "templechurch", "lab", "dojo", "bagreward", "arena", "samurilist", "friendlist", "achievement",
    "defeated"};

/// Stores how far the player has come: {"tutorial": progress} for the first-run tutorial, which is saved
/// in the batch of the action it records and only when that action went through; {feature: 1} once a
/// feature's help pages have been seen.
Reply saveProgress(Request& request)
{
    if (request.args.size() != 1 || !request.args.front().isObject() || request.args.front().size() != 1)
        return Reply::refuse(ErrorCode::MalformedRequest);
    const auto& [key, value] = *request.args.front().getObject().begin();
    JsonBox::Value& saved = request.state.member("tutorial");
    if (key == "tutorial") {
        if (!value.isInteger() || value.getInt() < kFirstProgress || value.getInt() > kLastProgress)
            return Reply::refuse(ErrorCode::MalformedRequest);
        if (request.afterRefusal)
            return Reply::refuse(ErrorCode::TutorialStepUndone);
        saved.member("tutorial") = value.getInt();
        return Reply::ok();
    }
    if (std::ranges::find(kFeatureKeys, key) == kFeatureKeys.end() || !value.isInteger() || value.getInt() != 1)
        return Reply::refuse(ErrorCode::MalformedRequest);
    saved.member(key) = 1;
    return Reply::ok();
}

} // namespace

void addTutorialModule(Handlers& handlers)
{
    handlers.add("tutorial.save_progress", saveProgress);
}

} // namespace server
