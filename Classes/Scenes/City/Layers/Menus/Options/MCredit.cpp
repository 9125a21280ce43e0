/*
 * Rolls the credits through a list that the player cannot scroll. Each round, revalidate empties
 * the list, fills it with headings and details between two blanks as tall as the list, and moves
 * the content pane up by what does not fit. A timer as long as that move then calls revalidate
 * again, which makes the loop.
 */
#include "Scenes/City/Layers/Menus/Options/MCredit.h"

#include "Engine/Actions/Tweens.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Menus.h"
#include "UIExt/YKVList.h"

#include <cmath>

DECLARE_MENU(MCredit);

namespace {

// Each name yields two string ids, such as credit_qa for the heading and credit_qa_detail for the
// lines below it. The order here is the order on screen.
constexpr const char* kSections[] = {"designer", "programmer", "artist", "qa", "manager", "thanks"};
constexpr const char* kFont = "Helvetica";
constexpr float kHeadingSize = 48;
constexpr float kDetailSize = 24;
constexpr engine::Size kSpacer{1, 18};
constexpr const char* kRevalidate = "revalidate";

engine::Label* centredLine(const std::string& text, float fontSize, float width)
{
    engine::Label* label = engine::Label::create(text, kFont, fontSize);
    label->setColor({0, 0, 0});
    label->setHorizontalAlignment(engine::HorizontalAlignment::Center);
    label->setPosition({width / 2, label->contentSize().height / 2});
    return label;
}

/// A cell of the list holding one centred line.
engine::Node* lineCell(const std::string& text, float fontSize, float width)
{
    engine::Label* label = centredLine(text, fontSize, width);
    engine::Node* cell = engine::Node::create();
    cell->setContentSize({width, label->contentSize().height});
    cell->addChild(label);
    return cell;
}

engine::Node* blank(engine::Size size)
{
    engine::Node* cell = engine::Node::create();
    cell->setContentSize(size);
    return cell;
}

} // namespace

void MCredit::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pVList);
    file.button("onDoNothing", [](engine::Node*) {});
    file.button("onButtonCloseForm", [this](engine::Node*) { closeMenu(this, false); });
}

void MCredit::onLoaded()
{
    if (!m_pVList)
        return;
    m_pVList->setKnobImage(nullptr);
    m_pVList->setClipping(true);
    m_pVList->isPagingEnabled = false;
    // The move action alone drives the pane; dragging would work against it.
    m_pVList->isScrollEnabled = false;
    scheduleRevalidate(0);
}

void MCredit::scheduleRevalidate(float interval)
{
    // Dropping the pending timer first keeps a single round scheduled, even if a new one is asked
    // for early.
    unschedule(kRevalidate);
    scheduleOnce(kRevalidate, interval, [this] { revalidate(); });
}

void MCredit::revalidate()
{
    if (!m_pVList)
        return;
    YKVList& list = *m_pVList;
    const engine::Size size = list.contentSize();
    list.clear();
    // The opening blank fills the list's whole height, so the first heading starts out of sight;
    // the closing blank lets the last line roll out completely.
    list.appendChild(blank(size));
    for (const char* section : kSections) {
        const std::string id = std::string("credit_") + section;
        list.appendChild(lineCell(DatModuleUtil::getString(id), kHeadingSize, size.width));
        list.appendChild(lineCell(DatModuleUtil::getString(id + "_detail"), kDetailSize, size.width));
        // This compares pointers, not text, which works because section is copied from the same
        // array.
        if (section != kSections[std::size(kSections) - 1])
            list.appendChild(blank(kSpacer));
    }
    list.appendChild(blank(size));

    const int distance = int(list.getContentPane()->contentSize().height - size.height);
    if (distance < 1)
        return;
    // For a list 300 high and a pane 1500 high the distance is 1200, so the roll takes 36 seconds,
    // and the next round is due after the same 36.
    const float seconds = float(distance) * kSecondsPerPoint;
    list.getContentPane()->runAction(engine::MoveBy::create(seconds, {0, float(distance)}));
    scheduleRevalidate(seconds);
}
