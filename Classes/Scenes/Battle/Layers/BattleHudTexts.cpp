// The HUD's panels and the replay's floating texts.

#include "Scenes/Battle/Layers/BattleHud.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Scenes/Battle/Layers/BattleHudPaths.h"
#include "Scenes/Battle/Layers/FloatingTexts.h"
#include "Scenes/Battle/Layers/Menus/Main/BMMain.h"
#include "Scenes/Battle/Units/BattlePaths.h"
#include "others/Actions/Removals.h"

#include <algorithm>
#include <fmt/format.h>

using JsonBox::Value;
using namespace engine;
using namespace battle_hud;

namespace {

constexpr float kTextDelay = 0.1f;
constexpr float kSplashRise = 20;
constexpr float kSplashRiseSeconds = 0.3f;
constexpr float kHpFont = 26;
/// A number starts at the struck squad's chests and rises to its heads, below the skill texts that stand
/// above the squad.
constexpr float kHpStart = 8;
constexpr float kSkillNameFont = 20;
constexpr float kSkillLineFont = 26;
constexpr Color kSkillNameColor{0xF3, 0xE9, 0xD2};
constexpr Color kSkillLineColor{0xF3, 0xD5, 0x84};
/// The skill's name stands above the squad's heads, high enough that the line hanging from it stays
/// clear of the numbers rising over the squad; each further line lifts the name and the lines above it,
/// so that the newest line takes the lowest place and none sinks into the squad.
constexpr float kSkillNameRise = 124;
constexpr float kSkillFadeIn = 0.3f;
constexpr float kSkillFadeOut = 0.6f;
constexpr int kSkillLines = 3;
/// How quickly the texts still over the field go when the result opens.
constexpr float kClearSeconds = 0.2f;
constexpr float kNameHeightWithoutText = 15.5f;
constexpr float kBracketGap = 16;
/// Ink rims keep the field's floating texts clear of the troops, sea and sand behind them, vermilion
/// troops under a vermilion number included.
constexpr Outline kHpRim{3, kInk};
/// Behind the rimmed number a yellow shadow of the same text, a point down and right, with a broad gold
/// rim of its own: it rings the ink rim with light, so that a red loss reads over red troops and fire.
constexpr Color kHpShadowColor{200, 200, 0};
constexpr Outline kHpShadowRim{6, Color{0xD9, 0xA4, 0x41}};
constexpr Outline kSkillNameRim{2, kInk};
constexpr Outline kSkillLineRim{3, kInk};
constexpr Outline kSplashRim{2, kInk};
constexpr const char* kPlaqueSheet = "ui/kit.plist";
constexpr const char* kPlaqueFrame = "kit_panel_dark.png";
/// The plaque's margin around its text, across and up.
constexpr Size kPlaqueMargin{40, 16};
/// How long the plaque keeps its darkness as it fades: t^3 of the way out.
constexpr float kPlaqueFadeBend = 3;

Label* label(const std::string& text, float fontSize, Color color)
{
    Label* made = Label::create(text, DatModule::sharedDatModule()->getTtfFontName(), fontSize);
    made->setColor(color);
    return made;
}

void setText(Node* node, const std::string& text)
{
    if (auto* shown = dynamic_cast<Label*>(node))
        shown->setText(text);
}

/// A percentage that a zero maximum leaves empty.
float percentOf(const Value& info)
{
    const int most = info["hpmax"].getInt();
    return most > 0 ? float(info["hp"].getInt()) / float(most) * 100 : 0;
}

void setBar(Node* holder, float percent)
{
    if (auto* bar = holder ? holder->childByTag<ProgressBar>(kTagBar) : nullptr)
        bar->setPercentage(percent);
}

/// Fades in, stays readable for most of its time, and fades out at its end.
void showForAWhile(Node* node, float seconds)
{
    node->setOpacity(0);
    node->runAction(Sequence::create({FadeIn::create(kSkillFadeIn),
                                      Delay::create(std::max(0.0f, seconds - kSkillFadeOut)),
                                      FadeOut::create(std::min(seconds, kSkillFadeOut)), RemoveAction::action()}));
}

/// Waits, then rises, and fades out at the end of its time.
void floatAway(Node* node, Vec2 rise, float riseSeconds, float fadeSeconds)
{
    node->runAction(Sequence::create({Delay::create(kTextDelay), MoveBy::create(riseSeconds, rise),
                                      FadeOut::create(fadeSeconds), RemoveAction::action()}));
}

} // namespace

void BattleHud::updateCorpUnitInfo(const Value& info)
{
    const int side = info["side"].getInt();
    if (side != 0 && side != 1)
        return;
    const int s = sideOf(side);
    BMMain* bar = menuBar();
    setText(nodeAt(bar, sidePanel(s, 11)), info["leader"].getString());
    setText(nodeAt(bar, sidePanel(s, 13)), fmt::format("{}/{}", info["hp"].getInt(), info["hpmax"].getInt()));
    setBar(nodeAt(bar, sidePanel(s, 12)), percentOf(info));
}

void BattleHud::updateSamuriUnitInfo(const Value& info)
{
    const int side = info["side"].getInt();
    if (side != 0 && side != 1)
        return;
    const int s = sideOf(side);
    BMMain* bar = menuBar();
    if (Node* holder = nodeAt(bar, {s, s * 10 + 2, s * 100 + 21})) {
        holder->removeChildByTag(s * 1000 + 211);
        const std::string& picture = info["img"].getString();
        if (Sprite* portrait = Sprite::create(picture.empty() ? "missing-texture.png" : picture)) {
            fitInHolder(*portrait, *holder);
            holder->addChild(portrait, {}, s * 1000 + 211);
        }
    }
    if (Node* card = nodeAt(bar, {s, s * 10 + 2}))
        card->setVisible(true);
    Node* panel = nodeAt(bar, samuriPanel(s));
    if (!panel)
        return;
    const auto at = [panel](int tag) { return panel->childByTag(tag); };
    setText(at(s * 1000 + 221), info["sid"].getString());
    setText(at(s * 1000 + 223), info["tid"].getString());
    setText(at(s * 1000 + 225), fmt::format("{}/{}", info["hp"].getInt(), info["hpmax"].getInt()));
    const float s2 = 2 / Director::shared().contentScale();
    const auto valueAndBracket = [&](int valueTag, int bracketTag, const char* base, const char* own) {
        auto* value = dynamic_cast<Label*>(at(valueTag));
        Node* bracket = at(bracketTag);
        setText(value, fmt::format("{}", info[base].getInt()));
        setText(bracket, fmt::format("({})", info[own].getInt()));
        if (value && bracket)
            bracket->setPosition({value->position().x + (value->dimensions().width + kBracketGap) * s2,
                                  bracket->position().y});
    };
    valueAndBracket(s * 1000 + 227, s * 1000 + 228, "atkBase", "atk");
    valueAndBracket(s * 1000 + 229, s * 10000 + 2210, "defBase", "def");
    setBar(at(s * 1000 + 222), percentOf(info));
}

void BattleHud::showSplashText(const std::string& text, Vec2 at, float fadeSeconds, float fontSize,
                               Color textColor, Color shadowColor)
{
    Label* shadow = label(text, fontSize, shadowColor);
    shadow->setPosition(at);
    addChild(shadow, kTagSplashShadow, kTagSplashShadow);
    Label* shown = label(text, fontSize, textColor);
    shown->setOutline(kSplashRim);
    shown->setPosition({at.x - 1, at.y + 1});
    addChild(shown, kTagSplashText, kTagSplashText);
    for (Label* one : {shadow, shown})
        floatAway(one, {0, kSplashRise}, kSplashRiseSeconds, fadeSeconds);
}

void BattleHud::showSplashPlaque(const std::string& text, Vec2 at, float fadeSeconds, float fontSize)
{
    if (text.empty())
        return;
    SpriteFrameCache::shared().addSheet(kPlaqueSheet);
    NineSlice* plaque = NineSlice::createWithFrameName(kPlaqueFrame);
    if (!plaque)
        return;
    const Size room = label(text, fontSize, kInk)->textSize();
    plaque->setContentSize({room.width + kPlaqueMargin.width, room.height + kPlaqueMargin.height});
    plaque->setPosition(at);
    // Under the splash's shadow and text, and under the numbers that float over the field.
    addChild(plaque, kTagHpShadow);
    // It rises with the text and is gone with it, but stays dark while the text fades, so that what is
    // left of the text still stands out.
    plaque->runAction(Sequence::create(
        {Delay::create(kTextDelay), MoveBy::create(kSplashRiseSeconds, {0, kSplashRise}),
         Ease::create(FadeOut::create(fadeSeconds), Easing::In, kPlaqueFadeBend), RemoveAction::action()}));
}

Rect BattleHud::skillTextBox() const
{
    auto* nameLabel = childByTag<Label>(kTagSkillName);
    if (!nameLabel)
        return {};
    const Size name = nameLabel->textSize();
    // The name's own corner, from which its lines hang.
    const Vec2 corner = nameLabel->position() - Vec2{name.width, name.height} / 2;
    float left = corner.x, right = corner.x + name.width, bottom = corner.y, top = corner.y + name.height;
    for (const auto& line : nameLabel->children()) {
        const auto* shown = dynamic_cast<const Label*>(line.get());
        if (!shown)
            continue;
        const Size size = shown->textSize();
        const Vec2 middle = corner + line->position();
        left = std::min(left, middle.x - size.width / 2);
        right = std::max(right, middle.x + size.width / 2);
        bottom = std::min(bottom, middle.y - size.height / 2);
    }
    return {{left, bottom}, {right - left, top - bottom}};
}

void BattleHud::showHpText(const std::string& text, Vec2 at, float seconds, Color color)
{
    if (!isScheduled(kTextClockTimer))
        schedule(kTextClockTimer, 0, [this](float dt) { _textClock += dt; });
    const FloatingTexts::NumberQueue::Turn turn = _numbers.book(at, _textClock);
    const float s = Director::shared().contentScale();
    Label* shown = label(text, kHpFont, color);
    shown->setOutline(kHpRim);
    Label* shadow = label(text, kHpFont, kHpShadowColor);
    shadow->setOutline(kHpShadowRim);
    shadow->setPosition(Vec2{1, -1} / s);
    // The number rises inside a holder that stands where it started, so that a skill text that shows
    // later can move it aside whole.
    Node* holder = Node::create();
    holder->setPosition(FloatingTexts::besideBox(
        skillTextBox(), {at.x + turn.shift() / s, at.y + kHpStart / s}, shown->textSize()));
    holder->addChild(shadow, kTagHpShadow);
    holder->addChild(shown, kTagHpShadow + 1);
    addChild(holder, kTagHpShadow + 1);
    std::erase_if(_risingNumbers, [](const WeakPtr<Node>& one) { return !one; });
    _risingNumbers.emplace_back(holder);
    for (Label* part : {shadow, shown}) {
        if (turn.wait > 0) {
            part->setVisible(false);
            part->runAction(Sequence::create({Delay::create(turn.wait), Show::create()}));
        }
        ActionList moves{MoveBy::create(0.7f * seconds, {0, FloatingTexts::kNumberRise}),
                         ScaleTo::create(0.5f * seconds, FloatingTexts::kNumberGrowth)};
        part->runAction(Sequence::create(
            {Delay::create(turn.wait + kTextDelay), Parallel::create(moves), FadeOut::create(0.5f * seconds)}));
    }
    const float shows = turn.wait + kTextDelay + 0.7f * seconds + 0.5f * seconds;
    holder->runAction(Sequence::create({Delay::create(shows), RemoveAction::action()}));
}

void BattleHud::clearFloatingTexts()
{
    std::vector<Node*> going;
    for (const WeakPtr<Node>& holder : _risingNumbers)
        if (Node* one = holder.get())
            going.push_back(one);
    _risingNumbers.clear();
    if (Node* name = childByTag(kTagSkillName))
        going.push_back(name);
    for (Node* one : going) {
        one->setTag(kNoTag);
        for (const auto& part : one->children()) {
            part->stopAllActions();
            part->runAction(FadeOut::create(kClearSeconds));
        }
        one->stopAllActions();
        one->runAction(Sequence::create({FadeOut::create(kClearSeconds), RemoveAction::action()}));
    }
}

void BattleHud::moveNumbersAside()
{
    const Rect box = skillTextBox();
    for (const WeakPtr<Node>& holder : _risingNumbers) {
        Node* one = holder.get();
        const auto* shown =
            one && !one->children().empty() ? dynamic_cast<const Label*>(one->children()[0].get()) : nullptr;
        if (shown)
            one->setPosition(FloatingTexts::besideBox(box, one->position(), shown->textSize()));
    }
}

void BattleHud::showSkillText(const std::string& name, const std::string& text, Vec2 at, float fadeSeconds)
{
    auto* nameLabel = childByTag<Label>(kTagSkillName);
    if (!nameLabel || name.empty() || nameLabel->text() != name) {
        if (nameLabel)
            removeChild(nameLabel, true);
        nameLabel = label(name, kSkillNameFont, kSkillNameColor);
        nameLabel->setOutline(kSkillNameRim);
        nameLabel->setPosition({at.x, at.y + kSkillNameRise / Director::shared().contentScale()});
        addChild(nameLabel, kTagSkillName, kTagSkillName);
        showForAWhile(nameLabel, fadeSeconds);
    }
    const int lines = int(nameLabel->children().size());
    if (lines >= kSkillLines)
        return;
    // A skill that lands on several squads is named once.
    for (const auto& shown : nameLabel->children())
        if (shown->shownText() == text)
            return;
    const Size nameSize = nameLabel->textSize();
    const float height = nameSize.height > 0 ? nameSize.height : kNameHeightWithoutText;
    Label* line = label(text, kSkillLineFont, kSkillLineColor);
    line->setOutline(kSkillLineRim);
    // The skill's line is the larger text: it hangs from the name's foot, whatever their sizes.
    const float lineHeight = line->textSize().height;
    line->setPosition({nameSize.width / 2, -std::max(height, lineHeight) / 2 - float(lines) * lineHeight});
    nameLabel->addChild(line);
    if (lines > 0)
        nameLabel->setPosition({nameLabel->position().x, nameLabel->position().y + lineHeight});
    showForAWhile(line, fadeSeconds);
    moveNumbersAside();
}
