// The cloud layer TJarvo_CloudManage (maps and effects subsystem): one large cloud picture
// per whole 600 x 600 cell of the map, drifting in one direction, wrapping at the map's
// edges and drawn additively over the characters.
#pragma once

#include <cstdint>
#include <vector>

namespace orvel {

class TMap;

struct TCloud {
	std::int32_t PicIndex = -1;
	std::int32_t X = 0, Y = 0;
	std::int32_t PicWidth = 0, PicHeight = 0;
	std::int32_t Speed = 0;
};

class TJarvo_CloudManage {
public:
	TJarvo_CloudManage();

	std::vector<TCloud> Clouds;
	const TMap *LayerMap = nullptr;
	std::int32_t CloudCount = 0;
	std::uint8_t Direction = 0; // in 256ths of a turn
	std::uint8_t Level = 0;

	void Setup(const TMap &Map);
	void SetDirection(std::uint8_t Dir) { Direction = Dir; }
	// Every cloud gets a speed 1..N.
	void SetSpeed(std::int32_t N);
	// Moves and draws every cloud.
	void Draw();
	// The set-up for a map the player enters: the layout, direction 32 and speeds up to 3.
	void SetupForMap(const TMap &Map);
};

} // namespace orvel
