#include "Modules/MD5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace tavrosk {

namespace {

/// These calls fail only without memory or on a system that forbids MD5, where the game cannot run.
void require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("libcrypto cannot compute MD5");
}

} // namespace

MD5_CTX::MD5_CTX() : _context(EVP_MD_CTX_new(), EVP_MD_CTX_free)
{
    require(_context != nullptr);
    start();
}

MD5_CTX::~MD5_CTX() = default;

void MD5_CTX::MD5Update(const unsigned char* data, unsigned int length)
{
    require(EVP_DigestUpdate(_context.get(), data, length));
}

void MD5_CTX::MD5Final(unsigned char digest[kDigestSize])
{
    require(EVP_DigestFinal_ex(_context.get(), digest, nullptr));
    EVP_MD_CTX_reset(_context.get());
    start();
}

void MD5_CTX::start()
{
    require(EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr));
}

} // namespace tavrosk
