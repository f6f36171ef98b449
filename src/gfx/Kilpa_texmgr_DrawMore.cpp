// The picture cache (pictures subsystem): the alpha-blended surface draw, the wipe
// (gauge) draw and the wave draw.
#include <algorithm>
#include <cstdint>
#include <span>

#include "gfx/Blit16.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/AppState.h"

namespace orvel {

void TJarvo_CachePicDB::DrawPicAlphaSurface(std::int32_t Index, const TRect &DestRect, const TRect &SrcRect,
    std::uint8_t Alpha, bool Transparent, std::uint32_t ColorKey)
{
	if (platform::IsAppMinimised() || !ValidIndex(Index)) return;
	EnsurePicLoaded(Index);
	SoftSurface *surface = SurfaceFor(Index, ColorKey);
	if (surface == nullptr || DrawControl == nullptr) return;
	surface->AlphaStretchDraw(DrawControl->Surface(), DestRect, SrcRect, Transparent, Alpha);
}

double TJarvo_CachePicDB::WipeSlope(std::int32_t Level)
{
	if (Level < 0 || Level >= 100) return 0.0;
	// Per tens: the slope at the round level and its step per further unit.
	struct WipeBand {
		double start;
		double step;
	};
	static constexpr WipeBand Bands[10] = {
		{ -0.01, -0.014 },
		{ -0.15, -0.025 },
		{ -0.4, -0.09 },
		{ -1.3, -0.06 },
		{ -1.9, -0.021 },
		{ -4.0, -0.6 },
		{ -10.0, -98.9 },
		{ 999.0, -0.7 },
		{ 3.0, -0.15 },
		{ 1.5, -0.05 },
	};
	const WipeBand &band = Bands[Level / 10];
	const int r = Level % 10;
	if (r == 0) return band.start;
	// From 71 on the steep side starts again at 10, not at 999.
	const double from = Level / 10 == 7 ? 10.0 : band.start;
	return from + r * band.step;
}

bool TJarvo_CachePicDB::DrawPicWipe(std::int32_t Level, std::int32_t Index, std::int32_t X, std::int32_t Y)
{
	if (Host().StillBufferBusy() || !ValidIndex(Index)) return false;
	EnsurePicLoaded(Index);
	if (!PreparePic(Index) || !DestinationReady()) return false;
	const TJarvo_BmpMem &entry = Entry(Index);
	const std::int32_t w = entry.Width, h = entry.Height, pitch = Host().ScreenWidth();
	// The still buffer is the work area; a picture that does not fit is refused.
	if (!entry.HasPixels() || w > pitch || std::size_t(h) * pitch > Host().StillBuffer().size()) return false;
	const auto wipe = [this, Level, Index, X, Y] {
		if (Host().StillBufferBusy() || !ValidIndex(Index) || !DestinationReady()) return;
		const TJarvo_BmpMem &pic = Entry(Index);
		const std::int32_t pw = pic.Width, ph = pic.Height, stride = Host().ScreenWidth();
		std::span<std::uint16_t> still = Host().StillBuffer();
		if (!pic.HasPixels() || pw > stride || std::size_t(ph) * stride > still.size()) return;
		// Redrawn in part, only the pixels the key blit below reads from the scratch are
		// worked out (it keeps to the same part).
		std::int64_t x0 = 0, y0 = 0, x1 = pw, y1 = ph;
		if (const JournalClip &clip = ActiveJournalClip; clip.target != nullptr && clip.target == BackBits) {
			x0 = std::max<std::int64_t>(x0, std::int64_t(clip.rect.left) - X);
			y0 = std::max<std::int64_t>(y0, std::int64_t(clip.rect.top) - Y);
			x1 = std::min<std::int64_t>(x1, std::int64_t(clip.rect.right) - X);
			y1 = std::min<std::int64_t>(y1, std::int64_t(clip.rect.bottom) - Y);
		}
		const double k = WipeSlope(Level);
		for (auto y = static_cast<std::int32_t>(y0); y < y1; ++y) {
			for (auto x = static_cast<std::int32_t>(x0); x < x1; ++x) {
				const std::uint16_t pixel = pic.Pixels[std::size_t(y) * pw + x];
				const double t = k * (x - 52) - y;
				const bool keep = pixel == 0 || (k >= 0 && t < 0) || (k < 0 && t > 0);
				still[std::size_t(y) * stride + x] = keep ? pixel : 0;
			}
		}
		const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
		KeyBlt16(dw, dh, BackBits, still.data(), dw * 2, stride * 2, X, Y, { 0, 0, pw, ph }, ph);
	};
	// One draw for the frame journal: what it shows follows from the picture (whose
	// changes the cache reports), the level and the place; the still buffer is only its
	// scratch, so a gauge that stays as it was leaves the frame still.
	const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
	if (JournalTake(
	        JournalOp::Wipe, TheFrameJournal().Bounds(BackBits, dw, JournalRect::Placed(X, Y, w, h)), BackBits,
	        nullptr, true, [&] { return wipe; }, this, BackBits, dw, dh, Level, Index, X, Y))
		return true;
	// Drawn now: the key blit inside is this draw's, not one of its own.
	const JournalInnerDraws inner(TheFrameJournal().Intercepts() && TheFrameJournal().InTarget(BackBits));
	wipe();
	return true;
}

void TJarvo_CachePicDB::DrawPicWave(std::int32_t Index, std::int32_t X, std::int32_t Y, std::int32_t Period,
    std::int32_t Amplitude, std::int32_t Phase, std::uint8_t Level, bool AddMode)
{
	if (!DrawPreamble(Index, true)) return;
	const TJarvo_BmpMem &entry = Entry(Index);
	WaveBlt16(DrawControl->Width(), DrawControl->Height(), BackBits, entry.Pixels.data(), entry.Width, entry.Height, X,
	    Y, Period, Amplitude, Phase, Level, AddMode);
}

} // namespace orvel
