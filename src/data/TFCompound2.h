// The compounding and making table `TFCompound2` (data tables subsystem): 65-byte recipe
// records of "Data\Compound2.Dat", filed by their product (main item) id; several
// recipes may share one product.
#pragma once

#include <array>
#include <cstdint>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct TCompoundMaterial {
	std::uint16_t ItemId = 0; // 0 none
	std::uint8_t Count = 0;

	bool operator==(const TCompoundMaterial &) const = default;
};

struct rCompound2Rec {
	std::uint16_t MainId = 0; // 0, the product the recipe is filed under
	std::uint16_t ToolId = 0; // 2, blueprint / tool item, 0 none
	std::uint16_t SecondId = 0; // 5, second item / group key (work furniture)
	std::uint8_t Yield = 0; // 7, items one making gives
	std::array<TCompoundMaterial, 5> Materials {}; // 11 + 3 (i - 1): u16 item, u8 count
	std::uint8_t MaterialCount = 0; // 26
	std::uint16_t Minutes = 0; // 27, making time per unit
	std::uint16_t UpgradeId = 0; // 35

	bool operator==(const rCompound2Rec &) const = default;
};

namespace data {
template <> struct RecordLayout<rCompound2Rec> {
	static constexpr std::size_t Size = 65;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U16(0, r.MainId);
		v.U16(2, r.ToolId);
		v.U16(5, r.SecondId);
		v.U8(7, r.Yield);
		for (std::size_t i = 0; i < 5; ++i) {
			v.U16(11 + 3 * i, r.Materials[i].ItemId);
			v.U8(13 + 3 * i, r.Materials[i].Count);
		}
		v.U8(26, r.MaterialCount);
		v.U16(27, r.Minutes);
		v.U16(35, r.UpgradeId);
	}
};
} // namespace data

class TFCompound2 {
public:
	static constexpr data::TableFileSpec Spec { "Compound", "Data\\Compound2.Dat", 65, 1000 };

	bool ReadFile();

	std::uint16_t RecordCount() const { return table_.Count(); }
	const rCompound2Rec &RecordAt(int index) const { return table_.At(index); }
	// With SecondId 0 the first recipe of MainId; else the first recipe from there on whose
	// product is MainId and whose second item is SecondId; 0 when none.
	std::uint16_t FindRecipe(std::uint16_t mainId, std::uint16_t secondId) const;
	// The first recipe from Start (1 when 0) whose group key is Key; 0 when none.
	std::uint16_t FindFrom(std::uint16_t key, int start) const;
	// The first recipe of a product; zeros when none.
	const rCompound2Rec &GetRecipe(std::uint16_t itemId) const { return table_.At(FindRecipe(itemId, 0)); }
	// The product of the last recipe whose tool item is Key; 0 when none.
	std::uint16_t FindBySecondWord(std::uint16_t key) const;

private:
	data::FixedTable<rCompound2Rec> table_;
};

} // namespace orvel
