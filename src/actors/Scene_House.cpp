// The house scene (characters subsystem).
#include "actors/Kestu_HumManage.h"

namespace orvel {

void DrawHouseScene(THumManage &) { }
void HouseOverlayPass(THumManage &) { }

std::uint16_t &HouseSceneState::OccupancyAt(std::int32_t column, std::int32_t row)
{
	return Occupancy.at(static_cast<std::size_t>(column - 26)).at(static_cast<std::size_t>(row - 14));
}

} // namespace orvel
