#pragma once

#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/Menus/Samuri/PickMenu.h"

#include <string>
#include <vector>

class YKListNode;
struct Reply;

/// Feeds experience cards to one samurai: the cards owned three to a row, those picked in a strip, the
/// experience they give and the level it reaches; the server applies them.
class MSamuriExpCard : public FeedMenu {
public:
    static constexpr MenuSpec kMenu{"menu_samuri_expcard.ccbi", kPlaceMenu};

    static MSamuriExpCard* create() { return engine::make<MSamuriExpCard>(); }

    void revalidateSamuriList() override;
    void revalidateMergingResult();
    void removeMergingSamuri(const std::string& itemUid) { unpick(itemUid); }
    void onListNodeCreate(YKListNode* row);
    void onSamuraiExpCardHttpComplete(const Reply& reply);
    void onOneSamuraiExpCardHttpComplete(const Reply& reply);

    void onButtonConfirm();
    void onOneButton();

    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void revalidateResult() override { revalidateMergingResult(); }
    engine::Node* stripEntry(const std::string& itemUid) override;
    void send(const std::vector<std::string>& cards, bool all);
    /// The experience cards owned, in id order.
    std::vector<std::string> cards() const;
    /// Where the success's "run" plays: over the samurai's card.
    engine::Vec2 runAt() const;
};
using MSamuriExpCardLoader = engine::LoaderFor<MSamuriExpCard>;
