/*
 * Builds the content of the handshake, login and extension requests and checks the login state
 * around them. Login is the one with side effects: `check` may fill in the zone and `write`
 * replaces the password with a digest, so the request differs after it has been sent.
 */
#include "net/requests/session_requests.h"

#include "base/settings.h"
#include "net/requests/optional_keys.h"
#include "net/wire/text_encodings.h"

namespace curtain::net {

void HandshakeRequest::write(const ClientState&, TLXObject& content)
{
    content.putUtfString("api", apiVersion);
    content.putUtfString("cl",
                         clientDetails.empty() ? "IOS version: " + Settings::shared().text("device.systemVersion")
                                               : clientDetails);
    // The key is present only when the caller supplied a token.
    putIfSet(content, "rt", reconnectionToken);
}

void LoginRequest::check(const ClientState& client, Checks& checks)
{
    // Returns early, so a refused login leaves the zone name untouched.
    if (!checks.require(!client.mySelf(), "You are already logged in. Logout first"))
        return;
    // Stored in the request because `write` reads the zone from there.
    if (zoneName.empty())
        zoneName = client.configuredZone();
    checks.require(!zoneName.empty(), "Missing Zone name");
}

// On the first pass `m_digest` is empty, so "abc" is replaced by md5(token + "abc"). On the next
// pass both fields match and nothing is hashed. A newly assigned password differs again and gets
// its own digest. An empty one is sent as it is.
void LoginRequest::write(const ClientState& client, TLXObject& content)
{
    content.putUtfString("zn", zoneName);
    content.putUtfString("un", userName);
    // The clear password is not kept, and a resend sends the same digest rather than the digest of the digest.
    if (!password.empty() && password != m_digest)
        password = m_digest = md5(client.sessionToken() + password);
    content.putUtfString("pw", password);
    putIfSet(content, "p", params);
}

void LogoutRequest::check(const ClientState& client, Checks& checks)
{
    checks.require(client.mySelf() != nullptr, "You are not logged in a the moment!");
}

ExtensionRequest::ExtensionRequest(std::string extCmd, std::optional<TLXObject> params, RoomPtr room, bool useUDP)
    : extCmd(std::move(extCmd))
    , params(std::move(params))
    , room(std::move(room))
{
    // Inherited members cannot stand in the initializer list, so they are set here.
    targetController = kExtensionControllerId;
    isUDP = useUDP;
}

void ExtensionRequest::check(const ClientState&, Checks& checks)
{
    checks.require(!extCmd.empty(), "Missing extension command");
    checks.require(params.has_value(), "Missing extension parameters");
}

void ExtensionRequest::write(const ClientState&, TLXObject& content)
{
    content.putUtfString("c", extCmd);
    // No room is -1 here, while an object message uses 0.
    content.putInt("r", room ? room->id() : -1);
    putIfSet(content, "p", params);
}

} // namespace curtain::net
