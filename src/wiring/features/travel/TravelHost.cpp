// The travel windows' host in the running client: the picture cache, the scene map, the
// local player, the battle field, the mark table and the user's "Map" folder as the small
// maps, the minimap frames and the stage windows read them.
#include "wiring/features/travel/TravelHost.h"
#include "features/events/Wenki_ActivityForm.h"
#include "features/events/Wenki_MissionList.h"
#include "features/events/Yorva_AVG.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "shell/WorldScene.h"

#include <algorithm>
#include <array>
#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/Kestu_Player.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/Yorva_Menu.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/ChatShell.h"
#include "hud/HudWorld.h"
#include "hud/IngameWindows.h"
#include "hud/ToolWindows.h"
#include "hud/StatusValues.h"
#include "login/LoginRoad.h"
#include "wiring/login/RoleSpriteDrawer.h"
#include "net/Kestu_Connect.h"
#include "platform/Files.h"
#include "rules/EquipChecks.h"
#include "rules/ItemSetRules.h"
#include "rules/MapNumberRules.h"
#include "rules/RouteWalk.h"
#include "rules/RuleActors.h"
#include "shell/DevPanel.h"
#include "shell/FrameEffects.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/CharacterStart.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "world/Kestu_Map.h"

namespace orvel {

// Gathers what the small maps, minimap frames and stage windows need from the running client, and
// carries their orders back to it. TravelSceneOf flattens a map into a plain SmallMapScene, which
// the host's CurrentScene hands out; the other answers are read from the client's globals at the
// time of the call, with a fallback where an object is missing. The host's own state is a handful
// of figures, made on first use and kept for later draws. LoadMemberModel has to fill a slot
// before DrawMemberModel can show it.
SmallMapScene TravelSceneOf(const TMap &map)
{
	SmallMapScene s;
	s.width = map.Width;
	s.height = map.Height;
	s.originX = map.OffsetX;
	s.originY = map.OffsetY;
	s.mapNo = map.MapNo;
	// The same index reads BackPics and the parallel BackPicIndex, so the count is capped at
	// MapMaxBackPics however long the vector is.
	const std::size_t pieces = std::min<std::size_t>(map.BackPics.size(), MapMaxBackPics);
	for (std::size_t i = 0; i < pieces; ++i)
		s.pieces.push_back({ map.BackPics[i].PicNo, map.BackPics[i].X, map.BackPics[i].Y, map.BackPicIndex[i] });
	// The count is signed, so it is raised to 0 before the cast; a bare -1 would turn into a huge
	// size. The smallest of count, stored objects and limit wins: a count of 12 with 9 objects
	// stored reads at most 9.
	const std::size_t objects = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, map.GroundObjCount)),
	    std::min<std::size_t>(map.GroundObjs.size(), MapMaxGroundObjs));
	for (std::size_t i = 0; i < objects; ++i) {
		const TGroundObj &o = map.GroundObjs[i];
		// An object without a picture name is still added, with its first field false, so
		// positions in this list match those in GroundObjs.
		s.objects.push_back({ !o.PicName.empty(), o.Width, o.Height, o.PicName, o.X, o.Y });
	}
	s.blockMap = map.LayoutMode == 1;
	// Both sizes are capped because the cells below are laid out kSmallMapBlockCells to a row; a
	// wider layout would spill into the next row and a taller one past the last.
	s.rows = std::min<std::uint8_t>(map.LayoutRows, kSmallMapBlockCells);
	s.cols = std::min<std::uint8_t>(map.LayoutCols, kSmallMapBlockCells);
	for (int r = 1; r <= s.rows; ++r)
		for (int c = 1; c <= s.cols; ++c) {
			const TMapLayoutCell &cell = map.LayoutCell(r, c);
			// Layout cells count from 1, the flat array from 0, and the row length is fixed
			// whatever s.cols says. Row 2, column 3 therefore lands at kSmallMapBlockCells + 2.
			s.cells[static_cast<std::size_t>((r - 1) * kSmallMapBlockCells + (c - 1))]
			    = { cell.FloorNo, cell.ObjNo, cell.FloorLetter, cell.ObjOffset, cell.ObjLetter };
		}
	return s;
}

namespace {

constexpr std::uint8_t kRankAttr = 67; // the character's rank byte

// Cache file names are made of digits and letters; anything else never reaches a path.
bool TravelSafeCacheName(std::string_view name)
{
	// A name of exactly 40 characters still passes; an empty one would leave only the folder as
	// the path.
	if (name.empty() || name.size() > 40) return false;
	for (const char c : name)
		if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.')) return false;
	// Single dots are allowed for an extension, but two in a row could name the parent folder:
	// "12.map" passes, "..map" does not.
	return name.find("..") == std::string_view::npos;
}

// The travel windows know only the TravelHost interface; this class is where their calls meet the
// client's globals. Since one instance serves the whole program, the figures it owns are shared by
// every window that draws them.
class WiredTravelHost final : public TravelHost {
public:
	std::uint32_t Now() const override { return FrameTime(); }
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void Notice2(std::string_view text, std::int32_t ms) override { Hud().ShowMidNotice(text, ms); }
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		// Without the dialogue box nothing is asked and neither callback runs, so a caller must
		// not wait for an answer.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue)
			box->ShowMessage(text, false, std::move(ok), std::move(cancel));
	}
	void AskShareWin(std::string_view text, std::function<void()> ok, std::function<void()> cancel,
	    std::function<void()> help) override
	{
		if (TShareWinMsgForm *box = IngameWindows().ShareWinMsgForm)
			box->ShowMessage3(text, false, std::move(ok), std::move(cancel), std::move(help));
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// With no connection the message is dropped; it is not kept for later.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void StopWalking() override { PlayerRoute().StopWalking(); }
	bool WindowVisible(std::string_view name) const override { return Windows().Visible(name); }
	void ShowWindow(std::string_view name) override { Windows().Show(name); }
	void HideWindow(std::string_view name) override { Windows().Hide(name); }
	void ToggleWindow(std::string_view name) override
	{
		if (Windows().Visible(name))
			Windows().Hide(name);
		else
			Windows().Show(name);
	}
	void PlaceWindow(std::string_view name, std::int32_t left, std::int32_t top) override
	{
		if (TJarvo_GrBasic *w = Windows().Find(name)) w->SetPosition(left, top);
	}
	void PlaySound(std::string_view file) override { PlayUiSound(file); }
	bool SocialGamePageShown() const override
	{
		return Jarvo_EmotiomForm != nullptr && Jarvo_EmotiomForm->Visible && Jarvo_EmotiomForm->GamePageOpen != 0;
	}
	void OpenSocialGamePage() override
	{
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->OpenGamePage();
	}
	void CloseSocialGamePage() override
	{
		if (Jarvo_EmotiomForm == nullptr) return;
		// SocialGamePageShown needs both the flag and a visible window. A flag left set would
		// report the game page as open the next time the window is shown for something else.
		Jarvo_EmotiomForm->GamePageOpen = 0;
		Jarvo_EmotiomForm->Hide();
	}
	bool CalendarEventsPending() const override
	{
		return Wenki_ActivityForm != nullptr
		    && (Wenki_ActivityForm->LuckyActivity != 0 || Wenki_ActivityForm->NearestActivity != 0);
	}

	TravelPicture Picture(std::string_view name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		// A negative index from the lookup ends as an empty picture in PictureAt. Nothing is
		// fetched from the archives by name here; that is what LoadBitmap is for.
		return cache != nullptr ? PictureAt(cache->GetPicIndex(name)) : TravelPicture {};
	}
	TravelPicture PictureAt(std::int32_t index) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		TravelPicture p;
		if (cache == nullptr || index < 0) return p;
		// This has to precede the size and pixel reads, since an entry can have an index before
		// its picture is in memory.
		cache->EnsurePicLoaded(index);
		p.index = index;
		p.width = cache->GetPicWidth(index);
		p.height = cache->GetPicHeight(index);
		p.pixels = cache->GetPicPixels(index);
		return p;
	}
	void LoadBitmap(std::string_view name, bool keyBlack) override
	{
		// The flag is turned round for the cache: keyBlack true passes 0, false passes 1.
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFromArchives(name, 0, keyBlack ? 0 : 1, false);
	}
	std::int32_t ArchiveSize(TravelArchive archive, std::string_view name) override
	{
		const TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetArchiveEntrySize(static_cast<std::uint8_t>(archive), name) : 0;
	}
	std::int32_t TiledPicture(std::string_view name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return -1;
		// The archives are tried only when the cache answers -1. The lookup after that gives the
		// real outcome, so the caller can still get -1.
		if (cache->FindJpgPic(name) == -1) cache->LoadPicFromArchives(name, 1, 0, false);
		return cache->FindJpgPic(name);
	}
	std::int32_t TileCols(std::int32_t tiled) override
	{
		const TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetJpgTileCols(tiled) : 0;
	}
	std::int32_t TileRows(std::int32_t tiled) override
	{
		const TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetJpgTileRows(tiled) : 0;
	}
	const std::uint16_t *Tile(std::int32_t tiled, std::int32_t col, std::int32_t row) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return nullptr;
		// Tiles are decoded at their first request and then served from the cache. The pixels are
		// asked for again afterwards, so a null result means the decoding brought nothing.
		if (cache->GetJpgTilePixels(tiled, col, row) == nullptr) cache->DecodeJpgTile(tiled, col, row, 0);
		return cache->GetJpgTilePixels(tiled, col, row);
	}

	std::int32_t CameraLeft() const override { return SceneMap() != nullptr ? SceneMap()->ViewLeft : 0; }
	std::int32_t CameraTop() const override { return SceneMap() != nullptr ? SceneMap()->ViewTop : 0; }
	void SetSceneView(std::int32_t left, std::int32_t top) override
	{
		if (TMap *map = SceneMap()) map->SetViewPos(left, top);
	}
	bool MapOptionalBlock() const override { return SceneMap() != nullptr && SceneMap()->OptionalBlock != 0; }
	bool CurrentScene(SmallMapScene &scene) const override
	{
		// On false the caller's scene is left as it was, so the result has to be tested before the
		// scene is used.
		if (SceneMap() == nullptr) return false;
		scene = TravelSceneOf(*SceneMap());
		return true;
	}
	std::string SceneName(std::uint16_t mapNo) const override
	{
		return FSceneData != nullptr ? FSceneData->GetSceneRecord(mapNo).Name : std::string {};
	}
	// The sign numbers of the NPCs and the event points belong to the event manager.
	std::vector<TravelMapNpc> MapNpcs() const override
	{
		std::vector<TravelMapNpc> out;
		if (EventManage == nullptr) return out;
		// Slots run from 1 to at most 100 and empty ones are skipped, so a place in the result is
		// not a slot number. MapNpcPosition is the call that works by slot.
		for (std::int32_t i = 1; i <= std::min(EventManage->Scene.NpcCount, 100); ++i)
			if (const TMapNpc *npc = EventMapNpc(i)) out.push_back({ npc->CountdownState, npc->SceneFlag, npc->MapX, npc->MapY });
		return out;
	}
	// The scene's doors in slot order: the sign, the destination word and the light kind.
	std::vector<TravelEventPoint> EventPoints() const override
	{
		std::vector<TravelEventPoint> out;
		if (EventManage == nullptr) return out;
		const TEventCatalogue &scene = EventManage->Scene;
		for (int s = 1; s <= scene.DoorCount; ++s) {
			const TDoor *d = scene.Door(s);
			// A missing door still takes an entry, which keeps slot s at out[s - 1]. The point is
			// the middle of the door's rectangle in whole numbers: Left 100 with Width 35 gives
			// 117.
			out.push_back(d == nullptr ? TravelEventPoint {}
			                           : TravelEventPoint { d->Display, d->Word, d->LightKind, d->Left + d->Width / 2, d->Top + d->Height / 2 });
		}
		return out;
	}
	std::array<TravelDoorLight, 31> DoorLights() const override
	{
		std::array<TravelDoorLight, 31> out {};
		if (EventManage == nullptr) return out;
		// The array has 31 places so that the slot number is the index: place 0 stays unused and
		// doors beyond 30 are left out. Light positions are moved by the map's origin, unlike the
		// points in EventPoints.
		for (int s = 1; s <= std::min<int>(EventManage->Scene.DoorCount, 30); ++s)
			if (const TDoor *d = EventManage->Scene.Door(s); d != nullptr && d->LightKind != 0)
				out[static_cast<std::size_t>(s)] = { true, d->LightX + MapOrigin().X, d->LightY + MapOrigin().Y };
		return out;
	}
	bool MapNpcPosition(std::int32_t slot, std::int32_t &x, std::int32_t &y) const override
	{
		// On any false return x and y keep the caller's values.
		if (slot < 1 || slot > 100) return false;
		const TMapNpc *npc = MapNpc.At(slot);
		if (npc == nullptr) return false;
		x = npc->MapX;
		y = npc->MapY;
		return true;
	}

	TravelPlayerFacts PlayerFacts() const override
	{
		TravelPlayerFacts f;
		if (Player == nullptr) return f;
		const TPlayer &p = LocalPlayer();
		f.x = p.MapX;
		f.y = p.MapY;
		f.mapNo = p.MapNo;
		f.battleState = Hud().BattleState();
		// Taken from the existence of the battle field, while battleState comes from the HUD; they
		// are two separate sources and neither is derived from the other.
		f.inBattle = FightField != nullptr ? 1 : 0;
		f.teamRole = p.TeamState;
		f.totalLevel = orvel::TotalLevel(p.Level, p.GetAttr(attr::Rebirth));
		f.houseArea = p.HouseArea;
		return f;
	}
	// The player's looks on a figure of its own, facing 4, as its small sprite: body types
	// 3 and 4 only.
	void DrawSmallFigure(std::int32_t x, std::int32_t y) override
	{
		if (Player == nullptr) return;
		if (!smallFigure_) smallFigure_ = std::make_unique<THuman>(-2);
		smallFigure_->CopyFromPlayer();
		// Set after the copy, so the copy cannot overwrite it. The change is made on the separate
		// figure and leaves the player's own motion alone.
		smallFigure_->Motion = 4;
		if (smallFigure_->BodyType == 3 || smallFigure_->BodyType == 4) DrawRoleImageAt(*smallFigure_, x, y);
	}
	bool MarkSet(std::uint16_t markId) const override { return Player != nullptr && Player->GetMarkFlag(markId) != 0; }
	bool IntroQuestDone() const override { return Hud().IntroQuestDone(); }
	std::uint8_t MarkListCount(std::uint16_t listNo, bool &inProgress) const override
	{
		// The flag is written on every path, so the caller need not preset it. A count of 0 with
		// the flag true is a list the player holds with nothing counted yet; with the flag false
		// there is no such list.
		inProgress = Player != nullptr && Player->IndexOfMark(listNo) != 0;
		return inProgress ? Player->MarkCount(listNo) : 0;
	}
	bool InterServer() const override { return Hud().OnInterserver(); }
	bool SpectatorInCityWar() const override { return Hud().InCityWar(); }
	bool MinigameRunning() const override { return Hud().RunningMinigame() != 0; }
	bool IsTeleportBlocked() override { return orvel::IsTeleportBlocked(); }
	bool IsCityMap(std::uint16_t map) const override { return orvel::IsCityMap(map); }
	bool IsCastleEditMap(std::uint16_t map) const override { return orvel::IsCastleEditMap(map); }
	// A missing mission list counts as complete here, so the absence of the window holds nothing
	// back.
	bool AllStoryQuestsDone() const override { return Wenki_MissionList == nullptr || Wenki_MissionList->IsStoryComplete(); }
	std::int32_t FirstOpenStoryQuest() const override
	{
		return Wenki_MissionList != nullptr ? Wenki_MissionList->NextStoryQuest() : 0;
	}
	bool Restoring() const override { return login::AutoLoginFlag(); }
	std::uint32_t LocalPlayerId() const override { return Player != nullptr ? Player->Id : 0; }
	TravelCharacter CharacterById(std::uint32_t id) const override
	{
		// The local player is tried before the world's players. The first field of the result
		// tells a found character from an empty answer.
		if (Player != nullptr && Player->Id == id) return { true, Player->Name, Player->Level };
		const TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(static_cast<std::int32_t>(id)) : nullptr;
		return w != nullptr ? TravelCharacter { true, w->Name, w->Level } : TravelCharacter {};
	}
	void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) override
	{
		// Clamped before narrowing: -1 draws as 0, where the bare cast would make it 255.
		hud::MainStatusValues().DrawLevelAt(static_cast<std::uint8_t>(std::clamp(level, 0, 255)), { x, y }, false);
	}
	void SetWhisperTarget(std::uint32_t id) override { ChatSetWhisperTarget(static_cast<std::int32_t>(id)); }
	bool LoadMemberModel(std::size_t slot, std::int32_t id, bool self, TravelMember &member) override
	{
		// Valid slots are 1 to 5. Slot 0 is refused although the array has a place for it, and
		// DrawMemberModel applies the same range.
		if (slot < 1 || slot >= memberModels_.size()) return false;
		std::unique_ptr<THuman> &model = memberModels_[slot];
		// Made once for each slot and reused, so a new member's look is loaded over the previous
		// one's.
		if (!model) model = std::make_unique<THuman>(-2);
		if (self) {
			if (Player == nullptr) return false;
			model->CopyFrom(LocalPlayer());
			// Labels are cut to 14 characters in both branches; a shorter or empty text comes
			// through whole. The name is cut, to 17, only for a world player.
			model->LabelText = LocalPlayer().LabelText.substr(0, 14);
			model->LabelTextB = LocalPlayer().LabelTextB.substr(0, 14);
			model->Job = LocalPlayer().Job;
		} else {
			TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr;
			// On false the member is not written and the model keeps its earlier look, which
			// DrawMemberModel would still draw. The caller has to go by the result.
			if (record == nullptr) return false;
			model->LoadWorldPlayerLook(*record);
			model->Element = record->ProfileByte; // the record's element byte
			model->Name = record->Name.substr(0, 17);
			model->LabelText = record->LabelText.substr(0, 14);
			model->LabelTextB = record->LabelTextB.substr(0, 14);
		}
		model->Mounted = 0; // the model stands on foot
		// Both resets follow the two branches, because a copied look could bring a riding or
		// moving state with it.
		model->Motion = 0;
		// The rank byte is not loaded from a world record: the model keeps what it held.
		member = { static_cast<std::int32_t>(model->Id), model->Name, model->Level, model->Element, model->Job,
			static_cast<std::uint8_t>(model->GetAttr(kRankAttr)), model->LabelText };
		return true;
	}
	void DrawMemberModel(std::size_t slot, std::int32_t x, std::int32_t y) override
	{
		// A slot that was never loaded has no model, and nothing is drawn for it.
		if (slot < 1 || slot >= memberModels_.size() || !memberModels_[slot]) return;
		DrawRoleImageAt(*memberModels_[slot], x, y);
	}
	void DrawRankIcon(std::int32_t rank, std::int32_t x, std::int32_t y) override
	{
		const TJarvo_HInputDevice *input = MainInputDevice();
		hud::MainStatusValues().DrawRankIcon(rank, { x, y }, -1, 0, 0, input != nullptr ? input->GetMousePos() : TPoint {});
	}
	std::int32_t PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	std::int32_t PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }
	void OpenCreateIfNoRooms() override
	{
		if (DupMisForm != nullptr) DupMisForm->OpenCreateIfNoRooms();
	}
	void OpenQuestDetail(std::uint16_t questId, bool showTravel) override
	{
		if (Wenki_MissionList != nullptr) Wenki_MissionList->OpenQuestDetail(questId, showTravel);
	}
	// One failing condition is enough to refuse the walk. Each null test stands before the field
	// read that depends on it, so the order within the pairs matters.
	bool MayWalkByMinimap() const override
	{
		// MouseMode is the right-click menus' pending action on a player (team, trade and so on);
		// until the server's kind 5 marks the scene ready, the map under the frame is not walkable.
		return FCtrl != nullptr && FCtrl->InGame != 0 && HumManage != nullptr && HumManage->SceneReady != 0
		    && !Windows().Visible("Hobra_BuyVenderMenu") && !Windows().Visible("Jarvo_ReFillForm")
		    && orvel::MouseMode == 0;
	}
	// The minimap's walk is a travel walk: the route walker keeps planning towards the
	// frame's target until the player stands there, as a long walk outruns one path.
	void WalkToScreenPoint(std::int32_t x, std::int32_t y) override
	{
		if (Player == nullptr) return;
		TPlayerRoute &route = PlayerRoute();
		// The flag and the target are set before the walk begins, so the route walker has both
		// once WalkToPoint runs.
		route.RouteWalking = 1;
		// The target is kept in map coordinates, as a screen point goes stale when the camera
		// moves: x 300 with CameraLeft 1200 is stored as 1500. WalkToPoint itself still takes the
		// screen point.
		route.MapFrameTargetX = x + CameraLeft();
		route.MapFrameTargetY = y + CameraTop();
		route.WalkToPoint(x, y);
	}
	void WalkToPointer() override
	{
		if (Player != nullptr) Player->WalkToPointer();
	}
	void SetPlayerScreenPos(std::int32_t x, std::int32_t y) override
	{
		if (Player == nullptr) return;
		Player->ScreenX = x;
		Player->ScreenY = y;
	}
	void EndHelpMode() override
	{
		// Cleared first, so whatever the saved result sets off already finds help mode ended.
		if (Player != nullptr) Player->HelpMode = 0;
		// The story-scene player's saved result goes back to the event interpreter.
		if (EventManage != nullptr && AvgManage != nullptr) EventManage->RunSavedResult(AvgManage->SavedResult.data());
	}

	std::int32_t MarkRecordCount() const override { return FMark != nullptr ? FMark->RecordCount() : 0; }
	bool MarkById(std::uint16_t id, std::string &name) const override
	{
		// IndexOfId gives 0 for an unknown id; the name is then left untouched.
		if (FMark == nullptr || FMark->IndexOfId(id) == 0) return false;
		name = FMark->GetMarkName(id);
		return true;
	}
	TravelMarkRecord MarkRecord(std::int32_t index) const override
	{
		TravelMarkRecord r;
		// Records count from 1 up to and including RecordCount. Any other index gives a record as
		// constructed, not an error.
		if (FMark == nullptr || index < 1 || index > FMark->RecordCount()) return r;
		const rMarkRec &m = FMark->RecordAt(index);
		r.name = m.Name;
		// Two different numbers: listNo is what MarkListCount takes, and markId is the flag that
		// MarkSet tests. Swapping them would still compile.
		r.listNo = m.Id;
		r.markId = m.FlagNo;
		r.description = m.Text;
		r.neverListed = m.Hidden;
		r.order = m.StoryPos;
		r.locationMap = m.MapNo;
		r.locationX = m.X;
		r.locationY = m.Y;
		return r;
	}

	TravelBattleFacts Battle() const override
	{
		TravelBattleFacts b;
		const TFightField *f = FightField;
		if (f == nullptr) return b;
		// Reached only with a battle field, so a caller should look at this before trusting the
		// zeros and empty texts of the other fields.
		b.exists = true;
		b.modeFlag = f->LayoutFlag != 0;
		b.castleSiege = f->IsCastleSiegeBattle();
		b.kind = f->BattleKind;
		b.number = f->BattleMap; // the battle map of 11/250, not the map the player stands on
		b.playerSide = static_cast<std::uint8_t>(f->OwnSide);
		b.cameraLeft = f->ScrollX;
		b.cameraTop = f->ScrollY;
		// The texts are taken as they stand on the field. BuildGoalTexts is the call that makes
		// them, so it has to come first when they are needed fresh.
		b.winGoals = f->WinTexts;
		b.loseGoals = f->LoseTexts;
		return b;
	}
	bool BattleExists() const override { return FightField != nullptr; }
	void BuildGoalTexts() override
	{
		if (FightField != nullptr) FightField->BuildGoalTexts();
	}
	std::vector<TravelFighter> Fighters() const override
	{
		std::vector<TravelFighter> out;
		const TFightField *f = FightField;
		if (f == nullptr) return out;
		// Each step asks for the next slot after the last one, starting from 0. The loop relies on
		// NextSlotWithId giving a number above 100 once none is left.
		for (std::int32_t slot = f->NextSlotWithId(0); slot <= 100; slot = f->NextSlotWithId(slot)) {
			const TFightHum *h = f->Fighters[static_cast<std::size_t>(slot)].get();
			if (h == nullptr || h->Id == 0) continue;
			const rFightCell &cell = f->Cells.At(h->CellX, h->CellY);
			// A raised cell lifts its sign as it lifts the fighter on the field.
			out.push_back({ h->Side, cell.CenterX, cell.CenterY, f->GetCellLift(h->CellX, h->CellY) });
		}
		return out;
	}
	TravelBattleGround BattleGround() const override
	{
		TravelBattleGround g;
		const Fivra_TBattleGround *b = Fivra_BattleGround;
		if (b == nullptr) return g;
		g.exists = true;
		g.kind = b->DrawMode;
		g.picIndex = b->LayerPic[1];
		g.originX = kGroundOriginX;
		g.originY = kGroundOriginY;
		return g;
	}
	void SetBattleCamera(std::int32_t x, std::int32_t y) override
	{
		// The scroll is written as given, with no limit applied, and Battle reads the same two
		// fields back as the camera.
		if (FightField == nullptr) return;
		FightField->ScrollX = x;
		FightField->ScrollY = y;
	}
	// The developer panel's "ChkFightMap", ticked from its making; before the panel is made
	// the battle small map stands.
	bool BattleMinimapOption() const override
	{
		const TDevPanel *panel = DevPanel();
		return panel == nullptr || panel->Checked(DevBox::FightMap);
	}

	bool WriteUserMapFile(std::string_view name, std::string_view bytes) override
	{
		// A refused name returns before any path is built. A true result means only that the bytes
		// were accepted for saving, as the write itself comes later.
		if (!TravelSafeCacheName(name)) return false;
		// A cache that is made again when lost: the frame hands it over (its folders are
		// made as it is handed). A refused write is logged only: the player loses nothing
		// (the small map is drawn again from the map), and it is written at every change of
		// map and at each battle's end, so a notice would come at each one.
		return platform::SaveGameFileLater("user\\Map\\" + std::string(name), bytes);
	}
	bool ReadUserMapFile(std::string_view name, std::string &bytes) override
	{
		if (!TravelSafeCacheName(name)) return false;
		std::optional<std::string> got = platform::TryReadGameFile("user\\Map\\" + std::string(name));
		// The caller's bytes are replaced only after a successful read, so on false they still
		// hold their old content.
		if (!got) return false;
		bytes = std::move(*got);
		return true;
	}

private:
	std::unique_ptr<THuman> smallFigure_;
	std::array<std::unique_ptr<THuman>, 6> memberModels_; // 1..5 used
};

} // namespace

// Made at the first call and kept until the program ends, together with its figures. Withdrawing
// it with SetTravelHost(nullptr) does not free them.
TravelHost &TravelWiringHost()
{
	static WiredTravelHost host;
	return host;
}

} // namespace orvel
