// The competition ranking lists: their categories, the stable rank order and the rows shown.
#include "features/housing/RankLists.h"

#include <algorithm>

#include "base/ByteReader.h"

namespace orvel {

namespace {

struct RankStage {
	std::uint8_t server;
	const char *label;
};
constexpr RankStage kRankStages[] = { { 99, "[Round 1]" }, { 97, "[Round 2]" }, { 98, "[Round 3]" }, { 96, "[Round 4]" } };

// The server-name look-up of this system answers no name.
std::string RankServerName(std::uint8_t server) { return "Rank" + std::to_string(server) + " Server"; }

} // namespace

std::string RankEntry::Name() const
{
	const std::size_t length = std::min<std::size_t>(Bytes[5], 14);
	return std::string(reinterpret_cast<const char *>(Bytes.data()) + 6, length);
}

std::string RankCategoryName(std::uint8_t server, std::uint8_t mode)
{
	std::string name = RankServerName(server);
	for (const RankStage &s : kRankStages)
		if (s.server == server) name = s.label;
	if (mode == 1) name += "  PVP";
	if (mode == 2) name += "  Melee";
	return name + "game";
}

void SortRankList(std::vector<RankEntry> &list)
{
	std::stable_sort(list.begin(), list.end(), [](const RankEntry &a, const RankEntry &b) { return a.Rank() < b.Rank(); });
}

void TRankLists::AddRankCategory(std::uint8_t server, std::uint8_t mode, std::uint8_t count)
{
	Categories.push_back({ server, mode, count, RankCategoryName(server, mode), {} });
}

void TRankLists::RevRankList(std::string_view payload)
{
	base::ByteReader r(payload.substr(std::min<std::size_t>(1, payload.size())));
	const std::uint8_t server = r.ReadU8(), mode = r.ReadU8();
	const std::uint16_t count = r.ReadU16();
	if (!r.ok()) return;
	auto it = std::find_if(
	    Categories.begin(), Categories.end(), [&](const RankCategory &c) { return c.Server == server && c.Mode == mode; });
	std::size_t number = static_cast<std::size_t>(it - Categories.begin()) + 1;
	if (it == Categories.end()) {
		// The category count is a byte: a list for a pair past the 255th is not kept.
		if (Categories.size() >= kRankCategoriesMax) return;
		// A new pair takes the count before it was added as its number, one short of its
		// place: the first list is not shown when it arrives, and a later new pair shows the
		// list before it again. Kept as the game has it.
		number = Categories.size();
		AddRankCategory(server, mode, static_cast<std::uint8_t>(count));
		if (Shown == 0) Shown = 1;
		it = Categories.end() - 1;
	} else {
		it->Entries.clear();
		it->Count = static_cast<std::uint8_t>(count);
	}
	// Only whole entries that the body holds, at most a hundred.
	for (std::size_t k = 0; k < count && k < kRankEntriesMax && r.Remaining() >= kRankEntryBytes; ++k) {
		RankEntry e;
		const std::string bytes = r.ReadBytes(kRankEntryBytes);
		std::copy(bytes.begin(), bytes.end(), e.Bytes.begin());
		it->Entries.push_back(e);
	}
	SortRankList(it->Entries);
	if (number == Shown) ShowRankCategory(number);
}

void TRankLists::ShowRankCategory(std::size_t index)
{
	if (View == nullptr || index < 1 || index > Categories.size()) return;
	View->Clear();
	for (const RankEntry &e : Categories[index - 1].Entries)
		View->AddRow(e.Name(), RankServerName(e.Server()));
}

TRankLists &RankLists()
{
	static TRankLists lists;
	return lists;
}

} // namespace orvel
