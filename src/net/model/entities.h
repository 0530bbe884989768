#pragma once

// How the entities of the client's model are passed around. They are shared: a user is one object in every room that
// lists it, and an entity that the application holds stays readable after the model has dropped it.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace curtain::net {

class MMOItem;
class TLXBuddy;
class TLXRoom;
class TLXUser;

using BuddyPtr = std::shared_ptr<TLXBuddy>;
using MMOItemPtr = std::shared_ptr<MMOItem>;
using RoomPtr = std::shared_ptr<TLXRoom>;
using UserPtr = std::shared_ptr<TLXUser>;

using BuddyList = std::vector<BuddyPtr>;
using MMOItemList = std::vector<MMOItemPtr>;
using RoomList = std::vector<RoomPtr>;
using UserList = std::vector<UserPtr>;

/// The application's own data about a user or a room. It never leaves the client.
using Properties = std::map<std::string, std::any>;

} // namespace curtain::net
