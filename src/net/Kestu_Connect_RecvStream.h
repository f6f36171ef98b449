// The receive side's allocation-free road from socket reads to bodies (server
// protocol): descrambles each read into one reused buffer, cuts the frames there
// with FrameCutter (net/WireFrame.h) and hands every complete body to a callback
// as a view into that buffer, so no string is made per frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "net/WireFrame.h"

namespace orvel::net {

class ReceiveStream {
public:
	// key 0 selects the built-in stream key.
	explicit ReceiveStream(std::uint8_t key = 0)
	    : key_(key)
	{
	}

	// Appends one read (scrambled, as on the wire) and calls onBody(std::string_view)
	// for each frame now complete, in order; a frame of length 0 gives an empty view.
	// A view lives until onBody returns.
	template <typename OnBody> void Feed(std::string_view wire, OnBody &&onBody)
	{
		cutter_.FeedScrambledEach(wire, key_, onBody);
	}
	// Forgets buffered bytes (a new connection).
	void Reset() { cutter_.Reset(); }
	// Unscrambled bytes not yet cut.
	std::string_view Pending() const { return cutter_.Pending(); }

private:
	FrameCutter cutter_;
	std::uint8_t key_;
};

} // namespace orvel::net
