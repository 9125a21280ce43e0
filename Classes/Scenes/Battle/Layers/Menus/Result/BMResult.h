#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"

#include <optional>
#include <utility>

namespace engine {
class Label;
class MenuItem;
class ParticleEmitter;
class Sprite;
} // namespace engine

/// The view that closes a replayed battle: outcome, rank, stars, losses and kills from the record, and
/// the way on to the scene that the battle's type belongs to.
class BMResult : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"b_result.ccbi", kPlaceLevelResult};
    static BMResult* create() { return engine::make<BMResult>(); }

    /// The scene id and parameter that the OK button switches to for a battle type; none for a type
    /// that has no scene to go back to.
    static std::optional<std::pair<int, int>> nextSceneOf(int battleType);

    void bind(engine::Binder& file) override;
    /// `result` is the record's "base"."result".
    void setResult(const JsonBox::Value& result);
    void onButtonOk();

private:
    engine::RefPtr<engine::Node> _frameBg;
    engine::RefPtr<engine::Label> _labelTitle, _labelLost, _labelLostCount, _labelKill, _labelKillCount,
        _labelButtonOk;
    engine::RefPtr<engine::Sprite> _spriteRank, _spriteRankEffects, m_pSpriteHalo;
    engine::RefPtr<engine::ParticleEmitter> m_pParticleLight;
    engine::RefPtr<engine::MenuItem> m_pMenuItemScreen;
};
