// The partner skill tree view `TSkillNpcViewForm` (skills and careers; global
// `SkillNpcViewForm`): page 6 of the skill tree view, the tree of one of fifteen partner
// kinds with the grades of the player's partner of that kind (15/34 fills the grade
// table); in the player's window's forget mode a press makes that partner forget a skill
// (94/9). Its pages 1 to 5 go back to the player's window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/skills/SkillTreeViewForm.h"

namespace orvel {

class TFollowNpc;

struct PartnerTreeEntry {
	std::uint16_t NpcId;
	std::uint8_t Line;
};
// Entries 1..15 (0 unused).
inline constexpr std::array<PartnerTreeEntry, 16> PartnerTreeTable { {
    { 0, 0 }, { 12002, 2 }, { 12004, 3 }, { 12007, 2 }, { 12015, 3 }, { 12017, 2 }, { 12052, 2 }, { 12053, 8 },
    { 14108, 8 }, { 12009, 3 }, { 12057, 2 }, { 14276, 3 }, { 14272, 2 }, { 12065, 2 }, { 12061, 3 }, { 12066, 3 },
} };

class TSkillNpcViewForm : public TSkillTreeViewForm {
public:
	TSkillNpcViewForm();
	~TSkillNpcViewForm() override;

	TJarvo_FixedButton *PrevPartnerButton = nullptr, *NextPartnerButton = nullptr;
	std::uint8_t PartnerIndex = 1;
	std::array<std::array<std::int32_t, 7>, 51> PartnerGrades {}; // [class 0..50][slot 1..6]
	std::int32_t PartnerSkillSlot = 0;
	std::uint8_t PartnerSlot = 0;

	void ShowView();
	void SelectPartnerPage() override;
	void SelectPage(std::uint8_t n) override;
	void PrevPartnerClick();
	void NextPartnerClick();
	void RefreshPage() override;
	void LayoutCells() override;
	void RefreshGrades() override;
	void SheetUpClick() override { }
	void SheetDownClick() override { }
	void CloseClick() override;
	void Draw() override;
	// 15/34 from its sub-code on: the flag byte 1, then records of a class and six grades.
	void RevPartnerGrades(std::string_view payload);
	std::int32_t PartnerSkillExpOfEntry(std::int32_t Entry) const;
	void TryForget(std::int32_t SkillIndex, std::int32_t Cell) override;
	void ConfirmForget() override;
	void SendForget() override;
	// The name drawn: the player's partner's of the shown kind, else the kind's.
	std::string PartnerName() const;
	void Describe(std::string &out) const;

private:
	std::uint16_t ShownKind() const { return PartnerTreeTable[PartnerIndex].NpcId; }
	// The player's first partner of the shown kind; nullptr when none.
	TFollowNpc *KindPartner() const;
	bool EntryOnPartnerPage(std::int32_t e) const;
};

extern TSkillNpcViewForm *SkillNpcViewForm;

} // namespace orvel
