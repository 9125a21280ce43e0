/*
 * Decides from the router option whether the run uses its own practice server or a real one, and
 * points the game at it. The keys come first, since both the game's settings and the practice
 * server need them; the server follows, because its address must exist before it can override the
 * router script's global. The settings are transient.
 */
#include "desktop/Servers.h"

#include "desktop/Folders.h"
#include "desktop/PracticePayment.h"

#include "Engine/Services/Clock.h"
#include "Engine/Services/Settings.h"
#include "Modules/LuaLoader.h"
#include "Modules/NetModule.h"
#include "Modules/RVCryptor.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

constexpr const char* kCipherKeyVariable = "TAVROSK_CIPHER_KEY";
constexpr const char* kSigningSaltVariable = "TAVROSK_SIGNING_SALT";
constexpr const char* kDatabaseName = "practice.sqlite";
constexpr const char* kRouterGlobal = "routerURL";

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and an empty one count as the same.
    return value ? value : "";
}

/// The environment's keys; fresh ones for the practice server when it gives none.
server::Keys readKeys(bool practice)
{
    server::Keys keys{environment(kCipherKeyVariable), environment(kSigningSaltVariable)};
    // Keys are drawn only when both variables are empty. With just one set, the pair goes on to
    // fault() even for the practice server, so a half-made setup is not silently replaced.
    if (keys.cipherKey.empty() && keys.signingSalt.empty()) {
        if (practice)
            return server::Keys::draw();
        throw std::runtime_error(fmt::format("--router needs the keys of that server in {} and {}",
                                             kCipherKeyVariable, kSigningSaltVariable));
    }
    if (const std::string fault = keys.fault(); !fault.empty())
        throw std::runtime_error(
            fmt::format("{} and {} are wrong: {}", kCipherKeyVariable, kSigningSaltVariable, fault));
    return keys;
}

} // namespace

Servers::Servers(const Options& options, const std::string& dataDirectory, std::uint64_t seed)
{
    const bool practice = options.router.empty();
    server::Keys keys = readKeys(practice);
    engine::Settings& settings = engine::Settings::shared();
    // Both keys are copied into the settings before std::move(keys) hands them to the practice
    // server below; after that, keys must not be read.
    settings.setTransient(RVCryptor::kKeySetting, keys.cipherKey);
    settings.setTransient(NetModule::kSaltSetting, keys.signingSalt);

    if (practice) {
        _practice = std::make_unique<server::PracticeServer>(
            server::PracticeServer::Config{dataDirectory + "/" + kDatabaseName,
                                           std::move(keys),
                                           [] { return engine::Clock::shared().now(); },
                                           seed,
                                           options.profile,
                                           {},
                                           programDirectory() + "/package"});
        // The payment keeps a reference to this server, so _practice must stay alive while the
        // registered plugin can still be used.
        registerPracticePayment(*_practice, programDirectory() + "/package/res_hd/lua/router.lua");
    }
    // The router script's address gives way to this one.
    LuaLoader::setGlobalOverride(kRouterGlobal, practice ? _practice->routerUrl() : options.router);
}

} // namespace desktop
