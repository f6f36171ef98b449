// The guild window's emblem editor: the working picture, its history, the shape tools,
// the sample strip, the emblem files and the upload.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "platform/Files.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// Edits a square picture of palette numbers and keeps a packed copy, an undo list and a strip of
// samples beside it. Mouse events on page 3 arrive as window-relative points: a press picks a
// sample, a colour or a cell, moves stretch the stroke, and the release paints the shape and
// records the picture. EmblemPicture is the working copy; RenderPicture packs it into PackedEmblem
// for the preview, and saving and uploading pack it again first. The shape preview and the final
// painting take their cells from the same point functions.
constexpr std::size_t kHistoryLimit = 20;
constexpr std::size_t kSampleLimit = 25;
constexpr int kCell = 10;

// The nearest integer, halves to the even neighbour.
std::int32_t Near(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

EmblemPictureBytes BlankPicture()
{
	EmblemPictureBytes p;
	p.fill(kEmblemBlankColour);
	return p;
}

bool OnGrid(std::int32_t x, std::int32_t y) { return x >= 0 && x < kEmblemSide && y >= 0 && y < kEmblemSide; }

// Pixels are stored column by column, so cell (2, 3) sits at 2 * kEmblemSide + 3. There is no
// range check here; callers test OnGrid first.
std::uint8_t &PixelOf(EmblemPictureBytes &p, std::int32_t x, std::int32_t y)
{
	return p[static_cast<std::size_t>(kEmblemSide * x + y)];
}

// Recolours one cell, then recurses into the four side neighbours that still hold the old colour;
// diagonals do not connect. Each call uses up one old cell, so the depth stays within the number
// of pixels.
void FillFrom(EmblemPictureBytes &p, std::int32_t x, std::int32_t y, std::uint8_t old, std::uint8_t colour, int depth)
{
	PixelOf(p, x, y) = colour;
	if (depth >= kEmblemPixels) return;
	const EmblemCell around[4] = { { x + 1, y }, { x, y + 1 }, { x - 1, y }, { x, y - 1 } };
	bool noted[4] {};
	for (int i = 0; i < 4; ++i) {
		const EmblemCell c = around[i];
		// When the new colour equals the old one, a filled cell would still look unfilled and the
		// calls would bounce between neighbours. The last test ends the fill after its first cell.
		noted[i] = OnGrid(c.X, c.Y) && PixelOf(p, c.X, c.Y) == old && old != colour;
	}
	// The colour is tested again because an earlier branch may have reached this neighbour by
	// another way round.
	for (int i = 3; i >= 0; --i)
		if (noted[i] && PixelOf(p, around[i].X, around[i].Y) == old) FillFrom(p, around[i].X, around[i].Y, old, colour, depth + 1);
}

} // namespace

// Gives one cell per step along the longer axis, both ends included, so the line has no gaps. From
// (2,1) to (4,6) the rows 1..6 get the columns 2, 2, 3, 3, 4, 4. A negative A.X means no stroke
// and gives an empty list.
std::vector<EmblemCell> LinePoints(EmblemCell A, EmblemCell B)
{
	std::vector<EmblemCell> out;
	if (A.X < 0) return out;
	const std::int32_t dx = B.X - A.X, dy = B.Y - A.Y;
	if (dx == 0) {
		for (std::int32_t i = 0; i <= std::abs(dy); ++i)
			out.push_back({ A.X, std::min(A.Y, B.Y) + i });
	} else if (dy == 0) {
		for (std::int32_t i = 0; i <= std::abs(dx); ++i)
			out.push_back({ std::min(A.X, B.X) + i, A.Y });
	} else if (std::abs(dx) <= std::abs(dy)) {
		for (std::int32_t i = 0; i <= std::abs(dy); ++i) {
			// The walk runs from the smaller y, whichever end that is. Since y - A.Y and dy have
			// the same sign, the fraction still goes from 0 at A to 1 at B.
			const std::int32_t y = std::min(A.Y, B.Y) + i;
			out.push_back({ A.X + Near(static_cast<double>(dx) * (y - A.Y) / dy), y });
		}
	} else {
		for (std::int32_t i = 0; i <= std::abs(dx); ++i) {
			const std::int32_t x = std::min(A.X, B.X) + i;
			out.push_back({ x, A.Y + Near(static_cast<double>(dy) * (x - A.X) / dx) });
		}
	}
	return out;
}

// Returns the outline as four edges: the rows of A and B, then the columns of A and B. The rows
// own the corners, so the columns are two cells shorter. From (1,1) to (4,3), w is 4 and h is 1,
// which makes 4 + 4 + 1 + 1 cells.
std::array<std::vector<EmblemCell>, 4> BoxPoints(EmblemCell A, EmblemCell B)
{
	std::array<std::vector<EmblemCell>, 4> out;
	if (A.X < 0) return out;
	// The lower limit of 0 keeps a box one row high from getting a negative side length; its two
	// rows then fall on the same cells.
	const std::int32_t w = std::abs(B.X - A.X) + 1, h = std::max(std::abs(B.Y - A.Y) - 1, 0);
	const std::int32_t x0 = std::min(A.X, B.X), y0 = std::min(A.Y, B.Y);
	for (std::int32_t i = 0; i < w; ++i) {
		out[0].push_back({ x0 + i, A.Y });
		out[1].push_back({ x0 + i, B.Y });
	}
	for (std::int32_t i = 0; i < h; ++i) {
		out[2].push_back({ A.X, y0 + 1 + i });
		out[3].push_back({ B.X, y0 + 1 + i });
	}
	return out;
}

// Walks the columns and then the rows of the box between A and B, taking two mirrored points of
// the ellipse at each step; steep parts missed by one walk are covered by the other. For (0,0) to
// (4,4), column 1 has q = -0.5 and s = 1.73, giving (1,0) and (1,4). Equal ends give an empty
// list, which is why EditorRelease paints a single cell itself.
std::vector<EmblemCell> EllipsePoints(EmblemCell A, EmblemCell B)
{
	const std::int32_t W = std::abs(A.X - B.X), H = std::abs(A.Y - B.Y);
	const std::int32_t x0 = std::min(A.X, B.X), y0 = std::min(A.Y, B.Y);
	const float xc = static_cast<float>(x0) + static_cast<float>(W) / 2, yc = static_cast<float>(y0) + static_cast<float>(H) / 2;
	std::vector<EmblemCell> out(static_cast<std::size_t>(2 * W + 2 * H));
	// With W at 0 this loop does not run, so the division by half of W never meets a zero. The row
	// loop relies on H in the same way.
	for (std::int32_t i = 0; i < W; ++i) {
		const float x = static_cast<float>(x0 + i);
		const float q = (x - xc) / (static_cast<float>(W) / 2);
		// The absolute value keeps the root real if float rounding carries q * q slightly past 1
		// at the edge.
		const float s = std::sqrt(std::fabs(1 - q * q)) * static_cast<float>(H) / 2;
		out[static_cast<std::size_t>(i)] = { Near(x), Near(yc - s) };
		// The mirrored half is stored from the back, so both loops together fill the 2 * W + 2 * H
		// slots exactly once.
		out[static_cast<std::size_t>(2 * W - 1 - i)] = { Near(x), Near(yc + s) };
	}
	for (std::int32_t j = 0; j < H; ++j) {
		const float y = static_cast<float>(y0 + j);
		const float q = (y - yc) / (static_cast<float>(H) / 2);
		const float s = std::sqrt(std::fabs(1 - q * q)) * static_cast<float>(W) / 2;
		out[static_cast<std::size_t>(2 * W + j)] = { Near(xc - s), Near(y) };
		out[static_cast<std::size_t>(2 * W + 2 * H - 1 - j)] = { Near(xc + s), Near(y) };
	}
	return out;
}

void FloodFill(EmblemPictureBytes &Picture, std::int32_t X, std::int32_t Y, std::uint8_t Colour)
{
	if (!OnGrid(X, Y)) return;
	FillFrom(Picture, X, Y, PixelOf(Picture, X, Y), Colour, 0);
}

// Brings the page back to a blank picture, the first tool and an empty strip. The tool buttons
// must exist already, because SelectTool writes to them.
void TJarvo_ArmyForm::ResetEmblemEditor()
{
	EmblemPicture = BlankPicture();
	EmblemHistory.clear();
	HistoryPos = 0;
	// The blank picture becomes entry 0, so the first stroke can be undone back to it.
	PushHistory(EmblemPicture);
	SelectTool(0);
	SampleScroll = 0;
	ClearSamples();
	EditorDragging = false;
	StrokeStart = StrokeEnd = { -1, -1 };
}

void TJarvo_ArmyForm::SelectTool(std::int32_t Tag)
{
	static constexpr std::uint8_t kTools[] = { 0, 2, 3, 4, 1 };
	if (Tag >= 0 && Tag <= 4) {
		for (int i = 0; i < 5; ++i)
			ToolButtons[static_cast<std::size_t>(i)]->State = i == Tag ? 2 : 0;
		Tool = kTools[Tag];
	} else if (Tag == 5) {
		Undo();
	} else if (Tag == 6) {
		Redo();
	} else if (Tag == 7) {
		ClearPicture();
	}
}

// Appends a picture and makes it the current entry. At 20 entries the oldest goes first, so
// HistoryPos never passes 19 here. Entries that were undone are not cut off here; EditorRelease
// does that before it calls.
void TJarvo_ArmyForm::PushHistory(const EmblemPictureBytes &Picture)
{
	if (EmblemHistory.size() >= kHistoryLimit) EmblemHistory.erase(EmblemHistory.begin());
	EmblemHistory.push_back(Picture);
	HistoryPos = static_cast<std::uint8_t>(EmblemHistory.size() - 1);
}

// Moves back one entry without deleting it, so Redo can return to it.
void TJarvo_ArmyForm::Undo()
{
	if (HistoryPos == 0 || EmblemHistory.empty()) return;
	--HistoryPos;
	EmblemPicture = EmblemHistory[HistoryPos];
	RenderPicture();
}

void TJarvo_ArmyForm::Redo()
{
	// The one is added to the position, not taken from the size, so an empty history cannot wrap
	// the unsigned size.
	if (static_cast<std::size_t>(HistoryPos) + 1 >= EmblemHistory.size()) return;
	++HistoryPos;
	EmblemPicture = EmblemHistory[HistoryPos];
	RenderPicture();
}

void TJarvo_ArmyForm::ClearPicture()
{
	EmblemPicture = BlankPicture();
	RenderPicture();
}

void TJarvo_ArmyForm::PackEmblem()
{
	for (int i = 0; i < kEmblemPixels; ++i)
		SetEmblemPixel(PackedEmblem, i, EmblemPicture[static_cast<std::size_t>(i)]);
}

void TJarvo_ArmyForm::UnpackEmblem(const TEmblem &Emblem, EmblemPictureBytes &Picture)
{
	for (int i = 0; i < kEmblemPixels; ++i)
		Picture[static_cast<std::size_t>(i)] = GetEmblemPixel(Emblem, i);
}

void TJarvo_ArmyForm::RenderPicture()
{
	PackEmblem();
	PreviewSurface.Render(PackedEmblem);
}

// Draws the samples from SampleScroll onwards. Slots beyond the list are left untouched, so
// ClearSamples has to blank them beforehand.
void TJarvo_ArmyForm::RenderSamples()
{
	for (std::size_t i = 0; i < Thumbnails.size(); ++i) {
		const std::size_t s = SampleScroll + i;
		if (s >= SampleList.size()) continue;
		TEmblem packed = BlankEmblem();
		for (int p = 0; p < kEmblemPixels; ++p)
			SetEmblemPixel(packed, p, SampleList[s][static_cast<std::size_t>(p)]);
		Thumbnails[i].Render(packed);
	}
}

void TJarvo_ArmyForm::ClearSamples()
{
	SampleList.clear();
	SampleNames.clear();
	for (EmblemSurface &t : Thumbnails)
		t.Fill();
}

void TJarvo_ArmyForm::AddSample(const TEmblem &Emblem)
{
	if (SampleList.size() >= kSampleLimit) return;
	EmblemPictureBytes p;
	UnpackEmblem(Emblem, p);
	SampleList.push_back(p);
}

// Rebuilds the strip in a fixed order: the own guild's emblem, the files as listed, and sample255
// at the end.
void TJarvo_ArmyForm::LoadSamples()
{
	ClearSamples();
	const THobra_OrganManage *m = GuildManager();
	GuildHost *h = GuildWindowHost();
	bool guildIcon = false;
	if (m != nullptr && h != nullptr)
		if (const rGuildRec *rec = m->GetGuild(h->PlayerEmblemIndex())) {
			AddSample(rec->Emblem);
			SampleNames.emplace_back("Guild Icon");
			guildIcon = true;
		}
	if (!platform::GameFolderExists("user")) return;
	bool has255 = false;
	for (const std::string &file : platform::ListGameFolder("user", "*.ens")) {
		// Cuts at the first dot, so "MySample.ens" becomes "MySample"; the extension is put back
		// for loading.
		const std::string name = file.substr(0, file.find('.'));
		if (name == "sample255")
			has255 = true;
		else
			SampleNames.push_back(name);
	}
	if (has255) SampleNames.emplace_back("sample255");
	// A file too short to be an emblem ends the loading there (its load fails with an error);
	// the samples before it stay, and the names keep step with them.
	std::vector<std::string> kept(SampleNames.begin(), SampleNames.begin() + (guildIcon ? 1 : 0));
	// The guild icon came from the guild record and has no file, so with it present the loading
	// starts at name 1.
	for (std::size_t i = guildIcon ? 1 : 0; i < SampleNames.size(); ++i) {
		TEmblem e = BlankEmblem();
		if (!EnsignLoad("user\\" + SampleNames[i] + ".ens", e)) break;
		kept.push_back(SampleNames[i]);
		AddSample(e);
	}
	SampleNames = std::move(kept);
}

void TJarvo_ArmyForm::ScrollSamplesRight()
{
	// Five samples are in view, so scrolling stops once the last one is the fifth: with 7 samples
	// SampleScroll ends at 2. The empty test comes first because size() - 1 would wrap at zero.
	if (!SampleList.empty() && static_cast<std::size_t>(SampleScroll) + 5 <= SampleList.size() - 1) {
		++SampleScroll;
		RenderSamples();
	}
}

void TJarvo_ArmyForm::ScrollSamplesLeft()
{
	if (SampleScroll == 0) return;
	--SampleScroll;
	RenderSamples();
}

void TJarvo_ArmyForm::LoadClick()
{
	LoadSamples();
	RenderSamples();
	if (GuildHost *h = GuildWindowHost()) h->Notice("Load guild icon", 3000);
}

// Writes the current picture to one fixed file name, so a later save uses the same file. Both
// callbacks look up the host when they run and hold no pointer to this window.
void TJarvo_ArmyForm::SaveEmblemFile()
{
	PackEmblem();
	platform::MakeGameFolder("user");
	// The saved notice waits for the disk; a failed save tells the player instead.
	EnsignSave("user\\MySample.ens", PackedEmblem,
	    [] {
		    if (GuildHost *h = GuildWindowHost()) h->Notice(kSaveFailedText, kSaveFailedMs);
	    },
	    [] {
		    if (GuildHost *h = GuildWindowHost()) h->Notice("Save guild icon", 3000);
	    });
	LoadSamples();
	RenderSamples();
}

void TJarvo_ArmyForm::UploadEmblem()
{
	// The send below passes no picture, only two numbers, so PackedEmblem has to be current before
	// it.
	PackEmblem();
	GuildHost *h = GuildWindowHost();
	if (h == nullptr) return;
	h->Send(kGuildKind, 18);
	h->Notice("Upload icon", 3000);
}

// ---- Pointer work on the emblem page.

void TJarvo_ArmyForm::EditorPress(std::int32_t X, std::int32_t Y)
{
	// The strip is tested first, then the palette, then the grid, and the first hit ends the
	// search. A sample or colour pick does not set EditorDragging, so the release after it adds
	// nothing to the history.
	for (std::size_t i = 0; i < Thumbnails.size(); ++i) {
		const std::size_t s = SampleScroll + i;
		const std::int32_t tx = StripPoint.X + 28 * static_cast<std::int32_t>(i), ty = StripPoint.Y;
		if (s >= SampleList.size() || X < tx || X >= tx + kEmblemSide || Y < ty || Y >= ty + kEmblemSide) continue;
		// The picture is recorded before and after the swap, so one Undo brings back what the
		// sample replaced.
		PushHistory(EmblemPicture);
		EmblemPicture = SampleList[s];
		PushHistory(EmblemPicture);
		RenderPicture();
		return;
	}
	for (int c = 0; c < 16; ++c) {
		// Sixteen colours lie in two rows of eight, 15 pixels apart after a margin of 4. Colour 10
		// is column 2 of row 1, at offset (34, 19).
		const std::int32_t px = PalettePoint.X + 4 + 15 * (c % 8), py = PalettePoint.Y + 4 + 15 * (c / 8);
		if (X >= px && X < px + 14 && Y >= py && Y < py + 14) {
			CurrentColour = static_cast<std::uint8_t>(c);
			return;
		}
	}
	const std::int32_t gx = X - GridPoint.X, gy = Y - GridPoint.Y;
	// This must come before the division: -3 / 10 is 0 in C++, so a point just outside would count
	// as cell 0.
	if (gx < 0 || gy < 0 || gx >= kEmblemSide * kCell || gy >= kEmblemSide * kCell) return;
	const EmblemCell cell { gx / kCell, gy / kCell };
	if (Tool == 1) {
		FloodFill(EmblemPicture, cell.X, cell.Y, CurrentColour);
		RenderPicture();
	} else {
		StrokeStart = StrokeEnd = cell;
	}
	// Set for the fill too, although it has already painted, so that EditorRelease records it.
	EditorDragging = true;
}

void TJarvo_ArmyForm::EditorMove(std::int32_t X, std::int32_t Y)
{
	const std::int32_t gx = X - GridPoint.X, gy = Y - GridPoint.Y;
	if (gx < 0 || gy < 0 || gx >= kEmblemSide * kCell || gy >= kEmblemSide * kCell) {
		// Leaving the grid drops the stroke: EditorRelease then returns at once and a line, box or
		// ellipse is not painted.
		EditorDragging = false;
		StrokeStart = StrokeEnd = { -1, -1 };
		return;
	}
	Dragging = false; // the window stays put over the grid
	if (!EditorDragging) return;
	StrokeEnd = { gx / kCell, gy / kCell };
	if (Tool == 0) {
		// Joins the last cell to this one, because a fast pointer skips cells between two moves.
		// The end then becomes the next start.
		PaintCells(LinePoints(StrokeStart, StrokeEnd), false);
		StrokeStart = StrokeEnd;
		RenderPicture();
	}
}

void TJarvo_ArmyForm::EditorRelease()
{
	if (!EditorDragging) return;
	const bool single = StrokeStart == StrokeEnd;
	if (Tool == 2) PaintCells(single ? std::vector<EmblemCell> { StrokeStart } : LinePoints(StrokeStart, StrokeEnd), false);
	if (Tool == 3) {
		if (single) {
			PaintCells({ StrokeStart }, false);
		} else {
			for (const auto &edge : BoxPoints(StrokeStart, StrokeEnd))
				PaintCells(edge, false);
		}
	}
	if (Tool == 4) PaintCells(single ? std::vector<EmblemCell> { StrokeStart } : EllipsePoints(StrokeStart, StrokeEnd), true);
	// Drops the undone entries before the new picture is added. With 8 entries and HistoryPos at
	// 3, four stay and the new one becomes entry 4.
	EmblemHistory.resize(std::min(EmblemHistory.size(), static_cast<std::size_t>(HistoryPos) + 1));
	RenderPicture();
	PushHistory(EmblemPicture);
	EditorDragging = false;
	StrokeStart = StrokeEnd = { -1, -1 };
}

// Sets the cells to the current colour and skips those off the grid. Cells listed twice, as in a
// box one row high, do no harm.
void TJarvo_ArmyForm::PaintCells(const std::vector<EmblemCell> &Cells, bool OnlyDiffering)
{
	for (const EmblemCell &c : Cells) {
		if (!OnGrid(c.X, c.Y)) continue;
		std::uint8_t &p = PixelOf(EmblemPicture, c.X, c.Y);
		if (!OnlyDiffering || p != CurrentColour) p = CurrentColour;
	}
}

void TJarvo_ArmyForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseDown(Shift, X, Y);
	if (Page == 3) EditorPress(X - Left, Y - Top);
}

void TJarvo_ArmyForm::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// The editor goes before the base class here, so that Dragging is already cleared when the
	// base handles the move.
	if (Page == 3) {
		const std::int32_t x = X - Left, y = Y - Top;
		EditorMove(x, y);
		const bool overStrip = x >= StripPoint.X - 4 && x < StripPoint.X + 136 && y >= StripPoint.Y - 4
		    && y < StripPoint.Y + 24;
		const bool overPalette = x >= PalettePoint.X && x < PalettePoint.X + 120 && y >= PalettePoint.Y
		    && y < PalettePoint.Y + 30;
		if (overStrip || overPalette) Dragging = false;
	}
	TJarvo_Form::MouseMove(Shift, X, Y);
}

void TJarvo_ArmyForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Form::MouseUp(Shift, X, Y);
	if (Page == 3) EditorRelease();
}

// ---- Drawing.

void TJarvo_ArmyForm::DrawSwatch(std::int32_t X, std::int32_t Y, std::uint8_t Colour) const
{
	// Cuts a 9 by 9 piece out of the palette picture, using the same 4 and 15 layout as the
	// palette test in EditorPress. In a grid cell of 10 pixels this leaves a one-pixel gap.
	UiDrawPicPart(PalettePic, X, Y, 4 + 15 * (Colour % 8), 4 + 15 * (Colour / 8), 9, 9);
}

void TJarvo_ArmyForm::DrawGrid(std::int32_t L, std::int32_t T) const
{
	for (int x = 0; x < kEmblemSide; ++x)
		for (int y = 0; y < kEmblemSide; ++y)
			DrawSwatch(L + GridPoint.X + kCell * x, T + GridPoint.Y + kCell * y,
			    EmblemPicture[static_cast<std::size_t>(kEmblemSide * x + y)]);
}

void TJarvo_ArmyForm::DrawShapePreview(std::int32_t L, std::int32_t T) const
{
	// A fill also sets EditorDragging but leaves StrokeStart at -1, so the second test keeps it
	// out.
	if (!EditorDragging || StrokeStart.X < 0) return;
	std::vector<EmblemCell> cells;
	if (Tool == 2) cells = LinePoints(StrokeStart, StrokeEnd);
	if (Tool == 3)
		for (const auto &edge : BoxPoints(StrokeStart, StrokeEnd))
			cells.insert(cells.end(), edge.begin(), edge.end());
	if (Tool == 4) cells = EllipsePoints(StrokeStart, StrokeEnd);
	// The cells are only drawn over the grid; EmblemPicture does not change until the release.
	for (const EmblemCell &c : cells)
		DrawSwatch(L + GridPoint.X + kCell * c.X, T + GridPoint.Y + kCell * c.Y, CurrentColour);
}

} // namespace orvel
