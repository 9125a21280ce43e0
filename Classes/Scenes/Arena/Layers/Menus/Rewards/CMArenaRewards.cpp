/*
 * Fills a reward popup from a record with an item id and a number, then leads it through one or
 * two pages with its close button. An item gets two pages and a score reward one, which
 * initWithData() decides. The score itself is not part of the reward: it is read from the player
 * state, and the second page appears only while it is above zero. After the last page the popup
 * removes itself with a delay.
 */
#include "Scenes/Arena/Layers/Menus/Rewards/CMArenaRewards.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"

#include <cstdlib>

using JsonBox::Value;
using namespace engine;

DECLARE_MENU(CMArenaRewards);

namespace {

constexpr const char* kSheet = "ui/programmable.plist";

// Takes the id as text or as a number: "12" and 12 both give 12, and text that does not begin with
// a number gives 0, as atoi does.
int idOf(const Value& value)
{
    return value.isString() ? std::atoi(value.getString().c_str()) : value.getInt();
}

int scoreBonus()
{
    return playerState()["arena"]["score_bonus"].getInt();
}

} // namespace

std::optional<Color> CMArenaRewards::rarityColor(int rarity)
{
    switch (rarity) {
    case 1:
        return Color{0, 0, 0};
    case 2:
        return Color{0, 255, 0};
    case 3:
        return Color{0, 0, 255};
    case 4:
        return Color{255, 0, 0};
    default:
        // For a rarity such as 0 or 5 the caller then leaves the label in the colour it already
        // has.
        return std::nullopt;
    }
}

void CMArenaRewards::bind(Binder& file)
{
    BIND_MEMBER(file, m_pNodeAlert);
    BIND_MEMBER(file, m_pItemNode);
    BIND_MEMBER(file, m_pItemFrame);
    BIND_MEMBER(file, m_pLabelAlertTitle);
    BIND_MEMBER(file, m_pLabelItemName);
    BIND_MEMBER(file, m_pLabelItemNum);
    BIND_MEMBER(file, m_pLabelGetScore);
    BIND_BUTTON(file, CMArenaRewards, onButtonCloseDetail);
}

void CMArenaRewards::initWithData(const Value& reward)
{
    // Leaves before anything is shown or the battle record is cleared.
    if (reward["iid"].isNull())
        return;
    const int iid = idOf(reward["iid"]);
    if (iid != arena::kRewardScore) {
        _pageCount = 2;
        const Value& row = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, std::to_string(iid));
        SpriteFrameCache& frames = SpriteFrameCache::shared();
        frames.addSheet(kSheet);
        SpriteFrame* frame = frames.find("item___rare" + row["equip"]["rare"].getString() + ".png");
        if (!frame)
            frame = frames.find("item___rare0.png");
        if (frame)
            m_pItemFrame->setFrame(frame);
        const std::string& picture = row["image"]["imageicon"].getString();
        // An empty name and "0" both mean that the item has no picture, and the placeholder
        // texture is drawn instead.
        const std::string path = picture.empty() || picture == "0" ? "" : upgradablePathForId("item/", picture);
        if (Sprite* icon = Sprite::create(path.empty() ? "missing-texture.png" : path)) {
            // The icon is a child of the frame, so corner meets corner, and hiding the frame later
            // hides the icon too.
            icon->setAnchor({0, 0});
            m_pItemFrame->addChild(icon);
        }
        m_pItemFrame->setPosition(m_pItemNode->localBounds().center());
        m_pLabelItemName->setText(DatModuleUtil::localized(row, "name"));
        if (const std::optional<Color> colour = rarityColor(DatModuleUtil::intOf(row["equip"]["rare"])))
            m_pLabelItemName->setColor(*colour);
        m_pLabelItemNum->setText("x " + std::to_string(reward["num"].getInt()));
    } else {
        _pageCount = 1;
    }
    const int score = scoreBonus();
    m_pLabelGetScore->setText(DatModuleUtil::getString("item_hint_014") + std::to_string(score) +
                              DatModuleUtil::getString("item_hint_016"));
    if (score > 0 && iid == arena::kRewardScore) {
        for (Node* node : {m_pItemNode.get(), static_cast<Node*>(m_pItemFrame.get()),
                           static_cast<Node*>(m_pLabelAlertTitle.get()), static_cast<Node*>(m_pLabelItemName.get()),
                           static_cast<Node*>(m_pLabelItemNum.get())})
            node->setVisible(false);
        m_pLabelGetScore->setVisible(true);
    } else {
        m_pLabelGetScore->setVisible(false);
    }
    m_pNodeAlert->setVisible(true);
    // Comes after the last use of the reward, which is only a reference and may point into this
    // very record.
    DatModule::sharedDatModule()->_battleData = Value();
    SndModule::sharedSndModule()->playEffect("update");
}

void CMArenaRewards::showScorePage()
{
    for (Node* node : {m_pItemNode.get(), static_cast<Node*>(m_pItemFrame.get()),
                       static_cast<Node*>(m_pLabelItemName.get()), static_cast<Node*>(m_pLabelItemNum.get())})
        node->setVisible(false);
    m_pLabelGetScore->setVisible(true);
}

void CMArenaRewards::onButtonCloseDetail()
{
    playClick();
    if (_closing)
        return;
    // An item with a score of 30 goes to index 1, below 2, and shows the score page; the next
    // press makes it 2 and closes. A score reward has one page, so its first press closes.
    ++_pageIndex;
    if (scoreBonus() > 0 && _pageIndex < _pageCount)
        return showScorePage();
    // The popup stays in the tree for another second, and this flag keeps further presses from
    // turning pages or setting the timer again.
    _closing = true;
    scheduleOnce("close", kCloseDelay, [this] { removeFromParent(); });
}
