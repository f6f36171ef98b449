// The business menu `THobra_MoneyMenu` and the gold-amount prompt
// `THobra_ThrowMoenyMenu` (item windows): the gated buttons that drop gold, arm a trade
// of items, partners or utensils, open a stall or the auction house, and the prompt that
// sends the gold drop (23/16).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// A typed gold amount: its value when it is a whole decimal number of at most 32 bits;
// nullopt when it is not a number, and a value above the 32-bit maximum is kept as one
// (it counts as more than any player's gold).
std::optional<std::int64_t> ParseGoldAmount(std::string_view text);

class THobra_MoneyMenu : public TJarvo_Form {
public:
	enum class Stall : std::uint8_t { Item, Utensil, Pet };

	THobra_MoneyMenu();
	~THobra_MoneyMenu() override;

	TJarvo_FixedButton *BtnAbandon = nullptr, *BtnTradePet = nullptr, *BtnTradeThing = nullptr;
	TJarvo_FixedButton *BtnTradeUtensil = nullptr, *BtnStallThing = nullptr, *BtnStallUtensil = nullptr;
	TJarvo_FixedButton *BtnStallPet = nullptr, *BtnAucSys = nullptr, *BtnClose = nullptr, *BtnCloseSmall = nullptr;

	void ToggleVisible();
	void DropGoldClick();
	void TradeClick(int cursorKind);
	void StallClick(Stall stall);
	void AuctionClick();

	void Draw() override;
};

class THobra_ThrowMoenyMenu : public TJarvo_Form {
public:
	THobra_ThrowMoenyMenu();
	~THobra_ThrowMoenyMenu() override;

	TJarvo_Editor *AmountEdit = nullptr;
	TJarvo_FixedButton *BtnOk = nullptr, *BtnCancel = nullptr, *BtnArrowL = nullptr, *BtnArrowR = nullptr;

	void Show() override;
	void ToggleVisible();
	void ArrowLeftClick();
	void ArrowRightClick();
	void OkClick();
};

extern THobra_MoneyMenu *Hobra_MoneyMenu;
extern THobra_ThrowMoenyMenu *Hobra_ThrowMoenyMenu;

} // namespace orvel
