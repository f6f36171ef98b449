// The in-game frame pass: the local player's walking, the map scene or the battle scene
// or a frozen picture, the managers' and windows' frame steps, presenting and the flip,
// in their fixed order; and the hiding of the main interface during a story movie.
#include <algorithm>

#include "actors/Figures_Recv.h"
#include "actors/Kestu_HumManage.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/PerformanceHooks.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "features/housing/HousingFrame.h"
#include "features/sceneevents/EventSteps.h"
#include "features/trade/InnSteps.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/TravelSteps.h"
#include "features/travel/TfirstBookForm.h"
#include "features/village/VillageManagers.h"
#include "features/events/QuestSteps.h"
#include "features/events/SceneTitle.h"
#include "features/events/StorySteps.h"
#include "gfx/Blit16.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/CharacterWindows.h"
#include "hud/GameMenus.h"
#include "hud/IngameWindows.h"
#include "items/Kestu_UtensilManage.h"
#include "minigames/TSportManage.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "rules/Fishing.h"
#include "rules/ItemTimers.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/MapNumberRules.h"
#include "rules/PlayerFrameEffects.h"
#include "features/guild/GuildSteps.h"
#include "features/social/SocialSteps.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/HouseObjectsShell.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellHooks.h"
#include "shell/ShellItemWindows.h"
#include "shell/ShellRoute.h"
#include "shell/ShellRules.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/ShellThrows.h"
#include "shell/WalkingShell.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

// Handed to fMouse->Elapsed as the first timing gate of walking with the button held, so the walk
// target is renewed at this pace and not in each frame.
constexpr std::int32_t kPassWalkPaceMs = 400;
constexpr double kPassHoldToWalkDays = 1000.0 / 86400000.0;
constexpr std::int32_t kPassSkyMap = 60016;

// A step that ignores its own failure.
template <typename Step> void PassGuarded(Step step)
{
	// A throwing step loses just its own remainder for this frame. What it changed before the
	// throw stays, and the caller still reaches its later steps, such as presenting and the flip.
	try {
		step();
	} catch (...) {
		// dropped: the pass goes on
	}
}

void PassRun(WorldStep step) { World().Run(step); }
bool PassIs(WorldValue value, std::int32_t index = 0) { return World().Is(value, index); }
std::int32_t PassGet(WorldValue value, std::int32_t index = 0) { return World().Get(value, index); }

// The scene record's kind byte of the local player's map (1: the world minimap hides).
std::uint8_t PassSceneKind()
{
	// Without scene data the kind is 0, so the callers' test for 1 fails and the world minimap is
	// left as it is.
	if (FSceneData == nullptr) return 0;
	return FSceneData->GetSceneRecord(static_cast<std::uint16_t>(static_cast<std::int32_t>(LocalPlayer().MapNo))).Kind;
}

bool PassInHouseArea() { return IsHouseMap(LocalPlayer().MapNo) && IsOrdinaryHouseArea(LocalPlayer().HouseArea); }

void PassUpdateWindows()
{
	PassGuarded([] {
		if (TJarvo_UIHandler *handler = MainUIHandler()) handler->Update();
	});
}

void PassPaintWindows()
{
	PassGuarded([] {
		if (TJarvo_UIHandler *handler = MainUIHandler()) handler->Paint();
	});
}

// The windows each frame asks about, looked up once.
const WindowRef InGameMapFrame1 { "Jarvo_MapFrame1" };
const WindowRef InGameMapFrame2 { "Jarvo_MapFrame2" };
const WindowRef InGameReFillForm { "Jarvo_ReFillForm" };
const WindowRef InGameMiniMap { "Fivra_TMiniMapForm" };
const WindowRef InGameWorldMiniMap { "Fivra_TMiniMapForm_World" };
const WindowRef InGameHumInfoForm { "Cirva_SHowHumInfoForm" };

} // namespace

void TForm1::InGamePass()
{
	// The minimised, battle and story states are read once here, so all later branches of the pass
	// agree on them even when a step in between changes the underlying state.
	const bool minimised = platform::IsAppMinimised();
	const std::int32_t map = LocalPlayer().MapNo;
	const bool inBattle = LocalFightState() != 0;
	const bool storyPlays = StoryScenePlaying();
	bool movieBackground = StoryBackdrop().Shown != 0;

	// The marker moves from e6 to e10 as the pass goes on, with e8 set inside MapScene, so it
	// names the last section that was entered.
	marker_ = "e6";
	PlayerRouteFrame();
	if (inBattle) {
		if (FightManage != nullptr) FightManage->SetSelectedTarget(0);
	}
	else if (HumManage != nullptr && LocalPlayer().FightState == 0)
		HumManage->SetPointedTarget(-1);
	// Walking by holding the mouse button.
	const TJarvo_HInputDevice *router = MainInputDevice();
	// The held button walks only when nothing else has a claim on the pointer or the player: no
	// widget under it, no ground object, no minigame, and no running craft entry on a house map.
	// Null checks stand before each use, so a missing manager does not block walking.
	if (fMouse != nullptr && fMouse->Elapsed(kPassWalkPaceMs) && !PassIs(WorldValue::PlayerBusy)
	    && (router == nullptr || router->FStopObject == nullptr)
	    && !(HumManage != nullptr && HumManage->GroundObjectPointed()) && PassGet(WorldValue::PlayerActionState) != 2
	    && !PassIs(WorldValue::PlayerWalkBlocked) && SportGameNo() == 0
	    && !(IsHouseMap(map) && Utensils().FindCraftEntry(0) != 0)) {
		if (Player != nullptr) Player->MouseWalking = 1;
		// The pointer is in screen pixels and the walk target in map pixels, so the view's corner
		// is added: a pointer at 300 with the view at 1000 aims at 1300.
		SetPlayerWalkTarget(fMouse->X + MapView().X, fMouse->Y + MapView().Y);
		if (Player != nullptr) {
			Player->WalkToPointer();
			Player->WalkStarted = 1;
		}
		// MapWalkPress sets the flag to 0 and the time to now on a press. The cursor therefore
		// changes once per hold, at the first walking step more than a second after the press, and
		// the flag stops it from being set again.
		if (WalkCursorFlag == 0 && platform::Now() - WalkCursorTime > kPassHoldToWalkDays) {
			WalkCursorFlag = 1;
			if (Gormi_Cursor != nullptr) Gormi_Cursor->SetCursor(0);
		}
	}

	marker_ = "e7";
	// A field can outlive its battle: with inBattle false and this true, the battle has ended but
	// is not yet torn down. The branches below tell these states apart, so the two flags must not
	// be merged.
	const bool field = FightField != nullptr;
	if (field) EndPointWalk();
	if (IsCityMap(map)) {
		MapKeyScroll();
	} else if (IsCastleEditMap(map)) {
		MapKeyScroll();
		MapCastleDragScroll();
	}
	// Figures, thrown things, ground items and the minigame advance before anything is drawn and
	// without a test for minimising, so the world keeps moving behind a minimised window.
	if (HumManage != nullptr) HumManage->UpdateAll();
	SceneThrowsFrame();
	GroundItemsFrameStep();
	if (SportManage != nullptr) SportManage->UpdateGame();
	PlayerFishing().CheckFishingSpot();
	PlayerItemTimers().TickItemTimers(platform::Now());
	PlayerWalkFrame();
	if (Player != nullptr) Player->TalkAfterWalk();
	PlayerChatLogFrame();
	if (InGameMapFrame2.Visible()) TravelFrameStep();

	// While the screen is covered MapScene does not run. With TransKind 0 the frozen picture or
	// the covered battle is shown instead; with another kind nothing is drawn at this point and
	// Transition below has the screen.
	if (TransCovered != 0) {
		if (TransKind == 0 && !field) {
			RestoreStillFrame(); // the frozen picture stays on screen
		} else if (TransKind == 0) {
			CoveredBattleScene();
		}
	} else if (!storyPlays) {
		MapScene(minimised, movieBackground);
	}

	marker_ = "e9";
	if (InnResting()) {
		DrawInnSleepScene();
		PassRun(WorldStep::CharacterSleepStep);
	}
	if (!inBattle && TransKind == 16) RestoreStillFrame();
	if (inBattle) {
		if (TransCovered != 0 && FCtrl != nullptr) FCtrl->BattleSceneFlag = 0;
		// Only the drawing depends on the window being visible. Update also runs while minimised,
		// so the battle does not stand still.
		if (FightField != nullptr) {
			FightField->UpdateHoverTip();
			FightField->Update();
		}
		if (!minimised && FightField != nullptr) FightField->Draw();
		BattleArrowPlay();
	} else if (field && TransKind == 2) {
		if (FCtrl != nullptr) FCtrl->BattleSceneFlag = 0;
	} else if (field) {
		// The battle is over: its exit transition ends it at the turning point.
		PassRun(WorldStep::ClearBattleEntered);
		if (FCtrl != nullptr) {
			FCtrl->HoldFlag = 0;
			FCtrl->BattleSceneFlag = 0;
		}
		SetTransition(FightManage != nullptr ? FightManage->TransitionKind : 2);
		// The callback runs later than this pass's checks, so it reads FightManage again instead
		// of relying on the test above.
		TransCallback = [] {
			if (FightManage != nullptr) FightManage->FinishBattle();
		};
	}
	// Comes after the map and battle drawing, so it works on the finished scene, and after the
	// branch above, so a transition set there starts in the same frame.
	if (TransKind != 0) Transition();
	GuildFrameStep();
	FireworksStep();
	HousingFrameStep();
	// When the windows are updated depends on the story. Without a story, choice state 0 updates
	// them here and state 1 near the end of the pass, after presenting; another state gives no
	// update. During a story they are updated here, and once more after the story steps if the
	// choice state is then 0.
	if (storyPlays || StoryChoiceState() == 0) PassUpdateWindows();

	marker_ = "e10";
	KeyboardWalk();
	PlayerFrameEffects().TickCastleCountdown(platform::TickCount());
	PlayerFrameEffects().TickUseLock(platform::TickCount());
	PlayerFrameEffects().TickGathering(platform::TickCount());
	LateDrawing(minimised, inBattle, movieBackground, storyPlays);
	if (PicCache) PicCache->AgeSurfaces();

	// Presenting.
	if (ZoomStep != 0 && LocalPlayerRobotOrFlying() && TransKind == 17) {
		// The clamped edges are written back: a Left of -12 becomes 0, and a Right past the screen
		// width becomes that width. DrawZoomed thus reads inside the screen, and PanZoomRect
		// starts from the corrected rectangle.
		ZoomRect.Left = std::max(ZoomRect.Left, 0);
		ZoomRect.Top = std::max(ZoomRect.Top, 0);
		ZoomRect.Right = std::min<std::int32_t>(ZoomRect.Right, ScreenWidth);
		ZoomRect.Bottom = std::min<std::int32_t>(ZoomRect.Bottom, ScreenHeight);
		DrawZoomed(ZoomRect);
		PresentBackBuffer(true);
		// Runs after presenting, so a changed rectangle shows from the next frame on.
		PanZoomRect();
	} else {
		if (TCirva_SHowHumInfoForm *picture = IngameWindows().ShowHumInfoForm;
		    ZoomStep == 0 && picture != nullptr && picture->Visible)
			picture->Draw();
		// The close-up of a performance shows its view rectangle over the whole screen.
		if (inBattle && ZoomStep == 0 && BattleCloseUp().Zoomed) DrawZoomed(BattleCloseUp().Rect);
		PresentJournaledFrame();
	}
	if (!minimised) AboutSound();
	// The event scan waits while the action state is 2 or the refill window is open. It is guarded
	// because the flip and the story steps still have to follow.
	if (PassGet(WorldValue::PlayerActionState) != 2 && !InGameReFillForm.Visible())
		PassGuarded(EventScanStep);
	if (TDoska_GamePlatform *sideBar = GamePlatform(); sideBar != nullptr && sideBar->Sliding) sideBar->Slide();
	QuestLogFrameStep();
	InnFrameStep();
	// The story works on a frame that was already presented: its steps run, the windows are
	// painted again over their result, and the back buffer is presented a second time. The
	// interface is hidden last, on each such pass, so a bar shown again by some other step does
	// not stay.
	if (storyPlays) {
		if (InGameMapFrame1.Visible()) Windows().Hide("Jarvo_MapFrame1");
		PassGuarded(StorySceneSteps);
		if (StoryChoiceState() == 0) PassUpdateWindows();
		PassPaintWindows();
		PresentBackBuffer(true);
		HideHudWindows();
	}
	if (!EventBusyNow()) PlayerLevelUp().ShowLevelUp();
	if (Gormi_Cursor != nullptr) Gormi_Cursor->Update();
	if (!storyPlays && StoryChoiceState() == 1) PassUpdateWindows();
	Flip();
	hooks_.StoryScreenshotStep();
	if (field && FCtrl != nullptr && FCtrl->InGame != 0 && inBattle && MouseInfo && MouseInfo->BaseKind == 16
	    && MouseInfo->Pressed != 0 && Gormi_Cursor != nullptr)
		Gormi_Cursor->SetCursor(20);
}

// InGamePass calls this while the screen is covered, no transition runs and a field exists.
// Drawing goes from back to front: map ground, sky strip, darkening, then the battle backdrop.
void TForm1::CoveredBattleScene()
{
	const std::int32_t map = LocalPlayer().MapNo;
	// In MemoryMode 2 the minimap windows are not touched, the same rule that MapScene and
	// HideHudWindows keep.
	if (MemoryMode != 2) {
		if (TravelMapOptionalBlock() && InGameMiniMap.Visible())
			Windows().Hide("Fivra_TMiniMapForm");
		if (PassSceneKind() == 1 && InGameWorldMiniMap.Visible())
			Windows().Hide("Fivra_TMiniMapForm_World");
	}
	if (map == kPassSkyMap && Fivra_BattleGround != nullptr && Fivra_BattleGround->DrawMode == 2 && FightField != nullptr
	    && FightField->SkyFlag != 0) {
		DrawMapGround();
		// An index of -1 stands for a missing picture; the strip is then skipped and the ground is
		// still darkened below.
		const std::int32_t sky = PicCache ? PicCache->GetPicIndex("Sky_2") : -1;
		if (LocalPlayerOnSkyMap() && LocalPlayerRobotOrFlying() && sky != -1) {
			// The strides are in bytes and a pixel takes two, hence the width times 2: a 1024
			// pixel row is 2048 bytes. The strip covers the top 200 rows.
			if (const std::uint16_t *pixels = PicCache->GetPicPixels(sky))
				AddBlt16(ScreenWidth, ScreenHeight, BackBuffer.data(), pixels, ScreenWidth * 2,
				    PicCache->GetPicWidth(sky) * 2, 0, 0, { 0, 0, ScreenWidth, 200 }, 20, PicCache->GetPicHeight(sky));
		}
		// Black at alpha 60 of 255 darkens the ground and sky by roughly a quarter. It has to come
		// before the backdrop's draw, or the backdrop would be darkened as well.
		FillRectAlpha16(ScreenWidth, ScreenHeight, BackBuffer.data(), ScreenWidth * 2, 0, 0, ScreenWidth, ScreenHeight,
		    MakeARGB(60, 0, 0, 0), false);
	}
	// The backdrop's draw also runs the field's view scrolling.
	if (Fivra_BattleGround != nullptr) Fivra_BattleGround->Draw();
	TravelShowBattleFrame();
}

void TForm1::MapScene(bool minimised, bool movieBackground)
{
	marker_ = "e8";
	const std::int32_t map = LocalPlayer().MapNo;
	// Minimap windows.
	const bool hide = InGameHumInfoForm.Visible()
	    || (FCtrl != nullptr && FCtrl->DisplayMode != 0 && FCtrl->DisplayMode != 2)
	    || SportGameNo() != 0 || StarSkyPhase() != 0;
	if (MemoryMode != 2) {
		const bool minimapFlag = TravelMapOptionalBlock();
		if (!hide) {
			TravelMainFrameRule(PassIs(WorldValue::PlayerStoryFlags), false, FightField != nullptr);
		} else {
			// A hide operation also passes the active-window mark on.
			if (minimapFlag && !InGameMiniMap.Visible()) Windows().Hide("Fivra_TMiniMapForm");
			if (PassSceneKind() == 1 && !InGameWorldMiniMap.Visible()) {
				Windows().Hide("Fivra_TMiniMapForm_World");
				TravelMainFrameRule(true, true, FightField != nullptr);
			}
		}
	}
	// Ground.
	const StoryBackdropState backdrop = StoryBackdrop();
	// The story picture replaces the ground only while an event is busy and a picture is set. Its
	// offset is negated: with X at 100 the picture starts at -100, so its column 100 lies on the
	// screen's left edge.
	if (EventBusyNow() && movieBackground && backdrop.Pic != -1) {
		if (PicCache) PicCache->DrawJpgPic(backdrop.Pic, -backdrop.X, -backdrop.Y, 0);
	} else {
		// Resetting the shared state keeps a leftover backdrop from returning in a later frame,
		// and clearing the local flag lets the figures and door lights below be drawn again.
		StoryBackdrop() = {};
		movieBackground = false;
		if (!minimised) DrawMapGround();
	}
	TravelFrameStep();
	const bool house = PassInHouseArea();
	const bool scene = !StarSkyOnly();
	// Pillars, floors and walls are drawn before the figures' DrawScene, so the figures stand in
	// front of them.
	if (!minimised && house && scene) {
		DrawPillars();
		DrawHouseFloorsAndWalls();
	}
	// The list has to be built before DrawScene further down, which is why both depend on the same
	// flags. The first weather pass and the floor things are drawn in between.
	if (!minimised && !movieBackground && scene && HumManage != nullptr) HumManage->BuildDrawList();
	if (!minimised) {
		WeatherPass1();
		if (TJarvo_HInputDevice *floorRouter = MainInputDevice()) SpecialFloorThingsStep(*floorRouter);
	}
	if (HumManage != nullptr) {
		if (minimised)
			HumManage->MinimisedStep();
		else if (!movieBackground && scene)
			HumManage->DrawScene();
	}
	if (FCtrl != nullptr && FCtrl->InGame != 0 && IsCastleEditMap(map)) {
		// While the editor holds the floor, the map takes no walking click: the press goes to
		// the editor instead.
		if (HumManage != nullptr && HumManage->WalkOnEditMap == 0) HumManage->SceneReady = 0;
		CastleEditorDraw();
	}
	if (!minimised) PassGuarded([] { RobotStyleStep(); });
	if (!minimised && !movieBackground && scene) PassGuarded([] { World().Run(WorldStep::WorldPlayerPass); });
	if (!minimised) DrawCloudLayer();
	if (!minimised && !movieBackground) DrawDoorLights();
	if (house)
		if (TJarvo_GrBasic *waymarks = Windows().Find("WaymarkForm")) waymarks->Draw();
	if (!minimised) {
		WeatherPass2();
		TickFallingBags();
	}
	// The event manager's six scene lights follow the map view, 40 pixels lower; they run
	// on while minimised, when their draws draw nothing.
	PassGuarded(EventSceneDraw);
	if (SportManage != nullptr) SportManage->DrawGame();
	if (firstBookForm != nullptr && firstBookForm->Visible) PassGuarded([] { firstBookForm->DrawPages(); });
	MouseArrowPlay();
	// In phase 4 the star sky goes over the finished map and its figures; the position and map
	// name lines come after it and stay readable on top.
	if (StarSystem != nullptr && StarSystem->Phase == 4) PassGuarded([] { StarSystem->DrawSky(); });
	if (!minimised) {
		DrawPositionLine();
		DrawMapNameLine();
	}
}

void TForm1::LateDrawing(bool minimised, bool inBattle, bool movieBackground, bool storyPlays)
{
	// A minimised window skips only the characters' late pass and the battle's event steps.
	const std::int32_t map = LocalPlayer().MapNo;
	const bool scene = !StarSkyOnly();
	if (PassInHouseArea() && scene)
		FurnitureHouseDraw(MapView().X, MapView().Y);
	else if (IsCityMap(map) && scene)
		FurnitureCityDraw(MapView().X, MapView().Y);
	if (PassIs(WorldValue::IdleTalkOn)) PassRun(WorldStep::NpcIdleTalkStep);
	if (!inBattle) AboutTest();
	// Without FCtrl the mode counts as 0, which allows the late character pass. Modes 1, 3 and 4
	// suppress it, while 0 and 2 let it through.
	const std::uint8_t mode = FCtrl != nullptr ? FCtrl->DisplayMode : 0;
	if (!minimised && mode != 1 && mode != 3 && mode != 4 && TransCovered == 0 && TransKind == 0 && !movieBackground
	    && !storyPlays && scene) {
		// The frame's order names a castle-editor and a world-player late pass after this one,
		// but nothing is known that either would do (searched the character manager's passes
		// and the castle editor's drawing): every overlay is drawn here, and the castle editor
		// draws from the ground pass and the main loop, so none is run.
		if (HumManage != nullptr) HumManage->LateCharacterPass();
	}
	PillarLateStep();
	if (SportManage != nullptr) SportManage->DrawGameOver();
	if (!minimised && inBattle) {
		DrawBattleFieldLateLayers();
	}
	GroundItemsHintStep();
	EquipWindowFrame();
	if (!minimised) DrawLightPics();
	// The windows are painted after the scene's late layers so that they cover them. The heart
	// step and the dragged item follow, which keeps a dragged item above the window it is moved
	// over.
	PassPaintWindows();
	SocialHeartStep();
	PaintDragItem();
}

void TForm1::HideHudWindows()
{
	Windows().SetVisibleFlag("Jarvo_InputBar", false);
	Windows().Hide("TimeEffectStatusForm");
	for (const char *global :
	    { "Zello_MainBtnForm", "Zello_FuncBtnForm", "Jarvo_MainStatus", "Jarvo_HotKeyForm", "TalkMsgForm" })
		Windows().SetVisibleFlag(global, false);
	PassRun(WorldStep::InterfaceHideStep);
	if (MemoryMode != 2) {
		Windows().SetVisibleFlag("Fivra_TMiniMapForm", false);
		Windows().SetVisibleFlag("Fivra_TMiniMapForm_World", false);
	}
	if (InGameMapFrame1.Visible()) Windows().Hide("Jarvo_MapFrame1");
}

} // namespace orvel
