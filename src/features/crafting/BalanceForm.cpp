// The HP/SP transfusion window.
#include "features/crafting/BalanceForm.h"

#include "base/Installed.h"
#include <charconv>
#include <limits>

#include "data/TFItem.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_ThingManage.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the player's red and blue stores and asks the server to pour part of one into the other at
// half value. Each Draw runs SyncAmounts, which brings sliders, amounts and gains into line with
// the stores read from the host. Convert checks the chosen amount, fills Request and sends, but
// leaves the stores alone; they change when RevBalance passes the reply's numbers to the host, and
// the next draw shows them. The open calls set Source before Show, and Hide clears it again.
TBalanceForm *BalanceForm = nullptr;

namespace {

base::Installed<BalanceHost> gBalanceHost { "BalanceHost" };

constexpr std::int32_t kBalanceWidth = 359, kBalanceHeight = 242;

TJarvo_Editor *BalanceEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, bool editable)
{
	auto *e = new TJarvo_Editor(parent);
	e->Setup("", x, y, 80, 20);
	// No picture of its own: hit by its rectangle.
	e->PixelHitTest = false;
	e->Alignment = 2;
	e->FontColor = 0xFFFFFF;
	e->ReadOnly = !editable;
	if (editable) {
		e->CharFilter = 1;
		// Eight digits reach 99999999, beyond the store ceiling of 50000000 yet well inside 32
		// bits.
		e->MaxLength = 8;
		e->MaxLengthOn = true;
	}
	e->SetText("0");
	return e;
}

TJarvo_ScrollButton *BalanceSlider(TJarvo_GrBasic *parent, std::int32_t x)
{
	auto *s = new TJarvo_ScrollButton(parent);
	s->Vertical = false;
	s->Setup("rail_w4", x, 154, 96, 4);
	s->SetThumbPicture("bar_w3", 0, 0, 130, 12);
	s->SetCapSizes(10, 12);
	// A starting range only: SyncAmounts sets the maximum from the store before the form is drawn.
	s->SetRange(20, 1);
	return s;
}

// An empty or unreadable amount reads 0.
std::int32_t AmountOf(const TJarvo_Editor &e)
{
	std::int32_t v = 0;
	const std::string &t = e.Text;
	const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
	// The whole text must be a number: "12a" gives 0 rather than 12, and so do a negative value
	// and one too large for 32 bits.
	return ec == std::errc() && end == t.data() + t.size() && v >= 0 ? v : 0;
}

std::int32_t StoreOf(bool red)
{
	return red ? gBalanceHost.Get().RedStore() : gBalanceHost.Get().BlueStore();
}

} // namespace

void SetBalanceHost(BalanceHost *host) { gBalanceHost.Set(host); }

TBalanceForm::TBalanceForm()
{
	ClassText = "TBalanceForm";
	Setup("Form_Balance", (ScreenWidth - kBalanceWidth) / 2, (ScreenHeight - kBalanceHeight) / 2, kBalanceWidth,
	    kBalanceHeight);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = CraftButton(this, "Btn_Close_S_1", 337, 23, 17, 17);
	CloseButton = CraftButton(this, "Btn_Close_1", 138, 213, 88, 25);
	for (TJarvo_FixedButton *b : { CloseSmallButton, CloseButton }) b->OnMouseUp = [this] { Hide(); };
	BlueSlider = BalanceSlider(this, 56);
	RedSlider = BalanceSlider(this, 218);
	BlueStoreEdit = BalanceEditor(this, 80, 89, false);
	RedStoreEdit = BalanceEditor(this, 240, 89, false);
	BlueAmountEdit = BalanceEditor(this, 80, 121, true);
	RedAmountEdit = BalanceEditor(this, 240, 121, true);
	BlueDecButton = CraftButton(this, "btn_Dec_1", 41, 145, 13, 23);
	BlueAddButton = CraftButton(this, "btn_Add_1", 154, 145, 13, 23);
	RedDecButton = CraftButton(this, "btn_Dec_1", 203, 145, 13, 23);
	RedAddButton = CraftButton(this, "btn_Add_1", 316, 145, 13, 23);
	BlueDecButton->OnMouseUp = [this] { BlueDecClick(); };
	BlueAddButton->OnMouseUp = [this] { BlueAddClick(); };
	RedDecButton->OnMouseUp = [this] { RedDecClick(); };
	RedAddButton->OnMouseUp = [this] { RedAddClick(); };
	ToHpButton = CraftButton(this, "btn_HP", 165, 115, 32, 19);
	ToHpButton->SetHint("Convert to HP");
	ToHpButton->OnMouseUp = [this] { ConvertToHp(); };
	ToSpButton = CraftButton(this, "btn_SP", 165, 133, 32, 19);
	ToSpButton->SetHint("Convert to SP");
	ToSpButton->OnMouseUp = [this] { ConvertToSp(); };
	BlueGainEdit = BalanceEditor(this, 80, 167, false);
	RedGainEdit = BalanceEditor(this, 240, 167, false);
	if (const TFItem *items = CraftItems()) {
		// An item missing from the table leaves its picture at -1, which Draw skips.
		if (items->IndexOfId(kBlueBottleItem) != 0) BlueBottlePic = items->GetItemPicIndex(kBlueBottleItem);
		if (items->IndexOfId(kRedBottleItem) != 0) RedBottlePic = items->GetItemPicIndex(kRedBottleItem);
	}
	BalanceForm = this;
}

TBalanceForm::~TBalanceForm()
{
	// Cleared only while it still points here, so destroying an older window does not drop a newer
	// one's pointer.
	if (BalanceForm == this) BalanceForm = nullptr;
}

void TBalanceForm::OpenWithTool()
{
	// The refusal comes before any field is touched, so a call in battle leaves the window's state
	// unchanged.
	if (CraftPlayerInBattle()) return CraftNotice("Can't use in battle", 2000);
	RaisedOnce = 0;
	Source = 1;
	Show();
}

void TBalanceForm::OpenFromBag()
{
	Source = 1;
	Show();
}

void TBalanceForm::OpenAtFurniture(int utensilNo)
{
	Source = 0;
	// Numbers that do not fit a byte become 0; a bare cast would turn 257 into utensil 1.
	UtensilNo = static_cast<std::uint8_t>(utensilNo >= 0 && utensilNo <= 255 ? utensilNo : 0);
	Show();
}

void TBalanceForm::Show()
{
	TJarvo_Form::Show();
	BlueAmountEdit->SetText("0");
	RedAmountEdit->SetText("0");
}

void TBalanceForm::Hide()
{
	TJarvo_Form::Hide();
	BlueAmountEdit->SetText("0");
	RedAmountEdit->SetText("0");
	UtensilNo = 0;
	Source = 0;
}

void TBalanceForm::SyncAmounts()
{
	const std::int32_t red = StoreOf(true), blue = StoreOf(false);
	// The stores are the server's numbers: one past the largest stays the largest.
	const auto pastStore
	    = [](std::int32_t store) { return store < std::numeric_limits<std::int32_t>::max() ? store + 1 : store; };
	// The maximums are set before the positions below, so that a slider is not placed against the
	// range of an older store.
	RedSlider->SetMax(pastStore(red));
	BlueSlider->SetMax(pastStore(blue));
	RedStoreEdit->SetText(std::to_string(red));
	BlueStoreEdit->SetText(std::to_string(blue));
	const auto side = [](TJarvo_ScrollButton &slider, TJarvo_Editor &amount, std::int32_t store) {
		if (amount.Text.empty()) amount.SetText("0");
		// During a drag the thumb leads and the text follows. Returning here keeps the old text
		// from pulling the thumb back; at other times the text leads and the slider follows.
		if (slider.ThumbDragging) return amount.SetText(std::to_string(slider.Position));
		// With a store of 300, a typed 500 becomes 300 before the slider is moved to it.
		if (AmountOf(amount) > store) amount.SetText(std::to_string(store));
		slider.SetPosition(AmountOf(amount));
	};
	side(*BlueSlider, *BlueAmountEdit, blue);
	side(*RedSlider, *RedAmountEdit, red);
	// The gains cross over: blue spent appears as red gained. Halving drops the odd unit, so 101
	// blue shows 50 red.
	RedGainEdit->SetText(std::to_string(AmountOf(*BlueAmountEdit) / 2));
	BlueGainEdit->SetText(std::to_string(AmountOf(*RedAmountEdit) / 2));
}

void TBalanceForm::Draw()
{
	// Runs before the form is drawn, so the frame shows the current stores.
	SyncAmounts();
	TJarvo_Form::Draw();
	if (BlueBottlePic != -1) UiDrawPicPart(BlueBottlePic, Left + 38, Top + 78, 0, 0, 31, 31);
	if (RedBottlePic != -1) UiDrawPicPart(RedBottlePic, Left + 195, Top + 78, 0, 0, 31, 31);
}

void TBalanceForm::Step(TJarvo_ScrollButton &slider, TJarvo_Editor &amount, int by)
{
	if (by > 0 && slider.Position < slider.Max) slider.SetPosition(slider.Position + 1);
	if (by < 0 && slider.Position > 0) slider.SetPosition(slider.Position - 1);
	// The text must be rewritten with the step, or the next SyncAmounts would move the slider back
	// to the old amount.
	amount.SetText(std::to_string(slider.Position));
}

void TBalanceForm::Convert(bool toHp)
{
	// Pouring to HP spends the blue amount and pouring to SP the red one. The checks below run in
	// order, and the first that fails shows its notice and ends the call with Request untouched.
	const std::int32_t n = AmountOf(toHp ? *BlueAmountEdit : *RedAmountEdit);
	if (CraftPlayerInBattle()) return CraftNotice("Can't use in battle", 1200);
	// An amount of 1 would halve to 0 and yield nothing.
	if (n <= 1) return CraftNotice("Enter at least 2", 1200);
	TThingManage *things = CraftThings();
	// Both bottles must be found, whichever way the transfusion goes.
	if (things == nullptr || things->FindItemSlot(kRedBottleItem, false, 1) == 0
	    || things->FindItemSlot(kBlueBottleItem, false, 1) == 0)
		return CraftNotice("To transfuse HP and SP Empty Bottles needed", 1500);
	const std::int32_t from = StoreOf(!toHp), to = StoreOf(toHp);
	// Checked against the store as it is now, since it may have changed after the last draw cut
	// the amount.
	if (n > from) return CraftNotice(toHp ? "No transfusion tool" : "Lack of amount in Red", 1200);
	// 64 bits: a store near the top plus half an amount must not wrap.
	if (static_cast<std::int64_t>(to) + n / 2 > kTransfusionStoreMax) return CraftNotice("Empty bottle at max", 1200);
	// Six bytes: the direction (1 to HP, 2 to SP), the amount with its low byte first, and Source.
	// An amount of 1000 goes as E8 03 00 00; building the string from a list keeps those zero
	// bytes.
	Request = { static_cast<char>(toHp ? 1 : 2), static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
		static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF), static_cast<char>(Source) };
	CraftSend(23, 169, 0);
}

void TBalanceForm::RevBalance(net::BodyReader &body)
{
	// A short body would read as empty stores: it is dropped.
	if (body.Length() < 10) return;
	// Red takes bytes 2 to 5 and blue bytes 6 to 9, hence the minimum length of 10.
	const std::int32_t red = body.I32(2), blue = body.I32(6);
	gBalanceHost.Get().SetStores(red, blue);
}

std::string TBalanceForm::Describe() const
{
	// The stores are listed red first, but the amounts and slider maximums blue first.
	return "balance red " + std::to_string(StoreOf(true)) + " blue " + std::to_string(StoreOf(false)) + " amounts "
	    + BlueAmountEdit->Text + "/" + RedAmountEdit->Text + " source " + std::to_string(Source) + " sliders "
	    + std::to_string(BlueSlider->Max) + "/" + std::to_string(RedSlider->Max);
}

} // namespace orvel
