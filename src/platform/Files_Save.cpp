// Whole-file saves of game files (platform layer): the write whose failure its caller shows,
// made at once, and the writer thread for the saves the frame hands over and never waits for.
#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"
#include "platform/FilesShared.h"

namespace orvel::platform {

namespace fs = std::filesystem;

namespace {

class SystemSaveCalls final : public SaveCalls {
public:
	int Open(const char *path, int flags, unsigned mode) override { return ::open(path, flags, static_cast<mode_t>(mode)); }
	long Write(int fd, const char *bytes, std::size_t size) override { return ::write(fd, bytes, size); }
	int Sync(int fd) override { return ::fsync(fd); }
	int Close(int fd) override { return ::close(fd); }
	int Rename(const char *from, const char *to) override { return ::rename(from, to); }
};

// Read by the writer's thread too.
std::atomic<SaveCalls *> g_installedSaveCalls { nullptr };

std::atomic<std::thread::id> g_frameThread {}; // none until a SaveWriter starts
std::atomic<std::uint64_t> g_frameThreadSaveCalls { 0 };
std::atomic<std::uint64_t> g_handedSaves { 0 };
std::atomic<std::uint64_t> g_failedLaterSaves { 0 };

// The one line for a save that failed, at once or on the writer's thread.
void LogFailedSave(std::string_view name) { base::LogWarn("could not save " + std::string(name)); }

// The reports of saves that failed on the writer's thread, for the frame's thread to run.
std::mutex g_reportsMutex;
std::vector<SaveFailed> g_reports;

void NoteSaveCall()
{
	if (std::this_thread::get_id() == g_frameThread.load(std::memory_order_relaxed))
		g_frameThreadSaveCalls.fetch_add(1, std::memory_order_relaxed);
}

// The calls in use, each counted when the frame's thread makes it.
class CountedSaveCalls final : public SaveCalls {
public:
	explicit CountedSaveCalls(SaveCalls &calls)
	    : calls_(calls)
	{
	}
	int Open(const char *path, int flags, unsigned mode) override
	{
		NoteSaveCall();
		return calls_.Open(path, flags, mode);
	}
	long Write(int fd, const char *bytes, std::size_t size) override
	{
		NoteSaveCall();
		return calls_.Write(fd, bytes, size);
	}
	int Sync(int fd) override
	{
		NoteSaveCall();
		return calls_.Sync(fd);
	}
	int Close(int fd) override
	{
		NoteSaveCall();
		return calls_.Close(fd);
	}
	int Rename(const char *from, const char *to) override
	{
		NoteSaveCall();
		return calls_.Rename(from, to);
	}

private:
	SaveCalls &calls_;
};

// Makes the file's missing folders, returning its path; nothing when the name is refused.
std::optional<fs::path> PrepareWrite(std::string_view name)
{
	auto path = ResolveGamePath(name);
	if (!path) return std::nullopt;
	std::error_code ec;
	// The folder that gained a folder is listed again.
	if (path->has_parent_path() && fs::create_directories(path->parent_path(), ec))
		files_detail::ForgetFolder(path->parent_path().parent_path());
	return path;
}

// Every byte written (a short write goes on where it stopped), synced when asked and
// closed, each result checked; the descriptor is closed in every case.
bool WriteAllAndClose(SaveCalls &calls, int fd, std::string_view bytes, bool sync)
{
	bool written = true;
	for (std::size_t done = 0; written && done < bytes.size();) {
		const long n = calls.Write(fd, bytes.data() + done, bytes.size() - done);
		if (n < 0 && errno == EINTR) continue;
		written = n > 0;
		if (written) done += static_cast<std::size_t>(n);
	}
	if (sync) written = written && calls.Sync(fd) == 0;
	// A close that reports an error may mean the bytes never reached the disk.
	return calls.Close(fd) == 0 && written;
}

bool ReplaceWholeAt(const fs::path &path, std::string_view bytes, unsigned mode)
{
	CountedSaveCalls calls(GetSaveCalls());
	// The temporary file sits in the same folder, so the rename stays on one file system.
	fs::path temporary = path;
	temporary += ".tmp";
	::unlink(temporary.c_str());
	const int fd = calls.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
	files_detail::ForgetFolder(path.parent_path());
	if (fd < 0) return false;
	// A file replaced keeps its permissions (the program file its execute bits); a private
	// file never gets more than its owner's.
	struct stat old { };
	if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
		::fchmod(fd, old.st_mode & (mode == 0600 ? 0600 : 07777));
	const bool replaced = WriteAllAndClose(calls, fd, bytes, true) && calls.Rename(temporary.c_str(), path.c_str()) == 0;
	if (!replaced) ::unlink(temporary.c_str());
	files_detail::ForgetFolder(path.parent_path());
	if (!replaced) return false;
	// The rename itself lasts once the folder is synced.
	if (const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
		NoteSaveCall();
		::fsync(folder);
		::close(folder);
	}
	return true;
}

std::string SaveKeyOf(const fs::path &path)
{
	std::string key = path.string();
	for (char &c : key)
		if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
	return key;
}

// The saves handed over, by path without letter case: queued (the last bytes of a name
// replace those before while still queued, keeping their place) and the one being written.
// Readers look here before the disk.
class SaveQueue {
public:
	~SaveQueue() { Stop(); }

	bool Start()
	{
		std::lock_guard lock(mutex_);
		if (thread_.joinable()) return false;
		stopping_ = false;
		thread_ = std::thread([this] { Run(); });
		return true;
	}
	// Writes what is queued, then ends the thread.
	void Stop()
	{
		{
			std::lock_guard lock(mutex_);
			if (!thread_.joinable()) return;
			stopping_ = true;
		}
		wake_.notify_all();
		thread_.join();
	}
	// False when no writer runs (or it is ending): the caller writes at once.
	bool Hand(const fs::path &path, std::string_view name, std::string_view bytes, unsigned mode, SaveFailed &failed,
	    SaveDone &done)
	{
		const std::string key = SaveKeyOf(path);
		{
			std::lock_guard lock(mutex_);
			if (!thread_.joinable() || stopping_) return false;
			auto [at, added] = queued_.try_emplace(key);
			at->second = Save { path, std::string(name), std::string(bytes), mode, std::move(failed), std::move(done) };
			if (added) order_.push_back(key);
			Count();
		}
		wake_.notify_one();
		return true;
	}
	bool AnyPending() const { return pending_.load(std::memory_order_acquire) > 0; }
	std::optional<std::string> Pending(const fs::path &path)
	{
		const std::string key = SaveKeyOf(path);
		std::lock_guard lock(mutex_);
		if (auto at = queued_.find(key); at != queued_.end()) return at->second.Bytes;
		if (writing_ && writing_->first == key) return writing_->second.Bytes;
		return std::nullopt;
	}
	void Settle(const fs::path &path, bool superseded)
	{
		const std::string key = SaveKeyOf(path);
		std::unique_lock lock(mutex_);
		done_.wait(lock, [&] { return !writing_ || writing_->first != key; });
		auto at = queued_.find(key);
		if (at == queued_.end()) return;
		Save save = std::move(at->second);
		queued_.erase(at);
		std::erase(order_, key);
		if (!superseded) {
			// Written here under the lock, so a reader meanwhile still finds the bytes.
			bool saved = false;
			try {
				saved = ReplaceWholeAt(save.Path, save.Bytes, save.Mode);
			} catch (...) {
				Count();
				done_.notify_all();
				throw;
			}
			if (saved) Done(save);
			else Failed(save);
		}
		Count();
		done_.notify_all();
	}
	std::vector<std::string> NamesIn(const fs::path &folder, std::string_view pattern)
	{
		const std::string key = SaveKeyOf(folder);
		std::vector<std::string> names;
		const auto note = [&](const Save &save) {
			std::string leaf = save.Path.filename().string();
			if (SaveKeyOf(save.Path.parent_path()) == key && WildcardMatch(pattern, leaf)) names.push_back(std::move(leaf));
		};
		std::lock_guard lock(mutex_);
		for (const auto &[name, save] : queued_)
			note(save);
		if (writing_) note(writing_->second);
		return names;
	}
	void Flush()
	{
		std::unique_lock lock(mutex_);
		done_.wait(lock, [&] { return queued_.empty() && !writing_; });
	}

private:
	struct Save {
		fs::path Path;
		std::string Name; // as the caller gave it, for the log
		std::string Bytes;
		unsigned Mode = 0666;
		SaveFailed Report;
		SaveDone Saved;
	};

	void Run()
	{
		std::unique_lock lock(mutex_);
		for (;;) {
			wake_.wait(lock, [&] { return stopping_ || !order_.empty(); });
			if (order_.empty()) return;
			std::string key = std::move(order_.front());
			order_.pop_front();
			auto at = queued_.find(key);
			writing_.emplace(std::move(key), std::move(at->second));
			queued_.erase(at);
			lock.unlock();
			// Only this thread changes writing_; readers look at it under the lock.
			const Save &save = writing_->second;
			bool saved = false;
			try {
				saved = ReplaceWholeAt(save.Path, save.Bytes, save.Mode);
			} catch (...) {
				// A test's killed write: the old file stays, as after a real kill.
			}
			if (saved) Done(writing_->second);
			else Failed(writing_->second);
			lock.lock();
			writing_.reset();
			Count();
			done_.notify_all();
		}
	}
	static void Failed(Save &save)
	{
		g_failedLaterSaves.fetch_add(1, std::memory_order_relaxed);
		LogFailedSave(save.Name);
		if (!save.Report) return;
		std::lock_guard lock(g_reportsMutex);
		g_reports.push_back(std::move(save.Report));
	}
	static void Done(Save &save)
	{
		if (!save.Saved) return;
		std::lock_guard lock(g_reportsMutex);
		g_reports.push_back(std::move(save.Saved));
	}
	void Count() { pending_.store(queued_.size() + (writing_ ? 1 : 0), std::memory_order_release); }

	std::mutex mutex_;
	std::condition_variable wake_, done_;
	std::unordered_map<std::string, Save> queued_;
	std::deque<std::string> order_; // the queued keys, first handed first
	std::optional<std::pair<std::string, Save>> writing_;
	std::atomic<std::size_t> pending_ { 0 };
	bool stopping_ = false;
	std::thread thread_;
};

SaveQueue &Queue()
{
	static SaveQueue queue;
	return queue;
}

bool ReplaceWhole(std::string_view name, std::string_view bytes, unsigned mode)
{
	const auto path = PrepareWrite(name);
	if (!path) {
		LogFailedSave(name);
		return false;
	}
	// The queued bytes go first: should this write fail, the file keeps the newest save.
	if (Queue().AnyPending()) Queue().Settle(*path, false);
	if (ReplaceWholeAt(*path, bytes, mode)) return true;
	LogFailedSave(name);
	return false;
}

} // namespace

bool files_detail::AnySavePending() { return Queue().AnyPending(); }

std::optional<std::string> files_detail::PendingSave(const fs::path &path) { return Queue().Pending(path); }

void files_detail::SettleSave(const fs::path &path, bool superseded) { Queue().Settle(path, superseded); }

std::vector<std::string> files_detail::PendingNamesIn(const fs::path &folder, std::string_view pattern)
{
	return Queue().NamesIn(folder, pattern);
}

SaveCalls &GetSaveCalls()
{
	static SystemSaveCalls systemCalls;
	SaveCalls *installed = g_installedSaveCalls.load(std::memory_order_acquire);
	return installed != nullptr ? *installed : systemCalls;
}

void SetSaveCalls(SaveCalls *calls) { g_installedSaveCalls.store(calls, std::memory_order_release); }

bool WriteGameFile(std::string_view name, std::string_view bytes) { return ReplaceWhole(name, bytes, 0666); }

bool AppendGameFile(std::string_view name, std::string_view bytes)
{
	const auto path = PrepareWrite(name);
	if (!path) return false;
	if (Queue().AnyPending()) Queue().Settle(*path, false);
	CountedSaveCalls calls(GetSaveCalls());
	const int fd = calls.Open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
	files_detail::ForgetFolder(path->parent_path());
	if (fd < 0) return false;
	// A log's lines: what an append adds cannot cost the lines before it, so no sync per line.
	return WriteAllAndClose(calls, fd, bytes, false);
}

bool WritePrivateGameFile(std::string_view name, std::string_view bytes) { return ReplaceWhole(name, bytes, 0600); }

bool SaveGameFileLater(std::string_view name, std::string_view bytes, SaveFailed failed, SaveDone done)
{
	const auto path = PrepareWrite(name);
	if (path && Queue().Hand(*path, name, bytes, 0666, failed, done)) {
		g_handedSaves.fetch_add(1, std::memory_order_relaxed);
		// An answer that the name is missing ends now.
		files_detail::NoteClientChange();
		return true;
	}
	if (path && ReplaceWholeAt(*path, bytes, 0666)) {
		if (done) done();
		return true;
	}
	LogFailedSave(name);
	if (failed) failed();
	return false;
}

void ReportFailedSaves()
{
	std::vector<SaveFailed> reports;
	{
		std::lock_guard lock(g_reportsMutex);
		if (g_reports.empty()) return;
		reports.swap(g_reports);
	}
	for (const SaveFailed &report : reports) {
		try {
			report();
		} catch (...) {
			// one report's fault does not cost the others theirs
		}
	}
}

void FlushGameFileSaves() { Queue().Flush(); }

SaveWriter::SaveWriter()
    : started_(Queue().Start())
{
	if (started_) g_frameThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

SaveWriter::~SaveWriter()
{
	if (!started_) return;
	Queue().Stop();
	// The windows the reports would find are gone with the run; their lines are logged.
	{
		std::lock_guard lock(g_reportsMutex);
		g_reports.clear();
	}
	g_frameThread.store(std::thread::id {}, std::memory_order_relaxed);
}

std::uint64_t FrameThreadSaveCalls() { return g_frameThreadSaveCalls.load(std::memory_order_relaxed); }

std::uint64_t HandedSaves() { return g_handedSaves.load(std::memory_order_relaxed); }

std::uint64_t FailedLaterSaves() { return g_failedLaterSaves.load(std::memory_order_relaxed); }

} // namespace orvel::platform
