// The city card window `TVillageCardForm` of the player's city: a city card item used from
// the bag (items 34465 to 34467, kinds 1 to 3) shows its picture, marks its bag cell as the
// card in use and, on "Btn_Use", goes to the village card manager.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// What the card window asks of the player, the bag and the city.
class VillageCardHost {
public:
	virtual ~VillageCardHost() = default;
	virtual bool StrategicMapExists() const = 0;
	virtual bool OnCityMap() const = 0;
	virtual bool PlayerInBattle() const = 0;
	virtual bool OwnCity() const = 0;
	// The fort's level-2 check, without its own notice.
	virtual bool FortLevel2() const = 0;
	virtual std::uint16_t BagItem(int Slot) const = 0;
	// The bag cell's lock state (31: the city card in use).
	virtual std::uint8_t CellState(int Slot) const = 0;
	virtual void SetCellState(int Slot, std::uint8_t State) = 0;
	virtual void UseCard(int Slot) = 0;
	virtual void Notice(std::string_view Text, std::int32_t DurationMs) = 0;
	// The picture of a name, loaded from the archives when the cache lacks it; -1 for none.
	virtual std::int32_t Picture(std::string_view Name) = 0;
};
VillageCardHost *VillageCardWindowHost();
class TJarvo_FixedButton;
// A fixed button of the card and search windows, drawn whole from its picture.
TJarvo_FixedButton *VillageFixedButton(
    TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H);
void SetVillageCardHost(VillageCardHost *Host);

class TVillageCardForm : public TJarvo_FixedForm {
public:
	static constexpr std::uint8_t CardInUse = 31;

	TVillageCardForm();
	~TVillageCardForm() override;

	std::int32_t CardPic = -1;
	std::uint8_t CardSlot = 0;
	std::uint8_t Raised = 0;

	void OpenCard(int Slot);
	void UseCardClick();
	void CloseCard();
	// The card's picture for the bag item in the card's slot.
	void UpdatePicture();
	void Draw() override;
	void Show() override;
	void Hide() override;

private:
	// The card's bag cell back to its normal state.
	void ReleaseCell();
};

extern TVillageCardForm *VillageCardForm;

} // namespace orvel
