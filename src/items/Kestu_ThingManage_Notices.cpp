// The inventory's small notices and answers: the room left for an item, the announcement
// item's notice and the rename window's answer.
#include <string>

#include "data/TFItem.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// "Deleted one announcement message" (Big5).
constexpr char kAnnounceUsedText[] = "\xAE\xF8\xA5\x68\xA4\x46\xA4\x40\xA6\xB8\xA4\xBD\xA7\x69\xAA\xBA\xB0\x54\xAE\xA7";
constexpr std::uint16_t kAnnounceItem = 34525;

// The minigames during which the notice waits for the game's end.
bool AnnounceWaitsForGame(int game)
{
	return game == 6 || game == 8 || game == 10 || game == 19 || game == 30 || game == 37;
}

} // namespace

std::uint16_t TThingManage::StackRoom(std::uint16_t ItemId) const
{
	if (items_ != nullptr && items_->IsMultiCell(ItemId)) return 0;
	int room = 50 * CountFreeSlots();
	for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot) {
		const TThing &thing = lists_.Bag(slot);
		if (thing.ItemId == ItemId && ItemId != 0 && thing.Count < 50) room += 50 - thing.Count;
	}
	return static_cast<std::uint16_t>(room);
}

void TThingManage::RevAnnounceUsed(net::BodyReader &)
{
	if (AnnounceWaitsForGame(player_.MinigameNumber())) {
		AnnouncePending = 1;
		return;
	}
	AnnouncePending = 1;
	ReportAnnounceItemUsed();
}

void TThingManage::ReportAnnounceItemUsed()
{
	if (AnnouncePending == 0) return;
	AnnouncePending = 0;
	std::string text = Name(kAnnounceItem) + kAnnounceUsedText;
	if (text.size() > 34) text.resize(34);
	host_.Notice(text, 1500);
	host_.ChatLine(text, 0);
}

void TThingManage::RevRenameReply(net::BodyReader &body)
{
	const int selector = body.U8(2);
	if ((selector == 1 || selector == 2) && RenameAnswer) RenameAnswer(selector);
}

} // namespace orvel
