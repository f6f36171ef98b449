// The map a scene is drawn on and the event file it plays, for the map number the server
// names (events, quests and story scenes). Houses share the house map or their area's
// floor map, instances and strongholds play on their base scene, every city on the one
// city map; the scene change and entering the world both choose through it.
#pragma once

#include <cstdint>
#include <string>

namespace orvel {

struct SceneMapChoice {
	std::uint16_t Map = 0; // the map file's number
	std::string EventFile; // the event file's name
	// A stronghold of the second instance range: the player stands at the fixed point.
	bool FixedPoint = false;
	// A house map in an area without a map of its own (the house objects are set up).
	bool SharedHouse = false;
};

// Where a stronghold puts the player, from the map origin, whatever the server sent.
inline constexpr std::int32_t kStrongholdX = 562;
inline constexpr std::int32_t kStrongholdY = 535;

// InstanceBase and PlaceBase: the base map of M when it is an instance map or a map of the
// second instance range, 0 otherwise.
SceneMapChoice ChooseSceneMap(std::uint16_t M, std::uint8_t HouseArea, std::uint16_t InstanceBase, std::uint16_t PlaceBase);

} // namespace orvel
