/*
 * Shows the lord's own code and takes an inviter's code through the shared form. The player state
 * decides the layout: an empty code_url hides the link's parts, and a code_from already set
 * removes the input. The same state is read again after a reply.
 */
#include "Scenes/Info/Layers/Menus/Recommend/CMRecommend.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Overlays/Components/Requests.h"

#include <algorithm>
#include <cctype>

using JsonBox::Value;

DECLARE_MENU(CMRecommend);

void CMRecommend::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelMyCode);
    bindCodeForm(file);
    BIND_MEMBER(file, _mLinkLable);
    BIND_MEMBER(file, _mLinkBtn);
    BIND_MEMBER(file, _mLinkImg);
    BIND_BUTTON(file, CMRecommend, onButtonHelp);
}

void CMRecommend::onLoaded()
{
    const Value& state = playerState();
    if (m_pLabelMyCode)
        m_pLabelMyCode->setText(state["code"].getString());
    if (state["code_url"].getString().empty()) {
        for (engine::Node* node :
             {static_cast<engine::Node*>(_mLinkBtn.get()), static_cast<engine::Node*>(_mLinkImg.get()),
              static_cast<engine::Node*>(_mLinkLable.get())})
            if (node)
                node->setVisible(false);
    }
    // A lord who has named his inviter names no other.
    if (!state["code_from"].getString().empty()) {
        if (m_pNodeInput)
            m_pNodeInput->setVisible(false);
        // Leaving here means no field is made, so the confirm handler finds none and sends
        // nothing.
        return;
    }
    makeField(kPlaceField);
}

void CMRecommend::sendCode(const std::string& code)
{
    AskOptions options;
    // Failures come to onCode, which shows one fixed text whatever the reply says.
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &CMRecommend::onCode, "friends.code", {Value(code)}, options);
}

void CMRecommend::onCode(const Reply& reply)
{
    if (!reply.succeeded())
        return alertCode(DatModuleUtil::getString("item_hint_103"));
    // The input goes only once the player state names an inviter; the success alert shows either
    // way.
    if (m_pNodeInput && !playerState()["code_from"].getString().empty())
        m_pNodeInput->setVisible(false);
    alertCode(DatModuleUtil::getString("item_hint_102"));
}

void CMRecommend::onButtonHelp()
{
    const std::string& link = playerState()["code_url"].getString();
    // The address comes from the player state, so it is opened only if isWebLink accepts it.
    if (DeviceModule::isWebLink(link))
        DeviceModule::openURL(link);
}
