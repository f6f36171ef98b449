// Fuzz target of the received bodies inside a running world: the client started on the
// sample game folder and signed in to the sample server, a player on the harbour with
// the scenario's company and windows; each input's bodies go through the real receive
// queue and dispatcher with frames run between them. No input may crash the client,
// read or write out of bounds, or leave it unable to go on.
#include <cstddef>
#include <cstdint>

#include "FuzzWorld.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
	orvel::fuzz::WorldFuzzerFlags(argc, argv);
	orvel::fuzz::PrepareWorld(orvel::fuzz::WorldMode::World);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::RunWorldInput(orvel::fuzz::WorldMode::World, data, size);
	return 0;
}
