// The small map's cache files under "user\Map\": per scene map and per battle picture the
// build state and the shrunken tiles. A file shorter than its headers, Built bytes and
// tiles is treated as absent, and no read or write leaves the picture.
#include "features/travel/Jarvo_SmallMap.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/DamagedSave.h"
#include "features/travel/Jarvo_MapFrame.h"

namespace orvel {

namespace {

// The interior tiles of a piece in file order: columns outer, rows inner.
template <class F> void ForInteriorTiles(const TSmallMapPiece &p, F &&f)
{
	for (std::int32_t col = 1; col <= p.Cols - 2; ++col)
		for (std::int32_t row = 1; row <= p.Rows - 2; ++row)
			f(col, row);
}

void WriteTile(base::ByteWriter &w, const SmallMapPicture &pic, std::int32_t x, std::int32_t y, std::int32_t t)
{
	for (std::int32_t dy = 0; dy < t; ++dy)
		for (std::int32_t dx = 0; dx < t; ++dx) {
			const std::int32_t px = x + dx, py = y + dy;
			const bool inside = px >= 0 && py >= 0 && px < pic.Width && py < pic.Height;
			w.U16(inside ? pic.Bits()[static_cast<std::size_t>(py) * pic.Width + px] : 0);
		}
}

void ReadBlock(base::ByteReader &r, SmallMapPicture &pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	std::vector<std::uint16_t> &bits = pic.WriteBits();
	for (std::int32_t dy = 0; dy < h; ++dy)
		for (std::int32_t dx = 0; dx < w; ++dx) {
			const std::uint16_t v = r.ReadU16();
			const std::int32_t px = x + dx, py = y + dy;
			if (px >= 0 && py >= 0 && px < pic.Width && py < pic.Height)
				bits[static_cast<std::size_t>(py) * pic.Width + px] = v;
		}
}

void WriteBlock(base::ByteWriter &w, const SmallMapPicture &pic, std::int32_t x, std::int32_t y, std::int32_t bw,
    std::int32_t bh)
{
	for (std::int32_t dy = 0; dy < bh; ++dy)
		for (std::int32_t dx = 0; dx < bw; ++dx) {
			const std::int32_t px = x + dx, py = y + dy;
			const bool inside = px >= 0 && py >= 0 && px < pic.Width && py < pic.Height;
			w.U16(inside ? pic.Bits()[static_cast<std::size_t>(py) * pic.Width + px] : 0);
		}
}

void WritePieceHeader(base::ByteWriter &w, const TSmallMapPiece &p)
{
	w.U16(p.Version).I32(p.Magic).I32(p.Stamp).U8(p.Kind).U8(p.Complete);
}

bool HeaderMatches(base::ByteReader &r, const TSmallMapPiece &p)
{
	const std::uint16_t version = r.ReadU16();
	const std::int32_t magic = r.ReadI32();
	const std::int32_t stamp = r.ReadI32();
	return r.ok() && version == p.Version && magic == p.Magic && stamp == p.Stamp;
}

// Writes the tiled layout (headers and Built bytes, then the tiles) of pieces.
std::string WriteTiled(const std::vector<TSmallMapPiece> &pieces, const SmallMapPicture &pic, std::int32_t offX,
    std::int32_t offY, std::int32_t t)
{
	base::ByteWriter w;
	for (const TSmallMapPiece &p : pieces) {
		WritePieceHeader(w, p);
		if (p.Complete != 1) ForInteriorTiles(p, [&](std::int32_t c, std::int32_t r) { w.U8(p.IsBuilt(c, r) ? 1 : 0); });
	}
	for (const TSmallMapPiece &p : pieces)
		ForInteriorTiles(p, [&](std::int32_t c, std::int32_t r) {
			if (p.Complete == 1 || p.IsBuilt(c, r)) WriteTile(w, pic, p.X + offX + c * t, p.Y + offY + r * t, t);
		});
	return w.Take();
}

// Reads the tiled layout into copies first: nothing changes unless every header matched and
// the file held every tile it promised.
// Truncated is a file cut inside a header: ignored as another map's, but noted.
enum class CacheRead : std::uint8_t { Ignored, Loaded, Damaged, Truncated };

// The cache files lie in "user\\Map\\" under the game folder.
void NoteDamagedCache(std::string_view name, std::string_view done)
{
	base::LogDamagedSave("user\\Map\\" + std::string(name), done);
}

constexpr std::string_view kDrawnAnew = "dropped the cached picture, the map is drawn anew";
constexpr std::string_view kCutHeader = "ignored it (cut inside a header)";

CacheRead ReadTiled(std::string_view bytes, std::vector<TSmallMapPiece> &pieces, SmallMapPicture &pic,
    std::int32_t offX, std::int32_t offY, std::int32_t t)
{
	base::ByteReader r(bytes);
	std::vector<TSmallMapPiece> read = pieces;
	for (TSmallMapPiece &p : read) {
		if (!HeaderMatches(r, p)) return r.ok() ? CacheRead::Ignored : CacheRead::Truncated;
		p.Kind = r.ReadU8();
		p.Complete = r.ReadU8();
		if (p.Built.size() != static_cast<std::size_t>(std::max(0, p.Cols) * std::max(0, p.Rows))) p.ResetBuild();
		ForInteriorTiles(p, [&](std::int32_t c, std::int32_t row) {
			p.SetBuilt(c, row, p.Complete == 1 ? 1 : (r.ReadU8() != 0 ? 1 : 0));
		});
		if (!r.ok()) return CacheRead::Damaged;
	}
	std::size_t tileBytes = 0;
	for (const TSmallMapPiece &p : read)
		ForInteriorTiles(p, [&](std::int32_t c, std::int32_t row) {
			if (p.IsBuilt(c, row)) tileBytes += static_cast<std::size_t>(t) * t * 2;
		});
	if (r.Remaining() < tileBytes) return CacheRead::Damaged;
	for (const TSmallMapPiece &p : read)
		ForInteriorTiles(p, [&](std::int32_t c, std::int32_t row) {
			if (p.IsBuilt(c, row)) ReadBlock(r, pic, p.X + offX + c * t, p.Y + offY + row * t, t, t);
		});
	pieces = std::move(read);
	return CacheRead::Loaded;
}

} // namespace

std::string TJarvo_SmallMap::SceneCacheName() const
{
	std::int32_t number = MapNo;
	TravelHost *host = Travel();
	const std::uint8_t area = host != nullptr ? host->PlayerFacts().houseArea : 0;
	if ((area == 5 || area == 6) && !Map.pieces.empty()) number = Map.pieces.front().number;
	return std::to_string(static_cast<std::uint32_t>(number) ^ CacheMask()) + ".MapData";
}

std::string TJarvo_SmallMap::BattleCacheName() const
{
	// Only the digits of the name count: the file name is made of numbers alone.
	std::uint32_t number = 0;
	for (const char c : BattlePiece.Name) {
		if (c < '0' || c > '9') break;
		number = (number * 10 + static_cast<std::uint32_t>(c - '0')) & 0xFFFFFFu;
	}
	const std::string k = std::to_string(number ^ CacheMask());
	switch (BattlePiece.Kind) {
	case 1: return "M" + k + ".MapData";
	case 2: return "J" + k + "G.MapData";
	default: return "J" + k + ".MapData";
	}
}

void TJarvo_SmallMap::LoadCache()
{
	TravelHost *host = Travel();
	if (host == nullptr || HasMiniPicture || Pixels.Empty()) return;
	std::string bytes;
	if (!host->ReadUserMapFile(SceneCacheName(), bytes)) return;
	const CacheRead got = ReadTiled(bytes, Pieces, Pixels, OffsetX, OffsetY, TileSize());
	if (got == CacheRead::Truncated) NoteDamagedCache(SceneCacheName(), kCutHeader);
	if (got == CacheRead::Damaged) {
		NoteDamagedCache(SceneCacheName(), kDrawnAnew);
		for (TSmallMapPiece &p : Pieces)
			if (p.PicIndex != -1) p.ResetBuild();
		Pixels.Make(Width, Height);
	}
}

void TJarvo_SmallMap::SaveCache()
{
	TravelHost *host = Travel();
	if (host == nullptr || HasMiniPicture || Pixels.Empty() || !HasMap) return;
	host->WriteUserMapFile(SceneCacheName(), WriteTiled(Pieces, Pixels, OffsetX, OffsetY, TileSize()));
}

// The block of battle kinds 1 and 2: where the build draws the picture, from what was kept
// when the battle picture was set (the writer at the battle's end and the reader agree).
static TRect SmallMapBattleBlock(const TJarvo_SmallMap &m)
{
	if (m.BattlePiece.Kind == 1)
		return { m.OffsetX, m.OffsetY, m.OffsetX + m.FullWidth / m.Scale, m.OffsetY + m.FullHeight / m.Scale };
	const std::int32_t x = m.BattleGroundX / m.Scale + m.OffsetX, y = m.BattleGroundY / m.Scale + m.OffsetY;
	return { x, y, x + std::max(1, m.FullWidth / m.Scale), y + std::max(1, m.FullHeight / m.Scale) };
}

void TJarvo_SmallMap::LoadBattleCache()
{
	TravelHost *host = Travel();
	if (host == nullptr || BattlePixels.Empty()) return;
	std::string bytes;
	if (!host->ReadUserMapFile(BattleCacheName(), bytes)) return;
	if (BattlePiece.Kind == 3) {
		std::vector<TSmallMapPiece> one { BattlePiece };
		const CacheRead got = ReadTiled(bytes, one, BattlePixels, OffsetX, OffsetY, TileSize());
		if (got == CacheRead::Loaded) BattlePiece = one.front();
		if (got == CacheRead::Truncated) NoteDamagedCache(BattleCacheName(), kCutHeader);
		if (got == CacheRead::Damaged) {
			NoteDamagedCache(BattleCacheName(), kDrawnAnew);
			BattlePiece.ResetBuild();
			ResetBattlePixels();
		}
		return;
	}
	base::ByteReader r(bytes);
	const bool matches = HeaderMatches(r, BattlePiece);
	const std::uint8_t kind = matches ? r.ReadU8() : 0;
	const std::uint8_t complete = matches ? r.ReadU8() : 0;
	if (!r.ok()) NoteDamagedCache(BattleCacheName(), kCutHeader);
	if (!matches || !r.ok() || complete != 1) return;
	const TRect b = SmallMapBattleBlock(*this);
	if (r.Remaining() < static_cast<std::size_t>(b.Width()) * b.Height() * 2) {
		NoteDamagedCache(BattleCacheName(), kDrawnAnew);
		ResetBattlePixels();
		return;
	}
	BattlePiece.Kind = kind;
	BattlePiece.Complete = 1;
	ReadBlock(r, BattlePixels, b.Left, b.Top, b.Width(), b.Height());
}

void TJarvo_SmallMap::SaveBattleCache()
{
	TravelHost *host = Travel();
	if (host == nullptr || BattlePixels.Empty() || !BattleLoaded) return;
	if (BattlePiece.Kind == 3) {
		host->WriteUserMapFile(BattleCacheName(), WriteTiled({ BattlePiece }, BattlePixels, OffsetX, OffsetY, TileSize()));
		return;
	}
	base::ByteWriter w;
	WritePieceHeader(w, BattlePiece);
	const TRect b = SmallMapBattleBlock(*this);
	WriteBlock(w, BattlePixels, b.Left, b.Top, b.Width(), b.Height());
	host->WriteUserMapFile(BattleCacheName(), w.Take());
}

} // namespace orvel
