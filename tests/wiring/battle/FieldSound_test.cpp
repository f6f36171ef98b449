// The battle field's sounds as the running client answers them: the field's start ends the
// ambient loops of the map (they play out their pass), not the voices.
#include <gtest/gtest.h>

#include "battle/FightFieldParts.h"
#include "shell/ShellBattleField.h"
#include "sound/SoundModuleFixture.h"

namespace orvel {
namespace {

class FieldSoundTest : public test::SoundModuleTest { };

TEST_F(FieldSoundTest, TheFieldsStartEndsTheAmbientLoops)
{
	dir.Write("sound/wav0007.wav", test::SteadyWave(4410));
	PlayAmbientSound(AmbientSoundFileName(7), 0, 0, 10, 0, 100);
	ASSERT_TRUE(Channel(2).Playing());
	ASSERT_TRUE(Channel(2).Looped());
	ShellFightFieldHost().StopAmbient();
	EXPECT_TRUE(Channel(2).Playing()); // its pass plays out
	EXPECT_FALSE(Channel(2).Looped());
}

} // namespace
} // namespace orvel
