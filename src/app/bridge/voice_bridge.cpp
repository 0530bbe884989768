/*
 * Lets the scripts record and play voice messages by forwarding each call to DIZOrezev. Starting a
 * recording or a playback takes a table with its "path"; the other calls take no arguments.
 */
#include "audio/voice/voice_facade.h"
#include "script/host/bridge.h"

namespace curtain {

void registerVoiceBridge()
{
    CCLuaObjcBridge::registerClass(
        "DIZOrezev",
        {
            {"initClient", [] { DIZOrezev::initClient(); }},
            {"s_recordStart:", [](const BridgeDictionary& given) { DIZOrezev::s_recordStart(given.text("path")); }},
            {"s_recordStop", &DIZOrezev::s_recordStop},
            {"s_recordCancel", &DIZOrezev::s_recordCancel},
            {"s_playStart:", [](const BridgeDictionary& given) { DIZOrezev::s_playStart(given.text("path")); }},
        });
}

} // namespace curtain
