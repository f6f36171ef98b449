// The battle skill window `TZello_BattleSkillForm` (battle interface; global
// `Zello_BattleSkillForm`): the commanding fighter's five remembered skills over the list
// of every skill it may choose now, by tab; a row click chooses the skill for the field,
// and the remembered skills move to the front each time a fighter uses one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/SkillRecordSlots.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

struct CmdFighter;
struct CmdSkill;

// "%*s" padding: Text right-aligned in Width columns counted in bytes; a text as wide or
// wider stays as it is.
std::string PadLeftBytes(std::string_view Text, std::int32_t Width);
// The row label of a skill: its name (or the fixed names) followed by its cost text.
std::string SkillRowLabel(std::uint16_t SkillId, const CmdSkill &Rec, const CmdSkill &Special, std::int32_t MaxSp);
// The hovered row's description as the hint shows it.
std::string SkillHintText(const CmdSkill &Rec, bool SkillList, bool Placeholder);
// A skill list row: the icon as its first picture, the name line and the grade beside it.
TTreeNodeRec SkillRowRecord(const std::string &Icon, const std::string &Text, std::int32_t TextX, std::int32_t TextWidth,
    std::uint32_t TextColor, std::int32_t Grade, std::uint32_t GradeColor);
// Puts a row into a list: appended when Row is -1 (Row then holds its index), else in place.
void PutSkillRow(TZello_ImgListItem &List, const TTreeNodeRec &Rec, const std::string &Icon, const std::string &Data,
    std::int32_t &Row);
// Ids 10001..10007 are one basic command.
constexpr bool IsBasicCommand(std::uint32_t Id) { return Id >= 10001 && Id <= 10007; }
constexpr bool IsSameSkill(std::uint32_t A, std::uint32_t B)
{
	return A == B || (IsBasicCommand(A) && IsBasicCommand(B));
}
// Moves Skill to the front of five slots: the slot that held it, or the fifth, drops out.
template <class T> void MoveSkillToFront(std::array<T, 5> &Slots, T Skill)
{
	std::size_t j = 4;
	for (std::size_t i = 0; i < 5; ++i)
		if (IsSameSkill(Slots[i], Skill)) {
			j = i;
			break;
		}
	if (j == 0 && IsSameSkill(Slots[0], Skill)) return;
	for (std::size_t k = j; k >= 1; --k)
		Slots[k] = Slots[k - 1];
	Slots[0] = Skill;
}

inline constexpr std::uint16_t SpecialSkillPlaceholder = 65535;

class TZello_BattleSkillForm : public TJarvo_FixedForm {
public:
	TZello_BattleSkillForm();
	~TZello_BattleSkillForm() override;

	void Draw() override;
	void Show() override;

	void ToggleVisible();
	void Reset();
	void SelectTab(std::int32_t N);
	void FillSkillList();
	void FillCategory(std::int32_t Category);
	void FillPlayerSkills();
	void FillSecondFrameSkills();
	void FillPartnerSkills(std::uint32_t PartnerId);
	void FillForFighter(std::int32_t Slot);
	void FillRecentForCommanding();
	void AddSkillRow(std::uint16_t SkillId, std::uint8_t Level, std::int32_t Row, bool ToRecentList);
	void AddEquipSkills(std::int32_t FighterSlot);
	void UpdateRowStates();
	void PageList(bool Down);

	void SkillListClick(std::int32_t Index);
	void RecentListClick(std::int32_t Index);
	void RememberSkill(std::uint16_t SkillId, std::uint8_t FighterSlot);
	std::uint16_t GetSlotSkill(std::uint8_t Kind, std::uint32_t PartnerId, std::int32_t Slot);
	void LoadFighterSkillSlots();
	void SaveFighterSlots(std::uint32_t PartnerNpcId);
	std::int32_t PartnerRecordIndex(std::uint32_t PartnerId);
	void ClearPartnerSlots(std::uint32_t PartnerId);

	std::int32_t ForbidPic = -1;
	std::array<std::uint32_t, 6> PlayerSlots {}; // 1..5
	std::array<std::uint32_t, 6> SecondFrameSlots {}; // 1..5
	struct PartnerSlotRecord {
		std::uint32_t PartnerId = 0;
		std::array<std::uint32_t, 6> Skills {}; // 1..5
	};
	std::array<PartnerSlotRecord, 11> PartnerSlots {}; // 1..10
	std::uint16_t SavedTopPlayer = 0;
	std::uint16_t SavedTopOther = 0;
	std::array<TJarvo_FixedButton *, 5> TabButtons {};
	TJarvo_FixedButton *ArrowUp = nullptr, *ArrowDown = nullptr, *CloseButton = nullptr, *CloseSmallButton = nullptr;
	TZello_ImgListItem *RecentList = nullptr;
	TZello_ImgListItem *SkillList = nullptr;

private:
	void ChooseFromRow(std::uint16_t Id, bool FromSkillList);
	bool RefusedBeforeChoice(const CmdFighter &F, std::uint16_t Id);
	std::uint16_t RowSkill(const TZello_ImgListItem &List, std::int32_t Row, bool ReadSpecial) const;
	void MarkRows(TZello_ImgListItem &List, bool SkillListRows);
	bool PartnerGrantsSkill(std::int32_t PartnerSlot, std::uint16_t Id) const;
	bool PartnerSkillAllowed(std::uint32_t NpcId, std::uint16_t Skill, std::uint32_t FighterId, bool Clone) const;
	void FillPartnerRows(const std::array<std::uint32_t, 6> &Slots, std::int32_t PartnerSlot, std::uint32_t NpcId, bool Insert);
};

extern TZello_BattleSkillForm *Zello_BattleSkillForm;

} // namespace orvel
