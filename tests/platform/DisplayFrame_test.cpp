// The kept copy of a window's last picture: a picture equal to it is recognised whatever
// its row padding, so the SDL windows skip uploading a still screen again, and only the
// changed parts of a new one are found for the window to update, also while a new picture
// is copied over the last.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/DisplayFrame.h"

namespace orvel::platform {
namespace {

// A 4 x 3 picture with `pad` pixels after each row; the padding holds other values.
std::vector<std::uint16_t> Picture(int pad, std::uint16_t seed = 1)
{
	std::vector<std::uint16_t> pixels;
	for (int y = 0; y < 3; ++y) {
		for (int x = 0; x < 4; ++x)
			pixels.push_back(static_cast<std::uint16_t>(seed + y * 4 + x));
		pixels.insert(pixels.end(), static_cast<std::size_t>(pad), std::uint16_t { 0xDEAD });
	}
	return pixels;
}

TEST(FrameStoreTest, APictureMatchesTheKeptOneOnlyWhenEveryShownPixelIsEqual)
{
	FrameStore store;
	const std::vector<std::uint16_t> kept = Picture(0);
	EXPECT_FALSE(store.Matches(kept.data(), 4, 3, 8)) << "nothing kept yet";
	store.Store(kept.data(), 4, 3, 8);
	EXPECT_EQ(store.PresentCount(), 1);

	std::vector<std::uint16_t> oneOff = Picture(0);
	oneOff[11] ^= 1;
	const std::vector<std::uint16_t> padded = Picture(2);
	struct Case {
		const char *what;
		const std::uint16_t *pixels;
		int width;
		int height;
		int pitchBytes;
		bool matches;
	};
	const Case cases[] = {
		{ "the same picture", kept.data(), 4, 3, 8, true },
		{ "the same rows with padding after them", padded.data(), 4, 3, 12, true },
		{ "the last pixel differs", oneOff.data(), 4, 3, 8, false },
		{ "fewer rows", kept.data(), 4, 2, 8, false },
		{ "a narrower picture", kept.data(), 3, 3, 8, false },
		{ "a pitch shorter than a row", kept.data(), 4, 3, 6, false },
		{ "no pixels", nullptr, 4, 3, 8, false },
	};
	for (const Case &c : cases)
		EXPECT_EQ(store.Matches(c.pixels, c.width, c.height, c.pitchBytes), c.matches) << c.what;

	store.Store(padded.data(), 4, 3, 12);
	EXPECT_EQ(store.PresentCount(), 2);
	EXPECT_TRUE(store.Matches(kept.data(), 4, 3, 8)) << "kept without its padding";
	EXPECT_EQ(store.PixelAt(3, 2), 12);
	store.Clear();
	EXPECT_FALSE(store.Matches(kept.data(), 4, 3, 8));
}

// The changed parts of a 40 x 40 picture (bands of 16 rows) against a kept one.
TEST(FrameStoreTest, ChangedRectsCoverEveryChangedPixelBandByBand)
{
	constexpr int kSide = 40;
	const std::vector<std::uint16_t> kept(kSide * kSide, 7);
	struct Change {
		int x;
		int y;
	};
	struct Case {
		const char *what;
		std::vector<Change> changes;
		std::vector<Rect> rects;
	};
	const Case cases[] = {
		{ "nothing changed", {}, {} },
		{ "one pixel", { { 5, 3 } }, { { 5, 0, 1, 16 } } },
		{ "the last pixel", { { 39, 39 } }, { { 39, 32, 1, 8 } } },
		{ "two pixels of one band", { { 30, 1 }, { 2, 14 } }, { { 2, 0, 29, 16 } } },
		{ "neighbouring bands joined", { { 10, 15 }, { 20, 16 } }, { { 10, 0, 11, 32 } } },
		{ "bands apart stay apart", { { 0, 0 }, { 39, 39 } }, { { 0, 0, 1, 16 }, { 39, 32, 1, 8 } } },
	};
	FrameStore store;
	EXPECT_EQ(store.ChangedRects(kept.data(), kSide, kSide, kSide * 2), (std::vector<Rect> { { 0, 0, kSide, kSide } }))
	    << "nothing kept: the whole picture";
	store.Store(kept.data(), kSide, kSide, kSide * 2);
	for (const Case &c : cases) {
		std::vector<std::uint16_t> shown = kept;
		for (const Change &at : c.changes)
			shown[static_cast<std::size_t>(at.y * kSide + at.x)] = 9;
		EXPECT_EQ(store.ChangedRects(shown.data(), kSide, kSide, kSide * 2), c.rects) << c.what;
		// Copying the new picture over the kept one finds the same parts and leaves the
		// copy equal to it, the source cleared when asked.
		for (const bool clear : { false, true }) {
			std::vector<std::uint16_t> to = kept, from = shown;
			EXPECT_EQ(CopyChangedParts(to.data(), from.data(), kSide, kSide, clear), c.rects) << c.what;
			EXPECT_EQ(to, shown) << c.what;
			EXPECT_EQ(from, clear ? std::vector<std::uint16_t>(shown.size(), 0) : shown) << c.what;
		}
	}
	EXPECT_EQ(store.ChangedRects(kept.data(), 20, kSide, kSide * 2), (std::vector<Rect> { { 0, 0, 20, kSide } }))
	    << "another size: the whole picture";
	EXPECT_TRUE(store.ChangedRects(kept.data(), kSide, kSide, 2).empty()) << "a pitch shorter than a row";
}

// Copying a part of a picture over the kept one: only inside the part, the box of what
// differed there, for changes at every place of rows of every width around the four pixels
// compared at a time.
TEST(FrameStoreTest, CopyChangedBoxCopiesAndBoundsTheChangesInsideItsPart)
{
	constexpr int kPitch = 20, kRows = 6;
	const Rect none {};
	for (int width = 1; width <= 13; ++width) {
		const Rect part { 3, 1, width, 4 };
		for (int first = 0; first < width; ++first) {
			for (int last = first; last < width; ++last) {
				SCOPED_TRACE(testing::Message() << "width " << width << ", changed at " << first << " and " << last);
				std::vector<std::uint16_t> to(kPitch * kRows, 7), from = to;
				from[1 * kPitch + 3 + first] = 9; // the part's first row, at both ends
				from[1 * kPitch + 3 + last] = 9;
				from[3 * kPitch + 3 + first] = 9; // its third
				from[2 * kPitch + 2] = 9; // beside the part, left alone
				from[2 * kPitch + 3 + width] = 9;
				from[5 * kPitch + 3] = 9; // below it
				std::vector<std::uint16_t> shown = to;
				for (int y = part.y; y < part.y + part.height; ++y)
					for (int x = part.x; x < part.x + width; ++x)
						shown[static_cast<std::size_t>(y * kPitch + x)] = from[static_cast<std::size_t>(y * kPitch + x)];
				std::vector<std::uint16_t> left = from;
				for (int y = part.y; y < part.y + part.height; ++y)
					std::fill_n(left.begin() + y * kPitch + part.x, width, std::uint16_t { 0 });
				const Rect box = CopyChangedBox(to.data(), from.data(), kPitch, part, true);
				EXPECT_EQ(box, (Rect { 3 + first, 1, last - first + 1, 3 }));
				EXPECT_EQ(to, shown);
				EXPECT_EQ(from, left) << "the part cleared, nothing else";
			}
		}
		std::vector<std::uint16_t> to(kPitch * kRows, 7), from = to;
		EXPECT_EQ(CopyChangedBox(to.data(), from.data(), kPitch, part, false), none) << "nothing changed";
		EXPECT_EQ(from, to) << "not cleared unless asked";
	}
	std::vector<std::uint16_t> to(kPitch * kRows, 7), from(kPitch * kRows, 9);
	EXPECT_EQ(CopyChangedBox(to.data(), from.data(), kPitch, { 0, 0, 0, 4 }, true), none) << "an empty part";
	EXPECT_EQ(to, std::vector<std::uint16_t>(kPitch * kRows, 7));
}

} // namespace
} // namespace orvel::platform
