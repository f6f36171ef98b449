// Game connection byte stream, socket-free part (net, lower zone): the one-byte
// stream scramble, building a frame around a body, and cutting received bytes
// back into bodies. The shell's socket events and queues sit on top of this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// Frame layout: two marker bytes, a 16-bit little-endian body length, the body.
inline constexpr std::uint8_t FrameMarker1 = 0xF4;
inline constexpr std::uint8_t FrameMarker2 = 0x44;
inline constexpr std::size_t FrameHeaderSize = 4;
inline constexpr std::size_t MaxFrameBody = 65535;

// Key used when nothing overrides it; client and test server share it.
inline constexpr std::uint8_t DefaultStreamKey = 0x5A;
// Name of the environment variable that overrides the key (1..255, decimal or 0x hex).
inline constexpr const char *StreamKeyVariable = "ORVEL_STREAM_KEY";

// The built-in stream key: ORVEL_STREAM_KEY when it holds a usable value, else
// DefaultStreamKey. Read once per process.
std::uint8_t BuiltInStreamKey();
// Parses a key setting; nothing for 0, out-of-range or malformed text.
std::optional<std::uint8_t> ParseStreamKey(std::string_view text);

// Returns text with every byte exclusive-or key; key 0 selects the built-in key.
// The scramble has no state, so a stream may be scrambled in pieces split anywhere.
std::string ScrambleStream(std::string_view text, std::uint8_t key);
// The same in place, from byte `from` on.
void ScrambleInPlace(std::string &bytes, std::uint8_t key, std::size_t from = 0);

// Markers, length and body; a body over 65,535 bytes throws std::out_of_range.
std::string BuildFrame(std::string_view body);

// Cuts unscrambled received bytes into frame bodies. Bytes that do not start with
// the marker pair are dropped two at a time; an incomplete frame waits for more.
class FrameCutter {
public:
	// Cuts (frames cut or two-byte drops) allowed in one Feed; what is left waits.
	static constexpr int MaxStepsPerFeed = 65536;

	// Appends bytes and returns the bodies of the frames now complete, in order.
	// A frame of length 0 yields an empty body. Feeding nothing resumes cutting.
	std::vector<std::string> Feed(std::string_view bytes);
	// The same without a string per body: calls onBody(std::string_view) for each
	// frame now complete, in order. A view lives until onBody returns.
	template <typename OnBody> void FeedEach(std::string_view bytes, OnBody &&onBody)
	{
		buffer_.append(bytes);
		CutBuffered(onBody);
	}
	// FeedEach for bytes still scrambled with key (as on the wire; 0 selects the
	// built-in key), descrambled as they are buffered.
	template <typename OnBody> void FeedScrambledEach(std::string_view wire, std::uint8_t key, OnBody &&onBody)
	{
		const std::size_t from = buffer_.size();
		buffer_.append(wire);
		ScrambleInPlace(buffer_, key, from);
		CutBuffered(onBody);
	}
	// Forgets buffered bytes (a new connection).
	void Reset() { buffer_.clear(); }
	// Bytes received and not yet cut.
	std::string_view Pending() const { return buffer_; }

private:
	template <typename OnBody> void CutBuffered(OnBody &onBody)
	{
		const std::string_view buffered(buffer_);
		std::size_t at = 0;
		for (int step = 0; step < MaxStepsPerFeed && buffered.size() - at >= FrameHeaderSize; ++step) {
			const auto byte = [&buffered, at](std::size_t i) { return static_cast<std::uint8_t>(buffered[at + i]); };
			if (byte(0) != FrameMarker1 || byte(1) != FrameMarker2) {
				at += 2; // resynchronise two bytes at a time, as the server expects
				continue;
			}
			const std::size_t length = byte(2) | (static_cast<std::size_t>(byte(3)) << 8);
			if (buffered.size() - at - FrameHeaderSize < length) break; // incomplete: wait for the next read
			onBody(buffered.substr(at + FrameHeaderSize, length));
			at += FrameHeaderSize + length;
		}
		buffer_.erase(0, at);
	}

	std::string buffer_;
};

} // namespace orvel
