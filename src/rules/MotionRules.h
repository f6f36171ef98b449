// Motion, look and voice rules (player state and game rules): the conversions between
// sprite action codes and the reduced motion codes, the mirroring of a reduced motion,
// which worn looks are drawn in which direction, which sprite set of a family draws a
// picture number, and the voice numbers of characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class RuleHuman;

void ReducedMotionOfAction(std::uint8_t &code, std::uint8_t &state);
void RemapMotionCode(std::uint8_t &code, std::uint8_t &state);
void MirrorMotionCode(std::uint8_t &code, std::uint8_t state);
int MotionGroupSize(std::uint8_t code);

std::uint16_t LookIdWithItem(int kind, std::uint16_t defaultId, std::uint16_t itemId);
bool IsLookDrawnInDirection(int kind, std::uint16_t defaultId, std::uint16_t itemId, int direction);
bool IsNpcClass4Or5(std::int32_t npcId);
constexpr bool IsNpcGroup18082(std::int32_t npcId) { return npcId >= 18082 && npcId <= 18087; }
bool IsCharacterNpcGroup18082(const RuleHuman &c);
bool IsPet12052WithItem19071(const RuleHuman &c);
constexpr int PlayerVoiceNo(int bodyType, int = 0) { return bodyType > 10 ? 0 : bodyType % 2 != 0 ? 1 : 2; }
int NpcVoiceNo(std::int32_t npcId);
int NpcPlayerVoiceNo(std::int32_t npcId);
constexpr double MoveSpeedOf(std::uint8_t speedByte, double factor) { return speedByte / 8.0 * factor; }

// The loaded sprite sets by name: their first picture numbers.
class RuleSpriteSets {
public:
	virtual ~RuleSpriteSets() = default;
	virtual bool Loaded() const = 0;
	// -1 for a set that is not loaded.
	virtual std::int32_t FirstPicNo(std::string_view name) const = 0;
};

// The set of the family of `set` that draws a picture: the family's base, replaced by
// each variant of its selection order whose first picture number is 1..pictureNo (the
// last wins); a set standing alone answers itself; empty when none applies.
std::string RoleShowForPicNo(const RuleSpriteSets &sets, std::int32_t pictureNo, std::string_view set);

// The picture word and sub-index of an NPC-form character's pose 1..13; picture 0 when
// the pose has none.
struct NpcPosePicture {
	std::uint16_t Picture = 0;
	int SubIndex = 0;
};
NpcPosePicture NpcPosePictureOf(std::int32_t npcId, int pose);

} // namespace orvel
