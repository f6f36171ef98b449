// The skill memory window `TZello_SkillRecordForm` (skills and careers; global
// `Zello_SkillRecordForm`): the fifth tab of the skill window, where the five remembered
// skills of the player (kept by the server, 5/18 and 5/11) and of each partner (kept in
// the partners' memory file) are set, swapped and cleared; the battle skill window reads
// them and the command bar asks it for an energy skill.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/SkillRecordSlots.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

class TJarvo_DragItem;
class TJarvo_GrBasic;
class TJarvo_ScrollButton;

// The memory list: a list class of its own, by which drops onto it are told apart.
class TMemSkillList : public TZello_ImgListItem {
public:
	using TZello_ImgListItem::TZello_ImgListItem;
};

// The memory operations of 5/18 (the bytes after the sub-code).
std::string SkillMemorySetBody(std::uint8_t Slot, std::uint32_t SkillId);
std::string SkillMemoryClearBody(std::uint8_t Slot, std::uint32_t SkillId);
std::string SkillMemorySwapBody(std::uint8_t From, std::uint32_t FromSkill, std::uint8_t To, std::uint32_t ToSkill);

class TZello_SkillRecordForm : public TJarvo_FixedForm, public SkillRecordSlots {
public:
	TZello_SkillRecordForm();
	~TZello_SkillRecordForm() override;

	// PlayerSlots, SecondFrameSlots (the active partner's) and Partners (PartnerMemory by
	// partner slot) and PendingText (OutgoingBody) are the SkillRecordSlots fields.
	std::uint8_t Owner = 0;
	std::int32_t Page = 1; // 6 while the memory page is shown
	std::uint8_t ReconcilePending = 1;
	struct TOwnerSet {
		std::uint32_t NpcId = 0;
		std::array<std::uint32_t, 5> Skills {};
	};
	std::array<TOwnerSet, 11> OwnerPartnerSlots {}; // by partner slot 1..10
	// Player memory slots (1..5) whose removal 5/18 has gone since the last 5/11.
	std::array<bool, 6> RemovalSent {};
	TMemSkillList *MemoryList = nullptr;
	TZello_ImgListItem *SkillList = nullptr;
	TJarvo_ScrollButton *SkillBar = nullptr;
	std::array<TJarvo_FixedButton *, 6> Tabs {}; // 1..5

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;

	void OpenMemoryPage();
	void BackToSkillWindow(std::int32_t Tab);
	void CycleOwner(std::int32_t Direction);
	void LoadMemory();
	void SaveMemory();
	void ReadMemoryFile();
	void RefreshSkillList();
	// Row -1 appends a line, else the line at Row takes the record.
	void AddMemLine(std::uint16_t SkillId, std::uint8_t Grade, bool ToMemoryList, std::int32_t Row);
	// A worn item's skill in the skill list, drawn as the skill window draws its lines; a
	// skill already listed only takes the grade.
	void AddWornSkillLine(std::uint16_t SkillId, std::uint8_t Grade);
	void ShowPlayerMemory();
	void ShowPartnerMemory();
	void DropOnMemory(TJarvo_DragItem &Item, TJarvo_GrBasic *Target);
	// Row 0-based.
	void SetMemorySlot(std::int32_t Row, std::uint32_t SkillId);
	// A hot key dropped onto the memory list: its skill into the hovered row, or with none
	// into the row after the last while fewer than five are set.
	void DropKeyOnMemory(std::uint32_t SkillId);
	void SetPartnerSlot(std::uint32_t NpcId, std::uint32_t SkillId, std::int32_t Row);
	// The right press on the hovered memory row.
	void ClearSlot();
	// 5/11 variant 1 (the body after the kind byte).
	void ReceivePlayerSlots(std::string_view Payload);
	void UpdateRows();
	std::uint16_t GetAutoSkill(std::int32_t FighterSlot);

	// ---- SkillRecordSlots.
	void SyncPartnerSlots() override { LoadMemory(); }
	void SaveSlots() override { SaveMemory(); }
	void PartnerChanged(std::uint32_t) override { ShowPartnerMemory(); }
	std::uint16_t RememberedSkill(std::int32_t FighterSlot) override { return GetAutoSkill(FighterSlot); }

private:
	std::uint8_t OwnerSlot() const;
	void SendMemory(std::string Body);
	void RefillBattleSkillWindow();
	void Reconcile();
	bool PartnerKeepsSkill(std::uint8_t Slot, std::uint16_t Skill) const;
	std::int32_t DropRow() const;
	void DrawLineHint();
};

extern TZello_SkillRecordForm *Zello_SkillRecordForm;

} // namespace orvel
