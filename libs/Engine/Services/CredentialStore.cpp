#include "Engine/Services/CredentialStore.h"

#include "Engine/Base/Service.h"

namespace engine {
namespace {

struct InstalledStore {
    std::unique_ptr<CredentialStore> store = std::make_unique<MemoryCredentialStore>();
};

} // namespace

CredentialStore& CredentialStore::shared()
{
    return *service<InstalledStore>().store;
}

void CredentialStore::install(std::unique_ptr<CredentialStore> store)
{
    service<InstalledStore>().store = std::move(store);
}

std::optional<std::string> MemoryCredentialStore::read(const std::string& item)
{
    const auto found = _secrets.find(item);
    if (found == _secrets.end())
        return std::nullopt;
    return found->second;
}

} // namespace engine
