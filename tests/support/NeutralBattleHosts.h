// Neutral answers of the battle's command ports and of its manager's events host for test
// fakes: no window changes, nothing is sent or shown. A fake derives from them and
// overrides what its test asks; they also answer while a test installs none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/BattleCommandPorts.h"
#include "battle/FightEventsHost.h"
#include "battle/TFightManage.h"

namespace orvel::test {

// Answers the battle code's calls with fixed values and empty bodies, so battle logic can run in a
// test without windows or a connection. The two classes keep no state: a setter's value is dropped
// and the matching question still gets its constant. A fake inherits these bodies and replaces
// single methods. One shared object of each class is made on first request, and a namespace-scope
// initialiser registers both as fallbacks, so including the header is enough.
class NeutralCommandPorts : public BattleCommandPorts {
public:
	void ShowFighterCommands(std::int32_t) override { }
	void ShowCommandButtons(bool) override { }
	void TargetPartnerFrame() override { }
	bool CurrentFrameIs(std::int32_t) const override { return false; }
	void ClearBarCommandLock() override { }
	void HideBarCommands() override { }
	void NoteRecordedSkill(std::int32_t, std::uint16_t) override { }
	void NoteRecordedKind(bool, std::uint8_t) override { }
	void PartnerOrderStep() override { }
	void HideBattleSkillWindow() override { }
	void HideSkillWindowsUnlessAuto() override { }
	void HideSoldierRetreatButtons() override { }
	bool SoldierOrderedBack(std::int32_t) const override { return false; }
	void HideStatusWindow() override { }
	void HideNpcSkillWindow() override { }
	void HideFighterMenus() override { }
	void ShowSoldierRetreatButtons(std::int32_t) override { }
	void WhisperTo(std::uint32_t) override { }
	void ShowPartnerInWindows(std::uint8_t) override { }
	void FollowPartnerInWindows() override { }
	void LeaveChatBattleMode() override { }
	void ShowJudgeWindow() override { }
	void ShowMainInterfaceUnlessBattleWindow() override { }
	void ClearClockWarnings() override { }
	bool AutoBattleOption() const override { return false; }
	bool FastBattleMoves() const override { return false; }
	void SetSavedMethodOption(bool) override { }
	bool RemoteAutoPlay() const override { return false; }
	void SendFightCommand(std::uint8_t) override { }
};

// Keeps no record of notices, speech or debug text; a test that checks them must override the
// method and store its arguments itself.
class NeutralFightEventsHost : public FightEventsHost {
public:
	void SecondNotice(std::string_view, std::uint32_t) override { }
	void AllySpeech(std::int32_t, std::string_view, std::uint32_t) override { }
	bool StoryHeld() const override { return false; }
	void CountAutoPlayStop(int) override { }
	void ClearAutoPlaySteps() override { }
	std::string ServerTag(std::uint32_t) const override { return {}; }
	bool EscapeRequested() const override { return false; }
	bool CastleWarOnCastleMap() const override { return false; }
	void ShowFighterCommands(std::int32_t) override { }
	// The one yes among this host's yes/no answers: false would be the restrictive reply here,
	// whereas for the others false means nothing special is going on.
	bool InfoTipAllowed() const override { return true; }
	void DrawLevelNumber(std::int32_t, std::int32_t, std::int32_t) override { }
	void DebugLine(std::string_view) override { }
};

// The function-local static is built on the first call, so the initialiser below gets a finished
// object whatever order the translation units start in.
inline NeutralCommandPorts &TheNeutralCommandPorts()
{
	static NeutralCommandPorts neutral;
	return neutral;
}
inline NeutralFightEventsHost &TheNeutralFightEventsHost()
{
	static NeutralFightEventsHost neutral;
	return neutral;
}
// The comma chain runs both setters from left to right and then yields true, which merely gives
// the flag a value. Being inline, the variable is one object for the whole test program, so
// several including sources still register once.
inline const bool kNeutralBattleHostsInstalled
    = (SetCommandPortsFallback(&TheNeutralCommandPorts()), TFightManage::SetEventsFallback(&TheNeutralFightEventsHost()),
        true);

} // namespace orvel::test
