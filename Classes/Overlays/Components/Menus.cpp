/*
 * Keeps the table that maps class names to scene files and loaders, and carries a menu from its
 * file onto its parent and off again. Opening is a chain: the declared loaders go into the
 * library, the file is read through that library, the root is centred and then added at its place.
 * `MenuOpener` stands beside this chain and keeps the menu under a sheet hidden until the sheet
 * goes.
 */
#include "Overlays/Components/Menus.h"

#include "Engine/Base/Log.h"
#include "UIExt/ListLoaders.h"

#include <algorithm>

MenuRegistry& MenuRegistry::shared()
{
    // Filled by static initialisers, so it must exist before the first of them runs.
    static MenuRegistry registry;
    return registry;
}

bool MenuRegistry::declare(Entry entry)
{
    // A second declaration of a class name replaces the first, so names stay unique and `find` has
    // one answer at most.
    std::erase_if(_entries, [&](const Entry& old) { return old.className == entry.className; });
    _entries.push_back(std::move(entry));
    return true;
}

const MenuRegistry::Entry* MenuRegistry::find(std::string_view className) const
{
    // The result points into the vector, so a later `declare` can leave it dangling.
    const auto found = std::ranges::find(_entries, className, &Entry::className);
    return found == _entries.end() ? nullptr : &*found;
}

void MenuRegistry::registerLoaders(engine::LoaderLibrary& library) const
{
    // A name that the library already knows keeps the loader it has; `entry.loader()` runs for the
    // others alone.
    for (const Entry& entry : _entries)
        if (!library.find(entry.className))
            library.registerLoader(entry.className, entry.loader());
    registerListLoaders(library);
}

engine::Node* readMenuFileAsLaidOut(const std::string& file, engine::Ref* owner)
{
    engine::LoaderLibrary& library = engine::LoaderLibrary::shared();
    MenuRegistry::shared().registerLoaders(library);
    engine::Node* menu = SceneFileHelper::readNodeGraphFromFile(file, owner, library);
    if (!menu)
        engine::logWarning("{} cannot be opened", file);
    return menu;
}

engine::Node* readMenuFile(const std::string& file, engine::Ref* owner)
{
    engine::Node* menu = readMenuFileAsLaidOut(file, owner);
    SceneFileHelper::alignCenter(menu);
    return menu;
}

void showMenu(engine::Node* parent, engine::Node* menu, Place place)
{
    if (parent && menu)
        parent->addChild(menu, place.z, place.tag);
}

engine::Node* openMenuFile(engine::Node* parent, const std::string& file, Place place, engine::Ref* owner)
{
    // Without an owner of its own, the file is read with the parent as its owner.
    engine::Node* menu = readMenuFile(file, owner ? owner : parent);
    showMenu(parent, menu, place);
    return menu;
}

void closeMenu(engine::Node* menu, bool click)
{
    if (!menu)
        return;
    if (click)
        playClick();
    menu->removeFromParent();
}

bool isLeavingWithParent(const engine::Node& node)
{
    if (node.isParentLeaving())
        return true;
    // The parent stays, but the scene above it may be going.
    for (const engine::Node* above = node.parent(); above; above = above->parent())
        if (above->isParentLeaving())
            return true;
    return false;
}

void MenuOpener::hold(engine::Node* opener)
{
    _opener = opener;
    if (opener)
        opener->setVisible(false);
}

engine::Node* MenuOpener::release()
{
    engine::Node* opener = _opener.get();
    _opener = nullptr;
    return opener;
}

engine::Node* MenuOpener::restore(const engine::Node& sheet)
{
    // Released before the checks, so the opener is forgotten even when it stays hidden, and a
    // second call returns null.
    engine::Node* opener = release();
    if (!opener || isLeavingWithParent(sheet) || !opener->parent())
        return nullptr;
    opener->setVisible(true);
    return opener;
}
