// The two windows of vehicles (instances, travel and navigation): the transport window of
// the three special vehicles with their fixed destinations, and the car case of a car
// placed in the house, four cells of which the right two belong to an extension.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/travel/RoomHost.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

class THobra_EquipImage;
class TJarvo_FixedButton;

class TElko_TransmiForm : public TJarvo_FixedForm {
public:
	explicit TElko_TransmiForm(TJarvo_GrBasic *AParent = nullptr);
	~TElko_TransmiForm() override;
	TJarvo_SelectText *List = nullptr;
	TJarvo_ScrollButton *Bar = nullptr; // scrolls the destinations with the arrows
	std::int32_t Chosen = 0; // 1-based
	std::uint8_t Sent = 0; // 0 while a request waits for the casting effect
	std::int32_t Kind = 0; // 1..3
	// The destinations of a kind, in the order shown.
	static std::vector<std::string> Destinations(std::int32_t kind);
	// The fuel left: ceil(grade ^ 1.3) x 1,800 less the used value plus the extra value.
	static double FuelLeft(const RoomVehicle &v);
	void Show() override;
	void Draw() override;
	void SelectDestination(std::int32_t Index);
};

class TUseCarCaseForm : public TJarvo_FixedForm {
public:
	explicit TUseCarCaseForm(TJarvo_GrBasic *AParent = nullptr);
	~TUseCarCaseForm() override;
	std::uint16_t UtensilNo = 0;
	std::array<THobra_EquipImage *, 5> Cells {}; // 1..4 used
	std::string Request; // the tail of the last 62/47 or 62/48
	std::uint8_t Extension = 0; // 0 not told, 1 run out, 2 active
	void Show() override;
	void Hide() override;
	void Draw() override;
	std::uint8_t FirstFreeCell() const;
	void PutItem(std::uint8_t InvSlot, std::uint8_t Cell);
	void TakeOutClick(std::int32_t Tag);
	// The 50-byte item record the utensil manager stored for a cell (62/47); an empty
	// record empties the cell (62/48).
	void SetCellItem(std::uint8_t Cell, std::string_view Record);
	// 23/136 with the byte after the sub-code 8, 9 or 10.
	void RevSpaceState(std::uint8_t code);

private:
	bool OpenCar() const;
};

extern TElko_TransmiForm *Elko_TransmiForm;
extern TUseCarCaseForm *UseCarCaseForm;

} // namespace orvel
