// A partner's figure in the trade windows.
#include "features/trade/PartnerFigure.h"

#include "actors/Kestu_Human.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/trade/MoneyCommon.h"
#include "ui/Jarvo_UI_Gauge.h"

namespace orvel {

bool PartnerDrawnAsSprite(const THuman &figure)
{
	const TFNpc *npcs = FNpc;
	if (npcs == nullptr || figure.Id == 0 || figure.Id > 0xFFFF) return false;
	const auto id = static_cast<std::uint16_t>(figure.Id);
	if (npcs->IndexOfId(id) == 0) return false;
	const std::uint8_t type = npcs->GetNpcType(id);
	return THuman::SpecialPictureCode() == -1 && (type == 11 || type == 12);
}

namespace {

// Places the figure and starts another motion at its first frame; the drawing marks the
// figure again when the pointer lies on it.
void PlacePartnerFigure(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t motion)
{
	figure.ScreenX = figure.MapX = x;
	figure.ScreenY = figure.MapY = y;
	const std::uint8_t shown = motion == 0 ? 13 : motion;
	if (figure.Motion != shown) {
		figure.Motion = shown;
		figure.FrameNo = 0;
	}
	figure.PointerOver = 0;
}

} // namespace

bool DrawPartnerCharacter(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t motion)
{
	PlacePartnerFigure(figure, x, y, motion);
	figure.DrawFigure(0, 1, 0, 255);
	return figure.PointerOver != 0;
}

bool DrawPartnerFigure(THuman &figure, std::uint16_t alteredLook, std::int32_t x, std::int32_t y, std::uint8_t motion)
{
	if (!PartnerDrawnAsSprite(figure)) return DrawPartnerCharacter(figure, x, y, motion);
	PlacePartnerFigure(figure, x, y, motion);
	const TFNpc &npcs = *FNpc;
	std::int32_t picture = npcs.GetNpcRecord(static_cast<std::uint16_t>(figure.Id)).PicWord + 2000;
	if (alteredLook != 0) picture = npcs.IndexOfId(alteredLook) != 0 ? npcs.GetNpcRecord(alteredLook).PicWord : 0;
	Trole_show *show = picture > 0 ? RoleShowForPicNo(picture, "001") : nullptr;
	if (show != nullptr)
		show->Draw(picture, figure.Motion, figure.FrameCount, figure.FrameNo, figure, 0, 255, 1, 255, 0, false, 0, 0);
	return figure.PointerOver != 0;
}

TJarvo_panel *PartnerExpMark(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y)
{
	TJarvo_panel *mark = MoneyPicture(parent, "Icon_RidePetEXPChang", x, y, 18, 17);
	mark->Hint = "Convert EXP, only 1 use";
	mark->Visible = false;
	return mark;
}

TZello_ElementIconPanel *PartnerElementPanel(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y)
{
	auto *panel = new TZello_ElementIconPanel(parent);
	panel->Setup(std::uint8_t { 0 }, x, y, 25, 25, "", std::int8_t { 0 }, false);
	panel->Visible = false;
	return panel;
}

void ShowPartnerElement(TZello_ElementIconPanel &panel, std::uint8_t element)
{
	panel.Visible = true;
	if (panel.Tag == element + 1) return;
	panel.Tag = element + 1;
	panel.Setup(element, -1, -1, -1, -1, "", std::int8_t { 0 }, false);
}

} // namespace orvel
