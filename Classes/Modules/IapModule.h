#pragma once

#include "Engine/Base/Ref.h"

#include <string>
#include <vector>

/// Keeps the receipts of purchases that are paid but not yet confirmed by the server, so that they
/// outlast a restart. Each lies in a numbered slot of the stored settings; a freed slot is used again.
class IapModuleUtil {
public:
    static constexpr int kNoReceipt = -1;

    /// Stores the receipt in the first free slot and gives its number.
    static int pushReceipt(const std::string& receipt, const std::string& productId);
    /// The first slot that holds a receipt, or `kNoReceipt`.
    static int getReceipt(std::string& receipt, std::string& productId);
    /// Empty texts for a free slot.
    static void getReceiptByIndex(int index, std::string& receipt, std::string& productId);
    /// Frees the slot and gives the product id that it held.
    static std::string eraseReceipt(int index);
};

/// The purchase front of a platform store. Payments here go through the channel plugins, so it does
/// nothing and never calls back.
class IapModule {
public:
    using Callback = void (engine::Ref::*)(void* data);

    static IapModule* sharedIapModule();

    void init() {}
    void IAPBuy(const std::string& /*productId*/, int /*quantity*/, engine::Ref* /*target*/, Callback) {}
    void IAPRequestProductData(const std::vector<std::string>& /*productIds*/, engine::Ref* /*target*/,
                               Callback)
    {
    }
};
