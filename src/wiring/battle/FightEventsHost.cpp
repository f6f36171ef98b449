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
#include "actors/SceneLabels.h"
#include "battle/FightEventsHost.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "battle/Zello_BattleMainForm.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "hud/Jarvo_SystemForm.h"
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

// Carries the battle messages' output to the client's talk boxes, status drawing, command bar and
// memo, and answers their questions about the player, the castle war and the open windows.
// InstallShellFightEvents hands the one static object to the battle manager, which calls back
// through the FightEventsHost interface. Windows and globals are looked up at the time of a call;
// where a tested one is missing, the call does nothing or answers empty or false. The only state
// kept between calls is the figure of the last allied speaker.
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
		// With an id of 0 or below the character stays as it was made, and the text is still
		// shown.
		if (SpeakerNpcId > 0) speaker.SetNpc(static_cast<std::uint32_t>(SpeakerNpcId));
		// The figure is filled before the box receives its address. The box gets the member and
		// not the local character, which is gone when this method returns.
		figure_.Take(speaker);
		box->SetSpeaker(&figure_, true, true);
		box->ShowText(Text, static_cast<std::int32_t>(Ms), false, false);
	}
	bool StoryHeld() const override { return EventBusyNow(); }
	void CountAutoPlayStop(int Which) override
	{
		// The qualified name is needed because this member hides the free function of the same
		// name. Without a local auto-play state nothing is counted.
		if (AutoPlayState *s = LocalAutoPlay()) orvel::CountAutoPlayStop(*s, Which);
	}
	void ClearAutoPlaySteps() override
	{
		if (AutoPlayState *s = LocalAutoPlay()) orvel::ClearAutoPlaySteps(*s);
	}
	// The tag of the local player or a player on the map (never of world players).
	std::string ServerTag(std::uint32_t PlayerId) const override
	{
		const TJarvo_SystemForm *system = SystemWindow();
		if (system == nullptr || system->ShowServerTags == 0) return {};
		const THuman *h = nullptr;
		// The local player is compared first, so their own tag does not depend on the map's list.
		// For others only a slot above 0 counts as found; an id found neither way gives an empty
		// string.
		if (Player != nullptr && Player->Id == PlayerId)
			h = Player;
		else if (HumManage != nullptr)
			if (const std::int32_t slot = HumManage->IndexOfId(PlayerId); slot > 0) h = Players.At(slot);
		return h != nullptr ? ServerTagged({}, h->ServerNumber, true) : std::string {};
	}
	bool EscapeRequested() const override { return FightField != nullptr && FightField->EscapeAsked != 0; }
	bool CastleWarOnCastleMap() const override
	{
		// The player is tested before the map number is read, so the answer is false while no
		// player exists.
		return CastleWarOn() && Player != nullptr && TCastleManage::IsCastleMap(Player->MapNo);
	}
	void ShowFighterCommands(std::int32_t Slot) override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowFighterCommands(Slot);
	}
	bool InfoTipAllowed() const override { return !Windows().Visible("Zello_BattleSkillForm"); }
	void DrawLevelNumber(std::int32_t Level, std::int32_t X, std::int32_t Y) override
	{
		// The level is limited before it is narrowed to a byte: 300 is drawn as 255, where a plain
		// cast would give 44, and -5 is drawn as 0.
		hud::MainStatusValues().DrawLevelAt(static_cast<std::uint8_t>(std::clamp(Level, 0, 255)), { X, Y }, false);
	}
	void DebugLine(std::string_view Text) override
	{
		if (Form1 != nullptr) Form1->AddMemoLine(Text);
	}

private:
	// The main dialogue box is given this object's address, so it has to outlive AllySpeech. There
	// is only one, so each new speech replaces the previous speaker.
	TCharacterTalkFigure figure_;
};

ShellFightEventsHost gEventsHost;

} // namespace

void InstallShellFightEvents()
{
	// The host is set on the manager object that exists now. If there is none, nothing is stored
	// for later and the call has to be made again.
	if (FightManage != nullptr) FightManage->SetEventsHost(&gEventsHost);
}

} // namespace orvel
