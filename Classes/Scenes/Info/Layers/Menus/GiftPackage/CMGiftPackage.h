#pragma once

#include "Scenes/Info/Layers/Menus/Main/CodeForm.h"

/// The gift-code form: a code typed here is redeemed for the gift that the server keeps under it.
class CMGiftPackage : public CodeForm {
public:
    static constexpr MenuSpec kMenu{"info_gift_package.ccbi", kPlaceOnMenu};
    static constexpr Place kPlaceField{1, 1};

    static CMGiftPackage* create() { return engine::make<CMGiftPackage>(); }

    void onGiftBag(const Reply& reply);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void sendCode(const std::string& code) override;
};
