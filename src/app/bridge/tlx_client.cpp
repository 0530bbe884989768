/*
 * Runs the scripts' session with the game server and translates between script tables and the
 * server's objects. s_connect stores the parameters and starts the connection; the rest follows
 * from events: onConnection logs into the zone, and the login joins the room. Later steps read the
 * stored parameters, so they have to be in place before connecting. From then on s_send carries
 * commands out, and onExtensionResponse hands the server's commands to the listener. Incoming
 * objects are converted by functions that call each other recursively, for as deep as the data is
 * nested.
 */
#include "app/bridge/tlx_client.h"

#include "base/system_log.h"
#include "net/requests/room_requests.h"
#include "net/requests/session_requests.h"
#include "script/host/bridge.h"

#include <fmt/core.h>

namespace curtain {

using net::TLXEvent;
using net::TLXObject;

namespace {

/// Nothing for anything but a number, a text or an object.
std::optional<CCLuaValue> convertElement(const net::TLXDataWrapper& value)
{
    if (const auto number = value.asNumber<std::int32_t>())
        return *number;
    if (const std::string* text = value.asString())
        return *text;
    // Goes back into the object conversion, which calls this function for its own values.
    if (const TLXObject* object = value.asObject())
        return TLXClient::TLXObject2LuaValueDict(*object);
    return std::nullopt;
}

CCLuaValueArray convertArray(const net::TLXArray& array)
{
    CCLuaValueArray list;
    // An element that can't be converted becomes an empty table instead of being skipped, so the
    // later ones keep their positions: [5, null, "a"] becomes [5, {}, "a"].
    for (const net::TLXDataWrapper& element : array)
        list.push_back(convertElement(element).value_or(CCLuaValueDict()));
    return list;
}

} // namespace

TLXClient& TLXClient::getClient()
{
    // Never deleted, so no destructor runs for it at the end of the process, when other statics
    // may be gone.
    static auto* instance = new TLXClient;
    return *instance;
}

void TLXClient::s_connect(const BridgeDictionary& given)
{
    // Leaves a running session and its parameters untouched.
    if (!given.has("listener"))
        return;
    TLXClient& client = getClient();
    // Every member is named here, so the defaults in the struct count only until the first
    // s_connect. Without a "roomName" the option stays empty, which changes both the login
    // parameters and the room that is joined.
    const Parameters& parameters = client.m_parameters = {
        .listener = given.integer("listener"),
        .debug = given.number("debug") != 0,
        .host = given.text("host"),
        .port = given.integer("port"),
        .zoneName = given.text("zoneName"),
        .line = given.integer("L"),
        .loginValue = given.text("UV"),
        .clientIP = given.text("clientIP"),
        .device = given.text("device"),
        .roomName = given.has("roomName") ? std::optional(given.text("roomName")) : std::nullopt,
    };
    client.m_tallix.setDebug(parameters.debug);
    client.m_tallix.connect(parameters.host, parameters.port);
}

void TLXClient::s_disconnect()
{
    getClient().m_tallix.disconnect();
}

bool TLXClient::isOpen()
{
    const net::Tallix2XClient& tallix = getClient().m_tallix;
    // The connecting state counts as well, so a caller that checks this first won't start a second
    // connection while one is under way.
    return tallix.isConnected() || tallix.isConnecting();
}

void TLXClient::s_send(const BridgeDictionary& given)
{
    net::Tallix2XClient& tallix = getClient().m_tallix;
    // Addressed to the room joined last, so it is meant for use after the join, not merely after
    // the connection.
    tallix.send(
        net::ExtensionRequest("ClientCmd", LuaValueDict2TLXObject(given.dictionary("cmd")), tallix.lastJoinedRoom()));
}

TLXObject TLXClient::LuaValueDict2TLXObject(const BridgeDictionary& table)
{
    TLXObject object;
    for (const auto& [key, value] : table.entries()) {
        std::visit(
            [&, &key = key]<class Value>(const Value& held) {
                // The integer is read through the table again instead of from the held value,
                // which gives every kind of number and boolean one conversion. Values that are
                // neither arithmetic nor a string match no branch, and their key is not sent.
                if constexpr (std::is_arithmetic_v<Value>)
                    object.putInt(key, table.integer(key));
                else if constexpr (std::is_same_v<Value, std::string>)
                    object.putUtfString(key, held);
            },
            value.variant());
    }
    return object;
}

CCLuaValueDict TLXClient::TLXObject2LuaValueDict(const TLXObject& object)
{
    CCLuaValueDict table;
    for (const auto& [key, value] : object) {
        // Arrays are tried first, because convertElement answers nothing for them. That same
        // answer makes an array inside an array an empty table, and leaves a null out of an
        // object.
        if (const net::TLXArray* array = value.asArray())
            table[key] = convertArray(*array);
        else if (auto converted = convertElement(value))
            table[key] = std::move(*converted);
    }
    return table;
}

void TLXClient::loginZone()
{
    TLXObject params{{"UV", m_parameters.loginValue}};
    // The line and the client's address are sent only when the room follows from the line. With a
    // room of its own, the login carries just "UV" and "device".
    if (!m_parameters.roomName) {
        params.putInt("L", m_parameters.line);
        params.putUtfString("IP", m_parameters.clientIP);
    }
    params.putUtfString("device", m_parameters.device);
    m_tallix.send(net::LoginRequest("", "", m_parameters.zoneName, params));
}

void TLXClient::joinRoom()
{
    m_tallix.send(net::JoinRoomRequest(m_parameters.roomName.value_or(fmt::format("line{}", m_parameters.line))));
}

void TLXClient::trace(const std::string& text) const
{
    if (m_parameters.debug)
        systemLog(text + "\n\n");
}

void TLXClient::callLua(const std::string& cmd, const TLXObject* object) const
{
    // "obj" is a table in every event, an empty one when there is no object, so scripts can index
    // it without a check.
    const CCLuaValueDict event{{"cmd", cmd}, {"obj", object ? TLXObject2LuaValueDict(*object) : CCLuaValueDict()}};
    CCLuaObjcBridge::callHandlerFunction(m_parameters.listener, event);
}

void TLXClient::onConnection(const TLXEvent& event)
{
    // Success is not reported to the scripts; they hear only of a failure. The login is sent from
    // here because it needs an established connection.
    if (event.get<bool>("success")) {
        trace("You are now connected to TLX2X");
        return loginZone();
    }
    callLua("onConnectError");
    trace(fmt::format("Connection error: {}.", event.get<std::string>("errorMessage")));
}

void TLXClient::onConnectionLost(const TLXEvent& event)
{
    // Logged even when debugging is off, unlike the traces.
    for (const auto& [key, value] : event.params)
        systemLog(
            fmt::format("onConnectionLost:{}: {} : {}", key, event.get<std::string>(key), m_tallix.currentZone()));
    callLua("onConnectLost");
    trace("You have been disconnected from TLX2X");
}

void TLXClient::onLoginError(const TLXEvent&)
{
    // No retry is made here. The scripts are told and decide what comes next.
    callLua("onLoginError");
    trace("Error logging into the zone, please check logs");
}

void TLXClient::onRoomJoin(const TLXEvent&)
{
    trace("You are now joined room ge");
}

void TLXClient::onExtensionResponse(const TLXEvent& event)
{
    const auto cmd = event.get<std::string>("cmd");
    trace("onExtensionResponse:" + cmd);
    // The server's command becomes "cmd" unchanged. When "params" is missing, find gives null and
    // the scripts get an empty table.
    callLua(cmd, event.find<TLXObject>("params"));
}

void registerSessionBridge()
{
    CCLuaObjcBridge::registerClass("TLXClient",
                                   {
                                       {"s_connect:", &TLXClient::s_connect},
                                       {"s_disconnect", &TLXClient::s_disconnect},
                                       {"s_send:", &TLXClient::s_send},
                                   });
}

} // namespace curtain
