/*
 * Fills the player bar from the server's user data, which is read anew on each call. `bindPurse`
 * has to come first, since the labels are reached through the bound members; a label that is not
 * there is skipped. The four amounts either jump or count to their values, while the headquarters'
 * level is always set at once.
 */
#include "Scenes/Arena/ArenaPurse.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Scenes/Arena/ArenaNames.h"
#include "others/Actions/LabelCountTo.h"

using JsonBox::Value;
using namespace engine;

namespace {

constexpr float kCountSeconds = 1.5f;
constexpr float kNameWidth = 140;

// Sets the number directly when `immediate`, and otherwise hands the label to an action that
// brings it to `value` within 1.5 seconds.
void countTo(Label* label, int value, bool immediate)
{
    if (!label)
        return;
    if (immediate)
        return label->setText(std::to_string(value));
    // A count still under way is stopped first; otherwise two actions would write different
    // numbers to the same label.
    label->stopAllActions();
    label->runAction(LabelCountTo::actionWithDuration(kCountSeconds, value));
}

} // namespace

void ArenaPurse::bindPurse(Binder& file)
{
    BIND_MEMBER(file, m_pLabelUsername);
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pLabelCoin);
    BIND_MEMBER(file, m_pLabelKizuna);
    BIND_MEMBER(file, m_pLabelPopulation);
    BIND_MEMBER(file, m_pLabelGold);
    BIND_MEMBER(file, m_pSpriteCoin);
    BIND_MEMBER(file, m_pSpriteKizuna);
    BIND_MEMBER(file, m_pSpriteGold);
    BIND_MEMBER(file, m_pSpritePopulation);
}

void ArenaPurse::showPurse(bool immediate)
{
    const Value& state = DatModule::sharedDatModule()->_userDataServer;
    const Value& user = state["user"];
    countTo(m_pLabelGold, user["gold"].getInt(), immediate);
    countTo(m_pLabelCoin, user["coin"].getInt(), immediate);
    countTo(m_pLabelPopulation, user["population"].getInt(), immediate);
    countTo(m_pLabelKizuna, user["kizuna"].getInt(), immediate);
    if (m_pLabelLevel)
        m_pLabelLevel->setText(std::to_string(state["city"]["hq"]["lv"].getInt()));
}

void ArenaPurse::updateUserName()
{
    const std::string& name = DatModule::sharedDatModule()->_userDataServer["user"]["username"].getString();
    // An empty name leaves the label's present text in place.
    if (!name.empty() && m_pLabelUsername)
        arena::showName(*m_pLabelUsername, name, {kNameWidth, "Helvetica", true});
}
