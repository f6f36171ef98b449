// The mill and sally windows of the player's city.
#include "features/village/MillForm.h"

#include <charconv>
#include <cmath>
#include <string>

#include "data/TFBuilding.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Village.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs two small windows of the player's city, one restocking the mill with farms and one sending
// soldiers out on a sally. In both, a two-character edit field holds the chosen number, and the
// arrows, the drawing and the final click all read it back from there. City data and sending go
// through the shared city window host, which can be absent, so it is looked up again for each use.
// Every paint first checks whether a city window may still be open. The mill window closes after
// sending, while the sally window remains.
TMillForm *MillForm = nullptr;
TSimulateForm *SimulateForm = nullptr;

namespace {

constexpr std::uint16_t kFarmField = 140;
constexpr std::int32_t kMillNoticeMs = 1200;
constexpr std::uint8_t kMillCityKind = 92, kRestockSub = 43, kSallySub = 38;

// Null when either the host or its city is absent, so callers need only one test.
TStructManage *MillCity() { return CityWindows() != nullptr ? CityWindows()->City() : nullptr; }

void MillNotice(std::string_view Text)
{
	// Without a host the text is dropped silently.
	if (CityWindowHost *h = CityWindows()) h->Notice(Text, kMillNoticeMs);
}

// The city windows close themselves off the city map, in a battle and under a minigame.
bool CityWindowMayStay()
{
	const CityWindowHost *h = CityWindows();
	return h != nullptr && h->OnCityMap() && !h->PlayerInBattle() && !h->MinigameRunning();
}

TJarvo_FixedButton *MillButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	return b;
}

TJarvo_Editor *CountEditor(TJarvo_GrBasic *Parent, std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H)
{
	auto *e = Make<TJarvo_Editor>(Parent);
	e->Setup({}, X, Y, W, H);
	// Two characters limit typed input to 99, which also keeps the sally count within a single
	// byte.
	e->SetMaxLength(2);
	e->SetAlignment(2);
	e->CharFilter = 1;
	e->SetFontColor(0xFFFFFF);
	// No picture: the field is hit by its rectangle, or no click would reach it.
	HitByRectWithoutPicture(*e);
	return e;
}

// An editor's decimal number; an empty text is 0.
std::int32_t EditorNumber(const TJarvo_Editor *E)
{
	std::int32_t v = 0;
	// Text that does not start with a number leaves v at 0, so bad input reads the same as an
	// empty field.
	if (E != nullptr && !E->Text.empty()) std::from_chars(E->Text.data(), E->Text.data() + E->Text.size(), v);
	return v;
}

const std::string kRestockAtMax = "Farm restock at max" + std::to_string(TMillForm::MaxFarms) + "pcs ";

} // namespace

TMillForm::TMillForm()
{
	ClassText = "TMillForm";
	Setup("Form_StructMill", ScreenWidth / 2 - 80, ScreenHeight / 2 - 83, 161, 166, true, 0, 0, 161, 166);
	PixelHitTest = false;
	Visible = false;
	OkButton = MillButton(this, "Btn_Ok_s", 10, 137, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = MillButton(this, "Btn_Cancel_s", 83, 137, 67, 25);
	CancelButton->OnMouseUp = [this] { CloseForm(); };
	DownButton = MillButton(this, "Btn_ArrowL_12", 33, 74, 17, 17);
	DownButton->OnMouseUp = [this] { DownClick(); };
	UpButton = MillButton(this, "Btn_ArrowR_12", 96, 74, 17, 17);
	UpButton->OnMouseUp = [this] { UpClick(); };
	MaxButton = MillButton(this, "Max", 117, 72, 34, 19);
	MaxButton->OnMouseUp = [this] { MaxClick(); };
	CountEdit = CountEditor(this, 30, 74, 68, 20);
	CountEdit->SetText("0");
}

TMillForm::~TMillForm()
{
	if (MillForm == this) MillForm = nullptr;
}

std::int32_t TMillForm::Count() const { return EditorNumber(CountEdit); }

// The number of farms in stock is kept in the Ore field of the mill's building record. It is 0
// when there is no city, the slot is 0 or no record is found there. The value is a double, and
// UpdateCosts cuts off the fraction for display.
double TMillForm::FarmCount() const
{
	const TStructManage *city = MillCity();
	const rPlacedBuildingRec *r = city != nullptr && Slot != 0 ? city->RecordAt(Slot) : nullptr;
	return r != nullptr ? r->Ore : 0.0;
}

// Asks the city whether its resources cover N farms; with no city the answer is no.
bool TMillForm::CanPay(std::int32_t N) const
{
	const TStructManage *city = MillCity();
	return city != nullptr && city->CheckResources(kFarmField, 1, false, N, true, false);
}

// The count goes back to 0 on every opening, so a number from an earlier visit is not offered
// again.
void TMillForm::Open()
{
	Show();
	CountEdit->SetText("0");
}

void TMillForm::CloseForm() { Hide(); }

// Draw calls this on each frame, so costs follow the typing without any change event. An emptied
// field is refilled with 0 at once. The costs are the unit price times the count: at a unit price
// of 50, a count of 3 gives 150.
void TMillForm::UpdateCosts()
{
	if (CountEdit->Text.empty()) CountEdit->SetText("0");
	const TStructManage *city = MillCity();
	const TFBuilding *table = city != nullptr ? city->Buildings() : nullptr;
	const std::int32_t n = Count();
	GoldCost = table != nullptr ? table->GetBuildingStat(kFarmField, 1, 1) * n : 0;
	OreCost = table != nullptr ? table->GetBuildingStat(kFarmField, 2, 1) * n : 0;
	Farms = static_cast<std::int32_t>(std::trunc(FarmCount()));
}

void TMillForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// While the window is hidden, neither the costs are worked out nor the texts drawn.
	if (!Visible) return;
	UpdateCosts();
	const TPoint at = GetScreenPos();
	UiTextLine(at.X + 102, at.Y + 72, 0, 0xFFFFFF, 0, "Farms: " + std::to_string(Farms));
	UiTextLine(at.X + 57, at.Y + 134, 0, 0xFFFFFF, 0, std::to_string(GoldCost));
	UiTextLine(at.X + 112, at.Y + 134, 0, 0xFFFFFF, 0, std::to_string(OreCost));
}

void TMillForm::Paint(TJarvo_HInputDevice &Input)
{
	// Closing comes before the base paint, so a window that may no longer stay does not take this
	// frame's input.
	if (Visible && !CityWindowMayStay()) {
		CloseForm();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
}

// Checks everything again before sending, because the field can be typed into freely and does not
// depend on the arrows. A battle of the player ends the click silently, while a battle in the city
// gives a notice.
void TMillForm::OkClick()
{
	CityWindowHost *h = CityWindows();
	TStructManage *city = MillCity();
	if (h == nullptr || city == nullptr || h->PlayerInBattle()) return;
	if (city->IsCityInBattle()) {
		MillNotice("Can't use in battle");
		return;
	}
	const std::int32_t n = Count();
	// Stock and order together may reach MaxFarms but not pass it.
	if (n + FarmCount() > MaxFarms) {
		MillNotice(kRestockAtMax);
		return;
	}
	if (!CanPay(n)) return;
	// Send receives only the two codes, not the count, which stays in the edit field; the window
	// is closed after the call.
	h->Send(kMillCityKind, kRestockSub);
	CloseForm();
}

void TMillForm::UpClick()
{
	const std::int32_t n = Count();
	if (!CanPay(n)) return;
	if (n + 1 >= MaxFarms - FarmCount()) {
		MillNotice(kRestockAtMax);
		return;
	}
	CountEdit->SetText(std::to_string(n + 1));
}

void TMillForm::DownClick()
{
	const std::int32_t n = Count();
	if (CanPay(n) && n - 1 >= 1) CountEdit->SetText(std::to_string(n - 1));
}

// Fills in the room left up to MaxFarms. The price is not looked at here; OkClick does that before
// anything is sent.
void TMillForm::MaxClick()
{
	CountEdit->SetText(std::to_string(MaxFarms - static_cast<std::int32_t>(std::trunc(FarmCount()))));
}

TSimulateForm::TSimulateForm()
{
	ClassText = "TSimulateForm";
	Setup("SimulateForm", (ScreenWidth - 209) / 2, (ScreenHeight - 94) / 2, 209, 94, true, 0, 0, 209, 94);
	PixelHitTest = false;
	Visible = false;
	CountEdit = CountEditor(this, 100, 29, 45, 24);
	SallyButton = MillButton(this, "Btn_Sally", 34, 66, 67, 25);
	SallyButton->OnMouseUp = [this] { SallyClick(); };
	CancelButton = MillButton(this, "btn_Cancel_s", 109, 66, 67, 25);
	CancelButton->OnMouseUp = [this] { Hide(); };
	DownButton = MillButton(this, "Btn_ArrowL_12", 42, 33, 17, 17);
	DownButton->OnMouseUp = [this] { DownClick(); };
	UpButton = MillButton(this, "Btn_ArrowR_12", 150, 33, 17, 17);
	UpButton->OnMouseUp = [this] { UpClick(); };
}

TSimulateForm::~TSimulateForm()
{
	if (SimulateForm == this) SimulateForm = nullptr;
}

void TSimulateForm::Show()
{
	// Starts at 1, the smallest count allowed, so the first CorrectCount has nothing to complain
	// about.
	CountEdit->SetText("1");
	TJarvo_FixedForm::Show();
}

// Brings the field into 1 to MaxSoldiers on every drawn frame. An empty field becomes 1 and a
// number too high drops to the maximum, both silently; only a number below 1, such as a typed 0,
// brings a notice.
void TSimulateForm::CorrectCount()
{
	if (CountEdit->Text.empty()) CountEdit->SetText("1");
	const std::int32_t n = EditorNumber(CountEdit);
	if (n > MaxSoldiers) {
		CountEdit->SetText(std::to_string(MaxSoldiers));
	} else if (n < 1) {
		CountEdit->SetText("1");
		MillNotice("Min soldiers 1 ");
	}
}

void TSimulateForm::Draw()
{
	TJarvo_FixedForm::Draw();
	if (Visible) CorrectCount();
}

void TSimulateForm::Paint(TJarvo_HInputDevice &Input)
{
	if (Visible && !CityWindowMayStay()) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
}

// At the maximum the field keeps MaxSoldiers and the player is told the limit.
void TSimulateForm::UpClick()
{
	const std::int32_t n = EditorNumber(CountEdit) + 1;
	if (n < MaxSoldiers + 1) {
		CountEdit->SetText(std::to_string(n));
		return;
	}
	CountEdit->SetText(std::to_string(MaxSoldiers));
	MillNotice("Max soldiers is " + std::to_string(MaxSoldiers));
}

void TSimulateForm::DownClick()
{
	// The count stops at 1 without a notice: from 1 the result is 0, which is written back as 1.
	// An empty field gives -1 and also ends at 1.
	const std::int32_t n = EditorNumber(CountEdit) - 1;
	CountEdit->SetText(std::to_string(n > 0 ? n : 1));
}

// The window stays open: the player may send again.
void TSimulateForm::SallyClick()
{
	// The range is tested again because the text may have changed since the last drawn frame
	// corrected it.
	const std::int32_t n = EditorNumber(CountEdit);
	TStructManage *city = MillCity();
	CityWindowHost *h = CityWindows();
	if (n < 1 || n > MaxSoldiers || city == nullptr || h == nullptr) return;
	// The body is one byte holding the number itself, not its digits: 12 soldiers become the
	// single byte 12. It has to be in place before Send, which is given only the codes.
	city->RequestBody = std::string(1, static_cast<char>(n));
	h->Send(kMillCityKind, kSallySub);
}

} // namespace orvel
