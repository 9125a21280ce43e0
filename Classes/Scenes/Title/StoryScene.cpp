/*
 * Plays the rows of the story table as pages, each of which fades in, holds and fades out before
 * the next row takes its place; the title follows the last. tick() drives the steps by _counter,
 * touches push them on, and the skip button leaves at once. The page is not kept in a member but
 * found by its tag, and its absence during the fade-in is what makes tick() call showPage().
 */
#include "Scenes/Title/StoryScene.h"

#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Scenes/Title/TitleScene.h"

#include "Engine/Base/Log.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"

namespace {

// One second at 60 ticks a second; the step ends on the 61st tick.
constexpr int kHoldTicks = 60;
constexpr const char* kFont = "Helvetica";
constexpr float kCaptionFontSize = 28;
/// The caption is narrower than its page by this much, and hangs this far beneath it.
constexpr float kCaptionInset = 80;
constexpr engine::Vec2 kCaptionOffset{5, -10};
constexpr float kSkipFontSize = 32;
/// The skip button's menu, from the lower right corner; the text ends a little short of the edge.
constexpr engine::Vec2 kSkipFromCorner{80, 20};
constexpr float kSkipRightMargin = 16;

/// Opacity is not inherited, and the caption fades with its page.
void setPageOpacity(engine::Node& page, std::uint8_t opacity)
{
    page.setOpacity(opacity);
    if (engine::Node* caption = page.childByTag(StoryScene::kTagCaption))
        caption->setOpacity(opacity);
}

const JsonBox::Value& storyRows()
{
    return DatModule::sharedDatModule()->_storyTable["base"]["base"];
}

} // namespace

engine::Scene* StoryScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (StoryScene* story = create())
        scene->addChild(story);
    return scene;
}

StoryScene* StoryScene::create()
{
    return engine::make<StoryScene>();
}

bool StoryScene::init()
{
    if (!TickedLayer::init())
        return false;
    addSkipButton();
    // storyRows() reads what this loads, so it has to happen before the first tick.
    DatModule::sharedDatModule()->loadStoryData();
    return true;
}

void StoryScene::addSkipButton()
{
    auto* label = engine::Label::create("全部跳过>>", kFont, kSkipFontSize);
    auto* item = engine::MenuItemLabel::create(label, [this](engine::Node*) { onButtonJumpStory(); });
    // Right-aligned, so that the whole text shows in the narrowest window too.
    item->setAnchor({1, 0.5f});
    // In a window 960 wide the menu stands at 880 and the item 64 further, so the text ends at
    // 944, 16 short of the edge.
    item->setPosition({kSkipFromCorner.x - kSkipRightMargin, 0});
    auto* menu = engine::Menu::create(std::vector<engine::MenuItem*>{item});
    const engine::Size window = engine::Director::shared().windowSize();
    menu->setPosition({window.width - kSkipFromCorner.x, kSkipFromCorner.y});
    addChild(menu, 0);
}

void StoryScene::onEnter()
{
    TickedLayer::onEnter();
    SndModule::sharedSndModule()->playBackgroundMusic("battlebgm", true, true);
}

std::size_t StoryScene::rowCount() const
{
    return storyRows().getArray().size();
}

void StoryScene::tick()
{
    ++_counter;
    auto* page = childByTag(kTagPage);
    switch (_step) {
    case kStepFadeIn:
        if (_counter > kFadeTicks) {
            _counter = 0;
            _step = kStepHold;
            break;
        }
        // If the picture cannot be created, each further fade-in tick tries again, and the steps
        // go on by count without a page.
        if (!page)
            showPage();
        if ((page = childByTag(kTagPage)))
            setPageOpacity(*page, fadedIn(_counter));
        break;
    case kStepHold:
        if (_counter > kHoldTicks) {
            _counter = 0;
            _step = kStepFadeOut;
        }
        break;
    case kStepFadeOut:
        if (_counter > kFadeTicks)
            endPage();
        else if (page)
            setPageOpacity(*page, fadedOut(_counter));
        break;
    case kStepLeaving:
        break;
    }
}

void StoryScene::showPage()
{
    const JsonBox::Value& row = storyRows()[_row];
    const std::string& file = row["pid"].getString();
    engine::logInfo("story page {}", file);
    auto* page = engine::Sprite::create(file);
    if (!page)
        return;
    const engine::Size window = engine::Director::shared().windowSize();
    const engine::Size size = page->contentSize();
    page->setAnchor({0.5f, 0});
    // The anchor is on the bottom edge, so this puts the top edge at the window's top: a page 500
    // high in a window of 640 starts at 140.
    page->setPosition({window.width / 2, window.height - size.height});
    addChild(page, 1, kTagPage);

    auto* caption = engine::Label::create(DatModuleUtil::localized(row, "text"), kFont, kCaptionFontSize,
                                          {size.width - kCaptionInset, 0}, engine::HorizontalAlignment::Left);
    caption->setAnchor({0, 1});
    caption->setPosition(kCaptionOffset);
    page->addChild(caption, 1, kTagCaption);
    setPageOpacity(*page, 0);
}

void StoryScene::endPage()
{
    ++_row;
    // The old page must go, or the next fade-in would find it by its tag and show it again instead
    // of the new row.
    removeChildByTag(kTagPage);
    if (_row < rowCount()) {
        _counter = 0;
        _step = kStepFadeIn;
        return;
    }
    _step = kStepLeaving;
    replaceWith(TitleScene::create());
}

void StoryScene::onTouchEnded(const engine::Touch&)
{
    // During the fade-out each touch counts as an extra tick: if 45 have passed, a touch makes 46
    // and ends the page.
    ++_counter;
    switch (_step) {
    case kStepFadeIn:
    case kStepHold:
        _counter = 0;
        // Works only while the enum keeps fade-in, hold and fade-out as consecutive values.
        _step = Step(_step + 1);
        break;
    case kStepFadeOut:
        if (_counter > kFadeTicks)
            endPage();
        break;
    case kStepLeaving:
        break;
    }
}

void StoryScene::onButtonJumpStory()
{
    if (_step == kStepLeaving)
        return;
    SndModule::sharedSndModule()->playEffect("sfx_click");
    _counter = 0;
    _step = kStepLeaving;
    // Leaves row() where endPage() would after the last page.
    _row = rowCount();
    replaceWith(TitleScene::create());
}
