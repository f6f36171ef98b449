// Stream scramble, frame building and frame cutting of the game connection.
#include "net/WireFrame.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "base/Log.h"

namespace orvel {

std::optional<std::uint8_t> ParseStreamKey(std::string_view text)
{
	int base = 10;
	// A bare "0x" is too short for the prefix, so it is read as decimal and refused at the x.
	if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
		text.remove_prefix(2);
		base = 16;
	}
	unsigned value = 0;
	auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
	// The end check refuses trailing characters, as in "12a"; "0x5A" passes as 90.
	if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 255)
		return std::nullopt;
	return static_cast<std::uint8_t>(value);
}

std::uint8_t BuiltInStreamKey()
{
	// The static runs its initialiser once, even when several threads call first together, so
	// later changes to the environment have no effect.
	static const std::uint8_t key = [] {
		const char *text = std::getenv(StreamKeyVariable);
		if (text == nullptr || *text == '\0')
			return DefaultStreamKey;
		if (auto parsed = ParseStreamKey(text))
			return *parsed;
		base::LogWarn("ORVEL_STREAM_KEY is not a key from 1 to 255; using the default");
		return DefaultStreamKey;
	}();
	return key;
}

void ScrambleInPlace(std::string &bytes, std::uint8_t key, std::size_t from)
{
	// Exclusive-or with 0 would change nothing, which leaves 0 free to mean the built-in key.
	// Applying the same key twice restores the bytes.
	if (key == 0)
		key = BuiltInStreamKey();
	for (std::size_t i = from; i < bytes.size(); ++i)
		bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ key);
}

std::string ScrambleStream(std::string_view text, std::uint8_t key)
{
	std::string out(text);
	ScrambleInPlace(out, key);
	return out;
}

std::string BuildFrame(std::string_view body)
{
	// The header has only 16 bits for the length, so a longer body would be announced with a wrong
	// size.
	if (body.size() > MaxFrameBody)
		throw std::out_of_range("frame body longer than 65,535 bytes");
	std::string frame;
	frame.reserve(FrameHeaderSize + body.size());
	frame.push_back(static_cast<char>(FrameMarker1));
	frame.push_back(static_cast<char>(FrameMarker2));
	// Low byte first, as CutBuffered reads it: 300 bytes give 0x2C, then 0x01.
	frame.push_back(static_cast<char>(body.size() & 0xFF));
	frame.push_back(static_cast<char>(body.size() >> 8));
	frame.append(body);
	return frame;
}

std::vector<std::string> FrameCutter::Feed(std::string_view bytes)
{
	std::vector<std::string> bodies;
	// Each view points into the cutter's buffer, which is trimmed afterwards, so the body is
	// copied.
	FeedEach(bytes, [&bodies](std::string_view body) { bodies.emplace_back(body); });
	return bodies;
}

} // namespace orvel
