// The event pack and the story movie file: byte 0 picks the reader (0 the pack "Eve.Emg"
// with every listed scene converted into the event catalogue, 1 a ".sty" movie loaded and
// stepped). Every listed entry lies inside the pack.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "base/ByteReader.h"
#include "features/events/Zello_EveStruct.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
// Neither reader has a game around it: the neutral hosts answer the pack and the movie.
#include "support/NeutralEventHost.h"
#include "support/NeutralMovieHost.h"
#include "support/NeutralUiHooks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	orvel::fuzz::Prepare();
	orvel::fuzz::Input input(data, size);
	const std::uint8_t choice = input.Byte();
	const std::string_view rest = input.Rest();
	if (choice % 2 == 0) {
		// A broken entry's texts would pile up in the box of a run without a screen.
		orvel::SetReaderMessageBox([](std::string_view) {});
		orvel::TEventManage events(false);
		events.Pack.Open(std::string(rest));
		for (std::size_t k = 1; k < events.Pack.PackIndex.size(); ++k) {
			const orvel::EventPackEntry &e = events.Pack.PackIndex[k];
			if (e.Offset < 0 || e.Length < 0 || static_cast<std::uint64_t>(e.Offset) + static_cast<std::uint64_t>(e.Length) > rest.size())
				__builtin_trap();
			events.LoadEventFile(e.Name);
		}
		return 0;
	}
	orvel::TMovie movie;
	movie.LoadFromBytes(orvel::base::AsBytes(rest));
	movie.Running = 1;
	for (int frame = 0; frame < 4; ++frame) {
		movie.Update();
		movie.SortDrawList();
	}
	return 0;
}
