#pragma once

#include "support/http/http_server.h"
#include "support/script/script_test.h"

namespace curtain::test {

/// Scripts with a plain and a secure server, whose addresses are in the globals `web` and `secure`.
class WebTest : public ScriptTest {
protected:
    WebTest() { run("web, secure = '" + server.url("") + "', '" + secureServer.url("") + "'"); }

    HttpServer server;
    HttpServer secureServer{HttpServer::Scheme::Https};
};

} // namespace curtain::test
