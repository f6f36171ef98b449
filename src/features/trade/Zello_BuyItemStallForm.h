// The item stall purchase window `TZello_BuyItemStallForm` (trade, stalls, auctions and
// money): another player's stall goods as the server lists them (23/33: up to five goods
// and a points card), a choice of up to five positions filled from them, and the purchase
// of the choice (23/33 sent with the owner and the chosen pieces).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/trade/Zello_SelectImage.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TZello_ImgListItem;

namespace net {
class BodyReader;
}

// One goods record of a stall as the window keeps it.
struct StallGoodsRecord {
	std::uint8_t Slot = 0; // the seller's bag slot; 99 the points card
	std::uint16_t ItemId = 0; // 65535 the points card
	std::uint8_t Count = 0; // pieces still offered here
	std::int32_t Price = 0;
	StallGoods Goods;
	std::uint32_t Serial = 0;
	std::uint8_t Mode = 0; // 1 per piece, 2 whole stack
};

// The gold a choice costs, in 64 bits: five positions of 50 at the top price pass 2^31.
std::int64_t StallChoiceTotal(std::int64_t price, int mode, int count);

class TZello_BuyItemStallForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kRecords = 6;

	TZello_BuyItemStallForm();
	~TZello_BuyItemStallForm() override;

	std::int32_t OwnerId = 0;
	TZello_ImgListItem *GoodsList = nullptr;
	std::array<TZello_SelectImage *, 6> ChoiceImages {}; // positions 1..5
	std::array<std::uint8_t, 6> ChoiceRecords {};
	TZello_SelectImage *HoverImage = nullptr;
	std::array<StallGoodsRecord, kRecords> Records {};
	std::array<std::uint8_t, kRecords> ListedCounts {};
	std::array<std::string, kRecords> CountLabels {};
	std::size_t RecordCount = 0;
	TJarvo_FixedButton *BuyButton = nullptr, *CloseButton = nullptr, *SmallCloseButton = nullptr;
	std::string BuyBody; // 23/33 as prepared by BuyClick
	std::uint8_t PendingRecord = 0;
	std::uint8_t ListArmed = 0;
	StallCardTerms Card;
	std::int32_t CardPrice = 0;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

	void RevStallGoods(net::BodyReader &body);
	void BuyClick();
	void ListMouseDown();
	void ListClick(int row);
	void ListRightClick(int row);
	void ChoiceRightClick(int position);
	bool TakeFromStall(int record, int count);

	void ResetForm();
	int FirstFreeChoice() const;
	int ChoiceOfRecord(int slot) const;
	int AddToChoice(int position, int count, int record);
	void ReturnChoice(int position);
	void SyncRowCounts();
	// The gold the choice costs now.
	std::int64_t ChoiceTotal() const;

private:
	void AddRow(int record, const std::string &name, const std::string &text);
};

extern TZello_BuyItemStallForm *Zello_BuyItemStallForm;

} // namespace orvel
