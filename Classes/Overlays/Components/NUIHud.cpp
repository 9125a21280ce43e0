/*
 * Shows short notices as lines of one stack node, which is made on first use and found again by
 * its tag. Each notice is a black label with a green one as its child, and each label runs its own
 * fade. Faded lines stay in the stack and still count for the layout until the whole stack is
 * emptied.
 */
#include "Overlays/Components/NUIHud.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/TimedAction.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Text/Label.h"

namespace {

constexpr int kTagSplashStack = 1002;
constexpr int kZSplashStack = 10000;
constexpr std::size_t kMaxSplashLines = 100;
constexpr float kSplashFontSize = 24;
constexpr float kSplashShowSeconds = 4;
constexpr float kSplashFadeSeconds = 1;
constexpr float kSplashRim = 2;

engine::Label* splashLabel(const std::string& text, engine::Color color)
{
    engine::Label* label = engine::Label::create(text, "", kSplashFontSize);
    label->setAnchor({0, 0});
    label->setColor(color);
    // The fade ends 4 + 1 = 5 seconds after showing, with the opacity at 0, which `showSplashText`
    // reads as a sign that the stack is spent.
    label->runAction(engine::Sequence::create(
        {engine::Delay::create(kSplashShowSeconds), engine::FadeOut::create(kSplashFadeSeconds)}));
    return label;
}

} // namespace

void NUIHud::showSplashText(const std::string& text)
{
    const engine::Vec2 middle{contentSize().width / 2, contentSize().height / 2};
    engine::Node* stack = childByTag(kTagSplashStack);
    if (!stack) {
        stack = engine::Node::create();
        stack->setPosition(middle);
        stack->setAnchor({0, 0});
        addChild(stack, kZSplashStack, kTagSplashStack);
    }
    // Once the newest line has faded, the next one starts a fresh stack.
    if (!stack->children().empty() && stack->children().back()->opacity() == 0)
        stack->removeAllChildren();
    // Checked before the new line is added, so a stack can reach 101 lines before the next notice
    // empties it.
    if (stack->children().size() > kMaxSplashLines)
        stack->removeAllChildren();

    const auto lines = float(stack->children().size());
    engine::Label* shadow = splashLabel(text, engine::Color{0, 0, 0});
    const engine::Size size = shadow->contentSize();
    shadow->setPosition({-size.width / 2, -size.height / 2 - size.height * lines});
    engine::Label* face = splashLabel(text, engine::Color{0, 255, 0});
    // An ink rim keeps the bright green readable where the notice passes over a paper window.
    face->setOutline({kSplashRim, engine::kInk});
    // As a child of the shadow, the face moves with it; the offset lets the black show at the
    // lower right.
    face->setPosition({-1, 1});
    shadow->addChild(face);

    stack->setPosition({middle.x, middle.y + size.height * lines});
    stack->addChild(shadow);
}
