// The robot table `TFRobot` (data tables subsystem): 78-byte records of
// "Data\Robot.Dat" looked up by key, the key being an item's look word for body type 1.
#pragma once

#include <array>
#include <cstdint>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct rRobotRec {
	std::uint16_t Key = 0; // 0, the item look word the robot belongs to
	std::uint16_t Model = 0; // 2, the model (partner NPC id) the robot is for; 0 none
	std::uint16_t BodyPic = 0; // 18
	std::uint8_t Byte43 = 0; // 43; 0 marks a robot for the height corrections
	std::uint16_t PartPicB = 0; // 48
	std::uint16_t PartPicA = 0; // 50
	std::array<std::int32_t, 3> Offsets {}; // 58, 62, 66

	bool operator==(const rRobotRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rRobotRec> {
	static constexpr std::size_t Size = 78;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U16(0, r.Key);
		v.U16(2, r.Model);
		v.U16(18, r.BodyPic);
		v.U8(43, r.Byte43);
		v.U16(48, r.PartPicB);
		v.U16(50, r.PartPicA);
		for (std::size_t i = 0; i < 3; ++i)
			v.I32(58 + 4 * i, r.Offsets[i]);
	}
};
} // namespace data

class TFRobot {
public:
	static constexpr data::TableFileSpec Spec { "Robot", "Data\\Robot.Dat", 78, 200 };

	bool ReadFile();

	std::uint16_t IndexOfKey(std::uint16_t key) const { return table_.Find(key); }
	std::uint16_t RecordCount() const { return table_.Count(); }
	const rRobotRec &RecordAt(int index) const { return table_.At(index); }
	const rRobotRec &GetRobotRecord(std::uint16_t key) const { return table_.ById(key); }
	// Either part word (48 or 50) is not 0.
	bool HasRobotWords50(std::uint16_t key) const;
	// Index 1..200 of the first record whose word 18 equals `word`; 0 for word 0 or none.
	std::uint16_t FindByWord18(std::uint16_t word) const;
	// Byte 43; 1 for a key not in the table.
	std::uint8_t GetRobotByte43(std::uint16_t key) const;

private:
	data::FixedTable<rRobotRec> table_;
};

} // namespace orvel
