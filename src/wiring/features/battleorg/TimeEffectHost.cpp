// The timed-effect status bar in the running client: the player's effect bytes it reads,
// the item table, the actions of its clicks, and auto-play as its icon sees it.
#include "features/battleorg/TimeEffectHost.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_Player.h"
#include "actors/LookItemRules.h"
#include "battle/BattleCommandWorld.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TableServices.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/housing/TChangeBody.h"
#include "features/sceneevents/EventSteps.h"
#include "features/travel/TPlaceManage.h"
#include "features/travel/Yorva_Menu.h"
#include "features/village/Drobi_CastleEdit.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Village.h"
#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/PlayerMenus.h"
#include "hud/Zello_MainBtnForm.h"
#include "items/Kestu_UtensilManage.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "rules/EquipChecks.h"
#include "rules/MapNumberRules.h"
#include "rules/PlayerSmallHandlers.h"
#include "rules/RulesLinks.h"
#include "rules/SmallFunctions.h"
#include "rules/TimedBoosts.h"
#include "rules/TimedEffects.h"
#include "shell/AutoPlayShell.h"
#include "shell/BattleOrgShell.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Game.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkHost.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "wiring/features/party/PartyWiring.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

TForm1 *gBarForm = nullptr;
constexpr int kHouseRecords = 5; // the utensil manager's work records 1..5
constexpr std::uint16_t kScheduleItem = 39008;
constexpr std::uint16_t kLeaveShipTalk = 45022; // the question; the two choices follow
constexpr std::int32_t kIslandAnswerMs = 10000;
constexpr std::int32_t kIconMenuKind = 6;
constexpr std::string_view kAskLeaveStronghold
    = "\xBD\x54\xA9\x77\xAD\x6E\xC2\xF7\xB6\x7D\xAD\x78\xB9\xCE\xBE\xDA\xC2\x49";

// Auto-play as the bar's icon sees it: the auto-play tool runs and stops it.
class ShellAutoPlayControl final : public AutoPlayControl {
public:
	bool Running() const override { return AutoPlayRunning(); }
	void Stop() override
	{
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->StopAutoPlay();
	}
};

// The player's effect bytes come from the timed-effect and boost handlers, the house work
// from the utensil manager, the city's from the city manager and its host, the stronghold
// from the alliance window, instances and minigames through their world links.
class ShellTimeEffectHost final : public TimeEffectHost {
public:
	TimeEffectFacts Facts() override
	{
		TimeEffectFacts f;
		const TPlayerEffects &e = PlayerEffects();
		const TPlayerBoosts &b = PlayerBoosts();
		const TPlayer &p = LocalPlayer();
		f.expPotion = e.ExpState;
		f.expPotionKind = e.ExpPotionValue;
		// The second flags of 5/17 and 5/37 (mode 5) and the kinds sent with the hypnotic
		// clock's and the memory booster's times are their paused marks.
		f.expPotionPaused = e.ExpPotionFlag;
		f.personalExpPaused = e.GuildBonusFlag;
		f.hypnoticPaused = e.HypnoticKind == 1 ? 1 : 0;
		f.memoryBoosterPaused = e.MemoryBoosterKind == 1 ? 1 : 0;
		f.clover = e.CloverActive;
		f.spaPack = e.SpaState;
		f.dogBone = PartyForaging() ? 1 : 0;
		f.protect = e.ProtectActive;
		f.expBonus2 = e.ExpItemBonusState;
		f.personalExp = e.GuildBonusState;
		f.hypnotic = e.HypnoticState;
		f.memoryBooster = e.MemoryBoosterState;
		for (std::size_t k = 1; k <= 3; ++k)
			f.expBonusIds[k] = e.ExpItemSlots[k].ItemId;
		f.island = b.IslandStatus;
		f.equipProtect = b.EquipProtectState;
		f.equipProtectPaused = b.EquipProtectFlag;
		f.statsBoost = static_cast<std::int32_t>(b.BuffLevels);
		f.map = p.MapNo;
		f.fightState = p.FightState;
		f.teamState = p.TeamState;
		f.houseMap = IsHouseMap(p.MapNo);
		f.ordinaryHouseArea = IsOrdinaryHouseArea(p.HouseArea);
		f.cityMap = IsCityMap(p.MapNo);
		f.castleEditMap = IsCastleEditMap(p.MapNo);
		f.recruitMap = p.MapNo == 11804;
		f.riceBall = p.TransformState;
		f.castleFight = PlayerSmall().CityAttacked;
		const CityProtection protection = CityProtectionFlags();
		f.effect17 = protection.active ? 1 : 0;
		f.effect17Second = protection.second ? 1 : 0;
		if (const TStructManage *city = WiredCityBuildings()) {
			f.cityBattle = city->InBattle;
			f.cityViewing = city->HoldUpdates != 0;
		}
		f.structBarVisible = StructBottomForm != nullptr && StructBottomForm->Visible;
		f.structBarWidth = StructBottomForm != nullptr ? StructBottomForm->Width : 0;
		if (const TCastleEdit *editor = WiredCastleEdit()) f.castleWatching = editor->Mode() == 1;
		f.instanceState = DupMisForm != nullptr ? DupMisForm->DupState : 0;
		f.legionStronghold = AllianceInfoForm != nullptr ? AllianceInfoForm->InStronghold : 0;
		// No message sets the war-stronghold byte (below) or the mercenary-contract byte:
		// searched "contract", "mercenary", "stronghold" and the guild war, mercenary and
		// stronghold messages (39/65, 39/66, 39/71, kind 70), so both stay 0.
		// The battle manager's leave-fight byte: no battle message or Part sets it (searched
		// "leave-fight", "leave fight" and 50/4), so it reads 0.
		f.leaveFight = FightManage != nullptr ? FightManage->LeaveFightByte : 0;
		f.placeMap = PlaceManage != nullptr && PlaceManage->IsPlaceMap(p.MapNo);
		f.sceneFlags = FSceneData != nullptr ? FSceneData->GetSceneFlags(p.MapNo) : 0;
		f.instanceMap = IsInstanceMapNo(p.MapNo);
		f.minigame = SportGameNo() != 0;
		const TUtensilManage &u = Utensils();
		// The house's hourglass bits (machines 1..5, bit 5 the spent effect) as the utensil
		// manager keeps them.
		f.hourglass = u.Player().HouseEffectAny;
		f.hourglassMask = u.Player().HouseEffectFlags;
		f.houseWork = static_cast<std::uint32_t>(std::max(u.Player().CurrentCraftEntry, 0));
		bool anyRecord = false;
		for (int n = 1; n <= kHouseRecords; ++n)
			anyRecord = anyRecord || u.CraftEntries[static_cast<std::size_t>(n)].ProductId != 0;
		// The bag's search last: it walks every slot, each frame the bar is painted.
		f.schedule = u.OwnerId != 0 && static_cast<std::uint32_t>(u.OwnerId) == p.Id && anyRecord
		    && FindPlayerThingSlot(kScheduleItem) != 0;
		return f;
	}
	TimeEffectBattleFacts BattleFacts() override
	{
		TimeEffectBattleFacts b;
		const TPlayer &p = LocalPlayer();
		b.teamLeaderOther = p.TeamState != 0 && p.TeamLeaderId != p.Id;
		b.remoteControl = p.RemoteControlActive();
		if (const TZello_BattleMainForm *bar = Zello_BattleMainForm)
			for (std::size_t e = 1; e < bar->Entries.size(); ++e)
				b.anyAutoEntry = b.anyAutoEntry || bar->Entries[e].AutoMode != 0;
		const TFightField *f = FightField;
		b.fieldExists = f != nullptr;
		if (f == nullptr) return b;
		b.groundReady = Fivra_BattleGround != nullptr;
		b.actingSlot = f->ActingSlot;
		b.autoFlag = f->AutoPlayActive != 0;
		const TFightHum *one = f->Fighters[1].get();
		b.slot1OnCommandingSide = one != nullptr && one->Id != 0 && one->Side == f->TurnSide;
		b.warBattle = f->IsWarBattle();
		b.cityWarBattle = f->IsCityWarBattle();
		b.kindByte = f->BattleKind;
		b.playerInCityWar = CastlePlayerInCityWar();
		// The field's war-command flag: no message or Part sets it (searched "war-command"
		// and the field's command-phase values), so no battle has it.
		return b;
	}
	void ClearLeaveFight() override
	{
		if (FightManage != nullptr) FightManage->LeaveFightByte = 0;
	}
	// The player's war-stronghold byte: the status bar reads it and clears it when leaving
	// the war maps (sending 70/4); no Part or message sets it (searched "war-stronghold",
	// "stronghold" and the guild war broadcasts), so the facts above never set it and there
	// is nothing to clear.
	void ClearWarStronghold() override { }
	// The item's icon by its icon number, else the fallback icon, from the picture cache.
	std::int32_t ItemIcon(std::uint16_t item) override
	{
		const TablePictures &pictures = CachePictures();
		const std::uint16_t index = FItem != nullptr ? FItem->IndexOfId(item) : 0;
		if (index != 0) {
			const int pic = pictures.GetPicIndex(std::to_string(FItem->IconNumber(index, 0)));
			if (pic >= 0) return pic;
		}
		return pictures.GetPicIndex("1000");
	}
	std::string ItemName(std::uint16_t item) override
	{
		return FItem != nullptr && FItem->IndexOfId(item) != 0 ? FItem->GetItemName(item) : std::string {};
	}
	std::int32_t ItemEffectValue(std::uint16_t item) override
	{
		return FItem != nullptr && FItem->IndexOfId(item) != 0 ? FItem->GetItemRecord(item).EffectValue[0] - 100 : 0;
	}
	bool ItemNamedInHint(std::uint16_t item) override
	{
		return FItem != nullptr && FItem->IndexOfId(item) != 0 && FItem->GetItemRecord(item).AntiSeal != 0;
	}
	std::uint16_t UtensilItem(int record) override
	{
		return record >= 1 && record <= kHouseRecords
		    ? Utensils().CraftEntries[static_cast<std::size_t>(record)].ProductId
		    : 0;
	}
	void SetCastleFightButton(bool swapped) override
	{
		const TZello_MainBtnForm *bar = HudWindows().MainBtnForm;
		if (bar == nullptr) return;
		const std::string_view from = swapped ? "Btn_18" : "Btn_CastleFight";
		for (TJarvo_FixedButton *button : bar->Buttons) {
			if (button == nullptr || button->PicName != from) continue;
			button->PicName = swapped ? "Btn_CastleFight" : "Btn_18";
			button->PicIndex = -1;
			if (swapped) button->StopBlink();
		}
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void SendRaw(std::string_view body) override
	{
		if (gBarForm != nullptr) gBarForm->Hobra_AddSedQueue(std::string(body));
	}
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void Ask(std::string_view text, std::function<void()> ok) override
	{
		// Not the NPC talk box: leaving the ship asks there, and one question would replace the other.
		if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18")))
			box->ShowMessage(text, true, std::move(ok), [] {});
	}
	void ShowWindow(std::string_view name) override { Windows().Show(name); }
	void ForageRequest() override { PartyForageRequest(); }
	void AskEnterInstance() override
	{
		if (DupMisForm != nullptr) DupMisForm->EnterDupClick();
	}
	void AskLeaveInstance() override
	{
		if (DupMisForm != nullptr) DupMisForm->LeaveDupClick();
	}
	// The talk table's question and its two choices; leaving sends 74/4.
	void AskLeaveShip() override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr) return;
		const TCharacterTalkFigure speaker = PlayerSpeaker(LocalPlayer());
		box->SetSpeaker(&speaker, true, true);
		const std::string choices = TalkLine(kLeaveShipTalk + 1) + "\r" + TalkLine(kLeaveShipTalk + 2) + "\r";
		box->ShowChoices(
		    TalkLine(kLeaveShipTalk), choices, [this](std::int32_t index) { LeaveShipChoice(index); },
		    [] {
			    if (TalkBoxes().MainDialogue != nullptr) TalkBoxes().MainDialogue->Hide();
		    },
		    false);
	}
	// The alliance window's question (it comes with the guilds); Yes leaves with 39/58.
	void AskLeaveStronghold() override
	{
		Ask(kAskLeaveStronghold, [this] { Send(39, 58, 0); });
	}
	void RequestBodyChange() override
	{
		if (ChangeBody != nullptr) ChangeBody->AskRemainingTime();
	}
	void LeaveFight() override { Send(50, 4, 0); }
	void AskTeleportToIsland() override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessageEx(
			    "Teleport to Island?", kIslandAnswerMs, [] { PlayerBoosts().TeleportToIsland(); }, [] {}, [] {}, false);
	}
	// The player context menu of kind 6 centred over the icon, twice its panel's height above
	// it (the menu's window has no size of its own; its panel is its column of entries).
	void OpenPlayerMenuOverIcon(std::int32_t centreX, std::int32_t top) override
	{
		TPlayerRBForm *menu = IngameWindows().PlayerMenu;
		if (menu == nullptr) return;
		const std::int32_t w = TPlayerRBForm::PanelWidth(), h = TPlayerRBForm::PanelHeight(kIconMenuKind);
		std::int32_t x = centreX - w / 2;
		std::int32_t y = top - 2 * h;
		x = std::max(std::min(x, static_cast<std::int32_t>(ScreenWidth) - w + 5), 0);
		y = std::max(std::min(y, static_cast<std::int32_t>(ScreenHeight) - 2 * h), 0);
		menu->OpenFor(0, kIconMenuKind, x - 32, y + 16);
	}
	void LeaveSpectating() override
	{
		BattleCommandWorld *w = CmdWorld();
		if (w != nullptr && LocalPlayer().FightState == 4) w->SendLeaveWatching();
	}
	void JoinWatchedBattle() override
	{
		if (FightManage != nullptr) FightManage->JoinCastleWar();
	}
	// Every living fighter of the own side that is no one's soldier takes the skill as its
	// command.
	void CommandAllFighters(std::uint16_t skill) override
	{
		for (std::int32_t s = 1; s <= 100 && FightField != nullptr; ++s) {
			TFightField &f = *FightField;
			TFightHum *h = f.Fighters[static_cast<std::size_t>(s)].get();
			if (h == nullptr || h->Id == 0 || f.IsControlledNpc(s) || h->Side != f.LocalSide || h->Hp <= 0) continue;
			f.ChooseSkill(skill, true, 0);
			h->DoCommand();
		}
	}
	void CancelAllAuto() override
	{
		if (Zello_BattleMainForm != nullptr)
			for (std::size_t e = 1; e < Zello_BattleMainForm->Entries.size(); ++e)
				Zello_BattleMainForm->Entries[e] = {};
		if (FightField != nullptr) FightField->AutoPlayActive = 0;
	}
	void ShowTownTactics() override { Windows().Show("TownTacticForm"); }

private:
	static std::string TalkLine(std::uint16_t id)
	{
		return FTalk != nullptr && FTalk->IndexOfId(id) != 0 ? FTalk->GetTalkRecord(id).Text : std::string {};
	}
	void LeaveShipChoice(std::int32_t index)
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (index == 1 && box != nullptr) box->Hide();
		if (index != 0) return;
		if (LocalPlayer().TeamState == 2) {
			if (TJarvo_TalkMsgFormPlus *notice = TalkBoxes().MidNotice)
				notice->ShowText("Cant do in team", 1000, false, false);
			return;
		}
		if (IsTeleportBlocked()) return;
		Send(74, 4, 0);
		if (box != nullptr) box->Hide();
	}
	void AskRetreatAll() override
	{
		TWenki_SoldierRetreatBtnAry *retreat = Wenki_SoldierRetreatBtnAry;
		if (retreat == nullptr) return;
		if (retreat->AllRetreating != 0) {
			ShowNoticeText("Everyone retreat", 2000);
			return;
		}
		Ask("Retreat all units", [] {
			if (Wenki_SoldierRetreatBtnAry != nullptr) Wenki_SoldierRetreatBtnAry->RetreatAllClick();
		});
	}
	void AskFastFinish() override { Utensils().AskInstantFinish(); }
};

ShellAutoPlayControl gAutoPlayControl;
ShellTimeEffectHost gTimeEffectHost;

} // namespace

void InstallTimeEffectBar(TForm1 *form)
{
	gBarForm = form;
	if (form == nullptr) Links().effectBar = nullptr;
}

void RegisterTimeEffectBarClass()
{
	RegisterWindowClass("TTimeEffectStatusForm", [] {
		auto w = std::make_unique<TTimeEffectStatusForm>();
		w->SetHost(&gTimeEffectHost, &gAutoPlayControl);
		TimeEffectStatusForm = w.get();
		Links().effectBar = w.get();
		return w;
	});
}

void ResetTimeEffectBarForWorld()
{
	if (TimeEffectStatusForm != nullptr) TimeEffectStatusForm->ResetEffects();
}

void SetTimeEffectBarVisible(bool visible)
{
	if (visible)
		Windows().Show("TimeEffectStatusForm");
	else
		Windows().Hide("TimeEffectStatusForm");
}

void DescribeTimeEffectBar(std::string &out)
{
	const TTimeEffectStatusForm *f = TimeEffectStatusForm;
	if (f == nullptr || !f->Visible) return;
	for (std::size_t i = 1; i < kEffectIcons; ++i) {
		const TEffectIcon *icon = f->Icons[i];
		if (icon == nullptr || !icon->Visible || icon->Tag == 0) continue;
		out += "effect-bar icon " + std::to_string(i) + " effect " + std::to_string(icon->Tag) + " at "
		    + std::to_string(icon->Left) + " " + std::to_string(icon->Top)
		    + (icon->PicIndex >= 0 ? " drawn" : " no-picture") + "\n";
	}
	// The context buttons by their picture, where the frame's layout put them.
	for (const TEffectIcon *button : { f->BtnExitGuest, f->BtnJoinFight, f->BtnBattle3, f->BtnBattle15, f->BtnBattle16,
	         f->BtnBattle18, f->BtnBattle17, f->BtnBattle19, f->BtnBattle20, f->BtnFastFinish }) {
		if (button == nullptr || !button->Visible) continue;
		out += "effect-bar button \"" + button->PicName + "\" at " + std::to_string(button->Left) + " "
		    + std::to_string(button->Top) + (button->PicIndex >= 0 ? " drawn" : " no-picture") + "\n";
	}
	if (f->ShowBattleGrid == 1) out += "effect-bar grid on\n";
}

std::uint8_t TimeEffectBonusExpMark()
{
	return TimeEffectStatusForm != nullptr ? TimeEffectStatusForm->BonusExpMark : 0;
}
void SetTimeEffectBonusExpMark(std::uint8_t mark)
{
	if (TimeEffectStatusForm != nullptr) TimeEffectStatusForm->BonusExpMark = mark;
}
std::uint8_t TimeEffectPersonalExpMark()
{
	return TimeEffectStatusForm != nullptr ? TimeEffectStatusForm->PersonalExpMark : 0;
}

} // namespace orvel
