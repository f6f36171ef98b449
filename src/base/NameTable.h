// A table of names, each with a value, looked up by a string view without making a string.
// The frame asks such tables for pictures, controls, windows and sprite sets many times a
// tick, so a look-up is one hash of the name taken eight bytes at a time, usually one slot
// of a flat array (which keeps part of each name's hash) and one compare. Names are added
// and the table cleared; nothing is removed one by one. Iteration is in the order added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel::base {

// Exact: bytes as they are. IgnoreAscii: A..Z and a..z are the same; no other byte folds.
enum class NameCase { Exact, IgnoreAscii };

namespace name_table_detail {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101ull;

inline std::uint64_t LoadNameBytes4(const char *at)
{
	std::uint32_t word;
	std::memcpy(&word, at, sizeof word);
	return word;
}

// One to eight bytes of a name as one word, the bytes past its end zero; fixed-size loads
// only (overlapping ones for a short tail), as a copy of a varying count is a call.
inline std::uint64_t NameWord(const char *at, std::size_t count)
{
	if (count == 8) {
		std::uint64_t word;
		std::memcpy(&word, at, sizeof word);
		return word;
	}
	if (count >= 4) return LoadNameBytes4(at) | (LoadNameBytes4(at + count - 4) << (8 * (count - 4)));
	const auto byte = [at](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])); };
	return byte(0) | (byte(count / 2) << (8 * (count / 2))) | (byte(count - 1) << (8 * (count - 1)));
}

// Each byte of A..Z of the word to a..z; bytes of 128 and over stay as they are.
constexpr std::uint64_t FoldNameWord(std::uint64_t word)
{
	const std::uint64_t low = word & (0x7F * kEachByte);
	const std::uint64_t fromA = low + (0x80 - 'A') * kEachByte; // top bit where the byte >= 'A'
	const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kEachByte; // top bit where the byte > 'Z'
	const std::uint64_t upper = fromA & ~pastZ & ~word & (0x80 * kEachByte);
	return word | (upper >> 2);
}

template <NameCase Case> std::uint64_t CaseWord(const char *at, std::size_t count)
{
	const std::uint64_t word = NameWord(at, count);
	if constexpr (Case == NameCase::IgnoreAscii)
		return FoldNameWord(word);
	else
		return word;
}

inline std::uint64_t MixNameWord(std::uint64_t hash, std::uint64_t word)
{
	hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
	return hash ^ (hash >> 32);
}

} // namespace name_table_detail

template <NameCase Case> std::uint64_t HashName(std::string_view name)
{
	using namespace name_table_detail;
	std::uint64_t hash = MixNameWord(0x243F6A8885A308D3ull, name.size());
	std::size_t at = 0;
	for (; at + 8 <= name.size(); at += 8)
		hash = MixNameWord(hash, CaseWord<Case>(name.data() + at, 8));
	if (at < name.size()) hash = MixNameWord(hash, CaseWord<Case>(name.data() + at, name.size() - at));
	hash ^= hash >> 29;
	hash *= 0xBF58476D1CE4E5B9ull;
	return hash ^ (hash >> 32);
}

template <NameCase Case> bool SameName(std::string_view a, std::string_view b)
{
	if (a.size() != b.size()) return false;
	if constexpr (Case == NameCase::Exact) {
		return a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0;
	} else {
		using name_table_detail::CaseWord;
		for (std::size_t at = 0; at < a.size(); at += 8) {
			const std::size_t count = a.size() - at < 8 ? a.size() - at : 8;
			if (CaseWord<Case>(a.data() + at, count) != CaseWord<Case>(b.data() + at, count)) return false;
		}
		return true;
	}
}

template <class Value, NameCase Case = NameCase::Exact> class NameTable {
public:
	using Item = std::pair<std::string, Value>;

	// Adds name with value; false (and no change) when the name is there already.
	bool Add(std::string_view name, Value value)
	{
		const std::uint64_t hash = HashName<Case>(name);
		if (FindItem(name, hash) != nullptr) return false;
		if ((items_.size() + 1) * 2 > slots_.size()) Grow();
		items_.emplace_back(std::string(name), std::move(value));
		Place(hash, items_.size());
		return true;
	}
	// The value of name; nullptr when absent. Valid until the next Add or Clear.
	const Value *Find(std::string_view name) const
	{
		const Item *item = FindItem(name, HashName<Case>(name));
		return item != nullptr ? &item->second : nullptr;
	}
	Value *Find(std::string_view name)
	{
		return const_cast<Value *>(static_cast<const NameTable &>(*this).Find(name));
	}
	bool Contains(std::string_view name) const { return Find(name) != nullptr; }
	void Clear()
	{
		items_.clear();
		slots_.clear();
	}
	std::size_t Size() const { return items_.size(); }
	bool Empty() const { return items_.empty(); }

	typename std::vector<Item>::const_iterator begin() const { return items_.begin(); }
	typename std::vector<Item>::const_iterator end() const { return items_.end(); }

private:
	struct Slot {
		std::uint32_t Tag = 0; // the hash's high half
		std::uint32_t Item = 0; // the item's index + 1; 0 for an empty slot
	};

	const Item *FindItem(std::string_view name, std::uint64_t hash) const
	{
		if (slots_.empty()) return nullptr;
		const std::size_t mask = slots_.size() - 1;
		const auto tag = static_cast<std::uint32_t>(hash >> 32);
		for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
			const Slot &slot = slots_[at];
			if (slot.Item == 0) return nullptr;
			const Item &item = items_[slot.Item - 1];
			if (slot.Tag == tag && SameName<Case>(item.first, name)) return &item;
		}
	}
	void Place(std::uint64_t hash, std::size_t itemNumber)
	{
		const std::size_t mask = slots_.size() - 1;
		std::size_t at = hash & mask;
		while (slots_[at].Item != 0)
			at = (at + 1) & mask;
		slots_[at] = { static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(itemNumber) };
	}
	// Doubles the slots (at least 16), keeping them at most half full.
	void Grow()
	{
		slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, Slot {});
		for (std::size_t i = 0; i < items_.size(); ++i)
			Place(HashName<Case>(items_[i].first), i + 1);
	}

	std::vector<Item> items_;
	std::vector<Slot> slots_;
};

} // namespace orvel::base
