// The player state messages: chat mutes and their lines, the hold counter, bag space,
// trade money limits, bottles, heal and cure lines, effect marks, transformations and
// the announcements of world events with the switches they turn.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WalkingTestKit.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "net/Kestu_Connect_Send_Tools.h"
#include "support/FixtureTables.h"

namespace orvel::test {
namespace {

// Each test hands Receive a message number and a Body whose own number picks the handler, then
// reads the effect from Player's fields, walking.chat, walking.log or flags. The chat expectations
// put two numbers before the text, the first being 0 or the player's id. walking.chat and
// walking.log grow through a test, so a test that compares a whole list after several messages is
// also checking that the refused ones added nothing.
class StateRoutesTest : public WalkingTest { };

TEST_F(StateRoutesTest, AChatMuteNamesItsChannelsForKindsOneAndTwo)
{
	struct Case {
		std::uint8_t kind, mask;
		std::uint32_t minutes;
		std::string line; // empty: none
		// Mask bit b lands in slot b + 1, and slot 0 stays clear. Mask 5 has bits 0 and 2, so
		// slots 1 and 3 are muted, named World and Whisper. 0xFF has an eighth bit for which there
		// is neither a slot nor a name. Slots left out of an initializer are zero.
		std::array<std::uint8_t, 8> muted;
	} cases[] = {
		{ 1, 0, 5, "0/0 System muted5min (Forbidden:)", {} },
		{ 2, 5, 30, "0/0 Chat banned30min (Forbidden:World,Whisper)", { 0, 1, 0, 1 } },
		{ 1, 0xFF, 1, "0/0 System muted1min (Forbidden:World,Local,Whisper,Team,Guild,Alliance,GM)",
		    { 0, 1, 1, 1, 1, 1, 1, 1 } },
		{ 3, 2, 9, "", { 0, 0, 1 } },
	};
	for (const Case &c : cases) {
		walking.chat.clear();
		walking.log.clear();
		// Starting from all ones shows that the message rewrites the whole array: for mask 0 every
		// slot has to come back as 0.
		Player->ChannelMuted.fill(1);
		Receive(16, Body(7).U8(c.kind).U8(c.mask).U32(c.minutes));
		// An empty line must become a list of no lines; a list holding one empty string would not
		// match an empty chat.
		const std::vector<std::string> lines = c.line.empty() ? std::vector<std::string> {} : std::vector { c.line };
		EXPECT_EQ(walking.chat, lines);
		EXPECT_EQ(Player->ChannelMuted, c.muted) << c.line;
		// Kinds 1 and 2 each log both words. Kind 3 logs nothing and writes no line, yet its mask
		// still reaches ChannelMuted.
		const std::vector<std::string> muting
		    = c.line.empty() ? std::vector<std::string> {} : std::vector<std::string> { "muted", "banned" };
		EXPECT_EQ(walking.log, muting);
	}
}

// The lift carries no fields, so it cannot say which channels it means. It touches the ban alone,
// and slot 1, set by mask bit 0, is still muted afterwards.
TEST_F(StateRoutesTest, TheLiftedBanClearsTheMailBanAndKeepsTheChannelMutes)
{
	Receive(16, Body(7).U8(2).U8(1).U32(30));
	walking.log.clear();
	Receive(16, Body(8));
	EXPECT_EQ(walking.log, (std::vector<std::string> { "ban lifted" }));
	EXPECT_EQ(Player->ChannelMuted[1], 1);
}

TEST_F(StateRoutesTest, TheHoldSetsTheBattleLockAndCountsUpToItsCap)
{
	// 250 + 9 is 259, which has to stop at 255, the most a byte can hold. The first byte of the
	// message is the flag, passed on as the lock's value; the second is what the counter gains.
	Player->HoldCounter = 250;
	Receive(11, Body(7).U8(1).U8(9));
	EXPECT_EQ(Player->HoldFlag, 1);
	EXPECT_EQ(Player->HoldCounter, 255);
	EXPECT_EQ(walking.log, (std::vector<std::string> { "lock 1" }));
}

// The log is compared after all three messages, so it also proves that 6 and 0, the nearest values
// outside the range, neither set the pack nor raised a notice before failing.
TEST_F(StateRoutesTest, BagSpaceOutsideOneToFiveEndsTheHandler)
{
	Receive(5, Body(34).U8(3));
	EXPECT_EQ(Receive(5, Body(34).U8(6)), net::DispatchResult::Failed);
	EXPECT_EQ(Receive(5, Body(34).U8(0)), net::DispatchResult::Failed);
	EXPECT_EQ(walking.log, (std::vector<std::string> { "pack 3", "notice Space extended 1500" }));
}

TEST_F(StateRoutesTest, TradeMoneyStaysBetweenZeroAndItsCap)
{
	// A change that would cross a limit is refused whole, not cut to fit: 1999999990 + 11 is one
	// past 2000000000 and leaves the money as it was, while + 10 lands exactly on the cap. Below,
	// 5 - 6 is refused in the same way and 5 - 5 reaches 0.
	Player->TradeMoney = 1999999990;
	Receive(26, Body(5).U32(11));
	EXPECT_EQ(Player->TradeMoney, 1999999990);
	Receive(26, Body(5).U32(10));
	EXPECT_EQ(Player->TradeMoney, 2000000000);
	Player->TradeMoney = 5;
	Receive(26, Body(6).U32(6));
	EXPECT_EQ(Player->TradeMoney, 5);
	Receive(26, Body(6).U32(5));
	EXPECT_EQ(Player->TradeMoney, 0);
}

TEST_F(StateRoutesTest, BottlesFillAndTellWhenFull)
{
	// The last byte picks the bottle the fill line names, 1 for HP and 2 for SP, and the third
	// number is the amount in it. The first message, with 50000000, also brings the full notice,
	// which must follow its own fill notice. The second, with 1 and 8, brings none.
	Receive(23, Body(173).U32(50000000).U32(7).U32(300).U8(1));
	Receive(23, Body(173).U32(1).U32(8).U32(20).U8(2));
	EXPECT_EQ(Player->SpBottle, 8);
	EXPECT_EQ(walking.log,
	    (std::vector<std::string> {
	        "notice HP Bottle fills 300 2000", "notice Bottle is full 1500", "notice SP Bottle fills 20 2000" }));
}

TEST_F(StateRoutesTest, HealLinesNameTheHealerAndCureLinesThePartner)
{
	Player->Name = "Me";
	AddOther(1, 50).Name = "Doc";
	// The fields are healer, healed player, HP and SP. An amount of 0 makes no line, so this
	// message gives only an HP line and the next only an SP line. When healer and healed are the
	// same player, the name appears once and no helper is named.
	Receive(23, Body(37).U32(50).U32(Player->Id).U16(12).U16(0));
	Receive(23, Body(37).U32(Player->Id).U32(Player->Id).U16(0).U16(3));
	Receive(23, Body(37).U32(99).U32(Player->Id).U16(1).U16(1)); // an unknown healer
	// The cure message names its partner by slot, so slot 2 has to be filled, and named, before it
	// arrives.
	Player->AddPartnerQuiet(2, 12002);
	Player->PartnerSlot[2]->Name = "Pup";
	Receive(23, Body(40).U8(2).U16(4).U16(5));
	const std::string id = std::to_string(Player->Id);
	// A hex escape runs on for as long as hex digits follow. The escapes here end because M, ^ and
	// _ are not hex digits; a name starting with a letter from A to F would be swallowed into the
	// escape and need a split literal. The healer with id 99 leaves no line at all.
	EXPECT_EQ(walking.chat,
	    (std::vector<std::string> {
	        id + "/10 Doc\xC0\xB0Me\xA6^\xB4_HP:12",
	        id + "/10 Me\xA6^\xB4_SP:3",
	        id + "/10 PupCure HP:4",
	        id + "/10 PupCure SP:5",
	    }));
	// Slot 11 is refused as a failed message, unlike the unknown healer above, who is only passed
	// over.
	EXPECT_EQ(Receive(23, Body(40).U8(11).U16(4).U16(5)), net::DispatchResult::Failed);
}

TEST_F(StateRoutesTest, EffectMarksStopAtAnEndKindAndIgnoreLongLists)
{
	// 250 ends the list: the 9 behind it is not taken, and the places after the 7 are zero.
	Receive(23, Body(55).U32(Player->Id).U8(7).U8(250).U8(9));
	EXPECT_EQ(Player->EffectMarks, (std::array<std::uint8_t, 3> { 7, 0, 0 }));
	// Four marks are one more than the array holds. The list is dropped as a whole instead of
	// being cut to three, so the 7 survives and no 1 takes its place.
	Receive(23, Body(55).U32(Player->Id).U8(1).U8(2).U8(3).U8(4));
	EXPECT_EQ(Player->EffectMarks[0], 7);
}

// A player's marks start the lights of its light show, one slot a mark; the timed state
// shows and hides its waiting animation.
TEST_F(StateRoutesTest, MarksStartTheLightShowAndTheTimedStateTheWaiting)
{
	// Marks count from 0 and light slots from 1, so the marks 3, 0, 5 belong to slots 1, 2 and 3.
	// A 0 keeps its place, which is why the 5 lights slot 3 and not slot 2.
	Receive(23, Body(55).U32(Player->Id).U8(3).U8(0).U8(5));
	ASSERT_NE(Player->ShowLight[1], nullptr);
	EXPECT_EQ(Player->LightParam[1], 3);
	EXPECT_EQ(Player->ShowLight[2], nullptr); // no mark, no light
	ASSERT_NE(Player->ShowLight[3], nullptr);
	EXPECT_EQ(Player->LightParam[3], 5);
	// State 1 shows the animation and sets it to frame 1; state 2 hides it.
	Receive(20, Body(44).U32(Player->Id).U8(1));
	EXPECT_EQ(Player->WaitingShown, 1);
	EXPECT_EQ(Player->WaitFrame, 1);
	Receive(20, Body(44).U32(Player->Id).U8(2));
	EXPECT_EQ(Player->WaitingShown, 0);
}

// The colours serve as markers: 1 is the player's own look, 2 the look while transformed. If the
// second transformation saved again, TransformLook would hold 2 and the way back would lose the
// real look. The body type is told apart likewise, 3 for the player's own and 0 once transformed.
TEST_F(StateRoutesTest, ASecondTransformationKeepsTheFirstSavedLook)
{
	Player->BodyType = 3;
	Player->FigureNo = 11;
	Player->PartColour2.fill(1);
	Receive(5, Body(5).U32(Player->Id).U16(2001));
	EXPECT_EQ(Player->TransformNpcId, 2001);
	EXPECT_EQ(Player->BodyType, 0);
	Player->PartColour2.fill(2);
	Receive(5, Body(5).U32(Player->Id).U16(2002));
	EXPECT_EQ(Player->TransformBodyType, 3);
	EXPECT_EQ(Player->TransformLook[0], 1);
	Receive(5, Body(5).U32(Player->Id).U16(0));
	EXPECT_EQ(Player->BodyType, 3);
	EXPECT_EQ(Player->FigureNo, 11);
	EXPECT_EQ(Player->PartColour2[0], 1);
	// Going back also resets the saved block, whose first digit is then 4.
	EXPECT_EQ(Player->TransformLook[0], 4);
	// Untransformed, number 0 only resets the saved block.
	Receive(5, Body(5).U32(Player->Id).U16(0));
	// Had the second 0 restored once more, it would have copied the reset block and this digit
	// would be 4.
	EXPECT_EQ(Player->PartColour2[0], 1);
}

// The expected looks are built here with the same SeparatePatt calls the handler's result must
// equal, once on a fresh figure of NPC 2001 and once on the player's own colours. Body type 3
// reads entry 2 of each code group, so only that entry is filled.
TEST_F(StateRoutesTest, WeaponsTintTheLookAgainAfterATransformation)
{
	TableFolder folder;
	std::vector<rItemRec> items(1);
	items[0].Id = 3001;
	items[0].Name = "Blade";
	items[0].Kind = 3;
	for (std::size_t g = 0; g < 4; ++g)
		items[0].LookCodes[g][2] = 123456789; // body type 3
	WriteTable(folder.Dir(), TFItem::Spec, items);
	TFItem table;
	ASSERT_TRUE(table.ReadFile());
	// FItem now points at a local table, so it has to be null again before the test returns. It is
	// set only after the ASSERT, whose early return therefore leaves no dangling pointer.
	FItem = &table;
	Player->BodyType = 3;
	Player->LookSlotAt(3).ItemId = 3001;
	Player->PartColour2.fill(1);
	// This copy is taken before the transformation changes PartColour2; it is the base for the
	// expected look on the way back.
	LookDigits tinted = Player->PartColour2;
	const auto part = static_cast<std::int8_t>(WeaponStyleFor(FItem, 3, 3001));
	// Transformed: only the fourth code, for the saved body type.
	Receive(5, Body(5).U32(Player->Id).U16(2001));
	// A separate figure supplies the plain colours of NPC 2001. The weapon's mode 4 tint is then
	// laid over them with the part worked out for body type 3, although the transformed player's
	// own body type is 0.
	THuman scratch(0);
	scratch.SetNpc(2001);
	LookDigits transformed = scratch.PartColour2;
	SeparatePatt(transformed, 123456789, 4, part);
	EXPECT_EQ(Player->PartColour2, transformed);
	// Back: the saved look, then all four codes.
	Receive(5, Body(5).U32(Player->Id).U16(0));
	for (std::uint32_t mode = 1; mode <= 4; ++mode)
		SeparatePatt(tinted, 123456789, mode, part);
	EXPECT_EQ(Player->PartColour2, tinted);
	FItem = nullptr;
}

// The NPC exists but has action code 0, so the order is accepted without setting the lock. NPC
// number 101 is different: there the message itself fails.
TEST_F(StateRoutesTest, AnNpcActionWithoutFramesDoesNotStart)
{
	TMapNpc &npc = MapNpc.Make(4);
	npc.ActionCode = 0;
	Receive(22, Body(8).U16(4).U8(54));
	EXPECT_EQ(npc.ActionLock, 0);
	EXPECT_EQ(Receive(22, Body(8).U16(101).U8(54)), net::DispatchResult::Failed);
}

// The two request fields the answers fill, read as the running client's families do.
class ItemUseHomeState final : public EmptyHomeItemState {
public:
	// The encoder asks for the slot while it builds the message, so a slot cleared before sending
	// would go out as 0.
	std::int32_t BattleItemSlot() override { return Player->BattleItemSlot; }
};
// Only PlayerRequestByte matters to this test; the other answers are zero or empty.
class ItemUseToolsState final : public net::ToolsSendState {
public:
	std::int32_t GmTarget() override { return 0; }
	std::int32_t PlayerId() override { return 0; }
	std::int32_t GmRecordIndex() override { return 0; }
	net::GmRecord GmRecordAt(std::int32_t) override { return {}; }
	std::string MonitorText() override { return {}; }
	std::string DebugMenuText() override { return {}; }
	std::string BuildingTestText() override { return {}; }
	std::int32_t TransportItemNo() override { return 0; }
	std::uint8_t RequiredTransportKind() override { return 0; }
	std::uint8_t PlayerRequestByte() override { return Player->ItemUseSlot; }
	std::string PartyText() override { return {}; }
	std::string PartyOrderText() override { return {}; }
	std::string ReviewText() override { return {}; }
	std::string SummonText() override { return {}; }
};

TEST_F(StateRoutesTest, ItemUseAnswersSendOrClearTheirSlot)
{
	ItemUseHomeState homeState;
	ItemUseToolsState toolsState;
	// Both states are locals placed in the shared sources, so the test's last lines put the usual
	// home state back and clear the tools pointer.
	connect.Sources().homeItem = &homeState;
	connect.Sources().tools = &toolsState;
	Player->ItemUseSlot = 5;
	Player->AnswerItemUse(true);
	// The player request's encoder writes the slot right after the kind.
	EXPECT_EQ(Sent(), (std::vector<std::string> { "77/5" }));
	// A refusal clears the slot and sends nothing. The count of one sent message further down
	// covers this call, the approval with an empty slot and the battle slot 51.
	Player->AnswerItemUse(false);
	EXPECT_EQ(Player->ItemUseSlot, 0);
	Player->AnswerItemUse(true); // no slot: nothing
	Player->BattleItemSlot = 51;
	Player->AnswerBattleItemUse(true);
	EXPECT_EQ(Sent().size(), 1u);
	// Slot 7 is accepted where 51 was not: the message goes out, the player is marked as having
	// acted and the item as confirmed.
	Player->BattleItemSlot = 7;
	Player->AnswerBattleItemUse(true);
	EXPECT_EQ(Sent().back(), "23/136");
	EXPECT_EQ(walking.log.back(), "acted");
	EXPECT_EQ(Player->BattleItemConfirmed, 1);
	Player->AnswerBattleItemUse(false);
	EXPECT_EQ(Player->BattleItemSlot, 0);
	// 0x17 and 0x88 are 23 and 136, followed by slot 7. It is still the last body after the
	// refusal, so the refusal only cleared the field.
	EXPECT_EQ(sink.bodies.back(), std::string("\x17\x88\x07", 3));
	connect.Sources().homeItem = &home;
	connect.Sources().tools = nullptr;
}

TEST_F(StateRoutesTest, DisplayFlagsAndValuesByIdSkipUnknownIds)
{
	TPlayers &a = AddOther(1, 50);
	// The body is a list of id and value pairs. Player 50's value 3 is stored as 1, and the pair
	// for 99, whom nobody added, is passed over.
	Receive(5, Body(19).U32(50).U8(3).U32(99).U8(1));
	Receive(5, Body(20).U32(Player->Id).U8(1));
	Receive(25, Body(15).U32(Player->Id).U16(321));
	EXPECT_EQ(a.DisplayFlagA, 1);
	EXPECT_EQ(Player->DisplayFlagB, 1);
	EXPECT_EQ(Player->DisplayValue, 321);
}

// One table of 23/57 codes: their lines and the switches they turn.
TEST_F(StateRoutesTest, EventAnnouncementsByCode)
{
	struct Case {
		std::uint8_t code;
		std::size_t lines;
		std::string first;
		// An empty function means no switch to check. The lambdas that read flags or walking
		// capture this, while Player is a global and needs no capture.
		std::function<bool()> switched;
	} cases[] = {
		{ 1, 1, "Drops from Skies event has begun. Be fast to get gift boxes!", nullptr },
		{ 31, 1, "Bonus EXP event begun!", nullptr },
		{ 33, 1, "Bonus EXP event begun!", nullptr },
		{ 32, 1, "Bonus EXP event ended!", nullptr },
		{ 34, 1, "Bonus EXP event ended!", nullptr },
		{ 215, 1, "Double EXP event has ended!", nullptr },
		{ 217, 1, "Double EXP event has ended!", nullptr },
		{ 13, 0, "", nullptr },
		{ 100 + 111, 0, "", nullptr },
		{ 25, 1, "", [] { return Player->ChristmasFlag == 1; } },
		{ 26, 1, "Christmas event has ended!", [] { return Player->ChristmasFlag == 0; } },
		{ 45, 1, "", [this] { return flags.Flags[0] == 1; } },
		{ 71, 1, "", [this] { return flags.Flags[1] == 1; } },
		{ 55, 2, "Dragin Boat Festival Mini-games event has begun! Don't miss it out!",
		    [this] { return flags.Flags[2] == 1; } },
		{ 56, 3, "Half-price discount for Mall Mini-games is over!", [this] { return flags.Flags[2] == 0; } },
		{ 207, 1, "", [this] { return flags.Flags[5] == 1; } },
		{ 203, 1, "", [this] { return flags.Flags[6] == 1; } },
		{ 209, 1, "", [this] { return flags.Flags[7] == 1; } },
		{ 75, 1, "", [this] { return walking.log.back() == "training on"; } },
		{ 78, 1, "", [this] { return walking.log.back() == "bags off"; } },
	};
	// The cases share their switches and run in order: 25 turns the Christmas flag on before 26
	// has to turn it off, and 55 does the same for 56. Only the chat is cleared between them, so
	// the log checks look at its last entry.
	for (const Case &c : cases) {
		walking.chat.clear();
		Receive(23, Body(57).U8(c.code));
		EXPECT_EQ(walking.chat.size(), c.lines) << int(c.code);
		// An empty text in a case means that only the number of lines is checked. The test for an
		// empty chat keeps the next line from reading an element that isn't there after a failed
		// count.
		if (!c.first.empty() && !walking.chat.empty()) {
			EXPECT_EQ(walking.chat[0], "0/0 " + c.first) << int(c.code);
		}
		// Calling an empty std::function throws, so cases without a switch must be skipped.
		if (c.switched) {
			EXPECT_TRUE(c.switched()) << int(c.code);
		}
	}
}

TEST_F(StateRoutesTest, MallSwitchesTurnOnlyFromTheirOtherState)
{
	flags.Flags[0] = 1;
	Receive(23, Body(57).U8(45));
	EXPECT_EQ(flags.Flags[0], 1);
	// From 2 the code must change nothing; a handler that wrote its new state without looking at
	// the old one would lose the 2.
	flags.Flags[0] = 2;
	Receive(23, Body(57).U8(46));
	EXPECT_EQ(flags.Flags[0], 2);
}

TEST_F(StateRoutesTest, DataDrivenAndAngelAnnouncements)
{
	Receive(23, Body(57).U8(100).U8(1).U8(7).U16(9).U8(30)); // no fixed action 9: no line
	EXPECT_TRUE(walking.chat.empty());
	// The switch turns although the action had no line to show, so the two do not depend on each
	// other.
	EXPECT_EQ(flags.Flags[5], 1);
	Receive(23, Body(57).U8(100).U8(2).U8(8).U16(5).U8(0));
	EXPECT_EQ(walking.chat, (std::vector<std::string> { "0/0 Action 2" }));
	// The calendar is turned on before the angel message, which has to leave its scene there; code
	// 61 sets that scene back to 0.
	walking.calendar = true;
	Receive(23, Body(57).U8(60).U32(10001));
	EXPECT_EQ(walking.chat.back(),
	    "0/0 Angel Dudu is on branch 1 (Harbour) 2nd anniversary blessing! Please prepare to go (Harbour) got blessed");
	EXPECT_EQ(walking.calendarScene, 10001);
	Receive(23, Body(57).U8(61));
	EXPECT_EQ(walking.calendarScene, 0);
	EXPECT_EQ(Receive(23, Body(57).U8(59).U16(1)), net::DispatchResult::Failed); // the scene id cut short
}

TEST_F(StateRoutesTest, WinnerAndTeamListsMakeTheirLines)
{
	// Three counted lists follow one another, each name led by its length: two names, none, then
	// one. An empty list still makes its line. A name is followed by a comma, and the count closes
	// the line.
	Receive(69, Body(2).U32(2).U32(3).Raw("Ann").U32(2).Raw("Bo").U32(0).U32(1).U32(1).Raw("C"));
	EXPECT_EQ(walking.chat,
	    (std::vector<std::string> {
	        "0/0 First place: Ann,Bo,(2 ", "0/0 Second place: (0 ", "0/0 Third place: C,(1 " }));
	walking.chat.clear();
	// The single line names rank 2 and team 4; the zeros leave no text.
	Receive(37, Body(5).U32(0).U32(1).U32(4).U32(0));
	EXPECT_EQ(walking.chat, (std::vector<std::string> { std::to_string(Player->Id) + "/0 Rank2 :  Rank4Team " }));
	// A count past what the body holds ends the handler before any line.
	walking.chat.clear();
	// The count promises 1000 names and the body holds one. Because lines are made only after
	// reading succeeds, Ann does not appear in a partial list.
	EXPECT_EQ(Receive(69, Body(2).U32(1000).U32(3).Raw("Ann")), net::DispatchResult::Failed);
	EXPECT_TRUE(walking.chat.empty());
}

// Six messages leave four notices and one chat line, so at least one of them shows nothing.
// Notices and chat are kept in separate lists, so their order relative to each other is not
// checked.
TEST_F(StateRoutesTest, GroupBattleAndChallengeCodesShowTheirLinesOrNotices)
{
	Receive(69, Body(1).U8(55));
	Receive(69, Body(1).U8(64));
	Receive(69, Body(1).U8(20));
	Receive(69, Body(1).U8(26));
	Receive(69, Body(3).U8(9));
	Receive(37, Body(3).U8(7));
	EXPECT_EQ(walking.log,
	    (std::vector<std::string> { "notice Interserver PVP level limit is 30 2000",
	        "notice Interserver PVP level limit is 30 2000", "notice PVP matchmaking... 0",
	        "notice Quenvar 4P Challenge can't delete char 2000" }));
	EXPECT_EQ(walking.chat, (std::vector<std::string> { "0/0 \"Chaos Ring\" has started. Come join it!" }));
	// This code comes after the comparisons, so only the flag it sets is looked at.
	Receive(69, Body(1).U8(67));
	EXPECT_EQ(Player->InterServerEnded, 1);
}

TEST_F(StateRoutesTest, ABouquetFromAnUnregisteredPlayerShowsNothing)
{
	// The registry is empty, so id 50 has no name to show and no line appears. It is a local,
	// which is why the global pointer is cleared at the end.
	TWHumManage registry;
	WHumManage = &registry;
	Receive(25, Body(32).U32(50));
	EXPECT_TRUE(walking.chat.empty());
	// The two result codes go different ways, one to the chat and one to a notice, and the chat
	// still lacks any line from the bouquet of player 50.
	Receive(25, Body(31).U8(1));
	Receive(25, Body(31).U8(3));
	EXPECT_EQ(walking.chat, (std::vector<std::string> { "0/10 Bouquet delivered" }));
	EXPECT_EQ(walking.log, (std::vector<std::string> { "notice Low on gold 1500" }));
	WHumManage = nullptr;
}

} // namespace
} // namespace orvel::test
