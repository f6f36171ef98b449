// The hot-key bar TJarvo_HotKeyForm (main interface and chat): eight quick slots on three
// pages, each linking a bag item or a skill; the server keeps the slots of every page
// (40/1 both ways). Drawn vertical, horizontal or minimised; dragging it against a screen
// edge turns it. Using a slot runs one ordered list of checks ending in one outcome.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/HeldPicIndex.h"
#include "hud/Jarvo_SkillButton.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_HotKeyForm;
class TJarvo_DragItem;

enum class HotKeyKind : std::uint8_t { Empty = 0, Item = 1, Skill = 2 };

// One slot of the bar: an item icon of holder kind 5 whose item id field holds the linked
// item or skill; its Tag is the slot number 1..8.
class THotKeyImage : public TJarvo_SkillButton {
public:
	explicit THotKeyImage(TJarvo_HotKeyForm &Bar, TJarvo_GrBasic *AParent);

	HotKeyKind Kind = HotKeyKind::Empty;
	std::uint8_t FlagByte = 0;
	bool ChosenInBattle = false;
	bool PressedFlag = false;
	std::uint8_t Page = 0;
	bool Forbidden = false;
	std::int32_t ForbidPicture = -1;

	// Uses the slot (the keys F1 to F8 and a click).
	void UseSlot();
	void Draw() override;
	void DrawHint() override;
	void Click() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

private:
	TJarvo_HotKeyForm &bar_;
	std::uint16_t LinkId() const { return static_cast<std::uint16_t>(ItemId); }
	void UseItemSlot();
	void UseGeneralItem(std::int32_t bagSlot, bool inBattle);
	void UseBattleItem(std::int32_t bagSlot, bool inBattle);
	void UseVictoryMedal(std::int32_t bagSlot);
	void UseSecondMedal(std::int32_t bagSlot);
	void UseSkillSlot();
	void UseSkillInBattle();
};

class TJarvo_HotKeyForm : public TJarvo_FixedForm {
public:
	explicit TJarvo_HotKeyForm(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_HotKeyForm() override;

	static constexpr int kSlots = 8;
	static constexpr int kPages = 3;
	struct TPageEntry {
		std::uint16_t Id = 0;
		HotKeyKind Kind = HotKeyKind::Empty;
	};
	// [page][slot], pages 1..3 and slots 1..8 used.
	std::array<std::array<TPageEntry, kSlots + 1>, kPages + 1> PageTable {};
	std::array<THotKeyImage *, kSlots + 1> SlotIcons {};
	TJarvo_FixedButton *BtnBack = nullptr, *BtnForward = nullptr, *BtnMini = nullptr;
	std::uint8_t PrevLayout = 1;
	std::uint8_t Layout = 1;
	std::uint8_t PageNo = 1;
	std::array<std::int32_t, kPages + 1> PagePics { -1, -1, -1, -1 };
	TPoint PagePicPos {};
	HotKeyKind PendingKind = HotKeyKind::Empty;
	std::uint16_t PendingId = 0;
	std::uint8_t PendingTargetByte = 0;
	// The pending key's use on a chosen character (23/20): whose key it is (0 the player's,
	// else the partner slot), the target kind (2 the player, 4 a partner), slot and id.
	std::uint8_t SourceSlot = 0;
	std::uint8_t TargetKind = 0;
	std::uint8_t TargetSlot = 0;
	std::int32_t TargetId = 0;
	std::string KeyBody; // the body of the next 40/1 after its kind and sub-code
	std::int32_t SlotAwaitingRemoval = 0;

	void SetLayout(std::uint8_t L);
	void ToggleMini();
	void NextPage();
	void PrevPage();
	// Shows a page's entries in the eight slots.
	void ShowPage(std::uint8_t Page);
	void SetSlot(std::int32_t Slot, HotKeyKind Kind, std::uint8_t Flag, std::int32_t Picture, std::uint16_t Id);
	void SetPageEntry(std::uint16_t Id, std::int32_t Slot, std::int32_t Page, HotKeyKind Kind);
	void ClearSlot(std::int32_t Slot, std::int32_t Page);
	void ClearAllSlots();
	void SetSlotForbidden(std::int32_t Slot, bool Flag);
	void AssignItem(std::int32_t Slot, std::uint16_t Id, bool Send, std::int32_t Page = -1);
	void AssignSkill(std::int32_t Slot, std::uint16_t Id, bool Send, std::int32_t Page = -1);
	// Fills the outgoing record and sends 40/1.
	void SendHotKey(HotKeyKind Kind, std::uint16_t Id, std::int32_t Page, std::int32_t Slot);
	// Message 40/1 from its sub-code on: 5-byte records restoring the pages without an echo.
	void ReceiveHotKeys(std::string_view Body);
	void AskRemoveSlot(std::int32_t Slot);
	void ConfirmRemoveSlot();
	void CancelRemoveSlot();
	void SlotMouseUp(std::int32_t Slot);
	// The drop of a drag that started on a slot.
	void DropSlot(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target);
	void SetSlotOnPage(std::int32_t Slot, std::int32_t Page, std::uint8_t Flag, std::int32_t Picture, std::uint16_t Id,
	    HotKeyKind Kind);
	// Each frame: slots whose item left the bag are cleared locally, the two escape items
	// take the bag's count, and the forbidden marks and greyed skill pictures follow the battle.
	void UpdateSlotMarks();
	// The bag slots the escape and throw questions wait on (0 when none is open).
	std::int32_t EscapeItemSlot = 0;
	std::int32_t ThrowItemSlot = 0;
	// A click on a partner (or a window showing one) or on the player applies the pending
	// key when it is needed; both end the target choice.
	void ApplyPendingToTarget();
	void ApplyPendingToSelf();
	void ClearPending();
	// An item picked in the bag for a hot key: the pointer places it (cursor kind 15).
	void BeginItemPlacing(std::uint16_t itemId);
	// The icon picture of a skill ("icon_sk" + icon number + "s").
	static std::string SkillPictureName(std::int32_t IconNumber)
	{
		return "icon_sk" + std::to_string(IconNumber) + "s";
	}
	// The hint of an item link: the name and its effect pieces.
	static std::string ItemHint(std::uint16_t Id);

	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;

private:
	void HoldOnScreen(std::int32_t bottomMargin);
	bool ValidSlot(std::int32_t Slot) const { return Slot >= 1 && Slot <= kSlots; }
	std::int32_t PageOf(std::int32_t Page) const { return Page == -1 ? PageNo : Page; }
	// A skill slot's picture as the frame's marks chose it, with the icon number and grey
	// look its name was made of.
	struct SkillSlotPicture {
		std::int32_t number = -1;
		bool greyed = false;
		HeldPicIndex picture;
	};
	std::array<SkillSlotPicture, kSlots + 1> skillPictures_ {};
};

} // namespace orvel
