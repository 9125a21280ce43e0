/*
 * Lets a player type a name or roll a random one, and sends it to the server. The native field is
 * built from a template label, and that label then serves as the placeholder while nothing is
 * typed. OK checks the name locally and parks it in _sentName until the reply takes it out again.
 * A refusal goes through alertName, which hides the field until its alert is closed; success
 * writes the name to the player's state, moves the city chain on and closes the menu.
 */
#include "Scenes/City/Layers/Menus/NameEntry/HudNameEntry.h"

#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Scenes/City/Layers/Menus/CityChain.h"
#include "Scenes/City/Layers/Menus/NameEntry/NameRules.h"

using JsonBox::Value;

DECLARE_MENU(HudNameEntry);

void HudNameEntry::bind(engine::Binder& file)
{
    BIND_MEMBER(file, _labelTitle);
    BIND_MEMBER(file, _labelTips);
    BIND_MEMBER(file, _labelName);
    BIND_MEMBER(file, _labelOK);
    BIND_BUTTON(file, HudNameEntry, onButtonOK);
    BIND_BUTTON(file, HudNameEntry, onButtonDice);
}

void HudNameEntry::onLoaded()
{
    if (!_labelName)
        return;
    // Without the template label there is no field at all, so the other methods test _field, and
    // typedName then gives an empty string.
    _field = fieldFromTemplate(*_labelName, this);
    keyboardShift().add(this, KeyboardShift::kNameEntryShare);
}

void HudNameEntry::onTextFieldAttachWithIME(YKNativeTextField* field)
{
    ShiftingFieldsDelegate::onTextFieldAttachWithIME(field);
    // The label needs no test here: the field that calls this was made only because the label was
    // bound.
    _labelName->setVisible(false);
}

void HudNameEntry::onTextFieldDetachWithIME(YKNativeTextField* field)
{
    ShiftingFieldsDelegate::onTextFieldDetachWithIME(field);
    showPlaceholder();
}

void HudNameEntry::showPlaceholder()
{
    if (_labelName)
        _labelName->setVisible(typedName().empty());
}

std::string HudNameEntry::typedName() const
{
    return _field ? _field->getString() : std::string();
}

void HudNameEntry::onButtonDice()
{
    playClick();
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    ask(this, &HudNameEntry::onResultGetRandName, "player.get_rand_name", {}, options);
}

void HudNameEntry::onResultGetRandName(const Reply& reply)
{
    if (_field)
        _field->setString(reply["data"].getString().c_str());
    showPlaceholder();
}

void HudNameEntry::onButtonOK()
{
    // The name already out is the one that counts.
    if (!_sentName.empty())
        return;
    const std::string name = typedName();
    if (const auto refusal = nameRefusal(name))
        return alertName(DatModuleUtil::getString(*refusal));
    // nameRefusal turns an empty name away, so from here until the reply _sentName is not empty,
    // and emptiness can stand for no name being out.
    _sentName = name;
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &HudNameEntry::onResultSetUserName, "player.set_user_name", {Value(name)}, options);
}

void HudNameEntry::onResultSetUserName(const Reply& reply)
{
    // Emptied before the outcome is looked at, so that after a refusal the OK button works again.
    const std::string sent = std::exchange(_sentName, {});
    if (!reply.succeeded())
        return alertName(errorTextFor(reply.response, DatModuleUtil::getString("item_hint_081")));
    // The field may have been changed while the name was out; the server took the one sent.
    playerState().member("user").member("username") = sent;
    continueCityChain(parent());
    showNameOnCityMenuBar(parent());
    // Closing comes last, since the two calls before it still need parent().
    closeMenu(this, false);
}

void HudNameEntry::alertName(const std::string& text)
{
    engine::Node* over = parent() ? parent() : this;
    if (_field)
        _field->setVisible(false);
    // The field comes back when the alert closes, or at once if no alert could be shown.
    if (NUIAlert* alert = showAlertOn(over, text, kPlaceNameAlert))
        alert->setTarget(this, &HudNameEntry::onButtonClosePopup);
    else if (_field)
        _field->setVisible(true);
}

void HudNameEntry::onButtonClosePopup(engine::Node*)
{
    if (_field)
        _field->setVisible(true);
}
