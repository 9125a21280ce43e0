// How the title hands the login to a channel's own SDK, and what each channel is told first.
#include "Scenes/Title/Layers/TitleLayer.h"

#include "App/ProtocolDynamic.h"
#include "Modules/DatModule.h"

#include "Engine/Services/PluginProtocols.h"
#include "Engine/Services/PluginRegistry.h"
#include "Engine/Services/Settings.h"

namespace {

/// A field of a channel's developer information and where its value comes from. The ids and keys that
/// the channels issue are settings of the installation, never part of the game.
struct InfoField {
    const char* name;
    enum Source { Setting, Literal, LoginServerPath } source;
    /// The setting's key, the literal value, or the path after the login server's address.
    const char* value;
};

struct ChannelInfo {
    const char* plugin;
    std::vector<InfoField> fields;
};

const ChannelInfo kLoginChannels[] = {
    {"DynamicWdjPay",
     {{"WdjPayAppId", InfoField::Setting, "channel.wdj.app_id"},
      {"WdjPayAppKey", InfoField::Setting, "channel.wdj.app_key"}}},
    {"DynamicMZW",
     {{"WdjPayAppId", InfoField::Setting, "channel.mzw.first_key"},
      {"WdjPayAppKey", InfoField::Setting, "channel.mzw.second_key"}}},
};

const ChannelInfo kPurchaseChannels[] = {
    {"IAPGooglePlay", {{"test", InfoField::Literal, "test"}}},
    {"IAPGrlpay",
     {{"GlrPayNotifyUrl", InfoField::LoginServerPath, "/pay_fk_callback.php"},
      {"GlrPayMerId", InfoField::Setting, "channel.grlpay.merchant_id"},
      {"GlrPayEncryptKey", InfoField::Setting, "channel.grlpay.encrypt_key"}}},
    {"IAPAlipay",
     {{"AlipayNotifyUrl", InfoField::LoginServerPath, "/alipay_notify.php"},
      {"AlipayPartner", InfoField::Setting, "channel.alipay.partner"},
      {"AlipaySeller", InfoField::Setting, "channel.alipay.partner"},
      {"AlipayRsaPrivate", InfoField::Setting, "channel.alipay.signing_key"},
      {"AlipayPublic", InfoField::Setting, "channel.alipay.verification_key"},
      {"AlipayPluginName", InfoField::Literal, "alipay_plugin_20120428msp.apk"}}},
    {"IAPChinaMobile",
     {{"CMCPName", InfoField::Setting, "channel.chinamobile.company"},
      {"CMCPID", InfoField::Setting, "channel.chinamobile.provider_id"},
      {"CPServiceID", InfoField::Setting, "channel.chinamobile.service_id"}}},
};

std::string loginServer()
{
    return DatModule::sharedDatModule()->_routerData["url"].getString();
}

engine::StringMap developerInfo(const ChannelInfo& channel)
{
    engine::StringMap info;
    for (const InfoField& field : channel.fields) {
        switch (field.source) {
        case InfoField::Setting:
            info[field.name] = engine::Settings::shared().getString(field.value);
            break;
        case InfoField::Literal:
            info[field.name] = field.value;
            break;
        case InfoField::LoginServerPath:
            info[field.name] = loginServer() + field.value;
            break;
        }
    }
    return info;
}

} // namespace

bool TitleLayer::startChannelLogin()
{
    engine::PluginRegistry& plugins = engine::PluginRegistry::shared();
    for (const ChannelInfo& channel : kLoginChannels) {
        if (auto* plugin = plugins.load<ProtocolDynamic>(channel.plugin)) {
            plugin->configDeveloperInfo(developerInfo(channel));
            plugin->setDebugMode(true);
            listenTo(plugin);
            plugin->login();
            return true;
        }
    }
    for (const ChannelInfo& channel : kPurchaseChannels)
        if (auto* plugin = plugins.load<engine::PurchasePlugin>(channel.plugin))
            plugin->configDeveloperInfo(developerInfo(channel));

    if (ProtocolDynamic* channel = channelPlugin()) {
        channel->configDeveloperInfo({{"loginServer", loginServer()}});
        channel->login();
        addLoading();
        return true;
    }
    if (auto* nd91 = plugins.load<ProtocolDynamic>("DynamicNd91")) {
        nd91->setDebugMode(true);
        nd91->configDeveloperInfo({});
        listenTo(nd91);
        nd91->login();
        addLoading();
        return true;
    }
    return false;
}
