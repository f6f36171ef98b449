// The social window's emblem painter (friends, mail and social): the canvas being edited,
// its history of up to 20 states, the five tools, and the strip of ready emblems (the
// guild's own, its allies' and the ".ens" files of the user folder).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/guild/Jarvo_ArmyForm.h"
#include "features/guild/guild_emblem.h"

namespace orvel {

class THobra_OrganManage;

struct TEmblemPainter {
	static constexpr std::size_t kHistoryLimit = 20;
	static constexpr std::size_t kListLimit = 25;
	static constexpr std::int32_t kStripPlaces = 5;
	enum Tool : std::uint8_t { Pencil = 0, Fill = 1, Line = 2, Rect = 3, Ellipse = 4 };

	EmblemPictureBytes EmblemCanvas {};
	std::vector<EmblemPictureBytes> EmblemHistory;
	std::size_t EmblemHistoryIndex = 0;
	std::vector<EmblemPictureBytes> EmblemList;
	std::vector<std::string> EmblemNames;
	std::uint8_t EmblemColour = 0;
	std::int32_t EmblemPicked = 0;
	EmblemCell EmblemAnchor { -1, -1 }, EmblemCurrent { -1, -1 };
	std::uint8_t EmblemTool = Pencil;
	bool EmblemDrawing = false;
	TEmblem EmblemPacked = BlankEmblem();
	std::int32_t EmblemStripFirst = 0;

	void EmblemReset();
	void EmblemPushHistory();
	void EmblemUndo();
	void EmblemRedo();
	void EmblemClear();
	// After every release on the grid: later states dropped, the canvas stored.
	void Commit();
	void Pack();

	// Pointer work on the grid, in cells; the window decides what was hit.
	void PressCell(EmblemCell cell);
	void MoveToCell(EmblemCell cell);
	void LeaveGrid();
	void Release();
	// The cells the shape tool would paint from the anchor to the current cell.
	std::vector<EmblemCell> ShapeCells() const;
	void PickStrip(std::int32_t place);

	void EmblemListClear();
	void EmblemListAdd(const TEmblem &emblem);
	// The guild's emblem, its allies' and the user folder's ".ens" files, sorted by name
	// with "sample255" last.
	void LoadGuildIconFiles(const THobra_OrganManage *guild, std::int32_t ownGuildIndex);
	void EmblemStripPrev();
	void EmblemStripNext();
};

} // namespace orvel
