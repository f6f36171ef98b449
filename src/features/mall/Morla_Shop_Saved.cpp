// The item mall's saved list: up to 32 offers of the points section that the server names
// one by one, newest last, kept in a file of the user folder.
#include <algorithm>
#include <charconv>
#include <string>

#include "base/DamagedSave.h"
#include "features/mall/MallHost.h"
#include "features/mall/Morla_Shop.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// Slots are numbered 1 to 32 and index Saved directly, so its element 0 is not used as a slot.
constexpr std::int32_t kSavedSlots = 32;

// The slot number of an order entry, 0 for a text that is none.
std::int32_t SavedSlotOf(const std::string &text)
{
	// The whole text must be a number from 1 to 32. "12" gives 12, while "12x", "0", "33" and an
	// empty text give 0, which callers treat as no slot.
	std::int32_t slot = 0;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
	return error == std::errc() && end == text.data() + text.size() && slot >= 1 && slot <= kSavedSlots ? slot : 0;
}

std::int32_t SavedOwnerId()
{
	const MallHost *h = Mall();
	return h->PlayerId();
}

} // namespace

// Categories 1 to 6 have a list of their own, 7 and 9 are looked up in the showcase, and any other
// category gives null. The result points at the offer in the points section, and AddToSavedList
// copies it.
const MallOffer *TMorla_ShoppingManager::FindSaved(std::uint16_t item, std::uint8_t category, std::uint16_t offerNo,
    std::uint8_t pieces)
{
	MallListKind kind = MallListKind::Showcase;
	if (category >= 1 && category <= 6)
		kind = MallListOfCategory(category);
	else if (category != 7 && category != 9)
		return nullptr;
	return FindInPoints(kind, item, category, offerNo, pieces, true, true);
}

void TMorla_ShoppingManager::AddToSavedList(std::uint16_t item, std::uint16_t offerNo, bool save, std::uint8_t pieces,
    std::uint8_t category)
{
	std::int32_t use = 0;
	for (std::int32_t s = 1; s <= kSavedSlots && use == 0; ++s) {
		MallOffer &slot = Saved[static_cast<std::size_t>(s)];
		// A repeat is recognised by item and pieces alone; the offer number is not compared. The
		// slot is reused and its number moves to the end: saving slot 3 again turns the order 1,
		// 3, 5 into 1, 5, 3.
		if (item == 0 || slot.ItemId != item || slot.Pieces != pieces) continue;
		slot = {};
		const std::string number = std::to_string(s);
		SavedOrder.erase(std::remove(SavedOrder.begin(), SavedOrder.end(), number), SavedOrder.end());
		use = s;
	}
	const MallOffer *offer = FindSaved(item, category, offerNo, pieces);
	if (offer == nullptr) return;
	if (use == 0) {
		// With fewer than 32 slots taken, the new count is also the number of the next free slot.
		// At 32 it becomes 33, the front of SavedOrder gives up its slot, and the count returns to
		// 32. If slot 1 was oldest, the order then runs 2 to 32, followed by 1.
		use = ++SavedCount;
		if (SavedCount > kSavedSlots) {
			// The 33rd different offer takes the oldest one's slot.
			use = SavedOrder.empty() ? kSavedSlots : SavedSlotOf(SavedOrder.front());
			if (!SavedOrder.empty()) SavedOrder.erase(SavedOrder.begin());
			if (use == 0) use = kSavedSlots;
			Saved[static_cast<std::size_t>(use)] = {};
			SavedCount = kSavedSlots;
		}
	}
	Saved[static_cast<std::size_t>(use)] = *offer;
	SavedOrder.push_back(std::to_string(use));
	if (save) SaveSavedList();
}

void TMorla_ShoppingManager::SaveSavedList() const
{
	std::vector<SavedListRecord> records;
	// Records are written in SavedOrder, not slot order, so loading them one by one restores the
	// same order with the newest last.
	for (const std::string &number : SavedOrder) {
		const std::int32_t slot = SavedSlotOf(number);
		if (slot == 0) continue;
		const MallOffer &o = Saved[static_cast<std::size_t>(slot)];
		records.push_back({ o.ItemId, o.Category, o.OfferNo, o.Pieces });
	}
	platform::MakeGameFolder("User");
	// The failure callback runs later, so it captures nothing and asks for the host again, which
	// may be gone by then.
	platform::SaveGameFileLater(SavedListFileName(SavedOwnerId()), EncodeSavedList(records), [] {
		if (MallHost *host = Mall()) host->Notice(kSaveFailedText, kSaveFailedMs);
	});
}

void TMorla_ShoppingManager::LoadSavedList()
{
	// The list is emptied first, so a player without a file gets an empty list and not the entries
	// loaded before.
	ClearSavedList();
	const std::string name = SavedListFileName(SavedOwnerId());
	const std::optional<std::string> bytes = platform::TryReadGameFile(name);
	if (!bytes) return;
	std::string damage;
	const std::vector<SavedListRecord> records = DecodeSavedList(*bytes, &damage);
	if (!damage.empty()) base::LogDamagedSave(name, damage);
	// Only the keys of an offer are stored; its other data comes from the current points section
	// through FindSaved. Passing false for save keeps the file from being rewritten for each
	// record. Pieces above 255 are skipped, as the narrowing cast would turn 256 into 0.
	for (const SavedListRecord &r : records)
		if (r.pieces <= 255)
			AddToSavedList(r.item, r.offer, false, static_cast<std::uint8_t>(r.pieces),
			    static_cast<std::uint8_t>(r.category));
}

void TMorla_ShoppingManager::ClearSavedList()
{
	std::fill(Saved.begin(), Saved.end(), MallOffer {});
	SavedCount = 0;
	SavedOrder.clear();
}

// The position counts from 0 through SavedOrder, while slots count from 1: with the order 4, 2,
// position 0 gives Saved[4]. The pointer leads into Saved, so a later add, load or clear can
// change what it shows.
const MallOffer *TMorla_ShoppingManager::SavedAt(std::int32_t position) const
{
	if (position < 0 || position >= static_cast<std::int32_t>(SavedOrder.size())) return nullptr;
	const std::int32_t slot = SavedSlotOf(SavedOrder[static_cast<std::size_t>(position)]);
	return slot != 0 ? &Saved[static_cast<std::size_t>(slot)] : nullptr;
}

} // namespace orvel
