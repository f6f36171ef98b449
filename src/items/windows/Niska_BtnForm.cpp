// The puppet box's request holder and button strip.
#include "items/windows/Niska_BtnForm.h"

#include <algorithm>

#include "data/TFItem.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"

namespace orvel {

// Two forms work together to send puppet box requests and gold exchanges. The strip is opened with
// a mode, and its action button either has the puppet form ask for storage or sends the exchange
// for the remembered slot itself, then hides the strip. Each request is written into the form's
// Request string before the send, because the send call passes only numbers. The stored count
// received from the server decides whether a storage request goes out at all.
TPuppetStoreForm *PuppetStoreForm = nullptr;
TNiska_BtnForm *PuppetButtonForm = nullptr;

namespace {

void PuppetNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

} // namespace

int ExchangeGoldValue(std::uint16_t itemId)
{
	switch (TFItem::GetItem30275Variant(itemId)) {
	case 1:
		return 100;
	case 2:
		return 10;
	case 3:
		return 1;
	default:
		return 0;
	}
}

TPuppetStoreForm::TPuppetStoreForm()
{
	ClassText = "TPuppetStoreForm";
	Visible = false;
}

TPuppetStoreForm::~TPuppetStoreForm()
{
	if (PuppetStoreForm == this) PuppetStoreForm = nullptr;
}

void TPuppetStoreForm::SendRequest()
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(23, 172, 0);
}

void TPuppetStoreForm::StorePuppets()
{
	// The test uses the last count received: at 39,999 a request still goes out, at 40,000 only
	// the notice appears.
	if (StoredCount >= kPuppetBoxLimit) return PuppetNotice("Puppet box full", 1500);
	// This request is the single byte 2. PuppetMovedOnBox writes 1 followed by the slot byte
	// instead.
	Request = std::string(1, '\x02');
	SendRequest();
}

void TPuppetStoreForm::PuppetMovedOnBox(int slot)
{
	if (StoredCount >= kPuppetBoxLimit) return PuppetNotice("Puppet box full", 2000);
	Request = std::string { '\x01', static_cast<char>(slot) };
	SendRequest();
}

void TPuppetStoreForm::RevCount(net::BodyReader &body)
{
	// A received 50,000 is held as 40,000.
	StoredCount = std::min<std::uint16_t>(body.U16(2), kPuppetBoxLimit);
}

TNiska_BtnForm::TNiska_BtnForm()
{
	ClassText = "TNiska_BtnForm";
	Setup("", 0, 0, 0, 0);
	Visible = false;
	ActionButton = new TJarvo_FixedButton(this);
	ActionButton->Setup("", 0, 0, 88, 25, true, 0, 0, 88, 25);
	ActionButton->OnMouseUp = [this] { ActionClick(); };
	CancelButton = new TJarvo_FixedButton(this);
	CancelButton->Setup("Btn_Cancel_1", 0, 25, 88, 25, true, 0, 0, 88, 25);
	CancelButton->OnMouseUp = [this] { CancelClick(); };
}

TNiska_BtnForm::~TNiska_BtnForm()
{
	if (PuppetButtonForm == this) PuppetButtonForm = nullptr;
}

void TNiska_BtnForm::OpenAt(std::uint8_t mode, int slot, std::int32_t x, std::int32_t y)
{
	Mode = mode;
	// The slot matters only for an exchange. In mode 1 it keeps the 0 that Hide left.
	if (mode == 2) Slot = static_cast<std::uint8_t>(slot);
	// The buttons are 25 high, so these offsets make them touch: with y at 200 the first covers
	// 180 to 205 and the second starts at 205.
	ActionButton->SetPosition(x + 10, y - 20);
	CancelButton->SetPosition(x + 10, y + 5);
	Show();
}

void TNiska_BtnForm::Show()
{
	// Setup takes a full rectangle, so the button's own Left and Top are passed back in to keep
	// the place OpenAt gave it.
	if (Mode == 1)
		ActionButton->Setup("Btn_StorePuppet", ActionButton->Left, ActionButton->Top, 88, 25, true, 0, 0, 88, 25);
	if (Mode == 2)
		ActionButton->Setup("Btn_ExchangeGold", ActionButton->Left, ActionButton->Top, 88, 25, true, 0, 0, 88, 25);
	TJarvo_FixedForm::Show();
}

void TNiska_BtnForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// Slot 0 fails the range check in ExchangeGold, so a closed strip leaves no slot behind that
	// could be exchanged.
	Slot = 0;
	Request.clear();
}

void TNiska_BtnForm::ActionClick()
{
	if (Mode == 1 && PuppetStoreForm != nullptr) PuppetStoreForm->StorePuppets();
	if (Mode == 2) ExchangeGold();
	// This has to come last, since Hide zeroes the Slot that ExchangeGold reads.
	Hide();
}

void TNiska_BtnForm::ExchangeGold()
{
	const ItemWindowContext &c = ItemWindows();
	const StoreWindowHost *s = StoreHost();
	if (c.Lists == nullptr || c.Host == nullptr || Slot < 1 || Slot > 50) return;
	const int value = ExchangeGoldValue(c.Lists->Bag(Slot).ItemId);
	// The sum is formed in 64 bits so that it cannot overflow before the comparison.
	if (static_cast<std::int64_t>(s->Player().Gold) + value > kCarriedGoldMax)
		return PuppetNotice("Carried gold at max", 1500);
	Request = std::string(1, static_cast<char>(Slot));
	c.Host->Send(23, 174, 0);
}

} // namespace orvel
