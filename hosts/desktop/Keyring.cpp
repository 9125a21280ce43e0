/*
 * Stores each secret twice: in memory for this run and, through libsecret, in the user's keyring.
 * Writes and removals go to both, and a read asks memory first, so a secret still works within the
 * run when the keyring fails. Keyring errors are logged and never reach the caller.
 */
#include "desktop/Keyring.h"

#include "Engine/Base/Log.h"

#include <libsecret/secret.h>

namespace desktop {
namespace {

constexpr const char* kFolder = "folder";
constexpr const char* kItem = "item";

const SecretSchema* schema()
{
    static const SecretSchema instance = [] {
        SecretSchema fields{};
        // Zeroed fields leave a null name after the second attribute, which ends the list for
        // libsecret.
        fields.name = "tavrosk.Credential";
        fields.attributes[0] = {kFolder, SECRET_SCHEMA_ATTRIBUTE_STRING};
        fields.attributes[1] = {kItem, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return fields;
    }();
    return &instance;
}

/// A machine without a keyring is not at fault, so this is no warning.
void report(GError* error)
{
    if (!error)
        return;
    engine::logInfo("The keyring is out of reach, so a password lasts for this run only ({}).",
                    error->message);
    // The error is ours once libsecret has set it, so every call hands it here to be freed.
    g_error_free(error);
}

} // namespace

std::optional<std::string> Keyring::read(const std::string& item)
{
    if (auto secret = _thisRun.read(item))
        return secret;

    GError* error = nullptr;
    // A null result without an error means that no such item is stored; the caller gets nullopt in
    // both cases.
    const std::unique_ptr<gchar, void (*)(gchar*)> stored(
        secret_password_lookup_sync(schema(), nullptr, &error, kFolder, _folder.c_str(), kItem, item.c_str(),
                                    nullptr),
        secret_password_free);
    report(error);
    return stored ? std::optional<std::string>(stored.get()) : std::nullopt;
}

void Keyring::write(const std::string& item, const std::string& secret)
{
    _thisRun.write(item, secret);

    GError* error = nullptr;
    secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Tavrosk", secret.c_str(), nullptr,
                               &error, kFolder, _folder.c_str(), kItem, item.c_str(), nullptr);
    report(error);
}

void Keyring::remove(const std::string& item)
{
    _thisRun.remove(item);

    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, kFolder, _folder.c_str(), kItem, item.c_str(),
                               nullptr);
    report(error);
}

} // namespace desktop
