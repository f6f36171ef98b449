// Browser, program start and message boxes over POSIX spawning (platform layer).
#include "platform/System.h"

#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "base/Log.h"
#include "platform/Files.h"

// Starts other programs and shows message boxes, each through an object that a caller can replace.
// The launcher and the box back end each sit behind a static pointer that is null until something
// is installed, and every request looks the pointer up anew, falling back to a built-in object
// while it is null. Starting a program and opening a web page share the launcher path; messages
// and questions share the box path. The pointers and the list of shown texts are plain statics
// without a lock, so callers order their own access.
extern char **environ;

namespace orvel::platform {

namespace {

class SpawnLauncher final : public ProcessLauncher {
public:
	bool Launch(const std::string &program, const std::vector<std::string> &args, bool searchPath) override
	{
		std::vector<std::string> argvText;
		argvText.reserve(args.size() + 1);
		argvText.push_back(program);
		argvText.insert(argvText.end(), args.begin(), args.end());
		std::vector<char *> argv;
		// The pointers lead into argvText's strings, so that vector must stay unchanged and alive
		// until the spawn call returns. Program "a" with one argument "b" gives a, b and the
		// closing null.
		for (std::string &arg : argvText)
			argv.push_back(arg.data());
		argv.push_back(nullptr);

		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
		// The child gets none of our files or sockets beyond the standard three.
		posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
		pid_t pid = 0;
		// The spawn calls return the error number instead of setting errno, so rc itself is what
		// gets tested and logged.
		const int rc = searchPath ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
		                          : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
		posix_spawn_file_actions_destroy(&actions);
		if (rc != 0) {
			base::LogWarn("could not start " + program + ": " + std::to_string(rc));
			return false;
		}
		// The program runs on its own; a waiting thread collects its exit status.
		std::thread([pid] {
			int status = 0;
			// A signal can interrupt the wait, so it is repeated. Without a wait the ended child
			// would stay behind as a zombie. The pid is captured by value because Launch has
			// returned by then.
			while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
			}
		}).detach();
		return true;
	}
};

SpawnLauncher &DefaultSpawnLauncher()
{
	static SpawnLauncher launcher;
	return launcher;
}

// Hands out a reference to the pointer itself, so the setter can assign through it.
ProcessLauncher *&InstalledLauncher()
{
	static ProcessLauncher *launcher = nullptr;
	return launcher;
}

ProcessLauncher &ActiveLauncher()
{
	ProcessLauncher *installed = InstalledLauncher();
	return installed != nullptr ? *installed : DefaultSpawnLauncher();
}

// Notes every box in the log; questions are answered No, so nothing waits for a person.
std::vector<std::string> &ShownWithoutScreen()
{
	static std::vector<std::string> shown;
	return shown;
}

class HeadlessMessageBox final : public MessageBoxBackend {
public:
	void Show(MessageKind kind, std::string_view caption, std::string_view text) override
	{
		// Messages are added to the list; AskYesNo below goes to the log alone.
		ShownWithoutScreen().emplace_back(text);
		const std::string line = "message box [" + std::string(caption) + "]: " + std::string(text);
		if (kind == MessageKind::Error)
			base::LogError(line);
		else if (kind == MessageKind::Warning)
			base::LogWarn(line);
		else
			base::LogInfo(line);
	}
	bool AskYesNo(std::string_view caption, std::string_view text) override
	{
		base::LogInfo("question [" + std::string(caption) + "]: " + std::string(text) + " -> No");
		return false;
	}
};

MessageBoxBackend *&InstalledMessageBox()
{
	static MessageBoxBackend *backend = nullptr;
	return backend;
}

MessageBoxBackend &ActiveMessageBox()
{
	static HeadlessMessageBox headless;
	MessageBoxBackend *installed = InstalledMessageBox();
	return installed != nullptr ? *installed : headless;
}

bool HasWebScheme(std::string_view address, std::string_view scheme)
{
	return address.size() > scheme.size() && EqualsNoCase(address.substr(0, scheme.size()), scheme);
}

} // namespace

void SetProcessLauncher(ProcessLauncher *launcher) { InstalledLauncher() = launcher; }

bool StartProgram(const std::string &program, const std::vector<std::string> &args)
{
	if (program.empty())
		return false;
	return ActiveLauncher().Launch(program, args, false);
}

bool IsWebAddress(std::string_view address)
{
	std::string_view rest;
	if (HasWebScheme(address, "http://"))
		rest = address.substr(7);
	else if (HasWebScheme(address, "https://"))
		rest = address.substr(8);
	else
		return false;
	if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
		return false; // no host
	// Read as unsigned, so UTF-8 bytes from 0x80 up do not turn negative and fail the control
	// character test.
	for (unsigned char c : address)
		if (c <= 0x20 || c == 0x7F)
			return false;
	return true;
}

bool OpenUrl(std::string_view address)
{
	if (!IsWebAddress(address)) {
		base::LogWarn("refused to open a non-web address");
		return false;
	}
	// True means that xdg-open started, not that a page appeared; its exit status is not looked
	// at.
	return ActiveLauncher().Launch("xdg-open", { std::string(address) }, true);
}

void SetMessageBoxBackend(MessageBoxBackend *backend) { InstalledMessageBox() = backend; }

void ShowMessage(std::string_view text, std::string_view caption, MessageKind kind)
{
	ActiveMessageBox().Show(kind, caption, text);
}

bool AskYesNo(std::string_view text, std::string_view caption) { return ActiveMessageBox().AskYesNo(caption, text); }

const std::vector<std::string> &HeadlessShownMessages() { return ShownWithoutScreen(); }

} // namespace orvel::platform
