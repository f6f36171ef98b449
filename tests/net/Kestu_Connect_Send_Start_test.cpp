// Tests of the connection start, chat, walking and jump messages.
#include <gtest/gtest.h>

#include "net/Kestu_Connect_Send_Start.h"
#include "net/SendFixture.h"
#include "platform/TextCodec.h"

namespace orvel::net {
namespace {

using test::Hex;

// Source for the chat, walk and jump messages. It also records what the sender writes back: lines
// echoed to the player and the last walking target sent.
class FakeStart : public StartSendState {
public:
	// The bar stores its text again before each call.
	std::string TakeChatText() override
	{
		// Lets a test see that the text was taken even when the channel is off and nothing is
		// sent.
		++chatTaken;
		return chatText;
	}
	std::int32_t WhisperTarget() override { return whisperTarget; }
	ChatChannels Channels() override { return channels; }
	bool IsPlayerInCityWar() override { return inCityWar; }
	void SayOwnLine(std::string_view text) override { said.emplace_back(text); }
	WalkState Walk() override { return walk; }
	void SetSentTarget(std::int32_t x, std::int32_t y) override
	{
		// Writing the target back into walk makes the next Walk() report it as sent, which is how
		// a repeated step is recognised.
		walk.sentTargetX = x;
		walk.sentTargetY = y;
	}
	JumpRequest Jump() override { return jump; }

	std::string chatText = "hi";
	int chatTaken = 0;
	std::int32_t whisperTarget = 1234;
	// Default-constructed channels are switched on; the tests rely on this when they reset the
	// field with {}.
	ChatChannels channels;
	bool inCityWar = false;
	std::vector<std::string> said;
	WalkState walk;
	JumpRequest jump;
};

// Calls the encoders directly, without a connection or a source, so edge values can be given that
// the message tests do not use.
TEST(StartEncoders, ExactBodies)
{
	struct Case {
		std::string body;
		std::string expected;
	};
	// Chat text carries no length or terminator, so a zero byte inside it survives; that string
	// needs its explicit size 3. Coordinates are cut to 16 bits: 70000 (0x11170) goes out as 70
	// 11, -1 as FF FF, and 65537 in the jump as 01 00. The whisper target keeps four bytes.
	const Case cases[] = {
		{ EncodeConnectStart(), Hex("00") },
		{ EncodeChat(ChatSub::Local, "hi"), Hex("02 02 68 69") },
		{ EncodeChat(ChatSub::World, ""), Hex("02 01") },
		{ EncodeChat(ChatSub::Alliance, std::string("a\0b", 3)), Hex("02 07 61 00 62") },
		{ EncodeWhisper(1234, "hi"), Hex("02 03 D2 04 00 00 68 69") },
		{ EncodeWhisper(-2, ""), Hex("02 03 FE FF FF FF") },
		{ EncodeWalk(1, { 3, 0x1234, 70000, 9, 0xAB }), Hex("06 01 03 34 12 70 11 09 AB") },
		{ EncodeWalk(2, { 0, -1, 0, 0, 0 }), Hex("06 02 00 FF FF 00 00 00 00") },
		{ EncodeJump({ 10001, 65537, 300 }), Hex("07 11 27 01 00 2C 01") },
	};
	for (const auto &c : cases)
		EXPECT_EQ(test::ToHex(c.body), test::ToHex(c.expected));
}

class StartMessages : public testing::SendTest {
protected:
	void SetUp() override
	{
		SendTest::SetUp();
		// The walk test changes state between sends, so the connection must look at this very
		// object and not at a copy.
		connect.Sources().start = &state;
	}
	FakeStart state;
};

TEST_F(StartMessages, ChatChannelsSendTheBarTextAndEchoWhereTheyShould)
{
	struct Case {
		ChatSub sub;
		std::string expected;
		bool echoed;
	};
	const Case cases[] = {
		{ ChatSub::World, Hex("02 01 68 69"), true },
		{ ChatSub::Local, Hex("02 02 68 69"), true },
		{ ChatSub::Whisper, Hex("02 03 D2 04 00 00 68 69"), false },
		{ ChatSub::GameMaster, Hex("02 04 68 69"), false },
		{ ChatSub::Team, Hex("02 05 68 69"), true },
		{ ChatSub::Guild, Hex("02 06 68 69"), true },
		{ ChatSub::Alliance, Hex("02 07 68 69"), false },
	};
	// Both recorders are emptied per row, so the counts below belong to one channel.
	for (const auto &c : cases) {
		sink.bodies.clear();
		state.said.clear();
		connect.SendMessage(MsgKind::Chat, c.sub);
		EXPECT_EQ(SentHex(), Expect({ c.expected })) << int(c.sub);
		// Whisper, game-master and alliance lines are sent without an echo to the player; the
		// other four channels echo once.
		EXPECT_EQ(state.said.size(), c.echoed ? 1u : 0u) << int(c.sub);
	}
	state.inCityWar = true;
	state.said.clear();
	connect.SendMessage(MsgKind::Chat, ChatSub::Local);
	EXPECT_TRUE(state.said.empty()); // no balloon during a city war
	// Drops the bodies recorded so far, so the empty check below speaks for the two sub-codes just
	// outside 1 to 7.
	sink.bodies.clear();
	connect.SendMessage(MsgKind::Chat, static_cast<ChatSub>(0));
	connect.SendMessage(MsgKind::Chat, static_cast<ChatSub>(8));
	EXPECT_TRUE(sink.bodies.empty());
}

TEST_F(StartMessages, SwitchedOffChannelsRefuseWithTheirText)
{
	struct Case {
		ChatSub sub;
		// A pointer to member lets one loop switch off a different channel per row.
		std::uint8_t ChatChannels::*channel;
		std::string text;
	};
	const Case cases[] = {
		{ ChatSub::World, &ChatChannels::worldOn, "Your World chat is off" },
		{ ChatSub::Local, &ChatChannels::localOn, "Your Local chat is off" },
		{ ChatSub::Whisper, &ChatChannels::whisperOn, "Your Whisper chat is off" },
		{ ChatSub::Team, &ChatChannels::teamOn, "Your Team chat is off" },
		{ ChatSub::Guild, &ChatChannels::guildOn, "您關閉組頻，無法組頻發話" },
	};
	for (const auto &c : cases) {
		// Turns the other channels back on first, so the notice can come from this row's channel
		// alone.
		state.channels = {};
		state.channels.*(c.channel) = 0;
		notice.shown.clear();
		connect.SendMessage(MsgKind::Chat, c.sub);
		ASSERT_EQ(notice.shown.size(), 1u);
		// The table holds UTF-8 but the notice is shown in Big5, so the expected text is converted
		// before comparing. 2000 is the second value passed with each of these notices.
		EXPECT_EQ(notice.shown[0], std::make_pair(platform::Utf8ToBig5(c.text), 2000));
	}
	// The sink was not cleared inside the loop, so this covers the five refused lines together.
	EXPECT_TRUE(sink.bodies.empty());
	EXPECT_TRUE(state.said.empty());
	EXPECT_EQ(state.chatTaken, 5); // a refused line is cleared too
	state.channels = { 0, 0, 0, 0, 0 }; // the game-master and alliance channels have no switch
	connect.SendMessage(MsgKind::Chat, ChatSub::GameMaster);
	connect.SendMessage(MsgKind::Chat, ChatSub::Alliance);
	EXPECT_EQ(sink.bodies.size(), 2u);
}

TEST_F(StartMessages, WalkingSendsEachNewTargetOnce)
{
	// Here 4 is the byte after the sub-code, (100, 200) the target and (0, 0) the target sent
	// last. As the two differ, the first step counts as new.
	state.walk = { 0, 4, 100, 200, 0, 0, 1234, 7 };
	// One value is used per body as its last byte: 5A for the first step, 11 for the stop. The
	// last byte of the third body is not checked.
	random.values = { 0x5A, 0x11 };
	connect.SendMessage(MsgKind::Walk, WalkSub::Step);
	connect.SendMessage(MsgKind::Walk, WalkSub::Step); // same target again
	// check byte: 1234 mod 10 + level 7
	EXPECT_EQ(SentHex(), Expect({ Hex("06 01 04 64 00 C8 00 0B 5A") }));
	// A single draw for two calls shows that the repeated step is dropped before a random number
	// is asked for.
	EXPECT_EQ(random.maxima, std::vector<std::uint8_t> { 255 });

	// The stop must store 90 as the sent target. Without that, the step back to 100 would look
	// like a repeat of the first one and the third body would be missing.
	state.walk.targetX = 90; // a stop where the player stands
	connect.SendMessage(MsgKind::Walk, WalkSub::Stop);
	state.walk.targetX = 100;
	connect.SendMessage(MsgKind::Walk, WalkSub::Step);
	ASSERT_EQ(sink.bodies.size(), 3u);
	EXPECT_EQ(test::ToHex(sink.bodies[1]), test::ToHex(Hex("06 02 04 5A 00 C8 00 0B 11")));
	EXPECT_EQ(state.walk.sentTargetX, 100);

	// A blocked player sends nothing, and the target 5 must not be stored as sent, or the same
	// step would be dropped once the block ends.
	state.walk.moveBlocked = 1;
	state.walk.targetX = 5;
	connect.SendMessage(MsgKind::Walk, WalkSub::Step);
	EXPECT_EQ(sink.bodies.size(), 3u);
	EXPECT_EQ(state.walk.sentTargetX, 100);
}

} // namespace
} // namespace orvel::net
