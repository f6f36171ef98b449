// The character scene's view of the running client (wiring): the scene map's ground
// objects and tiles, the ground items of the item model, the picture cache and the bitmap
// font on the back buffer, the server names and the chat filter. Players, partners and NPCs
// are drawn by their own figure drawing.
#include "actors/SceneHost.h"
#include "features/sceneevents/Doska_EventManage.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/RiderOffset.h"
#include "actors/SceneLabels.h"
#include "battle/PerformanceHooks.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSceneData.h"
#include "features/guild/Ruvo_JoinWarForm.h"
#include "features/travel/Fivra_StarSystem.h"
#include "gfx/Blit16.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/Jarvo_SystemForm.h"
#include "items/Gd_Utensil.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_GdThing.h"
#include "items/Kestu_UtensilManage.h"
#include "minigames/Conundrum.h"
#include "minigames/TSportManage.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "rules/PlayerFrameEffects.h"
#include "shell/HouseObjectsShell.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRules.h"
#include "shell/UtensilShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "sound/Pulvi_sound.h"
#include "wiring/actors/WorldPlayerNames.h"
#include "wiring/actors/SceneHouse.h"
#include "wiring/items/StallPlateHost.h"
#include "wiring/ui/UiGameHooks.h"
#include "world/IdKinds.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Map.h"
#include "world/Lorvi_SceneEffect.h"
#include "world/Zello_CampManage.h"
#include "wiring/features/guild/GuildAnswers.h"
#include "wiring/features/village/VillageWiring.h"
#include "wiring/features/guild/CastleAnswers.h"
#include "features/guild/Castle_Manage.h"

namespace orvel {

namespace {

// The frame width balloons are placed by. The speaker's measured frame width
// (THuman::FrameWidth) was tried and taken back: no road case proves the placement it
// gives, so the balloons keep the fixed width.
constexpr std::int32_t kFigureFrameWidth = 24;
// The slots the draw list takes camps and ground items from.
constexpr std::int32_t kSceneCampSlots = 300;
constexpr std::int32_t kSceneGroundItemSlots = 255;

class ShellSceneHost final : public SceneHost {
public:
	TForm1 *form = nullptr;

	void DrawStallSign(THuman &player, std::int32_t x, std::int32_t y) override { DrawStallPlate(player, x, y); }

	SceneHouse *House() override { return &ShellHouseForScene(); }
	// The pillar manager's pass of the scene: the placed pillars over the floors and walls.
	void PillarPass() override { DrawPillarWallRow(); }
	// A house map's special floors fit dragged furniture too; elsewhere nothing snaps.
	void UpdateDragItem(bool houseMap) override
	{
		if (houseMap)
			PreviewHouseDrag();
		else
			Items().Drag(0).WallSnap = Items().Drag(0).TargetShown = false;
	}

	TMap *Map() override { return SceneMap(); }
	void DrawSpecialFloorLabel() override { DrawSpecialFloorThingLabel(); }
	// A minigame, the shown quiz window and the star-sky scene take the whole scene; the
	// dialogue boxes cover the overlays too.
	bool SceneBlocked() const override
	{
		return SportGameNo() != 0 || QuizWindowShown()
		    || StarSkyPhase() != 0;
	}
	bool OverlayBlocked() const override
	{
		static const WindowRef talk24 { "Jarvo_TalkMsgFormPlus24" }, talk { "Wenki_TalkMsgFormPlus" },
		    talk21 { "Wenki_TalkMsgFormPlus_2_1" };
		return SceneBlocked() || talk24.Visible() || talk.Visible() || talk21.Visible();
	}
	bool StarSkyModeZero() const override { return StarSkyPhase() == 0; }
	bool StarSkyHidesLabels() const override
	{
		const std::int32_t mode = StarSkyPhase();
		return mode >= 2 && mode <= 4;
	}
	bool HumInfo(int n) const override { return ActorsWorld().HumInfoOption(n); }
	bool HumInfoWindowShown() const override { return ActorsWorld().HumInfoPagesShown(); }
	// Partner training takes an NPC with a body type (byte 35) and no mercenary code (116).
	bool NpcTrainable(std::uint32_t npc) const override
	{
		if (FNpc == nullptr || npc == 0 || npc > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(npc)) == 0)
			return false;
		const rNpcRec &r = FNpc->GetNpcRecord(static_cast<std::uint16_t>(npc));
		return r.Model != 0 && r.MercenaryCode == 0;
	}
	std::uint8_t NpcByte89(std::uint32_t npc) const override
	{
		return FNpc != nullptr && npc <= 65535 ? FNpc->GetNpcRecord(static_cast<std::uint16_t>(npc)).Byte89 : 0;
	}
	// The seat's depth: its map Y + 15 per footprint row + half of 15 per column.
	bool SeatDepthY(std::uint16_t id, std::int32_t &y) const override
	{
		TUtensilManage &utensils = Utensils();
		const std::uint16_t slot = utensils.IndexOfId(id);
		if (slot == 0 || FItem == nullptr) return false;
		const TGdUtensil &u = utensils.Utensil(slot);
		if (u.ItemId <= 0 || u.ItemId > 65535 || FItem->IndexOfId(static_cast<std::uint16_t>(u.ItemId)) == 0)
			return false;
		const auto &size = FItem->GetItemRecord(static_cast<std::uint16_t>(u.ItemId)).HouseSize;
		y = u.PosY + 15 * size[0] + (15 * size[1]) / 2;
		return true;
	}
	bool SceneHasEffect3() const override
	{
		const TLorvi_EffectManage *effects = EffectManage();
		return effects != nullptr && Player != nullptr && effects->SceneHasEffect(3, Player->MapNo);
	}
	std::uint8_t NpcType(std::uint32_t npc) const override
	{
		return FNpc != nullptr && npc <= 65535 ? FNpc->GetNpcType(static_cast<std::uint16_t>(npc)) : 0;
	}
	bool IsRobotOrFlying(const THuman &c) const override
	{
		if (&c == Player) return LocalPlayerRobotOrFlying();
		return c.RobotForm != 0 || (c.VehicleState == 2 && RideClassOfKind(c.RiddenVehicleKind()) == 3);
	}
	std::uint8_t MapKindOfId(std::uint32_t id) const override { return IdKindOf(static_cast<std::int32_t>(id)); }
	bool GuildEmblemsOn() const override { return GuildEmblemsShown(); }
	bool HasGuildEmblem(std::int32_t guildIndex) const override { return GuildHasEmblem(guildIndex); }
	void DrawGuildEmblemAt(std::int32_t guildIndex, std::int32_t x, std::int32_t y) override
	{
		orvel::DrawGuildEmblemAt(guildIndex, x, y);
	}

	SceneGroundItem GroundItemAt(std::int32_t slot) const override
	{
		const TGdThing *item = Items().Ground().At(slot);
		if (item == nullptr) return {};
		return { true, item->MapY, item->DepthOffset };
	}
	void GroundItemsPresent(std::vector<SceneGroundItemSlot> &out) const override
	{
		out.clear();
		const TGdThingManage &ground = Items().Ground();
		for (std::int32_t slot = 1; slot <= kSceneGroundItemSlots; ++slot)
			if (const TGdThing *item = ground.At(slot)) out.push_back({ slot, { true, item->MapY, item->DepthOffset } });
	}
	void PaintGroundItem(std::int32_t slot) override
	{
		TGdThing *item = Items().Ground().At(slot);
		TJarvo_HInputDevice *input = MainInputDevice();
		if (item != nullptr && input != nullptr) item->Paint(*input);
	}

	void DrawGroundObject(std::int32_t slot) override
	{
		if (TMap *map = SceneMap()) map->GroundObjs.at(static_cast<std::size_t>(slot - 1)).Draw(*map);
	}
	void DrawTile(std::int32_t row, std::int32_t col) override
	{
		if (TMap *map = SceneMap()) map->DrawLayoutObject(row, col);
	}

	SceneCamp CampAt(std::int32_t slot) const override
	{
		const TZello_Camp *camp = CampManage != nullptr ? CampManage->At(slot) : nullptr;
		if (camp == nullptr) return {};
		return { true, camp->Id, static_cast<std::uint32_t>(camp->OwnerId), camp->Y };
	}
	THuman *BattleMarker(int n) override
	{
		return Ruvo_JoinWarForm != nullptr && Player != nullptr ? Ruvo_JoinWarForm->MarkerOnMap(n, Player->MapNo) : nullptr;
	}
	THuman *BattleMarkerToWalk(int n) override
	{
		return Ruvo_JoinWarForm != nullptr && Player != nullptr ? Ruvo_JoinWarForm->MarkerToWalk(n, Player->MapNo) : nullptr;
	}
	void CampsPresent(std::vector<SceneCampSlot> &out) const override
	{
		out.clear();
		if (CampManage == nullptr) return;
		// The manager counts the camps it holds: the walk ends at the last one.
		const std::size_t held = CampManage->Count;
		for (std::int32_t slot = 1; slot <= kSceneCampSlots && out.size() < held; ++slot)
			if (const TZello_Camp *camp = CampManage->At(slot))
				out.push_back({ slot, { true, camp->Id, static_cast<std::uint32_t>(camp->OwnerId), camp->Y } });
	}
	void DrawCamp(std::int32_t slot) override
	{
		if (TZello_Camp *camp = CampManage != nullptr ? CampManage->At(slot) : nullptr) camp->Draw();
	}
	void DrawCampLabel(std::int32_t slot) override
	{
		if (TZello_Camp *camp = CampManage != nullptr ? CampManage->At(slot) : nullptr) camp->DrawName();
	}

	void DrawLocalPlayer(TPlayer &p) override { p.DrawOnMap(); }
	void DrawOtherPlayer(TPlayers &p) override { p.DrawOnMap(); }
	void DrawPartner(TFollowNpc &p) override { p.DrawPartner(); }
	void StepNpc(TMapNpc &n) override { n.StepCountdown(); }
	void DrawEmote(THuman &c) override { c.DrawEmote(nullptr); }
	// The local player's own effects (slot 0) and every player's burst.
	void StepPlayerEffects(std::int32_t slot) override
	{
		if (slot == 0 && Player != nullptr) {
			Player->StepOwnEffects();
			Player->StepBurstEffect();
		} else if (TPlayers *other = slot > 0 ? Players.At(slot) : nullptr) {
			other->StepBurstEffect();
		}
	}
	// "CentreIcon" draws nothing: the manager's picture it shows at (376, 277) is named
	// nowhere (searched the manager's pictures and "DrawCentreIcon"). "FloatingNumber" is
	// never asked: nothing sets the player's BusyCountFlag (searched every message and
	// window for "BusyCountFlag").
	void SceneStep(std::string_view name) override
	{
		if (name == "CastleOwnerEmblem" && CastleManage != nullptr) CastleManage->DrawOwnerEmblem();
		if (name == "SceneLight" && HumManage != nullptr && HumManage->SceneLight) HumManage->SceneLight->Draw(true);
		if (name == "GroundItemLights") Items().Ground().UpdateFlights();
		if (name == "CenterNotice") PlayerFrameEffects().DrawCenterNotice(platform::TickCount());
		if (name == "ClearWarNpcSlots" && CastleManage != nullptr) CastleManage->ClearWarNpcSlots();
	}

	std::int32_t PicIndex(std::string_view name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetPicIndex(name) : -1;
	}
	void DrawPicRect(std::int32_t pic, std::int32_t x, std::int32_t y, const TRect &src) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->DrawPicRect(pic, x, y, src, true, 0);
	}
	void DrawPicRectAdd(std::int32_t pic, std::int32_t x, std::int32_t y, std::uint8_t level, const TRect &src) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->DrawPicRectAdd(pic, x, y, level, src);
	}
	void DrawTextBox(std::int32_t x, std::int32_t y, std::uint8_t style, TColor colour, std::string_view text) override
	{
		const auto width = static_cast<std::int32_t>(8 * text.size());
		TKilpa_Chinese::DrawTextBox(x, y, style, colour, 0, width, 12, text);
	}
	void DrawTextLine(std::int32_t x, std::int32_t y, TColor colour, std::string_view text) override
	{
		TKilpa_Chinese::DrawTextLine(x, y, 2, colour, 0, 0, 0, text);
	}
	std::int32_t ScreenWidth() const override { return orvel::ScreenWidth; }
	std::int32_t ScreenHeight() const override { return orvel::ScreenHeight; }
	std::string ServerName(std::uint16_t server) const override
	{
		return std::string(ServerNameOfNumber(server));
	}
	bool IsTextClean(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsTextClean(text); }
	std::int32_t FrameWidth(const THuman &) const override { return kFigureFrameWidth; }
	NpcLabelFrame NpcFrame(const THuman &c) const override { return NpcLabelFrameOf(c); }
	NpcLabelFrame DisguiseFrame(const THuman &c, std::uint8_t motion) const override
	{
		return DisguiseLabelFrameOf(c, motion);
	}
	bool BattleFieldShown() const override { return FightField != nullptr; }
	bool SiegeBattle() const override { return FightField != nullptr && FightField->IsCastleSiegeBattle(); }
	double BattleZoom() const override
	{
		const CloseUpView &view = BattleCloseUp();
		return FightField != nullptr && view.Zoomed && view.Rect.Top > 0 ? view.Zoom : 0;
	}
	void CenterView(std::int32_t x, std::int32_t y) override
	{
		if (TMap *map = SceneMap()) map->CenterView(x, y);
	}
	void ShowNotice(std::string_view text, std::int32_t ms) override
	{
		if (form != nullptr) form->Hooks().ShowNotice(text, ms);
	}
	void PlayMusicAfter(std::uint32_t ms, std::string name) override
	{
		if (form == nullptr) return;
		form->GetPlatform().GetLoop().PostDelayed(
		    ms, [name = std::move(name)] { PlayMusic(std::string("Sound\\") + name + ".wav", false); });
	}
	std::string MapMusic(std::uint16_t map) const override
	{
		return FSceneData != nullptr ? FSceneData->GetSceneRecord(map).Music : std::string {};
	}
	// ---- The event, castle and city managers' answers.
	std::int32_t NpcDepthAdjust(std::int32_t slot) const override
	{
		return EventManage != nullptr && slot >= 1 && slot <= 100 ? EventManage->NpcDepthAdjust[static_cast<std::size_t>(slot)] : 0;
	}
	bool CastleWar() const override { return CastleWarOn(); }
	std::int32_t WarNpcSlot(int N) const override
	{
		return CastleManage != nullptr && N >= 1 && N <= 4 ? CastleManage->WarNpcSlots[static_cast<std::size_t>(N)] : 0;
	}
	SceneCity *City() override { return WiredSceneCity(); }
	bool IsCastleDefenceNpc(std::uint32_t Id) const override { return Id <= 0xFFFF && TCastleManage::IsCastleDefenceNpc(static_cast<std::uint16_t>(Id)); }
	bool IsCityGuardNpc(std::uint32_t Id) const override { return Id <= 0xFFFF && TCastleManage::IsCityGuardNpc(static_cast<std::uint16_t>(Id)); }
	bool IsCastleGateNpc(std::uint32_t Id) const override { return Id <= 0xFFFF && TCastleManage::IsCastleGateNpc(static_cast<std::uint16_t>(Id)); }
	std::string DefenderGuildName(int N) const override { return Player != nullptr ? CastleDefenderName(Player->MapNo, N) : std::string {}; }
	// The player's partner-job records (PartnerJob1..3) are named only by the partners'
	// overlay rule; no party Part or message fills them (searched "partner-job",
	// "PartnerJob" and the partner replies), so no partner job runs.
	bool PartnerJobRunning() const override { return false; }
	// The utensil manager's frame pass only clears its pieces' drawn flags, which the
	// house's drawing keeps for one frame itself; the city's pass is its own.
	void ManagerPasses() override { CityManagerPasses(); }
	bool HidesPlayerLines(const THuman &c) const override { return CastleIsEnemyPlayer(c.Id); }
	void DrawPicRectAlpha(
	    std::int32_t pic, std::int32_t x, std::int32_t y, std::uint8_t alpha, const TRect &src) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->DrawPicRectAlpha(pic, x, y, alpha, src);
	}
	// The system window's display settings.
	std::uint8_t PlayerInfoMode() const override
	{
		return SystemWindow() != nullptr ? SystemWindow()->PlayerInfoMode : 1;
	}
	std::uint8_t PartnerInfoMode() const override
	{
		return SystemWindow() != nullptr ? SystemWindow()->PartnerInfoMode : 1;
	}
	bool ShowServerTags() const override { return SystemWindow() != nullptr && SystemWindow()->ShowServerTags != 0; }
	std::uint8_t PvpInfoMode() const override { return SystemWindow() != nullptr ? SystemWindow()->PvpInfoMode : 0; }
	bool SceneFiguresHidden() const override { return FCtrl != nullptr && FCtrl->SceneFiguresHidden != 0; }
};

ShellSceneHost gShellSceneHost;

} // namespace

void InstallShellSceneHost(TForm1 *form)
{
	gShellSceneHost.form = form;
	SetSceneHost(form != nullptr ? &gShellSceneHost : nullptr);
}

} // namespace orvel
