// The auction house (trade, stalls, auctions and money): three slots, each auctioning one
// item at a time with a queue behind it; the window and manager `TRuvo_AuctionManage`
// with its slot records `TRuvo_AucInlet`, the handler of every message of kind 95, the
// per-player auction log file, and its four windows: selling a bag item, bidding, the
// player's own items with the log, and the help picture. The auction runs on branch 1
// of a server group only; elsewhere the slots are shown read-only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "items/windows/Zello_ItemGridForm.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_UIHandler;
class TRuvo_EquipImage;
class TRuvo_AuctionManage;

namespace net {
class BodyReader;
}

inline constexpr int kAuctionSlots = 3;
inline constexpr int kAuctionQueueShown = 5;
inline constexpr std::uint16_t kAuctionFullQueue = 198;

// The signed value of the high four bits (bit 7 the sign, bits 4..6 the size).
int NibbleSignedValue(std::uint8_t b);
// The branch rule: the client is on branch 1 of its server group.
bool OnAuctionBranch(std::uint16_t serverNumber);
// The bid divided by the count as the bid window shows it, counted in hundredths.
std::string AuctionUnitPrice(std::int64_t bid, std::int64_t count);
// An item's effect line k (1 or 2) with the icon's element bonus; empty for none.
std::string AuctionEffectLine(std::uint16_t item, int k, std::uint8_t elementBonus);

class TRuvo_AucInlet {
public:
	explicit TRuvo_AucInlet(std::uint8_t AIndex = 0);

	std::uint8_t Index = 0;
	std::int32_t SellerId = 0;
	std::int32_t TopBidderId = 0;
	std::int32_t Price = 0;
	std::uint32_t State = 0;
	std::array<std::uint16_t, kAuctionQueueShown + 1> Queue {}; // entries 1..5
	std::uint8_t Remaining = 0;
	std::uint8_t QueueCount = 0;
	TRuvo_EquipImage *ItemImage = nullptr; // owned by the window
	TJarvo_FixedButton *SellButton = nullptr;
	TJarvo_FixedButton *BidButton = nullptr;
	bool CancelShown = false; // the sell button shows its cancel face
	std::uint32_t OwnBagSlot = 0;
	std::uint8_t OwnPosition = 0; // 0 none, 1 on auction, 2..6 queue place 1..5
	std::int32_t OwnPrice = 0;
	std::uint16_t BidItemId = 0;
	std::string TopBidderName; // at most 14 characters

	void Clear();
	// 95/0 into the slot; branch picks the layout.
	void ReadFromBody(net::BodyReader &Body, bool branch);
	void SellClick();
	void BidClick();
	void CancelClick();
	void SendCancel();
	void IgnoreAnswer() { }
};

class TRuvo_AucSellForm : public TZello_ItemGridForm {
public:
	TRuvo_AucSellForm();

	TJarvo_Editor *PriceEditor = nullptr;
	TRuvo_EquipImage *OfferImage = nullptr;
	std::uint8_t PressedCell = 0;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void SelectItemForUse(int Slot) override { CellMouseUp(Slot); }
	void CellChanged(int Slot) override { CellMouseDown(Slot); }
	void PickItem(int Slot);
	void ClearOffer();
	void OkClick();
	void CopyCell(int Target, int Slot);
	void CellMouseUp(int Tag);
	void CellMouseDown(int Tag);
	void CellRightClick(int Tag);
	void ImageRightClick() { ClearOffer(); }
};

class TRuvo_AucBidForm : public TJarvo_FixedForm {
public:
	explicit TRuvo_AucBidForm(TJarvo_GrBasic *AParent = nullptr);

	TJarvo_Editor *BidEditor = nullptr;
	TJarvo_Editor *UnitPriceEditor = nullptr;

	void Show() override;
	void Hide() override { TJarvo_FixedForm::Hide(); }
	void Draw() override;
	void OkClick();
};

class TRuvo_AucInfoForm : public TJarvo_FixedForm {
public:
	explicit TRuvo_AucInfoForm(TJarvo_GrBasic *AParent = nullptr);

	TJarvo_FixedButton *MyItemsTabButton = nullptr;
	TJarvo_FixedButton *LogTabButton = nullptr;
	std::array<TJarvo_FixedButton *, kAuctionSlots + 1> CancelButtons {};
	std::array<TRuvo_EquipImage *, kAuctionSlots + 1> MyItemImages {};
	TJarvo_FixedButton *NextButton = nullptr, *PrevButton = nullptr, *DeleteButton = nullptr;
	std::int32_t Page = 0;

	void Show() override;
	void Draw() override;
	void ShowLogTab();
	void ShowMyItemsTab();
	void NextPage();
	void PrevPage();
	void DeleteLine();
	void CancelClick(std::int32_t Tag);
	bool LogTabShown() const;
};

class TRuvo_AucHelpForm : public TJarvo_FixedForm {
public:
	explicit TRuvo_AucHelpForm(TJarvo_GrBasic *AParent = nullptr);
};

class TRuvo_AuctionManage : public TJarvo_FixedForm {
public:
	explicit TRuvo_AuctionManage(TJarvo_GrBasic *AParent = nullptr);
	~TRuvo_AuctionManage() override;

	std::array<TRuvo_AucInlet, kAuctionSlots + 1> Slots; // 1..3 (0 unused)
	std::uint8_t SelectedSlot = 0;
	std::uint8_t OfferBagSlot = 0;
	// The sub-windows, made with the manager and registered with the window handler.
	TRuvo_AucSellForm *SellForm = nullptr;
	TRuvo_AucBidForm *BidForm = nullptr;
	TRuvo_AucInfoForm *InfoForm = nullptr;
	TRuvo_AucHelpForm *HelpForm = nullptr;
	std::int32_t AuctionIcon = -1;
	std::vector<std::string> AuctionLog;
	std::string LastLogLine;
	double ResultTime = 0;

	// Hands the four sub-windows to the window handler (once, after the manager's own
	// registration); until then the manager owns them.
	void AttachSubWindows(TJarvo_UIHandler &handler);
	void Show() override;
	void Hide() override;
	void Draw() override;
	void ResetEntries();
	void ReceiveMessage(net::BodyReader &Body);
	TRuvo_AucInlet *Slot(int i);
	// The auction log file of the player, and its loading and saving. The list is read
	// before its first save for that player, so a save never drops lines it did not load.
	std::string LogFileName() const;
	void LoadLog();
	void SaveLog();
	void AppendLogLine(std::string_view text, bool localClock);
	bool OnBranch() const;

private:
	void ReceiveSellAnswer(net::BodyReader &Body, TRuvo_AucInlet &slot);
	void ReceiveBid(net::BodyReader &Body, TRuvo_AucInlet &slot);
	void ReceiveResult(net::BodyReader &Body);
	void DrawSlotTexts(const TRuvo_AucInlet &slot);
	void DrawOwnHint(const TRuvo_AucInlet &slot);
	std::vector<std::unique_ptr<TJarvo_Component>> unattached_;
	std::int32_t logOwner_ = 0; // the player whose file the list holds, 0 none
	bool logLoaded_ = false;
};

extern TRuvo_AuctionManage *AuctionManage;

} // namespace orvel
