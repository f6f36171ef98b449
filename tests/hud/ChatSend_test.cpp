// The chat send routine of both input bars: each channel's checks in their order, the
// refusal lines and notices, the world chat's 5-second rule, the two 8-second blocks,
// "/msg", whisper resolution and the filtered echo, against the request bytes built.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeChat.h"
#include "FakeHud.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Lorvi_ChannelForm.h"
#include "hud/TalkMsgForm.h"
#include "hud/WenkiTalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "platform/Clock.h"

namespace orvel {
namespace {

// The interface around one bar: the chat boxes, the channel window and both bars.
struct ChatScene {
	// The two fakes come first: members are destroyed in reverse order, so the fakes outlive the
	// windows and bars built after them.
	test::FakeHud hud;
	test::FakeChat chat;
	// Milliseconds. Time stands still unless a case calls Advance, which makes the limits of 5 and
	// 8 seconds exact.
	platform::FakeClock clock { 100000 };
	std::unique_ptr<TWorldMsgForm> world = std::make_unique<TWorldMsgForm>();
	std::unique_ptr<TTalkMsgForm> main = std::make_unique<TTalkMsgForm>();
	TLorvi_ChannelForm channels;
	TCirva_channelForm applied;
	TWenkiTalkMsgForm pane;
	TJarvo_InputBar bar;
	TWenki_InputBar second;
	bool useSecond = false;

	// One flag picks the bar under test and also tells the chat fake which window is shown, so the
	// two always agree at the start.
	ChatScene(bool separate)
	    : useSecond(separate)
	{
		platform::SetClock(&clock);
		chat.shown = separate;
		// Bob is the one name found on the map. Cat can be reached only as a friend, and Zed not
		// at all.
		chat.onMap["Bob"] = 77;
		// As the world entry leaves them.
		bar.ResetForWorld();
		// After the reset a bar stands on channel 2, which is why the cases for local chat need
		// not choose a channel.
		second.ResetForWorld();
	}
	// The clock is a member and dies with the scene, so the global pointer to it must be dropped
	// first.
	~ChatScene() { platform::SetClock(nullptr); }
	// Both bars are handled through their common base, so each case runs unchanged on either. The
	// cast gives the two branches one type.
	ChatInputLogic &Bar() { return useSecond ? static_cast<ChatInputLogic &>(second) : bar; }
	void Type(std::string_view text) { Bar().EditorBox().SetText(text); }
	void Send(std::string_view text)
	{
		Type(text);
		Bar().SendChat();
	}
	// Reads the main box whichever bar is in use, since the expected lines arrive there from both.
	// An empty box gives "", because there is no item at -1.
	std::string LastLine() const
	{
		return main->Pane->GetCount() == 0 ? std::string {} : main->Pane->GetItem(main->Pane->GetCount() - 1);
	}
};

// One line sent: the state set up before it, the text typed, and everything that must be seen
// afterwards.
struct SendCase {
	const char *name;
	// May send lines and move the clock itself, as the cases about waiting do.
	std::function<void(ChatScene &)> set;
	std::string typed;
	// All requests since the scene was built, in order, including those sent by the set-up.
	std::vector<std::string> sent;
	std::string line; // the main box's last line ("" not checked)
	std::string notice; // the last notice ("" none)
	bool keepsText = false; // the typed line stays in the editor
};

// The cases are functions run later on a new scene, after this function has returned, so the
// helpers are captured by copy and not by reference.
std::vector<SendCase> SendCases()
{
	using test::ChatBody;
	const auto on = [](std::uint8_t channel) { return [channel](ChatScene &s) { s.Bar().Channel = channel; }; };
	// An id of 0 leaves a name in the box without a target, as when the name was typed but never
	// resolved.
	const auto whisperTo = [](std::string name, std::int32_t id) {
		return [name, id](ChatScene &s) {
			s.Bar().Channel = 3;
			s.Bar().NameBox().SetText(name);
			s.Bar().WhisperTarget = id;
		};
	};
	// The bar on a channel that the server's mute holds.
	const auto muted = [](std::uint8_t channel) {
		// Sets the bar's flag and the channel's flag, since neither of them refuses alone.
		return [channel](ChatScene &s) {
			s.Bar().Channel = channel;
			s.Bar().Muted = 1;
			s.chat.muted[channel] = true;
		};
	};
	return {
		{ "not in the game", [](ChatScene &s) { s.chat.inGame = false; }, "hello", {}, "", "", false },
		// World.
		{ "world switch off",
		    [on](ChatScene &s) {
		        on(1)(s);
		        // Entry 5 of the channel window's switches belongs to world chat, although world
		        // is channel 1.
		        s.channels.SwitchOn[5] = false;
		    },
		    "hi", {}, "World chat is off!", "", true },
		{ "world twice with SP 15 or more",
		    [on](ChatScene &s) {
		        on(1)(s);
		        // The first line goes out here and the second only 100 ms later. Both are
		        // expected, so with enough SP there is no wait at all.
		        s.Send("a");
		        s.clock.Advance(100);
		    },
		    "b", { ChatBody(1, "a"), ChatBody(1, "b") }, "(World)Me:b", "", false },
		{ "world 4.9 s apart with SP below 15",
		    [on](ChatScene &s) {
		        on(1)(s);
		        // One below the limit of 15, which brings in the wait between two lines.
		        s.chat.sp = 14;
		        s.Send("a");
		        s.clock.Advance(4900);
		    },
		    "b", { ChatBody(1, "a") }, "(Reminder):Can speak every 5 seconds", "", true },
		{ "world 5 s apart with SP below 15",
		    [on](ChatScene &s) {
		        on(1)(s);
		        s.chat.sp = 14;
		        s.Send("a");
		        // Exactly 5000 ms is already enough, while 4900 ms is refused in the case above.
		        s.clock.Advance(5000);
		    },
		    "b", { ChatBody(1, "a"), ChatBody(1, "b") }, "(World)Me:b", "", false },
		// Local.
		{ "local", on(2), "hello", { ChatBody(2, "hello") }, "(Local)Me:hello", "", false },
		// The server's mute: the bar's flag and the channel's own flag together refuse.
		{ "local muted by the server",
		    [](ChatScene &s) {
		        s.Bar().Muted = 1;
		        s.chat.muted[2] = true;
		    },
		    "hi", {}, "Unable to type", "", true },
		{ "local muted with its switch off",
		    [muted](ChatScene &s) {
		        muted(2)(s);
		        // Entry 1 is local, channel 2, so this list counts from one less than the channel
		        // number. With the mute set as well, the line about the switch shows that local
		        // tests its switch before the mute.
		        s.applied.AppliedChannels[1] = 0;
		    },
		    "hi", {}, "Local chat is off!", "", true },
		{ "local while only world is muted",
		    [](ChatScene &s) {
		        s.Bar().Muted = 1;
		        // The mute is held per channel: the flag of channel 1 does not stop a line on
		        // channel 2.
		        s.chat.muted[1] = true;
		    },
		    "hi", { ChatBody(2, "hi") }, "(Local)Me:hi", "", false },
		{ "a channel flag without the bar's mute", [](ChatScene &s) { s.chat.muted[2] = true; }, "hi",
		    { ChatBody(2, "hi") }, "(Local)Me:hi", "", false },
		{ "local switched off in the channel window", [](ChatScene &s) { s.applied.AppliedChannels[1] = 0; }, "hi", {},
		    "Local chat is off!", "", true },
		{ "local within 8 s of the system block",
		    [](ChatScene &s) {
		        s.Bar().StartSystemBlock();
		        // The block counts from the clock's time at its start, so 7999 ms later it still
		        // holds; the next case is past it at 8001 ms.
		        s.clock.Advance(7999);
		    },
		    "hi", {}, "", "System blocks chat for 8 sec", true },
		{ "local past the system block",
		    [](ChatScene &s) {
		        s.Bar().StartSystemBlock();
		        s.clock.Advance(8001);
		    },
		    "hi", { ChatBody(2, "hi") }, "(Local)Me:hi", "", false },
		{ "local within 8 s of a yell", [](ChatScene &s) { s.Bar().StartGmSpeechBlock(); }, "hi", {}, "",
		    "GM speech blocks chat for 8 sec", true },
		{ "local with the head's beeping item", [](ChatScene &s) { s.chat.head = 22212; }, "hi",
		    { ChatBody(2, "hiBeep") }, "(Local)Me:hiBeep", "", false },
		{ "the filtered echo", [](ChatScene &s) { s.chat.masked = "bad"; }, "so bad", { ChatBody(2, "so ***") },
		    "(Local)Me:so ***", "", false },
		// "/msg".
		{ "/msg with a name in the box", whisperTo("Ann", 0), "/msg Bob hi there", { ChatBody(3, "hi there", 77) },
		    "(GM):WhisperBob", "", false },
		{ "/MSG in capitals", whisperTo("Ann", 0), "/MSG Bob hi", { ChatBody(3, "hi", 77) }, "", "", false },
		{ "/msg with the name box empty", on(2), "/msg Bob hi", {}, "Can't whisper", "", true },
		{ "/msg naming nobody on the map", whisperTo("Ann", 0), "/msg Zed hi", {}, "Can't whisper", "", false },
		{ "/msg written together with the name", on(2), "/msgBob hi", { ChatBody(2, "/msgBob hi") }, "", "", false },
		// Whisper.
		{ "whisper on the blocked map",
		    [whisperTo](ChatScene &s) {
		        // The target is valid and on the map, so the refusal can come only from the map
		        // number.
		        whisperTo("Bob", 77)(s);
		        s.chat.map = 10701;
		    },
		    "hi", {}, "", "Temporarily unavailable here", true },
		{ "whisper with a name but no target", whisperTo("Bob", 0), "hi", {}, "Can't whisper", "", false },
		{ "whisper to a player on the map", whisperTo("Bob", 77), "hi", { ChatBody(3, "hi", 77) }, "", "", false },
		{ "whisper to an online friend",
		    [whisperTo](ChatScene &s) {
		        // Cat is not on the map, so the line gets through by the friend list alone. That
		        // list must be loaded, and its second value is false for a friend who is online.
		        whisperTo("Cat", 88)(s);
		        s.chat.socialLoaded = true;
		        s.chat.friends["Cat"] = { 88, false };
		    },
		    "yo", { ChatBody(3, "yo", 88) }, "", "", false },
		{ "whisper to nobody reachable", whisperTo("Cat", 88), "yo", {}, "This player offline", "", true },
		// The mute comes first on world, after the switch on whisper, after the team, guild or
		// id check on those channels.
		{ "world muted with its switch off",
		    [muted](ChatScene &s) {
		        // Both reasons to refuse are present. "Unable to type" instead of "World chat is
		        // off!" shows that the mute is tested first, the opposite of local.
		        muted(1)(s);
		        s.channels.SwitchOn[5] = false;
		    },
		    "hi", {}, "Unable to type", "", true },
		{ "whisper muted on the blocked map",
		    [muted, whisperTo](ChatScene &s) {
		        // Without the mute this map gives the notice "Temporarily unavailable here". With
		        // it the mute's line comes and no notice, so the mute is tested before the map.
		        whisperTo("Bob", 77)(s);
		        muted(3)(s);
		        s.chat.map = 10701;
		    },
		    "hi", {}, "Unable to type", "", true },
		{ "team muted without a team", muted(4), "t", {}, "(Reminder): Team chat unavailable", "", false },
		{ "team muted in a team",
		    [muted](ChatScene &s) {
		        muted(4)(s);
		        // Being in a team passes the team check, so the mute is reached; in the case above
		        // the missing team answers first.
		        s.chat.inTeam = true;
		    },
		    "t", {}, "Unable to type", "", true },
		{ "guild muted without a guild", muted(5), "g", {}, "(Reminder): Guild chat requires Guild", "", true },
		{ "guild muted in a guild",
		    [muted](ChatScene &s) {
		        muted(5)(s);
		        // Any guild but 0 passes the guild check and lets the mute answer.
		        s.chat.guild = 9;
		    },
		    "g", {}, "Unable to type", "", true },
		{ "alliance muted", muted(6), "a", {}, "Unable to type", "", true },
		{ "game master chat muted for a player", muted(7), "x", {}, "", "GM chat deleted", true },
		{ "game master chat muted for a game master",
		    [muted](ChatScene &s) {
		        muted(7)(s);
		        // Both fakes hold a player id of their own, so they are set together and agree on
		        // who is playing.
		        s.chat.playerId = s.hud.playerId = 150;
		    },
		    "x", {}, "Can't use GM chat", "", true },
		// Team, guild, alliance, game master.
		{ "team without a team", on(4), "t", {}, "(Reminder): Team chat unavailable", "", false },
		{ "team",
		    [on](ChatScene &s) {
		        on(4)(s);
		        // The channel number is not the number in the request: team is channel 4 but sends
		        // 5, guild 5 sends 6, alliance 6 sends 7, and game master 7 sends 4.
		        s.chat.inTeam = true;
		    },
		    "t", { ChatBody(5, "t") }, "", "", false },
		{ "guild without a guild", on(5), "g", {}, "(Reminder): Guild chat requires Guild", "", true },
		{ "guild",
		    [on](ChatScene &s) {
		        on(5)(s);
		        s.chat.guild = 9;
		    },
		    "g", { ChatBody(6, "g") }, "", "", false },
		{ "alliance", on(6), "a", { ChatBody(7, "a") }, "", "", false },
		{ "game master chat of a player", on(7), "x", {}, "", "GM chat deleted", true },
		{ "game master chat of a game master",
		    [on](ChatScene &s) {
		        on(7)(s);
		        s.chat.playerId = s.hud.playerId = 150;
		        // The filter changes only the request here: "*** x" is sent, yet the own line
		        // still reads "bad x". On local the echo shows the masked text.
		        s.chat.masked = "bad";
		    },
		    "bad x", { ChatBody(4, "*** x") }, "(GM)Me:bad x", "", false },
	};
}

// The parameter picks the bar: false for the main one, true for the one of the separate window.
class ChatSendTest : public ::testing::TestWithParam<bool> { };

TEST_P(ChatSendTest, ChannelRulesAndRequests)
{
	for (const SendCase &c : SendCases()) {
		// A new scene for each row, so blocks, mutes, history and the clock do not carry over to
		// the next.
		ChatScene s(GetParam());
		c.set(s);
		// Drops notices raised by the set-up, so that only those of the line under test count. The
		// requests are kept, which is why rows that send during set-up list them too.
		s.chat.notices.clear();
		s.Send(c.typed);
		EXPECT_EQ(s.chat.sink.bodies, c.sent) << c.name;
		if (!c.line.empty()) {
			EXPECT_EQ(s.LastLine(), c.line) << c.name;
		}
		EXPECT_EQ(s.chat.notices.empty() ? std::string {} : s.chat.notices.back().first, c.notice) << c.name;
		// Checks both outcomes: a row either keeps the typed line word for word or leaves the
		// editor empty.
		EXPECT_EQ(s.Bar().EditorBox().Text, c.keepsText ? c.typed : std::string {}) << c.name;
		// The text being prepared for sending must be empty again after a refusal as well as after
		// a success.
		EXPECT_TRUE(s.Bar().SendText.empty()) << c.name;
	}
}

// Gives the two runs readable names in the test report instead of plain numbers.
INSTANTIATE_TEST_SUITE_P(BothBars, ChatSendTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "SeparateBar" : "MainBar"; });

TEST(ChatSend, RefusalsThatChangeTheChannelLeaveTheBarOnLocal)
{
	// Team without a team and guild without a guild. Both fall back to channel 2, although only
	// the guild refusal leaves the typed text in the editor.
	for (const std::uint8_t channel : { 4, 5 }) {
		ChatScene s(false);
		s.bar.Channel = channel;
		s.Send("x");
		EXPECT_EQ(s.bar.Channel, 2) << int(channel);
	}
}

TEST(ChatSend, AWhisperWithoutTargetStillGoesIntoTheHistory)
{
	ChatScene s(false);
	s.bar.Channel = 3;
	s.bar.NameEditor->SetText("Bob");
	// The name is on the map but was never resolved to a target, so nothing is sent. The line is
	// stored all the same and can be called back from the history.
	s.Send("lost");
	// Stops the test on a wrong size, since the next check reads the first entry.
	ASSERT_EQ(s.bar.History.size(), 1u);
	EXPECT_EQ(s.bar.History[0], "lost");
}

TEST(ChatSend, AnUnreachableTargetIsClearedSoTheNextTrySaysCantWhisper)
{
	ChatScene s(false);
	s.bar.Channel = 3;
	s.bar.NameEditor->SetText("Cat");
	// A target that is neither on the map nor a friend, so the first try fails as unreachable and
	// sets the target to 0.
	s.bar.WhisperTarget = 88;
	s.Send("yo");
	EXPECT_EQ(s.bar.WhisperTarget, 0);
	// Sent again without typing, because that refusal keeps "yo" in the editor. With the target
	// now 0 the answer changes to the one for a missing target.
	s.Bar().SendChat();
	EXPECT_EQ(s.LastLine(), "Can't whisper");
}

} // namespace
} // namespace orvel
