// The picture cache (pictures subsystem): tiled (JPEG) pictures — registration from
// archives and loose files, tile decoding with the per-picture tile cap of the reduced
// memory modes, tile draws, the visible-tile pass and the scaled view. The tiles a pass
// needs are decoded together: one decoder pass over the rectangle around them instead of
// one per tile, each of which would start the decoder again and skip down to its row. A
// pass that starts the decoder again in full memory also decodes every tile row above the
// rectangle in its columns: reading down to the rectangle already cost reading those
// rows' data, and a view scrolled up then never starts the decoder again, where each row
// would otherwise read down from the top.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "base/Log.h"
#include "gfx/Blit16.h"
#include "gfx/Blit16_Clip.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/AppState.h"
#include "platform/Files.h"

namespace orvel {

namespace {

constexpr std::int32_t JpgScratchWidth = 800;
constexpr std::int32_t JpgScratchHeight = 600;

std::int32_t TileNodeValue(std::int32_t column, std::int32_t row) { return (column << 16) | row; }

} // namespace

bool TJarvo_CachePicDB::ReducedMemory() const
{
	const int mode = Host().MemoryMode();
	return mode == 1 || mode == 2;
}

TJarvo_JpgGrids *TJarvo_CachePicDB::Grids(std::int32_t Index)
{
	if (Index < 0 || Index >= JpgPicCount()) return nullptr;
	return &JpgPics[static_cast<std::size_t>(Index)];
}

const TJarvo_JpgGrids *TJarvo_CachePicDB::GetJpgGrids(std::int32_t Index) const
{
	if (Index < 0 || Index >= JpgPicCount()) return nullptr;
	return &JpgPics[static_cast<std::size_t>(Index)];
}

TJarvo_JpgGrid *TJarvo_CachePicDB::Tile(std::int32_t Index, std::int32_t Column, std::int32_t Row)
{
	TJarvo_JpgGrids *grids = Grids(Index);
	if (grids == nullptr || Column < 0 || Row < 0 || Column >= grids->Columns || Row >= grids->Rows) return nullptr;
	return &grids->Grid[static_cast<std::size_t>(Column)][static_cast<std::size_t>(Row)];
}

void TJarvo_CachePicDB::AppendJpgPic(
    std::unique_ptr<TIJL_JpgToBmp> decoder, std::string_view Name, bool roundUp, bool withList)
{
	Host().AdjustPictureMemory(0, decoder->CompressedSize());
	TJarvo_JpgGrids grids;
	if (withList) grids.TileList = std::make_unique<TDbLinkList>();
	// Archive pictures count partial edge tiles as whole ones; loose files drop them.
	auto tiles = [roundUp](std::int32_t size) {
		std::int32_t n = roundUp ? (size + 63) / 64 : size / 64;
		return static_cast<std::uint16_t>(std::min<std::int32_t>(n, 0xFFFF));
	};
	grids.Columns = tiles(decoder->Width());
	grids.Rows = tiles(decoder->Height());
	grids.Grid.resize(grids.Columns);
	for (auto &column : grids.Grid)
		column.resize(grids.Rows);
	JpgDecoders.push_back({ std::move(decoder), 0 });
	JpgNames.emplace_back(Name);
	JpgPics.push_back(std::move(grids));
}

void TJarvo_CachePicDB::LoadJpgFromStream(std::string_view Stream, std::string_view Name)
{
	if (FindJpgPic(Name) >= 0) return;
	auto decoder = std::make_unique<TIJL_JpgToBmp>();
	decoder->LoadFromStream(Stream); // an unreadable stream still registers the name, with no tiles
	AppendJpgPic(std::move(decoder), Name, true, true);
}

void TJarvo_CachePicDB::LoadJpgPic(std::string_view Dir, std::string_view Name)
{
	const std::string fileName = std::string(Dir) + std::string(Name) + ".jpg";
	if (!platform::GameFileExists(fileName)) return;
	auto decoder = std::make_unique<TIJL_JpgToBmp>();
	decoder->LoadFromFile(fileName);
	AppendJpgPic(std::move(decoder), Name, false, ReducedMemory());
}

std::int32_t TJarvo_CachePicDB::FindJpgPic(std::string_view Name) const
{
	for (std::size_t i = 0; i < JpgNames.size(); ++i) {
		if (platform::EqualsNoCase(JpgNames[i], Name)) return static_cast<std::int32_t>(i);
	}
	return -1;
}

void TJarvo_CachePicDB::RemoveJpgPic(std::int32_t Index)
{
	if (Grids(Index) == nullptr) return;
	TheFrameJournal().SourcesChanged();
	const auto at = static_cast<std::size_t>(Index);
	for (auto &column : JpgPics[at].Grid) {
		for (TJarvo_JpgGrid &tile : column)
			tile.TileNode.reset();
	}
	// The picture memory count is left as it is: only the release of every tiled picture
	// lowers it.
	JpgPics.erase(JpgPics.begin() + static_cast<std::ptrdiff_t>(at));
	JpgDecoders.erase(JpgDecoders.begin() + static_cast<std::ptrdiff_t>(at));
	JpgNames.erase(JpgNames.begin() + static_cast<std::ptrdiff_t>(at));
}

void TJarvo_CachePicDB::FreeJpgPics()
{
	TheFrameJournal().SourcesChanged();
	for (std::size_t i = 0; i < JpgPics.size(); ++i) {
		// Tile nodes go before their list.
		for (auto &column : JpgPics[i].Grid) {
			for (TJarvo_JpgGrid &tile : column)
				tile.TileNode.reset();
		}
		Host().AdjustPictureMemory(1, JpgDecoders[i].Decoder->CompressedSize());
	}
	JpgPics.clear();
	JpgDecoders.clear();
	JpgNames.clear();
}

std::int32_t TJarvo_CachePicDB::GetJpgPicWidth(std::int32_t Index) const
{
	const TJarvo_JpgGrids *grids = GetJpgGrids(Index);
	return grids == nullptr ? 0 : grids->TileWidth * grids->Columns;
}

std::int32_t TJarvo_CachePicDB::GetJpgPicHeight(std::int32_t Index) const
{
	const TJarvo_JpgGrids *grids = GetJpgGrids(Index);
	return grids == nullptr ? 0 : grids->TileHeight * grids->Rows;
}

std::int32_t TJarvo_CachePicDB::GetJpgTileCols(std::int32_t Index) const
{
	const TJarvo_JpgGrids *grids = GetJpgGrids(Index);
	return grids == nullptr ? 0 : grids->Columns;
}

std::int32_t TJarvo_CachePicDB::GetJpgTileRows(std::int32_t Index) const
{
	const TJarvo_JpgGrids *grids = GetJpgGrids(Index);
	return grids == nullptr ? 0 : grids->Rows;
}

const std::uint16_t *TJarvo_CachePicDB::GetJpgTilePixels(
    std::int32_t Index, std::int32_t Column, std::int32_t Row) const
{
	const TJarvo_JpgGrids *grids = GetJpgGrids(Index);
	if (grids == nullptr || Column < 0 || Row < 0 || Column >= grids->Columns || Row >= grids->Rows) return nullptr;
	const TJarvo_JpgGrid &tile = grids->Grid[static_cast<std::size_t>(Column)][static_cast<std::size_t>(Row)];
	return tile.Pixels.empty() ? nullptr : tile.Pixels.data();
}

std::uint8_t TJarvo_CachePicDB::GetJpgUseCount(std::int32_t Index) const
{
	return GetJpgGrids(Index) == nullptr ? 0 : JpgDecoders[static_cast<std::size_t>(Index)].UseCount;
}

void TJarvo_CachePicDB::GiveReducedTile(std::int32_t Index, std::int32_t Column, std::int32_t Row,
    const std::function<bool(std::span<std::uint16_t>)> &fill)
{
	TJarvo_JpgGrid *tile = Tile(Index, Column, Row);
	if (tile == nullptr) return;
	TheFrameJournal().SourcesChanged();
	TJarvo_JpgGrids &grids = *Grids(Index);
	if (!grids.TileList) grids.TileList = std::make_unique<TDbLinkList>();
	if (tile->TileNode) {
		// Decoded again in place: it keeps its block and goes to the back.
		tile->TileNode->Remove();
		tile->TileNode.reset();
	} else if (grids.DecodedTiles >= JpgTileCap && grids.TileList->Count() > 0) {
		// The least recently drawn tile gives up its block.
		IDbListIteratorRef front = grids.TileList->GetIterator();
		const std::int32_t value = front->GetValue();
		TJarvo_JpgGrid *old = Tile(Index, value >> 16, value & 0xFFFF);
		if (old != nullptr && old != tile) {
			tile->Pixels = std::move(old->Pixels);
			old->Pixels = PixelBlock();
			old->TileNode.reset();
			old->Decoded = false;
		}
		front->Remove();
	} else {
		tile->Pixels = MakePixelBlock(grids.TileWidth, grids.TileHeight);
		++grids.DecodedTiles;
	}
	tile->TileNode = grids.TileList->Add(TileNodeValue(Column, Row));
	if (tile->Pixels.empty()) tile->Pixels = MakePixelBlock(grids.TileWidth, grids.TileHeight);
	if (!fill(tile->Pixels)) std::fill(tile->Pixels.begin(), tile->Pixels.end(), std::uint16_t { 0 });
	// A failed decode still counts: the tile is not tried again until it loses its block.
	tile->Decoded = true;
}

void TJarvo_CachePicDB::DecodeJpgTile(std::int32_t Index, std::int32_t Column, std::int32_t Row, std::uint32_t Tint)
{
	TJarvo_JpgGrid *tile = Tile(Index, Column, Row);
	if (tile == nullptr) return;
	TheFrameJournal().SourcesChanged();
	const TJarvo_JpgGrids &grids = *Grids(Index);
	TIJL_JpgToBmp &decoder = *JpgDecoders[static_cast<std::size_t>(Index)].Decoder;
	const TRect rect { Column * grids.TileWidth, Row * grids.TileHeight, (Column + 1) * grids.TileWidth,
		(Row + 1) * grids.TileHeight };
	if (ReducedMemory()) {
		GiveReducedTile(Index, Column, Row,
		    [&](std::span<std::uint16_t> pixels) { return decoder.DecodeRectTo16(pixels, rect, Tint); });
		return;
	}
	tile->Pixels = decoder.DecodeRect(rect, Tint);
	tile->Decoded = true;
}

void TJarvo_CachePicDB::DecodeJpgTiles(std::int32_t Index, std::int32_t FirstColumn, std::int32_t LastColumn,
    std::int32_t FirstRow, std::int32_t LastRow, std::uint32_t Tint,
    const std::function<bool(std::int32_t, std::int32_t)> &wanted)
{
	TJarvo_JpgGrids *grids = Grids(Index);
	if (grids == nullptr) return;
	FirstColumn = std::max(FirstColumn, 0);
	FirstRow = std::max(FirstRow, 0);
	LastColumn = std::min<std::int32_t>(LastColumn, grids->Columns - 1);
	LastRow = std::min<std::int32_t>(LastRow, grids->Rows - 1);
	auto needed = [&](std::int32_t column, std::int32_t row) {
		return !grids->Grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].Decoded
		    && wanted(column, row);
	};
	// The rectangle around the tiles to decode.
	std::int32_t c0 = LastColumn + 1, c1 = -1, r0 = LastRow + 1, r1 = -1, count = 0;
	for (std::int32_t column = FirstColumn; column <= LastColumn; ++column)
		for (std::int32_t row = FirstRow; row <= LastRow; ++row)
			if (needed(column, row)) {
				c0 = std::min(c0, column);
				c1 = std::max(c1, column);
				r0 = std::min(r0, row);
				r1 = std::max(r1, row);
				++count;
			}
	// A lone tile goes the single-tile way.
	if (count < 2) return;
	TheFrameJournal().SourcesChanged();
	const std::int32_t tw = grids->TileWidth, th = grids->TileHeight;
	TIJL_JpgToBmp &decoder = *JpgDecoders[static_cast<std::size_t>(Index)].Decoder;
	const bool reduced = ReducedMemory();
	auto undecodedRow = [&](std::int32_t row) {
		for (std::int32_t column = c0; column <= c1; ++column)
			if (grids->Grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].Decoded) return false;
		return true;
	};
	// The rows above, in full memory only (it keeps every decoded tile anyway): the reduced
	// modes keep a few tiles, which these would push out.
	const std::int32_t wantedTop = r0;
	if (!reduced && !decoder.GoesOnFor({ c0 * tw, r0 * th, (c1 + 1) * tw, (r1 + 1) * th }))
		while (r0 > 0 && undecodedRow(r0 - 1))
			--r0;
	const TRect area { c0 * tw, r0 * th, (c1 + 1) * tw, (r1 + 1) * th };
	// The tiles this pass fills: above the wanted rows those not decoded yet, from there on
	// the wanted ones; the rest of the rectangle is decoded and dropped.
	auto takes = [&](std::int32_t column, std::int32_t row) {
		return row < wantedTop ? !grids->Grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].Decoded
		                       : needed(column, row);
	};
	if (!reduced) {
		// Each decoded row goes straight into its tiles' blocks; no block of the whole
		// rectangle is made.
		const std::int32_t columns = c1 - c0 + 1;
		std::vector<PixelBlock> fresh(std::size_t(columns) * std::size_t(r1 - r0 + 1));
		for (std::int32_t row = r0; row <= r1; ++row)
			for (std::int32_t column = c0; column <= c1; ++column)
				if (takes(column, row))
					fresh[std::size_t(row - r0) * columns + std::size_t(column - c0)] = MakePixelBlock(tw, th);
		const bool decoded = decoder.DecodeRectRows16(area, Tint, [&](std::int32_t y, const std::uint16_t *pixels) {
			PixelBlock *tiles = fresh.data() + std::size_t(y / th) * columns;
			const std::size_t at = std::size_t(y % th) * tw;
			for (std::int32_t column = 0; column < columns; ++column, pixels += tw)
				if (!tiles[column].empty()) std::memcpy(tiles[column].data() + at, pixels, std::size_t(tw) * 2);
		});
		// A failure leaves the decoder not Ready; the tiles then go the single-tile way, which
		// handles it.
		if (!decoded || !decoder.Ready()) return;
		for (std::int32_t row = r0; row <= r1; ++row)
			for (std::int32_t column = c0; column <= c1; ++column) {
				PixelBlock &block = fresh[std::size_t(row - r0) * columns + std::size_t(column - c0)];
				if (block.empty()) continue;
				TJarvo_JpgGrid &tile = grids->Grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
				tile.Pixels = std::move(block);
				tile.Decoded = true;
			}
		return;
	}
	const PixelBlock pixels = decoder.DecodeRect(area, Tint);
	// A failure leaves the decoder not Ready; the tiles then go the single-tile way, which
	// handles it.
	if (!decoder.Ready() || pixels.empty()) return;
	const std::int32_t areaWidth = area.Width();
	auto copyTile = [&](std::int32_t column, std::int32_t row, std::span<std::uint16_t> out) {
		const std::uint16_t *from
		    = pixels.data() + std::size_t((row - r0) * th) * areaWidth + std::size_t((column - c0) * tw);
		for (std::int32_t y = 0; y < th; ++y)
			std::memcpy(out.data() + std::size_t(y) * tw, from + std::size_t(y) * areaWidth, std::size_t(tw) * 2);
		return true;
	};
	for (std::int32_t column = c0; column <= c1; ++column)
		for (std::int32_t row = r0; row <= r1; ++row)
			if (takes(column, row))
				GiveReducedTile(
				    Index, column, row, [&](std::span<std::uint16_t> out) { return copyTile(column, row, out); });
}

void TJarvo_CachePicDB::DrawTileTo(std::uint16_t *dest, std::int32_t destWidth, std::int32_t destHeight,
    std::int32_t Index, std::int32_t Column, std::int32_t Row, std::int32_t TileX, std::int32_t TileY)
{
	TJarvo_JpgGrid *tile = Tile(Index, Column, Row);
	if (tile == nullptr || tile->Pixels.empty() || dest == nullptr) return;
	const TJarvo_JpgGrids &grids = *Grids(Index);
	const TRect whole { 0, 0, grids.TileWidth, grids.TileHeight };
	// The tiles report their changes to the frame journal.
	const TrackedSources tracked;
	// Tiles are opaque; a tile wholly inside takes the copy without clipping.
	if (TileX >= 0 && TileX + grids.TileWidth <= destWidth && TileY >= 0 && TileY + grids.TileHeight <= destHeight)
		CopyRect16(dest, tile->Pixels.data(), destWidth * 2, grids.TileWidth * 2, TileX, TileY, whole, destHeight,
		    grids.TileHeight);
	else
		CopyBlt16(destWidth, destHeight, dest, tile->Pixels.data(), destWidth * 2, grids.TileWidth * 2, TileX, TileY,
		    whole, grids.TileHeight);
	if (ReducedMemory() && tile->TileNode) tile->TileNode->MoveToBack();
}

void TJarvo_CachePicDB::DrawJpgTile(
    std::int32_t Index, std::int32_t Column, std::int32_t Row, std::int32_t TileX, std::int32_t TileY)
{
	if (platform::IsAppMinimised() || !DestinationReady()) return;
	DrawTileTo(BackBits, DrawControl->Width(), DrawControl->Height(), Index, Column, Row, TileX, TileY);
}

void TJarvo_CachePicDB::DrawJpgTileToScratch(
    std::int32_t Index, std::int32_t Column, std::int32_t Row, std::int32_t TileX, std::int32_t TileY)
{
	if (platform::IsAppMinimised() || JpgScratch.empty()) return;
	DrawTileTo(JpgScratch.data(), JpgScratchWidth, JpgScratchHeight, Index, Column, Row, TileX, TileY);
}

void TJarvo_CachePicDB::DrawMapTile(
    std::int32_t Index, std::int32_t Column, std::int32_t Row, std::int32_t X, std::int32_t Y)
{
	std::span<std::uint16_t> map = Host().FlyMapBuffer();
	if (platform::IsAppMinimised() || map.size() < std::size_t(FlyMapWidth) * FlyMapHeight) return;
	// Moving the node to the back in the reduced modes happens inside.
	DrawTileTo(map.data(), FlyMapWidth, FlyMapHeight, Index, Column, Row, X, Y);
}

void TJarvo_CachePicDB::ForVisibleTiles(
    std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t Tint, bool toScratch)
{
	TJarvo_JpgGrids &grids = *Grids(Index);
	const bool reduced = ReducedMemory();
	if (reduced) {
		grids.TileWidth = std::max(grids.TileWidth, 1);
		grids.TileHeight = std::max(grids.TileHeight, 1);
	}
	const std::int32_t screenWidth = toScratch ? JpgScratchWidth : Host().ScreenWidth();
	const std::int32_t screenHeight = toScratch ? JpgScratchHeight : Host().ScreenHeight();
	std::int32_t firstColumn = std::max((-X) / grids.TileWidth, 0);
	std::int32_t lastColumn = std::min((-X) / grids.TileWidth + TilesAcross, grids.Columns - 1);
	std::int32_t firstRow = std::max((-Y) / grids.TileHeight, 0);
	std::int32_t lastRow = std::min((-Y) / grids.TileHeight + TilesDown, grids.Rows - 1);
	// Redrawing one changed part, only the tiles under it are walked (and decoded); the
	// reduced modes draw each, as drawing a tile keeps it among the last used.
	if (const JournalClip &clip = ActiveJournalClip;
	    !toScratch && !reduced && clip.target != nullptr && clip.target == BackBits) {
		const auto cellOf = [](std::int64_t at, std::int64_t size) {
			return static_cast<std::int32_t>(at >= 0 ? at / size : -((-at + size - 1) / size));
		};
		firstColumn = std::max(firstColumn, cellOf(std::int64_t { clip.rect.left } - X, grids.TileWidth));
		lastColumn = std::min(lastColumn, cellOf(std::int64_t { clip.rect.right } - 1 - X, grids.TileWidth));
		firstRow = std::max(firstRow, cellOf(std::int64_t { clip.rect.top } - Y, grids.TileHeight));
		lastRow = std::min(lastRow, cellOf(std::int64_t { clip.rect.bottom } - 1 - Y, grids.TileHeight));
		ActiveJournalClip.honoured = true;
	}
	auto onScreen = [&](std::int32_t column, std::int32_t row) {
		const std::int32_t tileX = X + column * grids.TileWidth, tileY = Y + row * grids.TileHeight;
		return tileX >= -grids.TileWidth && tileX < screenWidth && tileY >= -grids.TileHeight && tileY < screenHeight;
	};
	try {
		DecodeJpgTiles(Index, firstColumn, lastColumn, firstRow, lastRow, Tint, onScreen);
	} catch (const std::exception &e) {
		if (!reduced) throw;
		base::LogWarn(std::string("tiles left to decode one by one: ") + e.what());
	}
	for (std::int32_t column = firstColumn; column <= lastColumn; ++column) {
		for (std::int32_t row = firstRow; row <= lastRow; ++row) {
			if (!onScreen(column, row)) continue;
			const std::int32_t tileX = X + column * grids.TileWidth, tileY = Y + row * grids.TileHeight;
			// Redrawing one changed part, the tiles beside it are left out (the reduced modes
			// draw each, as drawing a tile keeps it among the last used).
			if (!toScratch && !reduced
			    && blit16::BesideJournalClip(BackBits, tileX, tileY, grids.TileWidth, grids.TileHeight))
				continue;
			auto drawOne = [&] {
				if (!grids.Grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].Decoded)
					DecodeJpgTile(Index, column, row, Tint);
				if (toScratch)
					DrawJpgTileToScratch(Index, column, row, tileX, tileY);
				else
					DrawJpgTile(Index, column, row, tileX, tileY);
			};
			if (!reduced) {
				drawOne();
				continue;
			}
			try {
				drawOne();
			} catch (const std::exception &e) {
				base::LogWarn(std::string("tile skipped: ") + e.what());
			}
		}
	}
}

void TJarvo_CachePicDB::DrawJpgPic(std::int32_t Index, std::int32_t X, std::int32_t Y, std::uint32_t Tint)
{
	if (platform::IsAppMinimised() || Grids(Index) == nullptr || Host().MemoryMode() > 2) return;
	// One draw for the frame journal: a still backdrop is not walked tile by tile. Its
	// tiles report their changes, and the walk decodes what it lacks when it runs.
	const std::int32_t dw = DestinationReady() ? DrawControl->Width() : 0;
	const std::int32_t dh = DestinationReady() ? DrawControl->Height() : 0;
	if (JournalTake(
	        JournalOp::JpgPic, JournalRect::Whole(), BackBits, nullptr, true,
	        [&] { return [this, Index, X, Y, Tint] { ForVisibleTiles(Index, X, Y, Tint, false); }; }, this, BackBits,
	        dw, dh, Host().ScreenWidth(), Host().ScreenHeight(), ReducedMemory(), Index, X, Y, Tint))
		return;
	if (!TheFrameJournal().Intercepts() || !TheFrameJournal().InTarget(BackBits)) {
		ForVisibleTiles(Index, X, Y, Tint, false);
		return;
	}
	const JournalInnerDraws inner;
	ForVisibleTiles(Index, X, Y, Tint, false);
}

void TJarvo_CachePicDB::DrawJpgPicScaled(
    std::int32_t Index, std::int32_t X, std::int32_t Y, const TRect &Area, std::uint16_t Percent)
{
	if (platform::IsAppMinimised() || Grids(Index) == nullptr || !DestinationReady()) return;
	if (Percent == 0) Percent = 100;
	// What the tiles do not cover stays black.
	JpgScratch.assign(std::size_t(JpgScratchWidth) * JpgScratchHeight + PixelBlockSpare, 0);
	if (Host().MemoryMode() <= 2) ForVisibleTiles(Index, X, Y, 0, true);
	const std::int32_t newWidth = Percent * JpgScratchWidth / 100, newHeight = Percent * JpgScratchHeight / 100;
	if (Area.Right != Area.Left && Area.Bottom != Area.Top && newWidth != 0 && newHeight != 0) {
		PixelBlock scaled = MakePixelBlock(newWidth, newHeight);
		const TRect scaledRect { 0, 0, newWidth, newHeight };
		ScaleCopy16(scaled.data(), JpgScratch.data(), newWidth * 2, JpgScratchWidth * 2, scaledRect,
		    { 0, 0, JpgScratchWidth, JpgScratchHeight }, newHeight, JpgScratchHeight);
		const std::int32_t dw = DrawControl->Width(), dh = DrawControl->Height();
		CopyBlt16(dw, dh, BackBits, scaled.data(), dw * 2, newWidth * 2, -((newWidth - JpgScratchWidth) / 2),
		    -((newHeight - JpgScratchHeight) / 2), scaledRect, newHeight);
	}
	JpgScratch = std::vector<std::uint16_t>();
}

} // namespace orvel
