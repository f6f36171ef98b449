// The cache-backed pictures of the world objects (maps and effects subsystem).
#include "world/WorldPics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/Blit16.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/Kilpa_texmgr.h"

namespace orvel {

namespace {

// Gives the world objects one place to reach pictures through. GetWorldPics hands out the
// installed set, which is a do-nothing one until SetWorldPics puts another in its place. CachePics
// passes look-ups, loads and picture draws on to the cache, while blends, fills and frames go
// straight to the back buffer. It keeps no picture state of its own, so what a call finds depends
// on the cache at that moment.
constexpr std::int32_t kWorldScreenW = 800;
// BlendScreen, FillRect and FrameRect describe the buffer by these sizes, so back_ must point to
// at least 800 * 600 = 480000 pixels of 16 bits.
constexpr std::int32_t kWorldScreenH = 600;

// Answers nothing and draws nothing: the world objects before the shell installs pictures.
class NoWorldPics final : public WorldPics {
public:
	// Callers take -1 as no picture, so a ground object that asks here stays without one and asks
	// again later.
	std::int32_t GetPicIndex(std::string_view) override { return -1; }
	std::string GetPicName(std::int32_t) override { return {}; }
	// Agrees with GetPicName above, which gives an empty name for every index: only an empty name
	// matches.
	bool PicNameIs(std::int32_t, std::string_view Name) override { return Name.empty(); }
	std::int32_t GetPicWidth(std::int32_t) override { return 0; }
	std::int32_t GetPicHeight(std::int32_t) override { return 0; }
	std::uint16_t GetPixel(std::int32_t, std::int32_t, std::int32_t) override { return 0; }
	void LoadPicFromArchives(std::string_view, std::uint8_t, std::uint32_t) override { }
	void ReloadPic(std::string_view, std::uint8_t, std::uint32_t) override { }
	// Finds no name, so nothing kept by one: 0, ask every time.
	std::uint64_t NamesRevision() override { return 0; }
	// TGroundObj does not even ask this while the revision is 0.
	bool ListsMissedName(std::string_view) override { return false; }
	void UnloadPic(std::int32_t) override { }
	std::int32_t FindJpgPic(std::string_view) override { return -1; }
	void LoadJpgPic(std::string_view, std::string_view) override { }
	std::int32_t GetJpgPicWidth(std::int32_t) override { return 0; }
	std::int32_t GetJpgPicHeight(std::int32_t) override { return 0; }
	void FreeJpgPics() override { }
	void DrawJpgPic(std::int32_t, std::int32_t, std::int32_t, std::uint32_t) override { }
	void DrawJpgPicSky(std::int32_t, std::int32_t, std::int32_t, std::uint32_t) override { }
	void DrawPicRectKeyed(std::int32_t, std::int32_t, std::int32_t, const TRect &) override { }
	void DrawPicKeyed(std::int32_t, std::int32_t, std::int32_t) override { }
	void DrawPicPartAdd(std::int32_t, std::int32_t, std::int32_t, const TRect &, std::uint8_t) override { }
	void DrawPicAdd(std::int32_t, std::int32_t, std::int32_t, std::uint8_t) override { }
	void DrawPicAlpha(std::int32_t, std::int32_t, std::int32_t, std::uint8_t) override { }
	void DrawPicRectAlpha(std::int32_t, std::int32_t, std::int32_t, std::uint8_t, const TRect &) override { }
	void DrawPicScaled(std::int32_t, std::int32_t, std::int32_t, const TRect &, std::uint16_t) override { }
	void BlendScreen(std::uint32_t) override { }
	void FillRect(TRect, TColor) override { }
	void FrameRect(TRect, TColor, std::uint16_t) override { }
	void DrawText(std::int32_t, std::int32_t, std::string_view, TColor) override { }
};

NoWorldPics gNoWorldPics;
// Never null, as SetWorldPics is the only writer and replaces null, so GetWorldPics can return a
// reference without a test.
WorldPics *gWorldPics = &gNoWorldPics;

} // namespace

WorldPics &GetWorldPics() { return *gWorldPics; }
// Null brings the do-nothing set back. Only the pointer is kept, so an installed set must be taken
// out before it is destroyed. A swap also ends the misses held by ground objects, since they
// compare the set's address.
void SetWorldPics(WorldPics *pics) { gWorldPics = pics != nullptr ? pics : &gNoWorldPics; }

std::int32_t CachePics::GetPicIndex(std::string_view Name) { return cache_.GetPicIndex(Name); }
// The number comes from a free function and not through cache_, so it is not tied to this one
// object. A caller that keeps results by it has to remember the set as well, as TGroundObj does.
std::uint64_t CachePics::NamesRevision() { return PicNamesRevision(); }
// An empty name is answered without asking the cache. The answer means something only right after
// GetPicIndex failed for the same name.
bool CachePics::ListsMissedName(std::string_view Name)
{
	// A name found nowhere is never registered; a released one keeps its entry.
	return !Name.empty() && cache_.ListsName(Name);
}
std::string CachePics::GetPicName(std::int32_t Index) { return cache_.GetPicName(Index); }
bool CachePics::PicNameIs(std::int32_t Index, std::string_view Name)
{
	// Compares with the entry's own name, which spares a string for each drawn object. Where there
	// is no entry, only an empty name matches.
	const TJarvo_BmpMem *entry = cache_.GetEntry(Index);
	return entry != nullptr ? entry->Name == Name : Name.empty();
}
// A negative index means no picture and gives 0 here, so it never reaches the cache; GetPicHeight
// and GetPixel do the same.
std::int32_t CachePics::GetPicWidth(std::int32_t Index) { return Index < 0 ? 0 : cache_.GetPicWidth(Index); }
std::int32_t CachePics::GetPicHeight(std::int32_t Index) { return Index < 0 ? 0 : cache_.GetPicHeight(Index); }
std::uint16_t CachePics::GetPixel(std::int32_t Index, std::int32_t X, std::int32_t Y)
{
	return Index < 0 ? 0 : cache_.GetPixel(Index, X, Y);
}
// Nothing is returned, so a caller learns whether the load worked by asking GetPicIndex again, as
// ResolvePicture does.
void CachePics::LoadPicFromArchives(std::string_view Name, std::uint8_t Kind, std::uint32_t ColorKey)
{
	cache_.LoadPicFromArchives(Name, Kind, ColorKey, true);
}
void CachePics::ReloadPic(std::string_view Name, std::uint8_t Kind, std::uint32_t ColorKey)
{
	cache_.ReloadPic(Name, Kind, ColorKey);
}
// Objects that keep this index are not told. They must compare names through PicNameIs before
// drawing with it.
void CachePics::UnloadPic(std::int32_t Index) { cache_.UnloadPic(Index); }
std::int32_t CachePics::FindJpgPic(std::string_view Name) { return cache_.FindJpgPic(Name); }
// Gives no index back; the caller gets one from FindJpgPic.
void CachePics::LoadJpgPic(std::string_view Dir, std::string_view Name) { cache_.LoadJpgPic(Dir, Name); }
std::int32_t CachePics::GetJpgPicWidth(std::int32_t Index) { return cache_.GetJpgPicWidth(Index); }
std::int32_t CachePics::GetJpgPicHeight(std::int32_t Index) { return cache_.GetJpgPicHeight(Index); }
void CachePics::FreeJpgPics() { cache_.FreeJpgPics(); }
void CachePics::DrawJpgPic(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t ColorKey)
{
	cache_.DrawJpgPic(Index, X, Y, ColorKey);
}
void CachePics::DrawJpgPicSky(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t ColorKey)
{
	cache_.DrawJpgPicSky(Index, X, Y, ColorKey);
}
// The target buffer goes along with the call here and in DrawPicKeyed. The other picture draws
// name no target, so the cache has to be set to the same buffer for everything to land on one
// screen.
void CachePics::DrawPicRectKeyed(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Src)
{
	cache_.DrawPicRectToBuffer(Index, X, Y, Src, back_);
}
void CachePics::DrawPicKeyed(std::int32_t Index, std::int32_t X, std::int32_t Y)
{
	cache_.DrawPicToBuffer(Index, X, Y, back_);
}
void CachePics::DrawPicPartAdd(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Src, std::uint8_t Level)
{
	cache_.DrawPicPartAdd(Index, X, Y, Src, Level);
}
// Takes no source rectangle, so a single frame of a strip has to go through DrawPicPartAdd.
void CachePics::DrawPicAdd(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Level)
{
	cache_.DrawPicAdd(Index, X, Y, Level);
}
void CachePics::DrawPicAlpha(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha)
{
	cache_.DrawPicAlpha(Index, X, Y, Alpha);
}
// The alpha comes before the rectangle, while DrawPicPartAdd takes its level after it.
void CachePics::DrawPicRectAlpha(
    std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha, const TRect &Src)
{
	cache_.DrawPicRectAlpha(Index, X, Y, Alpha, Src);
}
// Src stays in the picture's own pixels; Percent carries the size. The sky view passes 91, for
// example, for a frame centred at height 300.
void CachePics::DrawPicScaled(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Src, std::uint16_t Percent)
{
	cache_.DrawPicScaled(Index, X, Y, Src, Percent);
}
void CachePics::BlendScreen(std::uint32_t Argb)
{
	// Without a back buffer the blend is left out, as are fills and frames below.
	if (back_ == nullptr) return;
	// The row step is in bytes: 800 pixels of 2 bytes make 1600.
	FillRectAlpha16(
	    kWorldScreenW, kWorldScreenH, back_, kWorldScreenW * 2, 0, 0, kWorldScreenW, kWorldScreenH, Argb, false);
}
// Right and bottom belong to the rectangle, unlike those of a source rectangle, so { 0, 0, 799,
// 599 } fills the whole screen.
void CachePics::FillRect(TRect Rect, TColor Color)
{
	if (back_ != nullptr) FillRect16(kWorldScreenW, kWorldScreenH, back_, Rect, Color);
}
// Colours run 0x00BBGGRR, so the 0xFF0000 of a ground object's label draws a blue frame.
void CachePics::FrameRect(TRect Rect, TColor Color, std::uint16_t LineWidth)
{
	if (back_ != nullptr) FrameRect16(kWorldScreenW, kWorldScreenH, back_, Rect, Color, LineWidth);
}
// The call gets neither the cache nor back_, so this class does not settle where the text lands.
// Callers space their own lines, as DrawLabel does with steps of 15 pixels.
void CachePics::DrawText(std::int32_t X, std::int32_t Y, std::string_view Text, TColor Color)
{
	TKilpa_Chinese::DrawTextBox(X, Y, 0, Color, 0, 520, 16, Text);
}

} // namespace orvel
