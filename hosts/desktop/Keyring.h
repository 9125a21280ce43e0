#pragma once

#include "Engine/Services/CredentialStore.h"

namespace desktop {

/// Keeps secrets in the user's keyring; where there is none, for this run only.
class Keyring : public engine::CredentialStore {
public:
    /// Each data folder has secrets of its own, as it has settings of its own.
    explicit Keyring(std::string dataDirectory) : _folder(std::move(dataDirectory)) {}

    std::optional<std::string> read(const std::string& item) override;
    void write(const std::string& item, const std::string& secret) override;
    void remove(const std::string& item) override;

private:
    std::string _folder;
    engine::MemoryCredentialStore _thisRun;
};

} // namespace desktop
