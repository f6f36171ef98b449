// The characters' view of the map and the main window, answered by the shell (client
// shell): the map view's origin from the map's entries, the pointer, the back buffer, the
// notice window and the chat box's system lines.
#include "actors/ActorWorld.h"
#include "features/sceneevents/EventSteps.h"

#include <cmath>
#include <string>
#include <string_view>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/events/StorySteps.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendTable.h"
#include "features/party/PartnerMenus.h"
#include "features/skills/TBrManage.h"
#include "features/skills/Zello_SkillForm.h"
#include "gfx/Kilpa_Chinese.h"
#include "features/trade/Doska_LeaveWordForm.h"
#include "features/trade/ServiceWindows.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/Cirva_SettingForms.h"
#include "hud/HudShell.h"
#include "hud/IngameWindows.h"
#include "hud/Zello_MainBtnForm.h"
#include "items/Gd_Utensil.h"
#include "items/Hobra_Equip.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "minigames/Conundrum.h"
#include "minigames/TSportManage.h"
#include "rules/MapNumberRules.h"
#include "rules/SmallFunctions.h"
#include "shell/DevPanel.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellFightManage.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellHooks.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/actors/SceneHouse.h"
#include "wiring/items/StallPlateHost.h"
#include "wiring/ui/UiGameHooks.h"
#include "world/Kestu_Map.h"
#include "world/Lorvi_SceneEffect.h"
#include "wiring/actors/FigurePointer.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

struct FigurePointerOverride {
	bool on = false;
	std::int32_t x = 0, y = 0;
} gFigurePointer;

class ShellActorWorld final : public ActorWorld {
public:
	TForm1 *form = nullptr;

	void StallSignChanged(const TBasePlayer &player) override { orvel::StallSignChanged(player); }
	// The capture check reads the acting fighter's tool (look slot 6) and the aimed fighter.
	std::int32_t ActingFighterCaptureItem() const override
	{
		const TFightHum *f = FightField != nullptr ? FightField->ActingFighter() : nullptr;
		return f != nullptr ? f->LookSlotAt(6).ItemId : 0;
	}
	std::int64_t FighterIdAt(std::uint8_t index) const override
	{
		if (FightField == nullptr || index >= FightField->Fighters.size()) return -1;
		const TFightHum *f = FightField->Fighters[index].get();
		return f != nullptr && f->Id != 0 ? static_cast<std::int64_t>(f->Id) : -1;
	}

	// A pointed fighter is lit while the field is shown, no target is being chosen and no
	// fighter stands ready for its command (the acting fighter idle and not yet commanded).
	bool FighterHighlightShown() const override
	{
		if (FightField == nullptr) return false;
		const TFightField &f = *FightField;
		if (f.IsSelectingTarget(f.Host().TargetLockOn(), f.Host().TownTargetOn())) return false;
		if (f.ActingSlot < 1 || f.ActingSlot >= FieldSlots) return true;
		const TFightHum &acting = f.Fighter(f.ActingSlot);
		const bool commandReady = acting.Active != 0 && acting.ActionBusy == 0 && acting.Commanded == 0;
		return !commandReady;
	}
	bool FighterOrderReached(std::uint8_t slot) const override { return orvel::FighterOrderReached(slot); }
	void SelectBattleTarget(std::int32_t code) override
	{
		if (FightManage != nullptr) FightManage->SetSelectedTarget(code);
	}
	bool QuizWindowShown() const override { return orvel::QuizWindowShown(); }
	std::uint8_t MinigameNumber() const override { return SportGameNo(); }
	bool SceneHasEffect(std::uint8_t kind) const override
	{
		const TLorvi_EffectManage *effects = EffectManage();
		return effects != nullptr && Player != nullptr && effects->SceneHasEffect(kind, Player->MapNo);
	}
	bool IsRobotOrFlying(const THuman &h) const override { return Scene().IsRobotOrFlying(h); }
	// The field keeps no state word besides its normal one (none of the battle field's
	// rules sets another), so a field that exists is in its normal state.
	bool BattleFieldNormal() const override { return FightField != nullptr; }
	std::uint8_t BattlePhase() const override { return BattleControlPhase(); }
	std::int32_t RunningBattleKind() const override { return FightField != nullptr ? FightField->BattleKind : -1; }
	bool BattleFormTransition() const override { return FightManage != nullptr && FightManage->TransitionKind == 16; }
	std::pair<std::int32_t, std::int32_t> RobotPartOffset(
	    std::uint16_t bodyItem, std::uint16_t partItem, std::uint8_t motion, std::uint8_t variant) const override
	{
		return orvel::RobotPartOffset(FItem, bodyItem, partItem, motion, variant);
	}
	std::int32_t ViewLeft() const override { return MapView().X; }
	std::int32_t ViewTop() const override { return MapView().Y; }
	std::int32_t GridOriginX() const override { return SceneMap() != nullptr ? SceneMap()->OffsetX : 0; }
	std::int32_t GridOriginY() const override { return SceneMap() != nullptr ? SceneMap()->OffsetY : 0; }
	std::int32_t CellCountX() const override { return SceneMap() != nullptr ? SceneMap()->CellCols : 0; }
	std::int32_t CellCountY() const override { return SceneMap() != nullptr ? SceneMap()->CellRows : 0; }
	std::uint8_t CellKindAt(std::int32_t x, std::int32_t y) const override
	{
		return SceneMap() != nullptr ? SceneMap()->CellAtPixel(x, y) : 0;
	}
	// The map keeps entries 1..900; entry 0 of either axis reads as plain ground.
	std::int32_t WalkEntry(std::int32_t column, std::int32_t row) const override
	{
		const TMap *map = SceneMap();
		if (map == nullptr || column < 0 || row < 0 || column > MapMaxCells || row > MapMaxCells) return -1;
		return map->Cell(column, row);
	}
	void SetWalkEntry(std::int32_t column, std::int32_t row, std::uint8_t value) override
	{
		if (TMap *map = SceneMap()) map->SetCell(column, row, value);
	}
	void CenterView(std::int32_t x, std::int32_t y) override
	{
		if (TMap *map = SceneMap()) map->CenterView(x, y);
	}
	// The view follows the local player's step; its changed axes keep the figure still on screen.
	std::uint8_t ScrollForPlayer(std::int32_t, std::int32_t) override
	{
		TMap *map = SceneMap();
		return map != nullptr ? map->FollowPlayer() : 0;
	}
	bool IsSkyMap(bool ignoreState, bool ignoreFlying) const override
	{
		return Player != nullptr && orvel::IsSkyMap(Player->MapNo, ignoreState, ignoreFlying);
	}
	std::int32_t MapNumber() const override { return Player != nullptr ? Player->MapNo : 0; }
	// The character-information switches 1..11 as the options window holds them; on
	// before the window exists, as its settings default.
	bool HumInfoOption(int n) const override
	{
		const TCirva_HuminfoForm *info = IngameWindows().HuminfoForm;
		if (info == nullptr || n < 1 || n > static_cast<int>(info->InfoSwitches.size())) return true;
		return info->InfoSwitches[static_cast<std::size_t>(n - 1)];
	}
	std::int32_t MapWidth() const override { return SceneMap() != nullptr ? SceneMap()->Width : 0; }
	void LookCodeChanged(std::int32_t id, int which, std::int32_t code) override
	{
		if (Hobra_OrganManage != nullptr) {
			if (const int row = Hobra_OrganManage->FindMember(id); row > 0)
				(which == 1 ? GuildMembers[row].LookCode1 : GuildMembers[row].LookCode2) = code;
		}
		if (const int entry = id != 0 ? FindFriend(id) : 0; entry > 0)
			(which == 1 ? FriendTable[entry].LookCode1 : FriendTable[entry].LookCode2) = code;
		if (Doska_LeaveWordForm == nullptr) return;
		if (which == 1) Doska_LeaveWordForm->UpdateLookCode1(id, code);
		else Doska_LeaveWordForm->UpdateLookCode2(id, code);
	}
	std::int32_t GuildIndexOf(std::uint32_t guildId) const override
	{
		return Hobra_OrganManage != nullptr ? Hobra_OrganManage->IndexOfGuild(static_cast<std::int32_t>(guildId)) : -1;
	}
	void GuildMemberLevel(std::int32_t id, std::uint8_t level) override
	{
		if (id == 0) return;
		for (std::size_t row = 1; row <= kGuildRows; ++row)
			if (GuildMembers[row].Id == id) GuildMembers[row].Level = level;
	}
	THuman *PlayerFighterOf(std::int32_t id) override
	{
		if (Player == nullptr || Player->FightState == 0 || FightField == nullptr) return nullptr;
		const std::int32_t slot = FightField->IndexOfPlayer(id);
		return slot > 0 ? &FightField->Fighter(slot) : nullptr;
	}
	std::int32_t PointerX() const override
	{
		if (gFigurePointer.on) return gFigurePointer.x;
		return fMouse != nullptr ? fMouse->X : -10000;
	}
	std::int32_t PointerY() const override
	{
		if (gFigurePointer.on) return gFigurePointer.y;
		return fMouse != nullptr ? fMouse->Y : -10000;
	}
	SurfaceView BackBuffer() override
	{
		if (form == nullptr || form->BackBuffer.empty()) return {};
		return { form->BackBuffer.data(), orvel::ScreenWidth, orvel::ScreenHeight, orvel::ScreenWidth * 2 };
	}
	bool MouseWalkHeld() const override { return form != nullptr && form->WalkCursorFlag != 0; }
	bool InGame() const override { return FCtrl != nullptr && FCtrl->InGame != 0; }
	bool UseLightsShown() const override
	{
		const std::uint8_t mode = FCtrl != nullptr ? FCtrl->DisplayMode : 0;
		return mode != 1 && mode != 3 && mode != 4 && LocalFightState() == 0;
	}
	std::uint8_t ControlDisplayState() const override { return FCtrl != nullptr ? FCtrl->DisplayMode : 0; }
	bool BattleFieldExists() const override { return FightField != nullptr; }
	bool MinigameRunning() const override { return SportGameNo() != 0; }
	bool StoryScenePlaying() const override { return orvel::StoryScenePlaying(); }
	// The in-battle flag the main loop's pass reads too.
	bool InBattle() const override { return LocalFightState() != 0; }
	bool IsActionLocked() const override { return FCtrl != nullptr && FCtrl->IsActionLocked(); }
	bool EventBusy() const override { return EventBusyNow(); }
	bool ShortMemoryMode() const override { return form != nullptr && form->MemoryMode == 2; }
	void ShowNotice(const char *text, std::uint32_t ms) override
	{
		if (form != nullptr) form->Hooks().ShowNotice(text, static_cast<int>(ms));
	}
	void AddChatLine(const char *text) override { HudAddSystemLine(text, 0); }
	void BlinkStatusButton(bool stop) override
	{
		if (auto *bar = dynamic_cast<TZello_MainBtnForm *>(Windows().FindClass("TZello_MainBtnForm")))
			bar->BlinkStatusButton(stop ? 1 : 0);
	}
	void SkillWindowRefresh() override
	{
		if (Zello_SkillForm != nullptr && Zello_SkillForm->Visible) Zello_SkillForm->RefreshList(Zello_SkillForm->Page);
	}
	std::uint8_t BattleRoyaleState() const override { return BrManage != nullptr ? BrManage->Active : 0; }
	std::int32_t BagSlotOfItem(std::uint16_t itemId) const override
	{
		for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
			if (Items().Lists().Bag(slot).ItemId == itemId) return slot;
		return 0;
	}
	void HideWindowClass(const char *className) override
	{
		TJarvo_GrBasic *w = Windows().FindClass(className);
		if (w != nullptr && w->Visible) w->Hide();
	}
	void PlaySceneMusic() override { EventPlaySceneMusic(); }
	// The paged character-information window covers the scene: no figure is drawn.
	bool HumInfoPagesShown() const override
	{
		// Every figure asks each frame: the window is found again only when the directory changes.
		const WindowDirectory &directory = Windows();
		if (humInfoGeneration_ != directory.Generation()) {
			humInfoPages_ = directory.FindClass("TCirva_SHowHumInfoForm");
			humInfoGeneration_ = directory.Generation();
		}
		return humInfoPages_ != nullptr && humInfoPages_->Visible;
	}
	// The developer panel's option boxes the figure drawing reads.
	bool ShowRobotFigures() const override { return DevBoxChecked(DevBox::ShowRobot); }
	bool EightyPercentChecked() const override { return DevBoxChecked(DevBox::EightyPercent); }
	bool NoDrawJma() const override { return DevBoxChecked(DevBox::NoDrawJma); }
	static bool DevBoxChecked(DevBox box)
	{
		const TDevPanel *panel = DevPanel();
		return panel != nullptr && panel->Checked(box);
	}
	std::int32_t ScreenWidth() const override { return orvel::ScreenWidth; }
	std::int32_t ScreenHeight() const override { return orvel::ScreenHeight; }
	// The house and its furniture from the utensil manager.
	PlacedUtensil PlacedUtensilOf(std::uint16_t number) const override
	{
		TUtensilManage &utensils = Utensils();
		const std::uint16_t slot = utensils.IndexOfId(number);
		if (slot == 0) return {};
		const TGdUtensil &u = utensils.Utensil(slot);
		if (u.ItemId <= 0 || u.ItemId > 65535) return {};
		return { true, static_cast<std::uint16_t>(u.ItemId), static_cast<std::int32_t>(UtensilPictureNumber(u)),
			u.DrawX, u.DrawY, u.PicWidth, u.PicHeight, u.Hover != 0, u.Left, u.Top };
	}
	// The shower's spray: frame 1..3 of the picture's three stacked ones, copied unkeyed.
	void DrawSpray(int digit, std::uint8_t frame, std::int32_t x, std::int32_t y) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		const std::int32_t pic = cache != nullptr ? cache->GetPicIndex("spray_" + std::to_string(digit)) : -1;
		if (pic < 0 || frame < 1 || frame > 3) return;
		const std::int32_t h = cache->GetPicHeight(pic) / 3;
		const TRect part { 0, (frame - 1) * h, cache->GetPicWidth(pic), frame * h };
		cache->DrawPicRectToBuffer(pic, x, y, part, nullptr);
	}
	void DrawPiano(std::int32_t x, std::int32_t y, bool hover) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		const std::int32_t pic = cache != nullptr ? cache->GetPicIndex("9331") : -1;
		if (pic < 0) return;
		cache->DrawPic(pic, x, y, true, 0);
		if (hover) cache->DrawPicAdd(pic, x, y, 15);
	}
	CraftingEntry CraftingEntryAt(std::int32_t slot) const override
	{
		if (slot < 1 || slot > 5) return {};
		const rCraftEntry &e = Utensils().CraftEntries[static_cast<std::size_t>(slot)];
		return { e.Running, e.ProductId, e.MachineItemId, e.ElapsedMs, e.CountMode };
	}
	// The utensil manager keeps the work: its entry, start (a date-time), furniture area and
	// the machine's point; a started millisecond counts whole.
	CraftingWork Crafting() const override
	{
		const HousePlayerState &s = Utensils().Player();
		CraftingWork work { s.CurrentCraftEntry, 0, s.CraftWorkArea, s.CraftWorkX, s.CraftWorkY, s.HouseEffectFlags };
		if (s.CraftStartTime > 0)
			work.SinceStartMs = static_cast<std::int64_t>(
			    std::max(0.0, std::ceil((platform::Now() - s.CraftStartTime) * 86400000.0 - 1e-6)));
		return work;
	}
	void SetCraftingTimes(std::int32_t totalSeconds, std::int32_t remainingSeconds) override
	{
		HousePlayerState &s = Utensils().Player();
		s.CraftTimeShown = totalSeconds;
		s.CraftRemainSeconds = remainingSeconds;
	}
	bool InOwnHouse() const override
	{
		return Player != nullptr && IsHouseMap(Player->MapNo)
		    && Utensils().OwnerId == static_cast<std::int32_t>(Player->Id);
	}
	bool OwnsLoadedHouse() const override
	{
		return Player != nullptr && Utensils().OwnerId == static_cast<std::int32_t>(Player->Id);
	}
	bool InOrdinaryHouseArea() const override
	{
		return Player != nullptr && IsHouseMap(Player->MapNo) && IsOrdinaryHouseArea(Player->HouseArea);
	}
	bool IsCityMapNow() const override { return Player != nullptr && IsCityMap(Player->MapNo); }
	bool IsGradedSeatUtensil(std::uint16_t itemId) const override
	{
		return FItem != nullptr && FItem->GetSubKindLGrade(itemId) != 0;
	}
	// The developer panel's route button flips the switch; it starts hidden.
	bool RouteDebugShown() const override { return FCtrl != nullptr && FCtrl->DevSwitch3 == 0; }
	void DrawDebugText(std::int32_t x, std::int32_t y, TColor colour, std::string_view text) override
	{
		TKilpa_Chinese::DrawTextLine(x, y, 0, colour, 0, 0, 0, text);
	}
	bool Paused() const override { return FCtrl != nullptr && FCtrl->Paused != 0; }
	// The equipment window is the status window the report rule asks about.
	bool StatusWindowShown() const override { return Jarvo_EquipForm2 != nullptr && Jarvo_EquipForm2->Visible; }
	void MirrorSlotToFighter(
	    const THuman &wearer, bool equipment, std::size_t slot, std::size_t firstDigit, std::size_t lastDigit) override
	{
		if (FightField == nullptr) return;
		const bool player = wearer.Kind == KindLocalPlayer || wearer.Kind == KindOtherPlayer;
		if (!player && wearer.MasterId == 0) return;
		const std::int32_t index = player ? FightField->IndexOfPlayer(static_cast<std::int32_t>(wearer.Id))
		                                  : FightField->IndexOfPartner(wearer.Id, wearer.MasterId);
		if (index < 1 || index > 100) return;
		TFightHum &fighter = FightField->Fighter(index);
		const TEquip &from = equipment ? wearer.EquipSlotAt(slot) : wearer.LookSlotAt(slot);
		TEquip &to = equipment ? fighter.EquipSlotAt(slot) : fighter.LookSlotAt(slot);
		to.ItemId = from.ItemId;
		to.ModelItemId = from.ModelItemId;
		to.PicIndex = from.PicIndex;
		for (std::size_t d = firstDigit; d <= lastDigit && d < fighter.PartColour2.size(); ++d)
			fighter.PartColour2[d] = wearer.PartColour2[d];
	}
	void StatusRobotSlotChanged(bool partner, int slot, std::int32_t picture) override
	{
		if (Jarvo_EquipForm2 != nullptr && Jarvo_EquipForm2->ShowsPlayer() != partner)
			Jarvo_EquipForm2->SetEquipIconPicture(slot + 10, picture);
	}
	// A new level drops the attribute points the status window holds unsent. The status bar's
	// new-level flag is named only as set by this change: the status bar's own Part keeps no
	// such flag and nothing reads one (searched "new-level", the status bar's fields), so it
	// is not kept.
	void LocalLevelChanged() override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->PendingPoints.fill(0);
	}
	// Statistics 27 to 30 changed: the attribute-reset window lists again while shown.
	void AttributeResetRefresh() override
	{
		if (Doska_AttrRegressForm != nullptr && Doska_AttrRegressForm->Visible) Doska_AttrRegressForm->ResetList();
	}
	bool SceneFiguresHidden() const override { return FCtrl != nullptr && FCtrl->SceneFiguresHidden != 0; }
	bool IsEnemyPlayer(std::uint32_t Id) const override { return CastleIsEnemyPlayer(Id); }
	// The character the main dialogue box shows as its speaker while it is shown.
	const THuman *SpeakerShown() const override
	{
		const TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
		if (box == nullptr || !box->Visible) return nullptr;
		const auto *figure = dynamic_cast<const TCharacterTalkFigure *>(box->SpeakerFigure.get());
		return figure != nullptr ? &figure->Character() : nullptr;
	}
	// The partner list menu follows the partners.
	void RefreshPartnerWindows() override
	{
		if (Hobra_FNpcManageMenu != nullptr) Hobra_FNpcManageMenu->Refresh();
	}
	// The status window keeps showing the leaving partner, and goes back to the player from
	// any other. The main interface has no second character window to tell (searched the
	// main interface's windows and the window directory).
	void PartnerLeaving(std::uint8_t partnerNo) override
	{
		TJarvo_EquipForm2 *w = Jarvo_EquipForm2;
		if (w == nullptr || !w->Visible || w->ShowsPlayer()) return;
		if (w->ShownNo() != partnerNo) w->ShowCharacter(0);
		w->RefreshEquipIcons();
	}
	// The city manager's flag that keeps the partners on the player is named only by the
	// partner rule; no city message or city rule sets or clears it (searched the city
	// manager, its received messages, its scene hooks and the placement rules), so it counts
	// as set wherever the player stands in a strategy city.
	bool PartnersStayOnPlayer() const override { return Player != nullptr && IsCityMap(Player->MapNo); }
	// The join light plays on map 12002 while the event manager's stage word is 2; the word
	// is named only by this rule and the event-map test, and no event Part or message sets
	// it (searched "stage word", the event manager's fields and the kind-20 replies), so no
	// join shows the light.
	bool PlayJoinLight(std::int32_t, std::int32_t) override { return false; }

private:
	mutable std::uint64_t humInfoGeneration_ = 0;
	mutable const TJarvo_GrBasic *humInfoPages_ = nullptr;
};

ShellActorWorld gShellActorWorld;

} // namespace

ScopedFigurePointer::ScopedFigurePointer(std::int32_t x, std::int32_t y)
    : kept_(gFigurePointer.on)
    , keptX_(gFigurePointer.x)
    , keptY_(gFigurePointer.y)
{
	gFigurePointer = { true, x, y };
}

ScopedFigurePointer::~ScopedFigurePointer() { gFigurePointer = { kept_, keptX_, keptY_ }; }

void InstallShellActorWorld(TForm1 *form)
{
	gShellActorWorld.form = form;
	SetActorWorld(form != nullptr ? &gShellActorWorld : nullptr);
}

} // namespace orvel
