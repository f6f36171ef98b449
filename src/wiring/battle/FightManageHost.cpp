// The battle manager in the running client: its host over the main window, the control,
// the windows and the connection, made at start-up as the "TFightManage" object, and the
// battle frame's calls.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/PerformanceHooks.h"
#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"
#include "battle/TFightManage.h"
#include "battle/TZello_Skill.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "data/TFSceneData.h"
#include "features/sceneevents/EventSteps.h"
#include "features/skills/TBrManage.h"
#include "features/skills/Zello_SkillForm.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/TravelSteps.h"
#include "gfx/DigitFonts.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudShell.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/Jarvo_SystemForm.h"
#include "hud/SystemSwitches.h"
#include "minigames/TSportManage.h"
#include "net/Kestu_Connect.h"
#include "rules/InterfaceHooks.h"
#include "shell/FrameEffects.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/ShellBattleField.h"
#include "tools/Hobra_FightForm1.h"
#include "wiring/battle/BattleCommandPorts.h"
#include "shell/ShellFightManage.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WindowGroups.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Notice.h"
#include "wiring/battle/FightEventsHost.h"
#include "wiring/features/travel/TravelHost.h"
#include "world/IdKinds.h"
#include "world/Kestu_Light_Effects.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/Ruvo_JoinWarForm.h"
#include "features/guild/SummonMercenaryForm.h"

namespace orvel {

namespace {

std::uint8_t BattleControlState = 0;

// The scene map under a ground of mode 1, drawn by the battle ground with the battle's view.
class BattleSceneGround final : public PresentGroundMap {
public:
	explicit BattleSceneGround(std::unique_ptr<TFightGround> Map)
	    : map_(std::move(Map))
	{
	}
	void SetView(std::int32_t X, std::int32_t Y) override { map_->SetViewPos(X, Y); }
	void Draw() override { map_->DrawGroundInBattle(); }
	TMap &Map() override { return *map_; }

private:
	std::unique_ptr<TFightGround> map_;
};

// The scene map of a ground of mode 1: made and read on the loading thread; its pictures,
// its objects and the minimap frame's copy wait for the main thread.
class PendingBattleSceneMap final : public PresentPendingMap {
public:
	explicit PendingBattleSceneMap(std::string_view Name)
	    : make_(BattleSceneMapMaker())
	    , entryName_(TMap::BeginMapLoad("DATA\\" + std::string(Name) + ".Map"))
	    , size_(BattleSceneMapSize(entryName_))
	{
	}
	MotionPoint Size() const override { return { size_.X, size_.Y }; }
	void Read() override
	{
		map_ = make_();
		read_ = map_->ReadMapEntry(entryName_);
	}
	std::unique_ptr<PresentGroundMap> Take() override
	{
		// A read that never ran or stopped part way is done here, as the whole load was.
		if (!read_) Read();
		map_->FinishMapLoad(*read_, true);
		map_->SetViewPos(0, 0);
		TravelBattleMapLoaded(TravelSceneOf(*map_));
		return std::make_unique<BattleSceneGround>(std::move(map_));
	}

private:
	std::function<std::unique_ptr<TFightGround>()> make_;
	std::string entryName_;
	MapPoint size_;
	std::unique_ptr<TFightGround> map_;
	std::optional<TMap::EntryRead> read_;
};

// The battle windows the end of a battle hides.
constexpr const char *kBattleWindows[]
    = { "Zello_BattleMainForm", "Zello_BattleSkillForm", "Wenki_BattleHeadForm", "Wenki_BattleJudgeCdnForm" };

class ShellFightManageHost final : public FightManageHost {
public:
	FightFieldHost &FieldHost() override { return ShellFightFieldHost(); }
	void SendEntry(std::uint8_t Sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(11, Sub, 0);
	}
	void Notice(std::string_view Text, std::uint32_t Ms) override
	{
		ShowNoticeText(Text, static_cast<std::int32_t>(Ms));
	}
	void ChatLine(std::string_view Text, std::uint8_t, std::uint8_t, std::uint8_t) override
	{
		HudAddSystemLine(Text, 0);
	}
	// The main control's battle state (2 entering, 4 and 3 as a leave animation starts
	// and ends, 0 after the battle). It is kept apart from TFCtrl.HoldFlag: any non-zero
	// HoldFlag holds every received body and nothing in the battle clears it, so the
	// battle's own messages would never arrive.
	void SetControlState(std::uint8_t State) override { BattleControlState = State; }
	// The battle hold flag: TFCtrl.BattleSceneFlag, set while a battle is being entered;
	// the frame tick clears it once the entry transition covers the screen.
	void SetHoldFlag(std::uint8_t Value) override
	{
		if (FCtrl != nullptr) FCtrl->BattleSceneFlag = Value;
	}
	void ResumeWaitingEvent() override { EventResumeAfterBattle(); }
	void StartTransition(std::uint8_t Kind, std::function<void()> Done) override
	{
		if (Form1 == nullptr) {
			if (Done) Done();
			return;
		}
		Form1->SetTransition(Kind);
		Form1->TransCallback = std::move(Done);
	}
	void ClearTransitionDone() override
	{
		if (Form1 != nullptr) Form1->TransCallback = nullptr;
	}
	bool ScreenStateIs2Or16() const override
	{
		return Form1 != nullptr && (Form1->TransKind == 2 || Form1->TransKind == 16);
	}
	void SaveMapView() override { saved_ = MapView(); }
	void RestoreMapView() override { SetMapViewPos(saved_.X, saved_.Y); }
	void CenterMapOnPlayer() override { orvel::CenterMapOnPlayer(); }
	void SetCursor(std::uint8_t Kind) override
	{
		if (Gormi_Cursor != nullptr) Gormi_Cursor->SetCursor(Kind);
	}
	void ShowCommandButtons(bool Shown) override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowCommandButtons(Shown);
	}
	void DropSlotEntry(std::int32_t Slot) override
	{
		if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->RemoveTeamFrame(Slot);
	}
	// The status bar's battle flag, which the battle bar's hand-back reads, is set before it
	// goes into battle mode; when a battle message takes the player out, the flag is cleared
	// and the battle bar released. Map mode comes back when the field goes.
	void SetStatusFightMode(bool On) override
	{
		TJarvo_MainStatus *status = IngameWindows().MainStatus;
		if (status == nullptr) return;
		status->InBattle = On ? 1 : 0;
		if (On)
			status->SetFightMode(1);
		else
			status->ReleaseBattleBar();
	}
	void SetChatFightMode(bool On) override
	{
		if (TJarvo_InputBar *input = MainInputBar()) input->SetFightFlag(On ? 1 : 0);
	}
	void HideBattleWindows() override
	{
		for (const char *name : kBattleWindows)
			if (Windows().Visible(name)) Windows().Hide(name);
	}
	void HideFightWindows() override
	{
		if (TAllFormManager *forms = AllFormManager()) forms->HideFightWindows();
	}
	void HideMinimapFrame() override
	{
		// The main screen's frame, the first of the three.
		if (Windows().Visible("Jarvo_MapFrame1")) Windows().Hide("Jarvo_MapFrame1");
	}
	void ShowJudgeWindow() override { OpenJudgeWindow(); }
	void UnloadPicture(std::string_view Name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return;
		if (const std::int32_t pic = cache->GetPicIndex(Name); pic >= 0) cache->UnloadPic(pic);
	}
	// The menus store the picked interaction as the main window's mouse mode.
	std::uint8_t PendingAction() const override { return MouseMode; }
	// Bit 0 of the scene rule byte of the player's map.
	bool SceneForbidsPk() const override
	{
		return Player != nullptr && FSceneData != nullptr && (FSceneData->GetSceneFlags(Player->MapNo) & 1) != 0;
	}
	// The system window's PK switch off (2), except while the battle-royale event runs here.
	bool PkSwitchedOff() const override
	{
		const TJarvo_SystemForm *system = SystemWindow();
		if (system == nullptr || system->Settings.Switches[1] != 2) return false;
		return BrManage == nullptr || !BrManage->IsActiveHereForFight();
	}
	bool InterServer() const override { return FCtrl != nullptr && FCtrl->InterserverFlag != 0; }
	// The player's PK bar flag: named only by the interaction refusals ("Can't PK here"); no
	// message or window sets it (searched "PK bar" and the player's flags).
	bool PkBarOn() const override { return false; }
	// The id kinds 105..107.
	bool IsCupid(std::uint32_t Id) const override { return IsGameMasterId(static_cast<std::int32_t>(Id)); }
	// The mercenary battle list entry numbered as the chosen marker: its number and its byte.
	std::optional<std::pair<std::int32_t, std::uint16_t>> MarkerEntry(std::int32_t Code) const override
	{
		const rMercBattleRec *b = Ruvo_JoinWarForm != nullptr ? Ruvo_JoinWarForm->MercBattleNumbered(Code) : nullptr;
		if (b == nullptr) return std::nullopt;
		return std::pair<std::int32_t, std::uint16_t> { b->Number, b->Param };
	}
	// The player's watch-request flag: the battle's interactions only set and clear it, and
	// no Part reads it (searched "watch-request"), so it is not kept.
	void SetWatchRequest(bool) override { }
	std::uint32_t PartnerId(std::uint8_t N) const override
	{
		if (Player == nullptr || N >= TBasePlayer::PartnerSlotCount || !Player->PartnerSlot[N]) return 0;
		return Player->PartnerSlot[N]->Id;
	}
	bool SkyMap() const override { return ActorsWorld().IsSkyMap(); }
	void SetGroundLayers(std::uint8_t Mode, std::string_view L1, std::string_view L2, std::string_view L3,
	    std::int32_t OffsetX, std::int32_t OffsetY) override
	{
		if (Fivra_BattleGround == nullptr) return;
		Fivra_TBattleGround &g = *Fivra_BattleGround;
		g.DrawMode = Mode;
		g.LayerOffsetX = OffsetX;
		g.LayerOffsetY = OffsetY;
		if (Mode != 2 && Mode != 3) return;
		g.LoadLayers(L1, L2, L3);
	}
	// A ground of mode 1 lies on its own scene map, "DATA\<Name>.Map" with its view at the
	// origin; loading it keeps the big pictures of the map the player stands on. The map is
	// read on the loading thread while the entry goes on.
	void LoadGroundMap(std::string_view Name) override
	{
		if (Fivra_BattleGround == nullptr) return;
		Fivra_BattleGround->DrawMode = 1;
		Fivra_BattleGround->LoadMapGround(std::make_unique<PendingBattleSceneMap>(Name));
	}
	void PrepareGround(std::uint8_t, std::int32_t) override
	{
		Fivra_TBattleGround &g = EnterBattleGround();
		g.Shown = 1;
		// Big pictures from here on are the battle's own.
		const TJarvo_CachePicDB *cache = GetPicCache();
		firstBattleBigPicture_ = cache != nullptr ? cache->JpgPicCount() : 0;
	}
	// Only a picture loaded after the battle began goes: removing one shifts every later
	// index, and the scene map holds the indexes of its own.
	void UnloadBattleBigPicture(std::string_view Name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return;
		if (const std::int32_t pic = cache->FindJpgPic(Name); pic >= firstBattleBigPicture_) cache->RemoveJpgPic(pic);
	}
	// The map the player stands on loads its big pictures again, or it would show none.
	void FreeBigPictures() override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return;
		cache->FreeJpgPics();
		firstBattleBigPicture_ = 0;
		ReloadSceneBigPictures();
	}
	void CancelSkillTarget() override
	{
		if (Zello_SkillForm != nullptr) Zello_SkillForm->DropPendingSkillTarget();
	}
	void FreeGround() override { FreeBattleGround(); }
	// The local player's light flashes as the battle begins, unless a story picture covers
	// the screen; the player's map drawing draws it.
	void PlayEntryLight() override
	{
		const StoryBackdropState &backdrop = StoryBackdrop();
		if ((backdrop.Shown != 0 && backdrop.Pic != -1) || Player == nullptr || !Player->PlayerLight) return;
		Player->PlayerLight->Start("S10132U", 2, 0, 50);
		Player->PlayerLight->SetSound(1, "SEB0137.wav");
	}
	// The star sky and the minigame belong to their own owners, which close them.
	void CloseStarSky() override
	{
		if (StarSystem != nullptr) StarSystem->EndForBattle();
	}
	void EndMinigame() override
	{
		if (SportManage != nullptr && SportManage->GameNo != 0) SportManage->EndSport();
	}
	bool CastleWarOn() const override { return orvel::CastleWarOn(); }
	bool OnCastleMap() const override { return Player != nullptr && TCastleManage::IsCastleMap(Player->MapNo); }
	// The siege battle list's siege flag.
	bool JoinWarFlag() const override { return Ruvo_JoinWarForm != nullptr && Ruvo_JoinWarForm->SiegeOn != 0; }
	void SendLeave() override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(11, 1, 0);
	}
	void SetResultStatus(std::uint8_t Status) override { SetBattleResultStatus(Status); }

private:
	MapPoint saved_;
	std::int32_t firstBattleBigPicture_ = 0;
};

ShellFightManageHost gHost;

class FightManageObject final : public ManagerObject {
public:
	FightManageObject()
	    : manage_(gHost)
	{
		FightManage = &manage_;
		InstallShellFightEvents();
	}
	~FightManageObject() override
	{
		if (FightManage == &manage_) FightManage = nullptr;
	}

private:
	TFightManage manage_;
};

} // namespace

std::uint8_t BattleControlPhase() { return BattleControlState; }
void ClearBattleControlPhase() { BattleControlState = 0; }

void DescribeBattleManager(std::string &Out)
{
	if (FightManage == nullptr || Player == nullptr) return;
	Out += "battle-state " + std::to_string(static_cast<std::int32_t>(Player->FightState)) + " control "
	    + std::to_string(static_cast<std::int32_t>(BattleControlState)) + "\n";
	if (FightManage->SelectedValid != 0) Out += "battle-selected " + std::to_string(FightManage->SelectedSlot) + "\n";
	if (FightField == nullptr) return;
	const TFightField &f = *FightField;
	Out += "battle-slots " + std::to_string(static_cast<std::int32_t>(f.FighterCount)) + "\n";
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &ft = f.Fighter(s);
		if (ft.Active == 0) continue;
		Out += "battle-entrant " + std::to_string(s) + " kind " + std::to_string(static_cast<std::int32_t>(ft.Kind))
		    + " side " + std::to_string(static_cast<std::int32_t>(ft.Side)) + " hp " + std::to_string(ft.Hp) + "/"
		    + std::to_string(ft.MaxHp) + " at " + std::to_string(ft.PosX) + "," + std::to_string(ft.PosY) + "\n";
		// The level the battle frame shows for it, the one its entry record gave.
		Out += "battle-entrant-level " + std::to_string(s) + " " + std::to_string(static_cast<std::int32_t>(ft.Level)) + "\n";
	}
}

void InstallShellFightManage(bool Install)
{
	if (!Install) {
		SetManagerFactory("TFightManage", {});
		return;
	}
	SetManagerFactory("TFightManage", [] { return std::make_unique<FightManageObject>(); });
	InstallSkillPerformance();
	PerformanceHooks &hooks = Performance();
	hooks.BattleSwitch = [] { return BattleSwitch; };
	hooks.VoiceOption = [] {
		const TJarvo_SystemForm *system = SystemWindow();
		return system != nullptr && system->VoiceOn;
	};
	hooks.EffectSoundsOn = [] { return SystemSoundSwitchOn(); };
	hooks.DrawHitNumber
	    = [](std::int32_t X, std::int32_t Y, std::int32_t Value, std::string_view Font, std::uint8_t,
	          std::uint16_t Scale) { DrawNumberTextScaled(X, Y, Value, Font, Scale, false, false, true); };
}

} // namespace orvel
