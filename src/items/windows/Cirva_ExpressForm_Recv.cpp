// The status window's express delivery messages.
#include <string>

#include "data/TFItem.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Caps the text at n characters and returns shorter text as it is. The notices below nest it, so
// that a long player or partner name is shortened before the fixed words are added.
std::string Cut(std::string text, std::size_t n)
{
	if (text.size() > n) text.resize(n);
	return text;
}

// Does nothing while the item windows have no host, so the handlers can call it without a check of
// their own.
void DeliveryNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

// Gives an empty name while the item table is not set; the message text is then built without it.
std::string ItemName(std::uint16_t id)
{
	const TFItem *items = ItemWindows().Items;
	return items != nullptr ? items->GetItemName(id) : std::string {};
}

} // namespace

void RevPartnerDelivery(net::BodyReader &body)
{
	StoreWindowHost *s = StoreHost();
	const std::int32_t id = body.I32(2);
	const std::uint8_t state = body.U8(6);
	std::string name;
	// A partner id that gives no name drops the message here, before the delivering flag or the
	// form is touched.
	if (!s->PartnerName(id, name)) return;
	TCirva_ExpressForm *form = Cirva_ExpressForm;
	switch (state) {
	case 1:
		s->SetDelivering(true);
		// The inner cut leaves 18 characters for the name and its space, and the outer one bounds
		// the whole notice. A 20-letter name becomes 18 letters without the space, and
		// "delivering" makes 28, within the 30.
		DeliveryNotice(Cut(Cut(name + " ", 18) + "delivering", 30), 1500);
		if (form != nullptr) {
			form->Cancelled = 0;
			form->RemarkSendItems();
			form->Courier.Walking = 1;
		}
		return;
	case 2:
		s->SetDelivering(false);
		// Cancelled picks the word, so this has to run before the reset below; otherwise a stopped
		// delivery would be announced as finished.
		DeliveryNotice(
		    Cut(Cut(name + " ", 18) + (form != nullptr && form->Cancelled != 0 ? "stopped" : "finished"), 26), 1500);
		if (form != nullptr) {
			form->Cancelled = 0;
			form->ClearSendList2();
			form->Courier.Walking = 0;
		}
		return;
	// State 3 only empties the send list: it gives no notice and leaves the delivering flag,
	// Cancelled and the courier's Walking as they were.
	case 3:
		if (form != nullptr) form->ClearSendList2();
		return;
	default:
		return;
	}
}

void RevDeliveryFailed(net::BodyReader &body)
{
	constexpr const char *kReasons[] { "", "Delivery canceled", "Player gone offline", "No space in target inventory",
		"Operation cancelled", "Cant send in dungeon", "Can't send, wrong data", "Target uses mini-game" };
	const int reason = body.U8(2);
	// Keeps the index inside the table of eight; entry 0 is a filler, so that the reason byte can
	// be used as the index directly.
	if (reason < 1 || reason > 7) return;
	// Only reason 1 reads an item id from the message; the others use the fixed text alone.
	if (reason == 1) return DeliveryNotice(ItemName(body.U16(3)) + kReasons[1], 1500);
	DeliveryNotice(kReasons[reason], 1500);
}

void RevDeliveryDone(net::BodyReader &body)
{
	StoreWindowHost *s = StoreHost();
	const int direction = body.U8(2);
	const std::int32_t other = body.I32(3);
	const std::uint16_t item = body.U16(7);
	const int count = body.U8(9);
	std::string name;
	if (!s->PlayerNameById(other, name)) return;
	std::string text;
	// Both forms leave room for 17 letters of the name. "sent" with its two spaces takes 6 of the
	// 23, and "Delivered to " takes 13 of the 30. The closing space is added after the inner cut,
	// so a long name cannot push it out. Any other direction shows nothing.
	if (direction == 1)
		text = Cut(name + " sent ", 23);
	else if (direction == 2)
		text = Cut(Cut("Delivered to " + name, 30) + " ", 31);
	else
		return;
	text += ItemName(item) + std::to_string(count) + " pcs";
	DeliveryNotice(text, 1200);
	s->ChatLine(text, other, 10);
}

} // namespace orvel
