/*
 * Shows the reward tiers as a list whose rows are filled from stored JSON when the list asks for
 * them. A refresh stores the tiers and appends one list node a tier; each node's tag then serves
 * as the index into the tiers. Reward slots send their text to one shared board, which touches on
 * the layer and the close button can dismiss. The members must be bound before the list is set up
 * or refreshed.
 */
#include "Scenes/City/Layers/Menus/Statue/CMStatueArenaRanking.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Text/Label.h"
#include "Overlays/Components/SortedList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using JsonBox::Value;
using namespace engine;

DECLARE_MENU_WITH_LOADER(CMStatueArenaRanking, CMStatueArenaRankingLoader);

namespace {
// Tags of a row's children: 1 is the name, 2 to 4 are the reward slots.
constexpr int kTagName = 1;
constexpr int kFirstSlot = 2;
constexpr int kLastSlot = 4;
constexpr int kTouchPriority = 100;
} // namespace

void CMStatueArenaRanking::bind(Binder& file)
{
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pBgItemList);
    BIND_BUTTON(file, CMStatueArenaRanking, onButtonCloseForm);
}

void CMStatueArenaRanking::onLoaded()
{
    m_pItemList->setClipping(true);
    m_pItemList->setKnobImage(nullptr);
}

void CMStatueArenaRanking::onEnter()
{
    Layer::onEnter();
    setTouchPriority(kTouchPriority);
    setTouchMode(TouchMode::Targeted);
}

void CMStatueArenaRanking::onExit()
{
    setTouchMode(TouchMode::None);
    Layer::onExit();
}

bool CMStatueArenaRanking::onTouchBegan(const Touch& touch)
{
    _board.closeUnless(touch.location);
    // Claims the touch whether or not the board was closed by it.
    return true;
}

void CMStatueArenaRanking::requestRefreshLeagueRankingList(const Value& tiers)
{
    // Anything but an array becomes an empty one, so the getArray calls here and in
    // onListNodeCreate have an array to read and the list ends up empty. The tiers are stored
    // before rows are appended because the row callback reads them.
    _rewardTiers = tiers.isArray() ? tiers : Value(JsonBox::Array{});
    m_pItemList->clear();
    sorted_list::appendRows(*m_pItemList, _rewardTiers.getArray().size(), sorted_list::rowSizeOf(kTierFile, m_pItemList),
                            whileAlive(this, [this](YKListNode* node) { onListNodeCreate(node); }));
}

void CMStatueArenaRanking::onListNodeCreate(YKListNode* node)
{
    // A null node gets index -1 and leaves through the same range check as a tag beyond the tiers.
    const int index = node ? node->tag() : -1;
    if (index < 0 || index >= int(_rewardTiers.getArray().size()))
        return;
    Node* row = sorted_list::readRowFile(kTierFile, m_pItemList);
    if (!row)
        return;
    const Value& tier = _rewardTiers[std::size_t(index)];
    if (auto* name = row->childByTag<Label>(kTagName))
        name->setText(tier["name"].getString());
    // Both branches of the conditional yield a temporary array, which the const reference keeps
    // alive to the end of the method.
    const JsonBox::Array& rewards = tier["bonus"].isArray() ? tier["bonus"].getArray() : JsonBox::Array{};
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        Node* holder = row->childByTag(slot);
        auto* item = holder ? holder->childByTag<MenuItem>(1) : nullptr;
        if (!item)
            continue;
        // Slot 2 shows reward 0 and slot 4 reward 2. With two rewards slot 4 is disabled and not
        // filled; a fourth reward would have no slot and is left out.
        const std::size_t at = std::size_t(slot - kFirstSlot);
        item->setEnabled(at < rewards.size());
        if (at < rewards.size())
            arena::fillRewardSlot(*holder, rewards[at],
                                  whileAlive(this, [this](const std::string& text) { _board.show(*this, text); }));
    }
    node->addChild(row);
}

void CMStatueArenaRanking::onButtonCloseForm()
{
    // The board goes first, as removal from the parent may release the last reference to this
    // layer and its members.
    _board.close();
    removeFromParent();
}
