// The item stall keeping window `TZello_ItemStallForm` (trade, stalls, auctions and
// money): the seller's five vending rows and five supply rows of bag goods, each with a
// price, a price mode and a bulk flag, the stall's title and sign, and the bag beside
// them. It opens the stall (23/30 with 23/28 or 23/29), stops it (23/31), renames it
// (23/57) and follows the sales (23/34) and the supply (23/83 to 23/85). Goods on a
// vending row lock their bag slot with state 4, on a supply row with state 30.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/trade/Zello_SelectImage.h"
#include "items/windows/Zello_ItemGridForm.h"
#include "net/Kestu_Connect_Send_Stall.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TThing;

namespace net {
class BodyReader;
}

inline constexpr std::uint8_t kVendingLock = 4, kSupplyLock = 30;
inline constexpr std::uint16_t kSupplyFurnitureItem = 39349;

// The stall-name file of a player: "User\VN<id>VenderName.txt", one title a line for the
// item, pet and utensil stall.
std::string StallNameFile(std::int32_t playerId);
// Line 1..3 of the file; the file is rewritten with three "Private Shop" lines when it is
// missing or has another number of lines. Empty when the line is not there.
std::string LoadStallTitle(std::int32_t playerId, int line);
// Stores a title at line 1..3 when the file has three lines, else rewrites it with the
// three default lines.
void SaveStallTitle(std::int32_t playerId, int line, std::string_view title);
// A title that is not stored still puts a missing or malformed file right.
void MendStallNameFile(std::int32_t playerId);

class TZello_ItemStallForm : public TZello_ItemGridForm {
public:
	TZello_ItemStallForm();
	~TZello_ItemStallForm() override;

	TJarvo_FixedButton *SignPrevButton = nullptr, *SignNextButton = nullptr;
	TJarvo_Editor *NameEditor = nullptr;
	std::array<TZello_SelectImage *, 6> VendingImages {}; // rows 1..5
	std::array<TJarvo_Editor *, 6> VendingPrices {};
	TJarvo_FixedButton *OpenButton = nullptr, *StopButton = nullptr, *CloseButton = nullptr;
	TJarvo_FixedButton *ChangeNameButton = nullptr, *SmallCloseButton = nullptr;
	std::array<TJarvo_FixedButton *, 6> VendingWholeFaces {}, VendingPieceFaces {};
	std::array<std::int32_t, 6> VendingModes {};
	std::vector<net::StallItemEntry> VendingRecords; // prepared for 23/30
	std::int32_t Takings = 0;
	std::int32_t OpenGreyFace = -1, StopGreyFace = -1, WholeGreyFace = -1, PieceGreyFace = -1;
	std::uint8_t Sign = 1;
	std::array<std::int32_t, 7> SignPictures {};
	std::int32_t CardPrice = 0;
	StallCardTerms Card; // days and points of a points-card listing; 0 here
	std::array<TJarvo_FixedButton *, 6> VendingBulkButtons {};
	std::array<std::uint8_t, 6> VendingBulk {};
	std::uint8_t PendingBulkRow = 0;
	std::int32_t BulkGreyFace = -1, BulkGreyLitFace = -1, SupplyCover = -1;
	TJarvo_FixedButton *VendingTabButton = nullptr;
	TJarvo_FixedButton *SupplyTabButton = nullptr, *SupplyTabButtonDown = nullptr;
	std::array<TZello_SelectImage *, 6> SupplyImages {};
	std::array<TJarvo_Editor *, 6> SupplyPrices {};
	std::array<TJarvo_FixedButton *, 6> SupplyWholeFaces {}, SupplyPieceFaces {};
	std::array<std::int32_t, 6> SupplyModes {};
	std::array<TJarvo_FixedButton *, 6> SupplyBulkButtons {};
	std::array<std::uint8_t, 6> SupplyBulk {};
	std::uint8_t Tab = 0; // 0 vending, 1 supply
	std::vector<net::StallItemEntry> SupplyRecords; // prepared for 23/29

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

	// ---- Buttons and rows.
	void OpenStallClick();
	void StopStallClick();
	void CloseClick();
	void ChangeNameClick();
	void PrevSignClick();
	void NextSignClick();
	void VendingTabClick();
	void SupplyTabClick();
	void SetPerPieceMode(int row);
	void SetWholeStackMode(int row);
	void BulkClick(int row);
	void SupplyBulkClick(int row);
	void ToggleBulk(int row, bool supply);
	void TakeOffVendingRow(int row);
	void TakeOffSupplyRow(int row);
	void CellClick(int cell);
	void CellRightClick(int cell);

	// ---- Received: 23/34, 23/83, 23/84, 23/85.
	void RevSold(net::BodyReader &body);
	void RevSupplyAccepted(net::BodyReader &body);
	void RevSupplyCleared();
	void RevRestocked(net::BodyReader &body);

	void ResetStall();
	bool CheckRows();
	int FirstFreeVendingRow() const;
	int FirstFreeSupplyRow() const;
	void PutOnVendingRow(int bagSlot);
	void PutOnSupplyRow(int bagSlot);
	void ClearSupplyRow(int row);
	void RestockFromSupply(int row, int &filled);
	void LoadStallName();
	void SaveStallName();
	void RefreshRows();

	bool StallOpen() const;

private:
	bool SupplyFurniture() const;
	void SupplyMissingNotice(int ms);
	void ShowModeFace(bool supply, int row);
	void FillRow(bool supply, int row, const TThing &thing, int bagSlot);
	void EmptyRow(bool supply, int row);
	void Release(int bagSlot, std::uint8_t lock);
	bool BulkAllowed(int row, bool supply);
	std::vector<net::StallItemEntry> Records(bool supply);
	bool OpenRefused();
};

extern TZello_ItemStallForm *Zello_ItemStallForm;

} // namespace orvel
