#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TextFields.h"

namespace engine {
class Label;
}

/// Where a new player chooses the name that others see. It stays until the server takes a name.
class HudNameEntry : public engine::Layer, public engine::Bindable, public ShiftingFieldsDelegate {
public:
    static constexpr MenuSpec kMenu{"hud_name_entry.ccbi", kPlaceMenu};
    static HudNameEntry* create() { return engine::make<HudNameEntry>(); }

    void onTextFieldAttachWithIME(YKNativeTextField* field) override;
    void onTextFieldDetachWithIME(YKNativeTextField* field) override;

    void onButtonOK();
    void onButtonDice();

private:
    /// The refusal of a name, on the popup's parent over everything; the die's goes where alerts go.
    static constexpr Place kPlaceNameAlert = kPlaceCard;

    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onResultGetRandName(const Reply& reply);
    void onResultSetUserName(const Reply& reply);
    void alertName(const std::string& text);
    void onButtonClosePopup(engine::Node*);
    void showPlaceholder();
    std::string typedName() const;

    engine::RefPtr<engine::Label> _labelTitle;
    engine::RefPtr<engine::Label> _labelTips;
    engine::RefPtr<engine::Label> _labelName;
    engine::RefPtr<engine::Label> _labelOK;
    engine::RefPtr<YKNativeTextField> _field;
    /// The name out with the server; empty while none is.
    std::string _sentName;
};
