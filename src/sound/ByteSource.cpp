// Game-file and memory byte sources.
#include "sound/ByteSource.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Files.h"

namespace orvel {

namespace {

class GameFileByteSource final : public ByteSource {
public:
	GameFileByteSource(std::ifstream in, std::int64_t size) : in_(std::move(in)), size_(size) {}
	std::int64_t Size() const override { return size_; }
	std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override
	{
		if (offset < 0 || offset >= size_ || out.empty())
			return 0;
		const auto count = static_cast<std::size_t>(std::min<std::int64_t>(size_ - offset, static_cast<std::int64_t>(out.size())));
		in_.clear();
		in_.seekg(offset);
		in_.read(reinterpret_cast<char *>(out.data()), static_cast<std::streamsize>(count));
		return static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0));
	}

private:
	std::ifstream in_;
	std::int64_t size_;
};

class MemoryByteSource final : public ByteSource {
public:
	explicit MemoryByteSource(std::string bytes) : bytes_(std::move(bytes)) {}
	std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
	std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override
	{
		if (offset < 0 || offset >= Size())
			return 0;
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
	if (offset < 0 || size > static_cast<std::uint64_t>(Size()) || offset > Size() - static_cast<std::int64_t>(size))
		return false;
	std::string bytes(size, '\0');
	if (size != 0 && ReadAt(offset, std::span(reinterpret_cast<std::uint8_t *>(bytes.data()), size)) != size)
		return false;
	out = std::move(bytes);
	return true;
}

std::unique_ptr<ByteSource> OpenGameFileSource(std::string_view name)
{
	const auto path = platform::ResolveGamePath(name);
	std::error_code ec;
	if (!path || !std::filesystem::is_regular_file(*path, ec))
		return nullptr;
	std::ifstream in(*path, std::ios::binary);
	if (!in)
		return nullptr;
	in.seekg(0, std::ios::end);
	const std::int64_t size = in.tellg();
	if (size < 0)
		return nullptr;
	return std::make_unique<GameFileByteSource>(std::move(in), size);
}

std::unique_ptr<ByteSource> MakeMemorySource(std::string bytes)
{
	return std::make_unique<MemoryByteSource>(std::move(bytes));
}

} // namespace orvel
