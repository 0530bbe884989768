// Every action of the system controller, from a packet's bytes to the event and the model.

#include "listener.h"
#include "net/client/tallix2x_client.h"
#include "net/model/mmo_room.h"
#include "net/wire/protocol_codec.h"
#include "support/net/wire_values.h"

#include <fmt/format.h>

namespace curtain::test {
namespace {

using namespace net;
using Lines = std::vector<std::string>;
using Ints = std::vector<int>;
/// The model as texts by subject. A subject of which there is nothing to say is left out.
using Facts = std::map<std::string, std::string>;

constexpr int kAnn = 1, kBob = 2, kCy = 3, kDee = 4;
constexpr int kLobby = 1, kGame = 2, kMap = 3, kUnknown = 99;

TLXArray variable(const char* name, int value)
{
    return wireArray(name, wireByte(2), value);
}
TLXArray nullVariable(const char* name)
{
    return wireArray(name, wireByte(0), kWireNull);
}
TLXArray badVariable()
{
    return wireArray("bad", wireByte(7), 0);
}
TLXArray listOf(const TLXArray& element)
{
    return TLXArray::of({TLXDataWrapper(element)});
}

TLXArray user(int id, const char* name, int playerId = 0, const TLXArray& variables = {})
{
    return wireArray(id, name, wireShort(1), wireShort(playerId), variables);
}

TLXArray room(int id, const char* name, const char* group, bool isGame = false)
{
    return wireArray(id, name, group, isGame, false, false, wireShort(0), wireShort(0), TLXArray(), wireShort(0),
                     wireShort(0));
}

TLXArray with(TLXArray array, std::vector<TLXDataWrapper> moreElements)
{
    for (const TLXDataWrapper& element : moreElements)
        array.add(element);
    return array;
}

Message packet(int id, TLXObject content = {})
{
    return {.id = id, .content = std::move(content)};
}

/// Ann is logged in. She is with Bob in the lobby and on the map, has seen the game from outside, and has Cy as a
/// buddy.
std::vector<Message> opening()
{
    const TLXArray lobby = room(kLobby, "Lobby", "default");
    const TLXArray map = with(room(kMap, "Map", "worlds"), {Ints{9, 9, 9}, kWireNull, kWireNull});
    const TLXArray both = wireArray(user(kAnn, "Ann", 1), user(kBob, "Bob", -1, listOf(variable("hp", 5))));
    const TLXArray cy = wireArray(kCy, "Cy", false, wireArray(variable("$rank", 1), variable("mood", 2)));
    return {
        packet(
            1,
            {{"id", kAnn}, {"un", "Ann"}, {"zn", "qd"}, {"rl", wireArray(lobby, room(kGame, "Game", "games", true))}}),
        packet(4, {{"r", map}, {"ul", both}}),
        packet(4, {{"r", lobby}, {"ul", both}}),
        packet(30, {{"r", kMap}, {"q", listOf(wireArray(7, TLXArray()))}}),
        packet(200, {{"bl", listOf(cy)}, {"mv", listOf(variable("mine", 1))}, {"bs", Lines{"Away"}}}),
    };
}

template <class Kind>
std::string show(const std::vector<Kind>& variables)
{
    std::string text;
    for (const Kind& variable : variables)
        text += fmt::format(" {}={}", variable.name(), variable.getIntValue().value_or(-1));
    return text;
}

std::string show(const std::optional<Vec3D>& point)
{
    return point ? fmt::format(" @{},{},{}", point->intX(), point->intY(), point->intZ()) : "";
}

void addFacts(Facts& facts, const TLXRoom& room)
{
    const std::string subject = fmt::format("room {}", room.id());
    facts[subject] = room.name() + (room.isJoined() ? " joined" : "") + (room.isManaged() ? "" : " unmanaged")
        + (room.isPasswordProtected() ? " locked" : "") + show(room.getVariables());
    if (room.isGame()) {
        facts[subject + " size"] =
            fmt::format("{}/{} {}/{}", room.userCount(), room.maxUsers(), room.spectatorCount(), room.maxSpectators());
    }
    for (const UserPtr& user : room.userList())
        facts[fmt::format("{} in {}", user->name(), room.id())] = std::to_string(user->getPlayerId(room));
    if (const auto* map = dynamic_cast<const MMORoom*>(&room)) {
        for (const MMOItemPtr& item : map->getMMOItems())
            facts[fmt::format("item {}", item->id())] =
                "here" + show(item->aoiEntryPoint()) + show(item->getVariables());
    }
}

Facts factsOf(const Tallix2XClient& client)
{
    Facts facts;
    if (const UserPtr me = client.mySelf()) {
        facts["me"] = fmt::format("{} in {}, privilege {}, window {}", me->name(), client.currentZone(),
                                  me->privilegeId(), client.getReconnectionSeconds());
    }
    if (client.lastJoinedRoom())
        facts["last room"] = std::to_string(client.lastJoinedRoom()->id());
    for (const std::string& group : client.roomManager().getRoomGroups())
        facts["group " + group] = "subscribed";
    for (const RoomPtr& room : client.roomList()) {
        EXPECT_EQ(client.getRoomByName(room->name()), room);
        addFacts(facts, *room);
    }
    for (const UserPtr& user : client.userManager().getUserList()) {
        EXPECT_EQ(user->userManager().get(), &client.userManager());
        facts[fmt::format("user {}", user->id())] =
            user->name() + show(user->aoiEntryPoint()) + show(user->getVariables());
    }

    const TLXBuddyManager& buddies = client.buddyManager();
    if (buddies.isInited() || !buddies.myVariables().empty())
        facts["buddies"] =
            fmt::format("{}", fmt::join(buddies.buddyStates().value(), ",")) + show(buddies.myVariables());
    for (const BuddyPtr& buddy : buddies.buddyList()) {
        facts["buddy " + buddy->name()] =
            std::to_string(buddy->id()) + (buddy->isBlocked() ? " blocked" : "") + show(buddy->getVariables());
    }
    return facts;
}

/// "subject: text" for what is new or different, and "-subject" for what has gone, in the order of the subjects.
Lines changes(const Facts& before, const Facts& after)
{
    Facts all = after;
    all.insert(before.begin(), before.end());
    Lines lines;
    for (const auto& [subject, text] : all) {
        if (!after.contains(subject))
            lines.push_back('-' + subject);
        else if (!before.contains(subject) || before.at(subject) != text)
            lines.push_back(subject + ": " + text);
    }
    return lines;
}

/// The messages go in as one chunk of the stream.
void feed(Tallix2XClient& client, const std::vector<Message>& messages)
{
    Bytes stream;
    for (const Message& message : messages) {
        const Bytes bytes = PacketFormat().pack(TLXProtocolCodec::encode(message));
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    client.getSocketEngine().onReceived(stream);
}

struct Case {
    /// They follow the opening.
    std::vector<Message> messages;
    Lines events = {};
    Lines changes = {};
    /// The first line of the log, which is otherwise empty.
    std::string log = {};
};

void check(const std::vector<Case>& cases)
{
    for (const Case& expected : cases) {
        SCOPED_TRACE(fmt::format("case {}, action {}", &expected - cases.data(), expected.messages.front().id));
        Listener app;
        Tallix2XClient client(false, &app);
        feed(client, opening());
        app.events.clear();
        const Facts before = factsOf(client);

        feed(client, expected.messages);
        EXPECT_EQ(app.events, expected.events);
        EXPECT_EQ(changes(before, factsOf(client)), expected.changes);
        EXPECT_EQ(app.log.substr(0, app.log.find('\n')), expected.log);
    }
}

TEST(SystemActions, TheOpeningBuildsTheModel)
{
    Listener app;
    Tallix2XClient client(false, &app);
    feed(client, opening());
    EXPECT_EQ(app.events,
              Lines({"login user=Ann* zone=qd", "roomJoin room=Map*", "roomJoin room=Lobby*",
                     "proximityListUpdate addedItems=[7] addedUsers=[] removedItems=[] removedUsers=[] room=Map*",
                     "buddyListInit buddyList=[Cy] myVariables=[mine]"}));
    EXPECT_EQ(
        changes({}, factsOf(client)),
        Lines({"Ann in 1: 1", "Ann in 3: 1", "Bob in 1: -1", "Bob in 3: -1", "buddies: Away mine=1",
               "buddy Cy: 3 $rank=1 mood=2", "group default: subscribed", "group games: subscribed", "item 7: here",
               "last room: 1", "me: Ann in qd, privilege 0, window 0", "room 1: Lobby joined", "room 2: Game",
               "room 2 size: 0/0 0/0", "room 3: Map joined unmanaged", "user 1: Ann", "user 2: Bob hp=5"}));
    EXPECT_EQ(client.lastJoinedRoom()->getUserById(kAnn), client.mySelf());
    EXPECT_EQ(client.lastJoinedRoom()->roomManager().get(), &client.roomManager());

    for (const Message& ending : {packet(2), packet(1005)}) {
        feed(client, opening());
        feed(client, {ending});
        EXPECT_EQ(factsOf(client), Facts());
    }
}

TEST(SystemActions, Session)
{
    check({
        {{packet(1,
                 {{"id", kAnn},
                  {"un", "Ann"},
                  {"zn", "other"},
                  {"pi", wireShort(2)},
                  {"rs", wireShort(30)},
                  {"p", TLXObject{{"x", 1}}}})},
         {"login data={x} user=Ann* zone=other"},
         {"me: Ann in other, privilege 2, window 30"}},
        {{packet(1, {{"ec", wireShort(3)}, {"ep", Lines{"Ann"}}})},
         {"loginError errorCode=3 errorMessage=Wrong password for user: Ann success=false"}},
        {{packet(0, {{"ec", wireShort(43)}})}, {"connection errorMessage=Unknown error code: 43 success=false"}},
        {{packet(29)}, {"pingPong lagValue=0"}},
        {{packet(10)}, {}, {}, "WARN Unknown message id: 10"},
        {{packet(13)}, {}, {}, "WARN Unknown message id: 13"},
        {{packet(25)}, {}, {}, "WARN Unknown message id: 25"},
    });
}

TEST(SystemActions, ARefusalChangesNothing)
{
    const std::pair<int, std::string> errorEvents[] = {
        {4, "roomJoinError"},
        {6, "roomCreationError"},
        {8, "roomNameChangeError"},
        {9, "roomPasswordStateChangeError"},
        {15, "roomGroupSubscribeError"},
        {16, "roomGroupUnsubscribeError"},
        {17, "spectatorToPlayerError"},
        {18, "playerToSpectatorError"},
        {19, "roomCapacityChangeError"},
        {200, "buddyError"},
        {201, "buddyError"},
        {202, "buddyError"},
        {203, "buddyError"},
        {204, "buddyError"},
        {205, "buddyError"},
        {301, "invitationReplyError"},
        {303, "roomJoinError"},
    };
    const TLXObject refusal{{"ec", wireShort(20)}, {"ep", Lines{"Game"}}, {"r", kLobby},
                            {"u", kAnn},           {"g", "games"},        {"bn", "Cy"}};
    for (const auto& [id, event] : errorEvents)
        check({{{packet(id, refusal)}, {event + " errorMessage=The room is full: Game"}}});
}

TEST(SystemActions, Rooms)
{
    const TLXArray lobby = room(kLobby, "Lobby", "default");
    check({
        {{packet(6, {{"r", room(5, "New", "fresh")}})},
         {"roomAdd room=New"},
         {"group fresh: subscribed", "room 5: New"}},
        // A known user keeps its name, and takes the player id and the variables.
        {{packet(4,
                 {{"r", room(kGame, "Game", "games", true)},
                  {"ul", wireArray(user(kBob, "Robert", 2, listOf(nullVariable("hp"))), user(kDee, "Dee", -1))}})},
         {"roomJoin room=Game*"},
         {"Bob in 2: 2", "Dee in 2: -1", "last room: 2", "room 2: Game joined", "room 2 size: 1/0 1/0", "user 2: Bob",
          "user 4: Dee"}},
        {{packet(4, {{"r", lobby}, {"ul", listOf(user(kAnn, "Ann", 1))}})}, {"roomJoin room=Lobby*"}, {"-Bob in 1"}},
        {{packet(303)}},
        {{packet(1003, {{"r", kLobby}})}, {"roomRemove room=Lobby*"}, {"-Ann in 1", "-Bob in 1", "-room 1"}},
        {{packet(1003, {{"r", kLobby}}), packet(1004, {{"r", kMap}, {"u", kBob}})},
         {"roomRemove room=Lobby*", "userExitRoom room=Map* user=Bob"},
         {"-Ann in 1", "-Bob in 1", "-Bob in 3", "-room 1", "-user 2"}},
        {{packet(1001, {{"r", kGame}, {"uc", wireShort(3)}, {"sc", wireShort(4)}})},
         {"userCountChange room=Game sCount=4 uCount=3"},
         {"room 2 size: 3/0 4/0"}},
        {{packet(11, {{"r", kGame}, {"vl", wireArray(variable("b", 1), variable("a", 2), nullVariable("b"))}})},
         {"roomVariablesUpdate changedVars=[b,a,b] room=Game"},
         {"room 2: Game a=2"}},
        {{packet(8, {{"r", kGame}, {"n", "Arena"}})}, {"roomNameChange oldName=Game room=Arena"}, {"room 2: Arena"}},
        {{packet(9, {{"r", kGame}, {"p", true}})}, {"roomPasswordStateChange room=Game"}, {"room 2: Game locked"}},
        {{packet(19, {{"r", kGame}, {"u", 8}, {"s", 2}})}, {"roomCapacityChange room=Game"}, {"room 2 size: 0/8 0/2"}},
        {{packet(15, {{"g", "worlds"}, {"rl", wireArray(room(kMap, "Map", "worlds"), room(5, "Moon", "worlds"))}})},
         {"roomGroupSubscribe groupId=worlds newRooms=[Map*,Moon]"},
         {"group worlds: subscribed", "room 3: Map joined", "room 5: Moon"}},
        {{packet(15, {{"g", "games"}})},
         {"roomGroupSubscribe groupId=games newRooms=[Game]"},
         {},
         "WARN SubscribeGroup Error. Group:games already subscribed!"},
        {{packet(16, {{"g", "games"}}), packet(16, {{"g", "default"}})},
         {"roomGroupUnsubscribe groupId=games", "roomGroupUnsubscribe groupId=default"},
         {"-group default", "-group games", "room 1: Lobby joined unmanaged", "-room 2", "-room 2 size"}},
        {{packet(16, {{"g", "x"}})},
         {"roomGroupUnsubscribe groupId=x"},
         {},
         "WARN UnsubscribeGroup Error. Group:x is not subscribed!"},
        {{packet(27, {{"fr", wireArray(room(kLobby, "Hall", "default"), room(5, "Far", "x"))}})},
         {"roomFindResult rooms=[Hall*,Far]"}},
    });
}

TEST(SystemActions, Users)
{
    const auto exit = [](int roomId, int userId) { return packet(1004, {{"r", roomId}, {"u", userId}}); };
    check({
        {{packet(1000, {{"r", kLobby}, {"u", user(kDee, "Dee", 3, listOf(variable("xp", 1)))}})},
         {"userEnterRoom room=Lobby* user=Dee"},
         {"Dee in 1: 3", "user 4: Dee xp=1"}},
        {{exit(kLobby, kBob)}, {"userExitRoom room=Lobby* user=Bob"}, {"-Bob in 1"}},
        // The last joined room stays while any room is joined; only an unmanaged room is dropped.
        {{exit(kLobby, kAnn)}, {"userExitRoom room=Lobby user=Ann*"}, {"-Ann in 1", "room 1: Lobby"}},
        {{exit(kLobby, kAnn), exit(kMap, kAnn)},
         {"userExitRoom room=Lobby user=Ann*", "userExitRoom room=Map user=Ann*"},
         {"-Ann in 1", "-Ann in 3", "-Bob in 3", "-item 7", "-last room", "room 1: Lobby", "-room 3"}},
        {{packet(1002, {{"u", kBob}})},
         {"userExitRoom room=Lobby* user=Bob", "userExitRoom room=Map* user=Bob"},
         {"-Bob in 1", "-Bob in 3"}},
        {{exit(kMap, kBob), packet(1002, {{"u", kBob}})},
         {"userExitRoom room=Map* user=Bob", "userExitRoom room=Lobby* user=Bob"},
         {"-Bob in 1", "-Bob in 3", "-user 2"}},
        {{packet(12, {{"u", kBob}, {"vl", listOf(variable("hp", 4))}})},
         {"userVariablesUpdate changedVars=[hp] user=Bob"},
         {"user 2: Bob hp=4"}},
        {{packet(17, {{"r", kLobby}, {"u", kBob}, {"p", 2}})},
         {"spectatorToPlayer playerId=2 room=Lobby* user=Bob"},
         {"Bob in 1: 2"}},
        {{packet(18, {{"r", kLobby}, {"u", kAnn}})}, {"playerToSpectator room=Lobby* user=Ann*"}, {"Ann in 1: -1"}},
        {{packet(28, {{"fu", wireArray(user(kDee, "Dee"), user(kAnn, "Anna"))}})}, {"userFindResult users=[Dee,Ann*]"}},
        {{packet(30,
                 {{"r", kMap},
                  {"m", Ints{kBob, kUnknown}},
                  {"p", listOf(with(user(kDee, "Dee"), {Ints{1, 2, 3}}))},
                  {"n", Ints{7, kUnknown}},
                  {"q", listOf(wireArray(8, listOf(variable("w", 1)), Ints{4, 5, 6}))}})},
         {"proximityListUpdate addedItems=[8] addedUsers=[Dee] removedItems=[7] removedUsers=[Bob] room=Map*"},
         {"-Bob in 3", "Dee in 3: 0", "-item 7", "item 8: here @4,5,6 w=1", "user 4: Dee @1,2,3"}},
        {{packet(1007, {{"r", kMap}, {"i", 7}, {"v", listOf(variable("w", 3))}})},
         {"mmoItemVariablesUpdate changedVars=[w] mmoItem=7 room=Map*"},
         {"item 7: here w=3"}},
    });
}

TEST(SystemActions, MessagesAndInvitations)
{
    const TLXObject data{{"x", 1}};
    const auto say = [&](int type, int senderId) {
        return packet(7,
                      {{"t", wireByte(type)},
                       {"r", kLobby},
                       {"u", senderId},
                       {"m", "hi"},
                       {"p", data},
                       {"sd", user(senderId, "Stranger")}});
    };
    check({
        {{say(0, kBob)}, {"publicMessage data={x} message=hi room=Lobby* sender=Bob"}},
        {{say(0, kUnknown)}, {"publicMessage data={x} message=hi room=Lobby*"}},
        {{say(1, kBob)}, {"privateMessage data={x} message=hi sender=Bob"}},
        {{say(1, kUnknown)}, {"privateMessage data={x} message=hi sender=Stranger"}},
        {{say(2, kBob)}, {"moderatorMessage data={x} message=hi sender=Stranger"}},
        {{say(3, kBob)}, {"adminMessage data={x} message=hi sender=Stranger"}},
        {{say(4, kBob)}, {"objectMessage message={x} sender=Bob"}},
        {{say(5, kCy)}, {"buddyMessage buddy=Cy data={x} isItMe=false message=hi"}},
        {{say(5, kUnknown)}, {"buddyMessage data={x} isItMe=false message=hi"}},
        {{packet(201, {{"bn", wireArray(kAnn, "Ann")}}), say(5, kAnn)},
         {"buddyAdd buddy=Ann", "buddyMessage buddy=Ann data={x} isItMe=true message=hi"},
         {"buddy Ann: 1"}},
        {{say(6, kBob)}},
        {{packet(300, {{"ui", kBob}, {"t", wireShort(30)}, {"ii", 12}, {"p", data}})},
         {"invitation invitation=#12 from Bob to Ann* in 30s {x}"}},
        {{packet(300, {{"ui", kUnknown}, {"u", user(kDee, "Dee")}})},
         {"invitation invitation=#0 from nobody to Ann* in 0s {}"}},
        {{packet(301, {{"u", user(kDee, "Dee")}, {"ri", wireByte(1)}, {"p", data}})},
         {"invitationReply data={x} invitee=Dee reply=1"}},
    });
}

TEST(SystemActions, Buddies)
{
    const auto goOnline = [](const char* name, int state) {
        return packet(205, {{"bn", name}, {"o", wireByte(state)}, {"bi", 33}});
    };
    const auto setMood = [](const char* name) {
        return packet(204, {{"bn", name}, {"bv", listOf(variable("mood", 9))}});
    };
    check({
        {{packet(200, {{"bl", wireArray(wireArray(5), wireArray(kDee, "Dee"))}, {"mv", listOf(variable("more", 2))}})},
         {"buddyListInit buddyList=[Dee] myVariables=[mine,more]"},
         {"buddies: Away mine=1 more=2", "-buddy Cy", "buddy Dee: 4"},
         "WARN Unexpected: a buddy without a name is dropped"},
        {{packet(202, {{"bn", "Cy"}, {"bs", true}})}, {"buddyBlock buddy=Cy"}, {"buddy Cy: 3 blocked $rank=1 mood=2"}},
        {{packet(203, {{"bn", "Cy"}})}, {"buddyRemove buddy=Cy"}, {"-buddy Cy"}},
        {{setMood("Cy")},
         {"buddyVariablesUpdate buddy=Cy changedVars=[mood] isItMe=false"},
         {"buddy Cy: 3 $rank=1 mood=9"}},
        {{setMood("Ann")}, {"buddyVariablesUpdate changedVars=[mood] isItMe=true"}, {"buddies: Away mine=1 mood=9"}},
        {{goOnline("Cy", 1)},
         {"buddyOnlineStateChange buddy=Cy isItMe=false"},
         {"buddy Cy: 33 $__BV_ONLINE__=0 $rank=1 mood=2"}},
        {{goOnline("Cy", 2)},
         {"buddyOnlineStateChange buddy=Cy isItMe=false"},
         {"buddy Cy: 33 $__BV_ONLINE__=0 $rank=1"}},
        {{goOnline("Ann", 0)}, {"buddyOnlineStateChange isItMe=true"}},
        // Offline, she hears nothing of her buddies, although they change.
        {{goOnline("Ann", 1), goOnline("Cy", 0), setMood("Cy")},
         {"buddyOnlineStateChange isItMe=true"},
         {"buddies: Away $__BV_ONLINE__=0 mine=1", "buddy Cy: 33 $__BV_ONLINE__=1 $rank=1 mood=9"},
         "WARN Unexpected: MyOnlineState is not in synch with the server. Resynching: 0"},
    });
}

TEST(SystemActions, NewsOfWhatIsUnknownOrMalformedIsDropped)
{
    const TLXObject noRoom{{"r", kUnknown}, {"u", kBob}, {"p", listOf(user(kDee, "Dee"))}};
    const TLXObject noUser{{"r", kLobby}, {"u", kUnknown}};
    const TLXObject noBuddy{{"bn", "Zed"}};
    const TLXArray spoiled = wireArray(user(kDee, "Dee"), user(5, "Eve", 0, listOf(badVariable())));
    const std::string noItems =
        "WARN Unexpected: MMO items in a room that is no MMO room: [Room: Lobby, Id: 1, GroupId: default]";
    const std::string malformed = "WARN Exception onDataRead!!!";
    const std::pair<Message, std::string> cases[] = {
        {packet(8, noRoom), ""},
        {packet(1000, noRoom), ""},
        {packet(1001, noRoom), ""},
        {packet(1002, noUser), ""},
        {packet(1003, noRoom), ""},
        {packet(1004, noRoom), ""},
        {packet(1004, noUser), ""},
        {packet(1007, noRoom), ""},
        {packet(1007, {{"r", kMap}, {"i", kUnknown}}), ""},
        {packet(7, noRoom), "WARN Unexpected, PublicMessage target room doesn't exist. RoomId: 99"},
        {packet(7, {{"t", wireByte(1)}, {"u", kUnknown}}), "WARN Unexpected. Private message has no Sender details!"},
        {packet(9, noRoom), "WARN Room not found, ID:99, Room password change failed."},
        {packet(19, noRoom), "WARN Room not found, ID:99, Room capacity change failed."},
        {packet(11, noRoom), "WARN RoomVariablesUpdate, unknown Room id = 99"},
        {packet(12, noUser), "WARN UserVariablesUpdate: unknown user id = 99"},
        {packet(17, noRoom), "WARN Room not found, ID:99 SpectatorToPlayer failed."},
        {packet(18, noUser), "WARN User not found, ID:99 PlayerToSpectator failed."},
        {packet(17, {{"r", kGame}, {"u", kBob}}),
         "WARN User: [User: Bob, Id: 2, isMe: NO] not joined in Room: [Room: Game, Id: 2, GroupId: games], "
         "SpectatorToPlayer failed."},
        {packet(30, noRoom), "WARN ProximityListUpdate, unknown Room id = 99"},
        {packet(30, {{"r", kLobby}, {"m", Ints{kBob}}, {"n", Ints{7}}}), noItems},
        {packet(1007, {{"r", kLobby}, {"i", 7}}), noItems},
        {packet(201, noBuddy), "WARN Unexpected: a buddy without a name is dropped"},
        {packet(202, noBuddy), "WARN BlockBuddy failed, buddy not found: Zed, in local BuddyList"},
        {packet(203, noBuddy), "WARN RemoveBuddy failed, buddy not found: Zed"},
        {packet(204, noBuddy), "WARN Unexpected. Target of BuddyVariables update not found: Zed"},
        {packet(205, noBuddy), "WARN GoOnline error, buddy not found: Zed, in local BuddyList."},
        {packet(4), malformed},
        {packet(4, {{"r", room(kLobby, "Lobby", "default")}, {"ul", spoiled}}), malformed},
        {packet(30, {{"r", kMap}, {"m", Ints{kBob}}, {"n", Ints{7}}, {"p", spoiled}}), malformed},
        {packet(200, {{"mv", listOf(badVariable())}}), malformed},
    };
    // The ping shows that reading goes on.
    for (const auto& [message, log] : cases)
        check({{{message, packet(29)}, {"pingPong lagValue=0"}, {}, log}});
}

TEST(SystemActions, AListenerMayThrowOrDestroyTheClientOrGoFirst)
{
    auto app = std::make_unique<Listener>();
    auto client = std::make_unique<Tallix2XClient>(false, app.get());
    app->on("login user=Ann* zone=qd", [] { throw std::runtime_error("oops"); });
    feed(*client, opening());
    EXPECT_EQ(app->log, "WARN Exception in an event listener\nINFO oops\n");

    app->on("userExitRoom room=Lobby* user=Bob", [&] { client.reset(); });
    feed(*client, {packet(1002, {{"u", kBob}}), packet(29)});
    EXPECT_EQ(app->events.back(), "userExitRoom room=Map* user=Bob");

    client = std::make_unique<Tallix2XClient>(true, app.get());
    app.reset();
    feed(*client, opening());
    EXPECT_EQ(client->joinedRooms().size(), 2u);
}

} // namespace
} // namespace curtain::test
