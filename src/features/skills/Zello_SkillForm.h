// The skill window `TZello_SkillForm` (skills and careers; global `Zello_SkillForm`): the
// skills of the player or of one hired partner on four pages, the hovered skill's grade,
// progress, kind and weapons; a click uses the skill (in battle for the acting fighter,
// outside battle it waits for a character as its target), a drag puts it on a hot key or
// an auto-play key, the fifth tab opens the skill memory.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

class TJarvo_DragItem;
class TJarvo_GrBasic;

// The skills a window line stands for: 65535 is the skill table's placeholder of the
// character's own special skill.
inline constexpr std::uint16_t kSkillPlaceholder = 65535;
inline constexpr std::uint16_t kBasicAttackSkill = 10001, kCatchSkill = 10008, kWaitSkill = 60021;

// The grade progress in percent as the window shows it: "Maxed", else at most 99.00 with
// two decimals, right-aligned in seven columns.
std::string SkillProgressText(double Progress, bool Maxed);
// The line text: the name followed by the cost text right-aligned by "%*s" in a field of
// Width minus the name's bytes.
std::string SkillCostLine(std::string_view Name, std::string_view Cost, std::int32_t Width);
// The current and the total page of a list of Count lines whose first shown line is Top
// (seven lines a page).
std::pair<std::int32_t, std::int32_t> SkillListPages(std::int32_t Count, std::int32_t Top);

// The look of a skill line: the cost field, the blanks after "Basic Attack" and after the
// wait and catch skills' names, and the width of the text box.
struct SkillLineLayout {
	std::int32_t Field = 25;
	std::int32_t BasicBlanks = 17;
	std::int32_t NameBlanks = 21;
	std::int32_t Box = 200;
};
inline constexpr SkillLineLayout kSkillWindowLine {};
// The skill memory's list draws the same lines narrower.
inline constexpr SkillLineLayout kSkillMemoryLine { 21, 13, 17, 214 };
struct SkillLine {
	TTreeNodeRec Rec;
	std::string Icon;
	std::string Data; // the skill id, the special skill's for the placeholder
};
// The skill window's line of SkillId at Grade; nothing for a skill the table lacks.
std::optional<SkillLine> BuildSkillLine(std::uint16_t SkillId, std::uint8_t Grade, const SkillLineLayout &Layout);

class TZello_SkillForm : public TJarvo_FixedForm {
public:
	TZello_SkillForm();
	~TZello_SkillForm() override;

	struct TEntry {
		std::uint16_t SkillId = 0;
		std::uint8_t Grade = 0;
	};

	std::uint8_t Owner = 0; // 0 the player, 1..N a partner by its partner number
	std::int32_t Page = 1; // 1..4
	std::array<TEntry, 501> Entries {}; // by list line 1..EntryCount
	std::uint8_t EntryCount = 0;
	std::uint16_t SavedTop = 0;
	// The pending use of a skill on a character outside battle.
	std::uint32_t PendingSkill = 0;
	std::uint8_t PendingActor = 0; // 0 the player, else the acting partner's slot
	std::uint8_t PendingTargetKind = 0; // 2 a player, 4 a partner
	std::uint32_t PendingTargetId = 0;
	std::uint32_t PendingOwnerId = 0;
	std::array<std::int32_t, 6> WeaponIcons { -1, -1, -1, -1, -1, -1 }; // 1..5
	TZello_ImgListItem *SkillList = nullptr;
	std::array<TJarvo_FixedButton *, 6> Tabs {}; // 1..5
	TJarvo_FixedButton *PageUpButton = nullptr, *PageDownButton = nullptr;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;

	// Rebuilds the list of the page for the owner.
	void RefreshList(std::int32_t APage);
	// Adds a line, or gives an existing line of the skill the new grade.
	void AddSkillLine(std::uint16_t SkillId, std::uint8_t Grade);
	// The skills the owner's worn items grant (partner slot 0 the player).
	void AddEquipmentSkills(std::uint8_t Slot);
	void AddItemSkill(std::uint8_t Slot, std::uint16_t ItemId);
	// Direction 1 the previous owner, 2 the next; the player and the partners in a ring.
	void CycleOwner(std::int32_t Direction);
	void SelectPage(std::int32_t N);
	void OpenMemory();
	// Owner and the saved line back to the player's first (entering the world).
	void ResetOwner();
	// A skill dragged out of the list dropped on a hot key or an auto-play key.
	void DropSkill(TJarvo_DragItem &Item, TJarvo_GrBasic *Target);

	// ---- Using a skill.
	// The list's click on line Index (0-based).
	void UseSkill(std::int32_t Index);
	// A click on a character while the pending skill waits: kind 2 a player, 4 a partner.
	void UseSkillOnTarget(std::uint8_t TargetKind, std::uint32_t TargetId, std::uint32_t OwnerId);
	void CancelSkillTarget();
	// A click elsewhere or a battle's start drops the pending skill; with none pending the
	// cursor is left alone (cancelling sets the choosing cursor).
	void DropPendingSkillTarget()
	{
		if (SkillTargetPending()) CancelSkillTarget();
	}
	// The pending skill's id, actor and targets cleared; the cursor stays (a right click).
	void ClearPending();
	bool SkillTargetPending() const { return PendingSkill != 0; }

	// The skill a line stands for (its data string), 0 for none.
	std::uint16_t LineSkill(std::int32_t Index) const;

private:
	void BuildPlayerLines(std::int32_t APage);
	void BuildPartnerLines(std::int32_t APage, std::uint8_t Slot);
	void DrawHoveredSkill(std::uint16_t SkillId);
	void UseSkillOutsideBattle(std::uint16_t Skill);
	void UseSkillInBattle(std::uint16_t Skill, std::uint16_t LineId);
	void StartPending(std::uint16_t Skill, std::uint8_t Actor);
};

extern TZello_SkillForm *Zello_SkillForm;

// The partner slot of a partner number (0 none) and whether a partner of the NPC may list
// skills 21079 and 21080 (the mark 21279 rule).
std::uint8_t SkillOwnerSlot(std::uint8_t Owner);
bool PartnerSkillListed(std::uint32_t NpcId, std::uint16_t SkillId);
// A skill dropped on a hot key or an auto-play key takes its place there; other targets
// take nothing.
void DropSkillOnKey(std::uint16_t SkillId, TJarvo_GrBasic *Target);
// The skill the worn items of the player (slot 0) or a partner grant, by item id.
std::uint16_t ItemGrantedSkill(std::uint16_t ItemId);

} // namespace orvel
