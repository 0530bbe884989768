#pragma once

// MD5, for the peers and files that ask for it. It proves nothing against an attacker.

#include "base/bytes.h"

#include <memory>
#include <string>

struct evp_md_ctx_st;

namespace curtain {

/// The digest of data that comes in pieces.
class Md5 {
public:
    Md5();

    void add(ByteView bytes);

    /// The 16 bytes of the digest. Nothing may be added afterwards.
    Bytes finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

Bytes md5Digest(ByteView bytes);

/// Two lower-case hexadecimal digits for each byte.
std::string toHex(ByteView bytes);

} // namespace curtain
