// What the characters need of the map view and the main window around them (characters
// subsystem). The map and the shell answer through one installed object; until the map
// view is built, the default answers a map with its view and grid at 0 and no cells.
#pragma once

#include <cstdint>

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
	// The main window's pointer; the separate chat window's for overlay figures.
	virtual std::int32_t PointerX() const { return -10000; }
	virtual std::int32_t PointerY() const { return -10000; }
	// The back buffer the sprite layers are drawn on; none by default.
	virtual SurfaceView BackBuffer() { return {}; }
	// Draws one pass; the default blits onto BackBuffer().
	virtual void DrawSprite(SpriteBlit &blit);
	// A battle is on screen and its figures count as fighters.
	virtual bool InBattle() const { return false; }
	// The player holds the mouse button down to walk.
	virtual bool MouseWalkHeld() const { return false; }
	// A story or scripted action holds the player.
	virtual bool IsActionLocked() const { return false; }
	// The connection is in the game / paused.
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
	virtual bool RouteDebugShown() const { return false; }
	virtual std::int32_t ScreenWidth() const { return 800; }
	virtual std::int32_t ScreenHeight() const { return 600; }
};

// The installed world; a default one until the shell installs its own.
ActorWorld &ActorsWorld();
// nullptr restores the default; the caller keeps ownership.
void SetActorWorld(ActorWorld *world);

} // namespace orvel
