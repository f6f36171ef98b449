// The partner inn window (party, partners and pets): the partners stored at the inn on the
// left, those with the player on the right; marked lines are stored (31/3), taken out
// (31/2) or exchanged (31/4), and the columns follow the inn's answers.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TZello_MiniPetInfo;
class TZello_ImgListItem;
class TJarvo_panel;

class TZello_InnForm final : public TJarvo_FixedForm {
public:
	explicit TZello_InnForm(TJarvo_GrBasic *AParent = nullptr);

	std::array<TZello_MiniPetInfo *, 11> PartnerPanels {}; // 1..10
	std::array<TZello_MiniPetInfo *, 11> StoredPanels {};
	std::array<TJarvo_panel *, 11> PartnerStateIcons {};
	std::array<TJarvo_panel *, 11> StoredStateIcons {};
	TZello_ImgListItem *PartnerList = nullptr;
	TZello_ImgListItem *StoredList = nullptr;
	TPoint NameOffset { 36, 10 };
	std::array<std::uint8_t, 10> TakeOutSlots {}; // inn record numbers, 0 after the last
	std::array<std::uint8_t, 10> StoreSlots {}; // partner slots, 0 after the last
	std::uint8_t Busy = 0;

	void Show() override;
	void Hide() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void RefreshLists();
	void StoreMarked(); // the left arrow
	void TakeOutMarked(); // the right arrow
	void CheckStorable(std::int32_t Index);
	// The inn record 1..10 of stored line Row (from 1), 0 when there is none.
	std::uint8_t StoredRecordOfRow(std::uint8_t Row) const;
	// The inn's answers: 31/12 the request done, 31/13 and 31/14 its refusals.
	void RequestDone();
	void Refused(std::uint8_t sub);

private:
	// The partner slot refused by check (1 riding, 2 hire kind, 3 crafting, 4 mercenary,
	// 5 tactics bag) with its notice; false when it passes.
	bool Refuses(std::uint8_t slot, int check);
	void BeginRequest();
	// Lines marked in a list, as 1-based rows.
	static std::array<std::uint8_t, 11> MarkedRows(const TZello_ImgListItem &list, int &count);
	bool SpaceFor(int storeCount, int takeCount) const;
};

extern TZello_InnForm *Zello_InnForm;

// At the world entry no inn request is in flight any more.
void ResetInnRequest();

} // namespace orvel
