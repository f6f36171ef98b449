// A fresh folder under the system temp folder (TMPDIR), removed when the test ends; it can
// be made the game folder for the test's duration. The first one a process makes removes
// those that processes which have ended left behind, and gives the process a runtime
// folder of its own (XDG_RUNTIME_DIR) until it exits.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvel::test {

class TempDir {
public:
	TempDir();
	~TempDir();
	TempDir(const TempDir &) = delete;
	TempDir &operator=(const TempDir &) = delete;

	const std::filesystem::path &Path() const { return path_; }
	// Writes a file under the folder (parents created); name uses / or \.
	std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
	std::string Read(std::string_view name) const;

private:
	std::filesystem::path path_;
};

// Makes a TempDir the game folder until destroyed, then restores the previous one.
class ScopedGameFolder {
public:
	explicit ScopedGameFolder(const std::filesystem::path &folder);
	~ScopedGameFolder();
	ScopedGameFolder(const ScopedGameFolder &) = delete;
	ScopedGameFolder &operator=(const ScopedGameFolder &) = delete;

private:
	std::filesystem::path previous_;
};

// Sets a folder's change time to a fixed moment long past, so a look-up's folder index is
// one whose folder has not changed since (settled: its watch answers from then on).
void AgeFolder(const std::filesystem::path &folder);

// Waits until the coarse clock moves on, so an index of a settled folder learns of other
// programs' changes.
void LetOutsideChangesShow();

} // namespace orvel::test
