// Fuzz target of the received bodies inside a running battle: the in-world fixture of
// fuzz_world, with the player inside the sample duel before each input.
#include <cstddef>
#include <cstdint>

#include "FuzzWorld.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
	orvel::fuzz::WorldFuzzerFlags(argc, argv);
	orvel::fuzz::PrepareWorld(orvel::fuzz::WorldMode::Battle);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::RunWorldInput(orvel::fuzz::WorldMode::Battle, data, size);
	return 0;
}
