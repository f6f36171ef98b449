// The channel between the program's instances of one user.
#include "platform/InstanceChannel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvel::platform {

namespace {

// Each open instance is a datagram socket file in a folder private to the user, so the folder
// listing itself is the list of peers. Open must succeed first: it checks the folder, binds the
// socket and turns on sender credentials. BroadcastClose then sends one short message to the other
// sockets there, and TakeClose drains this end and accepts only messages carrying the same user
// id. While closed, both do nothing and return 0 or false.
constexpr std::string_view kCloseMessage = "close";

std::filesystem::path ChannelDefaultFolder()
{
	if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/')
		return std::filesystem::path(runtime) / "orvel-instances";
	return std::filesystem::temp_directory_path() / ("orvel-instances-" + std::to_string(::getuid()));
}

// The folder exists as a real folder owned by this user that nobody else may enter.
bool ChannelFolderSafe(const std::filesystem::path &folder)
{
	::mkdir(folder.c_str(), 0700);
	struct stat st { };
	// lstat does not follow a symbolic link, so a link planted under this name is refused. The
	// mkdir result can be ignored because these checks decide either way.
	if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
	// Any group or other bit refuses the folder: 0750 & 0077 leaves 0050.
	return st.st_uid == ::getuid() && (st.st_mode & 0077) == 0;
}

bool ChannelAddress(const std::filesystem::path &path, sockaddr_un &address)
{
	address = {};
	address.sun_family = AF_UNIX;
	const std::string text = path.string();
	// The terminating zero must fit too, so a path exactly as long as sun_path is refused.
	if (text.size() >= sizeof(address.sun_path)) return false;
	std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
	return true;
}

} // namespace

InstanceChannel::~InstanceChannel()
{
	if (fd_ >= 0) {
		::close(fd_);
		std::error_code ec;
		std::filesystem::remove(own_, ec);
	}
}

bool InstanceChannel::Open(std::filesystem::path folder)
{
	if (fd_ >= 0) return true;
	folder_ = folder.empty() ? ChannelDefaultFolder() : std::move(folder);
	if (!ChannelFolderSafe(folder_)) return false;
	static int opened = 0; // one program may hold several ends (tests)
	own_ = folder_ / (std::to_string(::getpid()) + "-" + std::to_string(++opened) + ".sock");
	sockaddr_un address {};
	if (!ChannelAddress(own_, address)) return false;
	const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
	if (fd < 0) return false;
	std::error_code ec;
	// A socket file left by an ended process with the same id would make bind fail.
	std::filesystem::remove(own_, ec);
	const int on = 1;
	if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
	    || ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof(on)) != 0) {
		::close(fd);
		return false;
	}
	fd_ = fd;
	return true;
}

int InstanceChannel::BroadcastClose() const
{
	if (fd_ < 0) return 0;
	int reached = 0;
	std::error_code ec;
	for (const auto &entry : std::filesystem::directory_iterator(folder_, ec)) {
		if (entry.path() == own_ || entry.path().extension() != ".sock") continue;
		sockaddr_un address {};
		if (!ChannelAddress(entry.path(), address)) continue;
		// A file whose process has gone, or a full receiver, fails here and is not counted.
		if (::sendto(fd_, kCloseMessage.data(), kCloseMessage.size(), MSG_DONTWAIT,
		        reinterpret_cast<const sockaddr *>(&address), sizeof(address))
		    == static_cast<ssize_t>(kCloseMessage.size()))
			++reached;
	}
	return reached;
}

bool InstanceChannel::TakeClose()
{
	bool close = false;
	while (fd_ >= 0) {
		// A longer datagram is cut to 16 bytes, which still cannot equal the five of the close
		// message.
		char data[16];
		alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
		iovec io { data, sizeof(data) };
		msghdr message {};
		message.msg_iov = &io;
		message.msg_iovlen = 1;
		message.msg_control = control;
		message.msg_controllen = sizeof(control);
		const ssize_t n = ::recvmsg(fd_, &message, MSG_DONTWAIT);
		// Normally the queue is empty now; several close messages give one true.
		if (n < 0) break;
		bool sameUser = false;
		for (cmsghdr *c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
			if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_CREDENTIALS) continue;
			ucred who {};
			std::memcpy(&who, CMSG_DATA(c), sizeof(who));
			sameUser = who.uid == ::getuid();
		}
		if (sameUser && std::string_view(data, static_cast<std::size_t>(n)) == kCloseMessage) close = true;
	}
	return close;
}

} // namespace orvel::platform
