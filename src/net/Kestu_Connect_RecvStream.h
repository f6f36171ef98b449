// The receive side's allocation-free road from socket reads to bodies (server
// protocol): descrambles each read into one reused buffer, cuts the frames by the
// rules of FrameCutter (net/WireFrame.h: marker pair, 16-bit length, two-byte
// resynchronisation, at most 65,536 steps per read) and hands every complete body
// to a callback as a view into that buffer, so no string is made per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
		Append(wire);
		std::size_t at = 0;
		for (int step = 0; step < FrameCutter::MaxStepsPerFeed && buffer_.size() - at >= FrameHeaderSize; ++step) {
			const std::size_t length = FrameAt(at);
			if (length == kNoMarker) {
				at += 2;
				continue;
			}
			if (buffer_.size() - at - FrameHeaderSize < length) break; // incomplete: wait for the next read
			onBody(std::string_view(buffer_).substr(at + FrameHeaderSize, length));
			at += FrameHeaderSize + length;
		}
		buffer_.erase(0, at);
	}
	// Forgets buffered bytes (a new connection).
	void Reset() { buffer_.clear(); }
	// Unscrambled bytes not yet cut.
	std::string_view Pending() const { return buffer_; }

private:
	static constexpr std::size_t kNoMarker = static_cast<std::size_t>(-1);
	void Append(std::string_view wire);
	// The body length of the frame at `at`, or kNoMarker when no marker pair stands there.
	std::size_t FrameAt(std::size_t at) const;

	std::string buffer_;
	std::uint8_t key_;
};

} // namespace orvel::net
