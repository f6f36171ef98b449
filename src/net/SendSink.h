// The send queue as the message builder sees it (server protocol); the main
// window implements it.
#pragma once

#include <string>

namespace orvel::net {

class SendSink {
public:
	virtual ~SendSink() = default;
	// Frames one finished body and appends it to the send queue; a body over
	// 65,535 bytes raises RangeError and nothing is queued.
	virtual void Hobra_AddSedQueue(std::string body) = 0;
};

} // namespace orvel::net
