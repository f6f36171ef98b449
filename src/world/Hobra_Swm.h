// Scene elements (maps and effects subsystem): the structures of sieges and of the village
// map drawn from ".swm" entries of "Data\Swm.dat" (a picture strip of frame columns, its
// footprint of grid cells, its stage animation and sizes). TSwmData loads every entry at
// start-up into a table of 600 elements; THobra_Time paces an element's stages.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/MapHost.h"

namespace orvel {

class THobra_WmgData;

// A stopwatch on the tick count: differences are taken across its wrap, so a clock set
// back never stalls an element.
class THobra_Time {
public:
	THobra_Time();
	std::uint32_t Start = 0;
	std::int32_t Mark = 0;
	std::int32_t ElapsedMs() const;
	// True, and the mark moved, once Interval milliseconds passed since the last mark.
	bool Tick(std::int32_t Interval);
};

struct TCellOffset {
	std::int16_t DX = 0, DY = 0;
};

// What the battle field and the village code copy out of an element.
struct TSceElementRec {
	std::int32_t PicIndex = 0;
	std::string PicName;
	std::uint16_t FootprintCount = 0;
	std::array<TCellOffset, 31> Footprint {};
	std::uint16_t MaxValue = 0;
	std::uint8_t SizeX = 0, SizeY = 0, ExtraD = 0, Variant = 0;
	std::int32_t Width = 0, Height = 0;
};

class TSceElement {
public:
	static constexpr std::uint16_t MaxFootprint = 30;
	static constexpr std::uint8_t MaxColumns = 30;

	TSceElement();
	virtual ~TSceElement() = default;

	std::int32_t PicIndex = -1;
	std::int32_t BasePic = -1;
	std::array<std::int32_t, 4> StagePic { -1, -1, -1, -1 }; // own, own, first and second damage
	std::int32_t BaseOffsetX = 0, BaseOffsetY = 0;
	std::uint16_t KeptWord1 = 0, KeptWord2 = 0;
	std::uint8_t KeptByte = 0;
	std::string FileName; // the element's number
	std::string PicName; // "FM" and the number
	std::uint8_t ExtraA = 255, ExtraB = 3, KeptA = 0, KeptB = 0;
	std::uint8_t Stage = 1;
	std::uint8_t StageCount = 1;
	std::uint16_t StageInterval = 500;
	THobra_Time Timer;
	std::uint8_t ExtraC = 0, KeptC = 0;
	std::uint16_t FootprintCount = 0;
	std::array<TCellOffset, 31> Footprint {}; // entries 1..FootprintCount
	std::uint8_t ColumnCount = 0;
	// Entries 1..ColumnCount as the file lists them; entry 0 stays 0, so frame 0 draws from
	// the picture's left edge.
	std::array<std::int16_t, 31> Columns {}; // left edge of frame k's column
	std::array<std::int16_t, 31> ColumnDepths {}; // frame k's depth offset
	std::uint16_t MaxValue = 5;
	std::uint8_t SizeX = 1, SizeY = 1, ExtraD = 1, Variant = 0;
	std::int32_t Width = 0, Height = 0;

	// Reads the element from its entry bytes (Name is the number text); false for another
	// version. Optional fields are read while the entry has bytes left; a footprint or
	// column count above 30 ends the reading there.
	bool LoadFromEntry(std::string_view Name, std::string_view Entry);
	bool LoadFromPack(const THobra_WmgData &Pack, std::string_view Name);
	// Draws the column of one frame (0..30), at most 50 pixels wide.
	virtual void DrawFrame(std::int32_t X, std::int32_t Y, std::int32_t Frame);
	virtual void Assign(const TSceElement &Source);
	void DrawToBuffer(std::int32_t X, std::int32_t Y);
	void DrawBase(std::int32_t X, std::int32_t Y);
	MapPoint DrawBaseColumn(std::int32_t X, std::int32_t Y, std::int32_t Frame);
	std::int32_t HeightBelowBase() const { return Height - BaseOffsetY; }
	std::int32_t HalfWidth() const { return Width / 2; }
	TSceElementRec GetData();
	void ReloadPicture();
	void ResolvePictures();
	std::int32_t Number() const;
	// The number text: PicName in capitals without its first "FM".
	std::string NumberText() const;

protected:
	// The left edge of a frame's column and its right edge within Limit; false for a frame
	// outside the table.
	bool ColumnOf(std::int32_t Frame, std::int32_t Limit, std::int32_t &Left, std::int32_t &Right) const;
	// The column of one frame of another picture, its bottom on the element's foot line;
	// the point it was drawn at, (0, 0) for no picture.
	MapPoint DrawColumnBelow(std::int32_t Picture, std::int32_t X, std::int32_t Y, std::int32_t Frame);
};

class TSwmData {
public:
	static constexpr std::size_t MaxElements = 600;
	TSwmData();
	void LoadAll(const THobra_WmgData &Pack);
	// The slot (1..600) of an element number; 0 when not loaded.
	std::int32_t FindIndex(std::int32_t Number) const;
	TSceElement *Element(std::int32_t Slot);

	std::vector<std::string> Names; // entry 0 is "0"

private:
	std::vector<std::unique_ptr<TSceElement>> elements_; // slots 1..600 at 0..599
};

// Looks a picture up, loading it from the bitmap archives when the cache lacks it.
std::int32_t SwmPicture(std::string_view Name);

class WorldPics;

// SwmPicture of a name asked for every frame, kept while the world pictures' names answer
// as they did when it was found. A name found nowhere is asked again on every call.
class HeldSwmPicture {
public:
	std::int32_t Get(std::string_view Name);

private:
	std::string name_;
	const WorldPics *pics_ = nullptr;
	std::uint64_t revision_ = 0;
	std::int32_t index_ = -1;
};

} // namespace orvel
