// Whole-file writes that fail the way a player's machine does: a full disk, a failing
// sync or close, a rename refused, or the program killed halfway through the bytes.
// Installed for the fixture's lifetime through the platform layer's save calls.
#pragma once

#include <cerrno>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Files.h"

namespace orvel::test {

enum class SaveFault {
	None,
	OpenRefused, // no room for a new file
	DiskFull, // the first write finds no room
	FullAfterHalf, // half the bytes fit, then no room
	SyncFails,
	CloseFails, // the close reports the bytes were never stored
	RenameFails,
	Killed, // the program dies after half the bytes: nothing after the write runs
};

// What a test reads when a killed write unwinds its caller.
struct SaveKilled : std::runtime_error {
	SaveKilled()
	    : std::runtime_error("killed mid-write")
	{
	}
};

class FaultySaveCalls final : public platform::SaveCalls {
public:
	explicit FaultySaveCalls(SaveFault fault)
	    : fault_(fault)
	{
		platform::SetSaveCalls(this);
	}
	~FaultySaveCalls() override { platform::SetSaveCalls(nullptr); }
	FaultySaveCalls(const FaultySaveCalls &) = delete;
	FaultySaveCalls &operator=(const FaultySaveCalls &) = delete;

	int Open(const char *path, int flags, unsigned mode) override
	{
		if (fault_ == SaveFault::OpenRefused) return Fail(ENOSPC);
		return ::open(path, flags, static_cast<mode_t>(mode));
	}
	long Write(int fd, const char *bytes, std::size_t size) override
	{
		if (fault_ == SaveFault::DiskFull) return Fail(ENOSPC);
		if (fault_ == SaveFault::FullAfterHalf || fault_ == SaveFault::Killed) {
			if (written_ > 0) {
				if (fault_ == SaveFault::Killed) {
					::close(fd);
					throw SaveKilled();
				}
				return Fail(ENOSPC);
			}
			const std::size_t half = (size + 1) / 2;
			written_ += half;
			return ::write(fd, bytes, half);
		}
		return ::write(fd, bytes, size);
	}
	int Sync(int fd) override { return fault_ == SaveFault::SyncFails ? Fail(EIO) : ::fsync(fd); }
	int Close(int fd) override
	{
		const int closed = ::close(fd);
		return fault_ == SaveFault::CloseFails ? Fail(EIO) : closed;
	}
	int Rename(const char *from, const char *to) override
	{
		return fault_ == SaveFault::RenameFails ? Fail(EXDEV) : ::rename(from, to);
	}

private:
	static int Fail(int error)
	{
		errno = error;
		return -1;
	}

	SaveFault fault_;
	std::size_t written_ = 0;
};

// Every fault with its name, for the tables of cases.
inline constexpr std::pair<SaveFault, std::string_view> kSaveFaults[] = {
	{ SaveFault::OpenRefused, "open refused" },
	{ SaveFault::DiskFull, "disk full" },
	{ SaveFault::FullAfterHalf, "full after half" },
	{ SaveFault::SyncFails, "sync fails" },
	{ SaveFault::CloseFails, "close fails" },
	{ SaveFault::RenameFails, "rename fails" },
	{ SaveFault::Killed, "killed mid-write" },
};

} // namespace orvel::test
