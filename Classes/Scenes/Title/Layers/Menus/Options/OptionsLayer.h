#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"

/// The title's options: the volumes, the illustrated help, the about page and a link to more games.
class OptionsLayer : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"cm_options.ccbi", kPlaceOnMenu};
    static OptionsLayer* create() { return engine::make<OptionsLayer>(); }

private:
    void bind(engine::Binder& file) override;
    void onButtonOption();
    void onButtonHelp();
    void onButtonAbout();
    void onButtonOtherGame();
    void onButtonClose();
    /// Reads a page of the options and lays it over them, on their parent.
    template <class Page>
    void openPage();
};
