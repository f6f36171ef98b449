// The piggy bank and purse windows.
#include "features/trade/PiggyForm.h"

#include <algorithm>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "net/BodyReader.h"
#include "net/TBasicConnect.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel {

TPiggyForm *PiggyForm = nullptr;
TPurseForm *PurseForm = nullptr;

namespace {

constexpr std::int32_t kBoxMs = 1200;
constexpr std::uint16_t kSilverCoin = 30000;
constexpr std::uint16_t kPiggyBank = 39121;
constexpr std::uint16_t kTigerBank = 39448;
constexpr std::uint16_t kPurseItem = 34232;
constexpr std::int64_t kPiggyLimit = 40001;
constexpr std::int64_t kPurseLimit = 20001;

void BoxNotice(std::string_view text, std::int32_t ms = kBoxMs)
{
	Money()->Notice(text, ms);
}

std::int32_t BoxItemPic(std::uint16_t id) { return FItem != nullptr ? FItem->GetItemPicIndex(id) : -1; }

TJarvo_Editor *BoxField(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, bool readOnly)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, y, 60, 20, true, 6, "0");
	e->SetAlignment(2);
	e->FontColor = 0xFFFFFF;
	e->FontColor2 = 0;
	e->ReadOnly = readOnly;
	return e;
}

TJarvo_ScrollButton *BoxBar(TJarvo_GrBasic *parent, std::int32_t x)
{
	auto *bar = Make<TJarvo_ScrollButton>(parent);
	bar->Setup("rail_w4", x, 154, 96, 4, true, 0, 0, 143, 4);
	bar->SetThumbPicture("bar_w3", 0, 0, 130, 12);
	bar->SetVertical(false);
	bar->SetCapSizes(10, 12);
	bar->SetRange(1, 1);
	bar->FocusCandidate = false;
	return bar;
}

} // namespace

int SilverSlotsNeeded(std::int64_t amount)
{
	const std::int64_t items = amount / 50;
	return static_cast<int>((amount % 50 > 0 ? 1 : 0) + items / 50 + (items % 50 > 0 ? 1 : 0));
}

TMoneyBoxForm::TMoneyBoxForm(TJarvo_GrBasic *AParent, std::string_view picture)
    : TJarvo_FixedForm(AParent)
{
	Setup(picture, (ScreenWidth - 359) / 2, (ScreenHeight - 217) / 2, 359, 217);
	Visible = false;
	PixelHitTest = false;
	MoneyButton(this, "Btn_Close_S_1", 337, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	MoneyButton(this, "Btn_Close_1", 138, 187, 88, 25)->OnMouseUp = [this] { Hide(); };
	StoredField = BoxField(this, 106, 89, true);
	CarriedField = BoxField(this, 266, 89, true);
	TakeOutField = BoxField(this, 105, 121, false);
	PutInField = BoxField(this, 265, 121, false);
	TakeOutBar = BoxBar(this, 56);
	PutInBar = BoxBar(this, 218);
	MoneyButton(this, "btn_Dec_1", 41, 145, 13, 23)->OnMouseUp = [this] { DecStored(); };
	MoneyButton(this, "btn_Add_1", 154, 145, 13, 23)->OnMouseUp = [this] { AddStored(); };
	MoneyButton(this, "btn_Dec_1", 203, 145, 13, 23)->OnMouseUp = [this] { DecCarried(); };
	MoneyButton(this, "btn_Add_1", 316, 145, 13, 23)->OnMouseUp = [this] { AddCarried(); };
	TJarvo_FixedButton *toBank = MoneyButton(this, "btn_ToBank", 165, 115, 32, 19);
	toBank->SetHint("Deposit ");
	toBank->OnMouseUp = [this] { DepositClick(); };
	TJarvo_FixedButton *toPlayer = MoneyButton(this, "btn_ToPlayer", 165, 133, 32, 19);
	toPlayer->SetHint("Pick up");
	toPlayer->OnMouseUp = [this] { WithdrawClick(); };
	SilverIcon = BoxItemPic(kSilverCoin);
}

std::int64_t TMoneyBoxForm::TakeOutAmount() const { return DecimalOf(TakeOutField->Text).value_or(0); }
std::int64_t TMoneyBoxForm::PutInAmount() const { return DecimalOf(PutInField->Text).value_or(0); }

void TMoneyBoxForm::RefreshAmounts()
{
	const MoneyHost *h = Money();
	const std::int64_t carried = h->CarriedSilver();
	const std::int64_t stored = Stored();
	TakeOutBar->SetMax(static_cast<std::int32_t>(stored + 1));
	PutInBar->SetMax(static_cast<std::int32_t>(carried + 1));
	// A read-only field keeps its caret through SetText: laid out again, the whole number
	// shows from the right edge instead of the digits the first text left in view.
	StoredField->SetText(std::to_string(stored));
	StoredField->Refresh();
	CarriedField->SetText(std::to_string(carried));
	CarriedField->Refresh();
}

void TMoneyBoxForm::Step(TJarvo_ScrollButton *bar, TJarvo_Editor *field, int by)
{
	if (by > 0 && bar->Position < bar->Max) bar->SetPosition(bar->Position + 1);
	if (by < 0 && bar->Position > 0) bar->SetPosition(bar->Position - 1);
	field->SetText(std::to_string(bar->Position));
}

void TMoneyBoxForm::Follow(TJarvo_ScrollButton *bar, TJarvo_Editor *field, std::int64_t available)
{
	if (field->Text.empty()) field->SetText("0");
	if (bar->ThumbDragging) {
		field->SetText(std::to_string(bar->Position));
		return;
	}
	if (DecimalOf(field->Text).value_or(0) > available) field->SetText(std::to_string(available));
	bar->SetPosition(static_cast<std::int32_t>(DecimalOf(field->Text).value_or(0)));
}

void TMoneyBoxForm::Draw()
{
	TJarvo_FixedForm::Draw();
	RefreshAmounts();
	const MoneyHost *h = Money();
	Follow(TakeOutBar, TakeOutField, Stored());
	Follow(PutInBar, PutInField, h->CarriedSilver());
	if (BoxIcon >= 0) UiDrawPicPart(BoxIcon, Left + IconLeft, Top + 80, 0, 0, 31, 31);
	if (SilverIcon >= 0) UiDrawPicPart(SilverIcon, Left + 195, Top + 80, 0, 0, 31, 31);
}

void TMoneyBoxForm::BuildCommand(std::uint8_t operation, std::uint8_t box, std::int64_t amount)
{
	Command = std::string { static_cast<char>(operation), static_cast<char>(box) }
	    + net::TBasicConnect::IntToCode(static_cast<std::int32_t>(amount));
}

// ---- The piggy and tiger banks.

TPiggyForm::TPiggyForm(TJarvo_GrBasic *AParent)
    : TMoneyBoxForm(AParent, "Form_Piggy")
{
	ClassText = "TPiggyForm";
	BoxIcon = BoxItemPic(kPiggyBank);
	if (PiggyForm == nullptr) PiggyForm = this;
}

void TPiggyForm::Show()
{
	TJarvo_FixedForm::Show();
	TakeOutField->SetText("0");
	PutInField->SetText("0");
	const char *picture = Mode == 1 ? "Form_Piggy" : Mode == 2 ? "Form_Tiger" : "Form_Purse";
	BoxIcon = BoxItemPic(Mode == 1 ? kPiggyBank : Mode == 2 ? kTigerBank : kPurseItem);
	Setup(picture, (ScreenWidth - 359) / 2, (ScreenHeight - 217) / 2, 359, 217);
}

std::int64_t TPiggyForm::Stored() const
{
	const MoneyHost *h = Money();
	return h->PiggySavings();
}

void TPiggyForm::DepositClick()
{
	MoneyHost *h = Money();
	const std::int64_t amount = PutInAmount();
	if (h->CarriedSilver() < amount) return BoxNotice("Insufficient Silver");
	if (amount + Stored() >= kPiggyLimit) return BoxNotice("Can't store more than 40K silver");
	if (amount <= 0) return BoxNotice("Amount cant be zero");
	BuildCommand(1, UtensilNo, amount);
	h->Send(23, 133, 0);
}

void TPiggyForm::WithdrawClick()
{
	MoneyHost *h = Money();
	const std::int64_t amount = TakeOutAmount();
	if (amount <= 0) return BoxNotice("Amount can't be zero");
	if (h->FreeBagSlots() < SilverSlotsNeeded(amount)) return BoxNotice("Not enough space", 1000);
	BuildCommand(2, UtensilNo, amount);
	h->Send(23, 133, 0);
}

void TPiggyForm::ReceiveSavings(net::BodyReader &Body)
{
	MoneyHost *h = Money();
	if (Body.Length() >= 7) h->SetPiggySavings(Body.I32(3));
}

// ---- The purse.

TPurseForm::TPurseForm(TJarvo_GrBasic *AParent)
    : TMoneyBoxForm(AParent, "Form_Purse")
{
	ClassText = "TPurseForm";
	BoxIcon = BoxItemPic(kPurseItem);
	IconLeft = 30;
	if (PurseForm == nullptr) PurseForm = this;
}

void TPurseForm::Show()
{
	TJarvo_FixedForm::Show();
	TakeOutField->SetText("0");
	PutInField->SetText("0");
	Top = Money()->EquipWindowTop();
	RaisedOnce = 0;
}

std::int64_t TPurseForm::Stored() const
{
	const MoneyHost *h = Money();
	return Slot >= 1 && Slot <= 50 ? h->BagItem(Slot).extraWord : 0;
}

void TPurseForm::DepositClick()
{
	MoneyHost *h = Money();
	const std::int64_t amount = PutInAmount();
	if (amount < 1) return BoxNotice("Amount can't be zero");
	if (h->CarriedSilver() < amount) return BoxNotice("Insufficient Silver");
	if (amount + Stored() >= kPurseLimit) return BoxNotice("Can't store more than 20,000 silver");
	BuildCommand(3, Slot, amount);
	h->Send(23, 140, 0);
}

void TPurseForm::WithdrawClick()
{
	MoneyHost *h = Money();
	const std::int64_t amount = TakeOutAmount();
	if (amount > Stored()) return BoxNotice("Can't take Silver, not space");
	if (amount <= 0) return BoxNotice("Amount cant be zero");
	BuildCommand(2, Slot, amount);
	h->Send(23, 140, 0);
}

} // namespace orvel
