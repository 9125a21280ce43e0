/*
 * Issues payment receipts as signed JSON text and reads them back by computing the signature again
 * from the fields and comparing it with the one given. Both ways go through signature(), so
 * changing the signed text or its digits makes receipts issued earlier unreadable.
 */
#include "server/Receipts.h"

#include "Json/Value.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace server {

Receipts::Receipts(std::string secret) : _secret(std::move(secret))
{
    if (_secret.empty())
        throw std::invalid_argument("receipts need a secret to be signed with");
}

std::string Receipts::signature(const Receipt& receipt) const
{
    // The line breaks keep the fields apart: without them uid "a1" with transaction "2" would sign
    // the same text as uid "a" with "12".
    const std::string text = fmt::format("{}\n{}\n{}", receipt.uid, receipt.transaction, receipt.gold);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), _secret.data(), int(_secret.size()), reinterpret_cast<const unsigned char*>(text.data()),
              text.size(), digest, &size))
        throw std::runtime_error("a receipt could not be signed");
    std::string hex;
    for (unsigned int at = 0; at < size; ++at)
        hex += fmt::format("{:02x}", digest[at]);
    return hex;
}

std::string Receipts::issue(const Receipt& receipt) const
{
    return JsonBox::Value(JsonBox::Object{{"gold", receipt.gold},
                                          {"sig", signature(receipt)},
                                          {"transaction_id", receipt.transaction},
                                          {"uid", receipt.uid}})
        .toJson();
}

std::optional<Receipt> Receipts::read(const std::string& text) const
{
    const JsonBox::Value parsed = JsonBox::Value::parse(text);
    // Gold too large for an int, such as 3000000000, makes the two getters differ and is refused.
    if (!parsed["gold"].isInteger() || !parsed["sig"].isString() || !parsed["transaction_id"].isString() ||
        !parsed["uid"].isString() || parsed["gold"].getInt64() != parsed["gold"].getInt())
        return std::nullopt;
    Receipt receipt{parsed["uid"].getString(), parsed["transaction_id"].getString(), parsed["gold"].getInt()};
    const std::string expected = signature(receipt);
    const std::string& given = parsed["sig"].getString();
    // The sizes come first because CRYPTO_memcmp reads the same count from both; its time does not
    // depend on where they differ.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    return receipt;
}

} // namespace server
