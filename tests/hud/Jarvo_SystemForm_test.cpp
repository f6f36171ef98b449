// The system menu window: its "[System]" settings, switches and levels, the ways out of
// the game, the moves between servers and the answers it handles.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeIngame.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/IngameWindows.h"
#include "hud/IngameStart.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/OptionsFile.h"
#include "hud/SystemSwitches.h"
#include "login/LoginState.h"
#include "login/ReconnectRecord.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Files.h"
#include "support/FaultySaveCalls.h"
#include "support/FullDiskSave.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using Sent = std::vector<std::pair<int, int>>;

// Starting from no lines and fresh settings gives a complete section whose "User" is the id, so a
// test can spoil a single key and know that the rest is whole.
std::vector<std::string> FullSystemLines(std::int32_t id) { return WriteSystemSettings({}, id, SystemSettings {}); }

std::vector<std::string> Without(std::vector<std::string> lines, std::string_view keyPrefix)
{
	// Matching by prefix drops a key whatever its value. "[System]" removes the heading line alone
	// and leaves the keys under it in place.
	std::erase_if(lines, [&](const std::string &l) { return l.starts_with(keyPrefix); });
	return lines;
}

std::vector<std::string> With(std::vector<std::string> lines, std::string_view key, std::string_view value)
{
	// The list came in by value, so moving it here leaves the caller's lines as they were and
	// calls can be nested.
	TOptionsFile file(std::move(lines));
	file.Set(key, value);
	return file.Lines();
}

// A load that stops, even on one missing key, reports false and leaves the music switch and level
// at their defaults instead of the values the file holds. The alliance colour is the exception: it
// keeps what the settings had before the load.
TEST(SystemSettingsTest, LoadsStopEarlyIntoTheDefaults)
{
	// What a load that read everything gives beside the defaults: music off, level 7 and
	// alliance colour 8, kept or replaced by the stopped loads.
	std::vector<std::string> edited
	    = With(With(With(FullSystemLines(1000), "musicOn", "2"), "musicVolume", "7"), "ChannelColor6", "8");
	struct Case {
		const char *name;
		// An empty optional is handed on as a null pointer, which is how the load is told that
		// there is no file.
		std::optional<std::vector<std::string>> lines;
		bool done;
		bool humInfo9; // kept as it stood: read from the file when the load got that far
		std::string damage; // what a saved section read in part got
	} cases[] = {
		{ "read whole", edited, true, true, "" },
		{ "missing file", std::nullopt, false, false, "" },
		{ "foreign user", With(edited, "User", "2000"), false, false, "took the defaults (another player's file)" },
		{ "no section", Without(edited, "[System]"), false, false, "" },
		{ "no ChannelColor3", Without(edited, "ChannelColor3"), false, true, "took the defaults (a key is missing)" },
	};
	for (const Case &c : cases) {
		// These three fields start away from what a fresh load gives, so the checks can tell a
		// kept value from one that was reset or read. Levels[8] is 2 here, 8 in the file.
		SystemSettings s;
		s.Levels[8] = 2; // the alliance colour a stopped load keeps
		s.HumInfo.On[8] = false; // and "HumInfo9"
		s.ChatLog = true;
		// The marker shows that the load writes this string even with nothing to report: a whole
		// read and a missing file both turn "unset" into "".
		std::string damage = "unset";
		EXPECT_EQ(ReadSystemSettings(c.lines ? &*c.lines : nullptr, 1000, s, false, &damage), c.done) << c.name;
		EXPECT_EQ(damage, c.damage) << c.name;
		// In the "no ChannelColor3" case the file does hold musicOn=2, yet 1 is expected: what was
		// read before the gap is not left standing here.
		EXPECT_EQ(s.Switches[7], c.done ? 2 : 1) << c.name;
		EXPECT_EQ(s.Levels[1], c.done ? 7 : 5) << c.name;
		EXPECT_EQ(s.Levels[8], c.done ? 8 : 2) << c.name;
		// The 5 of a whole read is what FullSystemLines wrote from fresh settings, so the fresh
		// value and the load default differ for this level.
		EXPECT_EQ(s.Levels[6], c.done ? 5 : 4) << c.name; // the guild colour's load default is 4
		EXPECT_EQ(s.HumInfo.On[8], c.humInfo9) << c.name;
		EXPECT_EQ(s.ChatLog, false) << c.name;
	}
}

// The defaults have to be in place before the exception leaves, because a caller that catches it
// goes on with these settings.
TEST(SystemSettingsTest, ABrokenValueGivesTheDefaultsAndEndsTheCaller)
{
	// One value too large for its range, one that is not a number and one below zero; all three
	// take the same way out.
	for (const char *value : { "300", "x1", "-1" }) {
		const std::vector<std::string> lines = With(FullSystemLines(1000), "soundVolume", value);
		SystemSettings s;
		// The broken key is the sound volume, but the music level is checked: 9 going back to 5
		// shows that the reset reaches past the key that failed.
		s.Levels[1] = 9;
		EXPECT_THROW(ReadSystemSettings(&lines, 1000, s, false), std::runtime_error) << value;
		EXPECT_EQ(s.Levels[1], 5) << value;
	}
}

TEST(SystemSettingsTest, TheChatLogSwitchIsReadOnlyWhileTheWindowIsHidden)
{
	const std::vector<std::string> lines = With(FullSystemLines(1000), "SaveChatMessage", "1");
	// Both loads read the same lines, so the last argument, whether the window is visible, is all
	// that can make the results differ.
	SystemSettings hidden, shown;
	ReadSystemSettings(&lines, 1000, hidden, false);
	ReadSystemSettings(&lines, 1000, shown, true);
	EXPECT_TRUE(hidden.ChatLog);
	EXPECT_FALSE(shown.ChatLog);
}

TEST(SystemSettingsTest, SavingKeepsOtherKeysAndFixesTheUser)
{
	// The list starts with another user and no "[System]" heading. Saving must replace the 77, add
	// the heading and leave the "[Talk]" key alone.
	std::vector<std::string> lines { "User=77", "[Talk]", "MsgLines=5" };
	SystemSettings s;
	// Switches hold 1 for on and 2 for off, and index 8 is written as "soundOn".
	s.Switches[8] = 2;
	const std::vector<std::string> out = WriteSystemSettings(lines, 1000, s);
	const TOptionsFile file(out);
	EXPECT_EQ(file.Value("User"), "1000");
	EXPECT_EQ(file.Value("MsgLines"), "5");
	EXPECT_TRUE(file.HasLine("[System]"));
	EXPECT_EQ(file.Value("soundOn"), "2");
	EXPECT_EQ(file.Value("HumInfo11"), "1");
	EXPECT_EQ(file.Value("HighCompoundUse"), "0");
}

// The options file and the chat layout beside it: a save on a full disk or killed halfway
// says it failed and leaves the old file to be read back whole.
TEST(SystemSettingsTest, AFailedSaveLeavesTheOldOptionsFile)
{
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	for (const char *suffix : { ".dat", "_2.dat" }) {
		const std::string name = OptionsFileName(1000, suffix);
		const TOptionsFile old(FullSystemLines(1000));
		ASSERT_TRUE(old.Write(name));
		// The new content differs from the old in one key, so a save that got through in part
		// would show when the lines are compared below.
		const TOptionsFile changed(With(FullSystemLines(1000), "soundOn", "2"));
		// Both disk faults are reported through the return value. The kill further down leaves
		// Write as an exception instead, as no code after it would get to run.
		for (const test::SaveFault fault : { test::SaveFault::DiskFull, test::SaveFault::FullAfterHalf }) {
			test::FaultySaveCalls calls(fault);
			EXPECT_FALSE(changed.Write(name)) << suffix;
		}
		{
			// The inner block ends the faulty calls before the file is read back.
			test::FaultySaveCalls calls(test::SaveFault::Killed);
			EXPECT_THROW(changed.Write(name), test::SaveKilled) << suffix;
		}
		// One read after all three failed saves is enough: had one of them touched the file, the
		// lines would no longer equal the old ones.
		const std::optional<TOptionsFile> read = TOptionsFile::Read(name);
		ASSERT_TRUE(read) << suffix;
		EXPECT_EQ(read->Lines(), old.Lines()) << suffix;
	}
}

// The login state is shared by the whole program, so it is reset before and after each test.
// Otherwise a saved account or the interserver flag from one test would steer the next.
class SystemFormTest : public ::testing::Test {
protected:
	void SetUp() override { login::ResetLoginState(); }
	void TearDown() override { login::ResetLoginState(); }
	test::TempDir dir;
	// Declared after dir because it takes its path. Members are destroyed in reverse order, so the
	// folder setting goes before the directory it names.
	test::ScopedGameFolder folder { dir.Path() };
	// Stands before the windows so that it is built first and outlives them.
	test::FakeIngame game;
	TJarvo_SystemForm form;
	TCirva_channelForm channels;
	TCirva_HuminfoForm info;
};

// Showing the window reloads the settings without pausing or resuming the music; the
// world entry's load (the window hidden) applies the saved music switch.
TEST_F(SystemFormTest, ShowingTheWindowLeavesTheMusicAsItIs)
{
	form.Show();
	form.Settings.Switches[7] = 2;
	form.Hide(); // saves music off
	// The first showing and hiding may have touched the counters; from here they count the second
	// showing alone.
	game.musicPauses = game.musicResumes = 0;
	form.Show();
	EXPECT_EQ(form.Settings.Switches[7], 2);
	EXPECT_EQ(game.musicPauses + game.musicResumes, 0);
	form.Hide();
	// With the window hidden the load acts on what it reads: the saved 2 gives exactly one pause.
	form.LoadSettings();
	EXPECT_EQ(game.musicPauses, 1);
}

TEST_F(SystemFormTest, HidingAWindowWithoutAFileWritesTheWholeSection)
{
	form.Settings.Levels[2] = 3;
	form.Show();
	// Set again because showing the window loads, and a load without a file falls back to the
	// defaults.
	form.Settings.Levels[2] = 3;
	form.Hide();
	const std::optional<TOptionsFile> file = TOptionsFile::Read(OptionsFileName(1000));
	ASSERT_TRUE(file.has_value());
	EXPECT_EQ(file->Value("User"), "1000");
	EXPECT_EQ(file->Value("soundVolume"), "3");
	// The next showing reads them back.
	form.Settings.Levels[2] = 9;
	// The 9 was set after the save and is in no file, so the load replaces it with the saved 3.
	form.Show();
	EXPECT_EQ(form.Settings.Levels[2], 3);
}

TEST_F(SystemFormTest, SavingWritesTheCompoundingWindowsOptions)
{
	// These two keys come from the compounding window, not from the form's own settings: true is
	// written as "1" and the 3 as it is.
	game.compound = { true, 3 };
	form.Show();
	form.Hide();
	const std::optional<TOptionsFile> file = TOptionsFile::Read(OptionsFileName(1000));
	ASSERT_TRUE(file.has_value());
	EXPECT_EQ(file->Value("MiddleCompoundUse"), "1");
	EXPECT_EQ(file->Value("HighCompoundUse"), "3");
}

// The options the window writes at its hiding and the reconnection record, each over an old
// file on a full disk.
TEST_F(SystemFormTest, AFullDiskKeepsTheOldOptionsAndRecordAndIsLogged)
{
	// The first showing and hiding puts a good file on disk, the old one that the failed save must
	// leave. The level is then changed so that the second save has something new to write.
	form.Show();
	form.Hide();
	form.Show();
	form.Settings.Levels[2] = 7;
	test::ExpectFullDiskTold(OptionsFileName(1000), [&] { form.Hide(); });
	login::SystemForm().AutoReconnect = true;
	login::SystemForm().SavedAccount = "OR1001";
	login::SystemForm().SavedPassword = "sample";
	login::SystemForm().SavedCharacterSlot = 1;
	login::SaveConnectFile(1000);
	// The first record was saved with "sample"; the changed password makes the second save differ
	// from what is on disk.
	login::SystemForm().SavedPassword = "other";
	test::ExpectFullDiskTold(login::ReconnectRecordName(1000), [] { login::SaveConnectFile(1000); });
}

TEST_F(SystemFormTest, ColourNumbersOfTwelveOrMoreHaveNoColour)
{
	platform::MakeGameFolder("user");
	EXPECT_TRUE(platform::WriteGameFile(OptionsFileName(1000), ""));
	// 200 fits the setting's range, so the load accepts it and the number stays readable. The
	// limit is applied when the colour is looked up: 11 is the last number that has one.
	TOptionsFile(With(With(FullSystemLines(1000), "ChannelColor1", "200"), "ChannelColor2", "11"))
	    .Write(OptionsFileName(1000));
	form.LoadSettings();
	EXPECT_EQ(SystemChatColourNumber(SystemChat::Local), 200);
	EXPECT_FALSE(SystemChatColour(SystemChat::Local).has_value());
	EXPECT_TRUE(SystemChatColour(SystemChat::Whisper).has_value());
}

// A saved section read in part is noted once with the file's name; one read whole is not.
TEST_F(SystemFormTest, ADamagedSectionIsLoggedOnce)
{
	platform::MakeGameFolder("user");
	const std::string name = OptionsFileName(1000);
	TOptionsFile(With(FullSystemLines(1000), "soundVolume", "300")).Write(name);
	test::LogCapture log;
	// The note is written before the exception leaves the load, so it is in the log although the
	// caller gets no result.
	EXPECT_THROW(form.LoadSettings(), std::runtime_error);
	EXPECT_EQ(log.Take(),
	    std::vector<std::string> { "saved file " + name + " is damaged: took the defaults (a value is no number in its range)" });
	TOptionsFile(FullSystemLines(1000)).Write(name);
	form.LoadSettings();
	// Empty here means two things: the whole read added no line, and the earlier note was not
	// repeated.
	EXPECT_TRUE(log.Take().empty());
}

// Groups 1 and 2, the volumes, stop at 0 and 10. The colour groups run from 1 to 10 and wrap at
// both ends.
TEST_F(SystemFormTest, LevelArrowsStopOrWrapByGroup)
{
	struct Case {
		std::int32_t tag;
		std::uint8_t from, to;
	} cases[] = { { 2, 10, 10 }, { 1, 0, 0 }, { 1, 1, 0 }, { 4, 9, 10 }, { 6, 10, 1 }, { 5, 1, 10 }, { 16, 3, 4 } };
	for (const Case &c : cases) {
		// Two arrows share a group, the odd tag lowering and the even one raising it: tags 1 and 2
		// give group 1, tag 16 gives (16 + 1) / 2 = 8.
		const auto group = static_cast<std::size_t>((c.tag + 1) / 2);
		form.Settings.Levels[group] = c.from;
		form.ArrowClick(c.tag);
		EXPECT_EQ(form.Settings.Levels[group], c.to) << c.tag << " from " << int(c.from);
	}
	form.Settings.Levels[1] = 0;
	// Lowering and then raising is not neutral at the bottom: tag 1 leaves the music level at 0,
	// tag 2 lifts it to 1. From any higher level the pair would end where it began.
	for (const std::int32_t tag : { 1, 3, 2, 4 }) // the main window's activation
		form.ArrowClick(tag);
	EXPECT_EQ(form.Settings.Levels[1], 1);
	EXPECT_EQ(game.musicVolume, -2700);
	EXPECT_EQ(SystemLevelVolume(200), 0); // an edited level plays no louder than full
}

TEST_F(SystemFormTest, SwitchesFlipAndTheServerKeptOnesAreSent)
{
	// Switches 1 and 6 are told to the server as 33/1 and 33/4. Switch 7, the music, acts locally
	// by dropping the volume to -10000.
	form.SwitchClick(1);
	form.SwitchClick(6);
	form.SwitchClick(7);
	EXPECT_EQ(game.sent, (Sent { { 33, 1 }, { 33, 4 } }));
	EXPECT_EQ(form.Settings.Switches[1], 2);
	EXPECT_EQ(game.musicVolume, -10000);
	// A click swaps 1 and 2; any other value is left as it is.
	form.Settings.Switches[2] = 0; // from an edited file: stays
	form.SwitchClick(2);
	EXPECT_EQ(form.Settings.Switches[2], 0);
	// 6 is neither on nor off, and the switch ends at 1.
	form.SetSwitch(4, 6);
	EXPECT_EQ(form.Settings.Switches[4], 1);
	form.SwitchClick(5);
	EXPECT_EQ(form.Settings.Switches[5], 2);
	// This switch lives outside the form and its starting value is not set here, so the test
	// compares before and after.
	const std::uint8_t battle = BattleSwitch;
	form.SwitchClick(20);
	EXPECT_NE(BattleSwitch, battle);
	// Still the two messages from the start: the clicks on 2, 5 and 20 sent nothing.
	EXPECT_EQ(game.sent.size(), 2u);
}

TEST_F(SystemFormTest, TheServersSwitchAnswerSetsSwitchesAndChannels)
{
	// Bit k - 1 stands for channel k: 0xFE clears bit 0, so channel 1 is refused while 2 to 6
	// pass.
	form.ReceiveSwitches(2, 1, 2, 0xFE); // bit 0 off, bits 6 and 7 change nothing
	EXPECT_EQ(form.Settings.Switches[1], 2);
	EXPECT_EQ(form.Settings.Switches[6], 2);
	EXPECT_FALSE(ChatChannelApplied(1));
	for (int k = 2; k <= 6; ++k)
		EXPECT_TRUE(ChatChannelApplied(k)) << k;
}

// The receive side drops a chat line of a switched-off channel: each channel's switch off
// drops its own request sub-code alone (world 1, local 2, whisper 3, team 5, guild 6,
// alliance 7; the game master's 4 always passes).
TEST_F(SystemFormTest, IncomingChatOfASwitchedOffChannelIsDropped)
{
	const std::pair<int, std::uint8_t> channelSub[] = { { 1, 2 }, { 2, 3 }, { 3, 5 }, { 4, 6 }, { 5, 1 }, { 6, 7 } };
	for (const auto &[channel, droppedSub] : channelSub) {
		// Six bits set, less the one of this channel: channel 3 gives 0x3F without 0x04, which is
		// 0x3B.
		channels.SetFromServer(static_cast<std::uint8_t>(0x3F & ~(1u << (channel - 1))));
		// Trying all seven sub-codes shows that the other channels still pass, not just that the
		// right one is dropped.
		for (std::uint8_t sub = 1; sub <= 7; ++sub)
			EXPECT_EQ(ChatSubCodeApplied(sub), sub != droppedSub) << channel << " " << int(sub);
	}
}

// Clicks change an edited copy. Hiding throws it away and the next showing starts from the applied
// channels; confirming applies it, sends 33/3 and closes the window.
TEST_F(SystemFormTest, ConfirmedChannelsSendTheirMaskAndClosingDropsEdits)
{
	channels.Show();
	channels.ChannelClick(1);
	channels.Hide();
	EXPECT_TRUE(ChatChannelApplied(1));
	channels.Show();
	EXPECT_EQ(channels.EditedChannels[1], 1);
	channels.ChannelClick(1);
	channels.Confirm();
	// All six channels on are 63; taking off bit 0 for channel 1 leaves 62.
	EXPECT_EQ(channels.ChannelMask, 62);
	EXPECT_EQ(game.sent, (Sent { { 33, 3 } }));
	EXPECT_FALSE(ChatChannelApplied(1));
	EXPECT_FALSE(channels.Visible);
}

TEST_F(SystemFormTest, LoggingOutSendsBothLeaveMessagesAndEndsAtTheReset)
{
	login::SystemForm().AutoReconnect = true;
	login::SystemForm().SavedAccount = "OR1001";
	login::SystemForm().SavedPassword = "sample";
	// The record has to be on disk first, or its absence after logging out would prove nothing.
	login::SaveConnectFile(1000);
	ASSERT_TRUE(login::ReconnectRecordExists(1000));
	form.ButtonClick(8);
	EXPECT_EQ(game.asked, "Want to log out?");
	// Nothing is sent by the button itself; the test gives the player's answer by running the
	// stored confirmation.
	game.ok();
	EXPECT_EQ(game.sent, (Sent { { 23, 52 }, { 23, 54 } }));
	EXPECT_FALSE(login::ReconnectRecordExists(1000));
	EXPECT_EQ(game.events.back(), "reset");
	// No voice file is set up here, so the leave runs inside the confirmation instead of waiting
	// for the main loop.
	EXPECT_EQ(game.delayed, 0);
}

TEST_F(SystemFormTest, ASpokenLineDelaysTheLeaveToTheMainLoop)
{
	// The names start with "1001", the prefix VoicePrefixFor gives for 0. With a line to speak,
	// confirming sends nothing yet.
	game.voices = { "1001_nm11.ogg", "1001.ogg" };
	form.ButtonClick(8);
	game.ok();
	EXPECT_EQ(game.delayed, 1);
	EXPECT_TRUE(game.sent.empty());
	form.ButtonClick(9);
	EXPECT_EQ(game.asked, "Quit the game?");
	game.ok();
	EXPECT_EQ(game.delayed, 2);
	// With the voice switch off the quit runs at once and closes without asking.
	form.SetSwitch(9, 2);
	form.ButtonClick(9);
	game.ok();
	// Quitting sends 23/54 alone, where logging out sends 23/52 before it. The list holds nothing
	// from the two delayed leaves above.
	EXPECT_EQ(game.sent, (Sent { { 23, 54 } }));
	EXPECT_EQ(game.events.back(), "close");
}

TEST_F(SystemFormTest, CancellingTheLeaveRestoresTheScreen)
{
	form.ButtonClick(8);
	game.cancel();
	EXPECT_TRUE(game.sent.empty());
	EXPECT_EQ(game.events, (std::vector<std::string> { "transition 1", "transition 2" }));
}

TEST_F(SystemFormTest, TheLeaveQuestionWarnsOnTheInterserver)
{
	// The flag changes the question for button 8 but refuses button 12 outright; once it is 0
	// again, button 12 sends 35/9.
	login::SystemForm().InterserverFlag = 1;
	form.ButtonClick(8);
	EXPECT_EQ(game.asked, "Logging out on Interserver PVP will reset number of wins. Sure?");
	form.ButtonClick(12);
	EXPECT_EQ(game.notices.back(), "Doesn't work on Interserver 3000");
	login::SystemForm().InterserverFlag = 0;
	form.ButtonClick(12);
	EXPECT_EQ(game.sent, (Sent { { 35, 9 } }));
}

TEST_F(SystemFormTest, AVoicedPartnerSpeaksTwiceAsOftenAsTheNext)
{
	// Checked before any partner is set: 0 gives the player's own prefix.
	EXPECT_EQ(VoicePrefixFor(0), "1001");
	// Partners sit in slots 3 and 5 with gaps between, yet numbers 1 to 3 reach them. The first
	// takes 1 and 2, the second 3. Voice 4 becomes "2004", and player voice 7 becomes "3007".
	game.partners[3] = IngamePartner { .Id = 5, .NpcVoiceNo = 4 };
	game.partners[5] = IngamePartner { .Id = 6, .NpcPlayerVoiceNo = 7 };
	EXPECT_EQ(VoicePrefixFor(1), "2004");
	EXPECT_EQ(VoicePrefixFor(2), "2004");
	EXPECT_EQ(VoicePrefixFor(3), "3007");
}

// Two cases set a second reason as well, and the earlier one must win: map 10009 over fishing, the
// event over mining.
TEST_F(SystemFormTest, ReturnPointRefusalsComeInTheirOrder)
{
	struct Case {
		// The lambdas capture nothing, so they convert to a plain function pointer.
		void (*set)(IngamePlayer &);
		const char *notice;
	} cases[] = {
		{ [](IngamePlayer &p) { p.MapNo = 10009, p.Fishing = true; }, "External game, can't return 1500" },
		{ [](IngamePlayer &p) { p.MapNo = 10004; }, "Can't return from prison 1500" },
		{ [](IngamePlayer &p) { p.EventFlag = true, p.Mining = true; }, "Can't return during event 1500" },
		{ [](IngamePlayer &p) { p.StallOpen = true; }, "Can't return. Stall open 1500" },
		{ [](IngamePlayer &p) { p.OnVehicle = true; }, "Can't return from vehicle 1500" },
		{ [](IngamePlayer &p) { p.Fishing = true; }, "Fishing. Can't return 2000" },
		{ [](IngamePlayer &p) { p.Collecting = true; }, "Collecting, can't return 2000" },
		{ [](IngamePlayer &p) { p.Mining = true; }, "Can't return when mining 2000" },
	};
	for (const Case &c : cases) {
		// A fresh player for each case, or the flags of the one before would decide the notice.
		game.player = {};
		c.set(game.player);
		form.ButtonClick(4);
		EXPECT_EQ(game.notices.back(), c.notice);
	}
	// Refusals come before the question, so the player is not asked to choose.
	EXPECT_TRUE(game.asked.empty());
}

TEST_F(SystemFormTest, TheReturnPointIsSentOnlyWhenThereIsOne)
{
	form.ButtonClick(4);
	EXPECT_EQ(game.asked, "Choose return point:");
	game.choose(1); // recorded, but none recorded yet
	EXPECT_EQ(game.notices.back(), "Record point saved 2000");
	EXPECT_TRUE(game.sent.empty());
	game.player.TeamState = 2;
	// Choice 0 is stored as return point 1. With TeamState 2, 13/4 goes out ahead of the return
	// request 5/17.
	game.choose(0);
	EXPECT_EQ(game.sent, (Sent { { 13, 4 }, { 5, 17 } }));
	EXPECT_EQ(form.ReturnPoint, 1);
}

// The slot to enter follows from the player's id: 1000 gives slot 1 and 4500001 gives slot 2.
TEST_F(SystemFormTest, MovesBetweenServersWaitAndEnterTheSameSlot)
{
	login::SystemForm().InterserverAddress = "127.0.0.2";
	login::SystemForm().SavedPassword = "sample";
	struct Case {
		std::int32_t id;
		bool there;
		std::uint32_t wait;
		std::uint8_t slot;
		const char *address;
	} cases[] = { { 1000, true, 3000, 1, "127.0.0.2" }, { 4500001, true, 3000, 2, "127.0.0.2" },
		{ 1000, false, 5000, 1, "" } };
	for (const Case &c : cases) {
		game.player.Id = c.id;
		// The login state is carried from case to case, but the messages are cleared so that each
		// move is checked for its own two.
		game.sent.clear();
		if (c.there)
			form.MoveToInterserver(login::SystemForm().InterserverAddress);
		else
			form.MoveBack();
		const login::SystemFormState &s = login::SystemForm();
		EXPECT_EQ(s.ReturnMode, 1) << c.id;
		EXPECT_EQ(s.ReturnDelayMs, c.wait) << c.id;
		EXPECT_EQ(s.CharacterToEnter, c.slot) << c.id;
		EXPECT_EQ(s.ReturnAddress, c.address) << c.id;
		EXPECT_EQ(s.InterserverFlag, c.there ? 1 : 0) << c.id;
		EXPECT_EQ(s.ReturnAccount, "OR1001");
		EXPECT_EQ(s.ReturnPassword, "sample");
		EXPECT_EQ(game.sent, (Sent { { 23, 52 }, { 23, 54 } })) << c.id;
	}
	// The world entry on the interserver keeps the flag; any other address clears it.
	login::SystemForm().ReturnAddress = "127.0.0.2";
	// The move back left the flag at 0, so the 1 comes from the return address matching the
	// interserver's. The address is used up by the call and has to be set again for the next
	// check.
	UpdateInterserverLink();
	EXPECT_EQ(login::SystemForm().InterserverFlag, 1);
	EXPECT_TRUE(login::SystemForm().ReturnAddress.empty());
	login::SystemForm().ReturnAddress = "127.0.0.1";
	UpdateInterserverLink();
	EXPECT_EQ(login::SystemForm().InterserverFlag, 0);
}

TEST_F(SystemFormTest, TheHomeReturnLogsOutWithoutAHomeServer)
{
	// With no home address there is nowhere to move to, so the answer turns into a plain logout:
	// both leave messages go out and no return is pending.
	login::LoginServerAddress.clear();
	form.ReceiveHomeReturn();
	game.ok = nullptr;
	EXPECT_EQ(login::SystemForm().ReturnMode, 0);
	EXPECT_EQ(game.sent, (Sent { { 23, 52 }, { 23, 54 } }));
	game.sent.clear();
	login::LoginServerAddress = "127.0.0.1";
	login::LoginServerNumber = 3;
	login::Player().ServerBase = 7; // the interserver's
	// Now that an address is known, the move is prepared and the server base goes from 7 back to
	// the login server's 3.
	form.ReceiveHomeReturn();
	EXPECT_EQ(login::SystemForm().ReturnMode, 1);
	EXPECT_EQ(login::SystemForm().ReturnAddress, "127.0.0.1");
	EXPECT_EQ(login::SystemForm().InterserverFlag, 1);
	EXPECT_EQ(login::Player().ServerBase, 3);
	// The world entry's character data ends the move whole.
	login::SystemForm().ClearPendingRelogin();
	EXPECT_EQ(login::SystemForm().ReturnMode, 0);
	EXPECT_EQ(login::SystemForm().ReturnTime, 0u);
	EXPECT_EQ(login::SystemForm().CharacterToEnter, 0);
	// 3000 is the resting value of the wait, not 0.
	EXPECT_EQ(login::SystemForm().ReturnDelayMs, 3000u);
}

TEST(MoveRefusalTest, ReasonsShowTheirTexts)
{
	EXPECT_EQ(MoveRefusalText(1), "Server is busy, try again");
	EXPECT_EQ(MoveRefusalText(2), "Doesn't work on Interserver");
	// Only the start is compared, as the text goes on after the day.
	EXPECT_TRUE(MoveRefusalText(3).starts_with("Interserver PVP time:\nFri"));
	EXPECT_EQ(MoveRefusalText(4), "Intersrv event suspended");
	// A reason without a text of its own falls back to that of reason 1.
	EXPECT_EQ(MoveRefusalText(9), "Server is busy, try again");
}

// The lengths are given apart from the strings, so a test can state ones that do not fit. The body
// is two leading bytes, both lengths with the low byte first, then text and address: 20 is written
// as 14 00 00 00.
std::string ServerPageBody(std::string_view text, std::string_view address, std::int32_t l1, std::int32_t l2)
{
	// Braces make this two bytes with the values 1 and 9; parentheses would give one copy of
	// character 9.
	std::string body { 1, 9 };
	for (const std::int32_t v : { l1, l2 })
		for (int i = 0; i < 4; ++i)
			body.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
	return body + std::string(text) + std::string(address);
}

// Besides the web prefix, both lengths must be usable: an empty text, a negative length, one past
// the end of the body and a body cut off inside the lengths open nothing.
TEST_F(SystemFormTest, TheServersPageOpensOnlyForWebAddresses)
{
	struct Case {
		std::string body;
		bool opens;
	} cases[] = {
		{ ServerPageBody("Top up", "https://pay.example/", 6, 20), true },
		{ ServerPageBody("Top up", "http://pay.example/", 6, 19), true },
		{ ServerPageBody("Top up", "file:///etc/passwd", 6, 18), false },
		{ ServerPageBody("", "https://pay.example/", 0, 20), false },
		{ ServerPageBody("Top up", "https://pay.example/", 6, 2000), false }, // longer than the body
		{ ServerPageBody("Top up", "https://pay.example/", -1, 20), false },
		{ std::string { 1, 9, 6, 0 }, false },
	};
	for (const Case &c : cases) {
		game.events.clear();
		form.OpenServerPage(c.body);
		EXPECT_EQ(!game.events.empty(), c.opens) << c.body.substr(10);
	}
}

TEST_F(SystemFormTest, ADeletedCharactersSettingsGo)
{
	platform::MakeGameFolder("user");
	// The options files of slots 1 and 2 of the same player: the second id is 1000 + 4500000.
	for (const std::int32_t id : { 1000, 4501000 })
		EXPECT_TRUE(platform::WriteGameFile(OptionsFileName(id), "User=1\r\n"));
	// Slot 3 has no file here; the call must pass without touching the other two.
	form.DeleteCharacterSettings(1000, 3);
	form.DeleteCharacterSettings(1000, 2);
	EXPECT_TRUE(platform::GameFileExists(OptionsFileName(1000)));
	EXPECT_FALSE(platform::GameFileExists(OptionsFileName(4501000)));
	form.DeleteCharacterSettings(1000, 1);
	EXPECT_FALSE(platform::GameFileExists(OptionsFileName(1000)));
}

// 35/2: the result byte, then the slot. Only a deletion removes the slot's options file;
// the refusals are told.
TEST_F(SystemFormTest, TheDeletionAnswerTellsItsResultAndRemovesOnlyADeletedSlotsFile)
{
	net::ReceiveDispatcher dispatcher;
	RegisterIngameRoutes(dispatcher.Registry());
	// The registered route reaches the window through this shared pointer, so it must be set
	// before the first message is dispatched.
	IngameWindows().SystemForm = &form;
	platform::MakeGameFolder("user");
	for (const std::int32_t id : { 1000, 4501000 })
		EXPECT_TRUE(platform::WriteGameFile(OptionsFileName(id), "User=1\r\n"));
	struct Case {
		// For 35/2 the bytes are sub-code, result, slot. Results 2 and 3 share the password text,
		// 4 is a failure and 1 a deletion.
		std::string rest; // sub-code first
		const char *notice;
	} const cases[] = {
		{ std::string { 2, 2, 2 }, "Delete password error 2000" },
		{ std::string { 2, 3, 2 }, "Delete password error 2000" },
		{ std::string { 2, 4, 2 }, "Delete failed 2000" },
		{ std::string { 2, 1, 3 }, "Delete success 2000" },
	};
	for (const Case &c : cases) {
		game.notices.clear();
		dispatcher.ReceiveMessage(35, c.rest);
		EXPECT_EQ(game.notices, std::vector<std::string> { c.notice }) << int(c.rest[1]);
		// The last case is a success for slot 3, so slot 2's file must outlast it as well as the
		// refusals.
		EXPECT_TRUE(platform::GameFileExists(OptionsFileName(4501000))) << int(c.rest[1]);
	}
	dispatcher.ReceiveMessage(35, std::string { 2, 1, 2 });
	EXPECT_FALSE(platform::GameFileExists(OptionsFileName(4501000)));
	EXPECT_TRUE(platform::GameFileExists(OptionsFileName(1000))) << "slot 2 deleted: slot 1's file stays";
	// The form ends with this test; left set, the shared pointer would lead later tests to a
	// destroyed window.
	IngameWindows().SystemForm = nullptr;
}

} // namespace
} // namespace orvel
