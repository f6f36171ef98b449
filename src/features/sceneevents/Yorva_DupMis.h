// The instance mission manager TDupMisManage (events, quests and story scenes): every
// scene the scene table marks as an instance base gets ten instance map numbers, handed
// out in table order from 63001 upward; an instance map plays on its base scene.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace orvel {

class TDupMisManage {
public:
	static constexpr int MaxGroups = 24;
	static constexpr std::uint16_t FirstInstanceMap = 63001;

	struct Group {
		std::uint16_t BaseMap = 0;
		std::int32_t RecordPos = 0; // the scene's record position in the scene table
		std::array<std::uint16_t, 10> Maps {};
		std::uint8_t Flag = 0;
	};

	// A group for a base scene; nothing once 24 groups exist.
	void AddGroup(std::uint16_t BaseMap, std::int32_t RecordPos);
	bool IsInstanceMap(std::uint16_t Map) const;
	// The base map of an instance map, 0 for any other map.
	std::uint16_t BaseMapOf(std::uint16_t Map) const;

	std::uint16_t GroupCount = 0;
	std::uint16_t InstanceMapCount = 0;
	std::array<Group, MaxGroups + 2> Groups {}; // 1..24 used
};

extern TDupMisManage *DupMisManage;

class SceneLoadHooks;
// What the scene table feeds while it loads: the instance groups to DupMisManage and the
// place maps to the registrar the running client installs (the place-map manager).
SceneLoadHooks &InstanceSceneHooks();
void SetPlaceRegistrar(std::function<void(std::uint16_t mapNo, std::uint16_t sceneIndex)> registrar);

} // namespace orvel
