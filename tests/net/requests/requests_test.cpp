#include "net/model/mmo_room.h"
#include "net/requests/buddy_requests.h"
#include "net/requests/create_room_requests.h"
#include "net/requests/find_requests.h"
#include "net/requests/message_requests.h"
#include "net/requests/room_requests.h"
#include "net/requests/session_requests.h"
#include "net/requests/user_requests.h"
#include "net/requests/variable_requests.h"
#include "support/net/client_checks.h"
#include "support/net/fake_client_state.h"

#include <gtest/gtest.h>

#include <source_location>

namespace curtain::test {
namespace {

using namespace net;
using Mode = MessageRecipientMode;
using GroupIds = QuickJoinGameRequest::GroupIds;
using Line = std::source_location;

/// `client` is a moderator in two rooms, with a buddy list. `stranger` has only shaken hands.
class Requests : public testing::Test {
protected:
    Requests()
    {
        client.me = std::make_shared<TLXUser>(1, "Me", true);
        client.me->setPrivilegeId(2);
        client.rooms = {lobby, world};
        lobby->addUser(client.me);
        lobby->setMaxUsers(4);
        client.buddies.setInited(true);
        client.buddies.addBuddy(bob);
        client.buddies.addBuddy(std::make_shared<TLXBuddy>(31, "Guest", false, true));
        stranger.token = "a";
    }

    static Message send(BaseRequest& request, const ClientState& sender)
    {
        request.validate(sender);
        request.execute(sender);
        return request.getMessage();
    }

    /// The content is given as its dump, which shows every key's place and width.
    void expectSent(BaseRequest&& request, int id, std::string_view content, Line line = Line::current())
    {
        const testing::ScopedTrace trace(line.file_name(), static_cast<int>(line.line()), "this request");
        const bool isOnlyForStrangers =
            request.getId() == RequestId::Login || request.getId() == RequestId::InitBuddyList;
        const Message message = send(request, isOnlyForStrangers ? stranger : client);
        EXPECT_EQ(message.id, id);
        EXPECT_EQ(message.targetController, id == 13 ? 1 : 0);
        EXPECT_FALSE(message.isUDP || message.isEncrypted);
        EXPECT_EQ(message.content.getDump(false), fmt::format("{{{}}}", content));
    }

    /// "title: error | error"; empty for a request that passes.
    static std::string refusal(BaseRequest&& request, const ClientState& sender)
    {
        try {
            request.validate(sender);
        } catch (const TLXValidationException& exception) {
            std::string errors;
            for (const std::string& error : exception.errors())
                errors += (errors.empty() ? "" : " | ") + error;
            return exception.what() + (": " + errors);
        }
        return {};
    }

    FakeClientState client;
    FakeClientState stranger;
    const RoomPtr lobby = std::make_shared<TLXRoom>(10, "Lobby", "default");
    const RoomPtr world = std::make_shared<MMORoom>(11, "World", "default");
    const RoomPtr elsewhere = std::make_shared<TLXRoom>(12, "Elsewhere", "games");
    const UserPtr ann = std::make_shared<TLXUser>(20, "Ann");
    const BuddyPtr bob = std::make_shared<TLXBuddy>(30, "Bob");
    const TLXObject params{{"k", 1}};
    const MatchExpression isOpen{{"open", BoolMatch::boolMatchEquals(), true}};

    const std::string paramsKey = "(tlx_object) p: {(int) k: 1}";
    const std::string isOpenDump = isOpen.toTLXArray().getDump(false);
    const std::string defaultRoomKeys = "(utf_string) n: R;(utf_string) g: default;(utf_string) p: ;(bool) ig: 0;"
                                        "(short) mu: 10;(short) ms: 0;(short) mv: 5;";
};

TEST_F(Requests, EachWritesItsKeysInOrderAndWidth)
{
    expectSent(HandshakeRequest("1.6.2"), 0, "(utf_string) api: 1.6.2;(utf_string) cl: IOS version: 8.0");
    expectSent(HandshakeRequest("1", "token", "Pad"), 0,
               "(utf_string) api: 1;(utf_string) cl: Pad;(utf_string) rt: token");
    expectSent(LoginRequest("Me", "", "qd", params), 1,
               "(utf_string) zn: qd;(utf_string) un: Me;(utf_string) pw: ;" + paramsKey);
    expectSent(LogoutRequest(), 2, "");
    expectSent(ManualDisconnectionRequest(), 26, "");
    expectSent(PingPongRequest(), 29, "");
    expectSent(ExtensionRequest("Cmd", params, lobby), 13, "(utf_string) c: Cmd;(int) r: 10;" + paramsKey);
    expectSent(ExtensionRequest("Cmd", TLXObject()), 13, "(utf_string) c: Cmd;(int) r: -1;(tlx_object) p: {}");

    expectSent(JoinRoomRequest("Lobby"), 4, "(utf_string) n: Lobby");
    expectSent(JoinRoomRequest(0), 4, "(int) i: 0");
    expectSent(JoinRoomRequest(lobby, "pw", 3, true), 4, "(int) i: 10;(utf_string) p: pw;(int) rl: 3;(bool) sp: 1");
    expectSent(LeaveRoomRequest(), 14, "");
    expectSent(LeaveRoomRequest(lobby), 14, "(int) r: 10");
    expectSent(SubscribeRoomGroupRequest("games"), 15, "(utf_string) g: games");
    expectSent(UnsubscribeRoomGroupRequest("games"), 16, "(utf_string) g: games");
    expectSent(SpectatorToPlayerRequest(lobby), 17, "(int) r: 10");
    expectSent(PlayerToSpectatorRequest(), 18, "(int) r: 11");
    expectSent(QuickJoinGameRequest({}, GroupIds{"a", "b"}), 303, "(utf_string_array) gl: [a, b]");
    expectSent(QuickJoinGameRequest(isOpen, RoomList{elsewhere, nullptr, world}, lobby), 303,
               "(int_array) rl: [12, 11];(int) tl: 10;(tlx_array) me: " + isOpenDump);
    expectSent(ChangeRoomNameRequest(lobby, "Hall"), 8, "(int) r: 10;(utf_string) n: Hall");
    expectSent(ChangeRoomPasswordStateRequest(lobby, ""), 9, "(int) r: 10;(utf_string) p: ");
    expectSent(ChangeRoomCapacityRequest(lobby, 20, -5), 19, "(int) r: 10;(int) u: 20;(int) s: -5");

    expectSent(KickUserRequest(9), 24, "(int) u: 9;(int) d: 5");
    expectSent(KickUserRequest(9, "Bye", 2), 24, "(int) u: 9;(int) d: 2;(utf_string) m: Bye");
    expectSent(BanUserRequest(9), 25, "(int) u: 9;(int) d: 5;(int) b: 1");
    expectSent(BanUserRequest(9, "Bye", 0, 2), 25, "(int) u: 9;(int) d: 2;(int) b: 0;(utf_string) m: Bye");
    expectSent(InviteUsersRequest({client.me, ann, BuddyPtr(), bob}, 300, params), 300,
               "(int_array) iu: [20, 30];(short) t: 300;" + paramsKey);
    expectSent(InvitationReplyRequest(TLXInvitation{.inviter = ann, .invitee = client.me, .id = 6}, 1, params), 301,
               "(int) i: 6;(byte) r: 1;" + paramsKey);

    expectSent(PublicMessageRequest("Hi"), 7, "(byte) t: 0;(int) r: 11;(int) u: 1;(utf_string) m: Hi");
    expectSent(PublicMessageRequest("Hi", params, lobby), 7,
               "(byte) t: 0;(int) r: 10;(int) u: 1;(utf_string) m: Hi;" + paramsKey);
    expectSent(PrivateMessageRequest("Hi", 0, params), 7, "(byte) t: 1;(int) rc: 0;(utf_string) m: Hi;" + paramsKey);
    expectSent(ModeratorMessageRequest("Hi", Mode(0, ann), params), 7,
               "(byte) t: 2;(utf_string) m: Hi;" + paramsKey + ";(int) rm: 0;(int) rc: 20");
    expectSent(ModeratorMessageRequest("Hi", Mode(1, lobby)), 7,
               "(byte) t: 2;(utf_string) m: Hi;(int) rm: 1;(int) rc: 10");
    expectSent(AdminMessageRequest("Hi", Mode(2, "games")), 7,
               "(byte) t: 3;(utf_string) m: Hi;(int) rm: 2;(utf_string) rc: games");
    expectSent(AdminMessageRequest("Hi", Mode(3, ann)), 7, "(byte) t: 3;(utf_string) m: Hi;(int) rm: 3");
    expectSent(ObjectMessageRequest(params), 7, "(byte) t: 4;(int) r: 11;" + paramsKey);
    expectSent(ObjectMessageRequest(params, lobby, {ann, nullptr, client.me, ann}), 7,
               "(byte) t: 4;(int) r: 10;" + paramsKey + ";(int_array) rc: [1, 20]");
    expectSent(BuddyMessageRequest("Hi", bob), 7, "(byte) t: 5;(int) rc: 30;(utf_string) m: Hi");

    expectSent(FindRoomsRequest(isOpen), 27, "(tlx_array) e: " + isOpenDump);
    expectSent(FindRoomsRequest(isOpen, "games", 3), 27,
               "(tlx_array) e: " + isOpenDump + ";(utf_string) g: games;(short) l: 3");
    expectSent(FindUsersRequest(isOpen), 28, "(tlx_array) e: " + isOpenDump);
    expectSent(FindUsersRequest(isOpen, lobby, 3), 28, "(tlx_array) e: " + isOpenDump + ";(int) r: 10;(short) l: 3");
    expectSent(FindUsersRequest(isOpen, "games", -1), 28, "(tlx_array) e: " + isOpenDump + ";(utf_string) g: games");

    const std::string hp = "{(tlx_array){(utf_string)hp;(byte)2;(int)9";
    expectSent(SetRoomVariablesRequest({{"hp", 9}}), 11, "(tlx_array) vl: " + hp + ";(bool)0;(bool)0}};(int) r: 11");
    expectSent(SetUserVariablesRequest({{"hp", 9}}), 12, "(tlx_array) vl: " + hp + "}}");
    expectSent(SetUserPositionRequest(Vec3D(1, 2)), 30, "(int) r: 11;(int_array) v: [1, 2, 0]");
    expectSent(SetUserPositionRequest(Vec3D(1, 2, 0.5), world), 30, "(int) r: 11;(float_array) v: [1, 2, 0.5]");

    expectSent(InitBuddyListRequest(), 200, "");
    expectSent(AddBuddyRequest("Guest"), 201, "(utf_string) bn: Guest");
    expectSent(BlockBuddyRequest("Bob", true), 202, "(utf_string) bn: Bob;(bool) bs: 1");
    expectSent(RemoveBuddyRequest("Bob"), 203, "(utf_string) bn: Bob");
    expectSent(SetBuddyVariablesRequest({{"hp", 9}}), 204, "(tlx_array) bv: " + hp + "}}");
    expectSent(GoOnlineRequest(true), 205, "(bool) o: 1");
}

TEST_F(Requests, RoomSettingsTravelWithTheirOptionalKeys)
{
    RoomSettings room("R");
    expectSent(CreateRoomRequest(room), 6, defaultRoomKeys + "(bool) aj: 0");
    room.variables = {{"v", true}};
    room.permissions = RoomPermissions{.allowPasswordStateChange = true, .allowResizing = true};
    room.events = RoomEvents{.allowUserEnter = true, .allowUserExit = true};
    room.extension = RoomExtension{"id", "Class", "file"};
    expectSent(CreateRoomRequest(room, true, lobby), 6,
               defaultRoomKeys
                   + "(tlx_array) rv: {(tlx_array){(utf_string)v;(byte)1;(bool)1;(bool)0;(bool)0}};"
                     "(bool_array) pm: [0, 1, 0, 1];(bool_array) ev: [1, 1, 0, 0];"
                     "(utf_string) xn: id;(utf_string) xc: Class;(utf_string) xp: file;(bool) aj: 1;(int) rl: 10");

    MMORoomSettings mmo("R");
    const std::string mmoEnd = "(short) muls: 50;(short) mpum: 250;(bool) msep: 1;(bool) aj: 0";
    mmo.defaultAOI = Vec3D(0.5, 2);
    expectSent(CreateRoomRequest(mmo), 6, defaultRoomKeys + "(float_array) maoi: [0.5, 2, 0];" + mmoEnd);
    mmo.mapLimits = MapLimits{Vec3D(-3, -4), Vec3D(5.0, 6.0)};
    expectSent(CreateRoomRequest(mmo), 6,
               defaultRoomKeys
                   + "(float_array) maoi: [0.5, 2, 0];(float_array) mllm: [-3, -4, 0];(float_array) mlhm: [5, 6, 0];"
                   + mmoEnd);
    mmo.defaultAOI = Vec3D(1, 2);
    expectSent(CreateRoomRequest(mmo), 6,
               defaultRoomKeys
                   + "(int_array) maoi: [1, 2, 0];(int_array) mllm: [-3, -4, 0];(int_array) mlhm: [5, 6, 0];" + mmoEnd);

    TLXGameSettings game("R");
    const std::string gameKeys =
        defaultRoomKeys + "(bool) aj: 0;(bool) gip: 1;(short) gmp: 2;(short) gie: 15;(bool) glr: 1;(bool) gns: 0";
    expectSent(CreateTLXGameRequest(game), 302, gameKeys);
    game.playerMatchExpression = game.spectatorMatchExpression = isOpen;
    game.invitedPlayers = InviteeList{ann, bob};
    game.searchableRooms = GroupIds{"games"};
    game.invitationParams = TLXObject();
    expectSent(CreateTLXGameRequest(game), 302,
               gameKeys + ";(tlx_array) gpme: " + isOpenDump + ";(tlx_array) gsme: " + isOpenDump
                   + ";(int_array) ginp: [20, 30];(utf_string_array) gsr: [games];(tlx_object) ip: {}");
}

TEST_F(Requests, EachListsItsFailedChecksInOrder)
{
    const std::string noRooms = "You are not joined in any rooms";
    const std::string noGroup = "Invalid groupId. Must be a string with at least 1 character.";
    const std::string noRight = "You don't have enough permissions to execute this request.";
    const std::string noList = "BuddyList is not inited. Please send an InitBuddyRequest first.";
    const std::string noTarget = "JoinRoom request error: Missing Room id or name, you should provide at least one";
    const std::string badMessage = "Request error - : ";

    MMORoomSettings mmo("");
    mmo.maxUsers = 0;
    mmo.extension = RoomExtension{"", ""};
    mmo.mapLimits = MapLimits{Vec3D(0, 0), {}};
    TLXGameSettings game("");
    game.minPlayersToStartGame = 11;
    game.invitationExpiryTime = 301;
    game.invitedPlayers = InviteeList(9, ann);
    FakeClientState guest;
    guest.me = ann;

    const std::pair<std::string, std::string> cases[] = {
        {refusal(LoginRequest(), client), "LoginRequest Error: You are already logged in. Logout first"},
        {refusal(LoginRequest(), stranger), "LoginRequest Error: Missing Zone name"},
        {refusal(LogoutRequest(), stranger), "LogoutRequest Error: You are not logged in a the moment!"},
        {refusal(ExtensionRequest("", {}), client),
         "ExtensionCall request error: Missing extension command | Missing extension parameters"},

        {refusal(JoinRoomRequest(""), client), noTarget},
        {refusal(JoinRoomRequest(RoomPtr()), client), noTarget},
        {refusal(LeaveRoomRequest(lobby), stranger), "LeaveRoom request error: " + noRooms},
        {refusal(PlayerToSpectatorRequest(), stranger), "PlayerToSpectator request error: " + noRooms},
        {refusal(SpectatorToPlayerRequest(), stranger), "SpectatorToPlayer request error: " + noRooms},
        {refusal(SubscribeRoomGroupRequest(""), client), "SubscribeGroup request error: " + noGroup},
        {refusal(UnsubscribeRoomGroupRequest(""), client), "UnsubscribeGroup request error: " + noGroup},
        {refusal(QuickJoinGameRequest({}, {}), client), "QuickJoinGame request error: Missing whereToSearch parameter"},
        {refusal(QuickJoinGameRequest({}, RoomList(32, lobby)), client), ""},
        {refusal(QuickJoinGameRequest({}, RoomList(33, lobby)), client),
         "QuickJoinGame request error: Too many Rooms specified in the whereToSearch parameter. Client limit is: 32"},
        {refusal(ChangeRoomNameRequest(nullptr, ""), client),
         "ChangeRoomName request error: Provided room is null | Invalid new room name. It must be a non-null and "
         "non-empty string."},
        {refusal(ChangeRoomPasswordStateRequest(nullptr, {}), client),
         "ChangePassState request error: Provided room is null | Invalid new room password. It must be a non-null "
         "string."},
        {refusal(ChangeRoomCapacityRequest(nullptr, 1, 1), client),
         "ChangeRoomCapacity request error: Provided room is null"},
        {refusal(CreateRoomRequest(mmo), client),
         "CreateRoom request error: Missing room name | maxUsers must be > 0 | Missing Extension class name | Missing "
         "Extension id | Missing default AOI (area of interest) | Map limits must be both defined"},
        {refusal(CreateTLXGameRequest(game), client),
         "CreateTLXGameRoom request error: Missing room name | minPlayersToStartGame cannot be greater than maxUsers | "
         "Expiry time value is out of range (5-300) | Cannot invite more than 8 players from client side"},

        {refusal(KickUserRequest(9), stranger), "KickUser request error: " + noRight},
        {refusal(BanUserRequest(9), guest), "BanUser request error: " + noRight},
        {refusal(InviteUsersRequest({}, 5), client), "InviteUsers request error: No invitation(s) to send"},
        {refusal(InviteUsersRequest(InviteeList(8, ann), 5), client), ""},
        {refusal(InviteUsersRequest(InviteeList(9, ann), 4), client),
         "InviteUsers request error: Too many invitations. Max allowed from client side is: 8 | SecondsForAnswer value "
         "is out of range (5-300)"},
        {refusal(InvitationReplyRequest({}, 0), client), "InvitationReply request error: Missing invitation object"},

        {refusal(GenericMessageRequest(), client), "PublicMessage request error: Unsupported message type: -1"},
        {refusal(PublicMessageRequest("", {}, elsewhere), client),
         badMessage
             + "Public message is empty! | You are not joined in the target Room: [Room: Elsewhere, Id: 12, GroupId: "
               "games]"},
        {refusal(PrivateMessageRequest("", -2), client),
         badMessage + "Private message is empty! | Invalid recipient id: -2"},
        {refusal(AdminMessageRequest("", Mode(0, lobby)), client),
         badMessage + "Moderator message is empty! | TO_USER expects a User object as recipient"},
        {refusal(ModeratorMessageRequest("Hi", Mode(1, RoomPtr())), client),
         badMessage + "TO_ROOM expects a Room object as recipient"},
        {refusal(ModeratorMessageRequest("Hi", Mode(2)), client),
         badMessage + "TO_GROUP expects a String object (the groupId) as recipient"},
        {refusal(ObjectMessageRequest(std::nullopt), client), badMessage + "Object message is null!"},
        {refusal(BuddyMessageRequest("", nullptr), stranger),
         badMessage + noList
             + " | Can't send messages while off-line | Buddy message is empty! | Recipient is not online or not in "
               "your buddy list"},

        {refusal(FindRoomsRequest(std::nullopt), client), "FindRooms request error: Missing Match Expression"},
        {refusal(FindUsersRequest(std::nullopt), client), "FindUsers request error: Missing Match Expression"},

        {refusal(SetRoomVariablesRequest({{"v", 1}}, lobby), client), ""},
        {refusal(SetRoomVariablesRequest({{"v", 1}}), stranger), "SetRoomVariables request error: " + noRooms},
        {refusal(SetRoomVariablesRequest({}, elsewhere), client),
         "SetRoomVariables request error: You are not joined in the target room | No variables were specified"},
        {refusal(SetUserVariablesRequest({}), client), "SetUserVariables request error: No variables were specified"},
        {refusal(SetUserPositionRequest(Vec3D(0, 0), lobby), client),
         "SetUserPosition request error: Room is not an MMORoom"},
        {refusal(SetUserPositionRequest(std::nullopt), stranger),
         "SetUserPosition request error: Position must be a valid Vec3D instance | You are not joined in any room | "
         "Room is not an MMORoom"},

        {refusal(InitBuddyListRequest(), client), "InitBuddyRequest error: Buddy List is already initialized."},
        {refusal(AddBuddyRequest(""), stranger),
         "BuddyList request error: " + noList + " | Invalid buddy name:  | Can't add buddy while offline"},
        {refusal(AddBuddyRequest("Bob"), client),
         "BuddyList request error: Can't add buddy, it is already in your list: Bob"},
        {refusal(BlockBuddyRequest("", true), stranger),
         "BuddyList request error: " + noList
             + " | Invalid buddy name. | Can't block buddy while offline | Can't block buddy, it's not in your list: "},
        {refusal(BlockBuddyRequest("Bob", false), client),
         "BuddyList request error: BuddyBlock flag is already in the requested state: 'NO', for buddy: [Buddy: Bob, "
         "id: 30]"},
        {refusal(RemoveBuddyRequest("Cy"), stranger),
         "BuddyList request error: " + noList
             + " | Can't remove buddy while offline | Can't remove buddy, it's not in your list: Cy"},
        {refusal(SetBuddyVariablesRequest({}), stranger),
         "SetBuddyVariables request error: " + noList
             + " | Can't set buddy variables while offline | No variables were specified"},
        {refusal(GoOnlineRequest(true), stranger), "GoOnline request error: " + noList},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(Requests, SomeMistakesAreThrownAtTheCaller)
{
    const auto failure = [](BaseRequest&& request, const ClientState& sender) {
        return thrownBy([&] { send(request, sender); });
    };
    EXPECT_EQ(failure(PublicMessageRequest("Hi"), stranger),
              "TLXException: User should be joined in a room in order to send a public message");
    EXPECT_EQ(failure(ObjectMessageRequest(params, lobby, UserList(5, ann)), client),
              "NSException: The number of recipients is bigger than the target Room capacity: 5");
    EXPECT_EQ(failure(QuickJoinGameRequest({}, RoomList(1)), client),
              "ArgumentError: Invalid type in whereToSearch parameter: (null)");
    EXPECT_EQ(thrownBy([] { Mode(4); }), "ArgumentError: Illegal recipient mode: 4");
    EXPECT_EQ(thrownBy([] { Mode(-1); }), "ArgumentError: Illegal recipient mode: -1");
}

TEST_F(Requests, ALoginKeepsOnlyTheDigestSendsItEachTimeAndFallsBackOnTheConfiguredZone)
{
    stranger.zone = "qd";
    LoginRequest login("Me", "bc");
    // The token is "a", and this is the digest of "abc" from RFC 1321.
    const std::string digest = "900150983cd24fb0d6963f7d28e17f72";
    const TLXObject expected{{"zn", "qd"}, {"un", "Me"}, {"pw", digest}};
    EXPECT_EQ(send(login, stranger).content, expected);
    EXPECT_EQ(login.password, digest);
    EXPECT_EQ(send(login, stranger).content, expected);
    EXPECT_EQ(login.password, digest);

    // A password set anew is digested in its turn, and an empty one stays empty.
    login.password = "";
    EXPECT_EQ(send(login, stranger).content.getUtfString("pw"), "");
    login.password = "bc";
    EXPECT_EQ(send(login, stranger).content.getUtfString("pw"), digest);
}

TEST_F(Requests, AnObjectMessageWithNoRoomAtAllGoesToRoomZero)
{
    ObjectMessageRequest message(params, nullptr, {ann, ann});
    EXPECT_EQ(send(message, stranger).content.getDump(false),
              "{(byte) t: 4;(int) r: 0;" + paramsKey + ";(int_array) rc: [20]}");
}

TEST_F(Requests, GoingOfflineCountsBeforeTheAnswer)
{
    expectSent(GoOnlineRequest(false), 205, "(bool) o: 0");
    EXPECT_EQ(refusal(AddBuddyRequest("Cy"), client), "BuddyList request error: Can't add buddy while offline");
    EXPECT_EQ(refusal(GoOnlineRequest(true), client), "");
}

TEST_F(Requests, ACommandMayTakeTheUDPChannel)
{
    ExtensionRequest command("Cmd", params, nullptr, true);
    EXPECT_TRUE(send(command, client).isUDP);
}

} // namespace
} // namespace curtain::test
