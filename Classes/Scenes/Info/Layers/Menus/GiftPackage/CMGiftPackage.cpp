/*
 * Redeems a typed gift code: CodeForm collects it and calls sendCode, which sends it with the
 * account's uid, and onGiftBag tells success or failure in an alert over the form.
 */
#include "Scenes/Info/Layers/Menus/GiftPackage/CMGiftPackage.h"

#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Requests.h"

using JsonBox::Value;

DECLARE_MENU(CMGiftPackage);

void CMGiftPackage::bind(engine::Binder& file)
{
    bindCodeForm(file);
}

void CMGiftPackage::onLoaded()
{
    makeField(kPlaceField);
}

void CMGiftPackage::sendCode(const std::string& code)
{
    AskOptions options;
    options.alertOnFailure = false;
    options.handleFailure = true;
    const Value& uid = dataStore()._loginData["data"]["player_data"]["uid"];
    // The uid is accepted as a JSON integer or as a string, so 42 and "42" both send the account
    // "42".
    const std::string account = uid.isInteger() ? std::to_string(uid.getInt64()) : uid.getString();
    ask(this, &CMGiftPackage::onGiftBag, "admin.get_gift_bag", {Value(account), Value(code)}, options);
}

void CMGiftPackage::onGiftBag(const Reply& reply)
{
    if (!reply.succeeded())
        return alertCode(errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")));
    alertCode(DatModuleUtil::getString("item_hint_136"));
}
