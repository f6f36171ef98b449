// The battle's command input in the running client (wiring): the windows it closes and
// shows, the cursor's neighbours and the battle command messages, over the window registry,
// the local player and the send builder.
#include "wiring/battle/BattleCommandPorts.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandPorts.h"
#include "battle/FightAutoHost.h"
#include "battle/TFightField.h"
#include "battle/Wenki_BattleJudgeCdnForm.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/battleorg/TBattleOrganForm.h"
#include "hud/ChatBarWorld.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/ToolWindows.h"
#include "hud/Wenki_InputBar.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "rules/InterfaceHooks.h"
#include "shell/WindowDirectory.h"

namespace orvel {

namespace {

void HideIfShown(const char *Name)
{
	if (Windows().Visible(Name)) Windows().Hide(Name);
}

class ShellCommandPorts final : public BattleCommandPorts {
public:
	void ShowFighterCommands(std::int32_t Slot) override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowFighterCommands(Slot);
	}
	void ShowCommandButtons(bool Shown) override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowCommandButtons(Shown);
	}
	void TargetPartnerFrame() override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->TargetTeamFrame();
	}
	bool CurrentFrameIs(std::int32_t Slot) const override
	{
		return Zello_BattleMainForm != nullptr && Zello_BattleMainForm->CommandSlot == Slot;
	}
	// The battle window's command lock byte: the turn's start clears it, but the command bar's
	// Parts keep no such byte and nothing sets it (searched "command lock" in the battle
	// window Parts; the command check's lock is the field's own CommandLock).
	void ClearBarCommandLock() override { }
	void HideBarCommands() override
	{
		HideIfShown("Zello_BattleSkillForm");
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowCommandButtons(false);
	}
	void NoteRecordedSkill(std::int32_t Slot, std::uint16_t SkillId) override
	{
		if (Zello_BattleSkillForm != nullptr && Slot >= 1 && Slot <= 100)
			Zello_BattleSkillForm->RememberSkill(SkillId, static_cast<std::uint8_t>(Slot));
	}
	// The skill window's two bytes of the last recorded command's kind: the command record
	// names them, but the skill window's Parts never read them (searched the battle skill
	// window's fields and "recorded"), so they are not kept.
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
	// The retreat buttons keep the marks of 90/26 to 90/28.
	bool SoldierOrderedBack(std::int32_t Slot) const override
	{
		return Wenki_SoldierRetreatBtnAry != nullptr && Slot >= 1 && Slot <= 100
		    && Wenki_SoldierRetreatBtnAry->Marks[static_cast<std::size_t>(Slot)] == 1;
	}
	void HideStatusWindow() override { HideIfShown("Jarvo_StatusInfoForm"); }
	void HideNpcSkillWindow() override { HideIfShown("Jarvo_NPCSkillForm"); }
	void HideFighterMenus() override
	{
		HideIfShown("Hobra_FightPlayerMenu");
		HideIfShown("Hobra_FightEnemyMenu");
	}
	void ShowSoldierRetreatButtons(std::int32_t Slot) override
	{
		if (Wenki_SoldierRetreatBtnAry != nullptr && Slot >= 1 && Slot <= 100)
			Wenki_SoldierRetreatBtnAry->ShowFor(static_cast<std::uint8_t>(Slot));
	}
	// The chat input bar in use: the separate window's bar while that window shows.
	void WhisperTo(std::uint32_t PlayerId) override
	{
		ChatInputLogic *bar = ChatWorld().ChatWindowShown() && SecondInputBar() != nullptr
		    ? static_cast<ChatInputLogic *>(SecondInputBar())
		    : MainInputBar();
		if (bar != nullptr) bar->SetWhisperTarget(static_cast<std::int32_t>(PlayerId));
	}
	void ShowPartnerInWindows(std::uint8_t PartnerNo) override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->ShowCharacter(PartnerNo);
	}
	void FollowPartnerInWindows() override
	{
		if (Jarvo_EquipForm2 == nullptr || Player == nullptr) return;
		if (Player->FightState == 0 || Player->FightState == 4) return;
		const std::uint8_t n = Jarvo_EquipForm2->BattlePartnerNo;
		Jarvo_EquipForm2->ShowCharacter(n <= Player->PartnerCount ? n : 0);
	}
	void LeaveChatBattleMode() override
	{
		if (TJarvo_InputBar *input = MainInputBar()) input->SetFightFlag(0);
	}
	void ShowJudgeWindow() override
	{
		if (Wenki_BattleJudgeCdnForm != nullptr) Wenki_BattleJudgeCdnForm->SlideIn();
	}
	void ShowMainInterfaceUnlessBattleWindow() override
	{
		if (!Windows().Visible("Zello_BattleMainForm")) ShowMainInterface(1, false);
	}
	// The battle clock's Part keeps no warnings flag: each warning shows once, at its own
	// second of the count (searched the battle clock's fields), so there is none to clear.
	void ClearClockWarnings() override { }

	// Automatic battle: auto-play runs with its fight-automatically option.
	bool AutoBattleOption() const override
	{
		const AutoPlayState *s = LocalAutoPlay();
		return s != nullptr && s->AutoPlayOn != 0 && s->AutoOptions[1] != 0;
	}
	// The method window holds the option in force; without the window it is off.
	bool FastBattleMoves() const override
	{
		const TRuvo_MethodBtn *window = IngameWindows().MethodBtn;
		return window != nullptr && window->SavedOption;
	}
	void SetSavedMethodOption(bool Option) override
	{
		if (TRuvo_MethodBtn *window = IngameWindows().MethodBtn) window->SavedOption = Option;
	}
	// The auto-play tool runs under remote control: the two flags automatic play reads.
	bool RemoteAutoPlay() const override
	{
		return FightAuto != nullptr && FightAuto->AutoPlayRunning() && FightAuto->RemoteControl();
	}
	void SendFightCommand(std::uint8_t Sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(50, Sub, 0);
	}
};

ShellCommandPorts gCommandPorts;

} // namespace

void InstallShellBattleCommand() { SetCommandPorts(&gCommandPorts); }

} // namespace orvel
