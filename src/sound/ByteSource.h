// Random-access byte sources for the sound subsystem's readers: a game file read on
// demand, or bytes held in memory. Wave streams, packs and decoders read through it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace orvel {

class ByteSource {
public:
	virtual ~ByteSource() = default;
	virtual std::int64_t Size() const = 0;
	// Copies up to out.size() bytes from offset and returns how many; fewer at the end
	// of the source, 0 past it or on a read failure.
	virtual std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) = 0;

	// Reads exactly size bytes at offset; false (and out unchanged) when they are not there.
	bool ReadExact(std::int64_t offset, std::size_t size, std::string &out);
};

// Opens a game file (a program-built name such as "Sound\BGM0013.wav"); nullptr when it
// is missing or cannot be opened. The file stays open while the source lives.
std::unique_ptr<ByteSource> OpenGameFileSource(std::string_view name);

// A source over bytes it owns.
std::unique_ptr<ByteSource> MakeMemorySource(std::string bytes);

} // namespace orvel
