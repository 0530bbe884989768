#include "base/array.h"
#include "base/boxed.h"
#include "extras/websocket/web_socket.h"
#include "script/binder/module.h"
#include "script/host/call_script.h"

namespace curtain {

namespace {

constexpr int kMaxTableMessage = 16 << 20;

/// A record, so that the socket belongs to the collector.
struct LuaWebSocket {
    std::shared_ptr<WebSocket> socket;
};

LuaWebSocket open(const std::string& url, const std::vector<std::string>& protocols)
{
    return {std::make_shared<WebSocket>(url, protocols)};
}

LuaWebSocket openWithArray(const std::string& url, const CCArray* names)
{
    std::vector<std::string> protocols;
    for (unsigned index = 0; names && names->get<CCString>(index); ++index)
        protocols.push_back(names->get<CCString>(index)->text());
    return open(url, protocols);
}

void send(LuaWebSocket* self, std::string data, bool binary)
{
    if (self)
        self->socket->send({std::move(data), binary});
}

std::string bytesOf(lua_State* L, LuaTable table, int length)
{
    ensure(length <= kMaxTableMessage, "the message is too long.");
    std::string bytes;
    for (int key = 1; key <= length; ++key, lua_pop(L, 1)) {
        lua_rawgeti(L, table.index, key);
        bytes += static_cast<char>(saturate(lua_tonumber(L, -1)));
    }
    return bytes;
}

void setHandler(LuaWebSocket* self, ScriptHandler handler, int kind)
{
    const auto listener = [handler](const WebSocket::Message& message) {
        message.binary ? callScript(handler, message.data, message.data.size()) : callScript(handler, message.data);
    };
    if (self)
        self->socket->setListener(kind, listener);
}

} // namespace

void bindWebSocket(Module& lua)
{
    lua.constant("kStateConnecting", kStateConnecting)
        .constant("kStateOpen", kStateOpen)
        .constant("kStateClosing", kStateClosing)
        .constant("kStateClosed", kStateClosed)
        .constant("kWebSocketScriptHandlerOpen", kWebSocketScriptHandlerOpen)
        .constant("kWebSocketScriptHandlerMessage", kWebSocketScriptHandlerMessage)
        .constant("kWebSocketScriptHandlerClose", kWebSocketScriptHandlerClose)
        .constant("kWebSocketScriptHandlerError", kWebSocketScriptHandlerError);

    using T = LuaWebSocket;
    using Text = const std::string&;
    lua.type<T>("WebSocket")
        .function("create", [](Text url) { return open(url, {"default-protocol"}); })
        .function("createByAProtocol", [](Text url, Text protocol) { return open(url, {protocol}); })
        .function<&openWithArray>("createByProtocolArray", nullable<2>)
        .lenientMethod("getReadyState", [](T* self) { return self ? self->socket->getReadyState() : -1; })
        .lenientMethod(
            "sendTextMsg", [](T* self, const char* text) { send(self, text ? text : "", false); }, nullable<2>,
            native("sendStrMsg"))
        .lenientMethod(
            "sendBinaryStringMsg", [](T* self, Text data) { send(self, data, true); }, nullable<2>)
        .lenientMethod(
            "sendBinaryMsg",
            [](T* self, lua_State* L, LuaTable bytes, int length) { send(self, bytesOf(L, bytes, length), true); },
            functionOnly<2>)
        .lenientMethod("close", [](T* self) { self ? self->socket->close() : void(); })
        .lenientMethod(
            "registerScriptHandler", [](T* self, ScriptHandler handler, int kind) { setHandler(self, handler, kind); },
            functionOnly<2>)
        .lenientMethod("unregisterScriptHandler", [](T* self, int kind) { setHandler(self, {}, kind); });
}

} // namespace curtain
