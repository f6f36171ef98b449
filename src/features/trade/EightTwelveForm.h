// The points store `TEightTwelveForm` (trade, stalls, auctions and money): an NPC shop
// selling for mall points from the server's catalogue, with a cart of ten slots bought in
// one message, the purchase and deduction reports, and the server's level offers bought
// with points (20/58).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/Kestu_Human.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// The one window of each class, kept by its constructor and cleared by its destructor.
class TEightTwelveForm;
extern TEightTwelveForm *EightTwelveForm;

class THobra_ItemImage;
class TZello_ImgListItem;

namespace net {
class BodyReader;
}

inline constexpr int kPointsCartSlots = 10;
inline constexpr int kPointsStackMax = 50;

struct PointsOffer {
	std::uint16_t ItemId = 0;
	std::int32_t Price = 0;
	std::uint8_t Count = 0;
};

struct PointsCartSlot {
	std::uint16_t ItemId = 0;
	std::int32_t Count = 0;
	std::int32_t Price = 0;
	std::uint8_t Bundle = 0;
};

class TEightTwelveForm : public TJarvo_FixedForm {
public:
	explicit TEightTwelveForm(TJarvo_GrBasic *AParent = nullptr);
	~TEightTwelveForm() override
	{
		if (EightTwelveForm == this) EightTwelveForm = nullptr;
	}

	std::int32_t Points = 0;
	std::int64_t TotalCost = 0; // summed in 64 bits
	std::uint8_t CartCount = 0;
	std::array<std::uint8_t, kPointsCartSlots + 1> CartUsed {}; // slots 1..10: catalogue row, 0 free
	std::array<PointsCartSlot, kPointsCartSlots + 1> Cart {};
	std::array<THobra_ItemImage *, kPointsCartSlots + 1> CartIcons {};
	std::uint8_t SelectedRow = 0;
	std::string PurchaseText; // the tail of the next 80/1 body
	std::uint16_t LastItem = 0;
	std::int32_t LastPoints = 0;
	std::uint8_t LastCount = 0;
	std::uint8_t Busy = 0;
	std::uint8_t ClickArmed = 0;
	std::vector<PointsOffer> Offers; // the catalogue, by row
	TZello_ImgListItem *Catalogue = nullptr;
	// The store keeper's figure, the speaker of the training refusal.
	std::unique_ptr<THuman> Keeper;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Reset();
	void ArmClick() { ClickArmed = 1; }
	void ListClick(std::int32_t Index);
	void AddOffer(std::uint16_t ItemId, std::int32_t Price, std::uint8_t Count);
	void AddToCart(std::uint16_t ItemId, std::int32_t Count, std::uint8_t Bundle, std::int32_t Price);
	void RemoveFromCart(int Slot);
	void BuyClick();
	void ConfirmPurchase();
	void ClearCart();
	void ReceiveCatalogue(net::BodyReader &Body); // 80/1
	void ReceiveBought(net::BodyReader &Body); // 80/3
	void ReceivePurchaseInfo(net::BodyReader &Body); // 80/4
	void ReceiveDeducted(); // 80/5
	void ReceivePointsDeducted(net::BodyReader &Body); // 80/6
	void ShowPointsLine(std::string_view Text);
	void OfferPlayerLevel();
	void OfferPartnerLevel();
	void RefuseTraining(net::BodyReader &Body);
	// The description of an offer's item: its named effects and level limit, else its text.
	static std::string OfferDescription(std::uint16_t ItemId);

private:
	void UpdateIcon(int slot);
};

// The points balance 35/4 is one message for several windows; each adds its step to it.
// The balance step runs first: `PlayerMall().MallPoints` is the sum of the two amounts,
// and bytes 10..17 carry a double written as its decimal text (the points text). Later
// steps (the item mall's PayWithPoints, the paid games' Points) are added by name with
// AddPointsBalanceStep (a second step of a name replaces the first) and run in the order
// added; a step that takes the points text sets TextTaken. When no step took it, the text
// goes to the chat window while the points store is hidden and busy.
struct PointsBalance {
	std::int32_t Total = 0;
	std::string Text; // the points text of bytes 10..17, empty when absent
	bool TextTaken = false; // a window that waited for the text took it
};
using PointsBalanceStep = std::function<void(PointsBalance &)>;
void AddPointsBalanceStep(std::string_view name, PointsBalanceStep step);
void ClearPointsBalanceSteps();
void ReceivePointsBalance(net::BodyReader &Body); // 35/4
// 20/58 by its selector (body byte 2).
void ReceiveLevelOffer(net::BodyReader &Body);
// The points text of a 35/4 double: its decimal value.
std::string PointsTextOf(double value);

} // namespace orvel
