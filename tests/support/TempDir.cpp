// Temporary folders for tests.
#include "support/TempDir.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <csignal>
#include <ctime>
#include <fstream>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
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

constexpr std::string_view kPrefix = "orvel-test-";

// The folders of test processes that ended without their clean-up (a crash, a sanitizer's
// abort, a kill, a fuzzer's exit that skips the destructors) go: each name carries the
// process id of its maker, so a folder of a live process is never touched.
void RemoveEndedProcessesFolders(const fs::path &root)
{
	std::error_code ec;
	for (const fs::directory_entry &entry : fs::directory_iterator(root, ec)) {
		const std::string name = entry.path().filename().string();
		if (!name.starts_with(kPrefix)) continue;
		const std::size_t dash = name.find('-', kPrefix.size());
		if (dash == std::string::npos) continue;
		int pid = 0;
		const auto [end, error] = std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), pid);
		if (error != std::errc() || end != name.data() + dash || pid <= 0) continue;
		if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
		fs::remove_all(entry.path(), ec);
	}
}

// The process's own runtime folder (XDG_RUNTIME_DIR), removed at its exit: a main window's
// instance channel opens there, so it neither stays behind in the temporary folder nor
// reaches another test process's window (an updater's start closes every instance).
class ProcessRuntimeFolder {
public:
	explicit ProcessRuntimeFolder(const fs::path &root)
	    : path_(root / (std::string(kPrefix) + std::to_string(getpid()) + "-runtime"))
	{
		std::error_code ec;
		fs::create_directories(path_, ec);
		if (!ec) ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
	}
	~ProcessRuntimeFolder()
	{
		std::error_code ec;
		fs::remove_all(path_, ec);
	}
	ProcessRuntimeFolder(const ProcessRuntimeFolder &) = delete;
	ProcessRuntimeFolder &operator=(const ProcessRuntimeFolder &) = delete;

private:
	fs::path path_;
};

} // namespace

TempDir::TempDir()
{
	static std::atomic<int> counter { 0 };
	static std::once_flag swept;
	const fs::path root = fs::temp_directory_path();
	std::call_once(swept, [&root] {
		RemoveEndedProcessesFolders(root);
		static const ProcessRuntimeFolder runtime(root);
	});
	std::random_device rd;
	path_ = root
	    / (std::string(kPrefix) + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-"
	        + std::to_string(rd()));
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

void AgeFolder(const std::filesystem::path &folder)
{
	const timespec past[2] = { { 1600000000, 0 }, { 1600000000, 0 } };
	// Thrown, so the test that asked fails (the blit benchmark builds this file without
	// the test library).
	if (::utimensat(AT_FDCWD, folder.c_str(), past, 0) != 0)
		throw std::system_error(errno, std::generic_category(), "aging " + folder.string());
}

void LetOutsideChangesShow()
{
	timespec start {};
	timespec now {};
	::clock_gettime(CLOCK_MONOTONIC_COARSE, &start);
	do {
		const timespec pause { 0, 500000 };
		::nanosleep(&pause, nullptr);
		::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
	} while (now.tv_sec == start.tv_sec && now.tv_nsec == start.tv_nsec);
}

} // namespace orvel::test
