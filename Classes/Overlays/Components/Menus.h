#pragma once

#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/SceneFileHelper.h"

#include <string>
#include <string_view>
#include <vector>

// The one way a menu is declared, opened and closed.
//
// A menu class names its scene file and its usual place once:
//
//     class MSamuriList : public NUIForm, public engine::Bindable {
//     public:
//         static constexpr MenuSpec kMenu{"menu_samuri_list.ccbi", kPlaceMenu};
//
// and its .cpp declares it, so that every scene file, the town, the arena, the journeys and the bench
// find its loader under its class name:
//
//     DECLARE_MENU(MSamuriList);
//
// An opener then reads, centres and adds it with `openMenu<MSamuriList>(parent)`, or with
// `readMenu<T>(owner)`, sets what the opener sets, and `showMenu(parent, menu)`. It closes with
// `closeMenu(this)`.

/// Where a node goes on its parent: its z order and its tag.
struct Place {
    int z;
    int tag;
    constexpr bool operator==(const Place&) const = default;
};

/// A menu over a HUD, the arena layer or the campaign map (`kTagCityMenu`).
inline constexpr Place kPlaceMenu{1000, 1000};
/// Over a menu that stays beneath: a sheet over its list, help pages, the alert of a menu that closes.
inline constexpr Place kPlaceSheet{1001, 1001};
/// Inside a menu: its alerts; also the store and the catalogue on the city HUD.
inline constexpr Place kPlaceOnMenu{1, 1};
/// The loading overlay "loading.ccbi" (`kTagLoading`).
inline constexpr Place kPlaceLoading{128, 128};
/// The first-run tutorial's overlay on the city HUD or the store.
inline constexpr Place kPlaceTutorial{101, 101};
/// The player card and another player's formation.
inline constexpr Place kPlaceCard{20000, 20000};
/// The menu a tap on a building opens; the town keeps one at a time.
inline constexpr Place kPlaceBuildingMenu{1000, 100001};
/// The town's menu bar on the city HUD (`kTagCityMenuBar`).
inline constexpr Place kPlaceMenuBar{1, 100};
/// The splash that tells a stage's result on the campaign HUD.
inline constexpr Place kPlaceLevelResult{2, 2};

/// What a menu class declares of itself: its scene file and where it usually goes.
struct MenuSpec {
    const char* file;
    Place place;
};

/// Every class that scene files can name, with the file of those that are menus. Filled before `main`
/// by `DECLARE_MENU` and `DECLARE_NODE_CLASS`.
class MenuRegistry {
public:
    struct Entry {
        std::string className;
        /// Empty for a class that only stands inside other files, such as a list's row.
        std::string file;
        engine::NodeLoader* (*loader)();
    };

    static MenuRegistry& shared();

    /// Returns true, so that a declaration can be a constant's initialiser.
    bool declare(Entry entry);
    const std::vector<Entry>& entries() const { return _entries; }
    const Entry* find(std::string_view className) const;
    /// Registers every declared loader with the library; doing it twice changes nothing.
    void registerLoaders(engine::LoaderLibrary& library = engine::LoaderLibrary::shared()) const;

private:
    std::vector<Entry> _entries;
};

/// In the class's .cpp: declares a menu class with its `kMenu` and the standard loader.
#define DECLARE_MENU(Class) DECLARE_MENU_WITH_LOADER(Class, engine::LoaderFor<Class>)
/// The same, with a loader of its own that reads custom properties.
#define DECLARE_MENU_WITH_LOADER(Class, Loader)                                                          \
    [[maybe_unused]] static const bool kDeclared##Class = MenuRegistry::shared().declare(               \
        {#Class, Class::kMenu.file, [] { return static_cast<engine::NodeLoader*>(Loader::loader()); }})
/// A class that only stands inside other files (a row, a cell): a loader and no file of its own.
#define DECLARE_NODE_CLASS(Class) DECLARE_NODE_CLASS_WITH_LOADER(Class, engine::LoaderFor<Class>)
#define DECLARE_NODE_CLASS_WITH_LOADER(Class, Loader)                                                    \
    [[maybe_unused]] static const bool kDeclared##Class = MenuRegistry::shared().declare(               \
        {#Class, {}, [] { return static_cast<engine::NodeLoader*>(Loader::loader()); }})

/// The click of every button.
void playClick();

/// Reads a scene file with every declared loader and centres it. `owner` takes the members and
/// selectors marked "owner.". Null, with one warning, when the file cannot be read.
engine::Node* readMenuFile(const std::string& file, engine::Ref* owner = nullptr);

/// `readMenuFile` without the centring.
engine::Node* readMenuFileAsLaidOut(const std::string& file, engine::Ref* owner = nullptr);

/// Reads `T`'s own file and centres it; null when the file cannot be read or its root is no `T`.
template <class T>
T* readMenu(engine::Ref* owner = nullptr)
{
    return dynamic_cast<T*>(readMenuFile(T::kMenu.file, owner));
}

/// Reads `T`'s own file where its file lays it out, for a part that goes inside a menu or is placed by
/// its caller, such as an alert or the loading overlay.
template <class T>
T* readMenuAsLaidOut(engine::Ref* owner = nullptr)
{
    return dynamic_cast<T*>(readMenuFileAsLaidOut(T::kMenu.file, owner));
}

/// Adds a menu read before to `parent` at `place`. Does nothing for a null menu or parent.
void showMenu(engine::Node* parent, engine::Node* menu, Place place);

template <class T>
T* showMenu(engine::Node* parent, T* menu)
{
    showMenu(parent, menu, T::kMenu.place);
    return menu;
}

/// Reads `T`'s file with `parent` as its owner, centres it and adds it at its place or at `place`.
template <class T>
T* openMenu(engine::Node* parent, Place place = T::kMenu.place)
{
    T* menu = readMenu<T>(parent);
    showMenu(parent, menu, place);
    return menu;
}

/// The same for a file whose root class the caller need not know, such as a building's menu.
engine::Node* openMenuFile(engine::Node* parent, const std::string& file, Place place,
                           engine::Ref* owner = nullptr);

/// The one close: the click (unless told otherwise), then the menu leaves its parent. The menu stays
/// valid to the end of the frame, so a handler may go on after it.
void closeMenu(engine::Node* menu, bool click = true);

/// For `onExit`: the node leaves because its scene or its parent does, not because it was closed.
bool isLeavingWithParent(const engine::Node& node);

/// The menu that opened a sheet, held by reference so that no tag lookup can find another: while the
/// sheet shows, the opener is hidden and takes no touches; when the sheet was closed itself and its
/// parent stays, the opener shows again. Never while the scene or the parent is leaving.
class MenuOpener {
public:
    /// Remembers and hides the opener.
    void hold(engine::Node* opener);
    /// Forgets it without showing it, for a sheet that hands its opener to another sheet.
    engine::Node* release();
    engine::Node* get() const { return _opener.get(); }
    /// From the sheet's `onExit`: shows the opener again unless `sheet` leaves with its parent.
    /// Returns the opener that shows again, or null.
    engine::Node* restore(const engine::Node& sheet);

private:
    engine::WeakPtr<engine::Node> _opener;
};
