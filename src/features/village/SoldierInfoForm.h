// The soldier window `TSoldierInfoForm` of the player's city: under the selected building
// (building 133) it shows the troop type, building 137 of the building table, with its arms,
// the soldier's attack and defence from its NPC record and the formula's coefficients, and
// the city's soldier count.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFBuilding;
class TFNpc;
class TFormula;

// One digit cell of the window's digit strip: its row in the strip and where it lands.
struct SoldierDigitCell {
	std::int32_t SourceY = 0, X = 0, Y = 0;
	bool operator==(const SoldierDigitCell &) const = default;
};
// The cells of a decimal number drawn at (X, Y), with the eleventh cell after it WithSign.
std::vector<SoldierDigitCell> SoldierDigitCells(std::string_view Digits, std::int32_t X, std::int32_t Y, bool WithSign);

class TSoldierInfoForm : public TJarvo_FixedForm {
public:
	static constexpr std::uint16_t TroopType = 137;

	TSoldierInfoForm();
	~TSoldierInfoForm() override;

	std::int32_t DigitPicture = -1;
	std::uint16_t TroopBuildingId = 0, SoldierNpcId = 0;
	std::uint8_t TroopLevel = 0;
	std::uint16_t AttackBase = 0, DefenceBase = 0;
	std::uint8_t SoldierLevel = 0;

	// The troop type from the tables; false (and hidden) when the building or its soldier is missing.
	bool SetSoldierType(std::uint16_t BuildingId);
	// The tables load after the windows are made: each showing reads the troop type again.
	void Show() override;
	std::int32_t Attack() const;
	std::int32_t Defence() const;
	// Under the production window when it shows, else under the selected building window.
	void Dock();
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

private:
	void DrawDigits(std::string_view Digits, std::int32_t X, std::int32_t Y, bool WithSign) const;
};

extern TSoldierInfoForm *SoldierInfoForm;

} // namespace orvel
