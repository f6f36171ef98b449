// Game-file and memory byte sources.
#include "sound/ByteSource.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/Files.h"

namespace orvel {

namespace {

// Backs ByteSource with an opened game file or an owned string, reached only through the two
// factory functions, and builds the all-or-nothing ReadExact on ReadAt, which may return less than
// asked.
class GameFileByteSource final : public ByteSource {
public:
	explicit GameFileByteSource(platform::GameFileReader file) : file_(std::move(file)) {}
	std::int64_t Size() const override { return file_.Size(); }
	std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override { return file_.ReadSome(offset, out); }

private:
	platform::GameFileReader file_;
};

class MemoryByteSource final : public ByteSource {
public:
	explicit MemoryByteSource(std::string bytes) : bytes_(std::move(bytes)) {}
	std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
	std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override
	{
		if (offset < 0 || offset >= Size())
			return 0;
		// Cut to what is left: with 10 bytes held, offset 8 and room for 4, 2 are copied.
		const std::size_t count = std::min(bytes_.size() - static_cast<std::size_t>(offset), out.size());
		std::memcpy(out.data(), bytes_.data() + offset, count);
		return count;
	}

private:
	std::string bytes_;
};

} // namespace

bool ByteSource::ReadExact(std::int64_t offset, std::size_t size, std::string &out)
{
	// Subtracting instead of adding offset and size avoids overflow, and testing size first keeps
	// the difference from going negative. In a 100-byte source a read of 20 passes at offset 80
	// and fails at 81; a read of 0 bytes passes even at 100.
	if (offset < 0 || size > static_cast<std::uint64_t>(Size()) || offset > Size() - static_cast<std::int64_t>(size))
		return false;
	// Filled apart from out, so a short read leaves the caller's string untouched.
	std::string bytes(size, '\0');
	if (size != 0 && ReadAt(offset, std::span(reinterpret_cast<std::uint8_t *>(bytes.data()), size)) != size)
		return false;
	out = std::move(bytes);
	return true;
}

std::unique_ptr<ByteSource> OpenGameFileSource(std::string_view name)
{
	platform::GameFileReader file;
	if (!file.Open(name))
		return nullptr;
	return std::make_unique<GameFileByteSource>(std::move(file));
}

std::unique_ptr<ByteSource> MakeMemorySource(std::string bytes)
{
	return std::make_unique<MemoryByteSource>(std::move(bytes));
}

} // namespace orvel
