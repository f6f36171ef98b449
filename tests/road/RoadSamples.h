// The sample game folders the road cases share: made once per test run (the base folder
// and each variant a case names), read by every case through a game folder of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::road {

// A whole file in one read (the test build is unoptimised; pictures run to megabytes).
std::optional<std::string> ReadWholeFile(const std::filesystem::path &path);

// A case.txt's entries ("scenario NAME", "frames N", "variant NAME"); "#" lines are comments.
std::map<std::string, std::string> ReadCaseEntries(std::string_view text);

// The key of one CTest run as seen from a test it started: its process id and start time,
// so a later run that gets the same id back still has another key. Empty when unknown.
std::string RunKey(int pid);

// True while the run of `key` (RunKey's form) is alive.
bool RunAlive(std::string_view key);

// The variant names the cases under `cases` declare ("variant NAME" in case.txt), sorted,
// each once.
std::vector<std::string> DeclaredVariants(const std::filesystem::path &cases);

// Reduces the whole folder `variant` to what differs from `base`: files equal to base's
// are removed, and base's files missing from it are listed in the returned names
// (relative, '/'-separated). False with `error` on a file that cannot be read.
bool ReduceToChanges(const std::filesystem::path &base, const std::filesystem::path &variant,
    std::vector<std::string> &missing, std::string &error);

// Dates every folder under `folder` (and itself) a minute back, as in a game folder that
// has stood for a while: the client trusts its listing of a folder only once it has stopped
// changing (for two seconds), and lists a just-made folder again at each name it lacks. A
// minute, not more: the folders stay as young as the run for whatever clears old runs by age.
bool SettleFolders(const std::filesystem::path &folder, std::string &error);

// A case's own game folder over a shared base: every folder made, the game's content
// linked to base's files (never written through), the settings and saves a client
// rewrites (the files of the top folder and of user/) copied, then a variant's changes
// copied over and the names it lacks left out.
class CaseGameFolder {
public:
	bool Make(const std::filesystem::path &base, const std::filesystem::path &folder, std::string &error);
	bool Overlay(const std::filesystem::path &changes, const std::vector<std::string> &missing, std::string &error);
	// The shared files that changed since Make (a client that wrote through a link): their
	// relative names. Each case checks this, so a new writer is named, not a mystery.
	std::vector<std::string> ChangedShared() const;

private:
	struct Linked {
		std::string name; // relative
		std::filesystem::path target;
		std::uintmax_t size = 0;
		std::filesystem::file_time_type written;
	};
	std::filesystem::path folder_;
	std::vector<Linked> linked_;
};

} // namespace orvel::road
