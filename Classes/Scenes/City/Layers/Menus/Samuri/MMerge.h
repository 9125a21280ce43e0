#pragma once

#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/Menus/Samuri/PickMenu.h"

#include <string>
#include <vector>

class YKListNode;
struct Reply;

/// Feeds free samurai to one samurai of the lord's: they are picked from a grid into a strip, the gain
/// in experience and the level reached are previewed, and the server decides the outcome.
class MMerge : public FeedMenu {
public:
    static constexpr MenuSpec kMenu{"menu_merge.ccbi", kPlaceMenu};

    static MMerge* create() { return engine::make<MMerge>(); }

    void revalidateSamuriList() override;
    void onListNodeCreate(YKListNode* row);
    void onButtonSelected(engine::Node* sender) override;
    void removeMergingSamuri(const std::string& uid) { unpick(uid); }
    void revalidateMergingResult();
    void onButtonForceMerge(engine::Node* sender);

    void onButtonConfirm();
    void onOneButton();
    void onButtonEvolution();

    void onExit() override;

    /// Which list reopens when the menu closes: -1 the roster, -2 the vassals, else the vassal chooser.
    int _openerValue = -1;
    bool _tutorial = false;

private:
    void bind(engine::Binder& file) override;
    void onEnter() override;
    void revalidateResult() override { revalidateMergingResult(); }
    engine::Node* stripEntry(const std::string& uid) override;
    void send(const std::vector<std::string>& materials, bool oneButton);
    void onSamuraiMerge(const Reply& reply);
    void onOneButtonSamuraiMerge(const Reply& reply);
    void onSaveProgress(const Reply& reply);
    void succeeded(const Reply& reply, bool oneButton);
    void advanceTutorialHints();
    /// The ids of the free samurai that may be fed to the target, in id order.
    std::vector<std::string> candidates() const;

    engine::RefPtr<engine::Node> m_pNodeTutorial0, m_pNodeTutorial1, m_pNodeTutorial2;
    engine::RefPtr<engine::Node> m_pNodeTutorial3;

    bool _evolutionOpened = false;
};
using MMergeLoader = engine::LoaderFor<MMerge>;

/// Reopens the list that a merge, a troop change or a sacrifice came from, on `parent`.
void reopenOpenerList(engine::Node* parent, int openerValue);
