// The social window's emblem painter page: its widgets, the pointer work on the grid,
// palette and strip, its drawing, and the file and upload buttons.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/OrgNoticeForm.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Runs the emblem painter page of the social window: builds its buttons, turns pointer positions
// into cells, colours and strip picks, and draws the page. Painter holds the canvas, tool, colour
// and strip, so the handlers here mostly translate window pixels and pass them on. A press on the
// grid goes to Painter as a cell, moves follow it, and the release ends it. Upload, save and
// preview use the packed form of the canvas, so Pack has to run before each of them.
constexpr std::int32_t kGridX = 48, kGridY = 145, kCellSize = 10;
constexpr std::int32_t kPaletteX = 105, kPaletteY = 422, kSwatch = 15;
constexpr std::int32_t kStripX = 67, kStripY = 83, kStripStep = 28;
constexpr std::int32_t kPreviewX = 253, kPreviewY = 83;
constexpr std::uint8_t kEmblemSendKind = 39, kEmblemUploadSub = 18;
constexpr std::size_t kEmblemRight = 5;
constexpr TColor kPaletteMarkColour = 65535;

// Left and top edges are inside, right and bottom edges outside. On the grid this keeps the
// division by kCellSize from ever giving cell kEmblemSide, one past the last.
bool InBox(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
{
	return x >= left && x < left + w && y >= top && y < top + h;
}

void PainterNotice(std::string_view text, std::int32_t ms = 3000)
{
	if (SocialHost *host = GetSocialHost()) host->Notice(text, ms);
}

struct PainterButtonDef {
	const char *picture;
	std::int32_t x, y, w, h;
};

// The tool buttons in tool-number order: pencil, fill, line, rectangle, ellipse.
constexpr PainterButtonDef kToolButtons[] { { "Btn_drawpoint_1", 37, 394, 33, 26 },
	{ "btn_fillColor_1", 169, 394, 33, 26 }, { "Btn_drawLine_1", 70, 394, 33, 26 },
	{ "Btn_drawsquare_1", 103, 394, 33, 26 }, { "Btn_darwcircle_1", 136, 394, 33, 26 } };

} // namespace

void TJarvo_EmotiomForm::BuildEmblemPage()
{
	// Each button starts hidden and is entered in EmblemWidgets. Running the build twice would
	// append a second set there.
	auto button = [this](const PainterButtonDef &d, std::function<void()> handler) {
		TJarvo_FixedButton *b = GuildButton(this, d.picture, d.x, d.y, d.w, d.h);
		b->OnMouseUp = std::move(handler);
		b->Visible = false;
		EmblemWidgets.push_back(b);
		return b;
	};
	// The position in kToolButtons is the tool number handed to SetEmblemTool, so reordering that
	// table changes what the buttons select. t is captured by value; each handler keeps its own
	// number.
	for (std::uint8_t t = 0; t < 5; ++t)
		EmblemToolButtons[t] = button(kToolButtons[t], [this, t] { SetEmblemTool(t); });
	button({ "Btn_Updo_1", 202, 394, 33, 26 }, [this] { Painter.EmblemUndo(); });
	button({ "Btn_ReDo_1", 235, 394, 33, 26 }, [this] { Painter.EmblemRedo(); });
	button({ "Btn_Delete_2", 268, 394, 33, 26 }, [this] { Painter.EmblemClear(); });
	button({ "Btn_readFile_1", 52, 113, 33, 26 }, [this] { EmblemLoadList(); });
	button({ "Btn_saveFile_1", 92, 113, 33, 26 }, [this] { EmblemSave(); });
	button({ "Btn_UpLoad_1", 250, 113, 33, 26 }, [this] { EmblemUpload(); });
	button({ "Btn_ArrowL_1", 40, 81, 17, 27 }, [this] { Painter.EmblemStripPrev(); });
	button({ "Btn_ArrowR_1", 215, 81, 17, 27 }, [this] { Painter.EmblemStripNext(); });
	auto *frame = Make<TJarvo_panel>(this);
	frame->Setup("icon_portentFram_1", 252, 82, 28, 28);
	frame->HoverHighlight = false;
	frame->Visible = false;
	EmblemWidgets.push_back(frame);
	Painter.EmblemReset();
	// Comes after the button loop, because SetEmblemTool marks the chosen button and passes over
	// those not yet created.
	SetEmblemTool(TEmblemPainter::Pencil);
}

void TJarvo_EmotiomForm::SetEmblemTool(std::uint8_t tool)
{
	// A number outside 0..4 leaves the current tool and its marked button as they were.
	if (tool > 4) return;
	Painter.EmblemTool = tool;
	// Pressed and Sticky are both set to whether t is the chosen tool, so choosing one button
	// releases the other four.
	for (std::uint8_t t = 0; t < 5; ++t)
		if (TJarvo_FixedButton *b = EmblemToolButtons[t]) b->Pressed = b->Sticky = t == tool;
}

void TJarvo_EmotiomForm::LoadGuildIconFiles()
{
	// Guild index -1 stands for no player.
	Painter.LoadGuildIconFiles(Hobra_OrganManage, Player != nullptr ? Player->GuildIndex : -1);
}

void TJarvo_EmotiomForm::EmblemUpload()
{
	SocialHost *host = GetSocialHost();
	const std::int32_t me = host != nullptr ? host->PlayerId() : 0;
	// Member rows count from 1. The test for me != 0 keeps a row with id 0 from matching when
	// there is no host to name the player.
	for (std::int32_t i = 1; i <= std::min(GuildMemberCount, kGuildRows); ++i) {
		const rGuildMemberRec &rec = GuildMembers[static_cast<std::size_t>(i)];
		if (rec.Id == me && me != 0 && rec.Permissions[kEmblemRight] == 0) {
			PainterNotice("No right to change emblem");
			return;
		}
	}
	Painter.Pack();
	// The flag is up only while Send runs, so the message body has to be built inside that call to
	// carry the picture. Pack comes before it so that the packed bytes match the canvas.
	EmblemUploadPending = true;
	if (host != nullptr) host->Send(kEmblemSendKind, kEmblemUploadSub, 0);
	EmblemUploadPending = false;
	PainterNotice("Upload icon");
}

void TJarvo_EmotiomForm::EmblemSave()
{
	Painter.Pack();
	platform::MakeGameFolder("user");
	// The saved notice waits for the disk; a save that fails tells the player instead, and
	// the strip no longer lists the file it did not write.
	EnsignSave("user\\MySample.ens", Painter.EmblemPacked,
	    [] {
		    // The callback may run after the window is gone, so it captures nothing and tests the
		    // global pointer first.
		    if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->LoadGuildIconFiles();
		    PainterNotice(kSaveFailedText, kSaveFailedMs);
	    },
	    [] { PainterNotice("Save guild icon"); });
	// The strip is read again at once, without waiting for the disk; a failed save makes the
	// callback above read it once more.
	LoadGuildIconFiles();
}

void TJarvo_EmotiomForm::EmblemLoadList()
{
	LoadGuildIconFiles();
	PainterNotice("Load guild icon");
}

void TJarvo_EmotiomForm::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (SocialHost *host = GetSocialHost()) host->HidePetStatus();
	TJarvo_FixedForm::MouseDown(Shift, X, Y);
	if (GuildPageOpen == 0 || GuildPageNo != 3) return;
	// X and Y share the space of Left and Top; from here on positions are relative to the window,
	// like the layout constants.
	const std::int32_t x = X - Left, y = Y - Top;
	// A place beyond the end of the list ignores the press. Places are 24 wide at a step of 28, so
	// the 4 pixels between them pick nothing.
	for (std::int32_t i = 0; i < TEmblemPainter::kStripPlaces; ++i)
		if (Painter.EmblemStripFirst + i < static_cast<std::int32_t>(Painter.EmblemList.size())
		    && InBox(x, y, kStripX + kStripStep * i, kStripY, 24, 24)) {
			Painter.PickStrip(i);
			return;
		}
	// Two rows of eight swatches. Column 3 of row 1 starts at x 105 + 4 + 45 = 154, y 422 + 4 + 15
	// = 441, and gives colour 1 * 8 + 3 = 11.
	for (std::int32_t r = 0; r < 2; ++r)
		for (std::int32_t c = 0; c < 8; ++c)
			if (InBox(x, y, kPaletteX + 4 + kSwatch * c, kPaletteY + 4 + kSwatch * r, 14, 14)) {
				Painter.EmblemColour = static_cast<std::uint8_t>(r * 8 + c);
				return;
			}
	// Window point (75, 160) is cell (2, 1): 27 / 10 and 15 / 10. The box test comes first, since
	// a point just left of the grid would otherwise round to column 0.
	if (InBox(x, y, kGridX, kGridY, kEmblemSide * kCellSize, kEmblemSide * kCellSize))
		Painter.PressCell({ (x - kGridX) / kCellSize, (y - kGridY) / kCellSize });
}

void TJarvo_EmotiomForm::MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (GuildPageOpen != 0 && GuildPageNo == 3) {
		const std::int32_t x = X - Left, y = Y - Top;
		if (!InBox(x, y, kGridX, kGridY, kEmblemSide * kCellSize, kEmblemSide * kCellSize)) {
			Painter.LeaveGrid();
		} else {
			// Dragging is dropped before the base handler runs below, so that a stroke on the grid
			// does not also move the window. The strip and the palette get the same treatment.
			Dragging = false;
			Painter.MoveToCell({ (x - kGridX) / kCellSize, (y - kGridY) / kCellSize });
		}
		if (InBox(x, y, 63, 79, 140, 28) || InBox(x, y, kPaletteX, kPaletteY, 120, 30)) Dragging = false;
	}
	TJarvo_FixedForm::MouseMove(Shift, X, Y);
}

void TJarvo_EmotiomForm::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedForm::MouseUp(Shift, X, Y);
	// Sent wherever the pointer is, so a stroke that ends off the grid is finished too.
	if (GuildPageOpen != 0 && GuildPageNo == 3) Painter.Release();
	// A click on a guild notice row opens it; the board keeps the notice asked for.
	if (GuildPageOpen == 0 || GuildPageNo != 4 || OrgNoticeForm == nullptr) return;
	const std::int32_t k = NoticeRowAt(X, Y);
	if (k == 0) return;
	if (ReadNoticeForm != nullptr) ReadNoticeForm->Hide();
	OrgNoticeForm->SelectedKey = OrgNoticeForm->RowKeys[static_cast<std::size_t>(k)];
	OrgNoticeForm->SelectedDate = OrgNoticeForm->Rows[static_cast<std::size_t>(k)].Date;
	OrgNoticeForm->ReadRow(k);
}

void TJarvo_EmotiomForm::DrawEmblemPage()
{
	// The page keeps the tab's invite, stronghold and leave buttons; invite only by right.
	ShowTripLeaveInviteButtons(false);
	if (Hobra_OrganManage == nullptr || !Hobra_OrganManage->HasGuild()) return;
	const std::int32_t sx = ScreenX(), sy = ScreenY();
	UiDrawPic(UiPicIndex("Icon_drafting_1"), sx + 44, sy + 141);
	const std::int32_t palette = UiPicIndex("icon_mixpaints_1");
	UiDrawPic(palette, sx + kPaletteX, sy + kPaletteY);
	// Undoes row * 8 + column: colour 11 gives column 3, row 1.
	const std::int32_t c = Painter.EmblemColour & 7, r = Painter.EmblemColour >> 3;
	const std::int32_t mx = sx + kPaletteX + kSwatch * c + 3, my = sy + kPaletteY + kSwatch * r + 3;
	UiFrameRect(MainSurface(), mx, my, mx + 16, my + 16, kPaletteMarkColour, 2);
	// Copies a 9 by 9 piece of the palette picture into a 10-pixel cell, leaving one pixel free as
	// the grid line.
	auto swatch = [&](std::int32_t x, std::int32_t y, std::uint8_t k) {
		UiDrawPicPart(palette, sx + kGridX + kCellSize * x, sy + kGridY + kCellSize * y, kSwatch * (k & 7) + 4,
		    kSwatch * (k >> 3) + 4, 9, 9);
	};
	// The canvas is stored column by column: cell (x, y) is at kEmblemSide * x + y.
	for (std::int32_t x = 0; x < kEmblemSide; ++x)
		for (std::int32_t y = 0; y < kEmblemSide; ++y)
			swatch(x, y, Painter.EmblemCanvas[static_cast<std::size_t>(kEmblemSide * x + y)]);
	Painter.Pack();
	DrawEmblem(Painter.EmblemPacked, sx + kPreviewX, sy + kPreviewY);
	for (std::int32_t i = 0; i < TEmblemPainter::kStripPlaces; ++i) {
		const std::int32_t index = Painter.EmblemStripFirst + i;
		if (index >= static_cast<std::int32_t>(Painter.EmblemList.size())) break;
		// List pictures hold one entry per pixel, while DrawEmblem takes the packed form, so each
		// is packed into a temporary emblem first.
		TEmblem packed = BlankEmblem();
		const EmblemPictureBytes &p = Painter.EmblemList[static_cast<std::size_t>(index)];
		for (int n = 0; n < kEmblemPixels; ++n)
			SetEmblemPixel(packed, n, p[static_cast<std::size_t>(n)]);
		DrawEmblem(packed, sx + kStripX + kStripStep * i, sy + kStripY);
	}
	// The shape being drawn is laid over the canvas cells in the current colour; this pass does
	// not write it into the canvas.
	if (Painter.EmblemDrawing)
		for (const EmblemCell cell : Painter.ShapeCells())
			swatch(cell.X, cell.Y, Painter.EmblemColour);
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	const std::int32_t px = host->PointerX() - sx, py = host->PointerY() - sy;
	for (std::int32_t i = 0; i < TEmblemPainter::kStripPlaces; ++i) {
		const std::size_t index = static_cast<std::size_t>(Painter.EmblemStripFirst + i);
		// The name and picture lists are tested separately, so a place missing from either ends
		// the search.
		if (index >= Painter.EmblemNames.size() || index >= Painter.EmblemList.size()) break;
		if (InBox(px, py, kStripX + kStripStep * i, kStripY, 24, 24)) {
			DrawTextHintBox(sx + kStripX + kStripStep * i + 60, sy + kStripY, Painter.EmblemNames[index], 0, 0, 0);
			break;
		}
	}
}

} // namespace orvel
