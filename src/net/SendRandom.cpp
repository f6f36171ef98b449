// Default random source of the message builder (server protocol).
#include "net/SendRandom.h"

namespace orvel::net {

DefaultSendRandom::DefaultSendRandom()
    : engine_(std::random_device {}())
{
}

std::uint8_t DefaultSendRandom::Below(std::uint8_t maxInclusive)
{
	std::uniform_int_distribution<int> pick(0, maxInclusive);
	return static_cast<std::uint8_t>(pick(engine_));
}

} // namespace orvel::net
