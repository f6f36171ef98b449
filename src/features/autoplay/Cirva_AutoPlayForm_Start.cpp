// The auto-play tool window: starting and stopping auto-play, the settings body of
// 23/78, the timed logout's and the reconnection's choices and the resumption after an
// automatic reconnection.
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteWriter.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/autoplay/Morla_AutoPlayFormPlus.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr std::uint8_t kRemoteLock = 10;
constexpr std::int32_t kValueCap = 40000;

// An editor's number; an empty or unreadable text counts as 0, a long one saturates.
std::int64_t EditorNumber(const TJarvo_Editor *e)
{
	if (e == nullptr || e->Text.empty()) return 0;
	std::int64_t v = 0;
	const auto r = std::from_chars(e->Text.data(), e->Text.data() + e->Text.size(), v);
	if (r.ec == std::errc::result_out_of_range) return std::numeric_limits<std::int32_t>::max();
	return r.ec == std::errc {} ? std::clamp<std::int64_t>(
	           v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
	                            : 0;
}

std::uint16_t Cap16(std::int32_t v) { return static_cast<std::uint16_t>(std::clamp<std::int32_t>(v, 0, 65535)); }

} // namespace

std::string BuildAutoPlaySettingsBody(const AutoPlayState &s, bool autoReconnect, std::uint8_t logoutMode)
{
	std::uint16_t mask = 0;
	for (std::size_t i = 1; i <= 11; ++i)
		if (s.AutoOptions[i] == 1) mask |= static_cast<std::uint16_t>(1u << (i - 1));
	base::ByteWriter w;
	w.U16(mask);
	w.I32(s.AutoValues[1] * 100000 + s.AutoValues[3]);
	w.I32(s.AutoValues[2] * 100000 + s.AutoValues[4]);
	w.U16(Cap16(s.AutoValues[5])).U16(Cap16(s.AutoValues[6])).U16(Cap16(s.AutoValues[7]));
	w.U8(s.AutoSlotFirst).U8(s.AutoSlotLast);
	w.U8(s.AutoOptions[8] != 0 ? 1 : 0);
	w.U16(Cap16(s.AutoValues[7]));
	w.U8(s.AutoOptions[9] != 0 ? 1 : 0);
	w.U8(autoReconnect ? 1 : 0);
	w.U8(logoutMode);
	return w.Take();
}

void TCirva_AutoPlayForm::SetLocked(bool locked)
{
	AutoPlayState *s = LocalAutoPlay();
	if (s != nullptr && s->RemoteSlot != 0) AutoHost().SetCellLock(s->RemoteSlot, locked ? kRemoteLock : 0);
}

void TCirva_AutoPlayForm::Start()
{
	AutoPlayHost &host = AutoHost();
	AutoPlayState *sp = LocalAutoPlay();
	if (sp == nullptr) return;
	AutoPlayState &s = *sp;
	if (host.InVehicle()) return host.Notice("In vehicle, cant use remote", 1500);
	Body.clear();
	for (std::size_t i = 1; i <= 4; ++i)
		ValueEditors[i]->SetText(std::to_string(PercentBars[i]->Position));
	for (std::size_t i = 1; i <= 7; ++i)
		if (ValueEditors[i]->Text.empty()) ValueEditors[i]->SetText("0");
	for (std::size_t i = 1; i <= 2; ++i)
		if (SlotRangeEditors[i]->Text.empty()) SlotRangeEditors[i]->SetText("0");
	if (!CheckState[3]) CheckState[4] = false;
	for (std::size_t i = 1; i <= 11; ++i)
		s.AutoOptions[i] = CheckState[i] ? 1 : 0;
	const auto clearOption = [&](std::size_t option) {
		CheckState[option] = false;
		s.AutoOptions[option] = 0;
		ShowCheck(static_cast<std::int32_t>(option));
	};
	for (std::size_t i = 1; i <= 7; ++i) {
		const std::int64_t v = EditorNumber(ValueEditors[i]);
		if (v > kValueCap) ValueEditors[i]->SetText(std::to_string(kValueCap));
		if (v == 0) {
			if (i == 1 || i == 3) ValueEditors[i]->SetText("100");
			if (i == 5) clearOption(5);
			if (i == 6) clearOption(6);
			if (i == 7) clearOption(8);
		}
		s.AutoValues[i] = static_cast<std::int32_t>(EditorNumber(ValueEditors[i]));
	}
	std::int64_t first = EditorNumber(SlotRangeEditors[1]);
	if (first <= 0) SlotRangeEditors[1]->SetText("1");
	if (first > 50) SlotRangeEditors[1]->SetText("50");
	first = EditorNumber(SlotRangeEditors[1]);
	s.AutoSlotFirst = static_cast<std::uint8_t>(first);
	const std::int64_t last = EditorNumber(SlotRangeEditors[2]);
	if (last <= 0 || last > 50) SlotRangeEditors[2]->SetText("50");
	if (first > EditorNumber(SlotRangeEditors[2])) SlotRangeEditors[2]->SetText(SlotRangeEditors[1]->Text);
	s.AutoSlotLast = static_cast<std::uint8_t>(EditorNumber(SlotRangeEditors[2]));
	s.AutoDiscardIds = DiscardItemIds;
	s.AutoExpItemIds = ExpItemIds;
	s.AutoExpCount = 0;
	s.AutoExploitCount = 0;
	if (Player != nullptr) {
		if (s.AutoOptions[2] != 0)
			Player->StartAutoWalk();
		else
			Player->StopAutoWalk();
	}
	SetLocked(true);
	s.AutoPlayOn = 1;
	PlayMode = s.AutoOptions[1] != 0 ? 6 : 7;
	host.Send(5, 18);
	Body = BuildAutoPlaySettingsBody(s, host.AutoReconnect(), LogoutMode);
	if (CheckState[8] && s.AutoValues[7] > 0)
		host.Notice("You'll be " + std::to_string(s.AutoValues[7]) + "min after"
		        + (LogoutMode == 1 ? "Log out" : "Saved Point"),
		    2000);
	host.Send(23, 78);
	if (Morla_AutoPlayFormPlus != nullptr) Morla_AutoPlayFormPlus->Apply();
	SaveProfile(false);
	try {
		if (AutoSlgPlayForm != nullptr) AutoSlgPlayForm->OkClick();
		SaveBattleProfile();
	} catch (...) {
		// a failed battle profile leaves auto-play started
	}
	const std::uint8_t fight = LocalFightState();
	if (fight != 0 && fight != 4 && s.AutoOptions[1] != 0) host.FillBattleSideBar();
	Hide();
	s.AutoTakeOffDone = 0;
	s.AutoTakeOffPartnerDone = 0;
	s.AutoDiscardPhase = 1;
	host.SaveSystemOptions();
}

namespace {

// Steps 1 and 2 of every stop: the run state cleared and the remote control's cell free.
void AutoPlayClearRun(AutoPlayState &s)
{
	s.AutoPlayOn = 0;
	if (Player != nullptr) Player->StopAutoWalk();
	s.AutoExpCount = 0;
	s.AutoExploitCount = 0;
	if (s.RemoteSlot != 0) AutoHost().SetCellLock(s.RemoteSlot, 0);
	s.RemoteSlot = 0;
	s.AutoUsePending = 0;
	s.AutoTakeOffDone = 0;
	s.AutoTakeOffPartnerDone = 0;
	s.AutoDiscardPhase = 0;
	s.AutoHalted = 0;
	s.AutoHaltTime = 0;
}

} // namespace

void CountAutoPlayStop(AutoPlayState &s, int which)
{
	if (s.AutoPlayOn == 0) return;
	if (which == 1 && s.AutoOptions[5] != 0) ++s.AutoExpCount;
	if (which == 2 && s.AutoOptions[6] != 0) ++s.AutoExploitCount;
}

void ClearAutoPlaySteps(AutoPlayState &s)
{
	s.AutoTakeOffDone = 0;
	s.AutoTakeOffPartnerDone = 0;
}

void TCirva_AutoPlayForm::StopAutoPlay()
{
	AutoPlayState *s = LocalAutoPlay();
	if (s == nullptr) return;
	AutoPlayClearRun(*s);
	AutoPlayHost &host = AutoHost();
	host.Send(23, 79);
	Hide();
	PlayMode = 7;
	host.Send(5, 18);
	host.ClearBattleAutoEntries();
	try {
		host.ClearBattleAutoFlag();
	} catch (...) {
		// a failure here leaves the stop done
	}
}

void TCirva_AutoPlayForm::StopByServer()
{
	if (AutoPlayState *s = LocalAutoPlay()) AutoPlayClearRun(*s);
	Hide();
}

void TCirva_AutoPlayForm::ClearAutoWalk()
{
	if (AutoPlayState *s = LocalAutoPlay()) s->AutoOptions[2] = 0;
}

void TCirva_AutoPlayForm::SettingsAnswer(std::uint8_t Result)
{
	if (Result == 1) AutoHost().Notice("Adjust success", 1500);
}

void TCirva_AutoPlayForm::AutoReconnectClick()
{
	AutoPlayHost &host = AutoHost();
	if (!host.AutoReconnect() && CheckState[8]) {
		host.Ask(
		    "Auto-reconnect will cancel auto logout?", [this] { ChooseAutoReconnect(); }, [this] { CancelChoice(); });
		return;
	}
	host.SetAutoReconnect(!host.AutoReconnect());
	if (host.AutoReconnect()) {
		try {
			host.SaveConnectFile();
		} catch (...) {
			// the record is written again at the next change
		}
	}
	BtnAutoReconnect->PicName = host.AutoReconnect() ? "btn_Check_1" : "btn_UnCheck_1";
	BtnAutoReconnect->PicIndex = UiPicIndex(BtnAutoReconnect->PicName);
}

void TCirva_AutoPlayForm::ChooseAutoReconnect()
{
	AutoPlayHost &host = AutoHost();
	host.SetAutoReconnect(true);
	try {
		host.SaveConnectFile();
	} catch (...) {
		// the record is written again at the next change
	}
	BtnAutoReconnect->PicName = "btn_Check_1";
	BtnAutoReconnect->PicIndex = UiPicIndex(BtnAutoReconnect->PicName);
	CheckState[8] = false;
	ShowCheck(8);
}

void TCirva_AutoPlayForm::ChooseTimedLogout()
{
	AutoHost().SetAutoReconnect(false);
	BtnAutoReconnect->PicName = "btn_UnCheck_1";
	BtnAutoReconnect->PicIndex = UiPicIndex(BtnAutoReconnect->PicName);
	CheckState[8] = true;
	ShowCheck(8);
}

void TCirva_AutoPlayForm::ResumeAfterReconnect()
{
	AutoPlayHost &host = AutoHost();
	AutoPlayState *s = LocalAutoPlay();
	if (!host.Reconnecting()) return ClearAutoWalk();
	if (AutoSlgPlayForm != nullptr && Player != nullptr) {
		AutoSlgPlayForm->PlayerId = Player->Id;
		AutoSlgPlayForm->LoadFromPlayer();
		AutoSlgPlayForm->RefreshPage();
	}
	if (s != nullptr) s->RemoteSlot = RestoreSlot;
	host.Send(23, 76);
	if (Player != nullptr && Player->Id != 0) Start();
	host.SetReconnecting(false);
}

} // namespace orvel
