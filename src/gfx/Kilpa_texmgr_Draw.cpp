// The picture cache (pictures subsystem): look-up by name, size and pixel queries, and
// the draw family onto the back buffer (software path) or through picture surfaces.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "gfx/Blit16.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/AppState.h"
#include "platform/Files.h"

namespace orvel {

namespace {

TRect IntersectDrawRects(const TRect &a, const TRect &b)
{
	TRect r { std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
		std::min(a.Bottom, b.Bottom) };
	if (r.Right <= r.Left || r.Bottom <= r.Top) return {};
	return r;
}

bool EmptyDrawRect(const TRect &r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

TRect WholePic(const TJarvo_BmpMem &entry) { return { 0, 0, entry.Width, entry.Height }; }

} // namespace

// ---- Look-up and queries

std::int32_t TJarvo_CachePicDB::GetPicIndex(std::string_view Name)
{
	if (Name.empty()) return -1;
	std::int32_t index = NameList.Find(Name);
	if (index < 0) {
		// A name asked for every frame and found nowhere costs one set look-up, until
		// something it was looked for in may have changed.
		const std::uint64_t changes = platform::GameFolderChanges();
		if (changes != MissedPics.FolderChanges || BmpArchives.Count() != MissedPics.Archives) {
			MissedPics.Names.Clear();
			MissedPics.FolderChanges = changes;
			MissedPics.Archives = BmpArchives.Count();
		}
		if (MissedPics.Names.Contains(Name)) return -1;
		const std::string file = std::string(Name) + ".bmp";
		bool lasting = true;
		const auto inSkin = [&](const std::string &Dir) {
			if (Dir.empty()) return false;
			const platform::GameFileAnswer found = platform::FindGameFile(Dir + file);
			// A file there that does not load is looked for again (it may be rewritten).
			lasting = lasting && found.MissingLasts;
			return found.Exists;
		};
		if (inSkin(SkinDir1))
			LoadPicFile(SkinDir1, Name, 0, true);
		else if (inSkin(SkinDir2))
			LoadPicFile(SkinDir2, Name, 0, true);
		else
			LoadPicFromArchives(Name, 0, 0, true);
		index = NameList.Find(Name);
		if (index < 0) {
			if (lasting) MissedPics.Names.Add(Name, true);
			const std::lock_guard lock(NeverFoundMutex);
			NeverFoundPics.Add(Name, true);
			return -1;
		}
		OnDemandNames.emplace_back(Name);
	}
	return Entry(index).Registered ? index : -1;
}

std::vector<std::string> TJarvo_CachePicDB::PicsNeverFound() const
{
	const std::lock_guard lock(NeverFoundMutex);
	std::vector<std::string> names;
	// A name a window registered later from a folder of its own was found after all.
	for (const auto &[name, missed] : NeverFoundPics)
		if (NameList.Find(name) < 0) names.push_back(name);
	return names;
}

std::int32_t TJarvo_CachePicDB::GetPicWidth(std::int32_t Index)
{
	if (!ValidIndex(Index)) return 0;
	EnsurePicLoaded(Index);
	return Entry(Index).Width;
}

std::int32_t TJarvo_CachePicDB::GetPicHeight(std::int32_t Index) const
{
	return ValidIndex(Index) ? Entries[static_cast<std::size_t>(Index)].Height : 0;
}

std::uint16_t TJarvo_CachePicDB::GetPixel(std::int32_t Index, std::int32_t X, std::int32_t Y)
{
	if (!ValidIndex(Index)) return 0;
	EnsurePicLoaded(Index);
	if (!PreparePic(Index)) return 0;
	const TJarvo_BmpMem &entry = Entry(Index);
	if (X < 0 || Y < 0 || X >= entry.Width || Y >= entry.Height || !entry.HasPixels()) return 0;
	return entry.Pixels[std::size_t(Y) * entry.Width + X];
}

bool TJarvo_CachePicDB::IsOpaqueAt(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint16_t ColorKey)
{
	if (!ValidIndex(Index)) return false;
	EnsurePicLoaded(Index);
	if (!PreparePic(Index)) return false;
	const TJarvo_BmpMem &entry = Entry(Index);
	if (X < 0 || Y < 0 || X >= entry.Width || Y >= entry.Height || !entry.HasPixels()) return false;
	return entry.Pixels[std::size_t(Y) * entry.Width + X] != ColorKey;
}

// ---- Shared steps of the draws

bool TJarvo_CachePicDB::SoftwarePath() const { return Host().UseSoftwareDraw() && BackBits != nullptr; }

bool TJarvo_CachePicDB::DestinationReady() const
{
	return DrawControl != nullptr && DrawControl->Width() > 0 && DrawControl->Height() > 0;
}

// Every draw marks its picture as used, so the budget releases what is not drawn.
bool TJarvo_CachePicDB::DrawPreamble(std::int32_t Index, bool checkMinimised)
{
	if ((checkMinimised && platform::IsAppMinimised()) || !ValidIndex(Index)) return false;
	EnsurePicLoaded(Index);
	return PreparePic(Index) && Entry(Index).HasPixels() && DestinationReady();
}

// ---- The draw family

void TJarvo_CachePicDB::DrawPicRect(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, bool Transparent, std::uint32_t ColorKey)
{
	if (!DrawPreamble(Index, true)) return;
	const TJarvo_BmpMem &entry = Entry(Index);
	const TrackedSources tracked; // the cache's pictures report their changes
	const TRect clip = IntersectDrawRects(SrcRect, WholePic(entry));
	if (EmptyDrawRect(clip)) return;
	if (SoftwarePath()) {
		const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
		if (Transparent)
			KeyBlt16(dw, dh, BackBits, entry.Pixels.data(), dw * 2, entry.Width * 2, X, Y, clip, entry.Height);
		else
			CopyBlt16(dw, dh, BackBits, entry.Pixels.data(), dw * 2, entry.Width * 2, X, Y, clip, entry.Height);
		return;
	}
	// The key of the call that makes the surface stays the surface's key.
	if (SoftSurface *surface = SurfaceFor(Index, ColorKey))
		surface->Draw(DrawControl->Surface(), X, Y, clip, Transparent);
}

void TJarvo_CachePicDB::DrawPic(
    std::int32_t Index, std::int32_t X, std::int32_t Y, bool Transparent, std::uint32_t ColorKey)
{
	if (!ValidIndex(Index)) return;
	DrawPicRect(Index, X, Y, WholePic(Entry(Index)), Transparent, ColorKey);
}

void TJarvo_CachePicDB::DrawPicRectToBuffer(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint16_t *DestBits)
{
	if (!DrawPreamble(Index, true)) return;
	const TJarvo_BmpMem &entry = Entry(Index);
	const TrackedSources tracked; // the cache's pictures report their changes
	const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
	KeyBlt16(dw, dh, DestBits != nullptr ? DestBits : BackBits, entry.Pixels.data(), dw * 2, entry.Width * 2, X, Y,
	    SrcRect, entry.Height);
}

void TJarvo_CachePicDB::DrawPicToBuffer(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint16_t *DestBits)
{
	if (!ValidIndex(Index)) return;
	DrawPicRectToBuffer(Index, X, Y, WholePic(Entry(Index)), DestBits);
}

void TJarvo_CachePicDB::DrawPicRectAdd(
    std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Level, const TRect &SrcRect)
{
	if (!DrawPreamble(Index, true)) return;
	const TJarvo_BmpMem &entry = Entry(Index);
	const TrackedSources tracked; // the cache's pictures report their changes
	const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
	AddBlt16(dw, dh, BackBits, entry.Pixels.data(), dw * 2, entry.Width * 2, X, Y, SrcRect, Level, entry.Height);
}

void TJarvo_CachePicDB::DrawPicAdd(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Level)
{
	if (!ValidIndex(Index)) return;
	DrawPicRectAdd(Index, X, Y, Level, WholePic(Entry(Index)));
}

void TJarvo_CachePicDB::DrawPicPartAdd(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint8_t Level)
{
	DrawPicRectAdd(Index, X, Y, Level, SrcRect);
}

void TJarvo_CachePicDB::DrawPicRectAlpha(
    std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha, const TRect &SrcRect)
{
	if (!DrawPreamble(Index, true)) return;
	const TJarvo_BmpMem &entry = Entry(Index);
	const TrackedSources tracked; // the cache's pictures report their changes
	const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
	BlendBlt16(dw, dh, BackBits, entry.Pixels.data(), dw * 2, entry.Width * 2, X, Y, SrcRect, Alpha, entry.Height);
}

void TJarvo_CachePicDB::DrawPicAlpha(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha)
{
	if (!ValidIndex(Index)) return;
	DrawPicRectAlpha(Index, X, Y, Alpha, WholePic(Entry(Index)));
}

// The whole picture scaled by Percent into a new block, placed so that it stays centred
// where the unscaled picture would stand; nothing when the scaled size is empty.
std::optional<TJarvo_CachePicDB::ScaledPic> TJarvo_CachePicDB::ScalePic(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint16_t Percent)
{
	if (!DrawPreamble(Index, true) || EmptyDrawRect(SrcRect)) return std::nullopt;
	const TJarvo_BmpMem &entry = Entry(Index);
	if (Percent == 0) Percent = 100;
	ScaledPic scaled;
	scaled.Width = Percent * entry.Width / 100;
	scaled.Height = Percent * entry.Height / 100;
	if (scaled.Width == 0 || scaled.Height == 0) return std::nullopt;
	scaled.Pixels = MakePixelBlock(scaled.Width, scaled.Height);
	ScaleCopy16(scaled.Pixels.data(), entry.Pixels.data(), scaled.Width * 2, entry.Width * 2,
	    { 0, 0, scaled.Width, scaled.Height }, WholePic(entry), scaled.Height, entry.Height);
	scaled.X = X - (scaled.Width - entry.Width) / 2;
	scaled.Y = Y - (scaled.Height - entry.Height) / 2;
	return scaled;
}

void TJarvo_CachePicDB::DrawScaled(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint16_t Percent, int addLevel)
{
	if (!DrawPreamble(Index, true) || EmptyDrawRect(SrcRect)) return;
	const TJarvo_BmpMem &entry = Entry(Index);
	const std::int32_t percent = Percent == 0 ? 100 : Percent;
	const std::int32_t w = percent * entry.Width / 100, h = percent * entry.Height / 100;
	if (w == 0 || h == 0) return;
	const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
	std::uint16_t *const back = BackBits;
	const auto draw = [this, Index, X, Y, SrcRect, Percent, addLevel, dw, dh, back] {
		auto scaled = ScalePic(Index, X, Y, SrcRect, Percent);
		if (!scaled) return;
		if (addLevel < 0)
			KeyBlt16(dw, dh, back, scaled->Pixels.data(), dw * 2, scaled->Width * 2, scaled->X, scaled->Y,
			    { 0, 0, scaled->Width, scaled->Height }, scaled->Height);
		else
			AddBlt16(dw, dh, back, scaled->Pixels.data(), dw * 2, scaled->Width * 2, scaled->X, scaled->Y,
			    { 0, 0, scaled->Width, scaled->Height }, static_cast<std::uint8_t>(addLevel), scaled->Height);
	};
	// One draw for the frame journal: the scaled copy is made afresh from the cache's
	// picture (whose changes the cache reports) each time, so the picture, the scale, the
	// mode and the place are all it shows; a fire or light that stays as it was leaves the
	// frame still, and one that moves redraws only its own place.
	const JournalRect bounds = JournalRect::Placed(X - (w - entry.Width) / 2, Y - (h - entry.Height) / 2, w, h);
	if (JournalTake(
	        JournalOp::PixelBlock, TheFrameJournal().Bounds(back, dw, bounds), back, nullptr, true,
	        [&] { return draw; }, this, back, dw, dh, Index, X, Y, Percent, addLevel))
		return;
	// Drawn now: the blit inside is this draw's, not one of its own.
	const JournalInnerDraws inner(TheFrameJournal().Intercepts() && TheFrameJournal().InTarget(back));
	draw();
}

void TJarvo_CachePicDB::DrawPicScaled(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint16_t Percent)
{
	DrawScaled(Index, X, Y, SrcRect, Percent, -1);
}

void TJarvo_CachePicDB::DrawPicScaledAdd(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &SrcRect, std::uint8_t Level, std::uint16_t Percent)
{
	DrawScaled(Index, X, Y, SrcRect, Percent, Level);
}

void TJarvo_CachePicDB::StretchDrawPic(
    std::int32_t Index, const TRect &DestRect, const TRect &SrcRect, bool Transparent, std::uint32_t ColorKey)
{
	if (!DrawPreamble(Index, true)) return;
	const TJarvo_BmpMem &entry = Entry(Index);
	const TrackedSources tracked; // the cache's pictures report their changes
	if (SoftwarePath()) {
		if (std::min({ DestRect.Left, DestRect.Top, DestRect.Right, DestRect.Bottom, SrcRect.Left, SrcRect.Top,
		        SrcRect.Right, SrcRect.Bottom })
		    < 0)
			return;
		const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
		if (Transparent)
			StretchBlt16(BackBits, entry.Pixels.data(), dw * 2, entry.Width * 2, DestRect, SrcRect, dh, entry.Height);
		else
			ScaleCopy16(BackBits, entry.Pixels.data(), dw * 2, entry.Width * 2, DestRect, SrcRect, dh, entry.Height);
		return;
	}
	SoftSurface *surface = SurfaceFor(Index, ColorKey);
	if (surface == nullptr) return;
	// Pictures whose corner is black (1 after decoding) lose their black background.
	if (Transparent && surface->PixelAt(0, 0) == 1) surface->SetColorKey(1);
	surface->StretchDraw(DrawControl->Surface(), DestRect, SrcRect, Transparent);
}

void TJarvo_CachePicDB::StretchPicToBuffer(
    std::int32_t Index, const TRect &DestRect, const TRect &SrcRect, std::uint16_t *DestBits)
{
	if (!DrawPreamble(Index, true)) return;
	const TJarvo_BmpMem &entry = Entry(Index);
	const TrackedSources tracked; // the cache's pictures report their changes
	const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
	StretchBlt16(DestBits != nullptr ? DestBits : BackBits, entry.Pixels.data(), dw * 2, entry.Width * 2, DestRect,
	    SrcRect, dh, entry.Height);
}

void TJarvo_CachePicDB::StretchWholePicToBuffer(std::int32_t Index, const TRect &DestRect, std::uint16_t *DestBits)
{
	// The blit makes the minimised test itself.
	if (!DrawPreamble(Index, false)) return;
	const TJarvo_BmpMem &entry = Entry(Index);
	const TrackedSources tracked; // the cache's pictures report their changes
	const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
	StretchBlt16(DestBits != nullptr ? DestBits : BackBits, entry.Pixels.data(), dw * 2, entry.Width * 2, DestRect,
	    WholePic(entry), dh, entry.Height);
}

void TJarvo_CachePicDB::CopyPicToSurface(std::int32_t Index, std::uint16_t *DestBits, std::int32_t X, std::int32_t Y,
    std::int32_t DestWidth, std::int32_t DestHeight, std::int32_t DestPitch, bool Transparent)
{
	if (platform::IsAppMinimised() || DestBits == nullptr || !PreparePic(Index) || !Entry(Index).HasPixels()) return;
	JournalBypass(DestBits);
	const TJarvo_BmpMem &entry = Entry(Index);
	const TRect clip = IntersectDrawRects(WholePic(entry), { -X, -Y, -X + DestWidth, -Y + DestHeight });
	if (EmptyDrawRect(clip)) return;
	if (Transparent) {
		SurfaceKeyCopy16(entry.Pixels.data(), DestBits, clip, clip.Left + X, clip.Top + Y, 0, entry.Width * 2,
		    DestPitch, entry.Height, DestHeight);
		return;
	}
	for (std::int32_t row = clip.Top; row < clip.Bottom; ++row) {
		const std::uint16_t *src = entry.Pixels.data() + std::size_t(row) * entry.Width + clip.Left;
		std::uint16_t *dst = DestBits + std::size_t(row + Y) * (DestPitch / 2) + (clip.Left + X);
		std::copy(src, src + clip.Width(), dst);
	}
}

} // namespace orvel
