#include "server/Handlers.h"

namespace server {
namespace {

/// Stores the step that the player's tutorial has reached: {"tutorial": step}.
Reply saveProgress(Request& request)
{
    const JsonBox::Value* progress = request.args.empty() ? nullptr : &request.args.front();
    if (!progress || !(*progress)["tutorial"].isInteger())
        return Reply::refuse(ErrorCode::MalformedRequest);
    request.state.member("tutorial").member("tutorial") = (*progress)["tutorial"].getInt();
    return Reply::ok();
}

} // namespace

void addTutorialModule(Handlers& handlers)
{
    handlers.add("tutorial.save_progress", saveProgress);
}

} // namespace server
