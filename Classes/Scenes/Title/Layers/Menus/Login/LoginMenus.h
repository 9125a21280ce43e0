#pragma once

#include "Engine/Scene/Node.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/Menus.h"

#include <string>

// What the login-phase menus share: their places on the title scene, their overlay, their closing and the
// client-upgrade notice.

/// The title layer is the title scene's child with this tag.
inline constexpr int kTagTitleLayer = 0;
/// The login and login-style menus.
inline constexpr int kZLoginMenu = kPlaceOnMenu.z;
inline constexpr int kTagLoginMenu = kPlaceOnMenu.tag;
/// The server list when an optional-upgrade notice shows over it.
inline constexpr int kZServerListUnderNotice = 2;
inline constexpr int kTagServerListUnderNotice = 2;
inline constexpr int kZRegisterMenu = 125;
inline constexpr int kTagRegisterMenu = 125;
inline constexpr int kZForgotQuestion = 126;
inline constexpr int kTagForgotQuestion = 126;
/// Every alert that a login menu leaves on the title scene.
inline constexpr int kZTitleAlert = 127;
inline constexpr int kTagTitleAlert = 127;
inline constexpr int kZLoadingOverlay = kPlaceLoading.z;
inline constexpr int kTagLoadingOverlay = kPlaceLoading.tag;

/// The scene that the menu shows on; the running scene once the menu has closed.
engine::Node* titleSceneOf(engine::Node* menu);

class YKNativeTextField;
/// A field's text; empty when the file gave it no place.
std::string textOf(const engine::RefPtr<YKNativeTextField>& field);

class KeyboardShift;
/// Moves the form, and the title artwork above it, out of the keyboard's way.
void shiftFormWithTitle(KeyboardShift& shift, engine::Node* form);

/// Brings back the title's Start and Options once a login menu has closed after a failure.
void backToTitle(engine::Node* scene);

/// An alert with the text of `textId` on the title scene; the title's buttons come back and the menu goes.
void closeWithAlert(engine::Node* menu, const std::string& textId);

/// The player leaves the menu: the title's buttons come back and the menu goes.
void closeToTitle(engine::Node* menu);

class LoginLayer;
/// Opens the account login menu on the title scene; null when its file could not be read.
LoginLayer* openLoginMenu(engine::Node* scene);

/// How a menu words and places the client-upgrade notice.
struct UpgradeNotice {
    /// Between the server's version and the second text.
    const char* comma;
};

/// After a login: the server list, or the notice that a newer client exists. `current` tells whether the
/// client may go on without upgrading; the menu goes in every case.
void afterLogin(engine::Node* menu, bool current, const UpgradeNotice& notice);
