// Saves handed to the writer's thread: readers see them at once, the last bytes of a name
// win, other changes of the name come after them, the frame's thread makes no blocking call,
// and a failure on the writer's thread leaves the old file as a failure at once does.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "support/FaultySaveCalls.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel::platform {
namespace {

// The system's calls, with the writer held at its first open (or only at opens of paths
// holding `holdOnly`) until the test lets it go, so the test sees a save while it is still
// on the way; counts the temporary files opened. Writes longer than `failOver` bytes fail
// as on a full disk.
class HeldSaveCalls final : public SaveCalls {
public:
	explicit HeldSaveCalls(const char *holdOnly = nullptr, std::size_t failOver = SIZE_MAX)
	    : holdOnly_(holdOnly)
	    , failOver_(failOver)
	{
		SetSaveCalls(this);
	}
	~HeldSaveCalls() override { SetSaveCalls(nullptr); }
	HeldSaveCalls(const HeldSaveCalls &) = delete;
	HeldSaveCalls &operator=(const HeldSaveCalls &) = delete;

	void WaitUntilHeld()
	{
		std::unique_lock lock(mutex_);
		changed_.wait(lock, [this] { return held_; });
	}
	void Release()
	{
		{
			std::lock_guard lock(mutex_);
			released_ = true;
		}
		changed_.notify_all();
	}
	int Opens()
	{
		std::lock_guard lock(mutex_);
		return opens_;
	}

	int Open(const char *path, int flags, unsigned mode) override
	{
		if (holdOnly_ == nullptr || std::strstr(path, holdOnly_) != nullptr) {
			std::unique_lock lock(mutex_);
			++opens_;
			held_ = true;
			changed_.notify_all();
			changed_.wait(lock, [this] { return released_; });
		}
		return ::open(path, flags, static_cast<mode_t>(mode));
	}
	long Write(int fd, const char *bytes, std::size_t size) override
	{
		if (size > failOver_) {
			errno = ENOSPC;
			return -1;
		}
		return ::write(fd, bytes, size);
	}
	int Sync(int fd) override { return ::fsync(fd); }
	int Close(int fd) override { return ::close(fd); }
	int Rename(const char *from, const char *to) override { return ::rename(from, to); }

private:
	const char *holdOnly_;
	std::size_t failOver_;
	std::mutex mutex_;
	std::condition_variable changed_;
	bool held_ = false, released_ = false;
	int opens_ = 0;
};

class SaveWriterTest : public ::testing::Test {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
};

TEST_F(SaveWriterTest, ReadersSeeASaveOnTheWayAndTheLastBytesWin)
{
	dir.Write("user/Map/Map12.dat", "old");
	HeldSaveCalls calls;
	{
		SaveWriter writer;
		ASSERT_TRUE(SaveGameFileLater("user\\Map\\Map12.dat", "first"));
		calls.WaitUntilHeld(); // "first" is being written
		ASSERT_TRUE(SaveGameFileLater("user\\Map\\Map12.dat", "second"));
		ASSERT_TRUE(SaveGameFileLater("USER\\map\\map12.DAT", "third"));
		ASSERT_TRUE(SaveGameFileLater("user\\Map\\New.dat", "fresh"));
		EXPECT_EQ(dir.Read("user/Map/Map12.dat"), "old");
		EXPECT_EQ(TryReadGameFile("user\\Map\\Map12.dat").value_or(""), "third");
		EXPECT_EQ(TryReadGameFile("user\\Map\\new.dat").value_or(""), "fresh");
		EXPECT_TRUE(GameFileExists("user\\Map\\New.dat"));
		EXPECT_TRUE(FindGameFile("user\\Map\\New.dat").Exists);
		EXPECT_EQ(GameFileSize("user\\Map\\New.dat"), 5);
		const auto names = ListGameFolder("user\\Map", "*.dat");
		EXPECT_NE(std::find(names.begin(), names.end(), "New.dat"), names.end());
		EXPECT_EQ(std::count(names.begin(), names.end(), "Map12.dat"), 1);
		calls.Release();
		FlushGameFileSaves();
		EXPECT_EQ(dir.Read("user/Map/Map12.dat"), "third");
		EXPECT_EQ(dir.Read("user/Map/New.dat"), "fresh");
		// The first bytes, then the last of the two that waited behind them, then the new file.
		EXPECT_EQ(calls.Opens(), 3);
	}
	EXPECT_FALSE(std::filesystem::exists(dir.Path() / "user/Map/Map12.dat.tmp"));
}

// A write, append, rename, copy, delete or a reader of a name with a save on the way comes
// after that save, whether it is still queued or being written.
TEST_F(SaveWriterTest, OtherChangesOfTheNameComeAfterTheSave)
{
	struct Case {
		const char *what;
		void (*change)();
		const char *file;
		const char *want; // "" for a file that is not there
	};
	const Case cases[] = {
		{ "write", [] { EXPECT_TRUE(WriteGameFile("user\\a.dat", "written")); }, "user/a.dat", "written" },
		{ "append", [] { EXPECT_TRUE(AppendGameFile("user\\a.dat", "+more")); }, "user/a.dat", "saved+more" },
		{ "delete", [] { EXPECT_TRUE(DeleteGameFile("user\\a.dat")); }, "user/a.dat", "" },
		{ "rename", [] { EXPECT_TRUE(RenameGameFile("user\\a.dat", "user\\b.dat")); }, "user/b.dat", "saved" },
		{ "copy", [] { EXPECT_TRUE(CopyGameFile("user\\a.dat", "user\\b.dat")); }, "user/b.dat", "saved" },
		{ "reader",
		    [] {
			    GameFileReader reader;
			    ASSERT_TRUE(reader.Open("user\\a.dat"));
			    EXPECT_EQ(reader.ReadAt(0, 5).value_or(""), "saved");
		    },
		    "user/a.dat", "saved" },
	};
	for (const bool whileWriting : { false, true }) {
		for (const Case &c : cases) {
			SCOPED_TRACE(std::string(c.what) + (whileWriting ? " while written" : " while queued"));
			std::filesystem::remove_all(dir.Path() / "user");
			dir.Write("user/a.dat", "old");
			dir.Write("user/b.dat", "other");
			// While queued only hold.dat's open is held, so the change meets a.dat still queued.
			HeldSaveCalls calls(whileWriting ? nullptr : "hold.dat");
			SaveWriter writer;
			if (!whileWriting) {
				ASSERT_TRUE(SaveGameFileLater("user\\hold.dat", "x"));
				calls.WaitUntilHeld(); // a.dat's save waits in the queue behind hold.dat
			}
			ASSERT_TRUE(SaveGameFileLater("user\\a.dat", "saved"));
			if (whileWriting) {
				calls.WaitUntilHeld();
				// Let go a moment later, so the change meets the save being written.
				std::thread release([&calls] {
					std::this_thread::sleep_for(std::chrono::milliseconds(20));
					calls.Release();
				});
				c.change();
				release.join();
			} else {
				c.change();
				calls.Release();
			}
			FlushGameFileSaves();
			const auto path = dir.Path() / c.file;
			EXPECT_EQ(std::filesystem::exists(path) ? dir.Read(c.file) : "", c.want);
		}
	}
}

// A save still queued is written before a change that replaces the file, so a failing
// write, rename or copy over it leaves the newest save rather than the older file.
TEST_F(SaveWriterTest, AFailedReplacementKeepsTheSaveQueuedBeforeIt)
{
	struct Case {
		const char *what;
		void (*change)();
	};
	const Case cases[] = {
		{ "write", [] { EXPECT_FALSE(WriteGameFile("user\\a.dat", std::string(70000, 'n'))); } },
		{ "rename", [] { EXPECT_FALSE(RenameGameFile("user\\missing.dat", "user\\a.dat")); } },
		{ "copy", [] { EXPECT_FALSE(CopyGameFile("user\\missing.dat", "user\\a.dat")); } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		std::filesystem::remove_all(dir.Path() / "user");
		dir.Write("user/a.dat", "old");
		HeldSaveCalls calls("hold.dat", 100);
		SaveWriter writer;
		ASSERT_TRUE(SaveGameFileLater("user\\hold.dat", "x"));
		calls.WaitUntilHeld(); // a.dat's save waits in the queue behind hold.dat
		ASSERT_TRUE(SaveGameFileLater("user\\a.dat", "saved"));
		c.change();
		calls.Release();
		FlushGameFileSaves();
		EXPECT_EQ(dir.Read("user/a.dat"), "saved");
	}
}

TEST_F(SaveWriterTest, TheFrameThreadMakesNoBlockingCallForASaveHandedOver)
{
	SaveWriter writer;
	const std::uint64_t before = FrameThreadSaveCalls();
	ASSERT_TRUE(SaveGameFileLater("user\\save1_2.dat", "layout"));
	FlushGameFileSaves();
	EXPECT_EQ(FrameThreadSaveCalls(), before);
	EXPECT_EQ(dir.Read("user/save1_2.dat"), "layout");
	// A save whose failure its caller shows waits: open, write, sync, close, rename, the folder's sync.
	ASSERT_TRUE(WriteGameFile("user\\save1.dat", "options"));
	EXPECT_EQ(FrameThreadSaveCalls(), before + 6);
}

// The save calls installed are those the writer's thread uses: each fault there leaves the
// old file whole and is counted as a failure; with room again the next save lands.
TEST_F(SaveWriterTest, AFailureOnTheWritersThreadKeepsTheOldFile)
{
	for (const auto &[fault, what] : test::kSaveFaults) {
		SCOPED_TRACE(what);
		ASSERT_TRUE(WriteGameFile("user\\Map\\Map12.dat", "old contents"));
		const std::uint64_t failed = FailedLaterSaves();
		{
			test::FaultySaveCalls calls(fault);
			SaveWriter writer;
			ASSERT_TRUE(SaveGameFileLater("user\\Map\\Map12.dat", std::string(70000, 'n')));
			FlushGameFileSaves();
		}
		EXPECT_EQ(FailedLaterSaves(), failed + 1);
		EXPECT_EQ(TryReadGameFile("user\\Map\\Map12.dat").value_or(""), "old contents");
	}
	SaveWriter writer;
	ASSERT_TRUE(SaveGameFileLater("user\\Map\\Map12.dat", "new"));
	FlushGameFileSaves();
	EXPECT_EQ(dir.Read("user/Map/Map12.dat"), "new");
	EXPECT_FALSE(std::filesystem::exists(dir.Path() / "user/Map/Map12.dat.tmp"));
}

// A failure on the writer's thread is logged there naming the file; its report (a window's
// text) waits for the frame, which runs it once. Of two saves of a name the last one's
// report is the one that runs; a save that lands runs none.
TEST_F(SaveWriterTest, AFailureOnTheWritersThreadIsReportedOnTheFramesThread)
{
	dir.Write("user/LoginSave.dat", "old");
	test::LogCapture log;
	std::vector<std::string> reports;
	const std::thread::id frame = std::this_thread::get_id();
	const auto report = [&](std::string what) {
		return [&reports, frame, what] {
			EXPECT_EQ(std::this_thread::get_id(), frame);
			reports.push_back(what);
		};
	};
	{
		HeldSaveCalls calls("hold.dat", 2);
		SaveWriter writer;
		ASSERT_TRUE(SaveGameFileLater("user\\hold.dat", "x", report("hold")));
		calls.WaitUntilHeld();
		ASSERT_TRUE(SaveGameFileLater("user\\LoginSave.dat", "first", report("first")));
		ASSERT_TRUE(SaveGameFileLater("user\\LoginSave.dat", "second", report("second")));
		ASSERT_TRUE(SaveGameFileLater("user\\fits.dat", "n", report("fits")));
		calls.Release();
		FlushGameFileSaves();
		EXPECT_TRUE(reports.empty());
		ReportFailedSaves();
		ReportFailedSaves();
	}
	EXPECT_EQ(reports, (std::vector<std::string> { "second" }));
	EXPECT_TRUE(log.Contains("could not save user\\LoginSave.dat"));
	EXPECT_FALSE(log.Contains("hold.dat"));
	EXPECT_EQ(dir.Read("user/LoginSave.dat"), "old");
	EXPECT_EQ(dir.Read("user/fits.dat"), "n");
}

// With no writer running (a refused name, or the save made at once failing) the report runs
// at once, and a write whose result its caller reads logs its failure the same way.
TEST_F(SaveWriterTest, AFailureAtOnceIsReportedAtOnce)
{
	test::LogCapture log;
	int reported = 0;
	EXPECT_FALSE(SaveGameFileLater("..\\outside.dat", "x", [&] { ++reported; }));
	EXPECT_EQ(reported, 1);
	EXPECT_TRUE(log.Contains("could not save ..\\outside.dat"));
	test::FaultySaveCalls calls(test::SaveFault::DiskFull);
	EXPECT_FALSE(SaveGameFileLater("volsave.dat", "1", [&] { ++reported; }));
	EXPECT_EQ(reported, 2);
	EXPECT_FALSE(WriteGameFile("user\\save.dat", "TopLine=3"));
	EXPECT_TRUE(log.Contains("could not save volsave.dat"));
	EXPECT_TRUE(log.Contains("could not save user\\save.dat"));
}

TEST_F(SaveWriterTest, WithoutAWriterASaveIsWrittenAtOnce)
{
	ASSERT_TRUE(SaveGameFileLater("user\\save1_2.dat", "layout"));
	EXPECT_EQ(dir.Read("user/save1_2.dat"), "layout");
	EXPECT_FALSE(SaveGameFileLater("..\\outside.dat", "x"));
	test::FaultySaveCalls calls(test::SaveFault::DiskFull);
	EXPECT_FALSE(SaveGameFileLater("user\\save1_2.dat", "other"));
	EXPECT_EQ(dir.Read("user/save1_2.dat"), "layout");
}

} // namespace
} // namespace orvel::platform
