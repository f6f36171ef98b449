// The scene table (data tables subsystem).
#include "data/TFSceneData.h"

#include "base/Log.h"
#include "data/TableServices.h"

namespace orvel {

bool TFSceneData::ReadFile(SceneLoadHooks *hooks)
{
	if (!table_.Load(Spec, [](const rSceneRec &r) { return r.Id; })) return false;
	if (hooks) {
		for (int i = 1; i <= table_.Count(); ++i) {
			const rSceneRec &r = table_.At(i);
			if (r.InstanceBase != 0 && r.InstanceSecond == 0) hooks->AddGroup(r.Id, i);
		}
	}
	// The place maps are copies of one scene, each under its own map number.
	rSceneRec source = GetSceneRecord(PlaceSourceMap);
	if (IndexOfId(PlaceSourceMap) == 0)
		base::LogWarn("Data\\Scene.Dat: no scene 11197, the place maps get blank records");
	auto &records = table_.Records();
	for (int k = 0; k < PlaceRecords; ++k) {
		rSceneRec place = source;
		place.Id = static_cast<std::uint16_t>(FirstPlaceMap + k);
		records.push_back(place);
		auto index = static_cast<std::uint16_t>(records.size() - 1);
		if (!table_.Index().Add(place.Id, index))
			base::LogWarn("Data\\Scene.Dat: place map " + std::to_string(place.Id) + " already has a scene record");
		if (hooks) hooks->AddPlace(place.Id, index);
	}
	return true;
}

} // namespace orvel
