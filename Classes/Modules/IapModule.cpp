/*
 * Stores purchase receipts in numbered pairs of settings, one for the product id and one for the
 * receipt, beside a count of the slots ever used. A receipt is pushed, later found by getReceipt,
 * and erased by the index that either call returned. Both changes are flushed at once.
 */
#include "Modules/IapModule.h"

#include "Engine/Services/Settings.h"

namespace {

constexpr const char* kSlotCountKey = "iap_cnt";

std::string productKey(int index)
{
    return "iap_pid" + std::to_string(index);
}

std::string receiptKey(int index)
{
    return "iap_rec" + std::to_string(index);
}

engine::Settings& settings()
{
    return engine::Settings::shared();
}

} // namespace

int IapModuleUtil::pushReceipt(const std::string& receipt, const std::string& productId)
{
    int index = 0;
    while (!settings().getString(receiptKey(index)).empty())
        ++index;
    settings().setString(productKey(index), productId);
    settings().setString(receiptKey(index), receipt);
    // The count is a high-water mark for getReceipt's search and never shrinks. After slots 0 and
    // 1 are filled and 0 is erased, the next push reuses 0 and the count stays 2.
    if (index >= settings().getInt(kSlotCountKey))
        settings().setInt(kSlotCountKey, index + 1);
    settings().flush();
    return index;
}

int IapModuleUtil::getReceipt(std::string& receipt, std::string& productId)
{
    const int slots = settings().getInt(kSlotCountKey);
    for (int index = 0; index < slots; ++index) {
        if (!settings().getString(productKey(index)).empty()) {
            getReceiptByIndex(index, receipt, productId);
            return index;
        }
    }
    return kNoReceipt;
}

void IapModuleUtil::getReceiptByIndex(int index, std::string& receipt, std::string& productId)
{
    productId = settings().getString(productKey(index));
    receipt = settings().getString(receiptKey(index));
}

std::string IapModuleUtil::eraseReceipt(int index)
{
    // Taken before the slot is cleared, since it is the return value. Later slots keep their
    // numbers, so indexes held elsewhere stay valid.
    std::string productId = settings().getString(productKey(index));
    settings().setString(productKey(index), "");
    settings().setString(receiptKey(index), "");
    settings().flush();
    return productId;
}

IapModule* IapModule::sharedIapModule()
{
    static IapModule module;
    return &module;
}
