/*
 * Gives the family-mark menus their shared access to the mark tables and player state, and fills
 * their sprites, bars and labels from it. The accessors return references into DatModule's data
 * rather than copies. The display helpers accept a null target and do nothing, so a menu can pass
 * whatever its scene file bound. The last functions open the compose menu and keep a marker in a
 * menu's user object that tells whether it was opened from there.
 */
#include "Scenes/City/Layers/Menus/FamilyMark/MarkViews.h"

#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkCompose.h"

using namespace engine;
using JsonBox::Value;

namespace familymark {
namespace {

constexpr Color kInk{0, 0, 0};

// An empty object counts as holding nothing, and so does a value that is not an object at all.
bool hasMembers(const Value& value)
{
    return value.isObject() && value.size() > 0;
}

} // namespace

const Value& markRow(const std::string& markId)
{
    return DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_markTable["base"]["mark"], markId);
}

const JsonBox::Array& markRows()
{
    return DatModule::sharedDatModule()->_markTable["base"]["mark"].getArray();
}

const Value& levelEnds()
{
    return DatModule::sharedDatModule()->_markExpTable["base"]["base"];
}

const Value& ownedMarks()
{
    return DatModule::sharedDatModule()->_userDataServer["family"];
}

const std::string& worshippedMark()
{
    return DatModule::sharedDatModule()->_userDataServer["use_family_mark"].getString();
}

bool holdsNothing()
{
    const Value& state = DatModule::sharedDatModule()->_userDataServer;
    return !hasMembers(state["family_piece"]) && !hasMembers(state["family"]);
}

Sprite* markPicture(const std::string& markId, int level)
{
    // The level is raised to 1 before the cast, since a negative one would wrap to a huge unsigned
    // number. An empty file name passes through as an empty path and ends as null.
    const std::string file = DatModuleUtil::getMarkIconFilename(markId, unsigned(std::max(level, 1)));
    const std::string path = file.empty() ? std::string() : upgradablePathForId("item/", file);
    return path.empty() ? nullptr : Sprite::create(path);
}

void showMarkPicture(Sprite* target, const std::string& markId, int level)
{
    if (!target)
        return;
    // The new sprite serves only to supply its frame; the target keeps its own position, scale and
    // parent.
    if (Sprite* picture = markPicture(markId, level))
        target->setFrame(picture->frame());
}

void placeMarkPicture(Node* holder, const std::string& markId, int level, int tag)
{
    if (!holder)
        return;
    // The holder is emptied before the lookup, so a missing picture leaves it blank.
    // showMarkPicture instead keeps the old picture.
    holder->removeAllChildren();
    if (Sprite* picture = markPicture(markId, level)) {
        // The centre is taken from the holder's local bounds because a child's position is in its
        // parent's coordinates.
        picture->setPosition(holder->localBounds().center());
        holder->addChild(picture, 0, tag);
    }
}

void showBar(Node* holder, const Sprite* barTemplate, float percent)
{
    if (!holder || !barTemplate)
        return;
    auto* bar = ProgressBar::create(Sprite::createWithFrame(barTemplate->frame()));
    if (!bar)
        return;
    // The template may be stretched to the holder's size.
    bar->setScaleX(barTemplate->scaleX());
    bar->setScaleY(barTemplate->scaleY());
    bar->setAnchor({0, 0});
    bar->setPosition({0, 0});
    bar->setDirection(ProgressBar::Direction::LeftToRight);
    bar->setPercentage(percent);
    // The old children go only once the bar exists, so a failed creation leaves the holder as it
    // was. The template's frame and scale have been read by now, which matters if the template is
    // itself one of those children.
    holder->removeAllChildren();
    holder->addChild(bar);
}

void showSamuriNames(Node* names, const std::string& markId, const Color* absent)
{
    std::string name[3];
    // These start as false, so a samurai that getMarkStatus does not report as in place gets the
    // absent colour.
    bool inPlace[3] = {false, false, false};
    if (!names || !DatModuleUtil::getMarkSamuriNames(markId, name[0], name[1], name[2]))
        return;
    DatModuleUtil::getMarkStatus(markId, inPlace[0], inPlace[1], inPlace[2]);
    for (int i = 0; i < 3; ++i)
        if (auto* label = names->childByTag<Label>(i)) {
            label->setText(name[i]);
            if (absent)
                label->setColor(inPlace[i] ? kInk : *absent);
        }
}

void setText(Node* label, const std::string& text)
{
    if (auto* shown = dynamic_cast<Label*>(label))
        shown->setText(text);
}

void showEffects(const EffectLabels& labels, const std::string& markId, int level)
{
    std::string effect, skill1Name, skill1Desc, skill2Name, skill2Desc;
    // When the lookup fails, the labels keep their earlier texts.
    if (!DatModuleUtil::getMarkEffects(markId, unsigned(level), effect, skill1Name, skill1Desc, skill2Name,
                                       skill2Desc))
        return;
    setText(labels.effect, effect);
    setText(labels.skill1Name, skill1Name);
    setText(labels.skill1Desc, skill1Desc);
    setText(labels.skill2Name, skill2Name);
    setText(labels.skill2Desc, skill2Desc);
}

Node* openCompose(Node* parent, Place place)
{
    if (!parent)
        return nullptr;
    auto* compose = readMenu<MFamilyMarkCompose>(parent);
    if (!compose)
        return nullptr;
    // The timelines are attached before the menu is shown, so they are already there for whatever
    // showing it sets off.
    compose->setAnimationManager(Timelines::of(compose));
    showMenu(parent, compose, place);
    return compose;
}

bool cameFromCompose(const Node& menu)
{
    // The cast yields null both for a menu with no user object and for one that carries another
    // type, so either reads as not opened from compose.
    const auto* text = dynamic_cast<const ItemId*>(menu.userObject());
    return text && text->text == kFromCompose;
}

void markFromCompose(Node& menu)
{
    // A menu has one user object, so this replaces anything it carried before.
    menu.setUserObject(make<ItemId>(kFromCompose));
}

void forgetCompose(Node& menu)
{
    menu.setUserObject(nullptr);
}

} // namespace familymark
