// The battle messages' host in the running client: the mid-screen notice box, the allied
// speech in the main dialogue box, the event manager's story hold and the main window's
// debug memo.
#include "wiring/battle/FightEventsHost.h"
#include "features/sceneevents/EventSteps.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "battle/FightEventsHost.h"
#include "battle/TFightManage.h"
#include "battle/Zello_BattleMainForm.h"
#include "hud/StatusValues.h"
#include "shell/AutoPlayShell.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "features/guild/Castle_Manage.h"
#include "actors/Kestu_Player.h"

namespace orvel {

namespace {

class ShellFightEventsHost final : public FightEventsHost {
public:
	void SecondNotice(std::string_view Text, std::uint32_t Ms) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice)
			box->ShowText(Text, static_cast<std::int32_t>(Ms), false, false);
	}
	void AllySpeech(std::int32_t SpeakerNpcId, std::string_view Text, std::uint32_t Ms) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		// A character made for the speech only, turned into the speaker NPC.
		THuman speaker(-1);
		if (SpeakerNpcId > 0) speaker.SetNpc(static_cast<std::uint32_t>(SpeakerNpcId));
		figure_.Take(speaker);
		box->SetSpeaker(&figure_, true, true);
		box->ShowText(Text, static_cast<std::int32_t>(Ms), false, false);
	}
	bool StoryHeld() const override { return EventBusyNow(); }
	// Automatic play's stop counters come with its stop options.
	void CountAutoPlayStop(int) override { }
	void ClearAutoPlaySteps() override { }
	// The cross-server option comes with the system window's options.
	std::string ServerTag(std::uint32_t) const override { return {}; }
	// No player field holds the escape-request flag yet.
	bool EscapeRequested() const override { return false; }
	bool CastleWarOnCastleMap() const override
	{
		return CastleWarOn() && Player != nullptr && TCastleManage::IsCastleMap(Player->MapNo);
	}
	void ShowFighterCommands(std::int32_t Slot) override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowFighterCommands(Slot);
	}
	bool InfoTipAllowed() const override { return !Windows().Visible("Zello_BattleSkillForm"); }
	void DrawLevelNumber(std::int32_t Level, std::int32_t X, std::int32_t Y) override
	{
		hud::MainStatusValues().DrawLevelAt(static_cast<std::uint8_t>(std::clamp(Level, 0, 255)), { X, Y }, false);
	}
	void DebugLine(std::string_view Text) override
	{
		if (Form1 != nullptr) Form1->AddMemoLine(Text);
	}

private:
	TCharacterTalkFigure figure_;
};

ShellFightEventsHost gEventsHost;

} // namespace

void InstallShellFightEvents()
{
	if (FightManage != nullptr) FightManage->SetEventsHost(&gEventsHost);
}

} // namespace orvel
