// The sample folder's minigame players: the ball game's rival team and the snowball fight's
// two sides, drawn as figures that hold every pose those games play.
#include "SampleTables.h"

#include <utility>

#include "data/TFNpc.h"

namespace orvel {

std::vector<rNpcRec> SampleMinigameNpcs()
{
	std::vector<rNpcRec> npcs;
	const auto add = [&npcs](std::uint16_t id, const char *name, std::uint16_t picture) {
		rNpcRec r;
		r.Id = id;
		r.Name = name;
		r.PicWord = picture;
		r.Model = 1;
		npcs.push_back(r);
	};
	add(SampleBallRival, "Rival", SampleMinigameRivalPicture);
	// The snowball fight's allies after the first (12002 is the sample's Kitty) and its
	// enemies, for both stages.
	for (const std::uint16_t id : { 12004, 14108, 12053 })
		add(id, "Snow Ally", SampleMinigameAllyPicture);
	for (const std::uint16_t id : { 12009, 12007, 12015, 12057, 14276, 14272 })
		add(id, "Snow Rival", SampleMinigameRivalPicture);
	return npcs;
}

} // namespace orvel
