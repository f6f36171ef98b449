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

// libFuzzer's defaults for a world that outlives its inputs, put before the command line's
// flags (which still win); call from LLVMFuzzerInitialize, before libFuzzer reads them.
void WorldFuzzerFlags(int *argc, char ***argv);

// Makes the world (the sample folder, the start-up, the sign-in): seconds of work, done
// from LLVMFuzzerInitialize so no input's time limit counts it.
void PrepareWorld(WorldMode mode);

// An input is records of a frame byte and a body (kind first, a part of 16-bit length);
// each body goes to the receive queue and is handed over at once (frames run while a
// transition holds the queue), then the frame byte % 4 frames run, at most 4 an input,
// and one frame more after the last body when none ran after it.
// The world is made on first use, signed in again after an input that left it (or the
// harbour's map; in the duel a move to another map is undone by the sign-in's own record)
// and before every 500th input, and each input starts with nothing of the last one
// pending. A frame the journal's check finds wrong ends the run as a finding.
//
// With FUZZ_WORLD_HISTORY naming a file, the inputs since the last sign-in are written
// there as they come, each as its length (four bytes, low first) and its bytes; with
// FUZZ_WORLD_REPLAY=1 an input is such a file, its inputs run in order from the one sign-in
// (no sign-in every 500th), so a finding that needs the inputs before it replays alone.
void RunWorldInput(WorldMode mode, const std::uint8_t *data, std::size_t size);
// Whether FUZZ_WORLD_REPLAY asks for inputs of several inputs, and their inputs.
bool ReplayMode();
std::vector<std::string> SplitSequence(const std::uint8_t *data, std::size_t size);

// Every scenario of the sample server with the bodies its answers carry, in order.
struct ScenarioBodies {
	std::string scenario;
	std::vector<std::string> bodies;
};
std::vector<ScenarioBodies> SampleScenarioBodies();

// Inputs of the layout above that hand the bodies over one after the other (frame bytes 0:
// no frame between them; 3 for each input's last body: three frames after it), as many as
// the bodies need, since an input hands over at most its first 32.
std::vector<std::string> WorldInputs(const std::vector<std::string> &bodies);

} // namespace orvel::fuzz
