/*
 * Turns room settings into the content of the two requests that create a room. The MMO overloads
 * of `checkSettings` and `writeSettings` run the basic ones first and then add their own part.
 * `CreateRoomRequest` picks the overload through its variant, and `CreateTLXGameRequest` adds the
 * rules and keys for players and invitations. Writing relies on the checks having passed, because
 * it unwraps some optionals without testing them.
 */
#include "net/requests/create_room_requests.h"

#include "net/requests/optional_keys.h"

#include <fmt/core.h>

namespace curtain::net {
namespace {

void checkSettings(Checks& checks, const RoomSettings& settings)
{
    checks.require(!settings.name.empty(), "Missing room name");
    checks.require(settings.maxUsers > 0, "maxUsers must be > 0");
    // An extension is optional, but one that is given needs both its class name and its id.
    if (const auto& extension = settings.extension) {
        checks.require(!extension->className.empty(), "Missing Extension class name");
        checks.require(!extension->id.empty(), "Missing Extension id");
    }
}

void checkSettings(Checks& checks, const MMORoomSettings& settings)
{
    // The cast selects the overload for basic settings. Without it the call would resolve to this
    // same function and recurse without end.
    checkSettings(checks, static_cast<const RoomSettings&>(settings));
    checks.require(settings.defaultAOI.has_value(), "Missing default AOI (area of interest)");
    // Leaving out the limits altogether is fine; giving only one corner is not, as `writeSettings`
    // unwraps both.
    if (const auto& limits = settings.mapLimits)
        checks.require(limits->lowerLimit && limits->higherLimit, "Map limits must be both defined");
}

// Name, group and password are written even when empty, whereas the optional parts leave out their
// keys.
void writeSettings(TLXObject& content, const RoomSettings& settings)
{
    content.putUtfString("n", settings.name);
    content.putUtfString("g", settings.groupId);
    content.putUtfString("p", settings.password);
    content.putBool("ig", settings.isGame);
    content.putShort("mu", settings.maxUsers);
    content.putShort("ms", settings.maxSpectators);
    content.putShort("mv", settings.maxVariables);
    if (!settings.variables.empty())
        content.putTLXArray("rv", TLXRoomVariable::listToTLXArray(settings.variables));
    if (const auto& permissions = settings.permissions) {
        // The flags carry no names in the array, only positions, so their order here and in the
        // events below must not change.
        content.putBoolArray("pm",
                             {permissions->allowNameChange, permissions->allowPasswordStateChange,
                              permissions->allowPublicMessages, permissions->allowResizing});
    }
    if (const auto& events = settings.events) {
        content.putBoolArray("ev",
                             {events->allowUserEnter, events->allowUserExit, events->allowUserCountChange,
                              events->allowUserVariablesUpdate});
    }
    if (const auto& extension = settings.extension) {
        content.putUtfString("xn", extension->id);
        content.putUtfString("xc", extension->className);
        putIfNotEmpty(content, "xp", extension->propertiesFile);
    }
}

void writeSettings(TLXObject& content, const MMORoomSettings& settings)
{
    writeSettings(content, static_cast<const RoomSettings&>(settings));
    // Throws `std::bad_optional_access` if there is no area, which `checkSettings` rules out for a
    // validated request.
    const Vec3D& area = settings.defaultAOI.value();
    content.put("maoi", area.toArray());
    if (const auto& limits = settings.mapLimits) {
        // The corners follow the number type of the area, not their own. With an area given as the
        // ints 50, 50 and 0, both go out as whole numbers even if they were given as floats.
        content.put("mllm", limits->lowerLimit.value().toArray(area.isFloat()));
        content.put("mlhm", limits->higherLimit.value().toArray(area.isFloat()));
    }
    content.putShort("muls", settings.userMaxLimboSeconds);
    content.putShort("mpum", settings.proximityListUpdateMillis);
    content.putBool("msep", settings.sendAOIEntryPoint);
}

} // namespace

void CreateRoomRequest::check(const ClientState&, Checks& checks)
{
    // The generic lambda is instantiated for each alternative with its exact type, which is how
    // MMO settings reach their own overload.
    std::visit([&](const auto& kind) { checkSettings(checks, kind); }, settings);
}

void CreateRoomRequest::write(const ClientState&, TLXObject& content)
{
    std::visit([&](const auto& kind) { writeSettings(content, kind); }, settings);
    content.putBool("aj", autoJoin);
    putIfSet(content, "rl", roomToLeave);
}

void CreateTLXGameRequest::check(const ClientState&, Checks& checks)
{
    checkSettings(checks, settings);
    // Equality passes: 4 players to start in a room for 4 is fine, 5 is an error.
    checks.require(settings.minPlayersToStartGame <= settings.maxUsers,
                   "minPlayersToStartGame cannot be greater than maxUsers");
    // Both bounds are included: 5 and 300 seconds pass, 4 and 301 don't.
    checks.require(
        isTimeToAnswer(settings.invitationExpiryTime),
        fmt::format("Expiry time value is out of range ({}-{})", kMinSecondsForAnswer, kMaxSecondsForAnswer));
    // This counts null entries too, though `inviteeIds` skips them: nine entries with one null are
    // refused, even though they would give eight ids.
    checks.require(!settings.invitedPlayers || settings.invitedPlayers->size() <= kMaxInvitees,
                   fmt::format("Cannot invite more than {} players from client side", kMaxInvitees));
}

void CreateTLXGameRequest::write(const ClientState&, TLXObject& content)
{
    writeSettings(content, settings);
    // The same key carries `autoJoin` in `CreateRoomRequest`; here it is fixed.
    content.putBool("aj", false);
    content.putBool("gip", settings.isPublic);
    content.putShort("gmp", settings.minPlayersToStartGame);
    content.putShort("gie", settings.invitationExpiryTime);
    content.putBool("glr", settings.leaveJoinedLastRoom);
    content.putBool("gns", settings.notifyGameStarted);
    putIfSet(content, "gpme", settings.playerMatchExpression);
    putIfSet(content, "gsme", settings.spectatorMatchExpression);
    // A list that is set but empty still writes its key, with no ids.
    if (settings.invitedPlayers)
        content.putIntArray("ginp", inviteeIds(*settings.invitedPlayers));
    putIfSet(content, "gsr", settings.searchableRooms);
    putIfSet(content, "ip", settings.invitationParams);
}

} // namespace curtain::net
