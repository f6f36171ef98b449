// The house's parking window (housing and furniture): `TParkForm`, four places for the
// vehicles of the bag. A vehicle dropped on the window asks to park (23/92), a right press
// on a place asks to take it out (23/93); the server's 23/153 to 23/157 fill and show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TParkForm : public TJarvo_FixedForm {
public:
	TParkForm();
	~TParkForm() override;

	void Draw() override;
	// The first empty place 1..4, 0 when all four are taken.
	std::uint8_t FindFreePlace() const;
	void ParkVehicle(int invSlot, int place);
	void TakeOut(int place);
	void ClearPlaces();
	// 23/153 (four records), 23/154 (one) and 23/155 (the result), from the sub-code on.
	void SetPlaces(std::string_view payload);
	void SetPlace(std::string_view payload);
	void ShowResult(std::string_view payload);
	// The vehicle values of each place, beside its icon.
	struct PlaceValues {
		std::int32_t Value32 = 0;
		std::uint16_t Value16 = 0;
	};

	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr;
	std::array<THobra_EquipImage *, 5> Places {}; // 0..4; 0 is never shown
	std::array<PlaceValues, 5> Values {};
	std::string RequestText;
	std::int32_t TitlePic = -1;

private:
	// An 11-byte record at offset `at` of the payload into place k.
	void FillPlace(int k, std::string_view record);
};

extern TParkForm *ParkForm;

// The place record's size in 23/153 and 23/154.
inline constexpr std::size_t kParkRecordSize = 11;

} // namespace orvel
