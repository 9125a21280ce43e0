/*
 * Shows the headquarters' stock and caps, swaps itself for other menus and plays out what follows
 * a new level. The labels and levels come from the shared user data, which must already hold the
 * new level when onUpgraded runs, since the reply itself is not read. The menu buttons end in
 * openInstead, which needs a CityHud as parent; the buildings are revealed only if that parent in
 * turn sits in a CityCore.
 */
#include "Scenes/City/Layers/Menus/HQ/CMHQ.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Base/Log.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/GameAnalytics.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/City/Layers/BuildingUnit.h"
#include "Scenes/City/Layers/CityCore.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"

using JsonBox::Value;

DECLARE_MENU(CMHQ);

namespace {

constexpr float kMessageFontSize = 30;
constexpr engine::Color kMessageColor{0, 255, 0};
constexpr float kMessageRim = 2;
constexpr float kMessageStays = 3;
constexpr float kMessageFades = 2;
constexpr float kButtonPopDelay = 1.5f;

DatModule& store()
{
    return *DatModule::sharedDatModule();
}

const Value& player()
{
    return store()._userDataServer;
}

// An empty object counts as having nothing, just like null or a value of another type.
bool hasMembers(const Value& value)
{
    return value.isObject() && value.size() > 0;
}

} // namespace

void CMHQ::bind(engine::Binder& file)
{
    CMBuilding::bind(file);
    BIND_MEMBER(file, m_pLabelCoin);
    BIND_MEMBER(file, m_pLabelPopulation);
    BIND_MEMBER(file, m_pLabelMaxCoin);
    BIND_MEMBER(file, m_pLabelMaxPopulation);
    BIND_MEMBER(file, m_pMenuItemSetLeader);
    BIND_MEMBER(file, m_pMenuItemFormation);
    BIND_MEMBER(file, m_pMenuFamilyMark);
    BIND_BUTTON(file, CMHQ, onButtonOpenLeaderSamuri);
    BIND_BUTTON(file, CMHQ, onButtonOpenFormation);
    BIND_BUTTON(file, CMHQ, onButtonFamilyMark);
    file.button("onDoNothing", [](engine::Node*) { engine::logInfo("CMHQ::onDoNothing"); });
}

void CMHQ::onLoaded()
{
    const int level = player()["city"]["hq"]["lv"].getInt();
    // The button appears from kFamilyMarkLevel on: hidden at level 19, visible at level 20.
    if (m_pMenuFamilyMark)
        m_pMenuFamilyMark->setVisible(level >= kFamilyMarkLevel);
    m_pLabelCoin->setText(std::to_string(player()["user"]["coin"].getInt64()));
    m_pLabelPopulation->setText(std::to_string(player()["user"]["population"].getInt64()));
    // The caps are those of the level reached, taken by position.
    const Value& current = store().getBuildingData("hq", level);
    m_pLabelMaxCoin->setText(current["MoneyLimit"].getString());
    m_pLabelMaxPopulation->setText(current["TroopersLimit"].getString());
    CMBuilding::onLoaded();
}

void CMHQ::openInstead(const char* file)
{
    playClick();
    auto* hud = dynamic_cast<CityHud*>(parent());
    // A menu that the game lacks leaves the headquarters open rather than nothing at all.
    if (!hud || !SceneFileHelper::exists(file))
        return;
    // Opening the other menu may drop the HUD's hold on this one, so the reference keeps the
    // object alive until removeFromParent has returned.
    const engine::RefPtr<CMHQ> keep(this);
    hud->openBuildingMenu(file, Value(), false);
    removeFromParent();
}

void CMHQ::onButtonOpenLeaderSamuri()
{
    openInstead("menu_samuri_list.ccbi");
}

void CMHQ::onButtonOpenFormation()
{
    openInstead("menu_form.ccbi");
}

void CMHQ::onButtonFamilyMark()
{
    // Either a piece or a whole family mark is enough to open the list. With neither, the player
    // gets an alert on the parent. openInstead plays the click itself, so playClick is called only
    // on the alert's path.
    if (hasMembers(player()["family_piece"]) || hasMembers(player()["family"]))
        return openInstead("menu_family_mark_list.ccbi");
    playClick();
    showAlertOn(parent(), DatModuleUtil::getString("family_title002"), kPlaceSheet.z, kPlaceSheet.tag);
}

void CMHQ::onUpgraded(const Reply& reply)
{
    (void)reply;
    const Value& city = player()["city"];
    engine::logInfo("temple lv {}, church lv {}", city["temple"]["lv"].getInt(), city["church"]["lv"].getInt());
    // The choice is offered only while both buildings stand at -1; as soon as either has another
    // level it no longer comes up.
    if (city["temple"]["lv"].getInt() == -1 && city["church"]["lv"].getInt() == -1)
        if (engine::Node* choice = readMenuFile("menu_choose_tech.ccbi", this); choice && parent())
            parent()->addChild(choice, 1);

    const int level = city["hq"]["lv"].getInt();
    showLevelMessage(level);
    reportAccount(level);

    engine::Node* hud = parent();
    // Levels 3, 4 and 6 each have their own animation in the menu bar. Reaching level 5, for
    // example, plays none.
    if (auto* bar = hud ? hud->childByTag<CMMain>(CityHud::kTagCityMenuBar) : nullptr) {
        if (level == 3)
            bar->playIllustrationAnimation(kButtonPopDelay);
        else if (level == 4)
            bar->playArenaAnimation(kButtonPopDelay);
        else if (level == 6)
            bar->playSocialAnimation(kButtonPopDelay);
    }
    // Buildings that the new level opens come up in the town.
    if (auto* town = dynamic_cast<CityCore*>(hud ? hud->parent() : nullptr))
        for (const engine::RefPtr<BuildingUnit>& unit : town->getUnits()) {
            // The first empty entry is taken as the end of the list.
            if (!unit)
                break;
            // A unit still hidden although the user data gives it a level above 0 is one that has
            // just opened. Units at level 0 or below stay hidden.
            if (!unit->isVisible() && city[unit->getUnitKey()]["lv"].getInt() > 0) {
                unit->playConstructionAnimation();
                unit->playUpgradeAnimation();
            }
        }
    playUpgradeAnimation();
}

void CMHQ::showLevelMessage(int level)
{
    // The row and the message are held by reference and may point into this table, so it has to
    // stay in scope until the label has been made.
    Value table;
    DatModule::loadJsonFile(getUpgradablePathFromRelativePath("json/base_hq.json").c_str(), &table);
    const Value& row = DatModuleUtil::getValueByID(table["base"]["base"], std::to_string(level));
    // The text's column is "message" followed by the store's postfix. A level without such a text
    // shows nothing.
    const Value& message = row["message" + store().getPostfix()];
    if (message.isNull() || !parent())
        return;
    engine::Label* label = engine::Label::create(message.getString(), store().getTtfFontName(), kMessageFontSize);
    label->setColor(kMessageColor);
    // An ink rim keeps the green readable over the bright town and the castle.
    label->setOutline({kMessageRim, engine::kInk});
    const engine::Size window = engine::Director::shared().windowSize();
    // Centred across and at 70% of the height: a 960 x 640 window puts it at (480, 448).
    label->setPosition({window.width * 0.5f, window.height * 0.7f});
    parent()->addChild(label, kPlaceMenu.z);
    // The label stays for 3 seconds, fades for 2 and then removes itself. It hangs on the parent
    // and its last step captures nothing of this menu, so it can run to its end after the menu has
    // closed.
    label->runAction(engine::Sequence::create({engine::Delay::create(kMessageStays),
                                               engine::FadeOut::create(kMessageFades),
                                               engine::Call::createWithTarget([](engine::Node* target) {
                                                   target->removeFromParent();
                                               })}));
}

void CMHQ::reportAccount(int level)
{
    TDCCAccount* account = TDCCAccount::setAccount(store()._loginData["data"]["player_data"]["uid"].getString());
    if (!account)
        return;
    engine::Settings& settings = engine::Settings::shared();
    // A visitor is reported as anonymous and without a name; the saved user name is set only for a
    // registered account.
    if (store()._visitorData["is_visitor"].getBoolean()) {
        account->setAccountType(TDCCAccount::kAccountAnonymous);
    } else {
        account->setAccountType(TDCCAccount::kAccountRegistered);
        account->setAccountName(settings.getString("username"));
    }
    account->setLevel(level);
    // Without a saved server the id is -1. The first server in the login data with the same id
    // gives its name; if none matches, no server is set on the account.
    const int lastServer = settings.getInt("sever_id_last_used", -1);
    for (const Value& server : store()._loginData["data"]["game_server"].getArray()) {
        if (server.isNull())
            continue;
        if (server["server_id"].getInt() == lastServer) {
            account->setGameServer(server["server_name"].getString());
            break;
        }
    }
}
