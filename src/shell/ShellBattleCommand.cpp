// The battle's command input in the running client (client shell): the windows it closes and
// shows, the cursor's neighbours and the battle command messages, over the window registry,
// the local player and the send builder.
#include "shell/ShellBattleCommand.h"

#include "battle/BattleCommandPorts.h"
#include "battle/TFightField.h"
#include "features/battleorg/TBattleOrganForm.h"
#include "net/Kestu_Connect.h"
#include "shell/WindowDirectory.h"

namespace orvel {

namespace {

void HideIfShown(const char *Name)
{
	if (Windows().Visible(Name)) Windows().Hide(Name);
}

class ShellCommandPorts final : public BattleCommandPorts {
public:
	// The command bar's fighter frames, buttons and skill window come with the battle command
	// interface: until it lands the bar shows no fighter and keeps no lock.
	void ShowFighterCommands(std::int32_t) override { }
	void ShowCommandButtons(bool) override { }
	void TargetPartnerFrame() override { }
	bool CurrentFrameIs(std::int32_t Slot) const override
	{
		return FightField != nullptr && FightField->ActingSlot == Slot;
	}
	void ClearBarCommandLock() override { }
	void HideBarCommands() override { HideIfShown("Zello_BattleSkillForm"); }
	void NoteRecordedSkill(std::int32_t, std::uint16_t) override { }
	void NoteRecordedKind(bool, std::uint8_t) override { }

	void PartnerOrderStep() override
	{
		if (BattleOrganForm != nullptr) BattleOrganForm->ApplyAutoModes();
	}
	void HideBattleSkillWindow() override { HideIfShown("Zello_BattleSkillForm"); }
	void HideSkillWindowsUnlessAuto() override
	{
		if (FightField != nullptr && FightField->AutoPlayActive != 0) return;
		HideIfShown("Zello_SkillForm");
		HideIfShown("Zello_SkillRecordForm");
	}
	void HideSoldierRetreatButtons() override { HideIfShown("Wenki_SoldierRetreatBtnAry"); }
	bool SoldierOrderedBack(std::int32_t) const override { return false; }
	void HideStatusWindow() override { HideIfShown("Jarvo_StatusInfoForm"); }
	void HideNpcSkillWindow() override { HideIfShown("Jarvo_NPCSkillForm"); }
	void HideFighterMenus() override
	{
		HideIfShown("Hobra_FightPlayerMenu");
		HideIfShown("Hobra_FightEnemyMenu");
	}
	// The soldier order buttons open with the war interface.
	bool OpenSoldierRetreatButtons(std::int32_t) override { return false; }
	void WhisperTo(std::uint32_t) override { }
	void ShowPartnerInWindows(std::uint8_t) override { }
	void LeaveChatBattleMode() override { }
	void ShowJudgeWindow() override
	{
		if (!Windows().Visible("Wenki_BattleJudgeCdnForm")) Windows().Show("Wenki_BattleJudgeCdnForm");
	}
	void ShowMainInterfaceUnlessBattleWindow() override { }
	void ClearClockWarnings() override { }

	bool AutoBattleOption() const override { return false; }
	bool FastBattleMoves() const override { return false; }
	bool RemoteAutoPlay() const override { return false; }
	void SendFightCommand(std::uint8_t Sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(50, Sub, 0);
	}
};

ShellCommandPorts gCommandPorts;

} // namespace

void InstallShellBattleCommand() { SetCommandPorts(&gCommandPorts); }

} // namespace orvel
