// Desktop services (platform layer): opening web pages in the user's browser,
// starting programs, and message boxes. Programs start without a shell: the
// arguments reach the program exactly as given, so no text can become a command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvel::platform {

// ---- Starting programs -------------------------------------------------------------

// How processes are started; tests install a recorder instead of the real one.
class ProcessLauncher {
public:
	virtual ~ProcessLauncher() = default;
	// Starts `program` with `args` (not counting the program name itself), without a
	// shell and without waiting. With searchPath the program is found on PATH.
	// False when it could not be started.
	virtual bool Launch(const std::string &program, const std::vector<std::string> &args, bool searchPath) = 0;
};

// Installs a launcher (nullptr restores the real one); the caller keeps ownership.
void SetProcessLauncher(ProcessLauncher *launcher);

// Starts a program (a path; not looked up on PATH) with its arguments. False when it
// could not be started.
bool StartProgram(const std::string &program, const std::vector<std::string> &args = {});

// True for an absolute http:// or https:// address with a host and without blanks
// or control characters.
bool IsWebAddress(std::string_view address);

// Opens a web address in the user's browser (xdg-open). Anything but http and https
// is refused and false returned.
bool OpenUrl(std::string_view address);

// ---- Message boxes -----------------------------------------------------------------

enum class MessageKind { Information, Warning, Error };

// Where message boxes go; the SDL back end installs a real one. Texts are UTF-8.
class MessageBoxBackend {
public:
	virtual ~MessageBoxBackend() = default;
	virtual void Show(MessageKind kind, std::string_view caption, std::string_view text) = 0;
	// A question with Yes and No buttons; true for Yes.
	virtual bool AskYesNo(std::string_view caption, std::string_view text) = 0;
};

// Installs a back end (nullptr restores the headless one, which logs each box and
// answers No to questions); the caller keeps ownership.
void SetMessageBoxBackend(MessageBoxBackend *backend);

// Shows a message and waits until it is dismissed. UTF-8 text: game text held as
// Big5 bytes is converted by the caller (platform/TextCodec.h).
void ShowMessage(std::string_view text, std::string_view caption = {}, MessageKind kind = MessageKind::Information);
// Asks a question with Yes and No; true for Yes.
bool AskYesNo(std::string_view text, std::string_view caption = {});
// The texts of every message box shown without a screen, oldest first: a headless run
// reports them, so a box nobody expected fails the run that met it.
const std::vector<std::string> &HeadlessShownMessages();

} // namespace orvel::platform
