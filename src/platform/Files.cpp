// Game-folder file access with Windows-style, case-insensitive names (platform layer).
#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/NameTable.h"
#include "platform/FilesShared.h"

namespace orvel::platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> &FolderOverride()
{
	static std::optional<fs::path> folder;
	return folder;
}

fs::path DefaultGameFolder()
{
	if (const char *env = std::getenv("ORVEL_GAME_DIR"); env != nullptr && *env != '\0')
		return fs::path(env);
	std::error_code ec;
	fs::path exe = fs::read_symlink("/proc/self/exe", ec);
	if (!ec)
		return exe.parent_path();
	return fs::current_path(ec);
}

unsigned char FoldAscii(unsigned char c)
{
	return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrivePrefix(std::string_view name)
{
	return name.size() >= 2 && name[1] == ':'
	    && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// Splits on either slash, dropping empty and "." parts; nothing when ".." appears.
std::optional<std::vector<std::string>> SplitComponents(std::string_view name)
{
	std::vector<std::string> parts;
	std::size_t i = 0;
	while (i <= name.size()) {
		std::size_t j = i;
		while (j < name.size() && !IsSeparator(name[j]))
			++j;
		std::string_view part = name.substr(i, j - i);
		if (part == "..")
			return std::nullopt;
		if (!part.empty() && part != ".")
			parts.emplace_back(part);
		i = j + 1;
	}
	return parts;
}

std::string FoldName(std::string_view name)
{
	std::string folded(name);
	for (char &c : folded)
		c = static_cast<char>(FoldAscii(static_cast<unsigned char>(c)));
	return folded;
}

// Case-folded indexes of the folders a look-up has listed, so a name spelt in another case
// (or missing) costs a hash look-up instead of a listing. A folder is watched (inotify)
// from just before it is listed, so its index holds until the watch reports a change, even
// for a folder made a moment ago (a fresh game folder is listed once a start, not at each
// miss): a change after the listing is reported and one before it is in it. While such a
// folder's last change is under a couple of seconds old, each look-up in it and each ask
// whether anything changed reads the reports (one system call), so what another program is
// still writing there shows at once, and a miss there lasts like any other; after that the
// reports are read at most once a tick of the coarse clock (a few milliseconds, read
// without a system call), so a picture asked for every frame and missing costs no system
// call, while a file another program adds is found a tick later.
// Unwatched indexes hold while their folder's change time is the one seen when it was
// listed; one listed within a couple of seconds of that change may have missed a later
// change in the same clock tick, so a miss in it lists the folder again. The client's own
// writes drop the index of the folder they write in at once.
// Where the main loop waits on the watches' descriptor, it reads the reports when the
// descriptor is ready, and the look-ups read nothing while the loop looked lately.
class FolderIndexes {
public:
	struct Answer {
		bool Known = false; // false: the folder has no index that can tell
		std::optional<std::string> Name; // the entry as it is spelt in the folder
		// A missing entry told by a watched index: true until Changes() moves.
		bool Lasting = false;
	};
	FolderIndexes() { notify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC); }
	~FolderIndexes()
	{
		if (notify_ >= 0) ::close(notify_);
	}
	FolderIndexes(const FolderIndexes &) = delete;
	FolderIndexes &operator=(const FolderIndexes &) = delete;

	// The entry of folder whose name folds to the same as part. With list false only an
	// index that is current and settled answers; with list true the folder is listed when
	// its index cannot tell.
	Answer Find(const fs::path &folder, std::string_view part, bool list)
	{
		const std::string key = folder.string(), folded = FoldName(part);
		std::lock_guard lock(mutex_);
		ReadReports();
		auto watched = indexes_.find(key);
		if (watched != indexes_.end() && watched->second.Watch >= 0 && !Settle(watched->second)) {
			// Changed a moment ago, perhaps by another program still writing: its reports
			// are read at once (one system call, no listing), so what it did shows now.
			ReadReports(true);
			watched = indexes_.find(key);
		}
		if (watched != indexes_.end() && watched->second.Watch >= 0) {
			const Index &index = watched->second;
			if (auto hit = index.Names.find(folded); hit != index.Names.end()) {
				if (hit->second.Several && !list) return {};
				return { true, hit->second.First };
			}
			return { true, std::nullopt, true };
		}
		struct stat info { };
		if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return { true, std::nullopt };
		auto it = indexes_.find(key);
		if (it != indexes_.end() && SameTime(it->second.Changed, info.st_mtim)) {
			if (auto hit = it->second.Names.find(folded); hit != it->second.Names.end()) {
				// Names that differ in case only: the one spelt as asked wins.
				if (hit->second.Several && !list) return {};
				return { true, hit->second.First };
			}
			if (it->second.Settled) return { true, std::nullopt };
		}
		// A folder seen for the first time is listed at once where it can be watched: from
		// then on its names cost no system call.
		if (!list && (it != indexes_.end() || notify_ < 0)) return {};
		Index &index = indexes_[key];
		index = List(folder, info.st_mtim, Watch(folder, key));
		if (index.Watch >= 0 && !index.Settled) NoteYoung(index.Changed);
		auto hit = index.Names.find(folded);
		if (hit == index.Names.end()) return { true, std::nullopt, index.Watch >= 0 };
		if (hit->second.Several && !list) return {};
		return { true, hit->second.First };
	}
	void Forget(const fs::path &folder)
	{
		std::lock_guard lock(mutex_);
		indexes_.erase(folder.string());
		++changes_;
	}
	// Moves with every change a watch reported and every Forget: a lasting answer read
	// before holds while it stays the same.
	std::uint64_t Changes()
	{
		// While a watched folder is young, another program may still be writing there: its
		// reports are read at once, so a lasting miss there ends as soon as the name comes.
		if (RealSeconds() <= youngUntil_.load(std::memory_order_relaxed)) {
			std::lock_guard lock(mutex_);
			ReadReports(true);
			return changes_.load(std::memory_order_relaxed);
		}
		// Asked for each missing picture of each frame: while the loop vouches for the
		// reports, no lock either.
		if (LoopLookedLately(CoarseMs())) return changes_.load(std::memory_order_acquire);
		std::lock_guard lock(mutex_);
		ReadReports();
		return changes_.load(std::memory_order_relaxed);
	}
	void Moved()
	{
		std::lock_guard lock(mutex_);
		++changes_;
	}
	// The descriptor the loop's wait is to end on, noting that the loop looks at it from
	// now on; -1 when there are no watches.
	int LoopHandle()
	{
		std::lock_guard lock(mutex_);
		if (notify_ >= 0) loopLookMs_.store(CoarseMs(), std::memory_order_relaxed);
		return notify_;
	}
	// The loop's read, after its wait found the descriptor ready (or a pass without a wait).
	void LoopRead()
	{
		std::lock_guard lock(mutex_);
		// A loop that cannot wait on the descriptor leaves the reads to the look-ups.
		if (LoopLookedLately(CoarseMs())) ReadReports(true);
	}

private:
	struct Index {
		timespec Changed {};
		bool Settled = false;
		int Watch = -1; // the folder's watch, or -1 when the change time has to tell
		struct Entry {
			std::string First; // as spelt in the folder, the first listed
			bool Several = false;
		};
		std::unordered_map<std::string, Entry> Names; // by folded name
	};

	static bool SameTime(const timespec &a, const timespec &b)
	{
		return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
	}

	static std::int64_t RealSeconds()
	{
		timespec now {};
		::clock_gettime(CLOCK_REALTIME_COARSE, &now);
		return now.tv_sec;
	}

	// Whether the folder's last change seen is a couple of seconds old; a watched index
	// settles as time goes on, its watch telling of any later change.
	static bool Settle(Index &index)
	{
		if (index.Settled) return true;
		index.Settled = RealSeconds() - index.Changed.tv_sec > kSettleSeconds;
		return index.Settled;
	}

	// Until when (real seconds) some watched folder listed is still young.
	void NoteYoung(const timespec &changed)
	{
		const std::int64_t until = static_cast<std::int64_t>(changed.tv_sec) + kSettleSeconds;
		if (until > youngUntil_.load(std::memory_order_relaxed)) youngUntil_.store(until, std::memory_order_relaxed);
	}
	static constexpr std::int64_t kSettleSeconds = 2;

	static Index List(const fs::path &folder, const timespec &changed, int watch)
	{
		Index index;
		index.Changed = changed;
		index.Watch = watch;
		Settle(index);
		std::error_code ec;
		for (const auto &entry : fs::directory_iterator(folder, ec)) {
			std::string name = entry.path().filename().string();
			auto [at, added] = index.Names.try_emplace(FoldName(name), Index::Entry { name });
			if (!added) at->second.Several = true;
		}
		return index;
	}

	// Starts watching a folder's entries; -1 when no watch can be had.
	int Watch(const fs::path &folder, const std::string &key)
	{
		if (notify_ < 0) return -1;
		const int watch = ::inotify_add_watch(notify_, folder.c_str(),
		    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
		if (watch < 0) return -1;
		std::vector<std::string> &keys = watched_[watch];
		if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
		return watch;
	}

	// Drops the indexes of the folders whose watches reported a change. Without `now`, at
	// most once a tick of the coarse clock, and not while the loop vouches for the reports.
	void ReadReports(bool now = false)
	{
		if (notify_ < 0) return;
		timespec clock {};
		::clock_gettime(CLOCK_MONOTONIC_COARSE, &clock);
		if (!now && (SameTime(clock, lastRead_) || LoopLookedLately(Ms(clock)))) return;
		lastRead_ = clock;
		alignas(inotify_event) char buffer[4096];
		for (;;) {
			const ssize_t got = ::read(notify_, buffer, sizeof buffer);
			if (got <= 0) return;
			++changes_;
			for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
				inotify_event event {};
				std::memcpy(&event, buffer + at, sizeof event);
				at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
				if ((event.mask & IN_Q_OVERFLOW) != 0) {
					DropWatched();
					continue;
				}
				const auto keys = watched_.find(event.wd);
				if (keys == watched_.end()) continue;
				for (const std::string &key : keys->second)
					indexes_.erase(key);
				// A folder gone or moved away takes its watch along.
				if ((event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0) {
					if ((event.mask & IN_IGNORED) == 0) ::inotify_rm_watch(notify_, event.wd);
					watched_.erase(keys);
				}
			}
		}
	}

	// The loop looked at the descriptor before its last wait, and reads it as soon as the
	// wait ends on it: what the reports hold is read by the next pass, a frame at most
	// later. A loop that has not looked for a while (a long frame, a modal form's own
	// loop) vouches for nothing.
	bool LoopLookedLately(std::int64_t nowMs) const
	{
		const std::int64_t look = loopLookMs_.load(std::memory_order_relaxed);
		return look >= 0 && nowMs - look >= 0 && nowMs - look < kLoopLookLastsMs;
	}
	static std::int64_t Ms(const timespec &t)
	{
		return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
	}
	static std::int64_t CoarseMs()
	{
		timespec now {};
		::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
		return Ms(now);
	}

	static constexpr std::int64_t kLoopLookLastsMs = 100;

	void DropWatched()
	{
		for (auto it = indexes_.begin(); it != indexes_.end();)
			it = it->second.Watch >= 0 ? indexes_.erase(it) : std::next(it);
	}

	std::mutex mutex_;
	std::unordered_map<std::string, Index> indexes_;
	std::atomic<std::uint64_t> changes_ { 0 }; // moved under the lock, read without it while the loop vouches
	int notify_ = -1;
	timespec lastRead_ {};
	std::atomic<std::int64_t> loopLookMs_ { -1 }; // the loop's last look at the descriptor; -1: never
	std::atomic<std::int64_t> youngUntil_ { -1 }; // set under the lock, read without it
	std::unordered_map<int, std::vector<std::string>> watched_; // watch -> folders (by key)
};

FolderIndexes &Indexes()
{
	static FolderIndexes indexes;
	return indexes;
}

// After the client itself changed what a folder holds.
void ForgetFolderOf(const fs::path &path) { Indexes().Forget(path.parent_path()); }

// Finds each component under base, matching letter case loosely. missing, when given, is
// set when a folder's index showed a component absent (the path then names nothing), and
// lasting when that index is watched (the answer holds until Indexes().Changes() moves).
fs::path ResolveComponents(
    const fs::path &base, const std::vector<std::string> &parts, bool *missing = nullptr, bool *lasting = nullptr)
{
	fs::path current = base;
	bool exists = true;
	for (const std::string &part : parts) {
		if (exists) {
			// A current index answers at once; else the name as spelt, then a listing.
			FolderIndexes::Answer found = Indexes().Find(current, part, false);
			if (!found.Known) {
				std::error_code ec;
				if (fs::exists(current / part, ec)) {
					current /= part;
					continue;
				}
				found = Indexes().Find(current, part, true);
			}
			if (found.Name) {
				current /= *found.Name;
				continue;
			}
			if (missing != nullptr)
				*missing = true;
			if (lasting != nullptr)
				*lasting = found.Lasting;
			exists = false;
		}
		current /= part;
	}
	return current;
}

} // namespace

void files_detail::ForgetFolder(const fs::path &folder) { Indexes().Forget(folder); }

void files_detail::NoteClientChange() { Indexes().Moved(); }

const fs::path &GameFolder()
{
	static fs::path defaultFolder = DefaultGameFolder();
	return FolderOverride() ? *FolderOverride() : defaultFolder;
}

void SetGameFolder(fs::path folder)
{
	FolderOverride() = std::move(folder);
	Indexes().Moved();
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return base::SameName<base::NameCase::IgnoreAscii>(a, b); }

bool NoCaseLess::operator()(std::string_view a, std::string_view b) const
{
	return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
		return FoldAscii(static_cast<unsigned char>(x)) < FoldAscii(static_cast<unsigned char>(y));
	});
}

std::size_t NoCaseHash::operator()(std::string_view name) const
{
	return static_cast<std::size_t>(base::HashName<base::NameCase::IgnoreAscii>(name));
}

bool WildcardMatch(std::string_view pattern, std::string_view name)
{
	std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
	while (n < name.size()) {
		if (p < pattern.size() && pattern[p] == '*') {
			starP = p++;
			starN = n;
		} else if (p < pattern.size()
		    && (pattern[p] == '?'
		        || FoldAscii(static_cast<unsigned char>(pattern[p])) == FoldAscii(static_cast<unsigned char>(name[n])))) {
			++p;
			++n;
		} else if (starP != std::string_view::npos) {
			p = starP + 1;
			n = ++starN;
		} else {
			return false;
		}
	}
	while (p < pattern.size() && pattern[p] == '*')
		++p;
	return p == pattern.size();
}

namespace {

std::optional<fs::path> ResolveGamePathNoting(std::string_view name, bool *missing, bool *lasting = nullptr)
{
	if (HasDrivePrefix(name))
		name.remove_prefix(2);
	if (name.find('\0') != std::string_view::npos)
		return std::nullopt;
	auto parts = SplitComponents(name);
	if (!parts)
		return std::nullopt;
	return ResolveComponents(GameFolder(), *parts, missing, lasting);
}

// The path of a name that exists; nothing when refused or known missing (without
// another test of the file system).
std::optional<fs::path> ExistingGamePath(std::string_view name)
{
	bool missing = false;
	auto path = ResolveGamePathNoting(name, &missing);
	if (missing)
		return std::nullopt;
	return path;
}

// The size of a save of name handed over and not on the disk yet.
std::optional<std::int64_t> PendingSaveSize(std::string_view name)
{
	if (!files_detail::AnySavePending()) return std::nullopt;
	const auto path = ResolveGamePathNoting(name, nullptr);
	if (!path) return std::nullopt;
	const auto bytes = files_detail::PendingSave(*path);
	if (!bytes) return std::nullopt;
	return static_cast<std::int64_t>(bytes->size());
}

// Before a change of a name: a save of it handed over comes first (or is dropped when
// superseded, the change removing the file).
void SettleSaveOf(const fs::path &path, bool superseded)
{
	if (files_detail::AnySavePending()) files_detail::SettleSave(path, superseded);
}

} // namespace

std::optional<fs::path> ResolveGamePath(std::string_view name)
{
	return ResolveGamePathNoting(name, nullptr);
}

bool IsSafeRelativeName(std::string_view name)
{
	if (name.empty() || IsSeparator(name.front()) || HasDrivePrefix(name))
		return false;
	for (char c : name) {
		if (static_cast<unsigned char>(c) < 0x20 || c == ':')
			return false;
	}
	auto parts = SplitComponents(name);
	return parts && !parts->empty();
}

std::optional<fs::path> ResolveUntrustedName(std::string_view folder, std::string_view name)
{
	if (!IsSafeRelativeName(name))
		return std::nullopt;
	auto base = SplitComponents(folder);
	auto rest = SplitComponents(name);
	if (!base || !rest)
		return std::nullopt;
	base->insert(base->end(), rest->begin(), rest->end());
	return ResolveComponents(GameFolder(), *base);
}

base::Result<std::string> ReadGameFile(std::string_view name)
{
	auto path = ResolveGamePath(name);
	if (!path)
		return base::LoadError { std::string(name), base::LoadReason::Refused };
	if (files_detail::AnySavePending())
		if (std::optional<std::string> pending = files_detail::PendingSave(*path)) return std::move(*pending);
	// A folder opens for reading and answers a size of many exabytes: it is no file.
	if (std::error_code ec; fs::is_directory(*path, ec)) return base::LoadError { std::string(name), base::LoadReason::OpenFailed };
	std::ifstream in(*path, std::ios::binary);
	if (!in) {
		std::error_code ec;
		auto reason = fs::exists(*path, ec) ? base::LoadReason::OpenFailed : base::LoadReason::NotFound;
		return base::LoadError { std::string(name), reason };
	}
	// One block read: data tables are read whole at start-up.
	in.seekg(0, std::ios::end);
	std::streamoff size = in.tellg();
	in.seekg(0, std::ios::beg);
	if (size < 0)
		return base::LoadError { std::string(name), base::LoadReason::BadRead };
	std::string bytes(static_cast<std::size_t>(size), '\0');
	in.read(bytes.data(), size);
	if (in.gcount() != size)
		return base::LoadError { std::string(name), base::LoadReason::BadRead };
	return bytes;
}

std::optional<std::string> TryReadGameFile(std::string_view name)
{
	auto result = ReadGameFile(name);
	if (!result)
		return std::nullopt;
	return std::move(result.value());
}

GameFileReader::~GameFileReader() { Close(); }

GameFileReader::GameFileReader(GameFileReader &&other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , size_(std::exchange(other.size_, 0))
{
}

GameFileReader &GameFileReader::operator=(GameFileReader &&other) noexcept
{
	if (this != &other) {
		Close();
		fd_ = std::exchange(other.fd_, -1);
		size_ = std::exchange(other.size_, 0);
	}
	return *this;
}

bool GameFileReader::Open(std::string_view name)
{
	Close();
	auto path = ResolveGamePath(name);
	if (!path)
		return false;
	// Reads at offsets need the file itself: a save of it handed over is written first.
	SettleSaveOf(*path, false);
	// Non-blocking so a pipe or device under the name cannot hang the open; it is then
	// refused as not a plain file.
	int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (fd < 0)
		return false;
	struct stat info {};
	if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
		::close(fd);
		return false;
	}
	fd_ = fd;
	size_ = static_cast<std::int64_t>(info.st_size);
	return true;
}

void GameFileReader::Close()
{
	if (fd_ >= 0)
		::close(fd_);
	fd_ = -1;
	size_ = 0;
}

std::size_t GameFileReader::ReadSome(std::int64_t offset, std::span<std::uint8_t> out)
{
	if (fd_ < 0 || offset < 0 || offset >= size_ || out.empty())
		return 0;
	const auto want = static_cast<std::size_t>(std::min<std::int64_t>(size_ - offset, static_cast<std::int64_t>(out.size())));
	std::size_t got = 0;
	while (got < want) {
		const ssize_t n = ::pread(fd_, out.data() + got, want - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0)
			break; // a failure or a file cut short since it was opened: what was read stands
		got += static_cast<std::size_t>(n);
	}
	return got;
}

bool GameFileReader::Holds(std::int64_t offset, std::size_t size) const
{
	return fd_ >= 0 && offset >= 0 && offset <= size_ && size <= static_cast<std::uint64_t>(size_ - offset);
}

bool GameFileReader::ReadAt(std::int64_t offset, std::span<std::uint8_t> out)
{
	if (!Holds(offset, out.size()))
		return false;
	return out.empty() || ReadSome(offset, out) == out.size();
}

std::optional<std::string> GameFileReader::ReadAt(std::int64_t offset, std::size_t size)
{
	if (!Holds(offset, size))
		return std::nullopt;
	std::string bytes(size, '\0');
	if (!ReadAt(offset, std::span(reinterpret_cast<std::uint8_t *>(bytes.data()), size)))
		return std::nullopt;
	return bytes;
}

bool GameFileExists(std::string_view name)
{
	if (PendingSaveSize(name)) return true;
	auto path = ExistingGamePath(name);
	std::error_code ec;
	return path && fs::is_regular_file(*path, ec);
}

GameFileAnswer FindGameFile(std::string_view name)
{
	if (PendingSaveSize(name)) return { true, false };
	bool missing = false, lasting = false;
	auto path = ResolveGamePathNoting(name, &missing, &lasting);
	if (missing) return { false, lasting };
	std::error_code ec;
	return { path && fs::is_regular_file(*path, ec), false };
}

std::uint64_t GameFolderChanges() { return Indexes().Changes(); }

int GameFolderWatchHandle() { return Indexes().LoopHandle(); }

void ReadGameFolderWatch() { Indexes().LoopRead(); }

bool GameFolderExists(std::string_view name)
{
	auto path = ExistingGamePath(name);
	std::error_code ec;
	return path && fs::is_directory(*path, ec);
}

std::int64_t GameFileSize(std::string_view name)
{
	if (const std::optional<std::int64_t> pending = PendingSaveSize(name)) return *pending;
	auto path = ExistingGamePath(name);
	std::error_code ec;
	if (!path || !fs::is_regular_file(*path, ec))
		return -1;
	auto size = fs::file_size(*path, ec);
	return ec ? -1 : static_cast<std::int64_t>(size);
}

bool MakeGameFolder(std::string_view name)
{
	auto path = ResolveGamePath(name);
	if (!path)
		return false;
	std::error_code ec;
	fs::create_directories(*path, ec);
	ForgetFolderOf(*path);
	return fs::is_directory(*path, ec);
}

bool RenameGameFile(std::string_view from, std::string_view to)
{
	auto a = ResolveGamePath(from);
	auto b = ResolveGamePath(to);
	if (!a || !b)
		return false;
	SettleSaveOf(*a, false);
	// Written first too: a failed rename or copy then leaves the newest save.
	SettleSaveOf(*b, false);
	std::error_code ec;
	fs::rename(*a, *b, ec);
	ForgetFolderOf(*a);
	ForgetFolderOf(*b);
	return !ec;
}

bool CopyGameFile(std::string_view from, std::string_view to)
{
	auto a = ResolveGamePath(from);
	auto b = ResolveGamePath(to);
	if (!a || !b)
		return false;
	SettleSaveOf(*a, false);
	// Written first too: a failed rename or copy then leaves the newest save.
	SettleSaveOf(*b, false);
	std::error_code ec;
	fs::copy_file(*a, *b, fs::copy_options::overwrite_existing, ec);
	ForgetFolderOf(*b);
	return !ec;
}

bool DeleteGameFile(std::string_view name)
{
	auto path = ResolveGamePath(name);
	if (!path)
		return false;
	SettleSaveOf(*path, true);
	std::error_code ec;
	const bool removed = fs::remove(*path, ec) && !ec;
	ForgetFolderOf(*path);
	return removed;
}

std::vector<std::string> ListGameFolder(std::string_view folder, std::string_view pattern)
{
	std::vector<std::string> names;
	auto path = ResolveGamePath(folder);
	std::error_code ec;
	if (!path || !fs::is_directory(*path, ec))
		return names;
	for (const auto &entry : fs::directory_iterator(*path, ec)) {
		if (!entry.is_regular_file(ec))
			continue;
		std::string leaf = entry.path().filename().string();
		if (WildcardMatch(pattern, leaf))
			names.push_back(std::move(leaf));
	}
	// A file saved a moment ago is listed although its save is still on the way.
	if (files_detail::AnySavePending())
		for (std::string &leaf : files_detail::PendingNamesIn(*path, pattern))
			if (std::none_of(names.begin(), names.end(), [&leaf](const std::string &n) { return EqualsNoCase(n, leaf); }))
				names.push_back(std::move(leaf));
	std::sort(names.begin(), names.end());
	return names;
}

} // namespace orvel::platform
