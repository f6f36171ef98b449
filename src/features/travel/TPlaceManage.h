// The place maps (instances, travel and navigation): generated maps from 63251 on, each a
// copy of one base scene, registered while the scene table loads.
#pragma once

#include <array>
#include <cstdint>

namespace orvel {

class TPlaceManage {
public:
	static constexpr std::uint16_t FirstPlaceMap = 63251;
	static constexpr int MaxPlaces = 150;
	static constexpr std::uint16_t BaseScene = 11197;

	// The scene table's registration; the entry's map follows from its position.
	void AddPlace(std::uint16_t mapNo, std::uint16_t sceneIndex);
	bool IsPlaceMap(std::uint16_t mapNo) const;
	// The base map of a place map; 0 for other maps and for an entry never registered.
	std::uint16_t BaseMapOf(std::uint16_t mapNo) const;

	std::uint16_t Count = 0;
	std::uint16_t Last = 0;

private:
	std::array<std::uint16_t, MaxPlaces + 1> baseMaps_ {}; // 1..Count
};

extern TPlaceManage *PlaceManage;

} // namespace orvel
