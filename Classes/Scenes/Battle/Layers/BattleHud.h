#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Scenes/Battle/BattleUnit.h"
#include "Scenes/Battle/EffectSlots.h"
#include "Scenes/Battle/Layers/FloatingTexts.h"
#include "Json/Value.h"

#include <string>
#include <string_view>
#include <vector>

class BattleCore;
class BMMain;
class HierarchiesSprite;

/// The battle's HUD: the environment and the menu bar with both sides' panels, the opening transition
/// during which the units appear, the start animation, the replay's floating texts and the result view.
class BattleHud : public engine::Layer, public BattleView, public engine::Bindable {
public:
    static constexpr int kTagEnvironment = 0;
    static constexpr int kTagMenuBar = 1;
    static constexpr int kTagResult = 2;
    static constexpr int kTagSplashShadow = 10000;
    static constexpr int kTagSplashText = 10001;
    static constexpr int kTagHpShadow = 9999;
    static constexpr int kTagSkillName = 11001;

    static BattleHud* create() { return engine::make<BattleHud>(); }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;

    /// Also hands the core to the menu bar.
    void setBattleRef(BattleCore* core);
    BattleCore* getBattleRef() const { return _core; }
    BMMain* menuBar() const;

    /// {"side", "leader", "hp", "hpmax"} of a side.
    void updateCorpUnitInfo(const JsonBox::Value& info);
    /// {"side", "sid", "tid", "hp", "hpmax", "atk", "def", "atkBase", "defBase", "img"} of a samurai.
    void updateSamuriUnitInfo(const JsonBox::Value& info);
    void showSplashText(const std::string& text, engine::Vec2 at, float fadeSeconds, float fontSize,
                        engine::Color textColor, engine::Color shadowColor);
    /// A dark plaque under a splash text of that size at that point, rising and fading with it, for a
    /// text that must stay readable over any field.
    void showSplashPlaque(const std::string& text, engine::Vec2 at, float fadeSeconds, float fontSize);

    // What the replay shows.
    engine::Node& viewNode() override { return *this; }
    void showSkillText(const std::string& name, const std::string& text, engine::Vec2 at,
                       float fadeSeconds) override;
    void showHpText(const std::string& text, engine::Vec2 at, float seconds, engine::Color color) override;
    void playAnimBattleStart() override;
    void openResultView() override;
    void setUnitQueue(const JsonBox::Array& pictures) override;
    void selectNextUnit() override;

    // Effects of the HUD, each in one of 32 slots.
    int requestAvailableEffectsTag();
    void releaseAvailableEffectsTag(int tag);
    /// The sprite of the effects table's row, added with the tag; null when its files do not load.
    HierarchiesSprite* createEffects(int row, int tag);

private:
    void readSceneFiles();
    void makeBars();
    void playTransitionAnim();
    void onTransitionEnd(int tag);
    void initBattleField();
    void onStopAnimBattleStart(int tag);
    void warnWithoutSkipItems();
    /// A named effect of the table at the window's middle; null when it cannot be shown.
    HierarchiesSprite* playCentredEffect(const std::string& name, int tag);

    /// What the skill name and its lines cover now; empty when none shows.
    engine::Rect skillTextBox() const;
    /// Fades out the numbers and the skill texts still over the field.
    void clearFloatingTexts();
    /// Moves the numbers still rising out of the skill texts' way.
    void moveNumbersAside();

    static constexpr std::string_view kTextClockTimer = "battle.hud.texts";
    FloatingTexts::NumberQueue _numbers;
    /// The holders of the numbers that may still show.
    std::vector<engine::WeakPtr<engine::Node>> _risingNumbers;
    /// The HUD's own time, on the replay's clock, for the numbers' turns.
    float _textClock = 0;
    BattleCore* _core = nullptr;
    /// The opening's and the start's effects.
    EffectSlots _effects{*this};
    bool _openingStarted = false;
    bool _openingEnded = false;
};
