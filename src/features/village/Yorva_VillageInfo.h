// The village information panel `TVillageInfoForm` (village subsystem): the strip at the top
// right on a city map with the city's stocks, hourly gains, prosperity, military strength and
// taxes, and the buttons of the strategic map, the blueprint and the placing on the map.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/HeldPicIndex.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/NumberText.h"
#include "ui/WindowReplay.h"

namespace orvel {

// An hourly gain as drawn: rounded half to even, of any size or sign; 0 when not finite.
std::int64_t HourlyGain(double PerMinute, double Divisor);
// The tax drawn for a city.
std::int32_t CityTax(std::int32_t Prosperity, std::int32_t People, std::int32_t PeopleCap, bool TaxBonus, bool HasFort);

class TVillageInfoForm : public TJarvo_FixedForm {
public:
	TVillageInfoForm();
	~TVillageInfoForm() override;

	TJarvo_FixedButton *VillMapButton = nullptr, *BlueprintButton = nullptr, *BuildToMapButton = nullptr;
	// The formula table's time divisor of the hourly gains.
	double HourDivisor = 0;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	bool PaintsWhileHidden() const override { return true; }

	void ToggleStrategicMap();
	// Puts the strategic map into its city-placing mode.
	void BuildToMapClick();
	void EnterCityHook() { }
	// The building test panel's two requests.
	void JoinGuildWar();
	void SendCityTest();

private:
	// The panel's pictures, found by name again only when the cache's names change: the
	// panel is drawn every frame on a city map.
	struct Pictures {
		HeldPicIndex mapForm { "VillMapForm" }, listIcon { "LISTicon-1" };
		HeldPicIndex metal { "Icon_Metal" }, mine { "Icon_Mine" }, food { "Icon_Food" }, people { "Icon_People" };
		HeldPicIndex metalInfo { "MetalInfo" }, mineInfo { "MineInfo" }, foodInfo { "FoodInfo" },
		    peopleInfo { "AddPeopleInfo" };
		HeldPicIndex prosperity { "Icon_Palmy" }, military { "Icon_Military" }, tax { "Icon_TaxUnit" };
	};
	// The figures' texts, formatted again only when a figure changes.
	struct Texts {
		NumberText metalGain { "", "/hr" }, mineGain, foodGain, peopleGain;
		NumberText prosperity { "Prosper:" }, military { "Militar:" }, tax { "Taxes:" };
	};
	// What the paint keeps for itself, left out of its values: the pictures follow from
	// their names and the cache's revision, the texts from the figures, which are named.
	struct Kept {
		Pictures pics;
		Texts texts;
		WindowReplay replay;
	} kept_;

	// The panel's values: its own, its buttons', the city's figures as drawn, and what
	// decides whether the placing button shows.
	void AddPaintInputs(PaintInputs &in) const;
};

extern TVillageInfoForm *VillageInfoForm;

} // namespace orvel
