// The guild window TJarvo_ArmyForm (guilds subsystem): the own guild's information,
// resources, weapons and emblem pages, the post buttons, and the emblem editor of the
// emblem page (a small paint program over the 24 x 24 emblem).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/guild/GuildWindowParts.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {

class TJarvo_Button;

// A cell of the editing grid.
struct EmblemCell {
	std::int32_t X = 0, Y = 0;
	constexpr bool operator==(const EmblemCell &) const = default;
};
using EmblemPictureBytes = std::array<std::uint8_t, kEmblemPixels>; // one colour a pixel, 24 x + y

// The shape routines of the editor.
std::vector<EmblemCell> LinePoints(EmblemCell A, EmblemCell B);
std::array<std::vector<EmblemCell>, 4> BoxPoints(EmblemCell A, EmblemCell B); // top, bottom, left, right
std::vector<EmblemCell> EllipsePoints(EmblemCell A, EmblemCell B);
// Fills the area of (X, Y)'s colour with Colour, four-connected.
void FloodFill(EmblemPictureBytes &Picture, std::int32_t X, std::int32_t Y, std::uint8_t Colour);

class TJarvo_ArmyForm : public TJarvo_Form {
public:
	TJarvo_ArmyForm();
	~TJarvo_ArmyForm() override;

	TJarvo_panel *DeclarationPanel = nullptr;
	TJarvo_Memo *DeclarationMemo = nullptr;
	std::array<TJarvo_FixedButton *, 6> MainButtons {};
	std::array<TJarvo_FixedButton *, 4> PageTabs {};
	std::array<TJarvo_FixedButton *, 11> WeaponButtons {};
	TJarvo_FixedButton *DonateButton = nullptr;
	TJarvo_ScrollButton *DeclarationScroll = nullptr;
	std::uint8_t TextStyle = 0;
	std::array<std::int32_t, 8> ResourceIcons {}; // [1..7]
	std::int32_t RowPic = -1;
	std::array<std::int32_t, 8> ResourceIconOffsets {};
	std::uint8_t Page = 0;
	TJarvo_FixedButton *WeaponBankButton = nullptr;

	// ---- The emblem editor.
	TJarvo_panel *EditorPanel = nullptr;
	EmblemPictureBytes EmblemPicture {};
	std::vector<EmblemPictureBytes> EmblemHistory;
	std::vector<EmblemPictureBytes> SampleList;
	std::vector<std::string> SampleNames;
	std::int32_t PalettePic = -1, PreviewFramePic = -1;
	std::uint8_t CurrentColour = 0;
	EmblemCell StrokeStart { -1, -1 }, StrokeEnd { -1, -1 };
	std::uint8_t Tool = 0; // 0 pen, 1 fill, 2 line, 3 box, 4 ellipse
	static constexpr TPoint PalettePoint { 140, 372 }, GridPoint { 25, 125 }, PreviewPoint { 242, 68 },
		StripPoint { 56, 68 };
	std::uint8_t HistoryPos = 0;
	bool EditorDragging = false;
	TEmblem PackedEmblem = BlankEmblem();
	EmblemSurface PreviewSurface;
	std::uint8_t SampleScroll = 0;
	TJarvo_Button *SaveButton = nullptr, *UploadButton = nullptr, *LoadButton = nullptr;
	std::array<TJarvo_Button *, 8> ToolButtons {};
	TJarvo_FixedButton *StripLeft = nullptr, *StripRight = nullptr;
	std::array<EmblemSurface, 5> Thumbnails {};

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	void SetDeclaration(std::string_view Text);
	std::string DeclarationText() const;
	// Shows the post buttons the player's post allows; only on the information page.
	void UpdatePostButtons();
	void SelectPage(std::uint8_t Index);
	void RestoreSurfaces();
	void RenderGuildEmblem();
	void MainButtonClick(std::int32_t Tag);
	void DonateClick();
	void WeaponClick(std::int32_t Tag);
	void WeaponBankClick();

	// ---- Editor operations.
	void ResetEmblemEditor();
	void SelectTool(std::int32_t Tag);
	void PushHistory(const EmblemPictureBytes &Picture);
	void Undo();
	void Redo();
	void ClearPicture();
	void PackEmblem();
	static void UnpackEmblem(const TEmblem &Emblem, EmblemPictureBytes &Picture);
	void RenderPicture();
	void RenderSamples();
	void LoadSamples();
	void AddSample(const TEmblem &Emblem);
	void ClearSamples();
	void ScrollSamplesLeft();
	void ScrollSamplesRight();
	void LoadClick();
	void SaveEmblemFile();
	void UploadEmblem();
	// The grid, the palette and strip presses of the emblem page (window positions).
	void EditorPress(std::int32_t X, std::int32_t Y);
	void EditorMove(std::int32_t X, std::int32_t Y);
	void EditorRelease();

private:
	void DrawGrid(std::int32_t L, std::int32_t T) const;
	void DrawSwatch(std::int32_t X, std::int32_t Y, std::uint8_t Colour) const;
	void DrawShapePreview(std::int32_t L, std::int32_t T) const;
	void PaintCells(const std::vector<EmblemCell> &Cells, bool OnlyDiffering);
	void ShowPageControls();
};

extern TJarvo_ArmyForm *Jarvo_ArmyForm;

} // namespace orvel
