// The battle presentation's services in use.
#include "battle/PresentationPorts.h"

namespace orvel {

PresentServices &Presentation()
{
	static PresentServices services;
	return services;
}

} // namespace orvel
