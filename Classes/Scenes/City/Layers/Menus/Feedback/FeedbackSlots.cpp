/*
 * Fills the item slots of a reward row and describes the item behind a tapped slot; both reward
 * tabs use it. fillSlots stores the item's id on the slot's button, and itemDescriptionOf reads it
 * back when the tap handler passes that button on.
 */
#include "Scenes/City/Layers/Menus/Feedback/FeedbackSlots.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"

#include <cstdlib>

using namespace engine;
using JsonBox::Value;

namespace feedback {
namespace {

// The count and the button can share tag 5 because the count is a child of the slot and the button
// a child of the slot's menu.
enum SlotTag : int { kTagDescMenu = 1, kTagName = 2, kTagIcon = 4, kTagCount = 5, kTagDescButton = 5 };
/// The item picture put over the placeholder.
constexpr int kTagPicture = 100;

const Value& itemRow(const std::string& id)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, id);
}

} // namespace

int tableNumber(const Value& text)
{
    // Text that does not start with a number reads as 0.
    return text.isInteger() ? text.getInt() : std::atoi(text.getString().c_str());
}

// Each call adds icons without removing earlier ones, so it is meant for a freshly loaded row.
void fillSlots(Node& row, const Value& rewards, int slots, const std::function<void(Node*)>& onItem)
{
    for (int k = 1; k <= slots; ++k) {
        const Value& reward = rewards["item" + std::to_string(k)];
        const std::string& id = reward["id"].getString();
        // Reward keys count from 1 and slot tags from 0, so "item1" goes into the child tagged 0.
        // A slot with no item stays as the scene file made it.
        Node* slot = row.childByTag(k - 1);
        if (!slot || id.empty() || id == "0")
            continue;
        Node* place = slot->childByTag(kTagIcon);
        if (Node* icon = place ? DatModuleUtil::getNodeByItemIID(id) : nullptr) {
            icon->setPosition(place->position());
            slot->addChild(icon, place->zOrder(), kTagPicture);
            // The count is drawn over the icon.
            if (Node* count = slot->childByTag(kTagCount))
                count->setZOrder(place->zOrder() + 1);
        }
        if (auto* count = slot->childByTag<Label>(kTagCount))
            count->setText(reward["count"].getString());
        if (auto* name = slot->childByTag<Label>(kTagName))
            name->setText(DatModuleUtil::localized(itemRow(id), "name"));
        Node* menu = slot->childByTag(kTagDescMenu);
        if (auto* button = menu ? menu->childByTag<MenuItem>(kTagDescButton) : nullptr) {
            // Each button carries its own id, so one handler can serve all slots.
            button->setUserObject(make<ItemId>(id));
            button->setHandler("onButtonItemSelected", onItem);
        }
    }
}

std::string itemDescriptionOf(const Node* button)
{
    const auto* id = button ? dynamic_cast<const ItemId*>(button->userObject()) : nullptr;
    return id ? DatModuleUtil::localized(itemRow(id->text), "itemdesc") : std::string();
}

} // namespace feedback
