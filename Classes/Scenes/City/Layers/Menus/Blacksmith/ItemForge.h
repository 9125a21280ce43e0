#pragma once

#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Blacksmith/ItemWorkbench.h"

#include <cstdint>
#include <string>

class YKDroppable;
class YKMenu;

/// What sets one forge apart from the other.
struct ForgeKind {
    /// The template type of the items it forges.
    const char* itemType;
    /// The arm slots in which a samurai wears them.
    int firstSlot, lastSlot;
    /// The building of "city" that keeps its cooldown.
    const char* building;
    /// The coin forge locks once this much cooldown has gathered while it still runs.
    std::int64_t lockSeconds;
    /// The server module of its requests.
    const char* module;
};

/// A forge raises one owned item a level, for coin or for gold, under a cooldown that grows with each
/// forge; once it has gathered enough, the coin forge waits or is cleared for gold.
class ItemForge : public ItemWorkbench {
public:
    explicit ItemForge(ForgeKind kind) : _kind(kind) {}

    void onEnter() override;

    /// Places the owned item in the slot, as a drop does.
    void setCurrentProduceItem(const std::string& uid);
    void revalidate();
    void onCountdown(float dt);

    void onButtonProduce();
    void onButtonProduceGold();
    void onButtonAccelerate();
    void onButtonItemSelected(engine::Node* sender);
    /// The slot's drop filter: the item dropped is placed in the slot.
    bool filterAccept(YKDroppable* source, engine::Node* node, YKDroppable* target);
    /// The list cells' drop filter: they take nothing.
    bool filterReject(YKDroppable* source, engine::Node* node, YKDroppable* target);

protected:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    /// The item's figures before and after the forge, beyond its level, price and chance.
    virtual void showStats(const JsonBox::Value& record, const JsonBox::Value& equip) = 0;
    /// The forge button's caption.
    virtual std::string caption(bool locked) const = 0;
    /// The reply to a forge, for the diagnostics of a forge that wants them.
    virtual void noteForge(const Reply&, const std::string& alert) { (void)alert; }
    const JsonBox::Value& cityEntry() const;
    bool locked() const;

    engine::RefPtr<engine::Label> m_pLabelItemLevelCurr, m_pLabelItemLevelNext, m_pLabelProduceCooldown;
    engine::RefPtr<YKMenu> m_pMenu;
    engine::RefPtr<YKDroppableMenuItemImage> m_pDroppable;

private:
    void buildList();
    void placeInSlot(const std::string& uid);
    std::string slotItem() const;
    std::string wearerOf(const std::string& uid) const;
    void forge(const char* payment);
    void onBlacksmithForge(const Reply& reply);
    void onAccelerate(const Reply& reply);
    AskOptions waitingOptions() const;
    std::string request(const char* action) const { return std::string(_kind.module) + "." + action; }

    ForgeKind _kind;
};
