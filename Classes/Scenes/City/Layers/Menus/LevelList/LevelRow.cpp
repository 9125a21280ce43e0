/*
 * Reads and writes the tagged children of one level row on behalf of the list. Apart from the
 * nodes themselves no state is kept: setState stores the answer on the open-state label, and
 * refuses reads it back when the row is tapped. Children absent from the row's file are skipped.
 */
#include "Scenes/City/Layers/Menus/LevelList/LevelRow.h"

#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"

using namespace engine;

namespace level_row {
namespace {

/// The answer that a row's open state carries for the menu's handlers.
class Answer : public Ref {
public:
    explicit Answer(bool yes) : yes(yes) {}
    const bool yes;
};

} // namespace

void showChild(Node* row, int tag, bool shown)
{
    if (Node* child = row->childByTag(tag))
        child->setVisible(shown);
}

Label* labelOf(Node* row, int tag)
{
    return row->childByTag<Label>(tag);
}

void setState(Node* row, bool open, const std::string& text)
{
    Label* state = labelOf(row, kTagOpenState);
    if (!state)
        return;
    // The answer travels with the label, so it lasts as long as the row does and needs no table
    // beside it.
    state->setUserObject(make<Answer>(open));
    state->setVisible(true);
    if (!text.empty())
        state->setText(text);
}

void fitStatePlate(Node* row)
{
    bool covered = false;
    for (const int tag : {kTagOpenState, kTagCountdown, kTagDoubleBonus})
        if (const Node* child = row->childByTag(tag))
            covered = covered || child->isVisible();
    showChild(row, kTagStatePlate, covered);
}

bool refuses(Node* row)
{
    Label* state = labelOf(row, kTagOpenState);
    auto* answer = state ? dynamic_cast<Answer*>(state->userObject()) : nullptr;
    // A row that never went through setState, such as one on the normal tab, carries no answer and
    // isn't refused.
    return answer && !answer->yes;
}

void emboss(Label* label, float fontSize)
{
    if (!label)
        return;
    // Removing the earlier copy first keeps repeated calls from stacking labels.
    label->removeChildByTag(kTagEmbossed);
    auto* copy = Label::create(label->text(), "Helvetica-Bold", fontSize);
    copy->setAnchor({0, 0.5f});
    copy->setColor(kWhite);
    copy->setPosition({-1, label->contentSize().height * 0.5f + 1});
    label->addChild(copy, 1, kTagEmbossed);
}

void fillBar(Node* row, int percent)
{
    auto* bar = row->childByTag<Sprite>(kTagBarTemplate);
    Node* holder = row->childByTag(kTagBarHolder);
    if (!bar || !holder)
        return;
    // The new bar takes the template's frame, anchor, position and scale, so the row's file
    // decides how it looks. Each call adds another bar, so call it once per built row.
    if (ProgressBar* fill = ProgressBar::create(Sprite::createWithFrame(bar->frame()))) {
        fill->setAnchor(bar->anchor());
        fill->setPosition(bar->position());
        fill->setScaleX(bar->scaleX());
        fill->setScaleY(bar->scaleY());
        fill->setPercentage(float(percent));
        holder->addChild(fill);
    }
}

} // namespace level_row
