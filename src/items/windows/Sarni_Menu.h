// The item bag windows `TSarni_Form` (item windows): the tools, materials and quest-item
// bags of 5 to 25 open cells, numbered as item slots 51 to 125 by the rest of the client;
// every change is a kind-23 request of the bag (141 to 143), and the server's bag message
// (245 to 247, by a selector byte) updates the bag record and the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "items/ItemHost.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_DragItem;

namespace net {
class BodyReader;
}

struct BagEntry {
	std::uint16_t ItemId = 0;
	std::uint8_t Count = 0;
};

// The player's bag record: a level 0..4 per bag, then 26 entries per bag (0 unused).
struct TBagRecord {
	std::array<std::uint8_t, 3> Levels {};
	std::array<std::array<BagEntry, 26>, 3> Entries {};
};
TBagRecord &PlayerBags();

// The bag slot number of cell 1..25 of bag 1..3.
constexpr int BagSlotNumber(int bag, int cell) { return 50 + (bag - 1) * 25 + cell; }

class TSarni_Form : public TJarvo_FixedForm {
public:
	TSarni_Form();
	~TSarni_Form() override;

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	std::uint8_t HolderKind = 0, BagKind = 0; // 0 while unbound
	std::string PicturePrefix;
	std::array<THobra_EquipImage *, 26> Cells {};
	std::uint32_t PendingCell = 0, PendingSlot = 0;
	// The data bytes the send builder appends to the next bag request.
	std::string Request;
	std::uint32_t RememberedCell = 0;

	void SetupBag();
	int Level() const;
	int OpenCells() const { return BagKind == 0 ? 0 : (Level() + 1) * 5; }
	// The cell's entry in the bag record; nullptr while unbound or outside 1..25.
	BagEntry *Entry(int cell);
	const BagEntry *Entry(int cell) const;

	void RefreshCells();
	void SetCellIcon(int cell, std::uint16_t itemId, std::uint8_t count);
	void ClearCellIcon(int cell);
	int FindFreeCell() const;
	int CheckSlotLock(int cell, bool showMsg, std::uint8_t allowedState) const;
	bool CanUseSlot(int cell) const;

	void StoreFromInventory(int invSlot, int cell, int count);
	void TakeOut(int cell);
	void TakeOutTo(int cell, int invSlot, int count);
	void MoveCell(int fromCell, int toCell, int count);
	void Expand(int invSlot);
	static bool IsToolItem(std::uint16_t itemId);
	void Reset();

	// The server's bag message (23/245 to 23/247).
	void RevBag(net::BodyReader &body);

	virtual void BeginDrag();
	virtual void DropItem(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target);
	virtual void UseCellItem(int cell);
	// The OK of the house-back question: the remembered cell's house is used.
	void HouseConfirmOk();
	virtual void RightClickCell(int cell);

	void Draw() override;
	void Show() override;
	void Hide() override { TJarvo_FixedForm::Hide(); }

private:
	void SendRequest(std::uint8_t operation);
	bool StoreRule(std::uint16_t itemId);
	int BagIndex() const { return BagKind - 1; }
};

extern TSarni_Form *ToolsBagForm, *MaterialsBagForm, *QuestBagForm;
TSarni_Form *BagForm(int bag);

// The bag windows as the inventory's slot searches see them.
class SarniBagWindows final : public ItemBagWindows {
public:
	int CellCount(int bag) const override;
	std::uint16_t CellItem(int bag, int cell) const override;
	int CellCount(int bag, int cell) const override;
	bool CanUseSlot(int bag, int cell) const override;
	int TakeItem(int bag, std::uint16_t itemId, int n) override;
};

} // namespace orvel
