// The system window's ways out of the game: the return point, logging out, quitting and
// the moves between servers.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "hud/IngameStart.h"
#include "hud/IngameWorld.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/SystemSwitches.h"
#include "login/LoginState.h"
#include "login/PhoneLockForm.h"
#include "login/ReconnectRecord.h"

namespace orvel {

namespace {

// Takes the player out of the map, the session or the server. Logging out and quitting start in
// AskLeave, which draws a speaker, keeps its voice prefix and asks; a yes runs through timed sound
// stops to ReturnToSelect or QuitGame, a no to CancelLeave, and all of them reuse that prefix.
// Moves between servers first fill the login's shared state with account, address and wait, then
// take the logout path. A return point is the lighter way: a refusal check, a choice of two, then
// messages to the server.
constexpr std::uint8_t kLeaveReturnKind = 5;
constexpr std::uint8_t kLeaveReturnPointSub = 17;
constexpr std::uint8_t kLeaveAutoReturnSub = 8;
constexpr std::uint8_t kLeaveTeamKind = 13;
constexpr std::uint8_t kLeaveLeaveTeamSub = 4;
constexpr std::uint8_t kLeaveItemKind = 23;
constexpr std::uint8_t kLeaveLogoutSub = 52;
constexpr std::uint8_t kLeaveLeaveSub = 54;
constexpr std::uint32_t kLeaveLeaveStepMs = 50;
constexpr std::uint32_t kLeaveToInterserverWaitMs = 3000;
constexpr std::uint32_t kLeaveBackWaitMs = 5000;
// Ids from here up count as slot 2 in MoveSlot. DeleteCharacterSettings adds the same 4500000 to a
// slot 2 id, so the two numbers must stay equal.
constexpr std::int32_t kLeaveSecondSlotIds = 4500000;

// Pads to at least two digits: 7 gives "07", while 123 stays "123".
std::string TwoDigits(std::uint8_t n)
{
	char text[8];
	std::snprintf(text, sizeof text, "%.2d", n);
	return text;
}

// Prefix "1007" with suffix "_nm31" gives "1007_nm31.ogg"; quitting passes an empty suffix and
// gets "1007.ogg".
std::string LeaveVoice(std::string_view prefix, std::string_view suffix)
{
	return std::string(prefix) + std::string(suffix) + ".ogg";
}

} // namespace

std::string_view MoveRefusalText(std::uint8_t reason)
{
	switch (reason) {
	case 2:
		return "Doesn't work on Interserver";
	case 3:
		return "Interserver PVP time:\nFri 10:00 to 11:00 PM\nSat 3:00 to 5:00 PM\nSun 3:00 to 5:00 PM";
	case 4:
		return "Intersrv event suspended";
	default:
		return "Server is busy, try again";
	}
}

// The table is in order of precedence: several tests may hold at once and the first one wins, so a
// house map is reported before an open stall. Building the table evaluates every condition before
// the loop looks at the first.
std::optional<ReturnRefusal> ReturnPointRefusal()
{
	const IngameWorld &game = Ingame();
	const IngamePlayer p = game.Player();
	const std::pair<bool, ReturnRefusal> kTests[] = {
		{ game.IsHouseMap(p.MapNo), { "Can't return from House", 1500 } },
		{ p.MapNo == 10009, { "External game, can't return", 1500 } },
		{ p.MapNo == 10004, { "Can't return from prison", 1500 } },
		{ p.EventFlag, { "Can't return during event", 1500 } },
		{ p.StallOpen, { "Can't return. Stall open", 1500 } },
		{ p.OnVehicle, { "Can't return from vehicle", 1500 } },
		{ p.Fishing, { "Fishing. Can't return", 2000 } },
		{ p.Collecting, { "Collecting, can't return", 2000 } },
		{ p.Mining, { "Can't return when mining", 2000 } },
		{ game.WindowVisible("Hobra_TradeFNpcMenu") || game.WindowVisible("Zello_TradeItemForm")
		        || game.WindowVisible("Zello_TradeUtensilForm"),
		    { "Cant return during trade", 2000 } },
		{ game.SceneForbidsReturn(), { "Cant return here", 2000 } },
	};
	for (const auto &[holds, refusal] : kTests)
		if (holds) return refusal;
	return std::nullopt;
}

std::string VoicePrefixFor(std::int32_t draw)
{
	const IngameWorld &game = Ingame();
	std::vector<IngamePartner> voiced;
	for (std::uint8_t slot = 1; slot <= 10; ++slot)
		if (const std::optional<IngamePartner> partner = game.Partner(slot))
			if (partner->NpcVoiceNo != 0 || partner->NpcPlayerVoiceNo != 0) voiced.push_back(*partner);
	// The extra one stands for the player. With two voiced partners count is 3: draws 1 and 2 both
	// become pick 2, the first partner, and draw 3 is the second partner.
	const auto count = static_cast<std::int32_t>(voiced.size()) + 1;
	std::int32_t pick = 1;
	if (count >= 2) {
		// A draw outside 1..count, such as the default 0, is replaced by a random one; a draw
		// inside the range gives a repeatable result.
		if (draw < 1 || draw > count) {
			static std::minstd_rand random { std::random_device {}() };
			draw = std::uniform_int_distribution<std::int32_t>(1, count)(random);
		}
		// The player never speaks once a partner can: the first partner is drawn twice as often.
		pick = draw == 1 ? 2 : draw;
	}
	if (pick == 1) return "10" + TwoDigits(game.PlayerVoiceNo());
	// Pick is at least 2 here, so pick 2 is index 0. NpcVoiceNo goes first when a partner has both
	// numbers.
	const IngamePartner &partner = voiced[static_cast<std::size_t>(pick - 2)];
	if (partner.NpcVoiceNo != 0) return "20" + TwoDigits(partner.NpcVoiceNo);
	return "30" + TwoDigits(partner.NpcPlayerVoiceNo);
}

void TJarvo_SystemForm::ChooseVoiceSpeaker(std::int32_t draw) { VoicePrefix = VoicePrefixFor(draw); }

// ---- The return point.

void TJarvo_SystemForm::AskReturnPoint()
{
	IngameWorld &game = Ingame();
	if (const std::optional<ReturnRefusal> refusal = ReturnPointRefusal()) {
		game.ShowNotice(refusal->text, refusal->ms);
		return;
	}
	game.AskChoice("Choose return point:", "Home\nRecorded\n", [this](int choice) { ChooseReturnPoint(choice); });
}

// The answer counts from 0 in the order of the lines offered, while ReturnPoint counts from 1. Any
// other answer changes nothing and sends nothing.
void TJarvo_SystemForm::ChooseReturnPoint(std::int32_t Choice)
{
	if (Choice == 0) {
		ReturnPoint = 1;
		SendReturnPoint();
	} else if (Choice == 1) {
		ReturnPoint = 2;
		if (!Ingame().Player().RecordedPoint) {
			Ingame().ShowNotice("Record point saved", 2000);
			return;
		}
		SendReturnPoint();
	}
}

// The send passes no choice, so ReturnPoint has to be set before this call. A player in a team
// leaves it first, and the return message follows.
void TJarvo_SystemForm::SendReturnPoint()
{
	IngameWorld &game = Ingame();
	game.StopWalking();
	if (game.Player().TeamState != 0) game.Send(kLeaveTeamKind, kLeaveLeaveTeamSub);
	game.Send(kLeaveReturnKind, kLeaveReturnPointSub);
	Hide();
}

// Unlike the menu's return, this neither stops the walking nor hides the window, and it makes no
// refusal check itself.
void TJarvo_SystemForm::SendAutoReturn()
{
	IngameWorld &game = Ingame();
	if (game.Player().TeamState != 0) game.Send(kLeaveTeamKind, kLeaveLeaveTeamSub);
	game.Send(kLeaveReturnKind, kLeaveAutoReturnSub);
}

// ---- Log out and quit.

void TJarvo_SystemForm::AskLeave(bool quit)
{
	IngameWorld &game = Ingame();
	const IngamePlayer player = game.Player();
	if (player.BattleState == 0) game.SetTransition(1);
	game.StopVoices();
	// Drawn once per question, so the same speaker asks and then answers a yes or a no.
	ChooseVoiceSpeaker();
	if (!VoicePrefix.empty() && Settings.Switches[9] == 1) {
		const std::string voice = LeaveVoice(VoicePrefix, "_nm31");
		if (game.VoiceInPacks(voice)) game.PlayVoice(voice);
	}
	game.HideBattleWindows();
	std::string_view question = quit ? "Quit the game?" : "Want to log out?";
	// On the interserver this text replaces both questions, for quitting as well as logging out,
	// until the PVP there has ended.
	if (OnInterserver() && !player.InterserverPvpEnded)
		question = "Logging out on Interserver PVP will reset number of wins. Sure?";
	game.Ask(
	    question, [this, quit] { quit ? ConfirmQuit() : ConfirmLogout(); }, [this] { CancelLeave(); });
}

void TJarvo_SystemForm::CancelLeave()
{
	IngameWorld &game = Ingame();
	// Mirrors AskLeave: transition 1 when the question opens, 2 when it is cancelled, both only
	// while BattleState is 0.
	if (game.Player().BattleState == 0) game.SetTransition(2);
	game.StopVoices();
	const std::string voice = LeaveVoice(VoicePrefix, "_nm21");
	if (game.VoiceInPacks(voice)) game.PlayVoice(voice);
	game.RestoreBarWindow();
	// The leave question hid a pending game-master question; closing it shows that again.
	game.RestoreQuestionBox();
}

namespace {

// The sounds stop one after another, then the spoken line decides whether the leave waits
// for the main loop's delayed action or runs at once.
void SystemLeaveAfterSounds(TJarvo_SystemForm &form, std::string voice, std::uint8_t action)
{
	IngameWorld &game = Ingame();
	game.StopAmbientSounds();
	// Music stops 50 ms after the ambient sounds and voices 50 ms after the music. The form is
	// captured by reference, so the window must outlive both steps; the voice name is held by
	// value because the parameter is gone by then.
	game.After(kLeaveLeaveStepMs, [&form, voice = std::move(voice), action] {
		IngameWorld &g = Ingame();
		g.StopMusic();
		g.After(kLeaveLeaveStepMs, [&form, voice, action] {
			IngameWorld &last = Ingame();
			last.StopVoices();
			// With a line to speak, the action number is handed on, 1 for logout and 2 for quit,
			// so the line is not cut off by the reset. With the voice switch off or the file
			// absent from the packs, the leave runs right here.
			if (form.Settings.Switches[9] == 1 && last.VoiceInPacks(voice)) {
				last.PlayVoice(voice);
				last.SetDelayedAction(action);
				return;
			}
			if (action == 1)
				form.ReturnToSelect();
			else
				form.QuitGame();
		});
	});
}

} // namespace

void TJarvo_SystemForm::ConfirmLogout() { SystemLeaveAfterSounds(*this, LeaveVoice(VoicePrefix, "_nm11"), 1); }

void TJarvo_SystemForm::ConfirmQuit() { SystemLeaveAfterSounds(*this, LeaveVoice(VoicePrefix, ""), 2); }

void TJarvo_SystemForm::ReturnToSelect()
{
	Hide();
	IngameWorld &game = Ingame();
	// The callback captures nothing and looks the game up again, so it does not depend on the
	// window.
	game.After(kLeaveLeaveStepMs, [] {
		IngameWorld &g = Ingame();
		g.ClearTransitionRunning();
		g.HideDialogue();
		g.CancelExpress();
		g.Send(kLeaveItemKind, kLeaveLogoutSub);
		g.ClearFishingFlags();
		g.Send(kLeaveItemKind, kLeaveLeaveSub);
		g.ClearCollectingFlags();
		// Needs the player's id, so it comes before the session reset.
		login::DeleteConnectFile(g.Player().Id);
		// Both leave messages reach the server before the reset closes the connection.
		g.FlushSendQueue();
		g.ResetGameSession();
	});
}

// Runs without the delay of ReturnToSelect and sends only the leave message, not the logout one.
// The flush must precede the reset, and closing the main window comes last.
void TJarvo_SystemForm::QuitGame()
{
	Hide();
	IngameWorld &game = Ingame();
	game.ClearFishingFlags();
	game.HideDialogue();
	game.Send(kLeaveItemKind, kLeaveLeaveSub);
	game.CancelExpress();
	game.ClearCollectingFlags();
	login::DeleteConnectFile(game.Player().Id);
	game.FlushSendQueue();
	game.ResetGameSession();
	game.CloseWithoutAsking();
}

// ---- Moves between servers.

std::uint8_t TJarvo_SystemForm::MoveSlot() const { return Ingame().Player().Id < kLeaveSecondSlotIds ? 1 : 2; }

// Copies the account while the session still holds it; the reset at the end of the logout comes
// later. Callers set the address and may replace the wait.
void TJarvo_SystemForm::SetPendingRelogin(std::uint8_t slot)
{
	login::SystemFormState &state = login::SystemForm();
	state.ReturnAccount = Ingame().Player().Account;
	state.ReturnPassword = state.SavedPassword;
	state.CharacterToEnter = slot;
	state.ReturnTime = Ingame().Now();
	if (state.ReturnTime == 0) state.ReturnTime = 1; // 0 means no return
	state.ReturnDelayMs = kLeaveToInterserverWaitMs;
	state.ReturnMode = 1;
}

// The login state must be complete before ReturnToSelect, which starts the logout.
void TJarvo_SystemForm::MoveToInterserver(std::string_view address)
{
	SetPendingRelogin(MoveSlot());
	login::SystemFormState &state = login::SystemForm();
	state.ReturnAddress = std::string(address);
	state.ReturnDelayMs = kLeaveToInterserverWaitMs;
	state.InterserverFlag = 1;
	ReturnToSelect();
}

void TJarvo_SystemForm::MoveBack()
{
	SetPendingRelogin(MoveSlot());
	login::SystemFormState &state = login::SystemForm();
	state.ReturnAddress.clear();
	// Replaces the 3000 ms that SetPendingRelogin has just set with 5000 ms.
	state.ReturnDelayMs = kLeaveBackWaitMs;
	state.InterserverFlag = 0;
	ReturnToSelect();
}

void TJarvo_SystemForm::ReceiveMoveRefusal(std::uint8_t reason) { Ingame().ShowNotice(MoveRefusalText(reason), 2000); }

void TJarvo_SystemForm::ReceiveHomeReturn()
{
	const bool phoneLocked = login::PhoneLockForm != nullptr && login::PhoneLockForm->Confirmed != 0;
	// Without a usable login server address and number, or with the phone lock confirmed, the move
	// becomes a plain logout that leaves no pending return.
	if (phoneLocked || login::LoginServerAddress.empty() || login::LoginServerNumber == 255) {
		ConfirmLogout();
		return;
	}
	// The number of the home server goes back with its address.
	login::Player().ServerBase = login::LoginServerNumber;
	MoveToInterserver(login::LoginServerAddress);
}

// The flag is 1 only when a return address is set and equals the interserver's. The address is
// compared first and then cleared, so a second call without a new address gives 0.
void UpdateInterserverLink()
{
	login::SystemFormState &state = login::SystemForm();
	state.InterserverFlag = !state.ReturnAddress.empty() && state.ReturnAddress == state.InterserverAddress ? 1 : 0;
	state.ReturnAddress.clear();
}

} // namespace orvel
