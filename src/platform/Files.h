// Game-folder file access (platform layer). Names are written Windows-style
// ("Data\Item.dat", "\sound\x.wav"); they resolve under the game folder with either
// slash as separator and without regard to letter case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace orvel::platform {

// The folder every game name resolves under: ORVEL_GAME_DIR when set, else the
// executable's folder.
const std::filesystem::path &GameFolder();
// Points the game folder elsewhere (tests, tools).
void SetGameFolder(std::filesystem::path folder);

// Resolves a name the program builds itself. Leading separators and a drive prefix
// are dropped (the name is always under the game folder); ".." is refused.
// Components that do not exist yet keep their spelling, so new files can be made.
std::optional<std::filesystem::path> ResolveGamePath(std::string_view name);

// Resolves a name that came from outside input (server, data files) inside `folder`
// (itself a program-built game name). Refuses absolute names, drive letters, "..",
// empty names and control bytes, so the result can never leave the folder.
std::optional<std::filesystem::path> ResolveUntrustedName(std::string_view folder, std::string_view name);

// True when `name` is acceptable to ResolveUntrustedName.
bool IsSafeRelativeName(std::string_view name);

// Whole-file read of a game name.
base::Result<std::string> ReadGameFile(std::string_view name);
// Convenience: the bytes, or nothing when the file is missing or unreadable.
std::optional<std::string> TryReadGameFile(std::string_view name);
// Writes the whole file, creating missing parent folders: the bytes go to a temporary file
// in the same folder, written, synced and closed with every result checked, then renamed
// over the old file. False on any failure, logged naming the file ("could not save NAME"),
// and the old file stays as it was (a crash at any point leaves either the old file or the
// new one whole). It waits on the disk: the frame saves through SaveGameFileLater.
[[nodiscard]] bool WriteGameFile(std::string_view name, std::string_view bytes);
[[nodiscard]] bool AppendGameFile(std::string_view name, std::string_view bytes);
// The same write, the file readable by its owner only.
[[nodiscard]] bool WritePrivateGameFile(std::string_view name, std::string_view bytes);

// What a save handed over does when it failed, besides the log line: a window's text.
// Run on the frame's thread, by ReportFailedSaves (or at once when the save was made at
// once); it finds its window afresh, since the window may have gone meanwhile.
using SaveFailed = std::function<void()>;
// What a save handed over does once it is on the disk (a window's notice that it is saved),
// run the same way; a save superseded by a later one of the same file runs the later one's.
using SaveDone = std::function<void()>;

// The frame's saves, handed over and never waited for. While a SaveWriter runs, the same
// whole-file write as WriteGameFile (temporary file, sync, rename, the folder's sync; a
// kill or a full disk leaves the old file whole) happens on its thread; else at once.
// Until it is on the disk, every read and look-up of the name sees the bytes handed, the
// last bytes handed for a name win (with their report), and a write, append, rename, copy
// or delete of the name comes after it. Every failure is reported here, so the caller has
// nothing to check: logged naming the file ("could not save NAME"), and `failed` runs on
// the frame's thread. False when the name is refused or, with no writer running, the save
// at once failed (both reported as well).
bool SaveGameFileLater(std::string_view name, std::string_view bytes, SaveFailed failed = {}, SaveDone done = {});
// Waits until every save handed over is done: at log-out, at the main window's end.
void FlushGameFileSaves();
// Runs the reports of the saves that failed, or were done, on the writer's thread: once a
// frame.
void ReportFailedSaves();

// The thread that writes the saves handed over, for its lifetime (the game's run); the
// thread that makes it is the frame's, whose save calls are counted. Its end flushes and
// drops the reports not yet run.
class SaveWriter {
public:
	SaveWriter();
	~SaveWriter();
	SaveWriter(const SaveWriter &) = delete;
	SaveWriter &operator=(const SaveWriter &) = delete;

private:
	bool started_ = false; // false when another one runs already
};

// The blocking calls of saves (open, write, sync, close, rename, the folder's sync) made
// on the frame's thread since a SaveWriter started there; the frame should make none.
std::uint64_t FrameThreadSaveCalls();
// Saves handed to the writer's thread, and those of them that failed there, since the
// program started.
std::uint64_t HandedSaves();
std::uint64_t FailedLaterSaves();

// The system calls a whole-file write makes, so tests can fail or cut one short (a full
// disk, a write cut off by a crash) without a special file system. Each answers as its
// POSIX call does (-1 with errno set on failure).
class SaveCalls {
public:
	virtual ~SaveCalls() = default;
	virtual int Open(const char *path, int flags, unsigned mode) = 0;
	virtual long Write(int fd, const char *bytes, std::size_t size) = 0;
	virtual int Sync(int fd) = 0;
	virtual int Close(int fd) = 0;
	virtual int Rename(const char *from, const char *to) = 0;
};
// The calls in use: the system's unless a test installs others.
SaveCalls &GetSaveCalls();
// Installs calls (nullptr restores the system's); the caller keeps ownership.
void SetSaveCalls(SaveCalls *calls);

// A game file held open for reads at any offset, for archives and packs that read
// their entries on demand. Move-only; the file closes with the reader.
class GameFileReader {
public:
	GameFileReader() = default;
	~GameFileReader();
	GameFileReader(GameFileReader &&other) noexcept;
	GameFileReader &operator=(GameFileReader &&other) noexcept;
	GameFileReader(const GameFileReader &) = delete;
	GameFileReader &operator=(const GameFileReader &) = delete;

	// Opens a program-built game name, closing any file open before; false when the
	// name is refused, missing, not a plain file or cannot be opened.
	bool Open(std::string_view name);
	void Close();
	bool IsOpen() const { return fd_ >= 0; }
	// Size in bytes when it was opened; 0 while closed.
	std::int64_t Size() const { return size_; }

	// Copies up to out.size() bytes from offset and returns how many: fewer at the end
	// of the file, 0 past it, while closed or on a read failure.
	std::size_t ReadSome(std::int64_t offset, std::span<std::uint8_t> out);
	// Exactly out.size() bytes at offset; false when they are not all inside the file
	// or the read fails.
	bool ReadAt(std::int64_t offset, std::span<std::uint8_t> out);
	// The same into a new string; nothing when the bytes are not all there.
	std::optional<std::string> ReadAt(std::int64_t offset, std::size_t size);

private:
	// True while open and the size bytes at offset all lie inside the file.
	bool Holds(std::int64_t offset, std::size_t size) const;

	int fd_ = -1;
	std::int64_t size_ = 0;
};

bool GameFileExists(std::string_view name);
// GameFileExists, and whether a missing answer lasts: the folder that lacks the name is
// watched, so the answer holds while GameFolderChanges() stays the same.
struct GameFileAnswer {
	bool Exists = false;
	bool MissingLasts = false;
};
GameFileAnswer FindGameFile(std::string_view name);
// Moves whenever a watched folder under the game folder reports a change, the client
// writes in a folder or the game folder is pointed elsewhere; no system call most times.
std::uint64_t GameFolderChanges();
// The main loop's side of the watches: the descriptor its wait is to end on (-1 when
// there is none), asked before each wait, and the read of what the watches reported,
// after a wait found the descriptor ready or a pass that did not wait. While the loop
// looks this way, GameFolderChanges() and the look-ups read nothing themselves; a loop
// that stops looking for a tenth of a second leaves it to them again.
int GameFolderWatchHandle();
void ReadGameFolderWatch();
bool GameFolderExists(std::string_view name);
// Size in bytes, or -1 when missing.
std::int64_t GameFileSize(std::string_view name);
bool MakeGameFolder(std::string_view name);
bool RenameGameFile(std::string_view from, std::string_view to);
bool CopyGameFile(std::string_view from, std::string_view to);
bool DeleteGameFile(std::string_view name);

// Names of the plain files in a folder whose names match `pattern` (a Windows-style
// wildcard with * and ?, compared without regard to case), sorted.
std::vector<std::string> ListGameFolder(std::string_view folder, std::string_view pattern = "*");

// Wildcard match with * and ?, ASCII letters compared without case.
bool WildcardMatch(std::string_view pattern, std::string_view name);
// ASCII-only case-insensitive equality (double-byte text bytes compare exactly).
bool EqualsNoCase(std::string_view a, std::string_view b);
// The matching order, for sets and maps keyed by names: bytes compared with ASCII
// letters folded to lower case. Transparent, so string views look up without a copy.
struct NoCaseLess {
	using is_transparent = void;
	bool operator()(std::string_view a, std::string_view b) const;
};
// The same folding for hashed sets and maps keyed by names.
struct NoCaseHash {
	using is_transparent = void;
	std::size_t operator()(std::string_view name) const;
};
struct NoCaseEqual {
	using is_transparent = void;
	bool operator()(std::string_view a, std::string_view b) const { return EqualsNoCase(a, b); }
};

} // namespace orvel::platform
