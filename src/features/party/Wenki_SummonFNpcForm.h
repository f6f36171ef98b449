// Summoning partners into a battle and the pet cage (party, partners and pets): the
// summon window lists the partners not fighting yet and calls the clicked one into the
// battle (86/16); the cage window, its subclass with the same layout, puts the clicked
// partner into a pet cage outside battle (19/7).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFollowNpc;
class TZello_MiniPetInfo;
class TZello_ImgListItem;
class TJarvo_ScrollButton;

// The layout the summon, cage and gift windows share: the "Form_NPCMake" window with its
// close buttons, the partner list with its arrows and scroll bar, and one figure panel
// per row.
class TPartnerPickForm : public TJarvo_FixedForm {
public:
	// Another window picture comes without the close buttons (the training choosers).
	explicit TPartnerPickForm(TJarvo_GrBasic *AParent = nullptr, std::string_view picture = "Form_NPCMake");

	std::array<TZello_MiniPetInfo *, 11> Panels {};
	std::array<TZello_MiniPetInfo *, 7> Rows {}; // rows 1..6
	TZello_ImgListItem *PartnerList = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	std::array<std::uint32_t, 11> RowNpcIds {};
	TPoint NameOffset { 38, 10 };

	void Draw() override;

protected:
	// Fills the list with a line per partner listed; false when none was.
	bool FillList(bool petsOnly);
	// The training choosers' fill: a line and a panel per partner that listed takes, in
	// partner-number order; an NPC the table lacks ends it early (false). count: the lines.
	bool FillListOf(const std::function<bool(const TFollowNpc &)> &listed, int &count);
	// The rows of the listed partners at the list's scroll position, and RowNpcIds.
	void PaintRows(bool petsOnly);
	// The list line's partner slot again (the last slot with the line's NPC id), 0 none.
	std::uint8_t SlotOfLine(std::int32_t index) const;
};

class TWenki_SummonFNpcForm : public TPartnerPickForm {
public:
	explicit TWenki_SummonFNpcForm(TJarvo_GrBasic *AParent = nullptr);

	std::string RequestText; // the last request's two bytes
	std::uint8_t ItemSlot = 0; // the bag slot of the item that opened the window

	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void RefreshList();
	// The list's click: Index is the line from 0.
	void SummonSelected(std::int32_t Index);
	void BringToFront();
	// 86/20: result 1 says the battle holds as many players as it can.
	void RevSummonResult(std::string_view Payload);

protected:
	virtual bool IsCage() const { return false; }
};

class TWenki_NPCCageForm final : public TWenki_SummonFNpcForm {
public:
	explicit TWenki_NPCCageForm(TJarvo_GrBasic *AParent = nullptr);
	std::int32_t CageIcon = -1;
	void Draw() override;
	// The cage's choice of a list line: the partner's checks, then 19/7 with the partner's
	// slot and the cage's bag slot; the window stays open.
	void CagePartner(std::int32_t Index);
	// 19/12 (body from the sub-code on): 1 caged (the window hides), 2 released.
	void RevCageResult(std::string_view Body);

protected:
	bool IsCage() const override { return true; }
};

// The partners of a partner list, in partner-number order: their slots (pets only when
// asked), skipping numbers without a slot. An NPC id the table does not hold ends the
// list's fill (stopAtUnknown) and is only skipped by the rows' pass.
std::array<std::uint8_t, 11> ListedPartnerSlots(bool petsOnly, int &count, bool stopAtUnknown);

extern TWenki_SummonFNpcForm *Wenki_SummonFNpcForm;
extern TWenki_NPCCageForm *Wenki_NPCCageForm;

} // namespace orvel
