// The social window's emblem painter.
#include "features/social/EmblemPainter.h"

#include <algorithm>

#include "features/guild/Hobra_Organ.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// Keeps an emblem drawing as one colour byte per cell, with a packed copy beside it. A pointer
// stroke runs from PressCell through MoveToCell to Release, which paints a shape tool's cells and
// commits the canvas to the history; LeaveGrid ends a stroke without committing. Undo, redo and
// strip picks replace the whole canvas and then call Pack, because writing the canvas alone leaves
// the packed emblem unchanged.
constexpr std::string_view kEmblemFileSuffix = ".ens";
constexpr std::string_view kLastSampleName = "sample255";

EmblemPictureBytes Unpacked(const TEmblem &emblem)
{
	EmblemPictureBytes p {};
	for (int i = 0; i < kEmblemPixels; ++i)
		p[static_cast<std::size_t>(i)] = GetEmblemPixel(emblem, i);
	return p;
}

// Both coordinates need the check: cells are stored at kEmblemSide * X + Y, so a Y past the side
// would land in the next column, still inside the array.
bool InsideCanvas(EmblemCell c) { return c.X >= 0 && c.X < kEmblemSide && c.Y >= 0 && c.Y < kEmblemSide; }

} // namespace

void TEmblemPainter::EmblemReset()
{
	EmblemCanvas.fill(kEmblemBlankColour);
	EmblemHistory.clear();
	// The blank canvas becomes state 0, the floor that undo stops at.
	EmblemPushHistory();
	EmblemTool = Pencil;
	EmblemStripFirst = 0;
	EmblemListClear();
}

void TEmblemPainter::EmblemPushHistory()
{
	// At 20 states the oldest is dropped, so the index of the new last state stays 19.
	if (EmblemHistory.size() >= kHistoryLimit) EmblemHistory.erase(EmblemHistory.begin());
	EmblemHistory.push_back(EmblemCanvas);
	EmblemHistoryIndex = EmblemHistory.size() - 1;
}

void TEmblemPainter::EmblemUndo()
{
	if (EmblemHistoryIndex == 0 || EmblemHistory.empty()) return;
	EmblemCanvas = EmblemHistory[--EmblemHistoryIndex];
	Pack();
}

void TEmblemPainter::EmblemRedo()
{
	// Adding 1 to the index, rather than taking 1 from the size, keeps an empty history from
	// wrapping the unsigned value.
	if (EmblemHistoryIndex + 1 >= EmblemHistory.size()) return;
	EmblemCanvas = EmblemHistory[++EmblemHistoryIndex];
	Pack();
}

void TEmblemPainter::EmblemClear()
{
	EmblemCanvas.fill(kEmblemBlankColour);
	Pack();
}

void TEmblemPainter::Commit()
{
	// Drawing after an undo discards the redo branch: with 5 states and index 2, the history
	// shrinks to 3, and the push makes it 4 with index 3.
	if (EmblemHistoryIndex + 1 < EmblemHistory.size())
		EmblemHistory.resize(EmblemHistoryIndex + 1);
	Pack();
	EmblemPushHistory();
	EmblemDrawing = false;
	EmblemAnchor = EmblemCurrent = { -1, -1 };
}

void TEmblemPainter::Pack()
{
	for (int i = 0; i < kEmblemPixels; ++i)
		SetEmblemPixel(EmblemPacked, i, EmblemCanvas[static_cast<std::size_t>(i)]);
}

void TEmblemPainter::PressCell(EmblemCell cell)
{
	if (!InsideCanvas(cell)) return;
	if (EmblemTool == Fill) {
		// Fill paints at the press and sets no anchor, so Release finds no shape cells and only
		// commits.
		FloodFill(EmblemCanvas, cell.X, cell.Y, EmblemColour);
		Pack();
	} else {
		EmblemAnchor = EmblemCurrent = cell;
	}
	EmblemDrawing = true;
}

void TEmblemPainter::MoveToCell(EmblemCell cell)
{
	if (!EmblemDrawing || !InsideCanvas(cell)) return;
	EmblemCurrent = cell;
	if (EmblemTool != Pencil) return;
	// Joining the last cell to the new one leaves no gaps when the pointer skips cells between two
	// moves. The shape tools have returned by now, so their canvas stays untouched until Release.
	for (const EmblemCell c : LinePoints(EmblemAnchor, EmblemCurrent))
		if (InsideCanvas(c)) EmblemCanvas[static_cast<std::size_t>(kEmblemSide * c.X + c.Y)] = EmblemColour;
	EmblemAnchor = EmblemCurrent;
	Pack();
}

void TEmblemPainter::LeaveGrid()
{
	EmblemDrawing = false;
	EmblemAnchor = EmblemCurrent = { -1, -1 };
}

std::vector<EmblemCell> TEmblemPainter::ShapeCells() const
{
	if (EmblemAnchor.X < 0) return {};
	if (EmblemTool != Line && EmblemTool != Rect && EmblemTool != Ellipse) return {};
	if (EmblemAnchor == EmblemCurrent) return { EmblemAnchor };
	if (EmblemTool == Line) return LinePoints(EmblemAnchor, EmblemCurrent);
	if (EmblemTool == Ellipse) return EllipsePoints(EmblemAnchor, EmblemCurrent);
	std::vector<EmblemCell> cells;
	for (const std::vector<EmblemCell> &side : BoxPoints(EmblemAnchor, EmblemCurrent))
		cells.insert(cells.end(), side.begin(), side.end());
	return cells;
}

void TEmblemPainter::Release()
{
	if (!EmblemDrawing) return;
	// The cells must be read before Commit, which resets the anchor they are computed from.
	for (const EmblemCell c : ShapeCells())
		if (InsideCanvas(c)) EmblemCanvas[static_cast<std::size_t>(kEmblemSide * c.X + c.Y)] = EmblemColour;
	Commit();
}

void TEmblemPainter::PickStrip(std::int32_t place)
{
	const std::int32_t index = EmblemStripFirst + place;
	if (place < 0 || place >= kStripPlaces || index < 0 || index >= static_cast<std::int32_t>(EmblemList.size()))
		return;
	EmblemPicked = index;
	// Storing the canvas before and after the swap lets one undo bring back the drawing the picked
	// emblem replaced.
	EmblemPushHistory();
	EmblemCanvas = EmblemList[static_cast<std::size_t>(index)];
	EmblemPushHistory();
	Pack();
}

void TEmblemPainter::EmblemListClear()
{
	EmblemList.clear();
	EmblemNames.clear();
}

void TEmblemPainter::EmblemListAdd(const TEmblem &emblem)
{
	// Emblems past the 25th are ignored, so the loading order decides which ones the strip can
	// offer: own guild, allies, then files.
	if (EmblemList.size() < kListLimit) EmblemList.push_back(Unpacked(emblem));
}

void TEmblemPainter::LoadGuildIconFiles(const THobra_OrganManage *guild, std::int32_t ownGuildIndex)
{
	EmblemListClear();
	auto add = [this](const TEmblem &emblem, std::string name) {
		EmblemListAdd(emblem);
		EmblemNames.push_back(std::move(name));
	};
	if (guild != nullptr && ownGuildIndex != -1)
		if (const rGuildRec *own = guild->GetGuild(ownGuildIndex)) add(own->Emblem, "Guild Icon");
	if (guild != nullptr)
		for (const auto &ally : guild->AllyList)
			if (ally != nullptr) {
				const std::int32_t index = guild->IndexOfGuild(static_cast<std::int32_t>(ally->GuildId));
				if (const rGuildRec *rec = guild->GetGuild(index)) add(rec->Emblem, "Ally's badge");
			}
	if (!platform::GameFolderExists("user")) return;
	// The folder's order is the platform's: sorted by name, "sample255" once at the end.
	std::vector<std::string> names;
	bool lastSample = false;
	for (const std::string &file : platform::ListGameFolder("user", "*.ens")) {
		if (file.size() <= kEmblemFileSuffix.size()) continue;
		std::string name = file.substr(0, file.size() - kEmblemFileSuffix.size());
		if (name == kLastSampleName)
			lastSample = true;
		else
			names.push_back(std::move(name));
	}
	// Names sort as text, not by number: "sample10" comes before "sample2".
	std::sort(names.begin(), names.end());
	if (lastSample) names.emplace_back(kLastSampleName);
	// A file that vanished or is shorter than an emblem is left out, name and all.
	for (const std::string &name : names) {
		TEmblem emblem = BlankEmblem();
		if (EnsignLoad("user\\" + name + std::string(kEmblemFileSuffix), emblem)) add(emblem, name);
	}
}

void TEmblemPainter::EmblemStripPrev()
{
	if (EmblemStripFirst > 0) --EmblemStripFirst;
}

void TEmblemPainter::EmblemStripNext()
{
	// The cast keeps the subtraction signed: an empty list gives -2 and the strip stays put, where
	// an unsigned size would wrap to a huge value.
	if (static_cast<std::int32_t>(EmblemList.size()) - 2 >= EmblemStripFirst + kStripPlaces) ++EmblemStripFirst;
}

} // namespace orvel
