// The information pop-ups' windows: their set-up, hiding, the drawing of the box with its
// coloured lines and the mall's try-on hints, and the dispatch of the element under the
// pointer to its builder.
#include "items/windows/Jarvo_PopInfoForm.h"

#include <exception>

#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/Gd_Utensil.h"
#include "items/Jarvo_ItemImage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/UiServices.h"

namespace orvel {

// Both pointers stay null until a form is assigned to them, so code that uses them has to test
// first, as ShowInfoOf does.
TJarvo_PopInfoForm *PopInfoForm = nullptr;
TJarvo_SkillInfoForm *SkillInfoForm = nullptr;

namespace {

// The lowest byte is red and the highest is blue, so 0x0000FF draws red and 0x00FFFF draws yellow.
constexpr TColor kPopYellow = 0x00FFFF;
constexpr TColor kPopRed = 0x0000FF;
constexpr TColor kPopFill = 0xE09B66;
constexpr std::uint8_t kPopAlpha = 150;

void SetUpPopInfo(TJarvo_PopInfoForm &form)
{
	form.Setup("panel4", 0, 0, 200, 200, true, 0, 0, 50, 50);
	form.SetBorder(15, 15, 15, 15);
	form.PixelHitTest = false;
	form.SetHint("Item info");
	form.CurrentRecipeLine = nullptr;
	form.CurrentBuildingId = 0;
}

} // namespace

TJarvo_PopInfoForm::TJarvo_PopInfoForm()
{
	SetUpPopInfo(*this);
	Visible = false;
}

TJarvo_PopInfoForm::~TJarvo_PopInfoForm()
{
	// This destructor also runs for the derived skill form, so testing both globals here leaves
	// neither pointing at a destroyed form.
	if (PopInfoForm == this) PopInfoForm = nullptr;
	if (SkillInfoForm == this) SkillInfoForm = nullptr;
}

void TJarvo_PopInfoForm::Hide()
{
	TJarvo_Form::Hide();
	// The item and building builders run once per element, so forgetting the icon and building
	// along with the lines lets the next hover over the same one fill the box again.
	Lines.clear();
	CurrentIcon = nullptr;
	CurrentBuildingId = 0;
}

TColor TJarvo_PopInfoForm::LineColour(const std::string &line) const
{
	// These three must match the whole line, while "Model: " below may stand anywhere in it.
	if (line == "Only for male" || line == "Only for female" || line == "Unusual item") return kPopRed;
	if (CurrentIcon != nullptr && line.find("Model: ") != std::string::npos) {
		const TJarvo_ItemImage &i = *CurrentIcon;
		// A line is yellow when the model is the item's own. With ContentItemId 0 the model is
		// compared with ItemId: item 500 with model 500 is yellow, with model 501 red. With
		// ContentItemId 700 only model 700 is yellow.
		const bool own = i.ContentItemId == 0 ? i.ModelItemId == i.ItemId : i.ContentItemId == i.ModelItemId;
		return own ? kPopYellow : kPopRed;
	}
	return kPopYellow;
}

void TJarvo_PopInfoForm::DrawBoxAndLines()
{
	// The fill goes first, inset 3 pixels on each side, so that the frame and then the text land
	// on top of it.
	UiFillRectAlpha(MainSurface(), Left + 3, Top + 3, Width - 6, Height - 6, kPopFill, kPopAlpha);
	TJarvo_Form::Draw();
	for (std::size_t i = 0; i < Lines.size(); ++i)
		UiTextBox(Left + 10, Top + 10 + 20 * static_cast<std::int32_t>(i), 2, LineColour(Lines[i]), FontColor,
		    Width - 20, 20, Lines[i]);
}

void TJarvo_PopInfoForm::Draw()
{
	if (!Visible) return;
	// The mall's try-on hints may fail on their own; the box is drawn all the same.
	try {
		const ItemWindowContext &ctx = ItemWindows();
		if (CurrentIcon != nullptr && CurrentIcon->HolderKind == 38 && ctx.Items != nullptr && CurrentIcon->ItemId > 0
		    && CurrentIcon->ItemId <= 65535) {
			// The range test above keeps this cast exact; an id of 65536 would otherwise wrap to 0
			// and look up another item.
			const auto id = static_cast<std::uint16_t>(CurrentIcon->ItemId);
			if (GetPopInfoFacts() != nullptr && GetPopInfoFacts()->CanEquip(id))
				DrawTextHintBoxEx(Left, Top - 23, "Click to try", 12, 8, 0xFF0000, 0xF98B3D, 0xFFFFFF);
			if (ctx.Items->GetItemRecord(id).SubKind == 146)
				DrawTextHintBoxEx(Left, Top - 23, "Click to ride", 12, 8, 0xFF0000, 0xF98B3D, 0xFFFFFF);
		}
	} catch (const std::exception &) {
	}
	DrawBoxAndLines();
	// The egg's pet below the box, on its own: a failure leaves the box drawn.
	try {
		PopInfoFacts *facts = GetPopInfoFacts();
		if (CurrentIcon != nullptr && CurrentIcon->HolderKind == 38 && facts != nullptr && facts->PreviewHumanShown())
			facts->DrawPreviewHuman();
	} catch (const std::exception &) {
	}
}

TJarvo_SkillInfoForm::TJarvo_SkillInfoForm()
{
	if (TJarvo_CachePicDB *cache = GetPicCache()) {
		ArrowPic = cache->GetPicIndex("Town_3");
		// -1 means the picture is not cached yet. If loading fails too, ArrowPic stays -1 and Draw
		// leaves the arrow out.
		if (ArrowPic == -1) {
			cache->LoadPicFromArchives("Town_3", 0, 0, true);
			ArrowPic = cache->GetPicIndex("Town_3");
		}
	}
}

void TJarvo_SkillInfoForm::Draw()
{
	if (!Visible) return;
	UiFillRectAlpha(MainSurface(), Left + 3, Top + 3, Width - 6, Height - 6, kPopFill, kPopAlpha);
	// The base draws the fill, frame and lines again over the fill above, so the box's background
	// is blended twice.
	TJarvo_PopInfoForm::Draw();
	const auto n = static_cast<std::int32_t>(Lines.size());
	// These yellow lines cover the base's at the same positions, using a fixed width instead of
	// one taken from the form.
	for (std::int32_t i = 0; i < n; ++i)
		UiTextBox(Left + 10, Top + 10 + 20 * i, 2, kPopYellow, FontColor, ForgetMode ? 192 : 176, 20,
		    Lines[static_cast<std::size_t>(i)]);
	if (!ForgetMode && ShowGuidance) {
		UiTextLine(Left + 10, Top + Height - 28, 2, kPopRed, FontColor, "Double-click skill icon for");
		UiTextLine(Left + 10, Top + Height - 16, 2, kPopRed, FontColor, "guidance");
	}
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	// Pictures start below the last text row: with 4 lines the text ends at Top + 90 and y0 is Top
	// + 115. A lone first picture sits at Left + 50; with a second it moves to Left + 5, leaving
	// the gap from 69 to 90 for the 23-pixel arrow.
	const std::int32_t y0 = Top + 35 + 20 * n;
	if (RangePic1 != -1)
		cache->DrawPicRect(RangePic1, RangePic2 != -1 ? Left + 5 : Left + 50, y0, TRect { 0, 0, 64, 32 }, true, true);
	if (RangePic2 != -1) cache->DrawPicRect(RangePic2, Left + 90, y0, TRect { 0, 0, 64, 32 }, true, true);
	if (RangePic1 != -1 && RangePic2 != -1 && ArrowPic != -1)
		cache->DrawPicRect(ArrowPic, Left + 68, Top + 42 + 20 * n, TRect { 0, 0, 23, 21 }, true, true);
}

bool ShowInfoOf(TJarvo_GrBasic *under)
{
	if (PopInfoForm == nullptr) return false;
	// The cast gives null for a null pointer as well as for other element types, so both end in
	// false.
	if (const auto *icon = dynamic_cast<const THobra_ItemImage *>(under)) {
		PopInfoForm->ShowItemInfo(icon);
		return true;
	}
	return false;
}

} // namespace orvel
