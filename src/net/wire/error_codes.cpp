#include "net/wire/error_codes.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

namespace curtain::net::TLXErrorCodes {

namespace {

std::map<std::int64_t, std::string>& messages()
{
    static auto* table = new std::map<std::int64_t, std::string>{
        {0, "Client API version is obsolete: {0}, Required version: {1}"},
        {1, "Requested Zone: {0} does not exist."},
        {2, "Username: {0} is not recognized"},
        {3, "Wrong password for user: {0}"},
        {4, "User: {0} is banned"},
        {5, "Zone: {0} is full."},
        {6, "User: {0} is already logged in Zone: {1}"},
        {7, "The server is full"},
        {8, "Zone: {0} is currently inactive"},
        {9, "User name contains bad words. Name: {0}, Filtered: {1}"},
        {10, "Guest users not allowed in Zone: {0}"},
        {11, "IP Address: {0} is banned"},
        {12, "A room with the same name already exists: {0}"},
        {13, "Requested group is not available. Room: {0}, Group: {1}"},
        {14, "Bad room name length. Min: {0}, Max: {1}, Your len: {2}"},
        {15, "Room name contains bad words: {0}"},
        {16, "Zone is full. Can't add any more rooms."},
        {17, "You have exceeded the number of rooms that you can create per session: {0}"},
        {18, "Room creation failed, wrong parameter: {0}"},
        {19, "User already joined in Room: {0}"},
        {20, "The room is full: {0}"},
        {21, "Wrong password for Room: {0}"},
        {22, "Requested room doesn't exist"},
        {23, "Room is locked: {0}"},
        {24, "Group: {0} is already subscribed"},
        {25, "Group: {0} does not exist"},
        {26, "Group: {0} is not subscribed"},
        {27, "Group: {0} does not exist"},
        {28, "{0}"},
        {29, "Room permission error. Room: {0} cannot be renamed"},
        {30, "Room permission error: {0}, cannot change password state"},
        {31, "Room permission error: {0}, cannot change capacity"},
        {32, "SwitchUser error. No player slots available. Room: {0}"},
        {33, "SwitchUser error. No spectator slots available. Room: {0}"},
        {34, "SwitchUser error. Not a game Room: {0}"},
        {35, "SwitchUser error. You are not joined in the Room: {0}"},
        {36, "BuddyManager initialization error, could not load buddy list: {0}"},
        {37, "BuddyManager error. Your buddy list is full. Size = {0}"},
        {38, "BuddyManager error. Was not able to block buddy {0}, not online"},
        {39, "BuddyManager error. You are attempting to set too many Buddy Variables, limit = {0}"},
        {40, "Join Game Access Denied: {0} - User doesn't match access criteria."},
        {41, "QuickJoinGame failed: no matching Rooms were found"},
        {42, "Your previous invitation reply was invalid or arrived too late."},
    };
    return *table;
}

} // namespace

std::string getErrorMessage(std::int64_t code, const std::vector<std::string>* params)
{
    const auto found = messages().find(code);
    if (found == messages().end())
        return fmt::format("Unknown error code: {}", code);
    return params ? stringFormat(found->second, *params) : found->second;
}

std::string stringFormat(std::string_view format, const std::vector<std::string>& params)
{
    // One pass: a parameter may be a name that a player chose, and braces in it are no placeholders.
    std::string text;
    const char* const end = format.data() + format.size();
    for (const char* next = format.data(); next != end; ++next) {
        std::size_t index = 0;
        const auto [after, error] = std::from_chars(next + 1, end, index);
        if (*next == '{' && error == std::errc{} && after != end && *after == '}' && index < params.size()) {
            text += params[index];
            next = after;
        } else {
            text += *next;
        }
    }
    return text;
}

void setErrorMessage(std::int64_t code, std::string message)
{
    messages()[code] = std::move(message);
}

} // namespace curtain::net::TLXErrorCodes
