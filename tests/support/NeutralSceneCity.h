// Neutral answers of SceneCity for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks.
#pragma once

#include "actors/SceneHost.h"

namespace orvel::test {

// Describes a city without buildings, air units, inhabitants or farmers to scene code. The counts
// are 0 and the part lists empty, so loops bounded by them do no work, and the step and draw calls
// have no effect. No fallback is registered here: NeutralSceneHost answers City() with null, so a
// test that wants this city must return it from its own override.
class NeutralSceneCity : public SceneCity {
public:
	std::vector<CityPart> BuildingParts(std::int32_t) const override { return {}; }
	std::uint8_t StateByte() const override { return 0; }
	std::vector<CityPart> PlacingParts() const override { return {}; }
	void StepAirUnits() override { }
	std::int32_t AirUnitCount() const override { return 0; }
	// Key 0 is a filler for any index. With AirUnitCount at 0 no index is in range.
	std::int32_t AirUnitKey(std::int32_t) const override { return 0; }
	void StepInhabitants() override { }
	std::int32_t InhabitantCount() const override { return 0; }
	std::uint32_t InhabitantId(std::int32_t) const override { return 0; }
	std::int32_t InhabitantMapY(std::int32_t) const override { return 0; }
	void StepFarmers() override { }
	bool FarmerActive(std::int32_t) const override { return false; }
	std::int32_t FarmerMapY(std::int32_t) const override { return 0; }
	std::vector<CityPart> PublicParts() const override { return {}; }
	void DrawGroundLayers() override { }
	void DrawThing(std::uint8_t, std::int32_t, std::uint8_t) override { }
	void ReportCell(const THuman &) override { }
	void FinishScene() override { }
	// The pointer is on nothing, whatever kind and index are asked, so hover branches need an
	// override.
	bool PointerOn(std::uint8_t, std::int32_t) const override { return false; }
	void DrawLabel(std::uint8_t, std::int32_t) override { }
	void DrawOverlays() override { }
};

} // namespace orvel::test
