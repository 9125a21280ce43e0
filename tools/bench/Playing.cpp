/*
 * Brings the game to the places where it is measured, and measures the frames it shows there.
 * Journeys and the login move it between title and town, while measureFrames sets the game's
 * frames against bare drawings of their quads. The drawing must be current in this process, since
 * the figures come from the shared renderer.
 */
#include "Playing.h"

#include "App/GameApplication.h"
#include "Engine/Drawing/Renderer.h"
#include "Measure.h"
#include "Scenes/City/Layers/CityHud.h"
#include "drive/Journey.h"
#include "drive/LoginRoad.h"
#include "drive/Player.h"
#include "drive/Stage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace bench {

void run(drive::Scope& scope, const std::string& journey, const std::string& name)
{
    drive::runJourneyText(journey, name, scope);
}

CityHud& townHud()
{
    const std::optional<drive::Match> hud = drive::find(drive::Target(std::string("CityHud")));
    if (!hud)
        throw std::runtime_error("the town shows no HUD");
    // A node of another type under this name throws std::bad_cast.
    return dynamic_cast<CityHud&>(*hud->node);
}

void settleDrawing()
{
    glFinish();
}

FrameFigures measureFrames(drive::WarningWatch& warnings, int frames, int warmUp)
{
    std::vector<double> whole, bare, drawCalls;
    std::vector<Quad> quads;
    settleDrawing();
    for (int frame = 0; frame < warmUp; ++frame)
        timedFrame();
    for (int frame = 0; frame < frames; ++frame) {
        // Frames that copy their quads give no whole time, as the copying would weigh on it. Of 12
        // frames, 0, 5 and 10 are copied, giving nine bare times and nine whole ones; a single
        // frame gives no whole time, and so a median of zero.
        if (frame % 5 == 0) {
            frameCopyingQuads(quads);
            drawCalls.push_back(Renderer::shared().drawCalls());
            for (int again = 0; again < 3; ++again)
                bare.push_back(timedBareDrawing(quads));
            continue;
        }
        whole.push_back(timedFrame());
        drawCalls.push_back(Renderer::shared().drawCalls());
        warnings.check();
    }
    const double bareSeconds = median(bare);
    return {median(whole), bareSeconds > 0 ? median(whole) / bareSeconds : 0,
            drawCalls.empty() ? 0 : *std::max_element(drawCalls.begin(), drawCalls.end())};
}

void closeChildrenAdded(Node& parent, const std::vector<RefPtr<Node>>& before)
{
    if (!parent.isRunning())
        return;
    // Gathered before any is removed, since removal changes the list of children being walked.
    std::vector<RefPtr<Node>> added;
    for (const RefPtr<Node>& child : parent.children())
        if (std::find(before.begin(), before.end(), child) == before.end())
            added.push_back(child);
    for (const RefPtr<Node>& child : added)
        child->removeFromParent();
}

void restartToTitle(drive::Scope& scope)
{
    GameApplication::getSharedApp()->reloadScene();
    run(scope, "wait_for('onStartClicked', 30) wait(1)", "restart");
}

void titleToTown(drive::Stage& stage)
{
    drive::playToTown(stage);
    stage.wait(1);
}

} // namespace bench
