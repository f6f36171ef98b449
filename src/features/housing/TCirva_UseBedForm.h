// The bed's partner storage (housing and furniture): `TCirva_UseBedForm` lists the
// partners a bed keeps (left, at most two) and the player's partners (right); ticked
// partners go into the bed (62/43) or come out of it (62/44), one message each.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TZello_MiniPetInfo;
class TZello_ImgListItem;

class TCirva_UseBedForm : public TJarvo_FixedForm {
public:
	TCirva_UseBedForm();
	~TCirva_UseBedForm() override;

	void Show() override;
	void Draw() override;
	// Names and element icons over the panels.
	void Paint(TJarvo_HInputDevice &Input) override;
	void ShowLists();
	// The stored record on the bed's Line-th occupied slot, 0 when none.
	std::uint8_t StoredRecordOfLine(int line) const;
	void PartnerLineClicked(std::int32_t index);
	void BedLineClicked(std::int32_t index);
	void Store();
	void TakeOut();

	std::uint8_t PanelMode = 0;
	std::uint16_t BedId = 0;
	std::array<TZello_MiniPetInfo *, 11> PartnerPanels {}; // 1..10
	std::array<TZello_MiniPetInfo *, 3> BedPanels {}; // 1..2
	TZello_ImgListItem *PartnerList = nullptr, *BedList = nullptr;
	std::array<std::uint8_t, 3> TakeOutSlots {};
	std::array<std::uint8_t, 11> StorePartners {};
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr, *StoreButton = nullptr,
	                   *TakeOutButton = nullptr;
	std::string Param;

private:
	// The bed's capacity, its slots without a record, and record R's NPC id.
	std::uint8_t Capacity() const;
	int FreeBedSlots() const;
	// The refusal for storing the partner of slot S (with its notice), or false.
	bool StoreRefused(std::uint8_t slot, bool lineCheck, int othersMarked);
};

extern TCirva_UseBedForm *Cirva_UseBedForm;

} // namespace orvel
