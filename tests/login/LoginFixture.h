// The login windows against a recording send queue, a host that records what the road
// asks of the main window, a fake clock and a game folder of its own.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "login/CreateCharacterForm.h"
#include "login/Jarvo_IDPassored.h"
#include "login/Jarvo_SelectCharacter.h"
#include "login/Jarvo_SelectServer.h"
#include "login/LoginHost.h"
#include "login/LoginRoad.h"
#include "login/LoginState.h"
#include "login/PhoneLockForm.h"
#include "login/RolePasswordForm.h"
#include "login/TestAccountForm.h"
#include "net/SendFixture.h"
#include "platform/Clock.h"
#include "support/NeutralLoginHost.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel::login::testing {

// Replaces the login code's surroundings with recorders, so a test can drive the real windows and
// read back what they asked for. Calls to the host end up in lists, counters and flags, and bytes
// that are sent end up in the sink, which the tests compare as hex text. In the other direction,
// server bodies go through the connection's dispatcher to the routes set up before each test. The
// host, clock and connection are reached through global pointers, so they are installed before a
// test body runs and removed after it.
class RecordingHost final : public orvel::test::NeutralLoginHost {
public:
	void OpenGameSocket(std::string_view address) override
	{
		opened.emplace_back(address);
		// The socket counts as open at once, with no connect step between, so a caller that asks
		// right afterwards sees a live connection. Closing clears only this flag; the address
		// stays in the list.
		gameOpen = true;
	}
	void CloseGameSocket() override { gameOpen = false; }
	bool GameSocketOpen() const override { return gameOpen; }
	void ClearSendQueue() override { ++queueCleared; }
	void OpenStatusSocket(std::string_view address) override { statusOpened.emplace_back(address); }
	void CloseStatusSocket() override { }
	bool StatusSocketOpen() const override { return false; }
	void Notice(std::string_view text, int ms) override { notices.emplace_back(std::string(text), ms); }
	void DialogueText(std::string_view text, int ms) override { dialogue.emplace_back(std::string(text), ms); }
	// Steps are stored and not run, whatever the clock says; a test that wants one must call it
	// from the list.
	void After(std::uint32_t ms, std::function<void()> step) override { later.emplace_back(ms, std::move(step)); }
	void Ask(std::string_view text, std::function<void()> yes) override
	{
		asked.emplace_back(text);
		// The yes step runs inside the call, so answerYes must be set before the action that asks.
		// With false only the question is recorded.
		if (answerYes) yes();
	}
	std::vector<std::string> asked;
	bool answerYes = true;
	void Choose(std::string_view title, std::string_view lines, std::function<void(int)> chosen) override
	{
		choices.emplace_back(std::string(title) + "|" + std::string(lines));
		choose = std::move(chosen);
	}
	std::vector<std::string> choices;
	// Holds the callback of the latest Choose or NoticeChoices, and a newer one replaces it. A
	// test answers by calling it with a row counted from 0; before any question it is empty, and
	// calling it throws.
	std::function<void(int)> choose;
	void SetDelayedAction(std::uint8_t action) override { delayedAction = action; }
	bool NameAllowed(std::string_view name) const override { return name != "Badword"; }
	bool NameWordsAllowed(std::string_view name) const override { return name != "Badword"; }
	bool PlainNameLogin() const override { return plainName; }
	std::int32_t RenameItemSlot() const override { return 0; }
	std::string RenameText() const override { return {}; }
	void CloseProgram() override { closed = true; }
	void DrawRoleFigures(std::uint8_t slot, const RoleRecord &, const RolePreview &preview) override
	{
		// The slot indexes the array directly and unchecked, so it must be 0 to 2. A test finds -1
		// where no figure was drawn.
		figureLooks[slot] = preview.lookCode;
	}
	std::array<int, 3> figureLooks { -1, -1, -1 }; // the look code each slot's figure was drawn with
	void StopTitleMusic() override { ++titleMusicStops; }
	void ClearHouseUtensils() override { ++utensilClears; }
	void NoticeChoices(std::string_view text, std::string_view lines, std::function<void(int)> chosen) override
	{
		noticeChoices.emplace_back(std::string(text) + "|" + std::string(lines));
		choose = std::move(chosen);
	}
	void OpenWebWindow() override { ++webWindows; }
	void AdvanceLoginBackground() override { ++backgroundSteps; }
	int titleMusicStops = 0, utensilClears = 0, webWindows = 0, backgroundSteps = 0;
	std::vector<std::string> noticeChoices;

	std::vector<std::string> opened, statusOpened;
	bool gameOpen = false;
	int queueCleared = 0;
	std::vector<std::pair<std::string, int>> notices, dialogue;
	std::vector<std::pair<std::uint32_t, std::function<void()>>> later;
	std::uint8_t delayedAction = 0;
	bool plainName = false;
	bool closed = false;
};

class LoginTest : public ::testing::Test {
protected:
	// GoogleTest constructs the fixture's members first, so the window constructors have already
	// run when the host is installed here.
	void SetUp() override
	{
		ResetLoginState();
		platform::SetClock(&clock);
		SetLoginHost(&host);
		net::FConnect = &connect;
		net::MaySend = 1;
		InstallLoginSendStates(&connect);
		RegisterLoginRoutes(connect.Receiver());
	}
	// Runs before the members are destroyed, so no global is left pointing at a dead one. A
	// derived fixture that overrides this must still call it.
	void TearDown() override
	{
		net::FConnect = nullptr;
		SetLoginHost(nullptr);
		platform::SetClock(nullptr);
		ResetLoginState();
	}
	// A server body, kind byte first, through the dispatcher.
	void Receive(std::string_view body) { connect.ReceiveMessage(static_cast<std::uint8_t>(body[0]), body.substr(1)); }
	// An index past the end gives an empty string, so a missing message fails the comparison
	// instead of reading out of bounds.
	std::string Sent(std::size_t i) const { return i < sink.bodies.size() ? test::ToHex(sink.bodies[i]) : ""; }
	std::string LastSent() const { return sink.bodies.empty() ? "" : test::ToHex(sink.bodies.back()); }
	// Types the account and password and presses the log-in button.
	void LogIn(std::string_view accountText, std::string_view password)
	{
		account.AccountBox->SetText(accountText);
		account.PasswordBox->SetText(password);
		account.Login();
	}

	net::testing::RecordingSink sink;
	net::testing::RecordingNotice notice;
	net::testing::ScriptedRandom random;
	// Members are built in the order declared, so the three it takes must stay above it, as dir
	// must stay above folder.
	net::TFConnect connect { sink, notice, random };
	platform::FakeClock clock { 5000 };
	RecordingHost host;
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	TJarvo_SelectServer servers;
	TJarvo_IDPassored account;
	TJarvo_SelectCharacter characters;
	TWenki_ZabriAccChangePass testAccount;
	TPhoneLockForm phoneLock;
	TZello_InputPwAndDarkPw passwords;
	TZello_CreateCharacter creation;
};

// One character-list record: slot, name, and its 69 bytes with the level first.
inline std::string RoleRecordBytes(std::uint8_t slot, std::string_view name, std::uint8_t level = 10)
{
	// The braces make a string of these two bytes; parentheses would mean a repeat count and a
	// character.
	std::string record { static_cast<char>(slot), static_cast<char>(name.size()) };
	record += name;
	std::string fields(69, '\0');
	// In the whole record the level sits at 2 + the name's length: for "Two" at index 5, with the
	// element at 6 and 74 bytes in all.
	fields[0] = static_cast<char>(level);
	fields[26] = 3; // body type
	fields[29] = 7; // look byte 3
	fields[44] = 9; // job
	return record + fields;
}

} // namespace orvel::login::testing
