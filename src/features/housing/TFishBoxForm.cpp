// The fish bowl's windows and its answers.
#include "features/housing/TFishBoxForm.h"

#include <string>

#include "features/housing/HousingHost.h"
#include "items/Kestu_UtensilManage.h"
#include "net/BodyReader.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the client side of the fish bowl: buttons and presses send a request, and the visible
// result follows when RevAnswer handles the server's reply. One exception is a discarded kind,
// which OkClick removes from the local list at once. RevAnswer also opens the buy window, which
// reads the bowl's kind list through the FishBoxForm pointer. Movement, feeding and bubbles
// advance by one step per Paint while the bowl is visible. Each window takes its global pointer
// only if that is still null and clears it only if it points to itself, so a second instance never
// displaces the first.
TFishBoxForm *FishBoxForm = nullptr;
TFishBuyForm *FishBuyForm = nullptr;
TFishAnnotate *FishAnnotate = nullptr;

namespace {

constexpr std::int32_t kFishScreenW = 800, kFishScreenH = 600;
constexpr std::int32_t kFishBuyW = 243, kFishBuyH = 252;
constexpr std::uint8_t kFishItems = 23;
constexpr std::uint8_t kFishFeed = 97, kFishRequest = 98;

void FishNotice(std::string_view text, int ms)
{
	if (HousingHost *h = HousingWindows().Host) h->Notice(text, ms);
}

void FishSend(std::uint8_t sub)
{
	if (HousingHost *h = HousingWindows().Host) h->Send(kFishItems, sub, 0);
}

std::int32_t LoadFishIcon(std::string_view name)
{
	std::int32_t pic = UiPicIndex(name);
	if (pic == -1) pic = UiPicIndex(name);
	return pic;
}

void DrawFishCount(std::int32_t icon, std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty,
    std::int32_t width, std::int32_t value)
{
	UiDrawPicPart(icon, x, y, 0, 0, 30, 30);
	UiTextBox(tx, ty, 0, 0, 0xFFFFFF, width, 15, std::to_string(value));
}

} // namespace

// Kinds index the table directly: kind 3 costs 50, kind 5 costs 10 and kind 7 costs 150. The range
// check comes before the lookup, so -1 or 8 gives 0 and never reads outside the eight entries.
std::int32_t FishPrice(std::int32_t kind)
{
	static constexpr std::int32_t kPrices[8] { 0, 0, 0, 50, 60, 10, 100, 150 };
	return kind >= 0 && kind <= 7 ? kPrices[kind] : 0;
}

TFishBoxForm::TFishBoxForm()
{
	ClassText = "TFishBoxForm";
	const std::int32_t pic = LoadFishIcon("fishbow");
	// Without the picture the window falls back to 560 by 360, which the centring below puts at
	// (120, 120). The close button is placed from the same width.
	const std::int32_t w = pic >= 0 ? UiPicWidth(pic) : 560, h = pic >= 0 ? UiPicHeight(pic) : 360;
	Setup("fishbow", (kFishScreenW - w) / 2, (kFishScreenH - h) / 2, w, h);
	KeepHouseWindowEdges(*this);
	Visible = false;
	CloseButton = HousingButton(this, "Btn_Minimize_1", w - 17, 5, 18, 18);
	CloseButton->Hint = "Close";
	CloseButton->OnMouseUp = [this] { Hide(); };
	AddFishButton = HousingButton(this, "Btn_AddFish", 405, 330, 30, 16);
	AddFishButton->Hint = "Buy Fish";
	// The click only asks. The buy window opens later, from RevAnswer, on code 8 for buying or
	// code 10 for discarding.
	AddFishButton->OnMouseUp = [this] { Request(3); };
	DelFishButton = HousingButton(this, "Btn_DelFish", 360, 323, 30, 28);
	DelFishButton->Hint = "Discard";
	DelFishButton->OnMouseUp = [this] { Request(4); };
	HelpButton = HousingButton(this, "query", 315, 323, 27, 27);
	HelpButton->Hint = "Desc";
	HelpButton->OnMouseUp = [] {
		if (FishAnnotate != nullptr) FishAnnotate->Show();
	};
	FoodIcon = LoadFishIcon("2821");
	CoinIcon = LoadFishIcon("GdMoney2");
	Bubbles = MakeFishBowlBubbles();
	Food.Report = [this](std::uint8_t mode, std::int32_t fish) { Request(mode, fish); };
	if (FishBoxForm == nullptr) FishBoxForm = this;
}

TFishBoxForm::~TFishBoxForm()
{
	if (FishBoxForm == this) FishBoxForm = nullptr;
}

bool TFishBoxForm::OwnerAtHome() const
{
	// All three must hold: a host, a utensil manager, and an owner id equal to the player's. With
	// no context set, the player counts as a visitor.
	const HousingContext &c = HousingWindows();
	return c.Host != nullptr && c.Utensils != nullptr && c.Utensils->OwnerId == c.Host->PlayerId();
}

void TFishBoxForm::OpenFromFurniture()
{
	Food.ClearAll();
	Show();
}

void TFishBoxForm::Request(std::uint8_t mode, std::int32_t param)
{
	// Mode and parameter are stored before the send because FishSend passes only the sub-code. A
	// negative param leaves FishParam at its previous value, so Request(3) after buying kind 5
	// still has 5 there.
	FishMode = mode;
	if (param >= 0) FishParam = static_cast<std::uint8_t>(param);
	FishSend(kFishRequest);
}

void TFishBoxForm::Draw()
{
	if (!Visible) return;
	TJarvo_GrBasic::Draw();
	const TPoint at = GetScreenPos();
	Fishes.DrawAll(at.X, at.Y, Width);
	Food.DrawAll(at.X, at.Y, Width, Height);
	Bubbles->DrawAll(at.X, at.Y);
	// Ownership is looked up again on each draw, so the buy and discard buttons follow it.
	// Visitors see neither the buttons nor the food and coin counts.
	const bool owner = OwnerAtHome();
	AddFishButton->Visible = DelFishButton->Visible = owner;
	if (!owner) return;
	if (FoodCount > 0) DrawFishCount(FoodIcon, at.X + 494, at.Y + 321, at.X + 515, at.Y + 340, Width, FoodCount);
	DrawFishCount(CoinIcon, at.X + 452, at.Y + 320, at.X + 480, at.Y + 340, Width, FishCoins);
}

void TFishBoxForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (Visible) StepSimulation();
}

void TFishBoxForm::StepSimulation()
{
	// Fish and pellets move first, so that the search for food and the eating check both work on
	// this frame's positions.
	Fishes.MoveAll();
	Food.StepAll();
	Bubbles->StepAll();
	Fishes.SeekFood(Food);
	Fishes.CheckEating(Food);
}

void TFishBoxForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseDown(Shift, X, Y);
	// A press counts only while the server has armed feeding. The pellet is not dropped here:
	// DropX waits for answer code 2.
	if (FeedArmed != 1) return;
	FishMode = 2;
	DropX = X;
	FishSend(kFishFeed);
}

void TFishBoxForm::RevAnswer(net::BodyReader &body)
{
	// Byte 2 selects the answer, and the later bytes change place with it: coins are in byte 4 for
	// code 6 but in byte 3 for codes 7 and 11, and food is in byte 3 for codes 2 and 5 but in byte
	// 4 for code 11.
	switch (body.U8(2)) {
	case 1:
		FeedArmed = 1;
		break;
	case 2: {
		FoodCount = body.U8(3);
		// The stored press is turned into a position within the bowl by taking off the window's
		// left edge: a press at 400 with the window at 120 drops at 280. Feeding stays armed until
		// code 3.
		Food.DropFood(DropX - GetScreenPos().X);
		if (HousingHost *h = HousingWindows().Host) h->PlaySound("sound\\9911.wav");
		break;
	}
	case 3:
		FeedArmed = 0;
		break;
	case 4:
		FishNotice("Can't use food", 1000);
		break;
	case 5:
		FeedArmed = 1;
		FoodCount = body.U8(3);
		FishNotice("Fish food added", 1000);
		break;
	case 6:
		FishCoins = body.U8(4);
		Fishes.AddFish(body.U8(3));
		break;
	case 7:
		FishCoins = body.U8(3);
		break;
	case 8:
		if (FishBuyForm != nullptr) FishBuyForm->OpenBeside(*this, 1);
		break;
	case 9: {
		// The kind byte is put back in front of the payload, because the list is loaded from the
		// body with that byte included.
		std::string whole(1, static_cast<char>(body.Kind()));
		whole += body.Payload();
		Fishes.LoadFishList(whole);
		break;
	}
	case 10:
		if (FishBuyForm != nullptr) FishBuyForm->OpenBeside(*this, 2);
		break;
	case 11:
		FishCoins = body.U8(3);
		FoodCount = body.U8(4);
		Show();
		break;
	case 12:
		FishNotice("Fish tank full", 1000);
		break;
	default:
		break;
	}
}

std::string DescribeFishBowl()
{
	const TFishBoxForm *b = FishBoxForm;
	// A missing or hidden bowl gives an empty string, not a line with zeros.
	if (b == nullptr || !b->Visible) return {};
	std::string out = "fish-bowl armed " + std::to_string(b->FeedArmed) + " food " + std::to_string(b->FoodCount)
	    + " coins " + std::to_string(b->FishCoins) + " pellets " + std::to_string(b->Food.ActiveCount()) + " kinds";
	for (const std::string &k : b->Fishes.KindList)
		out += " " + k;
	out += "\n";
	// Holders are numbered from 1, so entry 0 is skipped; empty holders are left out.
	for (std::size_t h = 1; h < b->Fishes.Fish.size(); ++h)
		if (const TFish &f = b->Fishes.Fish[h]; f.Alive != 0)
			out += "fish " + std::to_string(h) + (f.Diver != 0 ? " diver" : "") + "\n";
	return out;
}

TFishBuyForm::TFishBuyForm()
{
	ClassText = "TFishBuyForm";
	Setup("FormBuyFish", 0, 0, kFishBuyW, kFishBuyH);
	Visible = false;
	CloseSmallButton = HousingButton(this, "Btn_Close_S_1", 191, 26, 18, 18);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	OkButton = HousingButton(this, "Btn_ok_1", 54, 210, 56, 20);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CloseButton = HousingButton(this, "Btn_Close_1", 130, 210, 56, 20);
	CloseButton->OnMouseUp = [this] { Hide(); };
	PrevButton = HousingButton(this, "Arrow_L3", 28, 130, 21, 21);
	PrevButton->OnMouseUp = [this] { PrevClick(); };
	NextButton = HousingButton(this, "Arrow_R3", 191, 130, 21, 21);
	NextButton->OnMouseUp = [this] { NextClick(); };
	// A temporary manager is built only to read the picture of each kind. Preview 0 gets a
	// position but no picture.
	const TFishManage fishes;
	for (std::size_t k = 0; k < Previews.size(); ++k) {
		if (k >= 1) Previews[k].Init(fishes.KindPictures[k]);
		Previews[k].X = 100;
		Previews[k].Y = 150;
	}
	if (FishBuyForm == nullptr) FishBuyForm = this;
}

TFishBuyForm::~TFishBuyForm()
{
	if (FishBuyForm == this) FishBuyForm = nullptr;
}

void TFishBuyForm::KindFromList()
{
	// Without a bowl this binds to an empty temporary, which the const reference keeps alive. The
	// range check then returns and BuyKind keeps its old value.
	const std::vector<std::string> &kinds = FishBoxForm != nullptr ? FishBoxForm->Fishes.KindList : std::vector<std::string> {};
	if (KindIndex < 0 || static_cast<std::size_t>(KindIndex) >= kinds.size()) return;
	BuyKind = std::stoi(kinds[static_cast<std::size_t>(KindIndex)]);
}

void TFishBuyForm::OpenBeside(TFishBoxForm &bowl, std::uint8_t mode)
{
	// Nothing to discard: no window.
	if (mode == 2 && bowl.Fishes.KindList.empty()) return;
	BuyMode = mode;
	// The window goes left of the bowl if its 243 pixels fit there, otherwise to the right.
	Left = bowl.Left - kFishBuyW >= 0 ? bowl.Left - kFishBuyW : bowl.Left + bowl.Width;
	// Past the screen edge both windows shift by the same amount, so they stay side by side. For a
	// bowl 400 wide at 240, Left is 640 and the right edge 883; the shift of 103 leaves this
	// window at 537, ending at 780, and the bowl at 137.
	if (Left + kFishBuyW >= kFishScreenW) {
		const std::int32_t shift = Left + kFishBuyW - 780;
		Left -= shift;
		bowl.Left -= shift;
	}
	Top = bowl.Top;
	if (mode == 1) {
		Setup("FormBuyFish", Left, Top, kFishBuyW, kFishBuyH);
		BuyKind = 3;
	} else {
		Setup("FormDelFish", Left, Top, kFishBuyW, kFishBuyH);
		// The index may be left over from an earlier list, so discarding starts again at the first
		// kind, and KindFromList brings BuyKind into line with it.
		KindIndex = 0;
		KindFromList();
	}
	Show();
	SetActive(true);
}

void TFishBuyForm::PrevClick()
{
	if (BuyMode == 1) {
		--BuyKind;
		// Only kinds 3 to 7 are for sale, so stepping back from 3 gives 2 and wraps to 7. In
		// discard mode the arrows wrap over the kind list instead.
		if (BuyKind < 3 || BuyKind > 7) BuyKind = 7;
		return;
	}
	const std::size_t count = FishBoxForm != nullptr ? FishBoxForm->Fishes.KindList.size() : 0;
	if (count == 0) return;
	--KindIndex;
	if (KindIndex < 0) KindIndex = static_cast<std::int32_t>(count) - 1;
	KindFromList();
}

void TFishBuyForm::NextClick()
{
	if (BuyMode == 1) {
		++BuyKind;
		if (BuyKind >= 8 || BuyKind < 3) BuyKind = 3;
		return;
	}
	const std::size_t count = FishBoxForm != nullptr ? FishBoxForm->Fishes.KindList.size() : 0;
	if (count == 0) return;
	++KindIndex;
	if (KindIndex >= static_cast<std::int32_t>(count)) KindIndex = 0;
	KindFromList();
}

void TFishBuyForm::OkClick()
{
	if (FishBoxForm == nullptr) return;
	// Buying leaves the window open, so the same kind can be bought again.
	if (BuyMode == 1) return FishBoxForm->Request(2, BuyKind);
	std::vector<std::string> &kinds = FishBoxForm->Fishes.KindList;
	if (KindIndex < 0 || static_cast<std::size_t>(KindIndex) >= kinds.size()) return Hide();
	// Only the entry at KindIndex goes, even if the same kind is listed twice. BuyKind was parsed
	// from it earlier and still names that kind for the request below.
	kinds.erase(kinds.begin() + KindIndex);
	FishBoxForm->Request(5, BuyKind);
	Hide();
}

void TFishBuyForm::Draw()
{
	if (!Visible) return;
	TJarvo_GrBasic::Draw();
	const TPoint at = GetScreenPos();
	if (BuyKind >= 0 && BuyKind <= 7) {
		TFish &preview = Previews[static_cast<std::size_t>(BuyKind)];
		// Narrow fish are moved 15 pixels to the right: a frame 39 wide halves to 19 and is moved,
		// one 40 wide halves to 20 and is not.
		const std::int32_t s = preview.FrameWidth / 2 < 20 ? 15 : 0;
		preview.Draw(at.X - 5 + s, at.Y - 30, 10000);
	}
	if (BuyMode != 1) return;
	const std::int32_t coin = FishBoxForm != nullptr ? FishBoxForm->CoinIcon : -1;
	UiDrawPicPart(coin, at.X + 90, at.Y + 160, 0, 0, 30, 30);
	UiTextBox(at.X + 120, at.Y + 170, 0, 0, FontColor, Width, 15, std::to_string(FishPrice(BuyKind)));
}

TFishAnnotate::TFishAnnotate()
{
	ClassText = "TFishAnnotate";
	Setup("Fishbowl_Explan_Form", (kFishScreenW - 349) / 2, (kFishScreenH - 509) / 2, 349, 509);
	Visible = false;
	CloseSmallButton = HousingButton(this, "Btn_Close_S_1", 299, 26, 18, 18);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = HousingButton(this, "Btn_Close_1", 145, 456, 56, 20);
	CloseButton->OnMouseUp = [this] { Hide(); };
	if (FishAnnotate == nullptr) FishAnnotate = this;
}

TFishAnnotate::~TFishAnnotate()
{
	if (FishAnnotate == this) FishAnnotate = nullptr;
}

} // namespace orvel
