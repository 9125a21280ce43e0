#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"

class YKVList;

/// The credits, rolling up through a list and starting again from the top once they have passed.
class MCredit : public engine::Node, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_credit.ccbi", kPlaceMenu};
    static MCredit* create() { return engine::make<MCredit>(); }

    /// Seconds that the roll takes for each point it moves.
    static constexpr float kSecondsPerPoint = 0.03f;

    /// Fills the list afresh and starts the roll; a roll that fits the list stands still.
    void revalidate();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void scheduleRevalidate(float interval);

    engine::RefPtr<YKVList> m_pVList;
};
