// The ore and food trade windows of the player's city.
#include "features/guild/CityShopForms.h"

#include <algorithm>
#include <charconv>

#include "base/Installed.h"
#include "features/guild/GuildWindowParts.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the two windows in which the player buys or sells ore and food for the city. A shared base
// builds the controls, and its Draw calls the window's UpdateTotals while the window is visible,
// which reads stock and gold from the host, limits the quantities and refreshes the sums. OreQty
// and FoodQty keep the quantities of the last update, so the next one can tell which box has
// changed. OK packs both quantities into Body and has the host send them; ShowResult reports the
// outcome.
TShopInfoForm *ShopInfoForm = nullptr;
TShopSaleForm *ShopSaleForm = nullptr;

namespace {

base::Installed<CityShopHost> gShopHost { "CityShopHost" };
CityShopHost &ShopWindowHost() { return gShopHost.Get(); }
constexpr std::uint8_t kCityOrderKind = 93;

void ShopNotice(std::string_view text)
{
	ShopWindowHost().Notice(text, 2000);
}

std::int64_t Capacity() { return ShopWindowHost().Capacity(); }

std::string QuantitiesBody(std::int32_t ore, std::int32_t food)
{
	std::string b;
	for (const std::int32_t v : { ore, food }) {
		// Each quantity becomes four bytes, lowest first, with ore before food: 300 is written as
		// 2C 01 00 00.
		const auto u = static_cast<std::uint32_t>(v);
		b += { static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
			static_cast<char>(u >> 24) };
	}
	return b;
}

} // namespace

CityShopHost *CityShopWindowHost() { return &gShopHost.Get(); }
void SetCityShopHost(CityShopHost *Host) { gShopHost.Set(Host); }

TCityShopBase::TCityShopBase(const char *Class, bool Buy)
{
	ClassText = Class;
	const UiSurface &s = MainSurface();
	// A surface without a size counts as 800 by 600, which puts the 253 by 278 window at 274, 161,
	// about the middle.
	const std::int32_t sw = s.Width > 0 ? s.Width : 800, sh = s.Height > 0 ? s.Height : 600;
	Setup(Buy ? "ShopForm" : "ShopForm_1", sw / 2 - 126, sh / 2 - 139, 253, 278);
	Visible = false;
	PixelHitTest = false;
	CloseButton = GuildButton(this, "Btn_Close_s_1", Width - 22, 23, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	OkButton = GuildButton(this, "Btn_Ok_s", 54, 249, 67, 25);
	CancelButton = GuildButton(this, "Btn_Cancel_s", 135, 249, 67, 25);
	CancelButton->OnMouseUp = [this] { Hide(); };
	OreDownButton = GuildButton(this, "Btn_ArrowL_12", 123, 99, 17, 17);
	OreUpButton = GuildButton(this, "Btn_ArrowR_12", 213, 99, 17, 17);
	FoodDownButton = GuildButton(this, "Btn_ArrowL_12", 123, 182, 17, 17);
	FoodUpButton = GuildButton(this, "Btn_ArrowR_12", 213, 182, 17, 17);
	const auto quantity = [this](std::int32_t y) {
		auto *e = Make<TJarvo_Editor>(this);
		e->Setup("editorBG1", 142, y, 68, 20);
		e->SetMaxLength(5);
		e->Alignment = 2;
		e->CharFilter = 1;
		e->SetFontColor(0xFFFFFF);
		e->SetText("0");
		return e;
	};
	OreQtyEdit = quantity(98);
	FoodQtyEdit = quantity(181);
	// The own tab shows pressed and does nothing; the other switches the windows.
	auto *own = GuildButton(this, Buy ? "btn_BuyTab" : "btn_Saletab", Buy ? 104 : 149, 14, 84, 31);
	own->SrcY = 2 * 31;
	// The base gives click actions only to Close and Cancel; this tab, OK and the four arrows get
	// theirs in the derived constructors.
	OtherTab = GuildButton(this, Buy ? "btn_Saletab" : "btn_BuyTab", Buy ? 149 : 104, 14, 84, 31);
}

TJarvo_Editor *TCityShopBase::Display(std::int32_t X, std::int32_t Y, std::int32_t MaxLength, bool Right)
{
	auto *e = Make<TJarvo_Editor>(this);
	e->Setup({}, X, Y, 68, 20);
	e->SetMaxLength(MaxLength);
	e->Alignment = Right ? 2 : 0;
	e->CharFilter = 1;
	e->ReadOnly = true;
	e->SetFontColor(0x00FFFF);
	return e;
}

std::int64_t TCityShopBase::Number(const TJarvo_Editor *E)
{
	std::int64_t v = 0;
	if (E == nullptr || E->Text.empty()) return 0;
	// from_chars never throws. It stops at the first character that isn't part of a number, so
	// "12a" gives 12, and v stays 0 if nothing can be read or the value doesn't fit.
	std::from_chars(E->Text.data(), E->Text.data() + E->Text.size(), v);
	return v;
}

void TCityShopBase::SetNumber(TJarvo_Editor *E, std::int64_t V) { E->SetText(std::to_string(V)); }

void TCityShopBase::ZeroEmpty()
{
	for (TJarvo_Editor *e : { OreQtyEdit, FoodQtyEdit })
		if (e->Text.empty()) e->SetText("0");
}

void TCityShopBase::Open()
{
	Show();
	// The remembered quantities must go back to 0 together with the boxes, or UpdateTotals would
	// take the fresh zeros for a change by the player.
	OreQty = FoodQty = 0;
	OreQtyEdit->SetText("0");
	FoodQtyEdit->SetText("0");
}

void TCityShopBase::Draw()
{
	TJarvo_FixedForm::Draw();
	// A hidden window is skipped, so it neither alters its boxes nor raises notices.
	if (Visible) UpdateTotals();
}

TShopInfoForm::TShopInfoForm()
    : TCityShopBase("TShopInfoForm", true)
{
	GoldEdit = Display(110, 206, 5, false);
	FoodStockEdit = Display(110, 136, 5, false);
	OreStockEdit = Display(110, 56, 5, false);
	OrePriceEdit = Display(150, 75, 3, true);
	// The price boxes are more than display: UpdateTotals reads the prices back from them, so
	// these texts set the sums.
	OrePriceEdit->SetText("50");
	FoodPriceEdit = Display(150, 156, 3, true);
	FoodPriceEdit->SetText("30");
	TotalEdit = Display(110, 225, 5, false);
	OkButton->OnMouseUp = [this] { OkClick(); };
	OtherTab->OnMouseUp = [this] { SaleTabClick(); };
	const auto step = [](TJarvo_Editor *e, int d) {
		// std::clamp needs an upper bound that isn't below the lower one, hence the max with 0 on
		// the capacity.
		SetNumber(e, std::clamp<std::int64_t>(Number(e) + d, 0, std::max<std::int64_t>(Capacity(), 0)));
	};
	OreUpButton->OnMouseUp = [this, step] { step(OreQtyEdit, 1); };
	OreDownButton->OnMouseUp = [this, step] { step(OreQtyEdit, -1); };
	FoodUpButton->OnMouseUp = [this, step] { step(FoodQtyEdit, 1); };
	FoodDownButton->OnMouseUp = [this, step] { step(FoodQtyEdit, -1); };
}

TShopInfoForm::~TShopInfoForm()
{
	// Clears the global only if it points to this window, so destroying another instance leaves it
	// alone.
	if (ShopInfoForm == this) ShopInfoForm = nullptr;
}

// The quantity that gives way stops at 0: a negative count must never be sent.
void TShopInfoForm::UpdateTotals()
{
	ZeroEmpty();
	const std::int64_t ore = ShopWindowHost().CityOre(), food = ShopWindowHost().CityFood(), cap = ShopWindowHost().Capacity();
	SetNumber(GoldEdit, ShopWindowHost().CityGold());
	SetNumber(FoodStockEdit, food);
	SetNumber(OreStockEdit, ore);
	std::int64_t q = Number(OreQtyEdit), f = Number(FoodQtyEdit);
	// Storage comes before gold, so the gold check works with quantities that fit. With 900 in
	// stock, a capacity of 1000 and 150 entered, 100 remain.
	if (ore + q > cap) {
		q = std::max<std::int64_t>(cap - ore, 0);
		SetNumber(OreQtyEdit, q);
		ShopNotice("Max ore");
	}
	if (food + f > cap) {
		f = std::max<std::int64_t>(cap - food, 0);
		SetNumber(FoodQtyEdit, f);
		ShopNotice("Food is full");
	}
	const std::int64_t g = Number(GoldEdit), op = Number(OrePriceEdit), fp = Number(FoodPriceEdit);
	if (g < q * op + f * fp) {
		// The quantity that changed since the last update gives way, and the other keeps its last
		// value. With 1000 gold, 10 food at 30 already set and ore at 50 raised to 20, ore is cut
		// to (1000 - 300) / 50 = 14.
		if (q != OreQty && op > 0) {
			q = std::max<std::int64_t>((g - FoodQty * fp) / op, 0);
			SetNumber(OreQtyEdit, q);
			// Stored at once because the food branch below subtracts the cost of this new ore
			// count.
			OreQty = static_cast<std::int32_t>(q);
		}
		if (f != FoodQty && fp > 0) {
			f = std::max<std::int64_t>((g - OreQty * op) / fp, 0);
			SetNumber(FoodQtyEdit, f);
			FoodQty = static_cast<std::int32_t>(f);
		}
	}
	const std::int64_t total = Number(OreQtyEdit) * op + Number(FoodQtyEdit) * fp;
	SetNumber(TotalEdit, total);
	// Shows the gold left after the purchase. The box is refilled from the host at the start of
	// each update, so the subtraction doesn't add up over frames.
	SetNumber(GoldEdit, g - total);
	OreQty = static_cast<std::int32_t>(Number(OreQtyEdit));
	FoodQty = static_cast<std::int32_t>(Number(FoodQtyEdit));
}

// The frame's clamp has already cut the quantities to what the gold pays; OK only weighs
// the bare count against the gold, and the server prices the order.
void TShopInfoForm::OkClick()
{
	// Emptied first, so a refused order leaves no earlier quantities behind.
	Body.clear();
	if ((OreQty == 0 && FoodQty == 0)) return;
	if (static_cast<std::int64_t>(OreQty) + FoodQty > ShopWindowHost().CityGold()) return;
	// Must be filled before Send, which is given only the kind and sub-code.
	Body = QuantitiesBody(OreQty, FoodQty);
	ShopWindowHost().Send(kCityOrderKind, 1);
	Hide();
}

void TShopInfoForm::SaleTabClick()
{
	if (ShopSaleForm == nullptr) return;
	ShopSaleForm->SetPosition(Left, Top);
	Hide();
	ShopSaleForm->Open();
}

// The parameter is the received message and hides the member Body that OkClick fills. A gold
// amount of 0 ends the method without any notice.
void TShopInfoForm::ShowResult(net::BodyReader &Body)
{
	const std::int32_t gold = Body.I32(3), ore = Body.I32(7), food = Body.I32(11);
	if (gold == 0) return;
	ShopNotice("Decrease" + std::to_string(gold) + "gold");
	if (ore != 0) ShopNotice(ShopWindowHost().ResourceText(65171) + std::to_string(ore) + " pcs " + "Ore");
	if (food != 0) ShopNotice(ShopWindowHost().ResourceText(65171) + std::to_string(food) + " pcs " + "food");
}

TShopSaleForm::TShopSaleForm()
    : TCityShopBase("TShopSaleForm", false)
{
	OreLeftEdit = Display(110, 56, 5, false);
	FoodLeftEdit = Display(110, 136, 5, false);
	OrePriceEdit = Display(150, 75, 3, true);
	OrePriceEdit->SetText("1");
	FoodPriceEdit = Display(150, 156, 3, true);
	FoodPriceEdit->SetText("1");
	OreLotEdit = Display(120, 75, 3, true);
	// Display only: the sums use kOreLot and kFoodLot, so these texts have to follow any change to
	// those constants.
	OreLotEdit->SetText("5");
	FoodLotEdit = Display(120, 156, 3, true);
	FoodLotEdit->SetText("50");
	GainEdit = Display(110, 217, 5, false);
	OkButton->OnMouseUp = [this] { OkClick(); };
	OtherTab->OnMouseUp = [this] { BuyTabClick(); };
	const auto up = [](TJarvo_Editor *e, TJarvo_Editor *left, std::int64_t lot) {
		if (Number(left) <= 0) return;
		const std::int64_t cap = Capacity();
		// Stops at the highest whole lot within the capacity: with a lot of 50 and a capacity of
		// 1020, that is 1000.
		SetNumber(e, std::min(Number(e) + lot, cap - cap % lot));
	};
	const auto down = [](TJarvo_Editor *e, std::int64_t lot) { SetNumber(e, std::max<std::int64_t>(Number(e) - lot, 0)); };
	OreUpButton->OnMouseUp = [this, up] { up(OreQtyEdit, OreLeftEdit, kOreLot); };
	OreDownButton->OnMouseUp = [this, down] { down(OreQtyEdit, kOreLot); };
	FoodUpButton->OnMouseUp = [this, up] { up(FoodQtyEdit, FoodLeftEdit, kFoodLot); };
	FoodDownButton->OnMouseUp = [this, down] { down(FoodQtyEdit, kFoodLot); };
}

TShopSaleForm::~TShopSaleForm()
{
	if (ShopSaleForm == this) ShopSaleForm = nullptr;
}

void TShopSaleForm::UpdateTotals()
{
	ZeroEmpty();
	const std::int64_t ore = ShopWindowHost().CityOre(), food = ShopWindowHost().CityFood();
	SetNumber(OreLeftEdit, ore);
	SetNumber(FoodLeftEdit, food);
	std::int64_t q = Number(OreQtyEdit), f = Number(FoodQtyEdit);
	// Entering the whole stock or more falls back to the whole lots in it: 23 in stock with a lot
	// of 5 gives 20. Smaller uneven amounts stay as typed until OkClick rounds them.
	if (ore - q <= 0) {
		q = ore - ore % kOreLot;
		SetNumber(OreQtyEdit, q);
	}
	if (food - f <= 0) {
		f = food - food % kFoodLot;
		SetNumber(FoodQtyEdit, f);
	}
	const std::int64_t op = Number(OrePriceEdit), fp = Number(FoodPriceEdit);
	// The gold store is taken to hold twice the capacity: with a capacity of 1000 and 1900 gold
	// there is room for 100 more.
	const std::int64_t room = 2 * ShopWindowHost().Capacity() - ShopWindowHost().CityGold();
	if ((q / kOreLot) * op + (f / kFoodLot) * fp > room) {
		if (q != OreQty) {
			q = std::max<std::int64_t>(op * kOreLot * (room - (f / kFoodLot) * fp), 0);
			SetNumber(OreQtyEdit, q);
		} else {
			f = std::max<std::int64_t>(fp * kFoodLot * (room - (q / kOreLot) * op), 0);
			SetNumber(FoodQtyEdit, f);
		}
		ShopNotice("Gold res maxed");
	}
	q = Number(OreQtyEdit);
	f = Number(FoodQtyEdit);
	// The division drops an unfinished lot, so 23 at a lot of 5 earns the price of 4 lots.
	SetNumber(GainEdit, (q / kOreLot) * op + (f / kFoodLot) * fp);
	SetNumber(OreLeftEdit, Number(OreLeftEdit) - q);
	SetNumber(FoodLeftEdit, Number(FoodLeftEdit) - f);
	OreQty = static_cast<std::int32_t>(q);
	FoodQty = static_cast<std::int32_t>(f);
}

void TShopSaleForm::OkClick()
{
	Body.clear();
	bool rounded = false;
	// An amount below one lot is raised to a full lot, and any other uneven amount is rounded
	// down: with a lot of 5, 3 becomes 5 and 23 becomes 20. Zero and exact multiples pass
	// unchanged and without a notice.
	const auto lot = [&rounded](TJarvo_Editor *e, std::int64_t size, const char *text) {
		std::int64_t v = Number(e);
		if (v >= 1 && v < size)
			v = size;
		else if (v % size != 0)
			v -= v % size;
		else
			return v;
		rounded = true;
		ShopNotice(std::string(text) + std::to_string(size));
		SetNumber(e, v);
		return v;
	};
	OreQty = static_cast<std::int32_t>(lot(OreQtyEdit, kOreLot, "Ore exchange price is "));
	FoodQty = static_cast<std::int32_t>(lot(FoodQtyEdit, kFoodLot, "Food exchange price is "));
	// A rounded amount stops the order, so the player sees the corrected number and has to press
	// OK again.
	if (rounded || (OreQty == 0 && FoodQty == 0)) return;
	const std::int64_t gain = (OreQty / kOreLot) * Number(OrePriceEdit) + (FoodQty / kFoodLot) * Number(FoodPriceEdit);
	// Ends without a notice or an order, and the window stays open.
	if (gain + ShopWindowHost().CityGold() > kSaleGoldLimit) return;
	Body = QuantitiesBody(OreQty, FoodQty);
	ShopWindowHost().Send(kCityOrderKind, 2);
	Hide();
}

void TShopSaleForm::BuyTabClick()
{
	if (ShopInfoForm == nullptr) return;
	ShopInfoForm->SetPosition(Left, Top);
	Hide();
	ShopInfoForm->Open();
}

// Mirrors the purchase result: the gold is what came in, and ore and food are what went out.
void TShopSaleForm::ShowResult(net::BodyReader &Body)
{
	const std::int32_t gold = Body.I32(3), ore = Body.I32(7), food = Body.I32(11);
	if (gold == 0) return;
	ShopNotice(ShopWindowHost().ResourceText(65171) + std::to_string(gold) + "gold");
	if (ore != 0) ShopNotice("Decrease" + std::to_string(ore) + " pcs " + "Ore");
	if (food != 0) ShopNotice("Decrease" + std::to_string(food) + " pcs " + "food");
}

} // namespace orvel
