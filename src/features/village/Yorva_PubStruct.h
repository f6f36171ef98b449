// The public building of the player's city (village strategy): `TPubStruct`, building 98,
// which the client puts on the building grid by itself after every city load. It stands
// layer by layer among the scene's things, names itself under the pointer and opens the
// town message log on a click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/DiamondGrid.h"
#include "features/village/Yorva_GdStruct.h"
#include "world/CellGrid.h"

namespace orvel {

class TArchitectureMng;
class TFBuilding;
class TSwmData;

// One draw-list entry of the public building: its layer (1..count) and its depth key.
struct PubLayer {
	std::uint8_t Layer = 0;
	std::int32_t Depth = 0;
	bool operator==(const PubLayer &) const = default;
};

// What a press on the public building does.
enum class PubPress : std::uint8_t {
	None, // not under the pointer: the press goes on to the map
	Taken, // under the pointer, nothing to do (the right button)
	OpenTownLog,
};

class TPubStruct final : public TGdStruct {
public:
	static constexpr std::uint16_t kBuilding = 98;
	static constexpr GridPoint kCell { 21, 32 }, kSpareCell { 21, 33 };
	static constexpr std::uint8_t kGridMark = 202;

	TPubStruct()
	    : TGdStruct(0)
	{
	}

	std::int32_t CellX = 0, CellY = 0;
	std::uint8_t Shown = 0;
	std::uint8_t Hovered = 0;
	std::uint8_t Drawn = 0; // drawn since it was placed: its screen place is known

	// Unbinds it: nothing is drawn until the next placing.
	void Clear();
	// Puts building 98 at its cell, or the spare one below when that is taken; with both
	// taken, or without the building's table entry or loaded look, it is not set up.
	void PlacePublicBuilding(TArchitectureMng &Grid, const TFBuilding &Buildings, TSwmData &Elements, int Floor);
	// The anchor pixel: the cell shown through the look's anchor on the scene grid; with
	// Relative, minus the map view's origin.
	ScreenPoint AnchorPoint(
	    const TArchitectureMng &Grid, bool Relative, std::int32_t ViewLeft, std::int32_t ViewTop) const;
	// The draw-list entries: each layer with a depth offset, keyed anchor y + offset.
	std::vector<PubLayer> Layers(const TArchitectureMng &Grid) const;
	// The hover test at the pointer (screen pixels) against the last drawn place.
	void Paint(std::int32_t PointerX, std::int32_t PointerY);
	// One layer at (X, Y); layer 0 draws every layer in turn.
	void DrawLayer(std::int32_t X, std::int32_t Y, std::uint8_t Layer);
	// The name over the hovered building, centred on its look's width; empty otherwise.
	std::string NameLabel(const TFBuilding &Buildings) const;
	ScreenPoint NameLabelPoint(const TFBuilding &Buildings, std::int32_t X, std::int32_t Y) const;
	PubPress MouseDown(bool Right) const;
};

} // namespace orvel
