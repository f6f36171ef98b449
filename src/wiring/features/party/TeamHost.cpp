// The team manager, the partner menus and the team window in the running client: what
// they ask of the notice and dialogue boxes, the connection, the walk, the map view, the
// chat, the battle, the battle party setup and the other partner windows.
#include "features/party/TeamHost.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "battle/TFightHum.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/battleorg/TBattleOrganForm.h"
#include "features/party/ForageForm.h"
#include "features/party/PotentialForm.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "features/travel/Fivra_PetStatusForm.h"
#include "hud/ChatBarWorld.h"
#include "hud/ChatWindows.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/TalkMsgForm.h"
#include "hud/Wenki_InputBar.h"
#include "hud/Zello_FuncBtnForm.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/ItemSetRules.h"
#include "rules/PetBonds.h"
#include "shell/FrameEffects.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellRoute.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/party/TeamWiring.h"
#include "wiring/rules/RulePlayer.h"
#include "world/Kestu_Map.h"

namespace orvel {

namespace {

// Answers what the team manager, the partner menus and the team window ask of the client, by
// passing each question to the object that knows. Nothing is stored here: globals such as Player,
// FightField and BattleOrganForm are read afresh at each call. Any of them may be absent, which
// mostly gives 0, false or an empty name, or leaves a request undone; SettleFighterZero and
// TextClean answer true instead. The questions about whose turn it is go through
// CommandingFighter, which is null without a battle field, so its callers test the result.
TFightHum *CommandingFighter() { return FightField != nullptr ? FightField->ActingFighter() : nullptr; }

// One object serves the whole run. InstallTeam hands it to the team code at attach and withdraws
// it at detach.
class ShellTeamHost final : public TeamHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		// Only the message's kind and sub number are given here; the values of kinds 13 and 14
		// come from the social send state. Without a connection the message is dropped and the
		// caller is not told.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	std::uint32_t TickMs() const override { return platform::TickCount(); }
	std::uint8_t PendingPlayerAction() const override { return MouseMode; }
	bool WalkTowards(std::int32_t x, std::int32_t y) override
	{
		// The reach test comes before the target is written, so a refused point leaves the
		// player's present walk target alone.
		if (Player == nullptr || !Player->CanReachPoint(x, y)) return false;
		Player->WalkTargetX = x;
		Player->WalkTargetY = y;
		Player->WalkToTarget();
		return true;
	}
	void CenterView(std::int32_t x, std::int32_t y) override
	{
		if (TMap *map = SceneMap()) map->CenterView(x, y);
	}
	std::int32_t ViewLeft() const override { return SceneMap() != nullptr ? SceneMap()->ViewLeft : 0; }
	std::int32_t ViewTop() const override { return SceneMap() != nullptr ? SceneMap()->ViewTop : 0; }
	std::string TaggedName(std::uint32_t id) const override
	{
		// Looks among the world players only. An id that is not there gives an empty name, which
		// the caller has to expect.
		const TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(static_cast<std::int32_t>(id)) : nullptr;
		return w != nullptr ? w->Name : std::string {};
	}
	void ChatLine(std::string_view text, std::uint8_t channel, std::uint32_t speakerId) override
	{
		if (TTalkMsgForm *main = HudWindows().TalkMsgForm)
			main->AddMessage(static_cast<std::int32_t>(speakerId), text, channel, -1, false);
	}
	void SetTeamMode(std::uint8_t mode) override
	{
		if (TZello_FuncBtnForm *f = HudWindows().FuncBtnForm) f->SetTeamMode(mode);
	}
	void LeaveTeamChannel() override
	{
		ChatInputLogic *bar = nullptr;
		// The second bar counts only while the chat window is shown and the bar exists. In every
		// other case the main input bar is taken, and that may be null too.
		if (ChatWorld().ChatWindowShown() && ChatWindows().SecondBar != nullptr)
			bar = ChatWindows().SecondBar;
		else
			bar = ChatWindows().InputBar;
		// Only a bar that stands on channel 4 is moved, to channel 2. A bar on another channel
		// keeps the player's choice.
		if (bar != nullptr && bar->Channel == 4) bar->SetChannel(2);
	}
	void DropDraggedItem() override { ClearDragItemForEntry(); }
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	void Ask(std::string_view text, const THuman *speaker, std::int32_t ms, std::function<void()> ok,
	    std::function<void()> cancel, std::function<void()> hidden, bool leaderBox) override
	{
		// The leadership question has a box of its own, so it never replaces a team question.
		TJarvo_TalkMsgFormPlus *box = leaderBox
		    ? dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus15"))
		    : TalkBoxes().MainDialogue;
		// Without its box the question is dropped and none of the callbacks run, so a caller must
		// not rely on getting an answer.
		if (box == nullptr) return;
		if (speaker != nullptr) {
			TCharacterTalkFigure figure;
			figure.Take(*speaker);
			box->SetSpeaker(&figure, true, true);
		} else {
			// The box is used for one question after another, so the speaker is cleared
			// explicitly. Otherwise the figure of an earlier question could stay beside this text.
			box->SetSpeaker(nullptr, false, false);
		}
		// A positive time picks the timed box, which also takes the hidden callback. With 0 or
		// less the plain box is shown, and hidden is not passed on.
		if (ms > 0)
			box->ShowMessageEx(text, ms, std::move(ok), std::move(cancel), std::move(hidden), false);
		else
			box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void ResetWalkState() override { ResetPlayerWalkState(); }
	std::uint8_t BattleState() const override { return LocalFightState(); }
	bool PartnerCannotFight(std::uint8_t slot, bool showMessage) override
	{
		// The prefix is needed: inside the class the plain name finds this two-argument member,
		// which hides the free function.
		return orvel::PartnerCannotFight(&ShellRulePlayer(), slot, showMessage);
	}
	// No message or Part sets the player's stage byte: searched "stage byte", the stage window
	// and stage menu, and the kind-88 replies; the team manager only tests and clears it.
	std::uint8_t StageByte() const override { return 0; }
	void ClearStageByte() override { }
	bool PlayerCommands() const override
	{
		const TFightHum *f = CommandingFighter();
		// Both tests count. Another player's fighter fails on the id, and a fighter that is no
		// player fails even if its id has the same number.
		return f != nullptr && Player != nullptr && f->IsPlayer() && f->Id == Player->Id;
	}
	bool CommanderMoved() const override
	{
		const TFightHum *f = CommandingFighter();
		return f != nullptr && f->Moved != 0;
	}
	bool BattleFieldExists() const override { return FightField != nullptr; }
	void NextCommander(bool markPlayerActed) override
	{
		if (FightField == nullptr) return;
		// Marked before the next fighter is chosen, so the choice already sees this one as done. A
		// partner in command is left unmarked, but the command still moves on.
		if (TFightHum *f = CommandingFighter(); markPlayerActed && f != nullptr && f->IsPlayer()) f->Moved = 1;
		FightField->SelectNextCommandFighter(false);
	}
	// True means there is nothing left to settle: no battle, another slot acting, or fighter 0
	// already commanded or moved. Otherwise fighter 0 gives up its turn and the answer is false.
	// With ActingSlot, Commanded and Moved all 0, the first call sets Moved to 1 and returns
	// false; a second call finds Moved set and returns true.
	bool SettleFighterZero() override
	{
		if (FightField == nullptr) return true;
		TFightHum &zero = FightField->Fighter(0);
		if (FightField->ActingSlot != 0 || zero.Commanded != 0 || zero.Moved != 0) return true;
		zero.Moved = 1;
		FightField->SelectNextCommandFighter(false);
		return false;
	}
	// Goes by the allowed count and not by whether the window is shown, so a hidden window can
	// still be active.
	bool OrgActive() const override { return BattleOrganForm != nullptr && BattleOrganForm->AllowedCount != 0; }
	std::uint8_t FieldBattleKind() const override { return FightField != nullptr ? FightField->BattleKind : 0; }
	bool OrgMandatory(std::uint16_t npc) const override
	{
		return BattleOrganForm != nullptr && BattleOrganForm->IsLockedAlly(npc);
	}
	bool OrgForbidden(std::uint16_t npc) const override
	{
		return BattleOrganForm != nullptr && BattleOrganForm->IsForbidden(npc);
	}
	void OpenBattleOrg() override
	{
		if (BattleOrganForm == nullptr) return;
		// The earlier choice is cleared before the setup is loaded, and the window is shown last,
		// when both steps are done.
		BattleOrganForm->ClearChosen();
		BattleOrganForm->LoadBattleOrg();
		BattleOrganForm->Show();
	}
	std::uint32_t ExpressPartnerNpc() const override
	{
		const TCirva_ExpressForm *e = Cirva_ExpressForm;
		// The courier's id counts only while it is walking. An id kept from an earlier errand is
		// not reported.
		return e != nullptr && e->Courier.Walking != 0 ? static_cast<std::uint32_t>(e->Courier.Id) : 0;
	}
	std::uint32_t ForagePartnerNpc() const override
	{
		return ForageForm != nullptr && ForageForm->Searcher != nullptr ? ForageForm->Searcher->Id : 0;
	}
	bool PetStallHolds(std::uint8_t slot) const override { return Cirva_PetStallForm != nullptr && Cirva_PetStallForm->Holds(slot); }
	// The partner's default outfit is its look class's items.
	bool IsDefaultEquip(std::uint16_t npc, std::uint16_t item) const override { return IsNpcGroupItem(npc, item); }
	// With no FCtrl to ask, any text is accepted.
	bool TextClean(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsTextClean(text); }
	void HidePotentialWindow() override
	{
		if (PotentialForm != nullptr) PotentialForm->Visible = false;
	}
	bool PetStatusShown() const override { return PetStatusForm != nullptr && PetStatusForm->Visible; }
	void HidePetStatus() override
	{
		if (PetStatusForm != nullptr) PetStatusForm->Hide();
	}
	bool PetStatusExists() const override { return PetStatusForm != nullptr; }
	void ShowPetStatus(std::uint8_t slot, std::uint8_t row) override
	{
		if (PetStatusForm == nullptr) return;
		// The names cross over here: the partner slot goes into PetIndex, and the window's own
		// Slot takes the row. Both are set before Show, so the window opens on the right partner.
		PetStatusForm->PetIndex = slot;
		PetStatusForm->Slot = row;
		PetStatusForm->Show();
	}
	// Without the prefix this member would call itself without end. The free function has the same
	// name and also takes no arguments.
	void AskPauseCrafting() override { orvel::AskPauseCrafting(); }
	void LoadAutoPlayProfile() override
	{
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->LoadRemoteProfile(true, false);
	}
	void PartnerLeft(std::uint32_t npc) override
	{
		if (AutoSlgPlayForm != nullptr) AutoSlgPlayForm->ForgetPartner(npc);
	}
	void RenameFighter(std::uint32_t npc, std::uint32_t ownerId, std::string_view name) override
	{
		if (FightField == nullptr) return;
		// The NPC id alone would not tell apart the same partner of two owners, so the owner's id
		// is part of the search. No match changes nothing.
		if (TFightHum *f = FightField->FighterById(npc, ownerId)) f->Name = std::string(name);
	}
	void DebugLine(std::string_view text) override
	{
		if (Form1 != nullptr) Form1->AddMemoLine(text);
	}
};

ShellTeamHost gShellTeamHost;

} // namespace

TeamHost &ShellTeamHostInstance() { return gShellTeamHost; }

} // namespace orvel
