// The in-world fuzz targets' shared fixture: the real client made in process on the
// headless platform over the sample game folder, signed in to the sample server, and
// every input's bodies handed to its receive queue with frames run between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::fuzz {

enum class WorldMode : std::uint8_t {
	World, // a signed-in player on the harbour with the sample scenario's company
	Battle, // the same player inside the duel of the battle-enter scenario
};

// Makes the world (the sample folder, the start-up, the sign-in): seconds of work, done
// from LLVMFuzzerInitialize so no input's time limit counts it.
void PrepareWorld(WorldMode mode);

// An input is records of a frame byte and a body (kind first, a part of 16-bit length);
// each body goes to the receive queue, then 1 to 4 frames run. The world is made on first
// use and made again after an input that left it.
void RunWorldInput(WorldMode mode, const std::uint8_t *data, std::size_t size);

// Every scenario of the sample server with the bodies its answers carry, in order.
struct ScenarioBodies {
	std::string scenario;
	std::vector<std::string> bodies;
};
std::vector<ScenarioBodies> SampleScenarioBodies();

// An input of the layout above that hands the bodies over one frame apart.
std::string WorldInput(const std::vector<std::string> &bodies);

} // namespace orvel::fuzz
