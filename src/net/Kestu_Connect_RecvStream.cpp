// The receive side's allocation-free road from socket reads to bodies (server protocol).
#include "net/Kestu_Connect_RecvStream.h"

namespace orvel::net {

void ReceiveStream::Append(std::string_view wire)
{
	const std::size_t from = buffer_.size();
	buffer_.append(wire);
	ScrambleInPlace(buffer_, key_, from);
}

std::size_t ReceiveStream::FrameAt(std::size_t at) const
{
	const auto byte = [this, at](std::size_t i) { return static_cast<std::uint8_t>(buffer_[at + i]); };
	if (byte(0) != FrameMarker1 || byte(1) != FrameMarker2) return kNoMarker;
	return byte(2) | (static_cast<std::size_t>(byte(3)) << 8);
}

} // namespace orvel::net
