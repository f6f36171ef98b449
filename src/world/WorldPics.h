// The picture operations the map, its objects and the scene effects draw with (maps and
// effects subsystem): a narrow face of the picture cache and the back buffer, so the map
// code can be driven by a recording fake in tests. CachePics forwards to the real cache.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/GfxTypes.h"

namespace orvel {

class TJarvo_CachePicDB;

class WorldPics {
public:
	virtual ~WorldPics() = default;

	// ---- Pictures of the cache (-1 = none).
	virtual std::int32_t GetPicIndex(std::string_view Name) = 0;
	virtual std::string GetPicName(std::int32_t Index) = 0;
	// GetPicName(Index) == Name without making the name (asked for each drawn object).
	virtual bool PicNameIs(std::int32_t Index, std::string_view Name) = 0;
	virtual std::int32_t GetPicWidth(std::int32_t Index) = 0;
	virtual std::int32_t GetPicHeight(std::int32_t Index) = 0;
	virtual std::uint16_t GetPixel(std::int32_t Index, std::int32_t X, std::int32_t Y) = 0;
	// Kind 0 bitmap archives, 1 JPEG archives; ColorKey 0 for none.
	virtual void LoadPicFromArchives(std::string_view Name, std::uint8_t Kind, std::uint32_t ColorKey) = 0;
	virtual void ReloadPic(std::string_view Name, std::uint8_t Kind, std::uint32_t ColorKey) = 0;
	virtual void UnloadPic(std::int32_t Index) = 0;
	// Moves on whenever GetPicIndex of a found name may answer otherwise, so a caller may
	// keep an index found by name while it stands; 0 when it cannot tell (ask every time).
	virtual std::uint64_t NamesRevision() = 0;
	// Right after GetPicIndex(Name) answered -1: the name is listed all the same (a released
	// picture), so GetPicIndex keeps answering -1 while NamesRevision stands. False for a
	// name found nowhere, which GetPicIndex may find on a later look.
	virtual bool ListsMissedName(std::string_view Name) = 0;

	// ---- Big (tiled JPEG) pictures.
	virtual std::int32_t FindJpgPic(std::string_view Name) = 0;
	virtual void LoadJpgPic(std::string_view Dir, std::string_view Name) = 0;
	virtual std::int32_t GetJpgPicWidth(std::int32_t Index) = 0;
	virtual std::int32_t GetJpgPicHeight(std::int32_t Index) = 0;
	virtual void FreeJpgPics() = 0;
	virtual void DrawJpgPic(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t ColorKey) = 0;
	// The variant drawn while the player flies over a sky map.
	virtual void DrawJpgPicSky(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t ColorKey) = 0;

	// ---- Draws onto the back buffer; rectangles have exclusive right and bottom edges.
	virtual void DrawPicRectKeyed(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Src) = 0;
	virtual void DrawPicKeyed(std::int32_t Index, std::int32_t X, std::int32_t Y) = 0;
	virtual void DrawPicPartAdd(
	    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Src, std::uint8_t Level)
	    = 0;
	virtual void DrawPicAdd(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Level) = 0;
	virtual void DrawPicAlpha(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha) = 0;
	virtual void DrawPicRectAlpha(
	    std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha, const TRect &Src)
	    = 0;
	virtual void DrawPicScaled(
	    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Src, std::uint16_t Percent)
	    = 0;
	// Blends an ARGB colour over the whole 800 x 600 back buffer.
	virtual void BlendScreen(std::uint32_t Argb) = 0;
	// Inclusive rectangles in a colour 0x00BBGGRR.
	virtual void FillRect(TRect Rect, TColor Color) = 0;
	virtual void FrameRect(TRect Rect, TColor Color, std::uint16_t LineWidth) = 0;
	virtual void DrawText(std::int32_t X, std::int32_t Y, std::string_view Text, TColor Color) = 0;
};

// The real pictures: the cache and the back buffer it draws onto (800 x 600 pixels).
class CachePics final : public WorldPics {
public:
	CachePics(TJarvo_CachePicDB &cache, std::uint16_t *backBuffer)
	    : cache_(cache)
	    , back_(backBuffer)
	{
	}

	std::int32_t GetPicIndex(std::string_view Name) override;
	std::string GetPicName(std::int32_t Index) override;
	bool PicNameIs(std::int32_t Index, std::string_view Name) override;
	std::int32_t GetPicWidth(std::int32_t Index) override;
	std::int32_t GetPicHeight(std::int32_t Index) override;
	std::uint16_t GetPixel(std::int32_t Index, std::int32_t X, std::int32_t Y) override;
	void LoadPicFromArchives(std::string_view Name, std::uint8_t Kind, std::uint32_t ColorKey) override;
	void ReloadPic(std::string_view Name, std::uint8_t Kind, std::uint32_t ColorKey) override;
	void UnloadPic(std::int32_t Index) override;
	std::uint64_t NamesRevision() override;
	bool ListsMissedName(std::string_view Name) override;
	std::int32_t FindJpgPic(std::string_view Name) override;
	void LoadJpgPic(std::string_view Dir, std::string_view Name) override;
	std::int32_t GetJpgPicWidth(std::int32_t Index) override;
	std::int32_t GetJpgPicHeight(std::int32_t Index) override;
	void FreeJpgPics() override;
	void DrawJpgPic(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t ColorKey) override;
	void DrawJpgPicSky(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t ColorKey) override;
	void DrawPicRectKeyed(std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Src) override;
	void DrawPicKeyed(std::int32_t Index, std::int32_t X, std::int32_t Y) override;
	void DrawPicPartAdd(
	    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Src, std::uint8_t Level) override;
	void DrawPicAdd(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Level) override;
	void DrawPicAlpha(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha) override;
	void DrawPicRectAlpha(
	    std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint8_t Alpha, const TRect &Src) override;
	void DrawPicScaled(
	    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Src, std::uint16_t Percent) override;
	void BlendScreen(std::uint32_t Argb) override;
	void FillRect(TRect Rect, TColor Color) override;
	void FrameRect(TRect Rect, TColor Color, std::uint16_t LineWidth) override;
	void DrawText(std::int32_t X, std::int32_t Y, std::string_view Text, TColor Color) override;

private:
	TJarvo_CachePicDB &cache_;
	std::uint16_t *back_;
};

// The pictures every world object draws with; a do-nothing set until the shell installs
// the cache's (tests install fakes). The caller keeps ownership.
WorldPics &GetWorldPics();
void SetWorldPics(WorldPics *pics);

} // namespace orvel
