#pragma once

#include "Scenes/Info/Layers/Menus/Main/CodeForm.h"

namespace engine {
class Sprite;
}

/// The invitation form: the lord's own code to hand to friends, and, until he has done it once, the
/// field for the code of the lord who invited him.
class CMRecommend : public CodeForm {
public:
    static constexpr MenuSpec kMenu{"info_recommend.ccbi", kPlaceOnMenu};
    static constexpr Place kPlaceField{126, 126};

    static CMRecommend* create() { return engine::make<CMRecommend>(); }

    void onButtonHelp();
    void onCode(const Reply& reply);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void sendCode(const std::string& code) override;

    engine::RefPtr<engine::Label> m_pLabelMyCode;
    engine::RefPtr<engine::Label> _mLinkLable;
    engine::RefPtr<engine::MenuItem> _mLinkBtn;
    engine::RefPtr<engine::Sprite> _mLinkImg;
};

