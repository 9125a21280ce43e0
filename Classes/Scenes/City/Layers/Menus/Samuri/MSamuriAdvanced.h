#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/Menus.h"

#include <string>

class NUIEffectsView;
class YKHList;
struct Reply;

/// Raises a samurai of the highest rarities by one promotion star, for a second samurai of its template
/// or a promotion card: its card now on the left, with one more star on the right.
class MSamuriAdvanced : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_samuri_advanced.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_merge_role_item.ccbi";

    static MSamuriAdvanced* create() { return engine::make<MSamuriAdvanced>(); }

    virtual const std::string& getstrUUID() const { return _uid; }
    virtual void setstrUUID(const std::string& uid) { _uid = uid; }

    void onButtonSelected(engine::Node* sender);
    void revalidate();
    void removeLoadingMask();
    void setSamuriInfo(engine::Node* card, const std::string& templateId, int stars);
    void revalidateSamuriList(const std::string& templateId, const std::string& target);
    static const JsonBox::Value& samuriPropertWithRare(const std::string& rarity);
    static JsonBox::Value samuriPropertWithStar(const std::string& templateId, int stars);

    void onButtonCloseForm();
    void onButtonAdvanced();

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onSamuriAdvanceHttpCompleted(const Reply& reply);

    std::string _uid;
    std::string _cardUid;
    engine::RefPtr<YKHList> m_pHListSamuri;
    engine::RefPtr<engine::Node> m_pNodeLeft, m_pNodeRight;
    engine::RefPtr<NUIEffectsView> _effects;
    LoadingCover _overlay;
};
using MSamuriAdvancedLoader = engine::LoaderFor<MSamuriAdvanced>;
