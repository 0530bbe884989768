#pragma once

// What the server needs to know to create a room.

#include "net/requests/invitees.h"
#include "net/requests/match_expression.h"
#include "net/wire/tlx_object.h"

namespace curtain::net {

struct RoomPermissions {
    bool allowNameChange = false;
    bool allowPasswordStateChange = false;
    bool allowPublicMessages = false;
    bool allowResizing = false;
};

/// The notices that the server sends to the room's occupants.
struct RoomEvents {
    bool allowUserEnter = false;
    bool allowUserExit = false;
    bool allowUserCountChange = false;
    bool allowUserVariablesUpdate = false;
};

/// The game logic that the server runs for the room.
struct RoomExtension {
    std::string id;
    std::string className;
    std::string propertiesFile = {};
};

/// What is missing here is left to the server.
struct RoomSettings {
    explicit RoomSettings(std::string name)
        : name(std::move(name))
    {
    }

    std::string name;
    std::string password;
    std::string groupId = "default";
    bool isGame = false;
    int maxUsers = 10;
    int maxSpectators = 0;
    int maxVariables = 5;
    std::vector<TLXRoomVariable> variables;
    std::optional<RoomPermissions> permissions;
    std::optional<RoomEvents> events;
    std::optional<RoomExtension> extension;
};

struct MMORoomSettings : RoomSettings {
    using RoomSettings::RoomSettings;

    bool sendAOIEntryPoint = true;
    /// Required. It also decides whether the map limits travel as integers or as reals.
    std::optional<Vec3D> defaultAOI;
    std::optional<MapLimits> mapLimits;
    int userMaxLimboSeconds = 50;
    int proximityListUpdateMillis = 250;
};

struct TLXGameSettings : RoomSettings {
    using RoomSettings::RoomSettings;

    bool isPublic = true;
    int minPlayersToStartGame = 2;
    std::optional<InviteeList> invitedPlayers;
    /// Group ids.
    std::optional<std::vector<std::string>> searchableRooms;
    std::optional<MatchExpression> playerMatchExpression;
    std::optional<MatchExpression> spectatorMatchExpression;
    /// In seconds.
    int invitationExpiryTime = 15;
    bool leaveJoinedLastRoom = true;
    bool notifyGameStarted = false;
    std::optional<TLXObject> invitationParams;
};

} // namespace curtain::net
