#include "Scenes/Title/Layers/Menus/LoginPhase.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Http.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"

LoginOutcome readLoginReply(const engine::HttpResponse& response, JsonBox::Value& body)
{
    if (!response.succeeded() || response.status != 200) {
        engine::logInfo("login phase: request {} failed with status {}: {}", response.tag, response.status,
                        response.error);
        return LoginOutcome::Transport;
    }
    body = JsonBox::Value::parse(response.body);
    if (body.isNull())
        return LoginOutcome::Unreadable;
    return body["result"].isInteger() && body["result"].getInt() == 1 ? LoginOutcome::Success
                                                                      : LoginOutcome::Refusal;
}

engine::Node* loginScene(engine::Node* menu)
{
    if (menu && menu->isRunning() && menu->parent())
        return menu->parent();
    return engine::Director::shared().runningScene();
}

void endLoginStep(engine::Node* menu, const std::string& textId)
{
    if (engine::Node* scene = loginScene(menu))
        showAlertOn(scene, DatModuleUtil::getString(textId), kZLoginMenu, kTagLoginMenu);
    if (menu)
        menu->removeFromParent();
}
