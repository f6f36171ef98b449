// The gift card table and its file.
#include "features/crafting/GiftCardTable.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/ByteReader.h"
#include "base/DamagedSave.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// Keeps the known gift cards in Cards, with CardFetched as a parallel list whose flag at an index
// belongs to the card at that index. LoadFile fills both from the file, Catalogue compares them
// with the server's list and returns the ids to ask for, and CardData writes the answered records
// into held, free or new entries before the caller saves. Server updates never erase an entry: its
// card id becomes 0 and the place is used again. Positions handed out count from 1, with 0 for
// none, while the lists themselves count from 0.
void PutU16(std::string &out, std::uint16_t v)
{
	// Low byte first, matching the order in which the table is read back: 300 is 0x012C and
	// becomes 2C 01.
	out += static_cast<char>(v & 0xFF);
	out += static_cast<char>(v >> 8);
}


} // namespace

GiftOption GiftItemData::Option(int k) const
{
	// Both limits are needed, because the shared option list can be longer than this entry's own
	// count, and a count read elsewhere could exceed the list.
	if (Options == nullptr || k < 1 || k > OptionCount || static_cast<std::size_t>(k) > Options->size()) return {};
	return (*Options)[static_cast<std::size_t>(k - 1)];
}

int GiftCardTable::Find(std::uint16_t cardItemId) const
{
	// Id 0 marks free entries, so without this line a search for 0 would find one of them and
	// report it as a card.
	if (cardItemId == 0) return 0;
	for (std::size_t k = 0; k < Cards.size(); ++k)
		if (Cards[k].CardItemId == cardItemId) return static_cast<int>(k + 1);
	return 0;
}

int GiftCardTable::FirstFree() const
{
	// Takes the lowest free place; 0 tells CardData to append instead.
	for (std::size_t k = 0; k < Cards.size(); ++k)
		if (Cards[k].CardItemId == 0) return static_cast<int>(k + 1);
	return 0;
}

std::string GiftCardTable::Load(std::string_view bytes)
{
	// A field the bytes end inside reads 0.
	base::ByteReader in(bytes);
	const std::uint16_t n = in.ReadU16();
	Cards.assign(n, GiftItemData {});
	// All flags start at 0, so data from the file counts as unconfirmed and OpenCard asks the
	// server before showing it.
	CardFetched.assign(n, 0);
	for (GiftItemData &entry : Cards) {
		// assign() copied one entry n times, and a copied shared_ptr points to the same list.
		// Without a new list for each entry, all cards would overwrite each other's options.
		entry.Options = std::make_shared<std::vector<GiftOption>>();
		entry.CardItemId = in.ReadU16();
		entry.Version = in.ReadU8();
		entry.OptionCount = in.ReadU8();
		entry.Options->resize(entry.OptionCount);
		for (GiftOption &option : *entry.Options) {
			option.ItemId = in.ReadU16();
			option.Count = in.ReadU8();
		}
	}
	// The returned text is only a report; the table stays filled with what was read.
	if (!in.ok()) return "it ends early: the fields cut off read 0";
	if (in.Position() < bytes.size()) return "ignored the rest after byte " + std::to_string(in.Position());
	return {};
}

std::string GiftCardTable::Save() const
{
	std::string out;
	// Counts the used entries alone, because the loop below skips the free ones and Load reads
	// exactly as many records as this number says.
	std::uint16_t n = 0;
	for (const GiftItemData &entry : Cards)
		if (entry.CardItemId != 0) ++n;
	PutU16(out, n);
	for (const GiftItemData &entry : Cards) {
		if (entry.CardItemId == 0) continue;
		PutU16(out, entry.CardItemId);
		out += static_cast<char>(entry.Version);
		out += static_cast<char>(entry.OptionCount);
		// Option() gives an empty option for a place the list lacks, so the number of options
		// written always equals the count byte. One card with two options takes 2 + 4 + 6 = 12
		// bytes in all.
		for (int k = 1; k <= entry.OptionCount; ++k) {
			const GiftOption option = entry.Option(k);
			PutU16(out, option.ItemId);
			out += static_cast<char>(option.Count);
		}
	}
	return out;
}

void GiftCardTable::LoadFile()
{
	Cards.clear();
	CardFetched.clear();
	if (const std::optional<std::string> bytes = platform::TryReadGameFile(kGiftCardFile)) {
		const std::string damage = Load(*bytes);
		// Damage is logged and nothing more; the entries read so far stay in use.
		if (!damage.empty()) base::LogDamagedSave(kGiftCardFile, damage);
	}
}

bool GiftCardTable::SaveFile(platform::SaveFailed failed) const
{
	// A failed write never loses the table.
	return platform::SaveGameFileLater(kGiftCardFile, Save(), std::move(failed));
}

void GiftCardTable::Free(GiftItemData &entry)
{
	entry.CardItemId = 0;
	entry.Version = 0;
	// Empties the options in place and keeps the list's size, as an open window may share this
	// list.
	for (int k = 1; k <= entry.OptionCount && static_cast<std::size_t>(k) <= entry.Options->size(); ++k)
		(*entry.Options)[static_cast<std::size_t>(k - 1)] = {};
}

void GiftCardTable::Fill(
    GiftItemData &entry, std::uint16_t id, std::uint8_t version, const std::vector<GiftOption> &options)
{
	entry.CardItemId = id;
	entry.Version = version;
	// Grows but never shrinks. When a card goes from six options to four, the list keeps six
	// places and OptionCount hides the last two.
	if (entry.Options->size() < options.size()) entry.Options->resize(options.size());
	entry.OptionCount = static_cast<std::uint8_t>(options.size());
	std::copy(options.begin(), options.end(), entry.Options->begin());
}

std::vector<std::uint16_t> GiftCardTable::Catalogue(net::BodyReader &body)
{
	if (body.Remaining() < 2) throw net::RangeError("gift card catalogue without its count");
	const std::uint16_t m = body.ReadU16();
	// A record is an id and a version, 3 bytes, so m = 2 needs 6. Checking the whole length before
	// the table is touched keeps a short body from freeing entries.
	if (body.Remaining() < 3u * m) throw net::RangeError("gift card catalogue cut short");
	// One mark per entry: 0 not listed, 1 listed with another version, 2 listed with the held
	// version. Only entries left at 0 are freed, so an outdated card stays until its new data
	// arrives.
	std::vector<std::uint8_t> state(Cards.size(), 0);
	std::vector<std::uint16_t> missing;
	for (int j = 0; j < m; ++j) {
		const std::uint16_t id = body.ReadU16();
		const std::uint8_t version = body.ReadU8();
		bool held = false;
		for (std::size_t k = 0; k < Cards.size() && id != 0; ++k) {
			// The search goes on after a version mismatch, since a later entry could hold the same
			// id in the right version.
			if (Cards[k].CardItemId != id) continue;
			state[k] = 1;
			if (Cards[k].Version == version) {
				state[k] = 2;
				held = true;
				break;
			}
		}
		if (!held && id != 0) missing.push_back(id);
	}
	for (std::size_t k = 0; k < Cards.size(); ++k)
		if (state[k] == 0) Free(Cards[k]);
	return missing;
}

void GiftCardTable::CardData(net::BodyReader &body)
{
	const std::uint16_t m = body.Remaining() >= 2 ? body.ReadU16() : 0;
	for (int r = 0; r < m; ++r) {
		const std::uint16_t id = body.Remaining() >= 2 ? body.ReadU16() : 0;
		if (body.Remaining() < 2) {
			// Cut in a held card's head: the message fails unsaved. Otherwise this and every
			// further record reads as item 0 and is dropped.
			if (Find(id) != 0) throw net::RangeError("gift card record cut short");
			break;
		}
		const std::uint8_t version = body.ReadU8();
		const std::uint8_t count = body.ReadU8();
		// Must be worked out before the options are read, as reading uses up the bytes. With count
		// 3 and 7 bytes left, 9 are needed: the record is cut, and the loop still collects two
		// options.
		const bool whole = body.Remaining() >= 3u * count;
		std::vector<GiftOption> options;
		for (int k = 0; k < count && body.Remaining() >= 3; ++k) {
			GiftOption option;
			option.ItemId = body.ReadU16();
			option.Count = body.ReadU8();
			options.push_back(option);
		}
		// A record of item 0 is read to its end before it is skipped, so that the next one starts
		// at the right byte.
		if (id == 0) {
			if (!whole) break;
			continue;
		}
		const int match = Find(id);
		if (match != 0) {
			GiftItemData &entry = Cards[static_cast<std::size_t>(match - 1)];
			if (!whole) {
				// Updated in place up to the cut: its count is already the record's, and it is
				// not confirmed, so using it asks the server again.
				Fill(entry, id, version, options);
				if (entry.Options->size() < count) entry.Options->resize(count);
				entry.OptionCount = count;
				throw net::RangeError("gift card record cut short");
			}
			Fill(entry, id, version, options);
			CardFetched[static_cast<std::size_t>(match - 1)] = 1;
			continue;
		}
		// A cut record that was to fill or append is dropped again.
		if (!whole) break;
		const int freeEntry = FirstFree();
		if (freeEntry == 0) {
			// Both lists grow together, or CardFetched would no longer line up with Cards.
			Cards.emplace_back();
			CardFetched.push_back(0);
		}
		const std::size_t at = freeEntry != 0 ? static_cast<std::size_t>(freeEntry - 1) : Cards.size() - 1;
		Fill(Cards[at], id, version, options);
		CardFetched[at] = 1;
	}
}

} // namespace orvel
