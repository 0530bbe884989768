#pragma once

#include "support/scratch_folder.h"

#include <memory>

struct ssl_ctx_st;

namespace curtain::test {

/// The server side of TLS, with a new certificate that is good for 127.0.0.1 and for no name.
class SelfSignedTls {
public:
    SelfSignedTls();

    ssl_ctx_st* context() const { return m_context.get(); }
    /// A PEM file that serves a client as its CA bundle.
    std::string certificateFile() const { return m_folder.path("certificate.pem"); }

private:
    ScratchFolder m_folder;
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> m_context;
};

} // namespace curtain::test
