// The ore and food trade windows of the player's city (guilds subsystem): the buy window
// TShopInfoForm and the sale window TShopSaleForm, calculators that clamp the typed
// quantities to the city's store and gold each frame and send 93/1 and 93/2.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
namespace net {
class BodyReader;
}

// The city's stock as the trade windows read it.
class CityShopHost {
public:
	virtual ~CityShopHost() = default;
	virtual std::int64_t CityGold() const = 0; // whole parts
	virtual std::int64_t CityOre() const = 0;
	virtual std::int64_t CityFood() const = 0;
	virtual std::int64_t Capacity() const = 0; // ore and food reach it, gold twice it
	virtual std::string ResourceText(std::int32_t Id) const = 0;
	virtual void Notice(std::string_view Text, std::int32_t DurationMs) = 0;
	virtual void Send(std::uint8_t Kind, std::uint8_t Sub) = 0;
};
CityShopHost *CityShopWindowHost();
void SetCityShopHost(CityShopHost *Host);

inline constexpr std::int64_t kOrePrice = 50, kFoodPrice = 30;
inline constexpr std::int64_t kOreLot = 5, kFoodLot = 50;
inline constexpr std::int64_t kSaleGoldLimit = 65535;

// The parts both windows share: the buttons, the two quantity editors, the tabs.
class TCityShopBase : public TJarvo_FixedForm {
public:
	TJarvo_FixedButton *CloseButton = nullptr, *OkButton = nullptr, *CancelButton = nullptr;
	TJarvo_FixedButton *OreDownButton = nullptr, *OreUpButton = nullptr, *FoodDownButton = nullptr,
	                   *FoodUpButton = nullptr, *OtherTab = nullptr;
	TJarvo_Editor *OreQtyEdit = nullptr, *FoodQtyEdit = nullptr;
	std::int32_t OreQty = 0, FoodQty = 0;
	std::string Body;

	void Open();
	void Draw() override;
	virtual void UpdateTotals() = 0;

protected:
	explicit TCityShopBase(const char *Class, bool Buy);
	TJarvo_Editor *Display(std::int32_t X, std::int32_t Y, std::int32_t MaxLength, bool Right);
	static std::int64_t Number(const TJarvo_Editor *E);
	static void SetNumber(TJarvo_Editor *E, std::int64_t V);
	void ZeroEmpty();
};

class TShopInfoForm : public TCityShopBase {
public:
	TShopInfoForm();
	~TShopInfoForm() override;
	TJarvo_Editor *GoldEdit = nullptr, *FoodStockEdit = nullptr, *OreStockEdit = nullptr, *OrePriceEdit = nullptr,
	              *FoodPriceEdit = nullptr, *TotalEdit = nullptr;
	void UpdateTotals() override;
	void OkClick();
	void SaleTabClick();
	void ShowResult(net::BodyReader &Body);
};

class TShopSaleForm : public TCityShopBase {
public:
	TShopSaleForm();
	~TShopSaleForm() override;
	TJarvo_Editor *OreLeftEdit = nullptr, *FoodLeftEdit = nullptr, *OrePriceEdit = nullptr, *FoodPriceEdit = nullptr,
	              *OreLotEdit = nullptr, *FoodLotEdit = nullptr, *GainEdit = nullptr;
	void UpdateTotals() override;
	void OkClick();
	void BuyTabClick();
	void ShowResult(net::BodyReader &Body);
};

extern TShopInfoForm *ShopInfoForm;
extern TShopSaleForm *ShopSaleForm;

} // namespace orvel
