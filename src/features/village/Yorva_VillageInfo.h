// The village information panel `TVillageInfoForm` (village subsystem): the strip at the top
// right on a city map with the city's stocks, hourly gains, prosperity, military strength and
// taxes, and the buttons of the strategic map, the blueprint and the placing on the map.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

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
};

extern TVillageInfoForm *VillageInfoForm;

} // namespace orvel
