// The skill motion file: any bytes as "SkillData.MBTM", indexed, parsed and looked up by
// a number the input gives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "battle/Fivra_MotionSkill.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint16_t lookUp = input.U16();
	orvel::Fivra_TMotionSkill store;
	if (store.LoadSkillMotionBytes(std::string(input.Rest()))) store.ParseMotions();
	if (const orvel::TSkillMotionRec *rec = store.Find(lookUp)) {
		// Every list a reader bounds by its count holds that many entries after slot 0.
		if (rec->Frames.size() != rec->FrameCount + 1u || rec->SoundCues.size() != rec->SoundCueCount + 1u
		    || rec->EffectDrawOrder.size() != rec->EffectCount + 2u)
			__builtin_trap();
	}
	(void)store.LoadedCount();
	return 0;
}
