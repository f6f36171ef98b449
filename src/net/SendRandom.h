// Random bytes drawn while message bodies are built (server protocol): the check
// bytes of walking and battle commands and the key of the login's size text.
// Tests put a scripted source in its place.
#pragma once

#include <cstdint>
#include <random>

namespace orvel::net {

class SendRandom {
public:
	virtual ~SendRandom() = default;
	// A uniform value from 0 to maxInclusive.
	virtual std::uint8_t Below(std::uint8_t maxInclusive) = 0;
};

class DefaultSendRandom final : public SendRandom {
public:
	DefaultSendRandom();
	std::uint8_t Below(std::uint8_t maxInclusive) override;

private:
	std::mt19937 engine_;
};

} // namespace orvel::net
