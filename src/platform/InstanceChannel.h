// The channel through which the running instances of the program started by one user
// tell one another to close (platform layer): each instance binds a datagram socket in a
// folder only that user can enter, and a close message is sent to every other socket
// there. Messages from another user are ignored, so nobody else can close the program.
#pragma once

#include <filesystem>
#include <string>

namespace orvel::platform {

class InstanceChannel {
public:
	InstanceChannel() = default;
	~InstanceChannel();
	InstanceChannel(const InstanceChannel &) = delete;
	InstanceChannel &operator=(const InstanceChannel &) = delete;

	// Opens this instance's end in the folder (default: the user's runtime folder, or a
	// folder of its own under the temp folder); false when it cannot be made safely.
	bool Open(std::filesystem::path folder = {});
	bool IsOpen() const { return fd_ >= 0; }
	// Sends the close message to every other open instance; the number reached.
	int BroadcastClose() const;
	// Reads what has arrived; true when a close message of this user was among it.
	bool TakeClose();
	// Readable when something arrived, so a loop need not read it on every pass; -1
	// while closed.
	int Handle() const { return fd_; }

private:
	int fd_ = -1;
	std::filesystem::path folder_;
	std::filesystem::path own_;
};

} // namespace orvel::platform
