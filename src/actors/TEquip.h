// One worn item instance in a character's look or equipment slot, its worn positions or
// robot slots, and the row of slots a character wears them in. The item code fills them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace orvel {

class TFItem;

class TEquip {
public:
	explicit TEquip(std::uint8_t Position = 0)
	    : Position(Position)
	{
	}

	// Empties the place; its position and AttrH stay, the picture becomes none.
	void Clear()
	{
		const std::uint8_t position = Position, h = AttrH;
		*this = TEquip(position);
		AttrH = h;
	}
	// The fields a look copy takes over: item id, look override and the picture (the look
	// override's icon when there is one); a full copy takes the forge level and AttrG too.
	void CopyLookFrom(const TEquip &source);
	void CopyFrom(const TEquip &source);
	// The item's name from the item table (item model).
	std::string GetName(const TFItem *items) const;

	std::uint16_t ItemId = 0; // 0 = empty
	std::uint8_t Damage = 0; // the wear, at most 250
	std::uint8_t AttrA = 0;
	std::uint8_t ForgeLevel = 0;
	std::uint8_t AttrI = 0;
	std::uint8_t AttrJ = 0;
	std::uint16_t SocketItemId = 0;
	double ExpireTime = 0;
	std::uint8_t PlusLevel = 0;
	std::uint8_t AttrD = 0;
	std::uint16_t ModelItemId = 0; // the look override, 0 = none
	std::uint8_t AttrE = 0;
	std::uint8_t AttrF = 0;
	std::uint8_t AttrG = 0;
	std::uint8_t AttrH = 0;
	// Set membership as on TThing.
	std::uint8_t PlayerSet = 0;
	std::uint8_t PartnerSet = 0;
	std::uint8_t Position = 0;
	std::int32_t PicIndex = -1; // -1 = none
};

// An empty record of a slot's position.
std::unique_ptr<TEquip> MakeWornRecord(std::uint8_t position);

// A character's row of slots. A slot's record is made, with its position, the first time
// it is asked for (a crowd arriving would otherwise make twenty records a figure that most
// never fill); every use still finds one. Read() answers an unmade slot with an empty
// record of its position and makes nothing, so the frame's readers make no records.
template <std::size_t N> class TEquipRow {
public:
	using Slot = std::unique_ptr<TEquip>;

	// Made on use behind const access too, as the record made is the one that was always
	// there to be read.
	Slot &operator[](std::size_t i) const { return Use(i); }
	Slot &at(std::size_t i) const
	{
		if (i >= N) throw std::out_of_range("equipment slot index " + std::to_string(i));
		return Use(i);
	}
	static constexpr std::size_t size() { return N; }
	// The slot's record when made, else nullptr.
	const TEquip *Made(std::size_t i) const { return i < N ? slots_[i].get() : nullptr; }
	// The slot's record, or an empty one of its position when none is made; throws
	// std::out_of_range outside the row.
	const TEquip &Read(std::size_t i) const
	{
		if (i >= N) throw std::out_of_range("equipment slot index " + std::to_string(i));
		if (slots_[i]) return *slots_[i];
		static const std::array<TEquip, N> empty = [] {
			std::array<TEquip, N> row;
			for (std::size_t p = 0; p < N; ++p)
				row[p] = TEquip(static_cast<std::uint8_t>(p));
			return row;
		}();
		return empty[i];
	}
	// Slots from..N-1 take over the source's copied fields (TEquip::CopyFrom); a slot
	// unmade on both sides stays unmade.
	void CopyFrom(const TEquipRow &source, std::size_t from)
	{
		for (std::size_t i = from; i < N; ++i)
			if (slots_[i] || source.slots_[i]) Use(i)->CopyFrom(source.Read(i));
	}
	// The same with TEquip::CopyLookFrom.
	void CopyLookFrom(const TEquipRow &source, std::size_t from)
	{
		for (std::size_t i = from; i < N; ++i)
			if (slots_[i] || source.slots_[i]) Use(i)->CopyLookFrom(source.Read(i));
	}
	// Iterating uses every slot.
	Slot *begin() const
	{
		for (std::size_t i = 0; i < N; ++i)
			Use(i);
		return slots_.data();
	}
	Slot *end() const { return slots_.data() + N; }

private:
	Slot &Use(std::size_t i) const
	{
		Slot &slot = slots_[i];
		if (!slot) slot = MakeWornRecord(static_cast<std::uint8_t>(i));
		return slot;
	}

	mutable std::array<Slot, N> slots_;
};

} // namespace orvel
