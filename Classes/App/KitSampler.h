/*
 * Declares a page that is filled from a scene file: createScene reads it, bind sets the node
 * members and onLoaded puts them into their first state. The node members are null until bind has
 * run.
 */
#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class Control;
class EditBox;
class Label;
class MenuItem;
class ProgressBar;
class Slider;
} // namespace engine

class NUIEffectsView;

/// A page that shows each piece of the interface kit at work.
class KitSampler : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"kit_sampler.ccbi", kPlaceOnMenu};
    static engine::Scene* createScene();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonTab(engine::MenuItem* tab);
    void onButtonReset();
    void onButtonOpenDialog();
    void onButtonCelebrate();
    void onButtonSendMessenger();
    // `tab` has to be one of the three tab members, since it is compared with them by pointer.
    void showTab(const engine::MenuItem* tab);
    void showTroops();
    // Reads m_pSlider without a check, so the slider must be bound.
    int troops() const;

    engine::RefPtr<engine::MenuItem> m_pTabMuster;
    engine::RefPtr<engine::MenuItem> m_pTabScouts;
    engine::RefPtr<engine::MenuItem> m_pTabRoster;
    engine::RefPtr<engine::Node> m_pPageMuster;
    engine::RefPtr<engine::Node> m_pPageScouts;
    engine::RefPtr<engine::Node> m_pPageRoster;
    engine::RefPtr<engine::EditBox> m_pEditName;
    engine::RefPtr<engine::Slider> m_pSlider;
    engine::RefPtr<engine::Label> m_pLabelValue;
    engine::RefPtr<engine::ProgressBar> m_pBarRations;
    // Enabled only while the rounded troop count is above zero.
    engine::RefPtr<engine::Control> m_pButtonMarch;
    // Null until the first celebration, which creates it.
    engine::RefPtr<NUIEffectsView> _effects;
};
