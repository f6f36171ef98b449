// The battle field's host in the running client (wiring): it answers from the local
// player, the picture cache, the back buffer, the sound module, the data tables and the
// connection, and keeps the field's timer events and the player's end banner.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/TravelSteps.h"
#include "features/travel/Yorva_Menu.h"
#include "actors/ActorWorld.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventSteps.h"
#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/Fivra_MotionSkill.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "battle/Wenki_BattleJudgeCdnForm.h"
#include "battle/Wenki_BattleResultForm.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "data/TFBuilding.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "data/TFightEnterInfo.h"
#include "features/battleorg/SmallStatusWindows.h"
#include "features/guild/Castle_Manage.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "features/skills/Zello_SkillForm.h"
#include "gfx/Blit16.h"
#include "gfx/DigitFonts.h"
#include "gfx/FrameJournal.h"
#include "gfx/GfxTypes.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudShell.h"
#include "hud/HudWindows.h"
#include "hud/Zello_FuncBtnForm.h"
#include "hud/IngameWindows.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Jarvo_MainStatus.h"
#include "hud/TalkMsgForm.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Battle.h"
#include "net/Kestu_Connect_Send_Village.h"
#include "net/SendSink.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "rules/MapNumberRules.h"
#include "rules/MotionRules.h"
#include "rules/PlayerFrameEffects.h"
#include "rules/ResultNotices.h"
#include "shell/GameConnection.h"
#include "shell/InputGates.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "wiring/items/EquipHost.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellBattleField.h"
#include "tools/Hobra_FightForm1.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellServices.h"
#include "shell/StartupLoader.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/battle/BattleCommandPorts.h"
#include "world/Hobra_Swm.h"
#include "world/Kestu_Light_Effects.h"
#include "world/Kestu_Map.h"
#include "world/TGroundObj.h"
#include "wiring/features/guild/CastleAnswers.h"

namespace orvel {

namespace {

// The windows the war result overlay hides and shows again: the status bar, the chat input
// bar, the hot-key bar, the function and main menu button bars, the command bar, the chat box.
constexpr const char *kBattleInterface[] = { "Jarvo_MainStatus", "Jarvo_InputBar", "Jarvo_HotKeyForm",
	"Zello_FuncBtnForm", "Zello_MainBtnForm", "Zello_BattleMainForm", "TalkMsgForm" };
// Hidden as the overlay starts; the first frame alone is not hidden again at its end.
constexpr const char *kFirstMapFrame = "Jarvo_MapFrame1";
constexpr const char *kOverlayHidden[] = { "Jarvo_MapFrame2", "Wenki_SoldierRetreatBtnAry" };

void SetOverlayWindowShown(const char *Name, bool Shown)
{
	if (Windows().Visible(Name) != Shown) Shown ? Windows().Show(Name) : Windows().Hide(Name);
}

// The player's end banner: shown from a tick count with a picture (drawn by the player's
// centre notice); it outlives the field.
struct EndBanner {
	std::uint8_t Shown = 0;
	std::uint32_t Start = 0;
	std::int32_t Picture = -1;
} gEndBanner;

// The fighter of a slot while the command bar exists to take its unit's entry.
const TFightHum *BarFighter(std::int32_t Slot)
{
	if (Zello_BattleMainForm == nullptr || FightField == nullptr || Slot < 1 || Slot >= FieldSlots) return nullptr;
	return &FightField->Fighter(Slot);
}

// The scene map under the battle ground while it shows one (ground mode 1).
TMap *BattleSceneMap()
{
	Fivra_TBattleGround *g = Fivra_BattleGround;
	if (g == nullptr || g->DrawMode != 1) return nullptr;
	PresentGroundMap *map = g->MapGround();
	return map != nullptr ? &map->Map() : nullptr;
}

class ShellFieldHost final : public FightFieldHost {
public:
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::uint8_t PlayerBattleState() const override { return LocalFightState(); }
	bool BattleDisplayOn() const override { return FCtrl != nullptr && FCtrl->BattleSceneFlag != 0; }
	std::uint8_t CommandBarPartnerFrames() const override
	{
		return Zello_BattleMainForm != nullptr ? Zello_BattleMainForm->TeamFrameCount : 0;
	}
	std::int32_t PlayerMapNo() const override { return Player != nullptr ? Player->MapNo : 0; }
	// The player's pending-transfer value: named only by the battle field's end (which sends
	// 19/1 while it is 0); no travel Part or message sets it (searched "pending-transfer"
	// and the travel replies), so none is pending.
	std::int32_t PlayerPendingTransfer() const override { return 0; }
	void ShowEndBanner(std::int32_t Picture) override
	{
		gEndBanner.Shown = 1;
		gEndBanner.Start = platform::TickCount();
		if (Picture != kKeepBannerPicture) gEndBanner.Picture = Picture;
		PlayerFrameEffects().ShowCenterNotice(gEndBanner.Picture, gEndBanner.Start);
	}
	bool MusicOn() const override
	{
		const SoundHost *sound = SoundModuleHost();
		return sound == nullptr || sound->SystemMusicOn();
	}
	void PlaySound(std::string_view Path) override { PlaySoundEffect(AppPath + std::string(Path)); }
	void PlayMusic(std::string_view Path) override { orvel::PlayMusic(AppPath + std::string(Path), false); }
	void StopMusic() override { orvel::StopMusic(); }
	void StopAmbient() override { StopAmbientSounds(); }
	bool IsVoiceInPacks(std::string_view Name) const override { return orvel::IsVoiceInPacks(Name); }
	std::int32_t PicIndex(std::string_view Name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetPicIndex(Name) : -1;
	}
	std::int32_t PicWidth(std::int32_t Pic) const override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr && Pic != -1 ? cache->GetPicWidth(Pic) : 0;
	}
	std::int32_t PicHeight(std::int32_t Pic) const override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr && Pic != -1 ? cache->GetPicHeight(Pic) : 0;
	}
	void DrawPic(std::int32_t Pic, std::int32_t X, std::int32_t Y, const PicRect &Source) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || Pic == -1) return;
		const PicRect r = Source.W > 0 ? Source : PicRect { 0, 0, cache->GetPicWidth(Pic), cache->GetPicHeight(Pic) };
		cache->DrawPicRectToBuffer(Pic, X, Y, { r.X, r.Y, r.X + r.W, r.Y + r.H }, nullptr);
	}
	void StretchPic(std::int32_t Pic, const PicRect &Dest, const PicRect &Source) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || Pic == -1) return;
		cache->StretchDrawPic(Pic, { Dest.X, Dest.Y, Dest.X + Dest.W, Dest.Y + Dest.H },
		    { Source.X, Source.Y, Source.X + Source.W, Source.Y + Source.H }, true, 0);
	}
	void DimScreen(std::uint8_t Alpha) override
	{
		if (Form1 == nullptr || Form1->BackBuffer.empty()) return;
		FillRectAlpha16(ScreenWidth, ScreenHeight, Form1->BackBuffer.data(), ScreenWidth * 2, 0, 0, ScreenWidth,
		    ScreenHeight, MakeARGB(Alpha, 0, 0, 0), false);
	}
	void DrawText(std::string_view Text, std::int32_t X, std::int32_t Y, std::int32_t Colour) override
	{
		TKilpa_Chinese::DrawTextLine(
		    X, Y, 2, 0, static_cast<TColor>(Colour), 8 * static_cast<std::int32_t>(Text.size()), 12, Text);
	}
	void DrawNumber(std::int32_t Value, std::int32_t X, std::int32_t Y) override
	{
		DrawNumberText(X, Y, Value, "Num_white4_1", 0, false, true);
	}
	void DrawHitNumber(
	    std::int32_t Value, std::string_view Font, std::int32_t X, std::int32_t Y, std::int32_t Alpha) override
	{
		DrawNumberTextAlpha(X, Y, Value, Font, Alpha);
	}
	FieldSkill SkillRecord(std::int32_t SkillIndex) const override
	{
		if (FSkill == nullptr || SkillIndex < 1 || SkillIndex > FSkill->RecordCount()) return {};
		const rSkillRec &r = FSkill->RecordAt(SkillIndex);
		return { r.Id, r.Byte114, r.Byte116, r.TargetKind, r.Byte29, r.Byte110, r.MotionNo, r.WeatherStrength };
	}
	std::int32_t SkillIndexOfId(std::uint16_t SkillId) const override
	{
		return FSkill != nullptr ? FSkill->IndexOfId(SkillId) : 0;
	}
	std::string NpcName(std::int32_t NpcId) const override
	{
		return FNpc != nullptr ? FNpc->GetNpcName(static_cast<std::uint16_t>(NpcId)) : std::string();
	}
	std::int32_t NpcVoiceNo(std::int32_t NpcId) const override { return orvel::NpcVoiceNo(NpcId); }
	std::int32_t NpcPlayerVoiceNo(std::int32_t NpcId) const override { return orvel::NpcPlayerVoiceNo(NpcId); }
	std::int32_t PlayerVoiceNo(std::uint8_t BodyType) const override { return orvel::PlayerVoiceNo(BodyType); }
	std::int32_t BuildingCost(std::int32_t BuildingNo, std::int32_t Level) const override
	{
		return FBuilding != nullptr ? FBuilding->GetBuildingCost(static_cast<std::uint16_t>(BuildingNo), Level) : 0;
	}
	std::int32_t MotionIndex(std::int32_t MotionNo) const override
	{
		return Fivra_MotionSkill != nullptr ? Fivra_MotionSkill->MotionIndex(MotionNo) : 0;
	}
	std::int32_t Random(std::int32_t Below) override
	{
		return Below > 0 ? static_cast<std::int32_t>(std::rand() % Below) : 0;
	}
	void SetBattleInterfaceShown(bool Shown) override
	{
		for (const char *name : kBattleInterface)
			SetOverlayWindowShown(name, Shown);
		if (!Shown) SetOverlayWindowShown(kFirstMapFrame, false);
		for (const char *name : kOverlayHidden)
			SetOverlayWindowShown(name, false);
	}
	void ShowResultWindow(bool Shown) override
	{
		Shown ? Windows().Show("Wenki_BattleResultForm") : Windows().Hide("Wenki_BattleResultForm");
	}
	void SetResultValue(int Which, std::int32_t Value) override
	{
		TWenki_BattleResultForm *result = Wenki_BattleResultForm;
		if (result == nullptr) return;
		const auto v = static_cast<std::uint16_t>(Value);
		Which == 2 ? result->SetSecondValue(v) : result->SetFirstValue(v);
	}
	const FieldGround *Ground() const override
	{
		if (FightField == nullptr) return nullptr;
		// The presentation's battle ground, while it exists, gives the kind, sizes and view.
		if (const Fivra_TBattleGround *g = Fivra_BattleGround) {
			shown_.Kind = g->DrawMode;
			shown_.Width = shown_.MapWidth = g->LayerWidth[1];
			shown_.Height = shown_.MapHeight = g->LayerHeight[1];
			// A scene map under the field gives the map picture's size (known before the
			// map is read).
			if (const auto size = g->DrawMode == 1 ? g->MapGroundSize() : std::nullopt) {
				shown_.MapWidth = size->x;
				shown_.MapHeight = size->y;
			}
			shown_.SecondWidth = g->LayerWidth[2];
			shown_.SecondHeight = g->LayerHeight[2];
			shown_.OffsetX = g->LayerOffsetX;
			shown_.OffsetY = g->LayerOffsetY;
			shown_.Running = g->Shown != 0;
			shown_.ViewLeft = g->ViewX;
			shown_.ViewTop = g->ViewY;
			return &shown_;
		}
		return &ground_;
	}
	// The arrow keys scroll the field only while no text box takes them.
	bool TextEditorFocused() const override { return FocusIsTextBox(MainInputDevice()); }
	ScreenPoint Pointer() const override
	{
		return fMouse != nullptr ? ScreenPoint { fMouse->X, fMouse->Y } : ScreenPoint {};
	}
	void QueueBody(std::string Body) override
	{
		if (net::SendSink *queue = GameSendQueue()) queue->Hobra_AddSedQueue(std::move(Body));
	}
	void SendFighterWait() override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(50, 5, 0);
	}
	// The battle window's sixteen per-turn flags: the turn's start clears them, and no Part
	// names what sets or reads any (searched the battle window's fields and the turn Parts),
	// so none is kept.
	void ClearTurnFlags() override { }
	void After(std::uint32_t Ms, std::function<void()> Step) override
	{
		timers_.push_back({ platform::TickCount() + Ms, std::move(Step) });
	}
	void ResetBattleWindows() override
	{
		if (TWenki_SoldierRetreatBtnAry *retreat = Wenki_SoldierRetreatBtnAry) {
			if (Windows().Visible("Wenki_SoldierRetreatBtnAry")) Windows().Hide("Wenki_SoldierRetreatBtnAry");
			retreat->Reset();
		}
		if (Wenki_BattleJudgeCdnForm != nullptr) Wenki_BattleJudgeCdnForm->Closed = 0;
	}
	void HideTargetMenus() override
	{
		for (const char *menu : { "Hobra_FightEnemyMenu", "Hobra_FightPlayerMenu" })
			if (Windows().Visible(menu)) Windows().Hide(menu);
	}
	void ShowObtainedItems() override { Items().Things().ShowObtainedItems(); }
	// The player's light object is reset and the scene's music plays again.
	void ReplaySceneMusic() override
	{
		if (Player != nullptr && Player->PlayerLight) Player->PlayerLight->Reset();
		EventPlaySceneMusic();
	}
	void ShowDialogue(bool PlayerSpeaks, std::int32_t NpcId, std::int32_t TalkId) override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().Story;
		if (box == nullptr) return;
		auto speaker = std::make_unique<TCharacterTalkFigure>();
		if (PlayerSpeaks) {
			if (Player != nullptr) speaker->Take(*Player);
		} else {
			THuman npc(-1);
			npc.SetNpc(static_cast<std::uint32_t>(NpcId));
			speaker->Take(npc);
		}
		speaker_ = std::move(speaker);
		box->SetSpeaker(speaker_.get(), true, true);
		const std::uint16_t talk = static_cast<std::uint16_t>(TalkId);
		const std::string text = FTalk != nullptr && FTalk->IndexOfId(talk) != 0 ? FTalk->GetTalkRecord(talk).Text : "";
		// The click on the battle's talk line is the event manager's battle talk click.
		box->ShowTextWithClick(text, 0, [] {
			if (EventManage != nullptr) EventManage->OnBattleTalkClick();
		}, true, false);
	}
	void CloseDialogue() override
	{
		TJarvo_TalkMsgFormPlus *box = TalkBoxes().Story;
		if (box == nullptr || !box->Visible) return;
		box->Hide();
		box->CloseModal();
	}
	void StartBattleTransition() override
	{
		if (Form1 == nullptr) return;
		const ActorWorld &world = ActorsWorld();
		Form1->SetTransition(world.IsSkyMap() ? 17 : 1);
	}

	// ---- Structures and the target choice.
	bool ElementTemplate(std::int32_t TemplateId, FieldElementTemplate &Out) const override
	{
		TSwmData *swm = SceneElements();
		const std::int32_t slot = swm != nullptr ? swm->FindIndex(TemplateId) : 0;
		TSceElement *e = slot != 0 ? swm->Element(slot) : nullptr;
		if (e == nullptr) return false;
		Out = {};
		Out.Picture = e->PicIndex;
		Out.RuinPicture = e->StagePic[3];
		Out.Width = e->Width;
		Out.Height = e->Height;
		for (std::uint16_t k = 1; k <= e->FootprintCount && k <= TSceElement::MaxFootprint; ++k)
			Out.FootOffsets.push_back({ e->Footprint[k].DX, e->Footprint[k].DY });
		for (std::uint8_t k = 1; k <= e->ColumnCount && k <= TSceElement::MaxColumns; ++k) {
			Out.ColumnLefts.push_back(e->Columns[k]);
			Out.PartDepths.push_back(e->ColumnDepths[k]);
		}
		Out.WidthCells = e->SizeX;
		Out.CoverHeight = e->ExtraD;
		Out.NumberText = e->NumberText();
		Out.StageInterval = e->StageInterval;
		return true;
	}
	// The settings window's template option: named only by the battle's structure templates;
	// the system window's own Part has no such option (searched "template" in its Parts), so
	// structures show their own templates.
	bool TemplateOption() const override { return false; }
	bool PlayerInMapGroup10127() const override
	{
		return Player != nullptr && IsMapGroup10127(static_cast<std::uint16_t>(Player->MapNo));
	}
	bool PlayerInMapGroup10507() const override
	{
		return Player != nullptr && IsMapGroup10507(static_cast<std::uint16_t>(Player->MapNo));
	}
	void DrawPicSeeThrough(
	    std::int32_t Pic, std::int32_t X, std::int32_t Y, const PicRect &Source, std::uint8_t Level) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || Pic == -1) return;
		const PicRect r = Source.W > 0 ? Source : PicRect { 0, 0, cache->GetPicWidth(Pic), cache->GetPicHeight(Pic) };
		cache->DrawPicRectAlpha(Pic, X, Y, Level, { r.X, r.Y, r.X + r.W, r.Y + r.H });
	}
	double FrameTime() const override { return FighterNowMs(); }
	void ShowNotice(std::string_view Text, std::int32_t Ms) override { ShowNoticeText(Text, Ms); }
	std::uint8_t SiegeNpcsAtCell(std::uint8_t X, std::uint8_t Y) const override
	{
		if (CastleManage == nullptr || !CastleManage->IsSiegeNpcAtCell(X, Y)) return 0;
		return static_cast<std::uint8_t>(kSiegeNpcAtCell
		    | (CastleManage->IsCityGuardAtCell(X, Y) ? kCityGuardAtCell : 0)
		    | (CastleManage->IsDefenceNpcAtCell(X, Y) ? kDefenceNpcAtCell : 0));
	}
	// The manager's lock pick is the target lock of automatic play.
	bool TargetLockOn() const override { return FightManage != nullptr && FightManage->LockPickMode != 0; }
	void EndTargetLock() override
	{
		if (FightManage != nullptr) FightManage->EndLockTargetPick();
	}
	bool TownTargetOn() const override { return FightManage != nullptr && FightManage->SoldierPickMode != 0; }
	void EndTownTargetChoice() override
	{
		if (FightManage != nullptr) FightManage->EndSoldierTargetPick();
		if (TownTacticFields *tactic = WiredTownTactic()) {
			tactic->TacticMode = 0;
			tactic->TacticSlot = 0;
		}
	}
	std::int32_t SelectedFighter() const override
	{
		return FightManage != nullptr && FightManage->SelectedValid != 0 ? FightManage->SelectedSlot : 0;
	}
	// The locked target goes to the command bar's entry of the fighter's unit (its kind and
	// partner number): a fighter's slot or a structure's.
	void SetAutoTarget(std::int32_t Slot, bool IsFighter, std::int32_t Target) override
	{
		if (const TFightHum *f = BarFighter(Slot))
			Zello_BattleMainForm->SetEntryLock(f->Kind, f->PartnerNo, static_cast<std::uint32_t>(Target), IsFighter);
	}
	void ApplyAutoMode(std::int32_t Slot) override
	{
		if (const TFightHum *f = BarFighter(Slot)) Zello_BattleMainForm->ApplyAutoMode(f->Kind, f->PartnerNo);
	}
	TownTacticFields *TownTactic() override { return WiredTownTactic(); }
	void SendTownTactic() override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(90, 21, 0);
	}
	const rFightEnterInfo *EntryRecordAt(std::int32_t Index) const override
	{
		if (FightEnterInfo == nullptr || Index < 1 || Index > FightEnterInfo->RecordCount()) return nullptr;
		return &FightEnterInfo->RecordAt(Index);
	}

	// The event manager's battle-music records 1..100 (a selector and a music byte): named
	// only by the battle's view of the event manager; the event Parts load no such records
	// and no message fills them (searched "battle-music", "music" in the event Parts), so
	// every selector falls back.
	std::uint8_t BattleMusicByte(std::uint8_t) const override { return 0; }
	void SetPlayerBattleMusic(std::uint8_t Value) override
	{
		if (Player != nullptr) Player->BattleMusic = Value;
	}
	void SetTransitionCallback(std::function<void()> Done) override
	{
		if (Form1 != nullptr) Form1->TransCallback = std::move(Done);
	}
	void EnterBattleInterface(bool Watching) override
	{
		TJarvo_InputBar *input = MainInputBar();
		if (Watching) {
			if (input != nullptr) input->SetFightFlag(1);
			return;
		}
		if (TJarvo_MainStatus *status = IngameWindows().MainStatus) status->SetFightMode(1);
		UpdateChatSwitchButton();
	}
	void LeaveBattleInterface() override
	{
		if (TJarvo_MainStatus *status = IngameWindows().MainStatus) status->SetFightMode(0);
		// The function bar refuses to show while the battle state holds; it is over now.
		if (TZello_FuncBtnForm *bar = HudWindows().FuncBtnForm; bar != nullptr && !bar->Visible) bar->Show();
		UpdateChatSwitchButton();
		if (Windows().Visible("Jarvo_NPCSkillForm")) Windows().Hide("Jarvo_NPCSkillForm");
	}

	const rFightSceInfo *ChipRecordAt(std::int32_t Index) const override
	{
		if (FightSceInfo == nullptr || Index < 1 || Index > FightSceInfo->RecordCount()) return nullptr;
		return &FightSceInfo->ChipAt(Index);
	}
	bool LoadGroundObject(std::int32_t Id, TGroundObj &Out) override
	{
		const TMap *map = SceneMap();
		if (map == nullptr) return false;
		const std::optional<std::string> bytes = platform::TryReadGameFile("DATA\\" + std::to_string(Id) + ".wem");
		if (!bytes) return false;
		Out.LoadWem(*bytes, false, *map);
		Out.PicName = std::to_string(Id);
		Out.ResolvePicture(*map);
		return true;
	}
	void DrawGroundObject(TGroundObj &Object, std::int32_t X, std::int32_t Y) override
	{
		if (const TMap *map = SceneMap()) Object.DrawAt(X, Y, *map);
	}
	std::span<TGroundObj> GroundMapObjects() override
	{
		TMap *map = BattleSceneMap();
		if (map == nullptr) return {};
		const std::size_t count
		    = std::min(static_cast<std::size_t>(std::max(map->GroundObjCount, 0)), map->GroundObjs.size());
		return { map->GroundObjs.data(), count };
	}
	void DrawGroundMapObject(std::size_t Index) override
	{
		TMap *map = BattleSceneMap();
		if (map == nullptr || Index >= map->GroundObjs.size()) return;
		map->GroundObjs[Index].DrawAt(map->OffsetX, map->OffsetY, *map);
	}
	void DrawGroundMapLayer(bool High) override
	{
		if (TMap *map = BattleSceneMap()) High ? map->DrawHighGroundObjs() : map->DrawLowGroundObjs();
	}
	void SetBaseCursor(std::uint8_t Kind) override
	{
		if (Gormi_Cursor != nullptr) Gormi_Cursor->SetCursor(Kind);
	}
	bool BattleGridOn() const override
	{
		return TimeEffectStatusForm != nullptr && TimeEffectStatusForm->ShowBattleGrid == 1;
	}
	bool HangingMode() const override { return Form1 != nullptr && Form1->UnattendedMode == 2; }
	bool DragScrolling() const override
	{
		return Gormi_Cursor != nullptr && Gormi_Cursor->CurrentKind == 16 && fMouse != nullptr && fMouse->Pressed != 0;
	}
	// The running instance's time and open objectives over the battle view.
	void DrawInstanceMissionStatus() override
	{
		if (DupMisForm != nullptr) DupMisForm->DrawMissionStatus(9, 205);
	}

	// ---- Field items, weather, the clock and the field's overlays.
	bool IsKnownItem(std::uint16_t ItemId) const override { return FItem != nullptr && FItem->IndexOfId(ItemId) != 0; }
	// The icons are loaded from the archives the first time the field needs them.
	std::int32_t ItemIconPic(std::uint16_t ItemId) override { return LoadPic(ItemIconName(ItemId)); }
	std::string ItemIconName(std::uint16_t ItemId) override
	{
		const std::uint16_t index = FItem != nullptr ? FItem->IndexOfId(ItemId) : 0;
		const std::string name = index != 0 ? std::to_string(FItem->IconNumber(index, 0)) : "1000";
		return LoadPic(name) >= 0 ? name : "1000";
	}
	std::int32_t LoadPic(std::string_view Name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return -1;
		if (const std::int32_t pic = cache->GetPicIndex(Name); pic >= 0) return pic;
		cache->LoadPicFromArchives(Name, 0, 0, true);
		return cache->GetPicIndex(Name);
	}
	void LoadArchivePic(std::string_view Name) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFromArchives(Name, 0, 0, true);
	}
	std::int32_t LoadFolderPic(std::string_view Dir, std::string_view Name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return -1;
		// The cache's own look-up has tried the skins and the archives already.
		if (const std::int32_t pic = cache->GetPicIndex(Name); pic >= 0) return pic;
		if (!platform::GameFileExists(std::string(Dir) + std::string(Name) + ".bmp")) return -1;
		cache->LoadPicFile(Dir, Name, 0, false);
		return cache->GetPicIndex(Name);
	}
	void CloseBattleMinimap() override { TravelBattleEnded(); }
	bool MapViewActive() const override { return SceneMap() != nullptr; }
	void ShowSceneMinimap() override
	{
		if (MainMapFrame != nullptr && !MainMapFrame->Visible) MainMapFrame->Show();
	}
	// In a battle the main screen's minimap frame is the battle's (the scene's stays hidden).
	void ShowMainMinimapFrame() override
	{
		if (BattleMapFrame != nullptr && !BattleMapFrame->Visible) BattleMapFrame->Show();
	}
	bool HideSceneMinimap() override
	{
		if (MainMapFrame == nullptr || !MainMapFrame->Visible) return false;
		MainMapFrame->Hide();
		return true;
	}
	// The window shows the player (0) or the partner it showed before the battle.
	void RefreshEquipWindows() override
	{
		if (Jarvo_EquipForm2 == nullptr || !Jarvo_EquipForm2->Visible) return;
		Jarvo_EquipForm2->ShowCharacter(Jarvo_EquipForm2->PartnerNo);
		RefreshStatusCharacter();
	}
	void StepHoldCounter() override
	{
		if (Player != nullptr) Player->TickHoldCounter();
	}
	void SavePlayerPointer(ScreenPoint At) override
	{
		if (Player == nullptr) return;
		Player->SavedPointerX = At.X;
		Player->SavedPointerY = At.Y;
	}
	void BlendScreen(std::uint32_t Argb) override
	{
		if (Form1 == nullptr || Form1->BackBuffer.empty()) return;
		FillRectAlpha16(ScreenWidth, ScreenHeight, Form1->BackBuffer.data(), ScreenWidth * 2, 0, 0, ScreenWidth,
		    ScreenHeight, Argb, false);
	}
	void WaveScreen(std::int32_t Level, std::int32_t Phase, std::int32_t Amplitude, std::int32_t HalfPeriod,
	    std::int32_t X, std::int32_t Y) override
	{
		if (Form1 == nullptr || Form1->BackBuffer.empty()) return;
		// The back buffer is its own source: the wave reads a copy of it.
		JournalBypass(waveScratch_.data(), Form1->BackBuffer.data());
		waveScratch_.assign(Form1->BackBuffer.begin(), Form1->BackBuffer.end());
		WaveBlt16(ScreenWidth, ScreenHeight, Form1->BackBuffer.data(), waveScratch_.data(), ScreenWidth, ScreenHeight,
		    X, Y, HalfPeriod, Amplitude, Phase, static_cast<std::uint8_t>(std::clamp(Level, 0, 255)), false);
	}
	void DrawFontNumber(
	    std::int32_t Value, std::int32_t X, std::int32_t Y, std::string_view Font, std::uint8_t Layout) override
	{
		DrawNumberText(X, Y, Value, Font, Layout, true, true);
	}
	void DrawFighterBars(const THuman &Fighter, std::int32_t DX, std::int32_t DY) override
	{
		if (Form1 != nullptr && !Form1->BackBuffer.empty()) Fighter.DrawHpBar(DX, DY, Form1->BackBuffer.data());
	}
	void ChatLine(std::string_view Text) override { HudAddSystemLine(Text, 0); }
	void AskCapture(std::uint16_t NpcId) override { PlayerResults().AskCapture(NpcId); }
	bool HasTimers() const { return !timers_.empty(); }
	void RunTimers()
	{
		const std::uint32_t now = platform::TickCount();
		for (std::size_t i = 0; i < timers_.size();) {
			if (static_cast<std::int32_t>(now - timers_[i].first) < 0) {
				++i;
				continue;
			}
			auto step = std::move(timers_[i].second);
			timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
			step();
		}
	}

private:
	static void UpdateChatSwitchButton()
	{
		const TTalkMsgForm *chat = HudWindows().TalkMsgForm;
		if (TJarvo_InputBar *input = MainInputBar()) input->UpdateSwitchButton(chat != nullptr ? chat->FormMode : 0);
	}

	// The speaker the story box shows during a battle dialogue.
	std::unique_ptr<TCharacterTalkFigure> speaker_;
	// Before the battle ground is made the field lies on a ground as large as its grid.
	FieldGround ground_ { 2, 5300, 2600 };
	mutable FieldGround shown_;
	// The field's waits (their tick counts) and the wave effect's copy of the screen.
	std::vector<std::pair<std::uint32_t, std::function<void()>>> timers_;
	std::vector<std::uint16_t> waveScratch_;
};

ShellFieldHost gFieldHost;

// The battle send family: the acting fighter and the command's target cell.
class ShellBattleSendState final : public net::BattleSendState {
public:
	// The fight test panel's outcome byte, as it is set before 11/0 and 11/1.
	std::uint8_t BattleStateChoice() override { return BattleResultStatus(); }
	net::BattleApplication Application() override
	{
		if (FightManage == nullptr) return {};
		return { FightManage->ApplyKind, FightManage->ApplyTargetId, FightManage->ApplyTargetNo };
	}
	std::int32_t ActingSlot() override { return FightField != nullptr ? FightField->ActingSlot : 0; }
	std::optional<net::ActingFighter> FighterAt(std::int32_t slot) override
	{
		if (FightField == nullptr || slot < 0 || slot >= FieldSlots) return std::nullopt;
		const TFightHum &f = FightField->Fighter(slot);
		net::ActingFighter a;
		a.cellX = f.CellX;
		a.cellY = f.CellY;
		a.chosenSkill = f.ChosenSkill;
		a.chosenItem = f.ChosenItem;
		a.chosenItemSlot = f.ChosenItemSlot;
		a.skillItemSlot = f.ConsumableSlot;
		a.moveCellX = f.MoveTargetX;
		a.moveCellY = f.MoveTargetY;
		return a;
	}
	// Every command send clears the command cell after it.
	net::BattleCell TakeTargetCell() override
	{
		if (FightField == nullptr) return {};
		const net::BattleCell cell { FightField->CommandCellX, FightField->CommandCellY };
		FightField->CommandCellX = FightField->CommandCellY = 0;
		return cell;
	}
	net::SkillWindowFields SkillWindow() override
	{
		const TZello_SkillForm *w = Zello_SkillForm;
		if (w == nullptr) return {};
		return { w->PendingActor, w->PendingTargetKind, static_cast<std::int32_t>(w->PendingTargetId),
			static_cast<std::int32_t>(w->PendingOwnerId), w->PendingSkill };
	}
	bool ConnectionToSelf() override
	{
		if (Form1 == nullptr || !Form1->HasConnection()) return false;
		const platform::GameSocket &socket = Form1->Connection().Socket();
		return socket.LocalAddress() == socket.RemoteAddress();
	}
};

ShellBattleSendState gBattleSendState;

} // namespace

FightFieldHost &ShellFightFieldHost() { return gFieldHost; }

void InstallShellBattleField(net::TFConnect &Connect, platform::MainLoop &Loop)
{
	Connect.Sources().battle = &gBattleSendState;
	InstallShellBattleCommand();
	// Pending timers ask for the short poll interval; without any the loop sleeps to its tick.
	Loop.AddPoller([] { gFieldHost.RunTimers(); }, [] { return gFieldHost.HasTimers(); });
}

void DrawBattleFieldLateLayers()
{
	if (FightField == nullptr) return;
	FightField->DrawForeground();
	FightField->DrawEnemyTimer();
	FightField->DrawAttackPrompt();
	FightField->DrawTargetPrompt();
}

void BattleFieldMouseMoveAt(std::int32_t X, std::int32_t Y)
{
	if (FightField == nullptr || fMouse == nullptr) return;
	const bool dragging = Gormi_Cursor != nullptr && Gormi_Cursor->CurrentKind == 16;
	FightField->DragScroll({ X, Y }, { fMouse->RightPointX, fMouse->RightPointY }, dragging);
	// The pointed cell becomes the move's preview cell at once, not only at the next frame.
	const GridCell c = FightField->MouseToCell(true, true);
	FightField->UpdatePathPreview(c.X, c.Y);
}

void SetBattleStateChoice(std::uint8_t Choice)
{
	SetBattleResultStatus(Choice);
}

void StartTownTargetPick()
{
	// The base kind, not the shown cursor: the frame's cursor rules start from it.
	if (Form1 != nullptr && Form1->MouseInfo) Form1->MouseInfo->SetCursorKind(7);
	if (FightManage != nullptr) FightManage->SoldierPickMode = 1;
}

void DescribeBattleField(std::string &Out)
{
	if (FightField == nullptr) return;
	const TFightField &f = *FightField;
	Out += "battle-field kind " + std::to_string(f.BattleKind) + " scroll " + std::to_string(f.ScrollX) + ","
	    + std::to_string(f.ScrollY) + " turn-side " + std::to_string(f.TurnSide) + "\n";
	if (f.SideBanner.Running != 0)
		Out += "battle-banner " + std::to_string(f.SideBanner.X) + "," + std::to_string(f.SideBanner.Y) + "\n";
	for (std::int32_t x = 0; x < GridColumns; ++x)
		for (std::int32_t y = 0; y < GridRows; ++y)
			if (f.IsTrapCell(x, y)) Out += "battle-trap " + std::to_string(x) + "," + std::to_string(y) + "\n";
	for (std::int32_t i = 1; i <= f.GoalCount && i < FieldGoals; ++i)
		Out += "battle-goal " + std::to_string(i) + " \"" + f.Goals[static_cast<std::size_t>(i)].Text + "\"\n";
	for (const std::string &line : f.WinTexts)
		Out += "battle-win \"" + line + "\"\n";
	for (const std::string &line : f.LoseTexts)
		Out += "battle-lose \"" + line + "\"\n";
	for (std::int32_t i = 1; i <= f.ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = f.Elements[static_cast<std::size_t>(i)];
		if (e.Present == 0) continue;
		Out += "battle-structure " + std::to_string(i) + " \"" + e.Name + "\" anchor " + std::to_string(e.AnchorX) + ","
		    + std::to_string(e.AnchorY) + " damage " + std::to_string(e.Damage) + "/" + std::to_string(e.MaxDamage)
		    + " change " + std::to_string(e.PendingChange) + (e.Broken != 0 ? " broken" : "")
		    + (e.Exploding ? " exploding" : "")
		    + (e.StagePics[1] != -1 ? " stage " + std::to_string(e.AnimFrame) + "/" + std::to_string(e.AnimFrames)
		                    + " mode " + std::to_string(e.ShowState)
		                              : "")
		    + "\n";
	}
	for (std::int32_t k = 1; k < TbattleFieldItemManager::EntryCount; ++k) {
		const TbattleFieldItemManager::Entry &e = f.FieldItems.At(k);
		if (e.ItemId != 0)
			Out += "battle-item " + std::to_string(k) + " id " + std::to_string(e.ItemId) + " cell "
			    + std::to_string(e.CellX) + "," + std::to_string(e.CellY) + (e.Picked != 0 ? " picked" : "") + "\n";
	}
	if (const TMap *map = BattleSceneMap()) {
		Out += "battle-ground-map " + std::to_string(map->MapNo) + " objects";
		for (std::int32_t k = 0; k < map->GroundObjCount && k < static_cast<std::int32_t>(map->GroundObjs.size());
		     ++k) {
			const TGroundObj &o = map->GroundObjs[static_cast<std::size_t>(k)];
			Out += " " + o.PicName + "@" + std::to_string(o.X) + "," + std::to_string(o.Y) + "/"
			    + std::to_string(o.Layer);
		}
		Out += "\n";
	}
	if (f.Weather != nullptr && f.Weather->GetKind() != 0)
		Out += "battle-weather kind " + std::to_string(f.Weather->GetKind()) + " turns "
		    + std::to_string(f.Weather->GetTurns()) + " particles " + std::to_string(f.Weather->ParticleCount) + "\n";
	if (f.BattleClockOn != 0)
		Out += "battle-clock " + std::to_string(f.BattleClockSeconds / 60) + ":"
		    + std::to_string(f.BattleClockSeconds % 60 / 10) + std::to_string(f.BattleClockSeconds % 10) + " mode "
		    + std::to_string(f.BattleClockMode) + "\n";
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &ft = f.Fighter(s);
		if (ft.Active != 0)
			Out += "battle-fighter " + std::to_string(s) + " id " + std::to_string(ft.Id) + " cell "
			    + std::to_string(ft.CellX) + "," + std::to_string(ft.CellY) + (ft.Walking != 0 ? " walking" : "")
			    + "\n";
	}
	if (f.CommandPhase != 0 || f.TurnNo != 0)
		Out += "battle-turn " + std::to_string(f.TurnNo) + " acting " + std::to_string(f.ActingSlot) + " countdown "
		    + std::to_string(f.Countdown) + "\n";
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &ft = f.Fighter(s);
		if (ft.Active == 0 || (ft.Commanded == 0 && ft.Moved == 0 && ft.MoveMode == 0)) continue;
		Out += "battle-command " + std::to_string(s) + (ft.Commanded != 0 ? " commanded" : "")
		    + (ft.MoveMode != 0 ? " move-range" : "");
		if (ft.Moved != 0) Out += " moves-to " + std::to_string(ft.MoveTargetX) + "," + std::to_string(ft.MoveTargetY);
		Out += "\n";
	}
}

} // namespace orvel
