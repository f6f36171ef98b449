// What the characters need of the map view and the main window around them (characters
// subsystem). The map and the shell answer through one installed object; until the map
// view is built, the default answers a map with its view and grid at 0 and no cells.
#pragma once

#include <cstdint>

namespace orvel {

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
	// The current map is a sky map for the local player's drawing.
	virtual bool IsSkyMap() const { return false; }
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
	virtual std::int32_t ScreenWidth() const { return 800; }
	virtual std::int32_t ScreenHeight() const { return 600; }
};

// The installed world; a default one until the shell installs its own.
ActorWorld &ActorsWorld();
// nullptr restores the default; the caller keeps ownership.
void SetActorWorld(ActorWorld *world);

} // namespace orvel
