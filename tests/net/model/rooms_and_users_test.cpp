#include "net/model/mmo_room.h"
#include "net/model/room_manager.h"
#include "support/net/client_checks.h"
#include "support/net/fake_client_state.h"
#include "support/net/wire_values.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using namespace net;
using testing::ElementsAre;
using testing::IsEmpty;

UserPtr makeUser(int id, const char* name)
{
    return std::make_shared<TLXUser>(id, name);
}

RoomPtr makeRoom(int id, const char* name, const char* groupId = "games")
{
    return std::make_shared<TLXRoom>(id, name, groupId);
}

/// A hidden room with 3 of 8 users, 2 of 5 spectators and one variable.
TLXArray roomArray(bool isGame, const TLXArray& further = {})
{
    TLXArray array =
        wireArray(5, "Arena", "games", isGame, true, false, wireShort(3), wireShort(8),
                  wireArray(wireArray("map", wireByte(4), "ice", false, true)), wireShort(2), wireShort(5));
    for (const TLXDataWrapper& element : further)
        array.add(element);
    return array;
}

TEST(User, IsReadFromItsArray)
{
    const TLXArray array = wireArray(7, "Ann", wireShort(2), wireShort(-1), wireArray(wireArray("hp", wireByte(2), 9)));
    const RoomPtr room = makeRoom(5, "Arena");
    const UserPtr user = TLXUser::fromTLXArray(array, room.get());
    EXPECT_EQ(user->description(), "[User: Ann, Id: 7, isMe: NO]");
    EXPECT_TRUE(user->isModerator() && !user->isGuest() && !user->isStandardUser() && !user->isAdmin());
    EXPECT_EQ(user->getVariable("hp")->getIntValue(), 9);
    EXPECT_TRUE(user->isSpectatorInRoom(*room));
    EXPECT_FALSE(TLXUser::fromTLXArray(array)->isSpectatorInRoom(*room));
}

TEST(User, PlaysInTheLastJoinedRoomForAsLongAsItsManagerLives)
{
    FakeClientState client;
    client.rooms = {makeRoom(1, "Lobby"), makeRoom(2, "Arena")};
    auto manager = std::make_shared<TLXGlobalUserManager>(&client);
    const UserPtr user = makeUser(7, "Ann");
    user->setUserManager(manager);
    manager->addUser(user);
    EXPECT_EQ(thrownBy([&] { user->setUserManager(std::make_shared<TLXUserManager>()); }),
              "TLXException: Cannot re-assign the user manager. Already set. User: 7");

    user->setPlayerId(1, *client.rooms[0]);
    EXPECT_TRUE(user->isSpectator());
    user->setPlayerId(3, *client.rooms[1]);
    EXPECT_EQ(user->playerId(), 3);
    manager.reset();
    EXPECT_EQ(user->playerId(), 0);
}

TEST(UserManager, AKnownIdIsReplacedTogetherWithItsName)
{
    const ClientLog log;
    const UserPtr before = makeUser(7, "Ann");
    const UserPtr after = makeUser(7, "Anna");
    TLXUserManager manager;
    manager.addUser(before);
    manager.addUser(after);
    EXPECT_EQ(log.text, "WARN Unexpected: duplicate user in UserManager: [User: Anna, Id: 7, isMe: NO]\n");
    EXPECT_FALSE(manager.containsUserName("Ann"));

    manager.removeUser(*before);
    EXPECT_EQ(manager.getUserByName("Anna"), after);

    // A name that has passed to another id does not go with its first bearer.
    manager.addUser(makeUser(8, "Anna"));
    manager.removeUserById(7);
    EXPECT_EQ(manager.userCount(), 1);
    EXPECT_TRUE(manager.containsUserName("Anna"));
}

TEST(GlobalUserManager, AUserStaysUntilRemovedAsOftenAsAdded)
{
    const ClientLog log;
    const UserPtr user = makeUser(7, "Ann");
    TLXGlobalUserManager manager;
    manager.addUser(user);
    manager.addUser(user);
    manager.removeUserById(7);
    EXPECT_TRUE(manager.containsUser(*user));
    manager.removeUser(*user);
    EXPECT_FALSE(manager.containsUserId(7));
    EXPECT_EQ(log.text, "");

    manager.removeUser(*user);
    EXPECT_EQ(log.text,
              "WARN Can't remove User from GlobalUserManager. RefCount missing. User: [User: Ann, Id: 7, isMe: NO]\n");
}

TEST(Room, IsReadFromItsArrayWithSpectatorsOnlyForAGame)
{
    const RoomPtr game = TLXRoom::fromTLXArray(roomArray(true));
    EXPECT_EQ(game->description(), "[Room: Arena, Id: 5, GroupId: games]");
    EXPECT_TRUE(game->isHidden() && !game->isPasswordProtected() && game->isManaged());
    EXPECT_FALSE(game->getVariable("map")->isPersistent());
    EXPECT_EQ(game->userCount(), 3);
    EXPECT_EQ(game->spectatorCount(), 2);
    EXPECT_EQ(game->capacity(), 13);

    const RoomPtr plain = TLXRoom::fromTLXArray(roomArray(false));
    EXPECT_EQ(plain->spectatorCount(), 0);
    EXPECT_EQ(plain->capacity(), 8);
}

TEST(Room, ExactlyFourteenElementsMakeAnMMORoom)
{
    const auto read = [](const auto&... further) {
        return std::dynamic_pointer_cast<MMORoom>(TLXRoom::fromTLXArray(roomArray(false, wireArray(further...))));
    };
    const std::vector<int> area{1, 2, 3};
    const std::vector<int> lower{-4, -5, -6};
    const std::vector<int> higher{7, 8, 9};
    EXPECT_FALSE(read(area, lower));
    EXPECT_FALSE(read(area, lower, higher, 0));
    EXPECT_FALSE(read(area, "not read", kWireNull)->lowerMapLimit());
    EXPECT_THROW(read(area, kWireNull, higher), TLXCodecException);

    const auto room = read(area, lower, higher);
    EXPECT_THROW(room->setDefaultAOI({0, 0}), std::invalid_argument);
    EXPECT_EQ(room->defaultAOI(), Vec3D(1, 2, 3));
    EXPECT_EQ(room->lowerMapLimit(), Vec3D(-4, -5, -6));
    EXPECT_EQ(room->higherMapLimit(), Vec3D(7, 8, 9));
}

TEST(Room, OnceJoinedItCountsItsOccupants)
{
    const RoomPtr room = TLXRoom::fromTLXArray(roomArray(true));
    const UserList users{makeUser(1, "Player"), makeUser(2, "Spectator"), makeUser(3, "Neither"), makeUser(4, "Too")};
    users[0]->setPlayerId(1, *room);
    users[1]->setPlayerId(-1, *room);
    for (const UserPtr& user : users)
        room->addUser(user);
    room->setIsJoined(true);
    EXPECT_THAT(room->playerList(), ElementsAre(users[0]));
    EXPECT_THAT(room->spectatorList(), ElementsAre(users[1]));
    EXPECT_EQ(room->userCount(), 1);
    EXPECT_EQ(room->spectatorCount(), 1);

    room->setIsGame(false);
    EXPECT_EQ(room->userCount(), 4);
}

TEST(RoomManager, ARoomListRefreshesAJoinedRoomWithoutEmptyingIt)
{
    TLXRoomManager manager;
    const RoomPtr room = manager.replaceRoom(makeRoom(5, "First name"), false);
    EXPECT_FALSE(room->isManaged() || manager.containsGroup("games"));
    room->setIsJoined(true);
    room->addUser(makeUser(7, "Ann"));
    room->setProperties({{"seen", true}});
    room->setVariable({"stale", 1});

    EXPECT_EQ(manager.replaceRoom(TLXRoom::fromTLXArray(roomArray(true)), true), room);
    EXPECT_TRUE(room->isJoined() && room->isManaged() && manager.containsGroup("games"));
    EXPECT_TRUE(room->getUserById(7) && room->properties().contains("seen"));
    EXPECT_TRUE(room->containsVariable("map") && !room->containsVariable("stale"));
    EXPECT_EQ(room->name(), "First name");

    // Once it has been left, the next copy clears what the client knew as an occupant.
    room->setIsJoined(false);
    manager.replaceRoom(makeRoom(5, "Arena"), true);
    EXPECT_THAT(room->userList(), IsEmpty());
}

TEST(RoomManager, ARoomIsFoundUnderItsCurrentNameOnly)
{
    const auto manager = std::make_shared<TLXRoomManager>();
    const RoomPtr room = makeRoom(5, "Second");
    room->setRoomManager(manager);
    EXPECT_EQ(thrownBy([&] { room->setRoomManager(manager); }), "TLXException: Room manager already assigned. Room: 5");
    manager->addRoom(makeRoom(5, "First"), true);
    manager->addRoom(room, true);
    manager->changeRoomName(*room, "Third");
    manager->changeRoomName(*room, "Third");
    EXPECT_FALSE(manager->containsRoom("First") || manager->containsRoom("Second"));
    EXPECT_EQ(manager->getRoomByName("Third"), room);
    EXPECT_TRUE(manager->containsRoomInGroup("Third", "games") && !manager->containsRoomInGroup(5, "chat"));
    EXPECT_THAT(manager->getRoomGroups(), ElementsAre("games"));

    manager->removeRoomByName("Third");
    EXPECT_EQ(manager->getRoomCount(), 0);
}

TEST(RoomManager, LeavingAGroupKeepsOnlyItsJoinedRooms)
{
    const RoomList rooms{makeRoom(1, "Joined"), makeRoom(2, "Listed"), makeRoom(3, "Chat", "chat")};
    TLXRoomManager manager;
    for (const RoomPtr& room : rooms)
        manager.addRoom(room, true);
    rooms[0]->setIsJoined(true);
    manager.addGroup("games");
    manager.removeGroup("games");
    EXPECT_THAT(manager.getRoomGroups(), ElementsAre("chat"));
    EXPECT_THAT(manager.getRoomList(), ElementsAre(rooms[0], rooms[2]));
    EXPECT_THAT(manager.getJoinedRooms(), ElementsAre(rooms[0]));
    EXPECT_FALSE(rooms[0]->isManaged());
}

TEST(RoomManager, ALostUserLeavesEveryRoom)
{
    const RoomList rooms{makeRoom(1, "One"), makeRoom(2, "Two"), makeRoom(3, "Three")};
    TLXRoomManager manager;
    for (const RoomPtr& room : rooms)
        manager.addRoom(room, true);
    rooms[0]->addUser(makeUser(7, "Ann"));
    rooms[2]->addUser(rooms[0]->getUserById(7));

    // Only the rooms hold it.
    const TLXUser& user = *rooms[0]->getUserById(7);
    EXPECT_THAT(manager.getUserRooms(user), ElementsAre(rooms[0], rooms[2]));
    manager.removeUser(user);
    EXPECT_FALSE(rooms[0]->getUserById(7) || rooms[2]->getUserByName("Ann"));
}

} // namespace
} // namespace curtain::test
