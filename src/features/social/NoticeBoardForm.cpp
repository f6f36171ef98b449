// The notice board's construction.
#include "features/social/NoticeBoardForm.h"

#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

TNoticeBoardForm *NoticeBoardForm = nullptr;

namespace {

TJarvo_FixedButton *BoardButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	return b;
}

} // namespace

TNoticeBoardForm::TNoticeBoardForm()
{
	ClassText = "TNoticeBoardForm";
	Setup("Notice", (ScreenWidth - 658) / 2, (ScreenHeight - 385) / 2, 658, 385);
	Visible = false;
	PixelHitTest = false;
	ClearRows();
	BoardButton(this, "Btn_Close_S_1", 636, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	BoardButton(this, "Btn_Close_1", 283, 356, 88, 25)->OnMouseUp = [this] { Hide(); };
	PrevPageButton = BoardButton(this, "Btn_PrePage_1", 200, 301, 67, 25);
	NextPageButton = BoardButton(this, "Btn_NextPage_1", 380, 301, 67, 25);
	AddNewButton = BoardButton(this, "Btn_AddNew_1", 200, 328, 67, 25);
	RefreshButton = BoardButton(this, "Btn_UPdata_1", 290, 328, 67, 25);
}

TNoticeBoardForm::~TNoticeBoardForm()
{
	if (NoticeBoardForm == this) NoticeBoardForm = nullptr;
}

void TNoticeBoardForm::ClearRows()
{
	Rows.fill({});
	PageEntries.fill({});
}

} // namespace orvel
