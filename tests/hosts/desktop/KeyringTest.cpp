#include "desktop/Keyring.h"

#include "support/EngineTest.h"

#include <cstdlib>

namespace {

using KeyringTest = EngineTest;

TEST_F(KeyringTest, WithoutAKeyringASecretLastsForTheRunOnly)
{
    // This also keeps the test away from the developer's own keyring.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", true);

    desktop::Keyring keyring(folder());
    keyring.write("password", "樱花 123");
    EXPECT_EQ(keyring.read("password"), "樱花 123");
    EXPECT_EQ(desktop::Keyring(folder()).read("password"), std::nullopt);

    keyring.remove("password");
    EXPECT_EQ(keyring.read("password"), std::nullopt);
}

} // namespace
