// The extra-store take-out window `TObtItemForm` (item windows): the 200 entries the
// server keeps for the player, listed one row each, taken out one entry, one item or
// everything at a time (80/21), and the server's list, removals and additions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

namespace net {
class BodyReader;
}

struct ExtraStoreEntry {
	std::uint16_t ItemId = 0;
	std::uint8_t Count = 0;
};

struct ExtraStoreRow {
	int Entry = 0;
	std::string Name;
	std::int32_t Pic = -1;
	int Count = 0;
};

class TObtItemForm : public TJarvo_Form {
public:
	static constexpr int kEntries = 200;
	enum Fit : std::uint8_t { Fits = 0, NoInventorySpace = 1, NoFurniturePlace = 2 };

	TObtItemForm();
	~TObtItemForm() override;

	std::array<ExtraStoreEntry, kEntries + 1> Entries {};
	std::int32_t Selected = 0;
	// Entry number, item id (16-bit little-endian) and count: what 80/21 carries.
	std::string RequestText;
	std::uint8_t HasEntries = 0, Quiet = 0;
	std::int32_t ObtainPic = -1, DepotHintPic = -1;
	std::vector<ExtraStoreRow> Rows; // in step with the list's lines
	// One row a line: the item's picture with the count, the name beside it.
	TZello_ImgListItem *List = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	TJarvo_FixedButton *UpArrow = nullptr, *DownArrow = nullptr;
	TJarvo_FixedButton *GetButton = nullptr, *GetAllOfItemButton = nullptr, *CancelButton = nullptr;
	TJarvo_FixedButton *GetEverythingButton = nullptr, *CloseButton = nullptr, *CloseSmallButton = nullptr;

	std::uint8_t CountFreeEntries() const;
	void Clear();
	void Rebuild();
	void AddRow(int entry, std::uint16_t itemId, int count);
	Fit CheckFits(std::uint16_t itemId, int count) const;

	// A click on the row of an entry at the pointer's screen position.
	void RowClick(int entry, std::int32_t pointerX, std::int32_t pointerY);
	void GetClick();
	void GetAllOfItemClick();
	void GetEverythingClick();
	void CancelClick();

	// Kind 80, sub-codes 21 to 25.
	void RevStore(net::BodyReader &body);

	void Draw() override;

private:
	void ClearRows();
	void Select(int entry);
	void SendSelected();
	void HideChoiceButtons();
	void Announce(std::uint16_t itemId, int count, bool quiet);
	int FreeInventoryCells() const;
};

extern TObtItemForm *ObtItemForm;

} // namespace orvel
