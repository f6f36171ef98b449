// The robot table (data tables subsystem).
#include "data/TFRobot.h"

namespace orvel {

// Loads the robot table by key and looks records up by key or by word 18. FindByWord18 returns a
// record index for RecordAt, not a key.
bool TFRobot::ReadFile()
{
	return table_.Load(Spec, [](const rRobotRec &r) { return r.Key; });
}

bool TFRobot::HasRobotWords50(std::uint16_t key) const
{
	const rRobotRec &r = GetRobotRecord(key);
	return r.PartPicB != 0 || r.PartPicA != 0;
}

std::uint16_t TFRobot::FindByWord18(std::uint16_t word) const
{
	// Word 0 would otherwise match the first record without a body picture.
	if (word == 0) return 0;
	for (int i = 1; i <= table_.Count(); ++i) {
		if (table_.At(i).BodyPic == word) return static_cast<std::uint16_t>(i);
	}
	return 0;
}

std::uint8_t TFRobot::GetRobotByte43(std::uint16_t key) const
{
	std::uint16_t index = IndexOfKey(key);
	return index == 0 ? 1 : table_.At(index).Byte43;
}

} // namespace orvel
