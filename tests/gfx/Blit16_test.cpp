// Picture blits: clipping at every edge against an independent per-pixel model, and the
// exact arithmetic of the key, blend, additive and alpha-map rules.
#include <climits>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "gfx/Blit16.h"
#include "gfx/Blit16_Lanes.h"
#include "gfx/BlitTestCanvas.h"
#include "gfx/FrameJournal.h"
#include "gfx/JournalTestScreen.h"
#include "platform/AppState.h"

namespace orvel {
namespace {

using test::Canvas;

constexpr std::uint16_t kDestFill = 0x0841;

struct ClipCase {
	const char *Name;
	std::int32_t X, Y;
	TRect SrcRect;
};

// Destination 8 x 6, source 5 x 4.
const ClipCase kClipCases[] = {
	{ "inside", 1, 1, { 0, 0, 5, 4 } },
	{ "left edge", -2, 1, { 0, 0, 5, 4 } },
	{ "right edge", 6, 1, { 0, 0, 5, 4 } },
	{ "top edge", 1, -3, { 0, 0, 5, 4 } },
	{ "bottom edge", 1, 4, { 0, 0, 5, 4 } },
	{ "corner", -4, -3, { 0, 0, 5, 4 } },
	{ "just past right", 8, 0, { 0, 0, 5, 4 } },
	{ "just past left", -5, 0, { 0, 0, 5, 4 } },
	{ "just past bottom", 0, 6, { 0, 0, 5, 4 } },
	{ "just past top", 0, -4, { 0, 0, 5, 4 } },
	{ "far negative", INT32_MIN, INT32_MIN, { 0, 0, 5, 4 } },
	{ "far positive", INT32_MAX, INT32_MAX, { 0, 0, 5, 4 } },
	{ "sub rectangle", 2, 2, { 1, 1, 4, 3 } },
	{ "rectangle past the source", 0, 0, { 3, 2, 9, 7 } },
	{ "rectangle before the source", 3, 3, { -2, -1, 3, 2 } },
	{ "empty rectangle", 1, 1, { 2, 2, 2, 3 } },
	{ "inverted rectangle", 1, 1, { 4, 3, 1, 1 } },
	{ "huge rectangle", -100, -100, { INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX } },
};

// The meaning of a clipped blit, stated per destination pixel: the source pixel under it,
// when that lies inside both the rectangle and the source.
bool SourceUnder(const ClipCase &c, int dx, int dy, int srcW, int srcH, int &sx, int &sy)
{
	const std::int64_t x = std::int64_t { dx } - c.X + c.SrcRect.Left;
	const std::int64_t y = std::int64_t { dy } - c.Y + c.SrcRect.Top;
	if (x < c.SrcRect.Left || x >= c.SrcRect.Right || y < c.SrcRect.Top || y >= c.SrcRect.Bottom) return false;
	if (x < 0 || x >= srcW || y < 0 || y >= srcH) return false;
	sx = static_cast<int>(x);
	sy = static_cast<int>(y);
	return true;
}

struct BlitKind {
	const char *Name;
	std::function<void(Canvas &, const Canvas &, const ClipCase &)> Run;
	std::function<std::uint16_t(std::uint16_t s, std::uint16_t d)> Expect;
};

std::uint16_t Keyed(std::uint16_t s, std::uint16_t d) { return s == 0 ? d : s; }

const BlitKind kBlitKinds[] = {
	{ "KeyBlt16",
	    [](Canvas &d, const Canvas &s, const ClipCase &c) {
	        KeyBlt16(d.W, d.H, d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), c.X, c.Y, c.SrcRect, s.H);
	    },
	    Keyed },
	{ "CopyBlt16",
	    [](Canvas &d, const Canvas &s, const ClipCase &c) {
	        CopyBlt16(d.W, d.H, d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), c.X, c.Y, c.SrcRect, s.H);
	    },
	    [](std::uint16_t s, std::uint16_t) { return s; } },
	{ "BlendBlt16 at 256",
	    [](Canvas &d, const Canvas &s, const ClipCase &c) {
	        BlendBlt16(d.W, d.H, d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), c.X, c.Y, c.SrcRect, 256, s.H);
	    },
	    Keyed },
	{ "AddBlt16 at 32 onto black",
	    [](Canvas &d, const Canvas &s, const ClipCase &c) {
	        std::fill(d.Px.begin(), d.Px.end(), 0);
	        AddBlt16(d.W, d.H, d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), c.X, c.Y, c.SrcRect, 32, s.H);
	    },
	    [](std::uint16_t s, std::uint16_t) { return s; } },
	{ "CopyRect16",
	    [](Canvas &d, const Canvas &s, const ClipCase &c) {
	        CopyRect16(d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), c.X, c.Y, c.SrcRect, d.H, s.H);
	    },
	    [](std::uint16_t s, std::uint16_t) { return s; } },
	{ "SurfaceKeyCopy16",
	    [](Canvas &d, const Canvas &s, const ClipCase &c) {
	        SurfaceKeyCopy16(s.Bits(), d.Bits(), c.SrcRect, c.X, c.Y, 0, s.Pitch(), d.Pitch(), s.H, d.H);
	    },
	    Keyed },
};

TEST(PictureBlits, ClipToBothBlocksAtEveryEdge)
{
	Canvas src = test::PatternCanvas(5, 4);
	src.At(2, 1) = 0; // one key pixel
	for (const BlitKind &kind : kBlitKinds) {
		for (const ClipCase &c : kClipCases) {
			Canvas dest(8, 6, kDestFill);
			kind.Run(dest, src, c);
			const std::uint16_t background = std::string_view(kind.Name).starts_with("AddBlt16") ? 0 : kDestFill;
			for (int y = 0; y < dest.H; ++y) {
				for (int x = 0; x < dest.W; ++x) {
					int sx = 0, sy = 0;
					const std::uint16_t want = SourceUnder(c, x, y, src.W, src.H, sx, sy)
					    ? kind.Expect(src.At(sx, sy), background)
					    : background;
					ASSERT_EQ(dest.At(x, y), want) << kind.Name << ", " << c.Name << " at " << x << "," << y;
				}
			}
		}
	}
}

// A partial frame's part cuts each blit after its own clip: inside the part the pixels are
// the clipped blit's, outside it nothing changes.
TEST(PictureBlits, APartialFramesPartCutsTheClippedBlit)
{
	struct PartClip {
		explicit PartClip(const void *target) { ActiveJournalClip = { target, { 2, 1, 6, 4 }, false }; }
		~PartClip() { ActiveJournalClip = {}; }
		static bool Inside(int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 4; }
	};
	Canvas src = test::PatternCanvas(5, 4);
	src.At(2, 1) = 0;
	for (const BlitKind &kind : kBlitKinds) {
		for (const ClipCase &c : kClipCases) {
			Canvas dest(8, 6, kDestFill);
			{
				const PartClip part(dest.Bits());
				kind.Run(dest, src, c);
			}
			const std::uint16_t background = std::string_view(kind.Name).starts_with("AddBlt16") ? 0 : kDestFill;
			for (int y = 0; y < dest.H; ++y) {
				for (int x = 0; x < dest.W; ++x) {
					int sx = 0, sy = 0;
					const std::uint16_t want = PartClip::Inside(x, y) && SourceUnder(c, x, y, src.W, src.H, sx, sy)
					    ? kind.Expect(src.At(sx, sy), background)
					    : background;
					ASSERT_EQ(dest.At(x, y), want) << kind.Name << ", " << c.Name << " at " << x << "," << y;
				}
			}
		}
	}
}

// Each blit tells the journal where it writes from the same clip it draws with: moved
// across every edge of the screen, partial frames give what whole ones give and checking
// finds no write outside a draw's bounds.
TEST(PictureBlits, TheJournalsBoundsAreWhereEachBlitWrites)
{
	constexpr int kScreenW = 64, kScreenH = 48;
	using Draw = void (*)(Canvas &, const Canvas &, int, int);
	const std::pair<const char *, Draw> kinds[] = {
		{ "KeyBlt16",
		    [](Canvas &d, const Canvas &s, int x, int y) {
		        KeyBlt16(d.W, d.H, d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), x, y, { 0, 0, s.W, s.H }, s.H);
		    } },
		{ "CopyBlt16",
		    [](Canvas &d, const Canvas &s, int x, int y) {
		        CopyBlt16(d.W, d.H, d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), x, y, { 0, 0, s.W, s.H }, s.H);
		    } },
		{ "BlendBlt16 at 101",
		    [](Canvas &d, const Canvas &s, int x, int y) {
		        BlendBlt16(d.W, d.H, d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), x, y, { 0, 0, s.W, s.H }, 101, s.H);
		    } },
		{ "AddBlt16 at 32",
		    [](Canvas &d, const Canvas &s, int x, int y) {
		        AddBlt16(d.W, d.H, d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), x, y, { 0, 0, s.W, s.H }, 32, s.H);
		    } },
		{ "CopyRect16",
		    [](Canvas &d, const Canvas &s, int x, int y) {
		        CopyRect16(d.Bits(), s.Bits(), d.Pitch(), s.Pitch(), x, y, { 0, 0, s.W, s.H }, d.H, s.H);
		    } },
		{ "SurfaceKeyCopy555",
		    [](Canvas &d, const Canvas &s, int x, int y) {
		        SurfaceKeyCopy555(s.Bits(), d.Bits(), { 0, 0, s.W, s.H }, x, y, 0, s.Pitch(), d.Pitch(), s.H, d.H);
		    } },
		{ "FillBlt16",
		    [](Canvas &d, const Canvas &s, int x, int y) {
		        FillBlt16(d.W, d.H, d.Bits(), d.Pitch(), 0x1234, x, y, { 0, 0, s.W, s.H });
		    } },
		{ "FillRectAlpha16",
		    [](Canvas &d, const Canvas &s, int x, int y) {
		        FillRectAlpha16(d.W, d.H, d.Bits(), d.Pitch(), x, y, s.W, s.H, 0xFFFFFF, false);
		    } },
	};
	// Inside, then past each corner and edge, then wholly outside.
	const std::pair<int, int> places[] = { { 5, 4 }, { -7, -3 }, { 58, 44 }, { 30, -5 }, { -4, 30 }, { 60, 20 },
		{ 20, 43 }, { 70, 10 }, { 5, 4 } };
	Canvas src = test::PatternCanvas(12, 8);
	src.At(3, 2) = 0;
	for (const auto &[name, draw] : kinds) {
		SCOPED_TRACE(name);
		test::JournalTestScreen screen(kScreenW, kScreenH);
		const int faults = screen.journal.Faults();
		int partial = 0;
		for (const auto &[x, y] : places) {
			for (int again = 0; again < 2; ++again) {
				SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
				const FrameJournal::Present present = screen.Frame([&](Canvas &back) {
					const TrackedSources tracked;
					draw(back, src, x, y);
				});
				partial += present == FrameJournal::Present::Partial ? 1 : 0;
				Canvas want(kScreenW, kScreenH);
				draw(want, src, x, y);
				ASSERT_EQ(screen.surface.Px, want.Px);
			}
		}
		EXPECT_GT(partial, 0);
		EXPECT_EQ(screen.journal.Faults(), faults) << "a draw wrote outside its bounds";
	}
}

TEST(PictureBlits, SourceWiderThanItsPitchIsNotReadPastTheRow)
{
	// A rectangle wider than the pitch allows would wrap into the next row: it is cut.
	Canvas src = test::PatternCanvas(3, 2);
	Canvas dest(6, 2, kDestFill);
	CopyBlt16(dest.W, dest.H, dest.Bits(), src.Bits(), dest.Pitch(), src.Pitch(), 0, 0, TRect { 0, 0, 6, 2 }, 2);
	EXPECT_EQ(dest.At(2, 0), src.At(2, 0));
	EXPECT_EQ(dest.At(3, 0), kDestFill);
}

TEST(PictureBlits, RowWidthsOneToFiveChangeExactlyThatMany)
{
	for (int w = 1; w <= 5; ++w) {
		Canvas src = test::PatternCanvas(8, 1);
		Canvas dest(8, 1, kDestFill);
		KeyBlt16(dest.W, dest.H, dest.Bits(), src.Bits(), dest.Pitch(), src.Pitch(), 0, 0, TRect { 0, 0, w, 1 }, 1);
		EXPECT_EQ(dest.CountNot(kDestFill), w);
		EXPECT_EQ(dest.At(w - 1, 0), src.At(w - 1, 0));
	}
}

TEST(PictureBlits, NegativeXDrawsTheRightPartFromColumnZero)
{
	Canvas src = test::PatternCanvas(10, 1);
	Canvas dest(20, 1, kDestFill);
	KeyBlt16(dest.W, dest.H, dest.Bits(), src.Bits(), dest.Pitch(), src.Pitch(), -5, 0, TRect { 0, 0, 10, 1 });
	EXPECT_EQ(dest.At(0, 0), src.At(5, 0));
	EXPECT_EQ(dest.At(4, 0), src.At(9, 0));
	EXPECT_EQ(dest.CountNot(kDestFill), 5);
}

TEST(PictureBlits, NullBlocksAndMinimisedDrawNothing)
{
	Canvas src = test::PatternCanvas(2, 2);
	Canvas dest(2, 2, kDestFill);
	KeyBlt16(2, 2, dest.Bits(), nullptr, 4, 4, 0, 0, TRect { 0, 0, 2, 2 });
	KeyBlt16(2, 2, nullptr, src.Bits(), 4, 4, 0, 0, TRect { 0, 0, 2, 2 });
	AlphaMapBlt16(2, 2, dest.Bits(), src.Bits(), nullptr, 4, 4, 0, 0, TRect { 0, 0, 2, 2 });
	platform::SetAppMinimised(true);
	KeyBlt16(2, 2, dest.Bits(), src.Bits(), 4, 4, 0, 0, TRect { 0, 0, 2, 2 });
	FillBlt16(2, 2, dest.Bits(), 4, 7, 0, 0, TRect { 0, 0, 2, 2 });
	EXPECT_EQ(dest.CountNot(kDestFill), 0);
	// The surface copy is the one that still works while minimised.
	SurfaceKeyCopy16(src.Bits(), dest.Bits(), TRect { 0, 0, 2, 2 }, 0, 0, 0, 4, 4, 2, 2);
	platform::SetAppMinimised(false);
	EXPECT_EQ(dest.At(1, 1), src.At(1, 1));
}

TEST(PictureBlits, FillBltFillsTheClippedArea)
{
	Canvas dest(4, 3, kDestFill);
	FillBlt16(dest.W, dest.H, dest.Bits(), dest.Pitch(), 0x1234, 2, -1, TRect { 0, 0, 5, 3 });
	EXPECT_EQ(dest.Rows(kDestFill), "..##\n..##\n....\n");
	EXPECT_EQ(dest.At(3, 1), 0x1234);
}

struct PixelCase {
	std::uint16_t Src, Dest, Amount, Want;
};

TEST(PictureBlits, BlendArithmetic)
{
	const PixelCase cases[] = {
		{ 0xF800, 0x0000, 0, 0x0000 }, // alpha 0 keeps the destination
		{ 0xF800, 0x0000, 128, 15u << 11 }, // red 31 over 0 at 128 gives 15
		{ 0x07E0, 0x0000, 128, 31u << 5 }, // six-bit green: 63 over 0 gives 31
		{ 0xFFFF, 0x1234, 255, 0xFFFF }, // 255 gives the source exactly
		{ 0x1234, 0xFFFF, 256, 0x1234 }, // so does 256
		{ 0x1234, 0xFFFF, 300, 0x1234 }, // above 256 counts as 256
		{ 0x1234, 0xFFFF, 65535, 0x1234 }, { 20u << 11, 10u << 11, 100, 13u << 11 }, // 10 + floor(1000 / 256)
		{ 20u << 11, 10u << 11, 101, 14u << 11 }, // the rounding term 64 x (A mod 4) counts
		{ 10u << 11, 20u << 11, 100, 16u << 11 }, // toward a darker source
		{ 0x0000, 0x5555, 256, 0x5555 }, // the key is never blended
	};
	for (const PixelCase &c : cases) {
		Canvas src(1, 1, c.Src), dest(1, 1, c.Dest);
		BlendBlt16(1, 1, dest.Bits(), src.Bits(), 2, 2, 0, 0, TRect { 0, 0, 1, 1 }, c.Amount);
		EXPECT_EQ(dest.At(0, 0), c.Want) << std::hex << c.Src << " over " << c.Dest << " at " << std::dec << c.Amount;
	}
}

TEST(PictureBlits, BlendInRgb555UsesItsFields)
{
	PixelFormat565 = false;
	Canvas src(2, 1), dest(2, 1, 0);
	src.At(0, 0) = 0x7C00; // red 31
	src.At(1, 0) = 0x03E0; // green 31
	BlendBlt16(2, 1, dest.Bits(), src.Bits(), 4, 4, 0, 0, TRect { 0, 0, 2, 1 }, 128);
	PixelFormat565 = true;
	EXPECT_EQ(dest.At(0, 0), 15u << 10);
	EXPECT_EQ(dest.At(1, 0), 15u << 5);
}

TEST(PictureBlits, AddArithmetic)
{
	const PixelCase cases[] = {
		{ 20u << 11, 20u << 11, 32, 31u << 11 }, // red saturates at 31
		{ 40u << 5, 40u << 5, 32, 63u << 5 }, // green at 63
		{ 0xFFFF, 0x1234, 0, 0x1234 }, // level 0 adds nothing
		{ 1, 2, 300, 10 }, // above 256 counts as 256: eight times
		{ 1u << 5, 31, 16, (1u << 5) | 31 }, // half a unit of green plus the blue carry-in
		{ 1u << 5, 0, 16, 0 }, // without the carry-in it rounds away
		{ 1u << 11, 31u << 6, 16, (1u << 11) | (31u << 6) }, // red's carry-in is the top of green
		{ 0x0000, 0x4321, 256, 0x4321 }, // key pixels keep the destination
	};
	for (const PixelCase &c : cases) {
		Canvas src(1, 1, c.Src), dest(1, 1, c.Dest);
		AddBlt16(1, 1, dest.Bits(), src.Bits(), 2, 2, 0, 0, TRect { 0, 0, 1, 1 }, c.Amount);
		EXPECT_EQ(dest.At(0, 0), c.Want) << std::hex << c.Src << " onto " << c.Dest << " at " << std::dec << c.Amount;
	}
}

TEST(PictureBlits, AlphaMapArithmetic)
{
	const PixelCase cases[] = {
		{ 0xF81F, 0x0000, 31, 0xF81F }, // alpha 31: source red and blue
		{ 0x0000, 0xF81F, 0, 0xF81F }, // alpha 0: destination
		{ 62u << 5, 0, 31, 63u << 5 }, // green keeps its top five bits; 62 becomes 63
		{ 0, 62u << 5, 0, 63u << 5 }, { 31u << 11, 0, 16, 16u << 11 },
		{ 0x0000, 0xFFFF, 31, 0x0000 }, // no colour key: black is drawn
		{ 31u << 11, 0, 200, 31u << 11 }, // alpha past 31 counts as 31
	};
	for (const PixelCase &c : cases) {
		Canvas src(1, 1, c.Src), dest(1, 1, c.Dest);
		const std::uint8_t alpha = static_cast<std::uint8_t>(c.Amount);
		AlphaMapBlt16(1, 1, dest.Bits(), src.Bits(), &alpha, 2, 2, 0, 0, TRect { 0, 0, 1, 1 });
		EXPECT_EQ(dest.At(0, 0), c.Want) << std::hex << c.Src << " over " << c.Dest << " at " << std::dec << c.Amount;
	}
}

TEST(PictureBlits, AlphaMapEndsKeepOneSideForEveryPixelValue)
{
	// Alpha 31 over a fixed destination gives every source's red and blue exactly and the
	// top five bits of its green; alpha 0 does the same with every destination.
	constexpr int kValues = 65536;
	Canvas values(kValues, 1), fixed(kValues, 1, 0x5A5A);
	for (int v = 0; v < kValues; ++v)
		values.At(v, 0) = static_cast<std::uint16_t>(v);
	struct Case {
		std::uint8_t Alpha;
		bool SourceSide;
	};
	for (const Case &c : { Case { 31, true }, Case { 0, false } }) {
		const std::vector<std::uint8_t> alpha(kValues, c.Alpha);
		Canvas src = c.SourceSide ? values : fixed;
		Canvas dest = c.SourceSide ? fixed : values;
		AlphaMapBlt16(dest.W, 1, dest.Bits(), src.Bits(), alpha.data(), dest.Pitch(), src.Pitch(), 0, 0,
		    TRect { 0, 0, kValues, 1 }, 1);
		for (int v = 0; v < kValues; ++v) {
			const std::uint16_t got = dest.At(v, 0);
			ASSERT_EQ(got & 0xF81F, v & 0xF81F) << "alpha " << int { c.Alpha } << " value " << v;
			ASSERT_EQ(got >> 6 & 31, v >> 6 & 31) << "alpha " << int { c.Alpha } << " value " << v;
		}
	}
}

TEST(PictureBlits, AlphaMapReadsTheAlphaOfTheClippedPixel)
{
	// Alpha bytes are laid out like the source; clipping must pick the matching byte.
	Canvas src(3, 2, 31u << 11), dest(2, 1, 0);
	const std::uint8_t alpha[6] = { 0, 0, 0, 0, 31, 0 };
	AlphaMapBlt16(
	    dest.W, dest.H, dest.Bits(), src.Bits(), alpha, dest.Pitch(), src.Pitch(), -1, 0, TRect { 0, 1, 3, 2 }, 2);
	EXPECT_EQ(dest.At(0, 0), 31u << 11);
	EXPECT_EQ(dest.At(1, 0), 0);
}

// A block drawn from another part of the same buffer gives what a plain loop over its
// pixels gives (rows top to bottom, each left to right, reading what the rows and pixels
// before it wrote), in every width of vector loops: where a source row shares memory with
// its destination row, and where only the blocks share memory or nothing does.
TEST(PictureBlits, SourceInTheSameBufferDrawsAsAPlainLoopWould)
{
	struct SharedCase {
		const char *Name;
		int SrcX, SrcY, DstX, DstY;
	};
	const SharedCase cases[] = {
		{ "one pixel to the left in the same rows", 0, 0, 1, 0 },
		{ "three pixels to the right in the same rows", 3, 0, 0, 0 },
		{ "past a vector group to the left", 0, 0, 40, 0 },
		{ "the rows below", 5, 1, 5, 0 },
		{ "the rows above", 5, 0, 5, 1 },
		{ "apart", 0, 0, 0, 4 },
	};
	constexpr int kW = 120, kH = 8, kBlockW = 70, kBlockH = 3;
	std::uint8_t alpha[kW * kH];
	for (int i = 0; i < kW * kH; ++i)
		alpha[i] = static_cast<std::uint8_t>(i * 7 % 40);
	// The block (or one pixel of it) from sx, sy to dx, dy.
	using Draw = void (*)(test::Canvas &, const std::uint8_t *, int, int, int, int, int, int);
	const std::pair<const char *, Draw> kinds[] = {
		{ "KeyBlt16",
		    [](test::Canvas &c, const std::uint8_t *, int sx, int sy, int dx, int dy, int w, int h) {
		        KeyBlt16(
		            c.W, c.H, c.Bits(), c.Bits(), c.Pitch(), c.Pitch(), dx, dy, TRect { sx, sy, sx + w, sy + h }, c.H);
		    } },
		{ "BlendBlt16",
		    [](test::Canvas &c, const std::uint8_t *, int sx, int sy, int dx, int dy, int w, int h) {
		        BlendBlt16(c.W, c.H, c.Bits(), c.Bits(), c.Pitch(), c.Pitch(), dx, dy, TRect { sx, sy, sx + w, sy + h },
		            101, c.H);
		    } },
		{ "AddBlt16",
		    [](test::Canvas &c, const std::uint8_t *, int sx, int sy, int dx, int dy, int w, int h) {
		        AddBlt16(c.W, c.H, c.Bits(), c.Bits(), c.Pitch(), c.Pitch(), dx, dy, TRect { sx, sy, sx + w, sy + h },
		            23, c.H);
		    } },
		{ "AlphaMapBlt16",
		    [](test::Canvas &c, const std::uint8_t *a, int sx, int sy, int dx, int dy, int w, int h) {
		        AlphaMapBlt16(c.W, c.H, c.Bits(), c.Bits(), a, c.Pitch(), c.Pitch(), dx, dy,
		            TRect { sx, sy, sx + w, sy + h }, c.H);
		    } },
	};
	BlitColorKey = 0;
	const std::pair<blit16::LaneWidth, const char *> widths[] = { { blit16::LaneWidth::Avx512, "AVX-512" },
		{ blit16::LaneWidth::Avx2, "AVX2" }, { blit16::LaneWidth::Base, "baseline" } };
	for (const auto &[width, loops] : widths) {
		blit16::WidestAllowed = width;
		for (const auto &[name, draw] : kinds)
			for (const SharedCase &c : cases) {
				test::Canvas block(kW, kH);
				for (int i = 0; i < kW * kH; ++i)
					block.Px[std::size_t(i)] = static_cast<std::uint16_t>(i % 9 == 0 ? 0 : 0x1357 + i * 40503u);
				test::Canvas plain = block;
				draw(block, alpha, c.SrcX, c.SrcY, c.DstX, c.DstY, kBlockW, kBlockH);
				for (int y = 0; y < kBlockH; ++y)
					for (int x = 0; x < kBlockW; ++x)
						draw(plain, alpha, c.SrcX + x, c.SrcY + y, c.DstX + x, c.DstY + y, 1, 1);
				EXPECT_EQ(block.Px, plain.Px) << name << ", " << c.Name << ", " << loops << " loops";
			}
	}
	blit16::WidestAllowed = blit16::LaneWidth::Avx512;
}

} // namespace
} // namespace orvel
