// Temporary folders for tests.
#include "support/TempDir.h"

#include <atomic>
#include <fstream>
#include <random>
#include <unistd.h>

#include "platform/Files.h"

namespace orvel::test {

namespace fs = std::filesystem;

namespace {

std::string NormalSlashes(std::string_view name)
{
	std::string out(name);
	for (char &c : out) {
		if (c == '\\')
			c = '/';
	}
	return out;
}

} // namespace

TempDir::TempDir()
{
	static std::atomic<int> counter { 0 };
	std::random_device rd;
	path_ = fs::temp_directory_path()
	    / ("orvel-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
	fs::create_directories(path_);
}

TempDir::~TempDir()
{
	std::error_code ec;
	fs::remove_all(path_, ec);
}

fs::path TempDir::Write(std::string_view name, std::string_view bytes) const
{
	fs::path p = path_ / NormalSlashes(name);
	fs::create_directories(p.parent_path());
	std::ofstream out(p, std::ios::binary | std::ios::trunc);
	out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
	return p;
}

std::string TempDir::Read(std::string_view name) const
{
	std::ifstream in(path_ / NormalSlashes(name), std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ScopedGameFolder::ScopedGameFolder(const fs::path &folder) : previous_(platform::GameFolder())
{
	platform::SetGameFolder(folder);
}

ScopedGameFolder::~ScopedGameFolder()
{
	platform::SetGameFolder(previous_);
}

} // namespace orvel::test
