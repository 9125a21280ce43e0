/*
 * Checks how purchase receipts are kept in numbered slots of the settings: pushing fills the
 * lowest free slot, erasing empties one, and getReceipt finds the first in use. The tests look at
 * the stored keys and the file as well as at the returned values.
 */
#include "Modules/IapModule.h"

#include "Engine/Services/Settings.h"
#include "support/EngineTest.h"

#include <fstream>

namespace {

using IapReceiptsTest = EngineTest;

// Joins both output values as product:receipt, so an empty slot reads ":".
std::string slot(int index)
{
    std::string receipt, productId;
    IapModuleUtil::getReceiptByIndex(index, receipt, productId);
    return productId + ":" + receipt;
}

} // namespace

TEST_F(IapReceiptsTest, FreedSlotsAreUsedAgainAndTheCountNeverFalls)
{
    std::string receipt, productId;
    EXPECT_EQ(IapModuleUtil::getReceipt(receipt, productId), IapModuleUtil::kNoReceipt);

    EXPECT_EQ(IapModuleUtil::pushReceipt("r0", "gold60"), 0);
    EXPECT_EQ(IapModuleUtil::pushReceipt("r1", "gold300"), 1);
    EXPECT_EQ(engine::Settings::shared().getInt("iap_cnt"), 2);

    // Erasing returns the product id and leaves a hole at 0, so the search next finds slot 1.
    EXPECT_EQ(IapModuleUtil::eraseReceipt(0), "gold60");
    EXPECT_EQ(IapModuleUtil::getReceipt(receipt, productId), 1);
    EXPECT_EQ(productId + ":" + receipt, "gold300:r1");

    EXPECT_EQ(IapModuleUtil::pushReceipt("r2", "gold980"), 0);
    // The count covers slots, not receipts held; lowering it after the erase would have hidden
    // slot 1.
    EXPECT_EQ(engine::Settings::shared().getInt("iap_cnt"), 2);
    EXPECT_EQ(slot(0), "gold980:r2");
    EXPECT_EQ(engine::Settings::shared().getString("iap_rec1"), "r1");
}

TEST_F(IapReceiptsTest, AFreeSlotReadsEmpty)
{
    EXPECT_EQ(IapModuleUtil::eraseReceipt(3), "");
    EXPECT_EQ(slot(3), ":");
    // Erasing a slot that was never filled must not raise the count.
    EXPECT_EQ(engine::Settings::shared().getInt("iap_cnt"), 0);
}

TEST_F(IapReceiptsTest, AReceiptIsOnDiskAtOnce)
{
    IapModuleUtil::pushReceipt("r0", "gold60");
    // Reads the file with no explicit save in between, so the push itself must have written it.
    std::ifstream file(folder() / engine::Settings::kFileName);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(text.find("r0"), std::string::npos) << text;
}
