// The paid machines' host over the player, the item model and table, the boxes, the font
// and the top-up window.
#include "minigames/MachineHost.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "actors/CharacterTalkFigure.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/LookItemRules.h"
#include "data/TableServices.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "gfx/Kilpa_Chinese.h"
#include "hud/Lorvi_SelectFeatherForm.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "items/windows/ObtItemForm.h"
#include "rules/MallAndCouple.h"
#include "shell/ItemShell.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/minigames/MinigameWiring.h"

namespace orvel::wiring::minigames {

namespace {

// Answers the paid machines' questions about balance, bag and items, and shows their boxes, hints
// and item pop-up. Most calls pass straight to the owning object, with a neutral answer such as 0,
// false or an empty text where a window or table is missing. The questions go through Box, which
// finds the talk window by name and prepares it. The one state kept here is icons_, whose entries
// the item pop-up refers to, so the host has to outlive their display or hide them as it goes.
class ShellMachineHost final : public MachineHost {
public:
	ShellMachineHost() = default;
	ShellMachineHost(const ShellMachineHost &) = delete;
	ShellMachineHost &operator=(const ShellMachineHost &) = delete;
	~ShellMachineHost() override
	{
		// The pop-up must not keep describing an icon that goes with the host.
		if (PopInfoForm == nullptr) return;
		for (const auto &[item, icon] : icons_)
			if (PopInfoForm->CurrentIcon == icon.get()) PopInfoForm->Hide();
	}
	std::int32_t PointBalance() const override { return PlayerMall().MallPoints; }
	std::int32_t CountBagItem(std::uint16_t item) const override { return Items().Lists().CountBagItem(item); }
	int FreeBagSlots() const override { return Items().Things().CountFreeSlots(); }
	MachineSlot UsableSlot(int slot) const override
	{
		TThingManage &things = Items().Things();
		// The range test comes first so that the lock and use checks see only real slots. Slots
		// count from 1: slot 0 and slot kBagSlots + 1 both give an empty MachineSlot, as does a
		// locked slot.
		if (slot < 1 || slot > kBagSlots || things.CheckSlotLock(slot, false, 0) != 0 || !things.CanUseSlot(slot))
			return {};
		const TThing &thing = Items().Lists().Bag(slot);
		return { thing.ItemId, thing.Count };
	}
	int FreeExtraEntries() const override { return ObtItemForm != nullptr ? ObtItemForm->CountFreeEntries() : 0; }
	bool ExtraStoreFlag() const override { return ObtItemForm != nullptr && ObtItemForm->Quiet != 0; }
	void ClearExtraStoreFlag() override
	{
		if (ObtItemForm != nullptr) ObtItemForm->Quiet = 0;
	}
	void ReportAnnounceItemUsed() override { Items().Things().ReportAnnounceItemUsed(); }

	// Index 0 counts as not found. Name, hint, grade and pop-up all ask here first, so the table
	// is not read for an id it lacks or before it exists.
	bool ItemKnown(std::uint16_t item) const override { return FItem != nullptr && FItem->IndexOfId(item) != 0; }
	std::string ItemName(std::uint16_t item) const override
	{
		return ItemKnown(item) ? FItem->GetItemName(item) : std::string();
	}
	std::string ItemHint(std::uint16_t item) const override
	{
		return ItemKnown(item) ? FItem->GetItemRecord(item).Description : std::string();
	}
	std::uint8_t ItemGrade(std::uint16_t item) const override
	{
		return ItemKnown(item) ? FItem->GetItemRecord(item).Grade : 0;
	}
	// The item table is given no picture list at start-up (its own look-up answers -1), so
	// the icon is found in the program's picture cache, "1000" standing in for a missing one.
	std::int32_t ItemPic(std::uint16_t item) override
	{
		if (FItem == nullptr) return -1;
		const std::int32_t pic = ItemIconPictureIndex(LookItemTables { FItem, &CachePictures() }, item, 0);
		return pic >= 0 ? pic : CachePictures().GetPicIndex("1000");
	}
	void ShowItemInfo(std::uint16_t item) override
	{
		if (PopInfoForm == nullptr || !ItemKnown(item)) return;
		// One icon per item, so the pop-up is built once while the pointer stays.
		std::unique_ptr<THobra_EquipImage> &icon = icons_[item];
		if (!icon) {
			icon = std::make_unique<THobra_EquipImage>();
			icon->HolderIndex = 36;
			icon->ItemId = item;
			icon->PicIndex = ItemPic(item);
			icon->Visible = false;
		}
		PopInfoForm->ShowItemInfo(icon.get());
	}

	void Ask(std::string_view box, std::string_view text, std::function<void()> ok) override
	{
		// The null cancel becomes an empty handler in AskOrCancel, so this box is modal, has a
		// Cancel, and has its hide mode switched off.
		AskOrCancel(box, text, std::move(ok), nullptr, true, false);
	}
	void AskOrCancel(std::string_view box, std::string_view text, std::function<void()> ok,
	    std::function<void()> cancel, bool modal, bool keepHideMode) override
	{
		// A question without a Cancel of its own still offers one that does nothing.
		if (!cancel) cancel = [] {};
		// keepHideMode is inverted here: true means Box leaves SetHideUI alone. When no such box
		// is found, nothing is shown and neither handler is called, so a caller must not count on
		// an answer.
		if (TJarvo_TalkMsgFormPlus *b = Box(box, !keepHideMode))
			b->ShowMessage(text, modal, std::move(ok), std::move(cancel));
	}
	void Choose(std::string_view box, std::string_view title, std::string_view lines, std::function<void(int)> chosen,
	    std::function<void()> closed) override
	{
		if (TJarvo_TalkMsgFormPlus *b = Box(box))
			b->ShowChoices(title, lines, std::move(chosen), std::move(closed), true);
	}
	void NoticeNow(std::string_view text, std::int32_t ms) override
	{
		// Looked up directly instead of through Box, so a notice changes neither the hide mode nor
		// the speaker of its window.
		if (auto *b = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Zello_TalkMsgFormPlus_2")))
			b->ShowText(text, ms, false, false);
	}

	void DrawText(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t lineHeight, std::int32_t boxWidth,
	    std::uint32_t colour, std::uint32_t colour2, std::uint8_t style) override
	{
		if (text.empty()) return;
		TKilpa_Chinese::DrawTextBox(x, y, style, colour, colour2, boxWidth, lineHeight, text);
	}
	void DrawHoverBox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::string_view text) override
	{
		UiFillRectAlpha(MainSurface(), x, y, w, h, 0xF98B3D, 200);
		// The fill takes a width and height but the frame takes its far corner, hence the minus 1:
		// with x = 100 and w = 50 the right edge is drawn at 149, the last filled column.
		UiFrameRect(MainSurface(), x, y, x + w - 1, y + h - 1, 0x800000, 1);
		DrawTextHintBox(x + 10, y + 20, text, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	}

	bool RefillVisible() const override { return RefillForm() != nullptr && RefillForm()->Visible; }
	void PrepareRefill() override
	{
		if (TJarvo_ReFillForm *f = RefillForm()) {
			f->WheelState = 0;
			f->Top = 70;
		}
	}

private:
	// Gives null when the name is unknown or belongs to a window of another class. The speaker is
	// set on each call, since the window is shared and Player may have changed since its last use.
	static TJarvo_TalkMsgFormPlus *Box(std::string_view global, bool hideUiOff = true)
	{
		auto *b = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global));
		if (b == nullptr) return nullptr;
		if (hideUiOff) b->SetHideUI(false);
		SpeakAsPlayer(*b, Player);
		return b;
	}
	// Owns the icons until the host goes; the destructor hides the pop-up if it still shows one of
	// them.
	std::map<std::uint16_t, std::unique_ptr<THobra_EquipImage>> icons_;
};

std::unique_ptr<ShellMachineHost> gMachineHost;

} // namespace

void InstallMachineHost(bool on)
{
	if (on) {
		gMachineHost = std::make_unique<ShellMachineHost>();
		SetMachineHost(gMachineHost.get());
	} else {
		// The registered pointer is withdrawn before the object is destroyed, so nobody can fetch
		// a host that is already going.
		SetMachineHost(nullptr);
		gMachineHost.reset();
	}
}

} // namespace orvel::wiring::minigames
