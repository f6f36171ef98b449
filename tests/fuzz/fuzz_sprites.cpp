// Sprite files as the game folder holds them: a ".jma" archive and its ".jxa" index read
// by a sprite set (whole or by frame-block slots), frames read for a few actions, motions
// and frames, and each frame drawn as a character's layer onto a small back buffer with
// the pointer on it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "actors/ActorWorld.h"
#include "actors/Kestu_Human.h"
#include "actors/Trole_show.h"
#include "support/NeutralActorWorld.h"

namespace {

// A 64 by 64 back buffer with the pointer in its middle.
class FuzzSpriteWorld final : public orvel::test::NeutralActorWorld {
public:
	std::int32_t PointerX() const override { return 32; }
	std::int32_t PointerY() const override { return 40; }
	orvel::SurfaceView BackBuffer() override { return { pixels.data(), 64, 64, 128 }; }
	std::array<std::uint16_t, 64 * 64> pixels {};
};

constexpr int MaxReads = 24;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint8_t choice = input.Byte();
	orvel::fuzz::WriteGameFile("jma\\fz.jxa", input.Part());
	orvel::fuzz::WriteGameFile("jma\\fz.jma", input.Rest());

	static FuzzSpriteWorld world;
	orvel::SetActorWorld(&world);
	orvel::Trole_show set("fz", (choice & 1) != 0, orvel::SpriteMemoryMode::Short);
	set.FirstPicNo = (choice & 2) != 0 ? 1000 : 0;
	orvel::THuman figure(-2);
	figure.ScreenX = 32;
	figure.ScreenY = 40;
	figure.FlipColumns = (choice & 4) != 0 ? 1 : 0;
	figure.FlipRows = (choice & 8) != 0 ? 1 : 0;
	// Actions, motions (also past the strips) and frames from the input's own choices.
	for (int read = 0; read < MaxReads; ++read) {
		const std::int32_t action = 1000 + (read * 7 + choice) % 40;
		const std::uint8_t motion = static_cast<std::uint8_t>((read * 13 + choice) % 92);
		const std::uint8_t frame = static_cast<std::uint8_t>(read % 5);
		(void)set.StepFrameCount(action, motion, (read & 1) != 0, 0);
		(void)set.StepCount(action);
		if (set.ReadFrame(action, frame, motion))
			(void)set.ComposeLayers(
			    action, &figure, static_cast<std::uint8_t>(read & 1), 1, 255, 0, (read & 2) != 0, 0, 0);
	}
	orvel::SetActorWorld(nullptr);
	return 0;
}
