// The player's garage things.
#include "items/GarageStore.h"

namespace orvel {

GarageStore::GarageStore()
{
	for (std::size_t i = 0; i < Things.size(); ++i)
		Things[i] = TThing(static_cast<std::uint8_t>(i));
}

GarageStore &Garage()
{
	static GarageStore store;
	return store;
}

} // namespace orvel
