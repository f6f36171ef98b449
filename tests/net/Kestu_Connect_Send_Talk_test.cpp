// Tests of the social text, partner command, NPC talk, account check, scene NPC
// report and task messages.
#include <map>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Talk.h"
#include "net/SendFixture.h"
#include "platform/TextCodec.h"

namespace orvel::net {
namespace {

using test::Hex;

// Source for the talk, partner, account, NPC report and task messages. Its fields hold the player,
// army and NPC facts that decide whether a talk is sent, refused with a notice or preceded by
// another body.
class FakeTalk : public TalkSendState {
public:
	std::int32_t EmotionPartnerNo() override { return 3; }
	std::string EmotionPartnerText() override { return "ok"; }
	std::int32_t TeamFormPartnerNo() override { return partnerNo; }
	std::string CageRequest() override { return Hex("02 09"); }
	TalkRequest Talk() override { return talk; }
	std::string AllyArmyName() override { return allyArmy; }
	void SetTalkPending() override { ++pendingSets; }
	std::int32_t NpcCount() override { return npcCount; }
	MapNpcEntry NpcAt(std::int32_t index) override
	{
		// Looks up without inserting: an index the test did not list yields an empty entry, and
		// the map stays as the test set it.
		auto it = npcs.find(index);
		return it == npcs.end() ? MapNpcEntry {} : it->second;
	}
	std::int32_t PlayerId() override { return playerId; }
	std::string PlayerArmyName() override { return armyName; }
	std::int32_t PlayerTeamId() override { return teamId; }
	std::int32_t BlessingMarkFlag() override { return blessingFlag; }
	// Ignores which flag is asked for; the cases set the flag number and the answer separately.
	bool PlayerHasMarkFlag(std::int32_t) override { return hasBlessing; }
	std::uint8_t InArmy() override { return inArmy; }
	std::int32_t ArmyLeaderId() override { return leaderId; }
	std::string IdPwAccountText() override { return "AB1"; }
	std::string IdPwPasswordText() override { return ""; }
	std::string MissionTaskText() override { return taskText; }
	std::string MissionStepText() override { return stepText; }

	// Wider than 16 bits on purpose: 19/1 sends 45 23 01 00, 19/5 and 19/8 cut it to 45 23, and
	// PutInBattle rejects it.
	std::int32_t partnerNo = 0x12345;
	// In order: the sub byte of a talk, the NPC index, the sub byte and value of 20/4, the map
	// number, and the byte of 20/9 (21 is 15 hex).
	TalkRequest talk { 2, 5, 8, 0x0304, 100, 21 };
	// A single blank, not an empty string, means that there is no ally army.
	std::string allyArmy = " ";
	int pendingSets = 0;
	std::int32_t npcCount = 0;
	std::map<std::int32_t, MapNpcEntry> npcs;
	std::int32_t playerId = 5000;
	std::string armyName = "Red";
	std::int32_t teamId = 0;
	std::int32_t blessingFlag = 0;
	bool hasBlessing = false;
	std::uint8_t inArmy = 0;
	std::int32_t leaderId = 0;
	std::string taskText = "70000";
	std::string stepText = "258";
};

class TalkMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		connect.Sources().talk = &state;
	}
	// Sets up a talk to NPC index 5 on the sanctuary map.
	void OnAllyMap(std::int32_t npcId)
	{
		// Map 11197 is where the army rules apply. The first value makes the talk body start with
		// 14 01.
		state.talk = { 1, 5, 0, 0, 11197, 0 };
		state.npcs[5] = { npcId, 0 };
	}
	FakeTalk state;
};

TEST_F(TalkMessages, SubCodesOfKinds18To21And24)
{
	// The account row shows two length-prefixed texts: 03 41 42 31, then 00 for the empty
	// password. In the task rows 70000 is cut to two bytes (70 11) and 258 to one (02).
	CheckSends({
	    { 18, 1, Hex("12 01 03 00 00 00 6F 6B") },
	    { 18, 2, "" },
	    { 19, 1, Hex("13 01 45 23 01 00") },
	    { 19, 2, Hex("13 02") },
	    { 19, 5, Hex("13 05 45 23") }, // low 16 bits
	    { 19, 7, Hex("13 07 02 09") },
	    { 19, 8, Hex("13 08 45 23") },
	    { 19, 0, "" },
	    { 19, 3, "" },
	    { 19, 9, "" },
	    { 20, 4, Hex("14 08 04 03") }, // the event manager's sub byte
	    { 20, 6, Hex("14 06") },
	    { 20, 9, Hex("14 09 15") },
	    { 20, 5, "" },
	    { 20, 7, "" },
	    { 20, 8, "" },
	    { 21, 1, Hex("15 01 03 41 42 31 00") },
	    { 21, 4, Hex("15 04 03 41 42 31 00") },
	    { 21, 0, "" },
	    { 21, 5, "" },
	    { 24, 1, Hex("18 01 70 11 02") }, // editors read as integers, then cut
	    { 24, 6, Hex("18 06 70 11 02") },
	    { 24, 4, Hex("18 04") },
	    { 24, 5, Hex("18 05") },
	    { 24, 0, "" },
	    { 24, 7, "" },
	});
	EXPECT_EQ(state.pendingSets, 2); // after 20/4 and 20/6, not after 20/9
	// 0x12345 does not fit in 16 bits, and this sub-code raises instead of cutting. The largest
	// value that fits, 65535, is sent further down.
	EXPECT_THROW(connect.SendMessage(MsgKind::PartnerCommand, PartnerCommandSub::PutInBattle), RangeError);
	// Text with a trailing letter is not a number, so the conversion raises instead of sending the
	// leading 12.
	state.taskText = "12a";
	EXPECT_THROW(connect.SendMessage(MsgKind::Task, TaskSub::Mission), ConvertError);
	state.partnerNo = 65535;
	// A leading blank and a minus sign are accepted; -1 cut to 16 bits gives FF FF.
	state.taskText = " -1";
	CheckSends({ { 19, 4, Hex("13 04 FF FF") }, { 24, 3, Hex("18 03 FF FF 02") } });
}

TEST_F(TalkMessages, TalkSendsTheManagersSubByteAndMarksTheTalkPending)
{
	// Sub-codes 1 and 3 give the same body, because its second byte is taken from the talk request
	// (2) and not from the sub-code.
	CheckSends({ { 20, 1, Hex("14 02 05 00") }, { 20, 3, Hex("14 02 05 00") } });
	EXPECT_EQ(state.pendingSets, 2);
	state.playerId = 4500300; // a game-master character talks to nobody
	CheckSends({ { 20, 1, "" } });
	EXPECT_EQ(state.pendingSets, 2);
	EXPECT_TRUE(notice.shown.empty());
}

TEST_F(TalkMessages, SanctuaryMapArmyRules)
{
	const std::string notAlly = platform::Utf8ToBig5("同盟軍團成員僅能參戰");
	const std::string noBlessing = platform::Utf8ToBig5("該軍團軍團長尚未領取軍團祝福丸，故無法進行活動");
	// Ten and 23 characters at two bytes each. The sizes are checked first, so a text that failed
	// to convert stops the test here and not as a confusing mismatch in the cases.
	ASSERT_EQ(notAlly.size(), 20u);
	ASSERT_EQ(noBlessing.size(), 46u);
	const std::string talkBody = Hex("14 01 05 00");
	// Extra body expected ahead of the talk when the player is in a team and the NPC is not one of
	// the free ones.
	const std::string marker = Hex("27 3B");
	struct Case {
		const char *what;
		std::int32_t npcId;
		std::string allyArmy;
		std::int32_t teamId;
		std::int32_t blessingFlag;
		bool hasBlessing;
		std::int32_t leaderId;
		std::vector<std::string> sent;
		std::string shown;
	};
	// The player's army is "Red", so "Blue" is refused and "Red" goes on to the blessing rule.
	// That rule refuses when the mark has a flag, the player lacks it and is not the leader (id
	// 5000). The three free NPC numbers skip these rules. The team marker goes out before the
	// blessing check, so it is sent even when the talk is then refused.
	const std::vector<Case> cases = {
		{ "other army", 1, "Blue", 0, 0, false, 0, {}, notAlly },
		{ "other army, free NPC", 13047, "Blue", 0, 0, false, 0, { talkBody }, "" },
		{ "no ally army", 1, " ", 0, 0, false, 0, { talkBody }, "" },
		{ "in a team", 1, " ", 9, 0, false, 0, { marker, talkBody }, "" },
		{ "in a team, free NPC", 13058, " ", 9, 0, false, 0, { talkBody }, "" },
		{ "no blessing yet", 1, "Red", 0, 40, false, 0, {}, noBlessing },
		{ "no blessing, in a team", 1, "Red", 9, 40, false, 0, { marker }, noBlessing },
		{ "no blessing, third free NPC", 13059, "Red", 0, 40, false, 0, { talkBody }, "" },
		{ "blessing held", 1, "Red", 0, 40, true, 0, { talkBody }, "" },
		{ "player leads the army", 1, "Red", 0, 40, false, 5000, { talkBody }, "" },
		{ "mark has no flag", 1, "Red", 0, 0, false, 0, { talkBody }, "" },
	};
	for (const auto &c : cases) {
		// The recorders and the fields a case depends on are set again per row, so the order of
		// the cases does not matter.
		sink.bodies.clear();
		notice.shown.clear();
		OnAllyMap(c.npcId);
		state.allyArmy = c.allyArmy;
		state.teamId = c.teamId;
		state.blessingFlag = c.blessingFlag;
		state.hasBlessing = c.hasBlessing;
		state.inArmy = 1;
		state.leaderId = c.leaderId;
		state.pendingSets = 0;
		connect.SendMessage(MsgKind::NpcTalk, NpcTalkSub::Talk);
		std::vector<std::string> sent;
		for (const auto &b : c.sent)
			sent.push_back(test::ToHex(b));
		EXPECT_EQ(SentHex(), sent) << c.what;
		if (c.shown.empty()) {
			EXPECT_TRUE(notice.shown.empty()) << c.what;
		} else {
			ASSERT_EQ(notice.shown.size(), 1u) << c.what;
			EXPECT_EQ(notice.shown[0], std::make_pair(c.shown, 2000)) << c.what;
		}
		// The talk is marked pending when its body goes out, not when a notice refuses it, even if
		// the team marker was already sent.
		EXPECT_EQ(state.pendingSets, c.shown.empty() ? 1 : 0) << c.what;
	}
}

TEST_F(TalkMessages, SanctuaryTalkToAnNpcIndexPast100Raises)
{
	// On this map the rules need the NPC's entry, and 101 lies one past the last index allowed, so
	// the lookup raises before a body is sent.
	state.talk = { 1, 101, 0, 0, 11197, 0 };
	EXPECT_THROW(connect.SendMessage(MsgKind::NpcTalk, NpcTalkSub::Talk), RangeError);
	state.talk.talkMapNo = 12000; // elsewhere the index is only sent
	connect.SendMessage(MsgKind::NpcTalk, NpcTalkSub::Talk);
	EXPECT_EQ(SentHex(), Expect({ Hex("14 01 65 00") }));
}

TEST_F(TalkMessages, SceneNpcReportQueuesOneBodyPerMarkedNpc)
{
	// The count is inclusive, so index 6 is still read. An NPC is reported when its id lies from
	// 20000 to 20999 and its mark is set: entry 2 fails on the mark, 3 and 4 on the id, and 5 has
	// no entry.
	state.npcCount = 6;
	state.npcs
	    = { { 1, { 20000, 1 } }, { 2, { 20999, 0 } }, { 3, { 21000, 1 } }, { 4, { 19999, 1 } }, { 6, { 20500, 1 } } };
	connect.SendMessage(MsgKind::SceneNpcReport, SceneNpcReportSub::Report);
	EXPECT_EQ(SentHex(), Expect({ Hex("16 01 01 00 00"), Hex("16 01 06 00 00") }));

	sink.bodies.clear();
	// A zero or negative count must simply report nothing, and so must sub-code 2 of this kind.
	state.npcCount = 0;
	connect.SendMessage(MsgKind::SceneNpcReport, SceneNpcReportSub::Report);
	state.npcCount = -3;
	connect.SendMessage(MsgKind::SceneNpcReport, SceneNpcReportSub::Report);
	connect.SendMessage(22, 2, 0);
	EXPECT_TRUE(sink.bodies.empty());

	// Index 100 is the last one allowed, so its body (64 hex) is sent and then 101 raises. Bodies
	// already sent are not taken back.
	state.npcCount = 120; // past the table: the lower entries go, then the error
	state.npcs = { { 100, { 20001, 1 } } };
	EXPECT_THROW(connect.SendMessage(MsgKind::SceneNpcReport, SceneNpcReportSub::Report), RangeError);
	EXPECT_EQ(SentHex(), Expect({ Hex("16 01 64 00 00") }));
}

} // namespace
} // namespace orvel::net
