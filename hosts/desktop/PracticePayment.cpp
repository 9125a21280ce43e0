#include "desktop/PracticePayment.h"

#include "App/ProtocolDynamic.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/PluginRegistry.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/IapModule.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "server/PracticeServer.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <cstdlib>

namespace desktop {
namespace {

constexpr int kPaid = 0;
constexpr int kNotPaid = 1;
/// Over every menu of the scene.
constexpr int kZQuestion = 30000;

/// The gold that an offer's description names, such as "300金".
int goldOf(const std::string& text)
{
    const std::size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(text.c_str() + digit);
}

/// The product of the platform store that the offer stands for, under which its receipt is kept.
std::string storeProductOf(const std::string& offerId)
{
    for (const JsonBox::Value& row : DatModule::sharedDatModule()->_shopPage2Table["shop"]["base"].getArray())
        if (row["id"].getString() == offerId)
            return row["cost_gold"].getString();
    return {};
}

/// A channel that pays in practice: nothing leaves the machine, and the player says whether it is paid.
class PracticePayment : public ProtocolDynamic {
public:
    explicit PracticePayment(server::PracticeServer& practice)
        : ProtocolDynamic("com/morvale/tavrosk/plugin/PracticePayment"), _practice(practice)
    {
    }

    // The channel lives here, with no object on the Java side.
    bool init() override { return true; }
    std::string getPluginName() override { return DatModuleUtil::getChannelType(); }
    std::string getPluginVersion() override { return "practice"; }

    void payForProduct(const engine::StringMap& product) override
    {
        const auto value = [&](const char* key) {
            const auto found = product.find(key);
            return found == product.end() ? std::string() : found->second;
        };
        const std::string order = value("order_id");
        const std::string uid = value("roleId");
        const std::string offer = value("productId");
        const int gold = goldOf(value("productDesc"));
        engine::Scene* scene = engine::Director::shared().runningScene();
        NUIAlertView* question =
            scene ? NUIAlertView::create(nullptr, "##C(0,0,0)##练习支付：" + value("productPrice") + "元购买" +
                                                      value("productDesc") + "币。\n不会真的扣款，确认支付吗？",
                                         std::string("支付"), std::string("取消"))
                  : nullptr;
        if (!question)
            return onPayResult(kNotPaid, "练习支付无法打开");
        question->setTarget([this, order, uid, offer, gold](NUIAlertView*) {
            const std::optional<std::string> receipt = _practice.payOrder(uid, order, gold);
            if (!receipt)
                return onPayResult(kNotPaid, "这笔订单无法支付");
            // Kept until the server credits it, so that a purchase outlives a crash before the check.
            IapModuleUtil::pushReceipt(*receipt, storeProductOf(offer));
            onPayResult(kPaid, "支付成功");
        });
        question->setTargetCancel([this](NUIAlertView*) { onPayResult(kNotPaid, "支付已取消"); });
        SceneFileHelper::alignCenter(question);
        scene->addChild(question, kZQuestion, kZQuestion);
    }

private:
    server::PracticeServer& _practice;
};

} // namespace

void registerPracticePayment(server::PracticeServer& practice, const std::string& routerScript)
{
    // The channel's name as the router script sets it, read without running the script.
    std::ifstream script(routerScript);
    const std::regex setting(R"re(^\s*ChannelType\s*=\s*"([A-Za-z0-9_]+)")re");
    std::string line;
    std::smatch found;
    while (std::getline(script, line))
        if (std::regex_search(line, found, setting)) {
            const std::string channel = found[1];
            engine::PluginRegistry::shared().add(channel, [&practice] { return std::make_unique<PracticePayment>(practice); });
            return;
        }
}

} // namespace desktop
