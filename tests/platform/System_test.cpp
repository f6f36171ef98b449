// Web addresses, program start without a shell, and message boxes without a screen.
#include "platform/System.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Log.h"
#include "support/TempDir.h"

namespace orvel::platform {
namespace {

// The arguments of one Launch call, kept as copies so the test can check them after the call has
// returned.
struct LaunchRecord {
	std::string program;
	std::vector<std::string> args;
	bool searchPath = false;
};

// Installs itself for as long as it lives, so launches requested in that time are recorded and no
// program starts. The destructor sets null, not an earlier launcher, so two of these must not
// overlap.
class RecordingLauncher final : public ProcessLauncher {
public:
	RecordingLauncher() { SetProcessLauncher(this); }
	~RecordingLauncher() override { SetProcessLauncher(nullptr); }
	bool Launch(const std::string &program, const std::vector<std::string> &args, bool searchPath) override
	{
		launches.push_back({ program, args, searchPath });
		// Reporting success leaves the address itself as the reason for a false result from
		// OpenUrl.
		return true;
	}
	std::vector<LaunchRecord> launches;
};

TEST(SystemTest, OnlyHttpAndHttpsAddressesReachTheBrowser)
{
	struct Case {
		const char *address;
		bool opens;
	};
	const Case cases[] = {
		{ "http://example.com", true },
		{ "HTTPS://example.com/page?id=3&x=%20", true },
		{ "https://example.com:8080/a#b", true },
		{ "http://", false },
		{ "https:///etc/passwd", false },
		{ "file:///etc/passwd", false },
		{ "javascript:alert(1)", false },
		{ "ftp://example.com", false },
		{ "httpx://example.com", false },
		{ "example.com", false },
		{ "--help", false },
		{ "http://example.com/a b", false },
		{ "http://example.com/\nrm", false },
		{ "", false },
	};
	RecordingLauncher launcher;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.address);
		// One launcher serves all cases, so a launch left from the case before would break the
		// count of one below.
		launcher.launches.clear();
		EXPECT_EQ(OpenUrl(c.address), c.opens);
		if (!c.opens) {
			EXPECT_TRUE(launcher.launches.empty());
			continue;
		}
		ASSERT_EQ(launcher.launches.size(), 1u);
		EXPECT_EQ(launcher.launches[0].program, "xdg-open");
		// The address arrives as a single argument exactly as given, with the capitals of "HTTPS"
		// kept.
		EXPECT_EQ(launcher.launches[0].args, std::vector<std::string> { c.address });
		EXPECT_TRUE(launcher.launches[0].searchPath);
	}
}

// Allows for a program still at work after its start was reported. It looks up to 2000 times, 1 ms
// apart, and the last look catches a file made during the final sleep.
bool WaitForFile(const std::filesystem::path &path)
{
	for (int i = 0; i < 2000 && !std::filesystem::exists(path); ++i)
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	return std::filesystem::exists(path);
}

TEST(SystemTest, ProgramArgumentsArriveUnchangedWithoutAShell)
{
	test::TempDir dir;
	// Each name would be split or run by a shell; spawned directly it is one argument.
	const std::string names[] = { "a b.txt", "x;touch evil", "$(touch evil2)", "q\"uote'.txt" };
	std::vector<std::string> args;
	for (const std::string &name : names)
		args.push_back((dir.Path() / name).string());
	ASSERT_TRUE(StartProgram("/usr/bin/touch", args));
	for (const std::string &name : names)
		EXPECT_TRUE(WaitForFile(dir.Path() / name)) << name;
	int count = 0;
	for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(dir.Path()))
		++count;
	// One file per name: a split or altered argument that left an extra file here would raise the
	// count.
	EXPECT_EQ(count, 4);
	// A shell running "touch evil" would create the file in the working directory, not in the
	// temporary one.
	EXPECT_FALSE(std::filesystem::exists("evil"));
}

TEST(SystemTest, MissingProgramFailsToStart)
{
	EXPECT_FALSE(StartProgram("/no/such/program"));
	EXPECT_FALSE(StartProgram(""));
}

TEST(SystemTest, HeadlessMessageBoxesAreLoggedAndQuestionsAnswerNo)
{
	std::vector<std::pair<base::LogLevel, std::string>> lines;
	base::LogSink old = base::SetLogSink([&](base::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
	ShowMessage("Pendro error: e3", "Orvel", MessageKind::Error);
	ShowMessage("Suspicious app detected");
	const bool answer = AskYesNo("Delete?", "GM");
	// The sink refers to the local lines, so the old one goes back before any ASSERT can leave the
	// test early.
	base::SetLogSink(old);

	EXPECT_FALSE(answer);
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0].first, base::LogLevel::Error);
	EXPECT_NE(lines[0].second.find("Pendro error: e3"), std::string::npos);
	EXPECT_NE(lines[1].second.find("Suspicious app detected"), std::string::npos);
	EXPECT_NE(lines[2].second.find("Delete?"), std::string::npos);
}

TEST(SystemTest, InstalledMessageBoxGetsKindCaptionAndText)
{
	struct Recorder final : MessageBoxBackend {
		void Show(MessageKind kind, std::string_view caption, std::string_view text) override
		{
			shown.push_back({ kind, std::string(caption), std::string(text) });
		}
		// The answer depends on the text, so the two questions below show that both true and false
		// are passed back.
		bool AskYesNo(std::string_view, std::string_view text) override { return text == "yes please"; }
		struct Shown {
			MessageKind kind;
			std::string caption, text;
		};
		std::vector<Shown> shown;
	} recorder;
	SetMessageBoxBackend(&recorder);
	ShowMessage("hello", "Cap", MessageKind::Warning);
	const bool yes = AskYesNo("yes please");
	const bool no = AskYesNo("no thanks");
	// Removed before the ASSERT below, which could return while the backend still pointed at this
	// local recorder.
	SetMessageBoxBackend(nullptr);

	ASSERT_EQ(recorder.shown.size(), 1u);
	EXPECT_EQ(recorder.shown[0].kind, MessageKind::Warning);
	EXPECT_EQ(recorder.shown[0].caption, "Cap");
	EXPECT_EQ(recorder.shown[0].text, "hello");
	EXPECT_TRUE(yes);
	EXPECT_FALSE(no);
}

} // namespace
} // namespace orvel::platform
