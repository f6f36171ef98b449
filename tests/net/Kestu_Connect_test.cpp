// Tests of the message builder's gates: the send flag, the kind table and the
// families whose client state is not wired yet.
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Start.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

// A complete start state with harmless values. With it wired, silence in a test comes from the
// gate or the kind table and not from a missing source.
class GateStart : public StartSendState {
public:
	std::string TakeChatText() override { return "x"; }
	std::int32_t WhisperTarget() override { return 1; }
	ChatChannels Channels() override { return {}; }
	bool IsPlayerInCityWar() override { return false; }
	void SayOwnLine(std::string_view) override { }
	WalkState Walk() override { return { 0, 1, 5, 6, 0, 0, 1, 1 }; }
	void SetSentTarget(std::int32_t, std::int32_t) override { }
	JumpRequest Jump() override { return { 1, 2, 3 }; }
};

class BuilderGates : public testing::SendTest { };

TEST_F(BuilderGates, NothingIsSentBeforeTheFirstConnection)
{
	GateStart start;
	connect.Sources().start = &start;
	// SetUp has already opened the gate, so the test closes it again by hand.
	MaySend = 0;
	for (int kind = 0; kind <= 255; ++kind)
		for (int sub : { 0, 1, 2, 3 })
			connect.SendMessage(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(sub), 0);
	EXPECT_TRUE(sink.bodies.empty());
	// The same builder sends as soon as the flag is set, which shows that the flag alone held the
	// earlier calls back.
	MaySend = 1;
	connect.SendMessage(MsgKind::KeepAlive);
	EXPECT_EQ(SentHex(), Expect({ Hex("C9") }));
}

TEST_F(BuilderGates, KindsWithoutACaseAndKindsAbove201SendNothing)
{
	GateStart start;
	connect.Sources().start = &start;
	// Steps of 17 run from 0 to 255 and so include both ends of the sub range: 16 subs for each
	// kind.
	for (int kind : { 1, 3, 4, 17, 202, 230, 255 })
		for (int sub = 0; sub < 256; sub += 17)
			connect.SendMessage(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(sub), 1);
	EXPECT_TRUE(sink.bodies.empty());
	EXPECT_TRUE(notice.shown.empty());
}

TEST_F(BuilderGates, KindsWithoutSubCodeIgnoreSubAndParamAndCarryNoTerminator)
{
	GateStart start;
	connect.Sources().start = &start;
	connect.SendMessage(0, 9, 77);
	connect.SendMessage(201, 3, -1);
	// The body is built from Jump()'s 1, 2, 3 as little-endian words; neither sub 200 nor param 5
	// shows up in it.
	connect.SendMessage(7, 200, 5);
	EXPECT_EQ(SentHex(), Expect({ Hex("00"), Hex("C9"), Hex("07 01 00 02 00 03 00") }));
}

TEST_F(BuilderGates, AFamilyWithoutItsStateSendsNothingAndSaysSo)
{
	std::vector<std::string> logged;
	// The sink captures a local vector by reference, so the old sink must be back in place before
	// the test returns.
	auto old = base::SetLogSink([&](base::LogLevel, std::string_view text) { logged.emplace_back(text); });
	connect.SendMessage(MsgKind::Chat, ChatSub::Local);
	connect.SendMessage(MsgKind::Walk, WalkSub::Step);
	base::SetLogSink(old);
	EXPECT_TRUE(sink.bodies.empty());
	ASSERT_EQ(logged.size(), 2u);
	// The trailing space keeps "kind 2" from also matching kind 20 or 201.
	EXPECT_NE(logged[0].find("kind 2 "), std::string::npos);
}

TEST_F(BuilderGates, DefaultSecondPasswordIsASetting)
{
	EXPECT_EQ(connect.DefaultSecondPass(), "580946");
	::setenv(DefaultSecondPassVariable, "123123", 1);
	// A second builder is needed because the setting is taken at construction: it keeps the
	// configured value after the variable is removed.
	TFConnect configured(sink, notice, random);
	::unsetenv(DefaultSecondPassVariable);
	EXPECT_EQ(configured.DefaultSecondPass(), "123123");
	::setenv(DefaultSecondPassVariable, "", 1);
	// A variable that is set but empty counts as not set, so the default applies.
	EXPECT_EQ(DefaultSecondPassSetting(), "580946");
	::unsetenv(DefaultSecondPassVariable);
}

} // namespace
} // namespace orvel::net
