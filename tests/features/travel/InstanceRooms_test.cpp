// The instance windows: the kind-85 room messages, the page layout that follows the room
// state, the minute tick, the objective list, the creation window's instance order and
// room message, and the detail window's joins.
#include "features/travel/Yorva_Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/travel/RoomFakes.h"
#include "features/travel/TravelFakes.h"
#include "support/HeldButtons.h"
#include "net/Kestu_Connect_Recv.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

using test::FakeRoomHost;
using test::RoomSent;

constexpr std::uint16_t kBase = 10003; // the base scene of instance group 1
constexpr std::uint16_t kRoom = 63001; // an instance map of group 1
constexpr std::uint16_t kOutside = 10001;

// Puts a one-byte length before the text: "Echo" becomes 4 and its four bytes, and an empty text
// is a single zero. Texts must stay below 256 bytes.
std::string Str8(std::string_view s) { return std::string(1, static_cast<char>(s.size())) + std::string(s); }

// Builds the four instance windows over one fake host and publishes them through their globals,
// since a message to one window can change another. Tests pass message bodies straight to the
// handlers, then read the windows' fields and the messages the host recorded.
class InstanceTest : public ::testing::Test {
protected:
	InstanceTest()
	    : scope(host)
	    , groups({ kBase })
	{
		// Both maps share one scene, whose figures come back in the expected texts: 4 players as
		// "1/4" and 90 minutes as "1hr30 min".
		RoomScene s;
		s.exists = true;
		s.name = "Meadow";
		s.maxPlayers = 4;
		s.levelLimit = 10;
		s.timeLimit = 90;
		host.scenes[kBase] = s;
		host.scenes[kRoom] = s;
		// Player 7 is also the creator id that JoinRoom sends, so tests that join act with the
		// creator's rights.
		host.player.id = 7;
		host.player.name = "Sample";
		host.player.mapNo = kOutside;
		host.npcNames[500] = "Wolf";
		host.npcNames[600] = "King";
		DupMisForm = &dup;
		DupDetailForm = &detail;
		CreateDupMisForm = &create;
		EnterDupMsgForm = &message;
	}
	// Runs before the windows are destroyed, so no global is left pointing at one.
	~InstanceTest() override
	{
		DupMisForm = nullptr;
		DupDetailForm = nullptr;
		CreateDupMisForm = nullptr;
		EnterDupMsgForm = nullptr;
	}
	// The body after the kind byte.
	static std::string Body(std::uint8_t sub, const std::string &fields) { return std::string(1, static_cast<char>(sub)) + fields; }
	// Delivers 85/5 in mode 1: the state, the room's map, a 2, then the creator's name and id.
	void JoinRoom(std::uint8_t state)
	{
		dup.RevRoomState(Body(5, base::ByteWriter().U8(1).U8(state).U16(kRoom).U8(2).Take() + Str8("Echo")
		                              + base::ByteWriter().I32(7).Take()));
	}
	// Filters by kind and sub, so a test can count one request without listing the others sent
	// beside it.
	std::vector<RoomSent> SentOf(int kind, int sub) const
	{
		std::vector<RoomSent> out;
		for (const RoomSent &s : host.sent)
			if (s.kind == kind && s.sub == sub) out.push_back(s);
		return out;
	}

	FakeRoomHost host;
	test::RoomHostScope scope;
	test::InstanceGroupsScope groups;
	TDupMisForm dup;
	TDupDetailForm detail;
	TCreateDupMisForm create;
	TEnterDupMsgForm message;
};

// Code 4 sets the ten remaining minutes wherever the player is, but tells the player just on the
// instance map. An unknown code changes nothing.
TEST_F(InstanceTest, ResultCodesOnAndOffTheInstanceMap)
{
	struct Case {
		std::uint8_t code;
		bool onInstance;
		std::vector<std::string> notices, chat;
		std::int32_t remain;
		bool asksList;
	};
	const Case cases[] = {
		{ 0, false, { "Instance created" }, {}, 0, true },
		{ 4, false, {}, {}, 10, false },
		{ 4, true, { "Instance complete, get the reward\rRoom will clear in 10m" },
		    { "Instance complete, get rewarded", "Room clears in 10 mins" }, 10, false },
		{ 8, false, {}, { "Can't teleport from this map", "Enter instance from menu" }, 0, false },
		{ 15, false, {}, {}, 0, false }, // no such code
	};
	// A first showing asks for the room list by itself. Turned off, the one 85/1 counted for code
	// 0 belongs to the result.
	dup.FirstShow = false;
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << "code " << int(c.code) << (c.onInstance ? " on" : " off"));
		host.notices.clear();
		host.chat.clear();
		host.sent.clear();
		// A fresh record, or the ten minutes of code 4 would carry over into the next case.
		dup.Room = rDupRoomRec {};
		host.player.mapNo = c.onInstance ? kRoom : kOutside;
		dup.RevResult(Body(2, std::string(1, static_cast<char>(c.code))));
		EXPECT_EQ(host.NoticeTexts(), c.notices);
		EXPECT_EQ(host.chat, c.chat);
		EXPECT_EQ(dup.Room.RemainMinutes, c.remain);
		EXPECT_EQ(dup.Room.RemainPrefix, c.remain != 0 ? "and also" : "");
		EXPECT_EQ(SentOf(85, 1).size(), c.asksList ? 1u : 0u);
	}
	EXPECT_TRUE(dup.Visible); // code 0 showed the window
}

TEST_F(InstanceTest, CodeEightBringsAShownWindowBackToTheRoomPage)
{
	dup.Show();
	dup.Tab = 3;
	dup.RevResult(Body(2, "\x08"));
	EXPECT_EQ(dup.Tab, 1);
}

// Code 1, a full room, leaves the detail window open; the other codes here close it. Codes 3, 4
// and 6 mean that the listed room is out of date, so the current page is asked for again with
// 85/2.
TEST_F(InstanceTest, JoinResultsHideTheDetailWindowAndRefreshThePage)
{
	struct Case {
		std::uint8_t code;
		std::string notice;
		bool refresh;
	};
	const Case cases[] = {
		{ 0, "Joined instance", false },
		{ 3, "Instance started", true },
		{ 4, "Instance aborted", true },
		{ 6, "Instance is over", true },
		{ 1, "Max number reached", false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(int(c.code));
		host.notices.clear();
		host.sent.clear();
		// Shown again in each round, because most codes hide it.
		detail.Show();
		detail.RevJoinResult(Body(3, std::string(1, static_cast<char>(c.code))));
		EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { c.notice });
		EXPECT_EQ(SentOf(85, 2).size(), c.refresh ? 1u : 0u);
		EXPECT_EQ(detail.Visible, c.code == 1);
	}
}

// The first byte is the mode: 1 joined, 2 left, 3 started, 4 removed by the creator. Starting
// moves the state to 2 and takes the 90 minutes from the scene's time limit; leaving and removal
// bring the state back to 0.
TEST_F(InstanceTest, RoomStateModes)
{
	JoinRoom(1);
	EXPECT_EQ(dup.DupState, 1);
	EXPECT_EQ(dup.DupMap, kRoom);
	EXPECT_EQ(dup.Tab, 1);
	EXPECT_EQ(dup.Room.CreatorId, 7);
	EXPECT_EQ(dup.Room.Title, "Meadow");
	EXPECT_EQ(dup.Room.TimeText, "1hr30 min");

	dup.RevRoomState(Body(5, "\x03"));
	EXPECT_EQ(dup.DupState, 2);
	EXPECT_EQ(dup.Room.RemainMinutes, 90);
	EXPECT_EQ(host.chat, std::vector<std::string> { "Started inst" });

	dup.RevRoomState(Body(5, "\x02"));
	EXPECT_EQ(dup.DupState, 0);
	EXPECT_EQ(dup.Room.RoomMap, 0);
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Has left instance" });

	host.notices.clear();
	JoinRoom(1);
	dup.RevRoomState(Body(5, "\x04"));
	EXPECT_EQ(dup.DupState, 0);
	// Removal tells its reason first and then the ordinary leaving notice, both for 5000.
	const std::vector<std::pair<std::string, std::int32_t>> removed { { "Creator has removed you", 5000 },
		{ "Has left instance", 5000 } };
	EXPECT_EQ(host.notices, removed);
}

TEST_F(InstanceTest, ARoomOffTheInstanceMapsLeavesTheRecord)
{
	// kOutside belongs to no instance group, so the state is taken over while the room record
	// stays empty.
	dup.RevRoomState(Body(5, base::ByteWriter().U8(1).U8(1).U16(kOutside).U8(2).Take() + Str8("Echo") + base::ByteWriter().I32(7).Take()));
	EXPECT_EQ(dup.DupState, 1); // the state is the server's
	EXPECT_EQ(dup.Room.RoomMap, 0);
}

TEST_F(InstanceTest, ShortBodiesStopAtTheMissingField)
{
	// The room list keeps the page count and page, empties the list and keeps whole rows.
	dup.RoomList->AddRoom(kRoom, "Old", 1, "");
	// One row is the map, the creator, the room message and the number of players: 2 + 5 + 5 + 1 =
	// 13 bytes.
	const std::string row = base::ByteWriter().U16(kRoom).Take() + Str8("Echo") + Str8("Come") + "\x01";
	// Three pages, page 2, two rows announced. The second row stops after five bytes, inside the
	// creator's name, and is dropped.
	dup.RevRoomList(Body(1, std::string("\x03\x02\x02") + row + row.substr(0, 5)));
	EXPECT_EQ(dup.RoomPageCount, 3);
	EXPECT_EQ(dup.RoomPage, 2);
	EXPECT_EQ(dup.RoomList->Count(), 1);

	// A room state cut inside the creator id changes nothing.
	dup.RevRoomState(Body(5, base::ByteWriter().U8(1).U8(1).U16(kRoom).U8(2).Take() + Str8("Echo") + "\x07\x00"));
	// Still 0, so the handler reads the whole body before it takes over any field.
	EXPECT_EQ(dup.DupState, 0);

	// A remaining time without its minutes, a progress without its name, a count cut short.
	dup.Room.RemainMinutes = 5;
	dup.RevRemainTime(Body(9, "\x01\x09\x00"));
	EXPECT_EQ(dup.Room.RemainMinutes, 5);
	// Mode 3 sets an objective: slot 1 and target 2 are here, but the enemy's id is not, so the
	// slot stays empty.
	dup.RevGoalProgress(Body(10, "\x03\x01\x02"));
	EXPECT_EQ(dup.Room.Goals[1].NpcId, 0);
	dup.RevStartCount(Body(13, "\x04"));
	EXPECT_EQ(dup.StartedCount, 0);
	// Withheld maps cut inside the second number keep the first and leave the creation
	// list's filled flag alone.
	create.Filled = 1;
	dup.RevMarkedMaps(Body(20, base::ByteWriter().U8(2).U16(kBase).Take() + "\x01"));
	EXPECT_TRUE(dup.IsMarkedMap(kBase));
	// A complete list would set this to 0 and force a refill.
	EXPECT_EQ(create.Filled, 1);
	// A name notice without its whole name shows nothing.
	net::ReceiveDispatcher dispatcher;
	RegisterInstanceRoutes(dispatcher.Registry());
	host.notices.clear();
	// Announces five bytes and brings two. The length is a separate string because the E and c
	// would otherwise be read as further digits of the hex escape.
	dispatcher.ReceiveMessage(85, Body(14, std::string(1, '\x05') + "Ec"));
	EXPECT_TRUE(host.notices.empty());
	dispatcher.ReceiveMessage(85, Body(14, Str8("Echo")));
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Player:Echo Cant leave when joining" });
	// Handlers also get bodies with a foreign sub byte and nothing behind it; none may throw. The
	// detail body has one byte of its two-byte map.
	for (std::uint8_t sub : { 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20 }) {
		SCOPED_TRACE(int(sub));
		EXPECT_NO_THROW({
			dup.RevRoomList(Body(sub, ""));
			dup.RevResult(Body(sub, ""));
			dup.RevMemberJoined(Body(sub, ""));
			dup.RevMemberLeft(Body(sub, ""));
			dup.RevMarkedMaps(Body(sub, ""));
			detail.RevRoomDetail(Body(sub, "\x01"));
		});
	}
}

// Mode 3 sets slot, target and enemy; mode 1 then reports the number done and who did it. A line
// is written only for a target of 1 and on the instance map, while the number done is stored in
// each case.
TEST_F(InstanceTest, GoalProgressAnnouncesOnlyOnTheInstanceMap)
{
	struct Case {
		bool onInstance;
		std::uint8_t target, done;
		std::string name;
		std::vector<std::string> chat;
	};
	const Case cases[] = {
		{ true, 1, 1, "Echo", { "Enemy Wolf been Echo\xB5\xA5\xA4\x48\xB5\xB9\xC0\xBB\xB1\xD1\x21" } },
		{ true, 1, 1, "", { "Enemy Wolf defeated" } },
		{ false, 1, 1, "Echo", {} },
		{ true, 5, 5, "Echo", {} }, // not a single enemy
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.onInstance << " " << int(c.target));
		host.chat.clear();
		host.player.mapNo = c.onInstance ? kRoom : kOutside;
		// Reset so that each case starts with nothing done in slot 2.
		dup.Room = rDupRoomRec {};
		dup.RevGoalProgress(Body(10, base::ByteWriter().U8(3).U8(2).U8(c.target).U16(500).Take()));
		dup.RevGoalProgress(Body(10, base::ByteWriter().U8(1).U8(2).U8(c.done).Take() + Str8(c.name)));
		EXPECT_EQ(host.chat, c.chat);
		EXPECT_EQ(dup.Room.Goals[2].Done, c.done);
	}
	// Slots above 11 are left alone; the boss is announced once.
	dup.RevGoalProgress(Body(10, base::ByteWriter().U8(3).U8(12).U8(1).U16(500).Take()));
	host.player.mapNo = kRoom;
	host.chat.clear();
	dup.RevGoalProgress(Body(10, base::ByteWriter().U8(4).U16(600).Take()));
	// Mode 4 named boss 600 and mode 2 reports its state. The repeat must add no second line.
	dup.RevGoalProgress(Body(10, base::ByteWriter().U8(2).U8(1).Take() + Str8("")));
	dup.RevGoalProgress(Body(10, base::ByteWriter().U8(2).U8(1).Take() + Str8("")));
	EXPECT_EQ(host.chat, std::vector<std::string> { "Enemy King defeated" });
	EXPECT_EQ(dup.Room.BossState, 1);
}

// The body starts with the new page count, 2, which is taken over even when page 1 is showing. The
// row itself is added just when the shown page is that last page, and a room already listed is not
// added twice.
TEST_F(InstanceTest, RoomAddedOnlyWhenTheLastPageIsShown)
{
	const std::string room = base::ByteWriter().U16(kRoom).Take() + Str8("Echo") + Str8("Hi") + "\x01";
	dup.RoomPage = 1;
	dup.RevRoomAdded(Body(8, "\x02" + room));
	EXPECT_EQ(dup.RoomPageCount, 2);
	EXPECT_EQ(dup.RoomList->Count(), 0);
	dup.RoomPage = 2;
	dup.RevRoomAdded(Body(8, "\x02" + room));
	dup.RevRoomAdded(Body(8, "\x02" + room)); // already listed
	ASSERT_EQ(dup.RoomList->Count(), 1);
	EXPECT_EQ(dup.RoomList->Players[0], "1/4");
}

TEST_F(InstanceTest, MembersJoinAndLeave)
{
	JoinRoom(1);
	// Three ids follow, but the 0 is an empty place and is not kept as a member.
	dup.RevMemberPage(Body(6, base::ByteWriter().U8(1).U8(1).U8(2).U8(3).I32(7).I32(0).I32(9).Take()));
	EXPECT_EQ(dup.MemberIds, (std::vector<std::string> { "7", "9" }));
	dup.RoomList->AddRoom(kRoom, "Echo", 2, "");
	dup.RevMemberJoined(Body(7, base::ByteWriter().U8(1).U8(3).I32(11).U16(kRoom).Take()));
	EXPECT_EQ(dup.MemberIds.size(), 3u);
	// The join message carries the new total, and the matching row of the room list follows it
	// from 2/4 to 3/4.
	EXPECT_EQ(dup.RoomList->Players[0], "3/4");
	host.sent.clear();
	// Player 7 is the creator, so leaving clears the creator both in the record and in the list
	// row, and one 85/11 goes out.
	dup.RevMemberLeft(Body(12, base::ByteWriter().U8(2).I32(7).U16(kRoom).U8(1).Take()));
	EXPECT_EQ(dup.Room.CreatorId, 0);
	EXPECT_EQ(dup.Room.MemberCount, 2);
	EXPECT_EQ(dup.RoomList->Creators[0], "");
	EXPECT_EQ(SentOf(85, 11).size(), 1u);
}

// Adds the travel host, which supplies the members' data and the pointer and records what is
// drawn. The room is joined before tab 2 is chosen, since without a room the window falls back to
// the list page.
class MemberPageTest : public InstanceTest {
protected:
	MemberPageTest()
	    : travelScope(travel)
	{
		travel.localId = 7;
		// The fourth to sixth values are what the rows paint: element 1, job 1 and rank 2 here,
		// element 2, job 9 and rank 0 for member 9.
		travel.self = { 7, "Sample", 12, 1, 1, 2, "" };
		travel.members[9] = { 9, "Echo", 30, 2, 9, 0, "Ace" };
		travel.members[150] = { 150, "Staff", 1, 0, 0, 0, "" }; // a game master's id
		JoinRoom(1);
		dup.Show();
		dup.SelectTab(2);
	}
	// 85/6: one page holding these member ids.
	void Members(std::initializer_list<std::int32_t> ids)
	{
		base::ByteWriter w;
		w.U8(1).U8(1).U8(static_cast<std::uint8_t>(ids.size())).U8(static_cast<std::uint8_t>(ids.size()));
		for (const std::int32_t id : ids) w.I32(id);
		dup.RevMemberPage(Body(6, w.Take()));
		// Painting is part of the step: it fills the row icons, and a double click answers only
		// for painted members.
		dup.Paint(input);
	}
	// Rows count from 1 and are 65 high, starting 142 below the window's top. The point lies 30
	// inside the row both ways. It is given through the host because DblClick takes no position.
	void DoubleClickRow(std::int32_t row)
	{
		const TPoint at = dup.GetScreenPos();
		travel.pointerX = at.X + 33 + 30;
		travel.pointerY = at.Y + 142 + 65 * (row - 1) + 30;
		dup.DblClick();
	}
	test::FakeTravelHost travel;
	test::TravelHostScope travelScope;
	TJarvo_HInputDevice input;
};

TEST_F(MemberPageTest, RowsPaintTheMembersFiguresAndIconsAndAMissingOneKeepsItsRow)
{
	Members({ 7, 404, 9 }); // 404 is not in the world player table
	const TPoint at = dup.GetScreenPos();
	// Row r is placed from 75 + 65r: 140 for row 1, so its figure is at 140 - 13 = 127 and its
	// rank at 140 - 39 = 101. Row 3 gives 270 and therefore 257 and 231. Row 2 draws nothing but
	// its place stays free.
	const std::int32_t row3 = at.Y + 75 + 65 * 3;
	EXPECT_EQ(travel.drawn, (std::vector<std::string> { "figure 1 " + std::to_string(at.X + 59) + "," + std::to_string(at.Y + 127),
	                            "rank 2 " + std::to_string(at.X + 186) + "," + std::to_string(at.Y + 101),
	                            "figure 3 " + std::to_string(at.X + 59) + "," + std::to_string(row3 - 13),
	                            "rank 0 " + std::to_string(at.X + 186) + "," + std::to_string(row3 - 39) }));
	EXPECT_TRUE(dup.ModelShown[1]);
	EXPECT_FALSE(dup.ModelShown[2]);
	EXPECT_TRUE(dup.ModelShown[3]);
	EXPECT_FALSE(dup.ElementIcons[2]->Visible);
	EXPECT_EQ(dup.ElementIcons[1]->PicName, "Icon_Element_1_1");
	EXPECT_EQ(dup.ElementIcons[3]->PicName, "Icon_Element_2_1");
	// Only the wizard (job 9) shows a job icon, in its own row.
	EXPECT_FALSE(dup.JobIcons[1]->Visible);
	EXPECT_TRUE(dup.JobIcons[3]->Visible);
	EXPECT_EQ(dup.JobIcons[3]->PicName, "Icon_Enchanter_2");
	// Row 1 would be at 100, and two rows further down is 230.
	EXPECT_EQ(dup.JobIcons[3]->Top, 100 + 65 * 2);
	// The creator (7) may send the others away before the start.
	EXPECT_FALSE(dup.KickButtons[1]->Visible);
	EXPECT_TRUE(dup.KickButtons[3]->Visible);
}

TEST_F(MemberPageTest, ADoubleClickWhispersOnlyToAnotherPaintedMember)
{
	// Row 1 is the player, row 3 a game master and row 4 empty, so row 2 alone may be whispered
	// to.
	Members({ 7, 9, 150 });
	const struct {
		std::int32_t row;
		const char *expected; // the whisper call, empty for none
	} cases[] = { { 1, "" }, { 3, "" }, { 4, "" }, { 2, "whisper 9" } };
	for (const auto &c : cases) {
		SCOPED_TRACE(c.row);
		travel.partyCalls.clear();
		DoubleClickRow(c.row);
		EXPECT_EQ(travel.partyCalls, c.expected[0] == 0 ? std::vector<std::string> {} : std::vector<std::string> { c.expected });
	}
	// Off the member tab nothing happens.
	travel.partyCalls.clear();
	dup.SelectTab(1);
	DoubleClickRow(2);
	EXPECT_TRUE(travel.partyCalls.empty());
}

// Buttons stand 66 apart: 21, 87, 153, 219. Without a room the list tab takes the first place and
// creation the second; in a room three tabs come first and creation moves to 219.
TEST_F(InstanceTest, TabLayoutFollowsTheRoomStateAndAsksForMembersOncePerSwitch)
{
	dup.Show();
	dup.Draw();
	EXPECT_FALSE(dup.InfoTab->Visible);
	EXPECT_EQ(dup.ListTab->Left, 21);
	EXPECT_EQ(dup.CreateButton->Left, 87);
	EXPECT_EQ(dup.Tab, 3);
	JoinRoom(1);
	dup.Draw();
	EXPECT_TRUE(dup.InfoTab->Visible);
	EXPECT_EQ(dup.MemberTab->Left, 87);
	EXPECT_EQ(dup.CreateButton->Left, 219);
	EXPECT_TRUE(dup.StartButton->Visible);
	EXPECT_FALSE(dup.EnterButton->Visible);
	host.sent.clear();
	dup.SelectTab(2);
	// Several frames pass to show that drawing does not repeat the member request; choosing the
	// tab anew does.
	for (int frame = 0; frame < 5; ++frame) dup.Draw();
	EXPECT_EQ(SentOf(85, 10).size(), 1u);
	dup.SelectTab(1);
	dup.SelectTab(2);
	EXPECT_EQ(SentOf(85, 10).size(), 2u);

	// Started: off the instance map enter and leave show, on it only leave.
	dup.DupState = 2;
	dup.SelectTab(1);
	EXPECT_TRUE(dup.EnterButton->Visible);
	EXPECT_FALSE(dup.StartButton->Visible);
	host.player.mapNo = kRoom;
	dup.Draw();
	EXPECT_FALSE(dup.EnterButton->Visible);
	EXPECT_TRUE(dup.LeaveButton->Visible);
}

// The instance tab stays held down, and of the page tabs the chosen page's; the creation
// window holds its own two tabs down.
TEST_F(InstanceTest, TheChosenPagesTabIsHeldDown)
{
	test::FakeTravelHost travel;
	test::TravelHostScope travelScope(travel);
	dup.Show();
	JoinRoom(1);
	dup.Draw();
	// The first page comes again at the end, to check that going back releases the list tab.
	const std::pair<std::int32_t, const char *> pages[] = { { 1, "btn_DupInfo" }, { 2, "btn_DupMember" },
		{ 3, "btn_ChoseDup" }, { 1, "btn_DupInfo" } };
	for (const auto &[tab, picture] : pages) {
		dup.SelectTab(tab);
		EXPECT_EQ(test::HeldButtons(dup), (std::vector<std::string> { "Btn_Duplicate_Tab", picture })) << tab;
	}
	dup.Hide();
	create.Show();
	EXPECT_EQ(test::HeldButtons(create), (std::vector<std::string> { "Btn_CreateDup", "Btn_Duplicate_Tab" }));
}

TEST_F(InstanceTest, FirstShowAsksForTheListAndAnEmptyListOpensTheCreation)
{
	dup.Show();
	dup.Show();
	EXPECT_EQ(SentOf(85, 1).size(), 1u);
	// One page, page 1, no rooms. The length 3 is given because the zero would otherwise end the
	// literal after two bytes.
	dup.RevRoomList(Body(1, std::string("\x01\x01\x00", 3)));
	EXPECT_FALSE(dup.Visible);
	EXPECT_TRUE(create.Visible);
	// A started instance keeps the list window.
	create.Hide();
	dup.Show();
	// One started instance is enough to keep the list open, even though it has no rows.
	dup.StartedCount = 1;
	dup.OpenCreateIfNoRooms();
	EXPECT_TRUE(dup.Visible);
}

TEST_F(InstanceTest, PagingStaysWithinThePages)
{
	struct Case {
		std::uint8_t page, count;
		int prevSends, nextSends;
	};
	const Case cases[] = { { 1, 1, 0, 0 }, { 2, 3, 1, 1 } };
	for (const Case &c : cases) {
		SCOPED_TRACE(int(c.page));
		host.sent.clear();
		dup.RoomPage = c.page;
		dup.RoomPageCount = c.count;
		dup.PrevRoomPageClick();
		EXPECT_EQ(SentOf(85, 2).size(), static_cast<std::size_t>(c.prevSends));
		// The page is set again, since the click before may have moved it. The count below covers
		// both clicks together: from page 2 of 3 that is 1 + 1 = 2.
		dup.RoomPage = c.page;
		dup.NextRoomPageClick();
		EXPECT_EQ(SentOf(85, 2).size(), static_cast<std::size_t>(c.prevSends + c.nextSends));
	}
}

TEST_F(InstanceTest, APressOnAListedRowAsksForThatRoomsDetails)
{
	dup.RoomList->AddRoom(kRoom, "Echo", 1, "");
	dup.RoomList->AddRoom(kRoom + 1, "Ace", 2, "");
	const TPoint at = dup.RoomList->GetScreenPos();
	struct Case {
		const char *where;
		std::int32_t dx, dy;
		int asks; // 85/4 sent
		std::uint16_t map;
	};
	const Case cases[] = {
		{ "first row", 10, 5, 1, kRoom },
		{ "second row's last line", 340, 69 + 58, 1, kRoom + 1 },
		{ "gap between the rows", 10, 62, 0, 0 },
		{ "below the last room", 10, 2 * 69 + 5, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.where);
		host.sent.clear();
		// Emptied so that a press which asks nothing cannot pass with the previous case's map.
		dup.RoomList->RequestBody.clear();
		dup.RoomList->MouseDown({}, at.X + c.dx, at.Y + c.dy);
		EXPECT_EQ(SentOf(85, 4).size(), static_cast<std::size_t>(c.asks));
		EXPECT_EQ(dup.RoomList->RequestBody, c.asks != 0 ? base::ByteWriter().U16(c.map).Take() : std::string {});
	}
}

// Exactly 60000 is not enough; 60001 takes one minute off and starts the next wait. From 2 the
// count goes 2, 1, 0 and then stays at 0.
TEST_F(InstanceTest, MinuteTickCountsDownStrictlyAfterAMinute)
{
	JoinRoom(1);
	dup.DupState = 2;
	dup.Room.RemainMinutes = 2;
	dup.LastMinuteTick = host.now;
	host.now += 60000;
	dup.MinuteTick();
	EXPECT_EQ(dup.Room.RemainMinutes, 2);
	host.now += 1;
	dup.MinuteTick();
	EXPECT_EQ(dup.Room.RemainMinutes, 1);
	host.now += 60001;
	dup.MinuteTick();
	host.now += 60001;
	dup.MinuteTick();
	EXPECT_EQ(dup.Room.RemainMinutes, 0);
	// Not started: the tick runs, nothing counts.
	dup.DupState = 1;
	dup.Room.RemainMinutes = 3;
	host.now += 60001;
	dup.MinuteTick();
	EXPECT_EQ(dup.Room.RemainMinutes, 3);
}

TEST_F(InstanceTest, KickOnlyByTheCreatorBeforeTheStart)
{
	JoinRoom(1);
	dup.MemberIds = { "7", "9", "11" };
	// The question needs a name, which is found in the world player table by id.
	host.worldPlayers[11] = "Ally";
	dup.KickClick(1); // the creator himself
	EXPECT_TRUE(host.asked.empty());
	dup.KickClick(3);
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.asked[0].text, "Want Ally to leave team?");
	host.Ok();
	EXPECT_EQ(dup.KickTargetId, 11);
	EXPECT_EQ(SentOf(85, 13).size(), 1u);
	dup.DupState = 2;
	dup.KickClick(3);
	// The count from before, so after the start no new question is opened.
	EXPECT_EQ(host.asked.size(), 1u);
}

TEST_F(InstanceTest, EnterAndLeaveAskFirst)
{
	dup.EnterDupClick();
	host.Ok();
	EXPECT_EQ(SentOf(85, 9).size(), 1u);
	host.player.mapNo = 11094;
	dup.EnterDupClick();
	host.Ok();
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Can't teleport" });
	// Battle is on both at the click and at the answer, so this shows that nothing is sent but not
	// which of the two steps refuses.
	host.player.inBattle = true;
	dup.LeaveDupClick();
	host.Ok();
	EXPECT_EQ(SentOf(85, 6).size(), 0u);
	host.player.inBattle = false;
	dup.LeaveDupClick();
	host.Ok();
	EXPECT_EQ(SentOf(85, 6).size(), 1u);
}

TEST_F(InstanceTest, MarkedMapsClearTheFilledFlag)
{
	create.Filled = 1;
	// The list holds two numbers, and the 0 among them must not count as a marked map.
	dup.RevMarkedMaps(Body(20, base::ByteWriter().U8(2).U16(kBase).U16(0).Take()));
	EXPECT_TRUE(dup.IsMarkedMap(kBase));
	EXPECT_FALSE(dup.IsMarkedMap(0));
	// Cleared so that the creation window builds its list anew when next shown.
	EXPECT_EQ(create.Filled, 0);
}

// Records what the objective list draws.
class RecordingCanvas final : public ObjectiveCanvas {
public:
	struct Call {
		std::string what;
		std::int32_t x, y;
		bool operator==(const Call &) const = default;
	};
	std::vector<Call> calls;
	void Text(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t, std::uint32_t) override
	{
		calls.push_back({ std::string(text), x, y });
	}
	// Pictures share one list with the texts, so the drawing order is kept; the prefix is what
	// tells them apart in Texts.
	void Picture(std::string_view name, std::int32_t x, std::int32_t y) override
	{
		calls.push_back({ "pic:" + std::string(name), x, y });
	}
	std::vector<Call> Texts() const
	{
		std::vector<Call> out;
		for (const Call &c : calls)
			if (c.what.rfind("pic:", 0) != 0) out.push_back(c);
		return out;
	}
};

TEST_F(InstanceTest, ObjectivesWithIconsFillFiveLinesAColumn)
{
	rDupRoomRec room;
	// An objective's second value is the enemy, the third the target and the fourth the number
	// done. With a target of 1 the name stands alone, without a count.
	for (std::size_t k = 1; k <= 6; ++k) room.Goals[k] = { 0, 500, 1, 0 };
	RecordingCanvas canvas;
	DrawObjectives(canvas, room, 1, 100, 200, 17, 0, 0xFFFFFF, false, true);
	const auto texts = canvas.Texts();
	ASSERT_EQ(texts.size(), 6u);
	// The fifth line: 200 + 4 * 23 + 2 = 294, in the first column at 88 + 52 = 140. The sixth
	// starts again at 202 in the second column.
	EXPECT_EQ(texts[4], (RecordingCanvas::Call { "Wolf", 88 + 52, 200 + 4 * 23 + 2 }));
	EXPECT_EQ(texts[5], (RecordingCanvas::Call { "Wolf", 242 + 52, 202 })); // the second column at X + 142
}

TEST_F(InstanceTest, BossHeadsTheSecondColumnAfterFourObjectives)
{
	rDupRoomRec room;
	for (std::size_t k = 1; k <= 4; ++k) room.Goals[k] = { 0, 500, 3, 3 };
	room.Boss = 600;
	RecordingCanvas canvas;
	DrawObjectives(canvas, room, 1, 100, 200, 17, 0, 0xFFFFFF, false, true);
	const auto texts = canvas.Texts();
	ASSERT_EQ(texts.size(), 5u);
	EXPECT_EQ(texts[0].what, "Wolf 3/3");
	// The first column still has a free fifth line, but the boss goes to the top of the second.
	EXPECT_EQ(texts[4], (RecordingCanvas::Call { "King", 242 + 52, 202 }));
	EXPECT_EQ(std::count(canvas.calls.begin(), canvas.calls.end(), RecordingCanvas::Call { "pic:Icon_Pass_1", 73, 203 }), 1);
}

// The boss is counted only as it comes: five objectives fill the first column before it.
TEST_F(InstanceTest, ObjectivesBeforeTheBossKeepFiveToTheFirstColumn)
{
	using Call = RecordingCanvas::Call;
	// With five objectives the boss again heads the second column at 202. With six, the sixth has
	// that place and the boss follows 23 lower, at 225.
	struct Case {
		std::size_t objectives;
		Call last, boss;
	};
	for (const Case &c : { Case { 5, { "Wolf 0/3", 140, 294 }, { "King", 294, 202 } },
	         Case { 6, { "Wolf 0/3", 294, 202 }, { "King", 294, 225 } } }) {
		SCOPED_TRACE(c.objectives);
		rDupRoomRec room;
		for (std::size_t k = 1; k <= c.objectives; ++k) room.Goals[k] = { 0, 500, 3, 0 };
		room.Boss = 600;
		RecordingCanvas canvas;
		DrawObjectives(canvas, room, 1, 100, 200, 17, 0, 0xFFFFFF, false, true);
		const auto texts = canvas.Texts();
		ASSERT_EQ(texts.size(), c.objectives + 1);
		EXPECT_EQ(texts[4], (Call { "Wolf 0/3", 140, 294 })); // the fifth, last of the first column
		EXPECT_EQ(texts[c.objectives - 1], c.last);
		EXPECT_EQ(texts[c.objectives], c.boss);
	}
}

TEST_F(InstanceTest, ProgressOverlayListsOpenObjectivesAndClampsDone)
{
	rDupRoomRec room;
	room.Goals[1] = { 0, 500, 5, 7 };
	room.Goals[2] = { 0, 500, 1, 0 };
	RecordingCanvas canvas;
	DrawObjectives(canvas, room, 2, 600, 50, 15, 2, 0xFFFFFF, true, false);
	// Drawing changes the record: 7 done of 5 is cut to 5 in place. That objective then counts as
	// finished and is left out, so just the second one is listed, one 15-step below 50.
	EXPECT_EQ(room.Goals[1].Done, 5);
	EXPECT_EQ(canvas.Texts(), (std::vector<RecordingCanvas::Call> { { "BeatWolf", 600, 65 } }));
	room.Goals[2].Done = 1;
	canvas.calls.clear();
	DrawObjectives(canvas, room, 2, 600, 50, 15, 2, 0xFFFFFF, true, false);
	EXPECT_EQ(canvas.Texts(), (std::vector<RecordingCanvas::Call> { { "Objectives:", 600, 50 }, { "Complete", 600, 65 } }));
	canvas.calls.clear();
	// The assignment empties the room and passes the same object on. State 0 gives a single line
	// at the given point.
	DrawObjectives(canvas, room = rDupRoomRec {}, 0, 10, 10, 17, 0, 0xFFFFFF, false, true);
	EXPECT_EQ(canvas.Texts(), (std::vector<RecordingCanvas::Call> { { "Haven't entered", 10, 10 } }));
}

TEST_F(InstanceTest, RoomPopUpOpensBesideTheListOrLeftOfIt)
{
	// 202 + 29 + 343 + 196 = 770 stays within 800, so the pop-up opens on the right. The returned
	// left side is relative to the window: 29 + 343, without the 202.
	const RoomInfoPanel right = ShowInfoPanel("Echo", 202, 29, 80, 343);
	EXPECT_EQ(right.lines, std::vector<std::string> { "Creator:Echo" });
	EXPECT_EQ(right.left, 29 + 343);
	EXPECT_EQ(right.height, 40);
	// 300 + 29 + 343 + 196 passes 800: the pop-up opens to the list's left.
	const RoomInfoPanel left = ShowInfoPanel("", 300, 29, 80, 343);
	EXPECT_EQ(left.lines, std::vector<std::string> { "Creator has left" });
	EXPECT_EQ(left.left, 29 - 196);
}

// From 60 minutes on, the hour is written and the minutes follow even when they are 0.
TEST_F(InstanceTest, MinutesFormat)
{
	EXPECT_EQ(FormatMinutes(90), "1hr30 min");
	EXPECT_EQ(FormatMinutes(60), "1hr0 min");
	EXPECT_EQ(FormatMinutes(59), "59 min");
}

class CreationTest : public InstanceTest {
protected:
	// Groups of the given level limits, base maps 20001 upward.
	void Groups(std::initializer_list<std::uint16_t> levels)
	{
		groups.manager = TDupMisManage {};
		std::uint16_t map = 20001;
		int pos = 1;
		for (const std::uint16_t level : levels) {
			RoomScene s;
			s.exists = true;
			s.name = "Scene " + std::to_string(map);
			s.levelLimit = level;
			host.scenes[map] = s;
			groups.manager.AddGroup(map, pos++);
			++map;
		}
	}
	std::vector<std::uint16_t> Listed() const
	{
		std::vector<std::uint16_t> out;
		for (const DupInstanceRow &r : create.AllInstances) out.push_back(r.Map);
		return out;
	}
};

// In the first case the maps 20001 to 20005 have levels 30, 10, 30, 10000 and 9999. Level 10 comes
// first, then 20003 before 20001 on the tie, then 9999; the 10000 is dropped. An empty list still
// counts as one page.
TEST_F(CreationTest, InstancesInLevelOrderWithTiesToTheLaterGroup)
{
	struct Case {
		const char *what;
		std::initializer_list<std::uint16_t> levels;
		std::vector<std::uint16_t> listed;
	};
	const Case cases[] = {
		{ "ascending, the later group first on a tie, above 9999 never", { 30, 10, 30, 10000, 9999 },
		    { 20002, 20003, 20001, 20005 } },
		{ "one group of level 0 keeps every instance out", { 30, 0, 10 }, {} },
		{ "level 0 alone", { 0 }, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		// Without this the window would keep the list of the case before.
		create.Filled = 0;
		create.AllInstances.clear();
		Groups(c.levels);
		create.Show();
		EXPECT_EQ(Listed(), c.listed);
		EXPECT_EQ(create.PageCount, 1);
		create.Hide();
	}
}

// Ten rows make a page: 24 groups give 10, 10 and 4. A further click on the last page stays there.
TEST_F(CreationTest, TwentyFourGroupsMakeThreePages)
{
	std::vector<std::uint16_t> levels(24, 5);
	groups.manager = TDupMisManage {};
	for (std::size_t i = 0; i < levels.size(); ++i) {
		RoomScene s;
		s.exists = true;
		s.levelLimit = 5;
		host.scenes[static_cast<std::uint16_t>(20001 + i)] = s;
		groups.manager.AddGroup(static_cast<std::uint16_t>(20001 + i), static_cast<int>(i + 1));
	}
	create.Show();
	EXPECT_EQ(create.PageCount, 3);
	EXPECT_EQ(create.InstanceList.size(), 10u);
	create.NextPageClick();
	create.NextPageClick();
	EXPECT_EQ(create.InstanceList.size(), 4u);
	create.NextPageClick();
	EXPECT_EQ(create.Page, 3);
}

// The withheld list arrives while the window is hidden. It clears the filled flag, so the second
// showing builds the list again without 20001.
TEST_F(CreationTest, RefillAfterWithheldMapsLeavesThemOut)
{
	Groups({ 1, 2 });
	create.Show();
	EXPECT_EQ(Listed().size(), 2u);
	create.Hide();
	dup.RevMarkedMaps(Body(20, base::ByteWriter().U8(1).U16(20001).Take()));
	create.Show();
	EXPECT_EQ(Listed(), std::vector<std::uint16_t> { 20002 });
}

// The mark looked up is one below the scene's mark word: 41 leads to mark 40, whose flag 100 is
// held. Position 0 of the result is unused, so the instances are at 1 to 3.
TEST_F(CreationTest, OwnedMarksFollowEachInstancesPosition)
{
	Groups({ 2, 1, 3 });
	host.scenes[20001].markWord = 41;
	host.scenes[20002].markWord = 61;
	host.scenes[20003].markWord = 51;
	host.marks[40] = { true, "Wolves", "", 100 };
	host.marks[60] = { true, "Bears", "", 300 };
	host.marks[50] = { true, "Kings", "", 200 };
	host.flags = { 100, 200 };
	create.Show();
	// Order: 20002 (flag not held), 20001, 20003.
	EXPECT_EQ(create.OwnedMarks, (std::vector<std::uint8_t> { 0, 0, 1, 1 }));
	// A group without a mark is never taken: it stays first and every position keeps 0.
	host.scenes[20002].markWord = 0;
	create.Hide();
	create.Show();
	EXPECT_EQ(create.OwnedMarks, (std::vector<std::uint8_t> { 0, 0, 0, 0 }));
}

// The limit is 28 after blanks at both ends are cut: 32 typed characters with 28 inside pass,
// while 29 letters are refused. An empty message is allowed and still sends the room.
TEST_F(CreationTest, RoomMessageLengthAndChecks)
{
	Groups({ 1 });
	create.Show();
	struct Case {
		std::string typed;
		std::string notice; // empty: sent
	};
	const Case cases[] = {
		{ std::string(28, 'a'), "" },
		{ "  " + std::string(28, 'b') + " \t", "" },
		{ std::string(29, 'c'), "Message too long" },
		{ "", "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.typed);
		host.notices.clear();
		host.sent.clear();
		create.Chosen = 0;
		message.TextBox->FullText = c.typed;
		create.CreateRoom();
		if (c.notice.empty()) {
			ASSERT_EQ(SentOf(85, 3).size(), 1u);
			// The request is a two-byte map, a length byte and the text, so its size must be 3 +
			// n.
			const std::size_t n = static_cast<unsigned char>(create.RequestBody[2]);
			EXPECT_EQ(create.RequestBody.size(), 3 + n);
			EXPECT_EQ(create.RequestBody.substr(0, 2), base::ByteWriter().U16(20001).Take());
		} else {
			EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { c.notice });
			EXPECT_TRUE(SentOf(85, 3).empty());
		}
		// Shown again for the next case, as a created room may have closed the window.
		create.Show();
	}
}

// A double click on a row chooses it and asks for the room as OK does; off the rows it
// asks nothing.
TEST_F(CreationTest, ADoubleClickOnARowAsksForTheRoom)
{
	Groups({ 1, 2 });
	create.Show();
	const TPoint s = create.GetScreenPos();
	// DblClick takes no position and works from the last pointer event, so the pointer is first
	// put below the rows.
	create.MouseMove({}, s.X + 60, s.Y + 500);
	create.DblClick();
	EXPECT_FALSE(message.Visible);
	// Rows start at 116 and are 29 high; five lines into the second one makes index 1.
	create.MouseDown({}, s.X + 60, s.Y + 116 + 29 + 5);
	create.DblClick();
	EXPECT_EQ(create.Chosen, 1);
	EXPECT_TRUE(message.Visible);
}

TEST_F(CreationTest, OkRefusalsInOrder)
{
	Groups({ 1 });
	create.Show();
	create.OkClick();
	// From here on a team member and a joined instance both stand in the way, and the instance is
	// told first. Once it is gone, the team role refuses; with neither left, the message window
	// opens without a further notice.
	host.player.teamRole = 2;
	create.ChooseRow(0);
	dup.DupState = 1;
	create.OkClick();
	dup.DupState = 0;
	create.OkClick();
	host.player.teamRole = 0;
	create.OkClick();
	EXPECT_EQ(host.NoticeTexts(), (std::vector<std::string> { "Select instance to make", "Leave instance first", "Player can't create" }));
	EXPECT_TRUE(message.Visible);
}

// The detail window's member list shows four lines; its down arrow brings the later
// members into view, and joins and leaves keep the lines in step with the members.
TEST_F(InstanceTest, DetailMembersScrollPastTheFourthLine)
{
	std::string body = base::ByteWriter().U16(kRoom).U8(6).Take();
	for (std::int32_t id = 11; id <= 16; ++id) body += Str8("M" + std::to_string(id)) + base::ByteWriter().I32(id).Take();
	detail.RevRoomDetail(Body(4, body));
	ASSERT_EQ(detail.MemberList->GetCount(), 6);
	// The arrow is found by its picture among the window's children, and the test stops if there
	// is none, before using it.
	TJarvo_GrBasic *down = nullptr;
	for (TJarvo_GrBasic *c : detail.Children)
		if (c->PicName == "Btn_ArrowDn_1") down = c;
	ASSERT_NE(down, nullptr);
	down->OnMouseUp();
	EXPECT_EQ(detail.MemberList->TopIndex, 1);
	host.worldPlayers[17] = "Late";
	detail.AddMember(17, 7, kRoom);
	// A member from the middle is removed after one was added at the end, so the lines must close
	// up and still keep their order.
	detail.RemoveMember(12, 6, kRoom);
	std::vector<std::string> lines;
	for (std::int32_t i = 0; i < detail.MemberList->GetCount(); ++i) lines.push_back(detail.MemberList->GetLines()[static_cast<std::size_t>(i)].Text);
	EXPECT_EQ(lines, (std::vector<std::string> { "M11", "M13", "M14", "M15", "M16", "Late" }));
}

TEST_F(InstanceTest, DetailJoinAndItsMembers)
{
	detail.RevRoomDetail(Body(4, base::ByteWriter().U16(kRoom).U8(1).Take() + Str8("Echo") + base::ByteWriter().I32(9).Take()));
	EXPECT_TRUE(detail.Visible);
	EXPECT_EQ(detail.Detail.Title, "Meadow");
	ASSERT_EQ(detail.Members.size(), 1u);
	detail.JoinClick();
	EXPECT_EQ(SentOf(85, 5).size(), 1u);
	// A member is added only if not yet listed, known by name and in the room shown. These three
	// calls each break one of the conditions, so the count stays at 1.
	detail.AddMember(9, 2, kRoom); // listed already
	detail.AddMember(12, 2, kRoom); // not in the world table
	detail.AddMember(7, 2, kOutside); // another room
	EXPECT_EQ(detail.Members.size(), 1u);
	// Player 7 is not in the world table; the name comes from the player's own data.
	detail.AddMember(7, 2, kRoom);
	EXPECT_EQ(detail.Members.back().Name, "Sample");
	detail.RemoveMember(9, 1, kRoom);
	EXPECT_EQ(detail.Members.size(), 1u);
	EXPECT_EQ(detail.Detail.MemberCount, 1);
	// Once in a room, a further join is answered with a notice.
	JoinRoom(1);
	detail.JoinClick();
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Joined instance" });
}

} // namespace
} // namespace orvel
