#pragma once

#include "base/settings.h"
#include "net/client/tallix2x_client.h"
#include "script/host/bridge_method.h"

namespace curtain {

/// The scripts' one session with the game server. It logs in as soon as it is connected, and joins the room as soon as
/// it is logged in. The listener is given {cmd, obj} for each of the server's commands, and for "onConnectError",
/// "onConnectLost" and "onLoginError". The session outlasts a reload of the scripts.
class TLXClient : private net::ITLXEvents {
public:
    static TLXClient& getClient();

    /// Replaces every parameter, also those that are left out, and connects. Does nothing without a "listener".
    /// Throws for a bad host or port.
    static void s_connect(const BridgeDictionary& given);
    static void s_disconnect();
    /// Whether the session is connected or on its way there.
    static bool isOpen();
    /// Sends the table "cmd" to the room. Throws for one that is too large.
    static void s_send(const BridgeDictionary& given);

    /// Numbers and booleans become 32-bit integers. Nested tables are left out.
    static net::TLXObject LuaValueDict2TLXObject(const BridgeDictionary& table);
    /// Numbers and booleans become 32-bit integers. Nulls and typed arrays are left out of objects, and in an array
    /// they are empty tables, as a nested array is.
    static CCLuaValueDict TLXObject2LuaValueDict(const net::TLXObject& object);

private:
    struct Parameters {
        int listener = 0;
        bool debug = true;
        std::string host = "127.0.0.1";
        int port = 1993;
        std::string zoneName = "qd";
        int line = 1;
        std::string loginValue = Settings::shared().text("session.loginValue");
        std::string clientIP = host;
        std::string device = "iphone1.4";
        /// In place of the line's own room.
        std::optional<std::string> roomName;
    };

    TLXClient() = default;

    void loginZone();
    void joinRoom();
    void trace(const std::string& text) const;
    void callLua(const std::string& cmd, const net::TLXObject* object = nullptr) const;

    void onConnection(const net::TLXEvent& event) override;
    void onConnectionLost(const net::TLXEvent& event) override;
    void onLogin(const net::TLXEvent&) override { joinRoom(); }
    void onLoginError(const net::TLXEvent&) override;
    void onRoomJoin(const net::TLXEvent&) override;
    void onExtensionResponse(const net::TLXEvent& event) override;

    Parameters m_parameters;
    net::Tallix2XClient m_tallix{m_parameters.debug, this};
};

} // namespace curtain
