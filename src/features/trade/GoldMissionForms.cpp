// The developer's gold and mission tag windows.
#include "features/trade/GoldMissionForms.h"

#include <cstdint>
#include <limits>

#include "features/trade/MoneyAccountForm.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {

// Two small debug windows whose buttons check the text of their edit boxes and then ask the money
// host to send a request named by a kind and a sub number. The typed numbers are not passed in
// that call: the gold window leaves its amount in a field and the tag window leaves its values in
// its boxes. Each constructor takes its global pointer only while that is free, and each
// destructor gives it up only if it is the holder.
TGoldForm *GoldForm = nullptr;
TMissionForm *MissionForm = nullptr;

namespace {

// Red sits in the low byte and green in the next, so this is 0x00FFFF.
constexpr TColor kDebugYellow = 255 + 256 * 255;

TJarvo_Editor *DebugEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w)
{
	auto *e = new TJarvo_Editor(parent);
	e->Setup("editorBG", x, y, w, 20);
	e->CharFilter = 1;
	e->FontColor = 0xFFFFFF;
	return e;
}

TJarvo_Button *DebugButton(TJarvo_GrBasic *parent, std::string_view pic, std::string_view caption, std::int32_t x,
    std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = new TJarvo_Button(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	b->SetCaption(caption);
	b->SetFontColor(kDebugYellow);
	return b;
}

// Digits of any length with a value the send builder can read (a signed 32-bit one).
bool WholeNumber(std::string_view text)
{
	if (text.empty()) return false;
	std::int64_t value = 0;
	for (char ch : text) {
		if (ch < '0' || ch > '9') return false;
		value = value * 10 + (ch - '0');
		// Tested after each digit, so the 64-bit value cannot overflow however long the text is.
		// 2147483647 passes and 2147483648 fails.
		if (value > std::numeric_limits<std::int32_t>::max()) return false;
	}
	return true;
}

void SendDebug(std::uint8_t kind, std::uint8_t sub)
{
	Money()->Send(kind, sub, 0);
}

} // namespace

TGoldForm::TGoldForm()
{
	ClassText = "TGoldForm";
	Setup("panel15", 300, 80, 200, 100);
	SetBorder(15, 15, 15, 15);
	Visible = false;
	AmountEditor = DebugEditor(this, 10, 35, 80);
	ReduceButton = DebugButton(this, "btn_module_2", "Gold reduced", 100, 30, 71, 20);
	ReduceButton->OnMouseUp = [this] { ReduceClick(); };
	IncreaseButton = DebugButton(this, "btn_module_2", "Incr. money", 100, 60, 71, 20);
	IncreaseButton->OnMouseUp = [this] { IncreaseClick(); };
	if (GoldForm == nullptr) GoldForm = this;
}

TGoldForm::~TGoldForm()
{
	if (GoldForm == this) GoldForm = nullptr;
}

std::int32_t TGoldForm::ReadAmount(std::string_view text) { return AccountAmountOf(text); }

void TGoldForm::IncreaseClick()
{
	// Stored before the send, which carries no amount itself. Refused text gives 0, which
	// overwrites the old amount and stops the send.
	Amount = ReadAmount(AmountEditor->Text);
	if (Amount > 0) SendDebug(26, 1);
}

void TGoldForm::ReduceClick()
{
	Amount = ReadAmount(AmountEditor->Text);
	if (Amount > 0) SendDebug(26, 2);
}

TMissionForm::TMissionForm()
{
	ClassText = "TMissionForm";
	Setup("form_module", 606, 90, 200, 134, true, 0, 0, 200, 180);
	Visible = false;
	TagEditor = DebugEditor(this, 10, 35, 80);
	ValueEditor = DebugEditor(this, 10, 60, 40);
	DeleteButton = DebugButton(this, "btn_module_1", "Delete tag", 100, 30, 80, 30);
	DeleteButton->OnMouseUp = [this] { DeleteClick(); };
	AddButton = DebugButton(this, "btn_module_1", "Add Tag", 100, 60, 80, 30);
	AddButton->OnMouseUp = [this] { AddClick(); };
	if (MissionForm == nullptr) MissionForm = this;
}

TMissionForm::~TMissionForm()
{
	if (MissionForm == this) MissionForm = nullptr;
}

void TMissionForm::AddClick()
{
	// Both boxes must hold a number. Unlike the gold amount, 0 is accepted.
	if (WholeNumber(TagEditor->Text) && WholeNumber(ValueEditor->Text)) SendDebug(24, 1);
}

void TMissionForm::DeleteClick()
{
	if (WholeNumber(TagEditor->Text) && WholeNumber(ValueEditor->Text)) SendDebug(24, 2);
}

} // namespace orvel
