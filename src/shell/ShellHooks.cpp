// The stand-in answers that are more than "nothing".
#include "shell/ShellHooks.h"

namespace orvel {

int ShellHooks::MapKindOf(std::int32_t number) const
{
	// The kinds of the map-number ranges, unfolded, until the map rules land.
	if (number >= 1 && number <= 80) return 2;
	if (number >= 90 && number <= 93) return 8;
	if (number >= 100 && number <= 200) return 105;
	if (number >= 201 && number <= 350) return 106;
	if (number >= 351 && number <= 500) return 107;
	if (number >= 1001 && number <= 1057) return 9;
	if (number == 64006 || number == 64007 || (number >= 1058 && number <= 1119)) return 10;
	if (number >= 1201 && number <= 2000) return 14;
	return 0;
}

} // namespace orvel
