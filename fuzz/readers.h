/*
 * Declares the functions that hand fuzz input to the engine's parsers, with one shared signature
 * so that Rig::feed can call any of them through a pointer. A result of false is a plain refusal,
 * while a broken rule ends the process through require. The fuzzer and the replayer both feed an
 * empty input first, so a reader has to cope with zero bytes.
 */
#pragma once

// What the targets do with an input. Each is a Rig::Reader.

#include "fuzz/rig.h"

namespace curtain::fuzz {

// server_readers.cpp
bool readPackets(Rig& rig, ByteView input);
bool readTunnelReplies(Rig& rig, ByteView input);

// file_readers.cpp
bool readZip(Rig& rig, ByteView input);
bool readCompressed(Rig& rig, ByteView input);
bool readEnciphered(Rig& rig, ByteView input);
bool readPropertyList(Rig& rig, ByteView input);
bool readImage(Rig& rig, ByteView input);
bool readSound(Rig& rig, ByteView input);
bool readVoice(Rig& rig, ByteView input);

// node_readers.cpp
bool readPvr(Rig& rig, ByteView input);
bool readTga(Rig& rig, ByteView input);
bool readSpriteSheet(Rig& rig, ByteView input);
bool readBitmapFont(Rig& rig, ByteView input);
bool readTileMap(Rig& rig, ByteView input);
bool readParticles(Rig& rig, ByteView input);
bool readRichText(Rig& rig, ByteView input);
bool readLabel(Rig& rig, ByteView input);
bool readWidgets(Rig& rig, ByteView input);
bool readDocument(Rig& rig, ByteView input);

// animation_readers.cpp
bool readArmature(Rig& rig, ByteView input);
bool readNodeFile(Rig& rig, ByteView input);
bool readSkeleton(Rig& rig, ByteView input);

// module_readers.cpp
bool readProtocolBuffer(Rig& rig, ByteView input);
bool readPacked(Rig& rig, ByteView input);

// script_readers.cpp
bool readChunks(Rig& rig, ByteView input);
// Keeps one Lua stack for the whole process, whereas readChunks opens a new state for each input.
bool readServerTables(Rig& rig, ByteView input);

// device_readers.cpp
bool readAccelerometer(Rig& rig, ByteView input);

} // namespace curtain::fuzz
