// The instance mission manager.
#include "features/sceneevents/Yorva_DupMis.h"

#include <utility>

#include "data/TableServices.h"

namespace orvel {

// Turns what the scene table feeds in while loading into runs of ten instance map numbers, and
// maps such a number back to its base map. The hooks object keeps nothing itself: it looks up the
// DupMisManage global and the place registrar at each call. Both therefore have to be set before
// the table loads, as an entry that finds its receiver missing is dropped.
TDupMisManage *DupMisManage = nullptr;

namespace {

std::function<void(std::uint16_t, std::uint16_t)> &PlaceRegistrar()
{
	static std::function<void(std::uint16_t, std::uint16_t)> registrar;
	return registrar;
}

class InstanceLoadHooks final : public SceneLoadHooks {
public:
	void AddGroup(std::uint16_t mapId, int recordIndex) override
	{
		if (DupMisManage != nullptr) DupMisManage->AddGroup(mapId, recordIndex);
	}
	void AddPlace(std::uint16_t mapNo, std::uint16_t sceneIndex) override
	{
		if (PlaceRegistrar()) PlaceRegistrar()(mapNo, sceneIndex);
	}
};

} // namespace

void SetPlaceRegistrar(std::function<void(std::uint16_t, std::uint16_t)> registrar)
{
	PlaceRegistrar() = std::move(registrar);
}

SceneLoadHooks &InstanceSceneHooks()
{
	static InstanceLoadHooks hooks;
	return hooks;
}

void TDupMisManage::AddGroup(std::uint16_t BaseMap, std::int32_t RecordPos)
{
	if (GroupCount >= MaxGroups) return;
	const int g = ++GroupCount;
	Group &group = Groups[static_cast<std::size_t>(g)];
	group.BaseMap = BaseMap;
	group.RecordPos = RecordPos;
	group.Flag = 0;
	// Group 3 gets 63001 + 20 + k, so 63021 to 63030.
	for (int k = 0; k < 10; ++k)
		group.Maps[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(FirstInstanceMap + 10 * (g - 1) + k);
	InstanceMapCount = static_cast<std::uint16_t>(10 * g);
}

bool TDupMisManage::IsInstanceMap(std::uint16_t Map) const
{
	return Map >= FirstInstanceMap && Map < FirstInstanceMap + InstanceMapCount;
}

std::uint16_t TDupMisManage::BaseMapOf(std::uint16_t Map) const
{
	if (!IsInstanceMap(Map)) return 0;
	// Undoes the numbering of AddGroup: 63015 gives 14 / 10 + 1 = 2.
	const int g = (Map - FirstInstanceMap) / 10 + 1;
	return g > MaxGroups ? 0 : Groups[static_cast<std::size_t>(g)].BaseMap;
}

} // namespace orvel
