/*
 * Manages the life of the one shared data store, its language and font, and access to the chosen
 * server's entry. The first access makes the store and `init` gives it its starting language; a
 * purge drops it, so pointers kept from earlier calls no longer lead to the current store.
 */
#include "Modules/DatModule.h"

#include "Engine/Base/Service.h"

namespace {

constexpr const char* kSimplifiedChinese = "_sc";
constexpr const char* kJapanese = "_jp";

engine::RefPtr<DatModule>& currentStore()
{
    return engine::service<engine::RefPtr<DatModule>>();
}

const char* fontFor(const std::string& postfix)
{
    if (postfix == kSimplifiedChinese)
        return "res_hd/ui/fnt/DFPKanTingLiuW9-GB.ttf";
    if (postfix == kJapanese)
        return "res_hd/ui/fnt/DFPKanTeiRyu-XB.ttf";
    return "res_hd/ui/fnt/DFPKanTingLiu-B5.ttf";
}

} // namespace

DatModule* DatModule::sharedDatModule()
{
    if (!currentStore())
        currentStore() = engine::make<DatModule>();
    return currentStore();
}

void DatModule::purgeDatModule()
{
    // The handler that asks for a restart may still hold references into the store.
    if (currentStore())
        engine::autorelease(currentStore());
    currentStore() = nullptr;
}

bool DatModule::init()
{
    setPostfix(kSimplifiedChinese);
    // A new store opens no analytics session until this is cleared, as `logEvtlogin` returns early
    // while it is set.
    _analyticsLoginBlocked = true;
    _pushRewardScheduled = _pushRewardPosted = _pushRewardInvalidPosted = false;
    _pushVerifyScheduled = _pushVerifyInvalidPosted = false;
    _analyticsSessionOpen = false;
    return true;
}

void DatModule::setPostfix(const std::string& postfix)
{
    // Both are set together, so that the font can draw the language's characters.
    _postfix = postfix;
    _ttfFontName = fontFor(postfix);
}

int DatModule::getServerID() const
{
    return listedServer()["server_id"].getInt();
}

const std::string& DatModule::getServerName() const
{
    return listedServer()["server_name"].getString();
}

const JsonBox::Value& DatModule::listedServer() const
{
    // The index picks from the login reply's list, so it has meaning only together with that
    // reply.
    return _loginData["data"]["game_server"][_serverIndex];
}
