// The competition ranking lists (36/9): one list per server (or stage) and mode, each with
// its display name and its entries kept in rank order. The lists always take 36/9; a view
// with two columns (the entry's name, its server's name; the ranking window) shows the
// chosen list once one is attached.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

inline constexpr std::size_t kRankEntryBytes = 72;
inline constexpr std::size_t kRankEntriesMax = 100;
inline constexpr std::size_t kRankCategoriesMax = 255;

struct RankEntry {
	std::array<std::uint8_t, kRankEntryBytes> Bytes {};
	std::uint8_t Server() const { return Bytes[4]; }
	std::string Name() const; // bytes 5 to 19: a length byte and up to 14 characters
	std::uint8_t Rank() const { return Bytes[20]; }
};

struct RankCategory {
	std::uint8_t Server = 0, Mode = 0, Count = 0;
	std::string Name;
	std::vector<RankEntry> Entries;
};

class RankListView {
public:
	virtual ~RankListView() = default;
	virtual void Clear() = 0;
	virtual void AddRow(std::string_view name, std::string_view server) = 0;
};

// "[Round 1]" to "[Round 4]" for the stages 99, 97, 98 and 96, else "Rank<n> Server"; then
// "  PVP" or "  Melee" by mode, then "game".
std::string RankCategoryName(std::uint8_t server, std::uint8_t mode);
// Ascending by rank; equal ranks keep their order.
void SortRankList(std::vector<RankEntry> &list);

class TRankLists {
public:
	// 36/9, from the sub-code on.
	void RevRankList(std::string_view payload);
	void AddRankCategory(std::uint8_t server, std::uint8_t mode, std::uint8_t count);
	void ShowRankCategory(std::size_t index);

	std::vector<RankCategory> Categories; // 0-based; the numbers shown are 1-based
	std::size_t Shown = 0; // 1-based, 0 for none
	RankListView *View = nullptr;
};

TRankLists &RankLists();

} // namespace orvel
