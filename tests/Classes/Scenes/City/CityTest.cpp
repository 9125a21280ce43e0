/*
 * Builds the world that each city test starts from and scripts its server. The constructor writes
 * the scene files, resets static flags, fills in the player and installs the request handler, all
 * before the test body runs. `answer()` fills queues by request name, and the handler takes one
 * answer off per request. `settle()` alternates between network and frames to let chained requests
 * finish, after which `requestNames()` reads what the server recorded. The destructor clears
 * receipts, which live outside the fixture.
 */
#include "CityTest.h"

#include "Engine/Drawing/Image.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Settings.h"
#include "Modules/IapModule.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"

#include <fmt/core.h>

using JsonBox::Value;

namespace {

// `menuBarFile()` turns each of these lists into nodes of one kind, so a further member belongs in
// the list that matches its type.
constexpr const char* kButtons[] = {
    "m_pButtonStore",        "m_pButtonMission",      "m_pButtonSamuri",       "m_pButtonBag",
    "m_pButtonAchievements", "m_pButtonVassal",       "m_pButtonSocial",       "m_pButtonScale",
    "m_pButtonOptions",      "m_pButtonAnnouncement", "m_pButtonFirstPurchase", "m_pButtonPushReward",
    "m_pButtonIllustration", "m_pButtonArena",
};
constexpr const char* kSprites[] = {
    "m_pSpriteGold", "m_pSpriteCoin",  "m_pSpritePopulation", "m_pSpriteKizuna", "m_pBadgeNew",
    "m_pRewardNew",  "m_pAchievementNew", "m_pMissionNew",    "m_pStoreNew",     "m_pBoardNew",
    "m_pFeedBackNew", "m_pRankNew",    "m_pArenaNew",         "m_pSocialNew",
};
constexpr const char* kLabels[] = {
    "m_pLabelLevel", "m_pLabelGold",    "m_pLabelCoin",  "m_pLabelPopulation",
    "m_pLabelKizuna", "m_pLabelMagLens", "m_pLabelMsgNum",
};

/// Every member of the bar, as plain nodes of the right kinds.
std::string menuBarFile()
{
    std::string xml = R"(<Layer class="CMMain" size="960,640">
  <Node tag="1"/><Node tag="3"/><Node tag="4"/><Node tag="5"/>
  <Label member="m_pLabelUsername" text="" fontSize="24" at="100,600"/>
  <ColorLayer member="m_pLayerColorUsername" color="#D9A441" size="160,32"><Node tag="0"/></ColorLayer>
  <Node member="m_pNodeBoardcast" visible="false">
    <NineSlice tag="1" size="560,38"/><Label tag="0" text="" fontSize="20"/>
  </Node>
  <Node member="m_pNodeAnnouncement"/><Node member="m_pArenaEventTag"/>
  <Layer class="YKHPages" member="m_pHPages" size="400,96"><Node tag="0" size="801,96"/></Layer>
)";
    for (const char* name : kButtons)
        xml += fmt::format(R"(  <ControlButton member="{}" size="64,64" at="200,100"/>)"
                           "\n",
                           name);
    for (const char* name : kSprites)
        xml += fmt::format(R"(  <Sprite member="{}"/>)"
                           "\n",
                           name);
    for (const char* name : kLabels)
        xml += fmt::format(R"(  <Label member="{}" text="0"/>)"
                           "\n",
                           name);
    return xml + "</Layer>";
}

} // namespace

CityTest::CityTest()
{
    writeAlertScenes();
    writeScene("loading.ccbi", R"(<Layer class="LoadingLayer" size="960,640" modal="true"/>)");
    writeScene("hud_c.ccbi", menuBarFile());
    // The image holds three 2 by 2 frames side by side, at x 0, 2 and 4, which the sheet below
    // cuts out.
    writeFile("ui/programmable.png", engine::Image::filled(6, 2, {}).encodePng());
    writeFile("ui/programmable.plist", R"(<Sheet texture="programmable.png" scale="2">
  <Frame name="ui__app__dummy.png" rect="0,0,2,2"/>
  <Frame name="programmable_scale_0.png" rect="2,0,2,2"/>
  <Frame name="programmable_scale_1.png" rect="4,0,2,2"/>
</Sheet>)");
    // These flags are static and outlast a fixture; without the reset, one test's entry would
    // decide what the next one shows.
    CityHud::clearFlags();
    CMMain::s_bCloseScrollMenu = false;
    // The data module is shared, so the whole player is replaced here. A test that needs another
    // value changes it afterwards, as the tech choice test does with the temple.
    data._userDataServer = Value::parse(R"({
        "user": {"uid": "10086", "username": "老兵", "gold": 100, "coin": 5, "is_buy_gold": 1},
        "city": {"hq": {"lv": 20}, "temple": {"lv": 1}, "church": {"lv": -1}},
        "tutorial": {"tutorial": 11}
    })");
    // A request body is an array of requests, each a name followed by its arguments. The reply
    // holds one result per request in the same order.
    server.answerWith([this](const Value& requests, httplib::Response& out) {
        Value results = JsonBox::Array{};
        for (const Value& request : requests.getArray()) {
            // Looking up an unknown name creates an empty queue, which then falls through to the
            // plain success below.
            std::vector<std::string>& queue = _answers[request[0].getString()];
            std::string response = R"({"result":1})";
            if (!queue.empty()) {
                response = queue.front();
                queue.erase(queue.begin());
            }
            results.append(JsonBox::Object{{"data", Value::parse(response)}});
        }
        out.set_content(loopback::sealed(Value(JsonBox::Object{{"result", results}}).toJson()), loopback::kBinary);
    });
}

CityTest::~CityTest()
{
    // Receipts are stored through static calls, so one left behind would be picked up by the next
    // test's entry chain.
    for (int slot = 0; slot < 8; ++slot)
        IapModuleUtil::eraseReceipt(slot);
}

// Answers are appended, so repeated calls for one name add up instead of replacing what is still
// queued.
void CityTest::answer(const std::string& name, std::vector<std::string> responses)
{
    auto& queue = _answers[name];
    queue.insert(queue.end(), responses.begin(), responses.end());
}

void CityTest::settle()
{
    // One pass is not enough: a reply handled during the two frames may send a further request,
    // which the next round waits for. The fixed count bounds the wait and limits how long a chain
    // can be followed.
    for (int round = 0; round < 12; ++round) {
        engine::HttpClient::shared().waitUntilIdle();
        runFrames(2);
    }
}

// Batches are flattened here; use `server.received()` where it matters which requests travelled
// together.
std::vector<std::string> CityTest::requestNames()
{
    std::vector<std::string> names;
    for (const Value& batch : server.received())
        for (const Value& request : batch.getArray())
            names.push_back(request[0].getString());
    return names;
}

// Searches depth first, `root` included, and returns the first match, or null if no node has the
// name.
engine::Node* CityTest::findMember(engine::Node& root, const std::string& name)
{
    if (root.names().member == name)
        return &root;
    for (const auto& child : root.children())
        if (engine::Node* found = findMember(*child, name))
            return found;
    return nullptr;
}
