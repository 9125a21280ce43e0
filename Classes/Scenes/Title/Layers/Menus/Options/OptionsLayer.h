#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"

/// The title's options: the volumes, the illustrated help, the about page and a link to more games.
class OptionsLayer : public engine::Layer, public engine::Bindable {
public:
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
    void openPage(const char* className, const char* file);
};
using OptionsLayerLoader = engine::LoaderFor<OptionsLayer>;
