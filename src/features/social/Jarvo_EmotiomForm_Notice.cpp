// The social window's guild notice page: the guild board's page drawn in the window, its
// rows opened by a click, and the board's four buttons.
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/OrgNoticeForm.h"
#include "features/social/FriendHost.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Shows the guild board inside the social window, leaving the board's content and paging to
// OrgNoticeForm. The buttons forward to that form's methods, NoticeRowAt turns a point into a row
// number, and DrawNoticePage paints figures, page and highlight in that order. Rows count from 1
// and lie 65 pixels apart in the hit test and the drawing alike.
constexpr TColor kNoticeRowHighlight = 158 | (250 << 8) | (254 << 16);
constexpr std::uint8_t kNoticeHighlightAlpha = 80;

} // namespace

void TJarvo_EmotiomForm::BuildNoticePage()
{
	auto button = [this](std::string_view picture, std::int32_t x, std::int32_t w, std::int32_t h,
	                  void (TOrgNoticeForm::*action)()) {
		TJarvo_FixedButton *b = GuildButton(this, picture, x, 468, w, h);
		// The form is looked up at the click, not when the button is built, so the buttons may
		// exist before the board does.
		b->OnMouseUp = [action] {
			if (OrgNoticeForm != nullptr) (OrgNoticeForm->*action)();
		};
		b->Visible = false;
		NoticePageWidgets.push_back(b);
	};
	button("Btn_AddNew_1", 62, 67, 25, &TOrgNoticeForm::AskToWrite);
	button("Btn_UPdata_1", 142, 67, 25, &TOrgNoticeForm::Refresh);
	button("Btn_ArrowL_1", 218, 17, 27, &TOrgNoticeForm::PrevPage);
	button("Btn_ArrowR_1", 294, 17, 27, &TOrgNoticeForm::NextPage);
}

// Returns 0 for a point on no row. Rows are 60 high, so 5 pixels between them belong to none: row
// 1 covers Top + 77 to 136 and row 2 starts at 142, hence Top + 140 gives 0 and Top + 150 gives 2.
std::int32_t TJarvo_EmotiomForm::NoticeRowAt(std::int32_t X, std::int32_t Y) const
{
	for (std::int32_t k = 1; k <= TOrgNoticeForm::kGuildRows; ++k) {
		const std::int32_t top = Top + 77 + 65 * (k - 1);
		if (X >= Left + 20 && X < Left + 20 + 299 && Y >= top && Y < top + 60) return k;
	}
	return 0;
}

void TJarvo_EmotiomForm::DrawNoticePage()
{
	if (Hobra_OrganManage == nullptr || !Hobra_OrganManage->HasGuild() || OrgNoticeForm == nullptr) return;
	// Each row's author stands beside it; a slot of 0 is the empty record 0, which draws nothing.
	if (FriendHost *friends = Friends())
		for (std::size_t k = 0; k < TOrgNoticeForm::kMemberSlots; ++k) {
			const std::size_t slot = OrgNoticeForm->MemberSlots[k];
			// A slot past the member table falls back to record 0 instead of reading outside it.
			const rGuildMemberRec &rec = GuildMembers[slot < GuildMembers.size() ? slot : 0];
			friends->DrawFigure({ rec.Id, rec.Attr2, rec.Attr3, rec.LookCode1, rec.LookCode2 }, ScreenX() + 50,
			    ScreenY() + 105 + 65 * (static_cast<std::int32_t>(k) - 1));
		}
	// The page is drawn over the figures, and the highlight after both so that it tints the
	// finished row.
	OrgNoticeForm->DrawPage(ScreenX() - 15, ScreenY() - 15);
	HighlightNoticeRow();
}

void TJarvo_EmotiomForm::HighlightNoticeRow()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	const std::int32_t px = host->PointerX(), py = host->PointerY();
	const std::int32_t sx = ScreenX(), sy = ScreenY();
	for (std::int32_t i = 1; i <= TOrgNoticeForm::kGuildRows; ++i) {
		const std::int32_t top = sy + 77 + 65 * (i - 1);
		// This box is narrower and 2 pixels taller than the one NoticeRowAt tests, so a change to
		// one does not carry over to the other.
		if (px >= sx + 81 && px < sx + 81 + 241 && py >= top && py < top + 62)
			UiFillRectAlpha(MainSurface(), sx + 81, top, 241, 62, kNoticeRowHighlight, kNoticeHighlightAlpha);
	}
}

} // namespace orvel
