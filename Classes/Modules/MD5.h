#pragma once

#include <memory>

struct evp_md_ctx_st;

// In a namespace because libcrypto has a type of the same name.
namespace tavrosk {

/// The MD5 digest by which requests are signed and downloads are checked.
class MD5_CTX {
public:
    static constexpr int kDigestSize = 16;

    MD5_CTX();
    virtual ~MD5_CTX();

    void MD5Update(const unsigned char* data, unsigned int length);
    /// Yields the digest and wipes the context, which can then take a new message.
    void MD5Final(unsigned char digest[kDigestSize]);

private:
    void start();

    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

} // namespace tavrosk
