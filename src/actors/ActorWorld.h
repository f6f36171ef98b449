// What the characters need of the map view and the main window around them (characters
// subsystem). The map and the shell answer through one installed object; until the map
// view is built, the default answers a map with its view and grid at 0 and no cells.
#pragma once

#include <cstdint>
#include <string_view>

#include "actors/CraftingTime.h"
#include "gfx/GfxTypes.h"
#include "gfx/SoftSurface.h"

namespace orvel {

// One pass of a sprite layer onto the back buffer: 8-bit rows through a colour table.
struct SpriteBlit {
	TRect Dest;
	TRect Src;
	const std::uint8_t *Pixels = nullptr;
	std::int32_t SrcPitch = 0;
	std::int32_t SrcHeight = 0;
	const std::uint16_t *Colours = nullptr;
	std::uint8_t Mode = 1;
	std::uint32_t Colour = 0xFFFFFFFF;
};

class THuman;
class TBasePlayer;
class TMLight;

// A placed furniture piece as the figure drawing reads it.
struct PlacedUtensil {
	bool Found = false;
	std::uint16_t ItemId = 0;
	std::int32_t PictureNo = 0; // its picture's name read as a number
	std::int32_t X = 0, Y = 0, Width = 0, Height = 0; // drawing point and size
	bool Hover = false;
};

class ActorWorld {
public:
	virtual ~ActorWorld() = default;

	virtual std::int32_t ViewLeft() const { return 0; }
	virtual std::int32_t ViewTop() const { return 0; }
	virtual std::int32_t GridOriginX() const { return 0; }
	virtual std::int32_t GridOriginY() const { return 0; }
	virtual std::int32_t CellCountX() const { return 0; }
	virtual std::int32_t CellCountY() const { return 0; }
	// The map's cell kind at a map point, 0 outside.
	virtual std::uint8_t CellKindAt(std::int32_t, std::int32_t) const { return 0; }
	// Scrolls the view by the local player's step: 3 the player stays, 0 and 2 its screen
	// X follows, 0 and 1 its screen Y follows.
	virtual std::uint8_t ScrollForPlayer(std::int32_t, std::int32_t) { return 0; }
	// The current map is a sky map for the local player's drawing; the two flags waive
	// its state and its flying tests.
	virtual bool IsSkyMap(bool ignoreState = false, bool ignoreFlying = false) const
	{
		(void)ignoreState;
		(void)ignoreFlying;
		return false;
	}
	// The local player's current map number.
	virtual std::int32_t MapNumber() const { return 0; }
	// The scene map's width in pixels.
	virtual std::int32_t MapWidth() const { return 0; }
	// The main window's pointer; the separate chat window's for overlay figures.
	virtual std::int32_t PointerX() const { return -10000; }
	virtual std::int32_t PointerY() const { return -10000; }
	// The back buffer the sprite layers are drawn on; none by default.
	virtual SurfaceView BackBuffer() { return {}; }
	// Draws one pass; the default blits onto BackBuffer().
	virtual void DrawSprite(SpriteBlit &blit);
	// A battle is on screen and its figures count as fighters.
	virtual bool InBattle() const { return false; }
	// The character lights of item use show: the control's display mode is not 1, 3 or 4
	// and the local player is in no battle.
	virtual bool UseLightsShown() const { return true; }
	// The player holds the mouse button down to walk.
	virtual bool MouseWalkHeld() const { return false; }
	// A story or scripted action holds the player.
	virtual bool IsActionLocked() const { return false; }
	// The connection is in the game / paused (stand-in: the control object keeps no pause
	// flag yet, never paused).
	virtual bool InGame() const { return true; }
	virtual bool Paused() const { return false; }
	virtual bool MinigameRunning() const { return false; }
	// The main window's debug switch that stops sprite reading.
	virtual bool NoDrawJma() const { return false; }
	// Shows a short notice for ms milliseconds.
	virtual void ShowNotice(const char *, std::uint32_t) { }
	// Adds a line of the game's own to the chat box.
	virtual void AddChatLine(const char *) { }
	// The walk grid's entry [column][row] (0..900 each); -1 outside it or without a map.
	virtual std::int32_t WalkEntry(std::int32_t, std::int32_t) const { return -1; }
	virtual void SetWalkEntry(std::int32_t, std::int32_t, std::uint8_t) { }
	// Moves the view so that a map point is at the screen centre.
	virtual void CenterView(std::int32_t, std::int32_t) { }
	// The connection's debug switch that shows the characters' routes.
	// The developer's route view is on (the control object's switch is 0).
	virtual bool RouteDebugShown() const { return false; }
	// A line of the bitmap font on the back buffer (the route view's point numbers).
	virtual void DrawDebugText(std::int32_t x, std::int32_t y, TColor colour, std::string_view text)
	{
		(void)x, (void)y, (void)colour, (void)text;
	}
	// The windows an attribute change touches: the status button blinks (stop: ends
	// it), the local player's level changed, the skill and attribute-reset windows
	// refresh when shown. Stand-ins: the status bar keeps no new-level flag yet, and the
	// attribute-reset window is not built.
	virtual void BlinkStatusButton(bool stop) { (void)stop; }
	virtual void LocalLevelChanged() { }
	virtual void SkillWindowRefresh() { }
	virtual void AttributeResetRefresh() { }
	// The first bag slot 1..50 holding the item, 0 when none.
	virtual std::int32_t BagSlotOfItem(std::uint16_t itemId) const
	{
		(void)itemId;
		return 0;
	}
	// An event script holds the player.
	virtual bool EventBusy() const { return false; }
	// Hides a window of the class when it is shown.
	virtual void HideWindowClass(const char *className) { (void)className; }
	// Restarts the music of the current map.
	virtual void PlaySceneMusic() { }
	// What the figure drawing asks of the windows and managers around the map: the
	// paged character-information window is shown; the control object hides the scene's
	// figures; the player is an enemy of a city war or hidden by the battle royale; the
	// dialogue box's speaker; the option that shows robot figures outside battle.
	// Stand-ins: the control object keeps no figures flag yet, the enemy rule waits for the
	// castle manager and the dialogue box keeps no speaker yet.
	virtual bool HumInfoPagesShown() const { return false; }
	virtual bool SceneFiguresHidden() const { return false; }
	virtual bool IsEnemyPlayer(std::uint32_t id) const
	{
		(void)id;
		return false;
	}
	virtual const THuman *SpeakerShown() const { return nullptr; }
	virtual bool ShowRobotFigures() const { return false; }
	// The developer panel's "80%" option box, which draws NPC figures in mode 7 in a battle.
	virtual bool EightyPercentChecked() const { return false; }
	// The control object's display state (1, 3 and 4 while a movie or cut-scene runs) and
	// whether a battle field exists.
	virtual std::uint8_t ControlDisplayState() const { return 0; }
	virtual bool BattleFieldExists() const { return false; }
	// An effect light drawn on a character at (x, y).
	virtual void DrawFigureLight(TMLight &light, std::int32_t x, std::int32_t y);
	// The battle-royale event's state byte (`TBrManage`, 1 while the event runs).
	virtual std::uint8_t BattleRoyaleState() const { return 0; }
	// A placed furniture piece by number (1..130), Found false when none.
	virtual PlacedUtensil PlacedUtensilOf(std::uint16_t number) const
	{
		(void)number;
		return {};
	}
	// The shower's spray picture "spray_" + digit, frame 1..3 of its three, at (x, y).
	virtual void DrawSpray(int digit, std::uint8_t frame, std::int32_t x, std::int32_t y)
	{
		(void)digit, (void)frame, (void)x, (void)y;
	}
	// The piano picture at (x, y), added again while the pointer lies on the piano.
	virtual void DrawPiano(std::int32_t x, std::int32_t y, bool hover) { (void)x, (void)y, (void)hover; }
	// The partner windows follow a change of the local player's partners. Stand-in until
	// the partner windows are built.
	virtual void RefreshPartnerWindows() { }
	// The strategy city keeps the partners on the player (stand-in: false until the city
	// lands); the map is a city map.
	virtual bool PartnersStayOnPlayer() const { return false; }
	virtual bool IsCityMapNow() const { return false; }
	// A join on the event stage that shows the scene light instead of the notice; true
	// when it played. Stand-in until the event manager lands: never.
	virtual bool PlayJoinLight(std::int32_t mapX, std::int32_t mapY)
	{
		(void)mapX, (void)mapY;
		return false;
	}
	// A player's stall sign was made (StallSign 1) or freed (0): its name plate follows.
	virtual void StallSignChanged(const TBasePlayer &player) { (void)player; }
	// The battle's acting fighter: the item in its look slot 6 (0 outside battle), and a
	// fighter's id by index 0..100 (-1 for an empty place).
	virtual std::int32_t ActingFighterCaptureItem() const { return 0; }
	virtual std::int64_t FighterIdAt(std::uint8_t index) const
	{
		(void)index;
		return -1;
	}
	// The furniture manager's crafting entry 1..5 (empty outside or without a house).
	virtual CraftingEntry CraftingEntryAt(std::int32_t slot) const
	{
		(void)slot;
		return {};
	}
	// The connection control's battle phase (1 keeps flying figures at their own scale).
	virtual std::uint8_t BattlePhase() const { return 0; }
	// The character-information options 1..11 (on by default), the memory mode
	// "ShortMemory", the local player in its own house and in an ordinary house area, and
	// a seat utensil of sub-kind 'l' with a grade.
	virtual bool HumInfoOption(int n) const
	{
		(void)n;
		return true;
	}
	virtual bool ShortMemoryMode() const { return false; }
	virtual bool InOwnHouse() const { return false; }
	virtual bool InOrdinaryHouseArea() const { return false; }
	virtual bool IsGradedSeatUtensil(std::uint16_t itemId) const
	{
		(void)itemId;
		return false;
	}
	// A random integer 0..n-1 (n above 0).
	virtual std::int32_t RandomBelow(std::int32_t n) const;
	virtual std::int32_t ScreenWidth() const { return 800; }
	virtual std::int32_t ScreenHeight() const { return 600; }
};

// The installed world; a default one until the shell installs its own.
ActorWorld &ActorsWorld();
// nullptr restores the default; the caller keeps ownership.
void SetActorWorld(ActorWorld *world);

} // namespace orvel
