#pragma once

#include <optional>
#include <string>

namespace server {

/// What a paid receipt says: whose order it pays, which order, and the gold paid for it.
struct Receipt {
    std::string uid;
    std::string transaction;
    int gold = 0;
};

/// The receipts of the practice payment plugin, signed with a secret that only the server holds, so
/// that the game cannot make one up or change the gold that one names.
///
/// A receipt is the compact JSON text {"gold", "sig", "transaction_id", "uid"}; "sig" is the HMAC-SHA256
/// of "<uid>\n<transaction_id>\n<gold>" under the secret, in lower-case hexadecimal digits.
class Receipts {
public:
    /// Throws for an empty secret.
    explicit Receipts(std::string secret);

    std::string issue(const Receipt& receipt) const;
    /// Nothing for a text that is not a receipt signed with this secret.
    std::optional<Receipt> read(const std::string& text) const;

private:
    std::string signature(const Receipt& receipt) const;

    std::string _secret;
};

} // namespace server
