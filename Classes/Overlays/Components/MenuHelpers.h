#pragma once

#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/SceneFileHelper.h"

#include <functional>
#include <optional>
#include <string>

class NUIAlert;
class NUIAlertView;

// What the menus share in opening, placing and closing one another.

/// A sub-menu goes over its opener, one z order higher.
inline constexpr int kTagSubMenu = kPlaceOnMenu.tag;
/// Alerts and confirmations that a menu opens go over everything else on its parent.
inline constexpr int kZAlert = kPlaceSheet.z;
inline constexpr int kTagAlert = kPlaceSheet.tag;

/// The click of every button.
void playClick();

/// Registers `T`'s loader under the class name that the file gives its root, and reads the file with
/// `owner`. Null when the file cannot be read or its root is no `T`.
template <class T>
T* readMenu(const std::string& className, const std::string& file, engine::Ref* owner)
{
    engine::LoaderLibrary& library = engine::LoaderLibrary::shared();
    library.registerLoader(className, engine::LoaderFor<T>::loader());
    return dynamic_cast<T*>(SceneFileHelper::readNodeGraphFromFile(file, owner, library));
}

/// Reads a menu and centres it in the window; the caller adds it where it belongs.
template <class T>
T* openMenu(const std::string& className, const std::string& file, engine::Ref* owner)
{
    T* menu = readMenu<T>(className, file, owner);
    SceneFileHelper::alignCenter(menu);
    return menu;
}

/// Adds `child` to the opener's parent, one z order above the opener, with the sub-menu tag. The opener
/// hides until the child leaves.
void addSubMenu(engine::Node* opener, engine::Node* child);

/// An alert with the "globe_accpect" button, added to `parent`. Null when it could not be read.
NUIAlert* showAlertOn(engine::Node* parent, const std::string& text, int zOrder = kZAlert,
                      int tag = kTagAlert);
/// The same at a place of the named set.
NUIAlert* showAlertOn(engine::Node* parent, const std::string& text, Place place);
/// The same over the menu, on its parent.
NUIAlert* showAlert(engine::Node* menu, const std::string& text);

/// A centred confirmation over the menu's parent; its tag tells the handler which question it answers.
/// Captions left out keep those of the file.
NUIAlertView* confirm(engine::Node* menu, const std::string& text,
                      std::function<void(NUIAlertView*)> onConfirm, int tag = kTagAlert,
                      const std::optional<std::string>& confirmText = {},
                      const std::optional<std::string>& cancelText = {});
