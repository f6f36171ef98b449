// The blit routines side by side with outside references on the same pixels: the
// colour-key copy against SDL2's keyed SDL_BlitSurface on RGB565 surfaces, the blends
// against pixman's composite operators on r5g6b5 images, and every one against memcpy of
// the same rows (the memory-bandwidth bound; each benchmark's to_memcpy counter).
// Pictures of 800 x 600 and 64 x 64 are drawn onto an 800 x 600 back buffer, and 64-row
// blocks of the odd widths 18, 31 and 63 beside the whole width 64. Then the fills on the
// same areas, a line of 40 Big5 characters through the font engine, a 3200 x 2400 JPEG
// map's tiles, and picture-name look-ups in large folders. SDL and pixman are linked into
// this benchmark only; the game code never sees them.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pixman.h>
#include <sys/stat.h>

#include "gfx/Blit16.h"
#include "gfx/Blit16_Lanes.h"
#include "gfx/DrawFont.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Files.h"
#include "support/FixtureFont.h"
#include "support/FixtureJpeg.h"
#include "support/NeutralPicCacheHost.h"
#include "support/NeutralPicDrawControl.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

constexpr int kScreenW = 800, kScreenH = 600;
constexpr std::uint16_t kScreenFill = 0x4208;

// One benchmark's pixels: the back buffer and a picture (with spare bytes after each
// block, as the game's blocks have), the picture's alpha map and where it lands.
struct CompareScene {
	int W, H, X, Y;
	std::vector<std::uint16_t> Screen;
	std::vector<std::uint16_t> Picture;
	std::vector<std::uint8_t> Alpha; // 0..31, rows of W bytes
	std::vector<std::uint8_t> Mask; // the same alpha as 0..255, rows padded to 4 bytes
	int MaskStride;

	// keyed: about a quarter of the picture is the colour key 0, in runs like a sprite's.
	CompareScene(const benchmark::State &state, bool keyed)
	    : W(static_cast<int>(state.range(0)))
	    , H(static_cast<int>(state.range(1)))
	    , X((kScreenW - W) / 2)
	    , Y((kScreenH - H) / 2)
	    , Screen(std::size_t(kScreenW) * kScreenH + 8, kScreenFill)
	    , Picture(std::size_t(W) * H + 8)
	    , Alpha(std::size_t(W) * H + 16)
	    , MaskStride((W + 3) / 4 * 4)
	{
		Mask.resize(std::size_t(MaskStride) * H);
		for (int y = 0; y < H; ++y)
			for (int x = 0; x < W; ++x) {
				const bool hole = keyed && ((x / 8 + y / 4) % 4 == 0);
				const auto p = static_cast<std::uint16_t>(0x1000 + (x * 37 + y * 11) % 0xE000);
				Picture[std::size_t(y) * W + x] = hole ? 0 : p;
				const auto a = static_cast<std::uint8_t>((x + y) % 32);
				Alpha[std::size_t(y) * W + x] = a;
				Mask[std::size_t(y) * MaskStride + x] = static_cast<std::uint8_t>(a * 255 / 31);
			}
	}
	std::uint16_t *ScreenAt() { return Screen.data() + std::size_t(Y) * kScreenW + X; }
	TRect Whole() const { return TRect { 0, 0, W, H }; }

	void Report(benchmark::State &state) const
	{
		const std::int64_t pixels = std::int64_t { W } * H;
		state.SetItemsProcessed(state.iterations() * pixels);
		state.SetBytesProcessed(state.iterations() * pixels * 2);
	}
};

// The bandwidth bound: the picture's rows copied with memcpy.
void CopyRows(CompareScene &s)
{
	std::uint16_t *d = s.ScreenAt();
	const std::uint16_t *p = s.Picture.data();
	for (int y = 0; y < s.H; ++y, d += kScreenW, p += s.W)
		std::memcpy(d, p, std::size_t(s.W) * 2);
}

// The counter to_memcpy: the draw's time over memcpy's of the same rows, taken in turns of
// a few draws and as many copies right after one another, the median of the turns. This
// machine's speed drifts by half within seconds (other work on the cores beside, the
// clock), so two benchmarks' times taken seconds apart give a ratio that drifts as much.
template <typename Draw> void CountToMemcpy(benchmark::State &state, CompareScene &scene, Draw &&draw)
{
	constexpr int kTurns = 51;
	const int times = std::max(1, 16384 / (scene.W * scene.H)); // about 10 µs a half
	const auto timeOf = [&](auto &&fn) {
		const auto start = std::chrono::steady_clock::now();
		for (int i = 0; i < times; ++i) {
			fn(scene);
			benchmark::DoNotOptimize(scene.Screen.data());
			benchmark::ClobberMemory();
		}
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	};
	std::vector<double> ratios;
	for (int turn = 0; turn < kTurns; ++turn) {
		const double drawn = timeOf(draw);
		ratios.push_back(drawn / timeOf(CopyRows));
	}
	std::nth_element(ratios.begin(), ratios.begin() + kTurns / 2, ratios.end());
	state.counters["to_memcpy"] = ratios[kTurns / 2];
}

template <typename Draw> void RunCompare(benchmark::State &state, bool keyed, Draw draw)
{
	CompareScene scene(state, keyed);
	for (auto _ : state) {
		draw(scene);
		benchmark::DoNotOptimize(scene.Screen.data());
		benchmark::ClobberMemory();
	}
	scene.Report(state);
	CountToMemcpy(state, scene, draw);
}

// ---- The bandwidth bound itself.

void BM_Memcpy(benchmark::State &state) { RunCompare(state, false, CopyRows); }

// ---- Colour-key copy.

void BM_KeyBlt16(benchmark::State &state)
{
	BlitColorKey = 0;
	RunCompare(state, true, [](CompareScene &s) {
		KeyBlt16(
		    kScreenW, kScreenH, s.Screen.data(), s.Picture.data(), kScreenW * 2, s.W * 2, s.X, s.Y, s.Whole(), s.H);
	});
}

struct SdlSurfaceDeleter {
	void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

SdlSurface Rgb565Surface(int w, int h, void *pixels, int pitch)
{
	return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 16, pitch, SDL_PIXELFORMAT_RGB565));
}

void BM_SdlKeyBlit(benchmark::State &state)
{
	CompareScene scene(state, true);
	SdlSurface screen = Rgb565Surface(kScreenW, kScreenH, scene.Screen.data(), kScreenW * 2);
	SdlSurface picture = Rgb565Surface(scene.W, scene.H, scene.Picture.data(), scene.W * 2);
	if (!screen || !picture || SDL_SetColorKey(picture.get(), SDL_TRUE, 0) != 0) {
		state.SkipWithError(SDL_GetError());
		return;
	}
	const auto draw = [&](CompareScene &s) {
		SDL_Rect to { s.X, s.Y, s.W, s.H };
		SDL_BlitSurface(picture.get(), nullptr, screen.get(), &to);
	};
	for (auto _ : state) {
		draw(scene);
		benchmark::DoNotOptimize(scene.Screen.data());
		benchmark::ClobberMemory();
	}
	scene.Report(state);
	CountToMemcpy(state, scene, draw);
}

// ---- Blends: ours against pixman on the same r5g6b5 pixels.

void BM_BlendBlt16Half(benchmark::State &state)
{
	BlitColorKey = 0;
	RunCompare(state, false, [](CompareScene &s) {
		BlendBlt16(kScreenW, kScreenH, s.Screen.data(), s.Picture.data(), kScreenW * 2, s.W * 2, s.X, s.Y, s.Whole(),
		    128, s.H);
	});
}

// An alpha that is not a multiple of 4 takes the blend's general lanes (with the rounding
// term); 128 takes the shorter ones.
void BM_BlendBlt16Odd(benchmark::State &state)
{
	BlitColorKey = 0;
	RunCompare(state, false, [](CompareScene &s) {
		BlendBlt16(kScreenW, kScreenH, s.Screen.data(), s.Picture.data(), kScreenW * 2, s.W * 2, s.X, s.Y, s.Whole(),
		    101, s.H);
	});
}

void BM_AlphaMapBlt16(benchmark::State &state)
{
	RunCompare(state, false, [](CompareScene &s) {
		AlphaMapBlt16(kScreenW, kScreenH, s.Screen.data(), s.Picture.data(), s.Alpha.data(), kScreenW * 2, s.W * 2, s.X,
		    s.Y, s.Whole(), s.H);
	});
}

void BM_AddBlt16(benchmark::State &state)
{
	BlitColorKey = 0;
	RunCompare(state, false, [](CompareScene &s) {
		AddBlt16(
		    kScreenW, kScreenH, s.Screen.data(), s.Picture.data(), kScreenW * 2, s.W * 2, s.X, s.Y, s.Whole(), 32, s.H);
	});
}

struct PixmanImageDeleter {
	void operator()(pixman_image_t *i) const { pixman_image_unref(i); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageDeleter>;

enum class PixmanBlend { Half, AlphaMap, Add };

void RunPixman(benchmark::State &state, PixmanBlend kind)
{
	CompareScene scene(state, false);
	PixmanImage screen(pixman_image_create_bits(
	    PIXMAN_r5g6b5, kScreenW, kScreenH, reinterpret_cast<std::uint32_t *>(scene.Screen.data()), kScreenW * 2));
	// pixman takes rows of whole 4-byte words only: an odd width's picture gets a pixel of
	// padding a row.
	const int pictureStride = (scene.W + 1) / 2 * 2;
	std::vector<std::uint16_t> padded(std::size_t(pictureStride) * scene.H);
	for (int y = 0; y < scene.H; ++y)
		std::copy_n(scene.Picture.begin() + std::ptrdiff_t(y) * scene.W, scene.W,
		    padded.begin() + std::ptrdiff_t(y) * pictureStride);
	PixmanImage picture(pixman_image_create_bits(PIXMAN_r5g6b5, scene.W, scene.H,
	    reinterpret_cast<std::uint32_t *>(padded.data()), pictureStride * 2));
	PixmanImage mask;
	if (kind == PixmanBlend::Half) {
		const pixman_color_t half { 0, 0, 0, 0x8000 };
		mask.reset(pixman_image_create_solid_fill(&half));
	} else if (kind == PixmanBlend::AlphaMap) {
		mask.reset(pixman_image_create_bits(
		    PIXMAN_a8, scene.W, scene.H, reinterpret_cast<std::uint32_t *>(scene.Mask.data()), scene.MaskStride));
	}
	if (!screen || !picture || (kind != PixmanBlend::Add && !mask)) {
		state.SkipWithError("pixman could not make the images");
		return;
	}
	const pixman_op_t op = kind == PixmanBlend::Add ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
	const auto draw = [&](CompareScene &s) {
		pixman_image_composite32(op, picture.get(), mask.get(), screen.get(), 0, 0, 0, 0, s.X, s.Y, s.W, s.H);
	};
	for (auto _ : state) {
		draw(scene);
		benchmark::DoNotOptimize(scene.Screen.data());
		benchmark::ClobberMemory();
	}
	scene.Report(state);
	CountToMemcpy(state, scene, draw);
}

void BM_PixmanOverHalf(benchmark::State &state) { RunPixman(state, PixmanBlend::Half); }
void BM_PixmanOverA8Mask(benchmark::State &state) { RunPixman(state, PixmanBlend::AlphaMap); }
void BM_PixmanAdd(benchmark::State &state) { RunPixman(state, PixmanBlend::Add); }

// Ours again in narrower loops: the AVX2 ones, as on a processor without AVX-512, and the
// baseline ones, as on one without AVX2.
template <blit16::LaneWidth Width, void (*Bench)(benchmark::State &)> void RunNarrowed(benchmark::State &state)
{
	blit16::WidestAllowed = Width;
	Bench(state);
	blit16::WidestAllowed = blit16::LaneWidth::Avx512;
}
template <void (*Bench)(benchmark::State &)> void BM_Avx2(benchmark::State &state)
{
	RunNarrowed<blit16::LaneWidth::Avx2, Bench>(state);
}
template <void (*Bench)(benchmark::State &)> void BM_Baseline(benchmark::State &state)
{
	RunNarrowed<blit16::LaneWidth::Base, Bench>(state);
}

// With repetitions, a _min row beside the median: the fastest repetition, the one least
// disturbed when other work shares the machine (its rates are the slowest repetition's).
double FastestRepetition(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }

#define BENCH_BOTH_SIZES(fn)                                                                                           \
	BENCHMARK(fn)                                                                                                      \
	    ->ComputeStatistics("min", FastestRepetition)                                                                  \
	    ->Args({ 800, 600 })                                                                                           \
	    ->Args({ 64, 64 })                                                                                             \
	    ->Args({ 63, 64 })                                                                                             \
	    ->Args({ 32, 64 })                                                                                             \
	    ->Args({ 31, 64 })                                                                                             \
	    ->Args({ 18, 64 })                                                                                             \
	    ->ArgNames({ "w", "h" })
BENCH_BOTH_SIZES(BM_Memcpy);
BENCH_BOTH_SIZES(BM_KeyBlt16);
BENCH_BOTH_SIZES(BM_SdlKeyBlit);
BENCH_BOTH_SIZES(BM_BlendBlt16Half);
BENCH_BOTH_SIZES(BM_BlendBlt16Odd);
BENCH_BOTH_SIZES(BM_PixmanOverHalf);
BENCH_BOTH_SIZES(BM_AlphaMapBlt16);
BENCH_BOTH_SIZES(BM_PixmanOverA8Mask);
BENCH_BOTH_SIZES(BM_AddBlt16);
BENCH_BOTH_SIZES(BM_PixmanAdd);
BENCH_BOTH_SIZES(BM_Avx2<BM_KeyBlt16>);
BENCH_BOTH_SIZES(BM_Avx2<BM_BlendBlt16Half>);
BENCH_BOTH_SIZES(BM_Avx2<BM_BlendBlt16Odd>);
BENCH_BOTH_SIZES(BM_Avx2<BM_AlphaMapBlt16>);
BENCH_BOTH_SIZES(BM_Avx2<BM_AddBlt16>);
BENCH_BOTH_SIZES(BM_Baseline<BM_KeyBlt16>);
BENCH_BOTH_SIZES(BM_Baseline<BM_BlendBlt16Half>);
BENCH_BOTH_SIZES(BM_Baseline<BM_AlphaMapBlt16>);
BENCH_BOTH_SIZES(BM_Baseline<BM_AddBlt16>);

// ---- Fills on the picture's area: the alpha fill of fades (alpha 128, keeping the key as
// the game does) and the half blend.

void BM_FillRectAlpha16(benchmark::State &state)
{
	BlitColorKey = 0;
	RunCompare(state, false, [](CompareScene &s) {
		FillRectAlpha16(
		    kScreenW, kScreenH, s.Screen.data(), kScreenW * 2, s.X, s.Y, s.W, s.H, MakeARGB(128, 0, 0, 0), true);
	});
}

void BM_BlendRectHalf16(benchmark::State &state)
{
	RunCompare(state, false, [](CompareScene &s) {
		TRect r { s.X, s.Y, s.X + s.W - 1, s.Y + s.H - 1 };
		BlendRectHalf16(kScreenW, kScreenH, s.Screen.data(), r, 0x336699);
	});
}
BENCH_BOTH_SIZES(BM_FillRectAlpha16);
BENCH_BOTH_SIZES(BM_BlendRectHalf16);
BENCH_BOTH_SIZES(BM_Avx2<BM_FillRectAlpha16>);
BENCH_BOTH_SIZES(BM_Baseline<BM_FillRectAlpha16>);

// ---- A line of 40 Big5 characters (16-pixel font, cells cached after the first pass).

void BM_DrawTextBig5Line(benchmark::State &state)
{
	constexpr int kChars = 40;
	test::FixtureFont full(16, true);
	std::string line;
	for (int i = 0; i < kChars; ++i) {
		const auto lead = static_cast<std::uint8_t>(0xA4 + i / 20), trail = static_cast<std::uint8_t>(0x40 + i % 20);
		line += static_cast<char>(lead);
		line += static_cast<char>(trail);
		// A glyph with strokes: about a third of its pixels set.
		std::vector<std::uint8_t> px(16 * 16);
		for (int p = 0; p < 16 * 16; ++p)
			px[std::size_t(p)] = (p % 16 + p / 16 * 3 + i) % 3 == 0 ? 1 : 0;
		full.SetGlyph(test::FixtureFont::PairIndex(lead, trail), px);
	}
	test::TempDir dir;
	dir.Write("Font/" + TDrawFont::FontFileName(16, 1, 0), full.Bytes());
	test::ScopedGameFolder game(dir.Path());
	TDrawFont font("Font");
	std::vector<std::uint16_t> screen(std::size_t(kScreenW) * kScreenH + 8, 0);
	font.SetTarget(kScreenW, kScreenH, screen.data());
	for (auto _ : state) {
		font.DrawText(10, 300, line, 780, 18, 0xFFFFFF, 0, 0);
		benchmark::DoNotOptimize(screen.data());
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * kChars);
	// Each character copies one 18 x 18 cell.
	state.SetBytesProcessed(state.iterations() * kChars * 18 * 18 * 2);
}
BENCHMARK(BM_DrawTextBig5Line);

// ---- A 3200 x 2400 JPEG map (a textured picture, quality 95) through the picture cache
// onto an 800 x 600 back buffer in full memory: the first view at the bottom right (every
// visible tile decoded), and one tile row scrolled into view from there, up or down.

class BenchDrawControl final : public orvel::test::NeutralPicDrawControl {
public:
	std::int32_t Width() const override { return kScreenW; }
	std::int32_t Height() const override { return kScreenH; }
	SurfaceView Surface() override { return { Screen.data(), kScreenW, kScreenH, kScreenW * 2 }; }
	std::vector<std::uint16_t> Screen = std::vector<std::uint16_t>(std::size_t(kScreenW) * kScreenH + 8);
};

constexpr int kMapW = 3200, kMapH = 2400;

const std::string &MapJpeg()
{
	static const std::string bytes = [] {
		std::vector<test::Rgb> px(std::size_t(kMapW) * kMapH);
		for (int y = 0; y < kMapH; ++y)
			for (int x = 0; x < kMapW; ++x) {
				const unsigned n = (unsigned(x) * 2654435761u) ^ (unsigned(y) * 40503u);
				px[std::size_t(y) * kMapW + x] = { static_cast<std::uint8_t>(x / 13 + (n >> 28)),
					static_cast<std::uint8_t>(y / 10 + ((n >> 20) & 15)), static_cast<std::uint8_t>((x + y) / 22) };
			}
		return test::JpegFile(kMapW, kMapH, px);
	}();
	return bytes;
}

// A fresh cache holding the map, with the view at X, Y drawn once when drawFirst.
struct MapScene {
	BenchDrawControl Control;
	TJarvo_CachePicDB Cache;
	std::int32_t Index;

	MapScene()
	{
		Cache.SetDrawControl(&Control);
		Cache.SetBackBuffer(Control.Screen.data());
		Cache.LoadJpgFromStream(MapJpeg(), "map");
		Index = Cache.FindJpgPic("map");
	}
};

constexpr std::int32_t kViewX = -(kMapW - kScreenW), kViewY = -(kMapH - kScreenH);

void BM_JpgMapFirstView(benchmark::State &state)
{
	MapJpeg();
	for (auto _ : state) {
		state.PauseTiming();
		auto scene = std::make_unique<MapScene>();
		state.ResumeTiming();
		scene->Cache.DrawJpgPic(scene->Index, kViewX, kViewY + static_cast<std::int32_t>(state.range(0)), 0);
		benchmark::DoNotOptimize(scene->Control.Screen.data());
		state.PauseTiming();
		scene.reset();
		state.ResumeTiming();
	}
}
// The view at the bottom right and at the top right.
// Each case sets up a fresh cache outside its timing; a fixed count of runs keeps a case
// that takes well under a millisecond from being set up thousands of times.
constexpr int kMapRuns = 20;
BENCHMARK(BM_JpgMapFirstView)
    ->Arg(0)
    ->Arg(kMapH - kScreenH)
    ->ArgName("up")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kMapRuns);

// state.range(0): +64 scrolls up (a new row at the top), -64 down (one at the bottom, from
// a view one row above the bottom).
void BM_JpgMapScrollRow(benchmark::State &state)
{
	MapJpeg();
	const std::int32_t step = static_cast<std::int32_t>(state.range(0));
	const std::int32_t start = step > 0 ? kViewY : kViewY - step;
	for (auto _ : state) {
		state.PauseTiming();
		auto scene = std::make_unique<MapScene>();
		scene->Cache.DrawJpgPic(scene->Index, kViewX, start, 0);
		state.ResumeTiming();
		scene->Cache.DrawJpgPic(scene->Index, kViewX, start + step, 0);
		benchmark::DoNotOptimize(scene->Control.Screen.data());
		state.PauseTiming();
		scene.reset();
		state.ResumeTiming();
	}
}
BENCHMARK(BM_JpgMapScrollRow)->Arg(64)->Arg(-64)->ArgName("by")->Unit(benchmark::kMillisecond)->Iterations(kMapRuns);

// Ten tile rows scrolled up one after another from the bottom right, as a walk north
// shows them: the time of the ten (items are rows), and the slowest row of the run.
void BM_JpgMapScrollUpTenRows(benchmark::State &state)
{
	MapJpeg();
	constexpr int kRows = 10;
	double worstMs = 0;
	for (auto _ : state) {
		state.PauseTiming();
		auto scene = std::make_unique<MapScene>();
		scene->Cache.DrawJpgPic(scene->Index, kViewX, kViewY, 0);
		state.ResumeTiming();
		for (int row = 1; row <= kRows; ++row) {
			const auto start = std::chrono::steady_clock::now();
			scene->Cache.DrawJpgPic(scene->Index, kViewX, kViewY + row * 64, 0);
			benchmark::DoNotOptimize(scene->Control.Screen.data());
			const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
			worstMs = std::max(worstMs, took.count());
		}
		state.PauseTiming();
		scene.reset();
		state.ResumeTiming();
	}
	state.SetItemsProcessed(state.iterations() * kRows);
	state.counters["worst_row_ms"] = worstMs;
}
BENCHMARK(BM_JpgMapScrollUpTenRows)->Unit(benchmark::kMillisecond)->Iterations(kMapRuns);

// ---- A picture name looked up without regard to case in a folder of N files: a name
// that is missing (as for a picture not there, or "Sky_1" every flying frame), and one in
// another case than on disk.

void RunNameLookUp(benchmark::State &state, const char *name)
{
	test::TempDir dir;
	for (int i = 0; i < state.range(0); ++i)
		dir.Write("pic/Pic" + std::to_string(i) + ".bmp", "");
	dir.Write("pic/Sky_2.bmp", "");
	// A game's picture folder was last changed long ago (a folder changed in the last
	// seconds is listed again on each miss, in case a change in the same clock tick went
	// unseen).
	const timespec past[2] = { { 1600000000, 0 }, { 1600000000, 0 } };
	::utimensat(AT_FDCWD, (dir.Path() / "pic").c_str(), past, 0);
	test::ScopedGameFolder game(dir.Path());
	for (auto _ : state)
		benchmark::DoNotOptimize(platform::GameFileExists(name));
}
void BM_PictureNameMissing(benchmark::State &state) { RunNameLookUp(state, "pic\\Sky_1.bmp"); }
void BM_PictureNameOtherCase(benchmark::State &state) { RunNameLookUp(state, "pic\\SKY_2.BMP"); }
BENCHMARK(BM_PictureNameMissing)->Arg(1000)->Arg(5000)->ArgName("files")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureNameOtherCase)->Arg(1000)->Arg(5000)->ArgName("files")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvel
