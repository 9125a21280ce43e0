#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Keeps secrets, such as a remembered password, out of the plain settings.
class CredentialStore {
public:
    /// The store that the host installed; until it does, one that lasts for the run.
    static CredentialStore& shared();
    static void install(std::unique_ptr<CredentialStore> store);

    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> read(const std::string& item) = 0;
    virtual void write(const std::string& item, const std::string& secret) = 0;
    virtual void remove(const std::string& item) = 0;
};

/// Holds secrets in memory only, for a device that has no protected place for them.
class MemoryCredentialStore : public CredentialStore {
public:
    std::optional<std::string> read(const std::string& item) override;
    void write(const std::string& item, const std::string& secret) override { _secrets[item] = secret; }
    void remove(const std::string& item) override { _secrets.erase(item); }

private:
    std::map<std::string, std::string> _secrets;
};

} // namespace engine
