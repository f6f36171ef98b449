// The blit routines side by side with outside references on the same pixels: the
// colour-key copy against SDL2's keyed SDL_BlitSurface on RGB565 surfaces, the blends
// against pixman's composite operators on r5g6b5 images, and every one against memcpy of
// the same rows (the memory-bandwidth bound). Pictures of 800 x 600 and 64 x 64 are drawn
// onto an 800 x 600 back buffer. Last, a line of 40 Big5 characters through the font engine.
// SDL and pixman are linked into this benchmark only; the game code never sees them.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include "gfx/Blit16.h"
#include "gfx/Blit16_Lanes.h"
#include "gfx/DrawFont.h"
#include "support/FixtureFont.h"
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

template <typename Draw> void RunCompare(benchmark::State &state, bool keyed, Draw draw)
{
	CompareScene scene(state, keyed);
	for (auto _ : state) {
		draw(scene);
		benchmark::DoNotOptimize(scene.Screen.data());
		benchmark::ClobberMemory();
	}
	scene.Report(state);
}

// ---- The bandwidth bound: the picture's rows copied with memcpy.

void BM_Memcpy(benchmark::State &state)
{
	RunCompare(state, false, [](CompareScene &s) {
		std::uint16_t *d = s.ScreenAt();
		const std::uint16_t *p = s.Picture.data();
		for (int y = 0; y < s.H; ++y, d += kScreenW, p += s.W)
			std::memcpy(d, p, std::size_t(s.W) * 2);
	});
}

// ---- Colour-key copy.

void BM_KeyBlt16(benchmark::State &state)
{
	BlitColorKey = 0;
	RunCompare(state, true, [](CompareScene &s) {
		KeyBlt16(kScreenW, kScreenH, s.Screen.data(), s.Picture.data(), kScreenW * 2, s.W * 2, s.X, s.Y, s.Whole(),
		    s.H);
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
	for (auto _ : state) {
		SDL_Rect to { scene.X, scene.Y, scene.W, scene.H };
		SDL_BlitSurface(picture.get(), nullptr, screen.get(), &to);
		benchmark::DoNotOptimize(scene.Screen.data());
		benchmark::ClobberMemory();
	}
	scene.Report(state);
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

void BM_AlphaMapBlt16(benchmark::State &state)
{
	RunCompare(state, false, [](CompareScene &s) {
		AlphaMapBlt16(kScreenW, kScreenH, s.Screen.data(), s.Picture.data(), s.Alpha.data(), kScreenW * 2, s.W * 2,
		    s.X, s.Y, s.Whole(), s.H);
	});
}

void BM_AddBlt16(benchmark::State &state)
{
	BlitColorKey = 0;
	RunCompare(state, false, [](CompareScene &s) {
		AddBlt16(kScreenW, kScreenH, s.Screen.data(), s.Picture.data(), kScreenW * 2, s.W * 2, s.X, s.Y, s.Whole(),
		    32, s.H);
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
	PixmanImage picture(pixman_image_create_bits(PIXMAN_r5g6b5, scene.W, scene.H,
	    reinterpret_cast<std::uint32_t *>(scene.Picture.data()), scene.W * 2));
	PixmanImage mask;
	if (kind == PixmanBlend::Half) {
		const pixman_color_t half { 0, 0, 0, 0x8000 };
		mask.reset(pixman_image_create_solid_fill(&half));
	} else if (kind == PixmanBlend::AlphaMap) {
		mask.reset(pixman_image_create_bits(PIXMAN_a8, scene.W, scene.H,
		    reinterpret_cast<std::uint32_t *>(scene.Mask.data()), scene.MaskStride));
	}
	if (!screen || !picture || (kind != PixmanBlend::Add && !mask)) {
		state.SkipWithError("pixman could not make the images");
		return;
	}
	const pixman_op_t op = kind == PixmanBlend::Add ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
	for (auto _ : state) {
		pixman_image_composite32(op, picture.get(), mask.get(), screen.get(), 0, 0, 0, 0, scene.X, scene.Y,
		    scene.W, scene.H);
		benchmark::DoNotOptimize(scene.Screen.data());
		benchmark::ClobberMemory();
	}
	scene.Report(state);
}

void BM_PixmanOverHalf(benchmark::State &state) { RunPixman(state, PixmanBlend::Half); }
void BM_PixmanOverA8Mask(benchmark::State &state) { RunPixman(state, PixmanBlend::AlphaMap); }
void BM_PixmanAdd(benchmark::State &state) { RunPixman(state, PixmanBlend::Add); }

// Ours again in the baseline vector loops, as on a processor without AVX2.
template <void (*Bench)(benchmark::State &)> void BM_Baseline(benchmark::State &state)
{
	blit16::AllowAvx2 = false;
	Bench(state);
	blit16::AllowAvx2 = true;
}

#define BENCH_BOTH_SIZES(fn) BENCHMARK(fn)->Args({ 800, 600 })->Args({ 64, 64 })->ArgNames({ "w", "h" })
BENCH_BOTH_SIZES(BM_Memcpy);
BENCH_BOTH_SIZES(BM_KeyBlt16);
BENCH_BOTH_SIZES(BM_SdlKeyBlit);
BENCH_BOTH_SIZES(BM_BlendBlt16Half);
BENCH_BOTH_SIZES(BM_PixmanOverHalf);
BENCH_BOTH_SIZES(BM_AlphaMapBlt16);
BENCH_BOTH_SIZES(BM_PixmanOverA8Mask);
BENCH_BOTH_SIZES(BM_AddBlt16);
BENCH_BOTH_SIZES(BM_PixmanAdd);
BENCH_BOTH_SIZES(BM_Baseline<BM_KeyBlt16>);
BENCH_BOTH_SIZES(BM_Baseline<BM_BlendBlt16Half>);
BENCH_BOTH_SIZES(BM_Baseline<BM_AlphaMapBlt16>);
BENCH_BOTH_SIZES(BM_Baseline<BM_AddBlt16>);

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

} // namespace
} // namespace orvel
