#pragma once

#include "Engine/Controls/Menu.h"
#include "Engine/Scene/Layer.h"

#include <array>
#include <string>

/// Plays the named effects of "json/effects.json" into its owner's layer, each under a tag of its own.
class NUIEffectsView : public engine::Layer {
public:
    static constexpr int kSlots = 32;
    /// Slot i plays under the tag kFirstEffectTag + i.
    static constexpr int kFirstEffectTag = 20000;
    static constexpr int kNoEffect = -1;
    /// Both the z order and the tag of the touch target that cancels the effects.
    static constexpr int kCancelTarget = 60000;
    /// The `blend` of `playSwfAnim` that lightens what lies beneath.
    static constexpr int kBlendLighten = 1;

    /// The owner adds the view to its scene too.
    static NUIEffectsView* create(engine::Node* baseLayer) { return engine::make<NUIEffectsView>(baseLayer); }
    explicit NUIEffectsView(engine::Node* baseLayer);
    bool init() override;

    engine::Node* getBaseLayer() const { return _baseLayer; }
    void setBaseLayer(engine::Node* layer) { _baseLayer = layer; }
    /// While on, a tap anywhere stops every effect; off, taps pass through.
    void enableEffectsCancel(bool enabled);
    bool isEnableEffectsCancel() const { return _cancelEnabled; }

    /// Plays the animation `animation` of the effect `name` at `position` of the base layer, after `delay`
    /// seconds unless it loops. An unknown name plays the table's first row. The tag, or -1.
    int playSwfAnim(const std::string& name, engine::Vec2 position, int blend, const std::string& animation,
                    bool loop, float scale, bool popIn, float delay);
    void stopSwfAnim(int tag);
    void stopAllEffects();
    /// How many effects are playing.
    int playingCount() const;

private:
    int takeSlot();
    void freeSlot(int tag);
    void updateCancelTarget();
    void onEffectFinished(int tag);

    engine::WeakPtr<engine::Node> _baseLayer;
    std::array<int, kSlots> _slots;
    bool _cancelEnabled = false;
    engine::RefPtr<engine::Menu> _cancelTarget;
};
