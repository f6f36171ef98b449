// Bitmaps registered before their pixels: found where the look-up by name finds them, sized
// from their first bytes, read on another thread and handed to the cache, with the cases
// where the picture changed meanwhile or the file cannot be read, and the frame journal
// told of the new pixels.
#include <functional>
#include <thread>

#include "PicCacheTestKit.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"

namespace orvel {
namespace {

using testkit::PatternBmp;
using testkit::PatternPixel;

class PendingTest : public testkit::PicCacheTest {
protected:
	// Reads the job on a thread of its own, as the loading thread does.
	static bool ReadAside(PendingBitmap &job)
	{
		bool read = false;
		std::thread([&] { read = job.Read(); }).join();
		return read;
	}
	bool HasPixels(std::int32_t index) const { return cache.GetEntry(index)->HasPixels(); }
};

TEST_F(PendingTest, ReadAsideGivesWhatTheLookUpGivesAtOnce)
{
	dir.Write("menu/skins/default/one.bmp", PatternBmp(6, 4, 1));
	dir.Write("menu/skins/white/two.bmp", PatternBmp(5, 3, 2));
	dir.Write("pic/old.BMg", test::FixtureArchive(1).Add("three.bmp", PatternBmp(2, 2, 9)).Build());
	dir.Write("pic/new.BMg", test::FixtureArchive(1).Add("three.bmp", PatternBmp(7, 2, 3)).Build());
	ASSERT_TRUE(cache.AddArchiveFile("pic\\old.BMg"));
	ASSERT_TRUE(cache.AddArchiveFile("pic\\new.BMg"));
	struct Case {
		const char *name;
		std::int32_t width, height;
		int seed;
		const char *dir;
	};
	const Case cases[] = {
		{ "one", 6, 4, 1, "menu\\skins\\default\\" }, { "two", 5, 3, 2, "menu\\skins\\white\\" },
		{ "three", 7, 2, 3, "" }, // the latest archive's
	};
	std::int64_t memory = 0;
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		const std::int32_t expected = cache.EntryCount();
		std::int32_t index = -2;
		auto job = cache.GetPicIndexLater(c.name, index);
		ASSERT_NE(job, nullptr);
		EXPECT_EQ(index, expected);
		EXPECT_EQ(job->Index(), index);
		EXPECT_EQ(cache.GetPicIndex(c.name), index);
		EXPECT_EQ(cache.OnDemandPicNames().back(), c.name);
		const TJarvo_BmpMem &entry = *cache.GetEntry(index);
		EXPECT_EQ(entry.Dir, c.dir);
		EXPECT_TRUE(entry.LoadNow);
		// The size is known before the pixels, and asking for it reads nothing.
		EXPECT_EQ(cache.GetPicWidth(index), c.width);
		EXPECT_EQ(cache.GetPicHeight(index), c.height);
		cache.EnsurePicLoaded(index);
		EXPECT_FALSE(HasPixels(index));
		EXPECT_EQ(cache.GetPicPixels(index), nullptr);
		EXPECT_EQ(host.pictureMemory, memory);

		ASSERT_TRUE(ReadAside(*job));
		EXPECT_TRUE(cache.TakePendingPixels(*job));
		const std::uint16_t *pixels = cache.GetPicPixels(index);
		ASSERT_NE(pixels, nullptr);
		EXPECT_EQ(pixels[0], PatternPixel(0, 0, c.seed));
		EXPECT_EQ(pixels[c.width * c.height - 1], PatternPixel(c.width - 1, c.height - 1, c.seed));
		memory += c.width * c.height * 2 + 16;
		EXPECT_EQ(host.pictureMemory, memory);
		EXPECT_EQ(cache.GetPixelBytes(), 0); // LoadNow pictures stay out of the budget
	}
	EXPECT_TRUE(cache.NameListInOrder());
}

TEST_F(PendingTest, NamesKnownOrNotSizedFirstAreAnsweredAtOnce)
{
	dir.Write("menu/skins/default/known.bmp", PatternBmp(3, 3));
	std::string notBitmap = PatternBmp(3, 3);
	notBitmap[0] = 'X';
	dir.Write("menu/skins/default/odd.bmp", notBitmap);
	const std::int32_t known = cache.GetPicIndex("known");
	ASSERT_GE(known, 0);
	struct Case {
		const char *name;
		std::int32_t index;
	};
	for (const Case &c : { Case { "known", known }, Case { "KNOWN", known }, Case { "missing", -1 }, Case { "odd", -1 },
	         Case { "", -1 } }) {
		SCOPED_TRACE(c.name);
		std::int32_t index = -2;
		EXPECT_EQ(cache.GetPicIndexLater(c.name, index), nullptr);
		EXPECT_EQ(index, c.index);
	}
	EXPECT_EQ(cache.EntryCount(), 1);
}

// A tinted look-up: a known name keeps its picture, a new one is registered with the tint
// its read decodes with, and one not sized first is left to the caller's own load.
TEST_F(PendingTest, ATintedLookUpRegistersANewNameWithItsTint)
{
	constexpr std::uint32_t kTint = 0x203040;
	dir.Write("menu/skins/default/known.bmp", PatternBmp(3, 3));
	dir.Write("menu/skins/default/fresh.bmp", PatternBmp(4, 2, 5));
	std::string notBitmap = PatternBmp(3, 3);
	notBitmap[0] = 'X';
	dir.Write("menu/skins/default/odd.bmp", notBitmap);
	const std::int32_t known = cache.GetPicIndex("known");
	std::int32_t index = -2;
	EXPECT_EQ(cache.GetPicIndexLater("known", index, kTint), nullptr);
	EXPECT_EQ(index, known);
	EXPECT_EQ(cache.GetPicIndexLater("odd", index, kTint), nullptr);
	EXPECT_EQ(index, -1);
	EXPECT_EQ(cache.EntryCount(), 1);
	auto job = cache.GetPicIndexLater("fresh", index, kTint);
	ASSERT_NE(job, nullptr);
	EXPECT_EQ(cache.GetEntry(index)->Tint, kTint);
	ASSERT_TRUE(ReadAside(*job));
	ASSERT_TRUE(cache.TakePendingPixels(*job));
	cache.LoadBmpFromStream(PatternBmp(4, 2, 5), "tinted", "", kTint, true);
	EXPECT_EQ(cache.GetPixel(index, 1, 1), cache.GetPixel(cache.GetPicIndex("tinted"), 1, 1));
}

TEST_F(PendingTest, ABitmapThatCannotBeReadIsUnregistered)
{
	struct Case {
		const char *what;
		std::function<void()> change; // between the look-up and the read
	};
	const std::string good = PatternBmp(4, 4);
	const Case cases[] = {
		{ "pixel data cut short", [&] { dir.Write("menu/skins/default/g.bmp", good.substr(0, good.size() - 3)); } },
		{ "another size since", [&] { dir.Write("menu/skins/default/g.bmp", PatternBmp(5, 4)); } },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		cache.FreeAllPics();
		dir.Write("menu/skins/default/g.bmp", good);
		std::int32_t index = -1;
		auto job = cache.GetPicIndexLater("g", index);
		ASSERT_NE(job, nullptr);
		c.change();
		EXPECT_FALSE(ReadAside(*job));
		EXPECT_FALSE(cache.TakePendingPixels(*job));
		EXPECT_EQ(cache.GetPicIndex("g"), -1);
		EXPECT_FALSE(cache.PreparePic(index));
		EXPECT_EQ(host.pictureMemory, 0);
	}
}

TEST_F(PendingTest, WhatHappensToThePictureMeanwhileStands)
{
	dir.Write("menu/skins/default/p.bmp", PatternBmp(4, 2, 5));
	dir.Write("menu/skins/default/q.bmp", PatternBmp(3, 3, 6));
	struct Case {
		const char *what;
		std::function<void(std::int32_t)> meanwhile;
		bool pixels; // the picture has pixels after the take
		std::int64_t memory;
	};
	const Case cases[] = {
		{ "drawn: read at once", [&](std::int32_t i) { ASSERT_TRUE(cache.PreparePic(i)); }, true, 4 * 2 * 2 + 16 },
		{ "released", [&](std::int32_t i) { cache.UnloadPic(i); }, false, 0 },
		{ "every picture freed, another in its place",
		    [&](std::int32_t) {
		        cache.FreeAllPics();
		        ASSERT_EQ(cache.GetPicIndex("q"), 0);
		    },
		    true, 3 * 3 * 2 + 16 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.what);
		cache.FreeAllPics();
		host.pictureMemory = 0;
		std::int32_t index = -1;
		auto job = cache.GetPicIndexLater("p", index);
		ASSERT_EQ(index, 0);
		ASSERT_TRUE(ReadAside(*job));
		c.meanwhile(index);
		EXPECT_TRUE(cache.TakePendingPixels(*job));
		EXPECT_EQ(HasPixels(0), c.pixels);
		EXPECT_EQ(host.pictureMemory, c.memory);
		if (c.pixels) {
			EXPECT_EQ(cache.GetPicPixels(0)[0], PatternPixel(0, 0, cache.GetPicName(0) == "p" ? 5 : 6));
		}
	}
}

// Pixels handed over between frames: the frame after them is drawn, not skipped as still.
TEST_F(PendingTest, TakingTellsTheFrameJournal)
{
	dir.Write("menu/skins/default/shown.bmp", PatternBmp(4, 4, 1));
	dir.Write("menu/skins/default/late.bmp", PatternBmp(4, 4, 2));
	const std::int32_t shown = cache.GetPicIndex("shown");
	std::int32_t late = -1;
	auto job = cache.GetPicIndexLater("late", late);
	ASSERT_NE(job, nullptr);
	FrameJournal &journal = TheFrameJournal();
	journal.SetTarget(back.data(), back.size());
	struct Untarget {
		~Untarget() { TheFrameJournal().SetTarget(nullptr, 0); }
	} untarget;
	const auto frame = [&] {
		journal.BeginFrame();
		cache.DrawPic(shown, 0, 0, true, 0);
		const bool still = journal.Still();
		journal.EndFrame(true);
		std::fill(back.begin(), back.end(), std::uint16_t { 0 });
		journal.NoteTargetCleared();
		return still;
	};
	std::fill(back.begin(), back.end(), std::uint16_t { 0 });
	journal.NoteTargetCleared();
	frame();
	frame();
	EXPECT_TRUE(frame());
	ASSERT_TRUE(ReadAside(*job));
	ASSERT_TRUE(cache.TakePendingPixels(*job));
	EXPECT_FALSE(frame());
	EXPECT_TRUE(frame());
}

} // namespace
} // namespace orvel
