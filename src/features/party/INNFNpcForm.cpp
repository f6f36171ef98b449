// The partner inn's side-by-side window.
#include "features/party/INNFNpcForm.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/party/INNManage.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "gfx/Kilpa_Chinese.h"
#include "items/Jarvo_ItemImage.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player mark one of four hired partners and one of six inn records. The row presses
// validate and store the choices, and Paint drops a choice whose partner has gone before anything
// is highlighted. Names and values are read afresh from Player and INNManage on each Draw, so the
// window keeps no copy of them. The pending marks switch the arrows on, and together with
// INNManage's ScratchSlot they hide the hired row being moved.
TINNFNpcForm *INNFNpcForm = nullptr;

namespace {

constexpr std::int32_t kInnRowHeight = 34;
constexpr TColor kUnstorableColour = 0x1594FF;
// " cannot be stored at the inn", as the server's texts have it.
constexpr std::string_view kNotStorableText = " \xB5\x4C\xAA\x6B\xA6\x73\xA9\xF1\xA6\x62\xAB\xC8\xB4\xCC\xB8\xCC";

// Row n is partner slot n. A missing player, a slot number past the array, an unset slot and a
// partner with Id 0 all come back as null, so callers have a single empty case to test.
const TFollowNpc *HiredPartner(std::size_t n)
{
	if (Player == nullptr || n >= Player->PartnerSlot.size()) return nullptr;
	const TFollowNpc *p = Player->PartnerSlot[n].get();
	return p != nullptr && p->Id != 0 ? p : nullptr;
}

// Without inn records this gives a partner with npc 0, which callers treat like an empty record.
InnPartner StoredPartner(std::size_t n) { return INNManage != nullptr ? INNManage->Partner(n) : InnPartner {}; }

// A hired partner of an ordinary hire may be stored; a quest companion may not.
bool Storable(const TFollowNpc &p) { return p.HireKind != 0; }

TJarvo_ItemImage *InnRow(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t tag)
{
	auto *row = Make<TJarvo_ItemImage>(parent);
	row->Setup("SelFNpcRect", x, y, 171, 33);
	row->Tag = tag;
	row->DragEnabled = 0;
	return row;
}

void InnRowText(std::int32_t x, std::int32_t y, TColor colour, const std::string &text)
{
	TKilpa_Chinese::DrawTextBox(x, y, 0, colour, 0, 100, 16, text);
}

} // namespace

TINNFNpcForm::TINNFNpcForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TINNFNpcForm";
	Setup("form_INN_FNpc", (ScreenWidth - 420) / 2, (ScreenHeight - 330) / 2, 420, 330);
	Visible = false;
	// Rows count from 1 and entry 0 stays null, so a row number serves unchanged as array index,
	// tag and slot number. Row 4 lies at 68 + 3 * 34 = 170.
	for (std::size_t n = 1; n <= kPartnerRows; ++n) {
		PartnerRows[n] = InnRow(this, 231, 68 + static_cast<std::int32_t>(n - 1) * kInnRowHeight, static_cast<std::int32_t>(n));
		PartnerRows[n]->OnMouseDownTag = [this](std::int32_t row) { PartnerRowPress(row); };
	}
	for (std::size_t n = 1; n <= kStoredRows; ++n) {
		StoredRows[n] = InnRow(this, 18, 68 + static_cast<std::int32_t>(n - 1) * kInnRowHeight, static_cast<std::int32_t>(n));
		StoredRows[n]->OnMouseDownTag = [this](std::int32_t row) { StoredRowPress(row); };
	}
	TakeOutButton = PartyButton(this, "btn_Bank_Gold_R", 197, 160, 27, 22);
	TakeOutButton->SetHint("Exit");
	PutInButton = PartyButton(this, "btn_Bank_Gold_L", 196, 93, 27, 22);
	PutInButton->SetHint("Deposit ");
	CloseButton = PartyButton(this, "Btn_Close_1", (Width - 70) / 2 + 1, Height - 44, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseSmallButton = PartyButton(this, "Btn_Close_s_1", 397, 5, 17, 17);
	for (TJarvo_FixedButton *b : { CloseButton, CloseSmallButton }) {
		b->ReleaseSound = true;
		b->OnMouseUp = [this] { CloseClick(); };
	}
	RightArrowPicture = UiPicIndex("btn_Bank_Gold_R");
	LeftArrowPicture = UiPicIndex("btn_Bank_Gold_L");
	INNFNpcForm = this;
}

TINNFNpcForm::~TINNFNpcForm()
{
	// Only the registered window clears the global; if a later window has taken its place, that
	// pointer stays.
	if (INNFNpcForm == this) INNFNpcForm = nullptr;
}

void TINNFNpcForm::Show()
{
	TJarvo_FixedForm::Show();
	if (INNManage != nullptr) INNManage->ScratchSlot = 0;
}

void TINNFNpcForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// Both choices go with the window, so it opens again with nothing chosen.
	SelectedPartner = SelectedStored = 0;
}

void TINNFNpcForm::CloseClick()
{
	Hide();
	Party()->HoldEvents();
}

void TINNFNpcForm::PartnerRowPress(std::int32_t Row)
{
	if (Row < 1 || Row > static_cast<std::int32_t>(kPartnerRows)) return;
	const TFollowNpc *p = HiredPartner(static_cast<std::size_t>(Row));
	if (p == nullptr) return;
	PartyHost *h = Party();
	if (!Storable(*p)) {
		h->Notice(p->Name + std::string(kNotStorableText), 2000);
		return;
	}
	// Player needs no null test here, because HiredPartner has already returned a partner from it.
	if (Player->PartnerDead[static_cast<std::size_t>(Row)] != 0) {
		h->Notice("Can't move dead partner", 1200);
		return;
	}
	// A second press on the chosen row clears it: with row 3 chosen, pressing 3 gives 0 and
	// pressing 2 gives 2.
	SelectedPartner = SelectedPartner == Row ? 0 : static_cast<std::uint8_t>(Row);
}

void TINNFNpcForm::StoredRowPress(std::int32_t Row)
{
	if (Row < 1 || Row > static_cast<std::int32_t>(kStoredRows)) return;
	if (StoredPartner(static_cast<std::size_t>(Row)).npc == 0) return;
	SelectedStored = SelectedStored == Row ? 0 : static_cast<std::uint8_t>(Row);
}

void TINNFNpcForm::Paint(TJarvo_HInputDevice &Input)
{
	// Inn messages can empty a slot or record between two paints, so stale choices are dropped
	// before the base class paints.
	if (SelectedPartner != 0 && HiredPartner(SelectedPartner) == nullptr) SelectedPartner = 0;
	if (SelectedStored != 0 && StoredPartner(SelectedStored).npc == 0) SelectedStored = 0;
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	const auto arrow = [this](std::int32_t pic, const TJarvo_FixedButton &over) {
		const TPoint at = over.GetScreenPos();
		// The arrow picture is a vertical strip of frames 22 high; frame 3 starts at 66.
		UiDrawPicPart(pic, at.X, at.Y, 0, 22 * ArrowFrame, 27, 22);
	};
	if (PartnerMovePending != 0) arrow(RightArrowPicture, *TakeOutButton);
	if (StoredMovePending != 0) arrow(LeftArrowPicture, *PutInButton);
	const double now = platform::TickCount();
	// The frame moves on only when FrameInterval has passed, however often the window is painted,
	// and runs 3, 4, 5, 6, 7 and back to 3.
	if (now > LastFrameTime + FrameInterval) {
		LastFrameTime = now;
		ArrowFrame = ArrowFrame >= 7 ? 3 : ArrowFrame + 1;
	}
}

void TINNFNpcForm::Draw()
{
	if (!Visible) return;
	TJarvo_FixedForm::Draw();
	const TPoint o = GetScreenPos();
	if (Player != nullptr) InnRowText(o.X + 233, o.Y + 43, FontColor, Player->Name);
	const std::uint8_t moving = INNManage != nullptr ? INNManage->ScratchSlot : 0;
	for (std::size_t n = 1; n <= kPartnerRows; ++n) {
		const TFollowNpc *p = HiredPartner(n);
		// ScratchSlot alone must not hide a row, since a new partner being filled in uses the same
		// byte; the pending mark has to be set too.
		if (p == nullptr || (PartnerMovePending != 0 && moving == n)) continue;
		const TPoint at = PartnerRows[n]->GetScreenPos();
		InnRowText(at.X + 2, at.Y + 2, Storable(*p) ? FontColor : kUnstorableColour, p->Name);
		InnRowText(at.X + 27, at.Y + 18, FontColor, std::to_string(p->GetAttr(25)));
		InnRowText(at.X + 150, at.Y + 18, FontColor, std::to_string(p->Level));
	}
	for (std::size_t n = 1; n <= kStoredRows; ++n) {
		const InnPartner r = StoredPartner(n);
		if (r.npc == 0) continue;
		const TPoint at = StoredRows[n]->GetScreenPos();
		InnRowText(at.X + 2, at.Y + 2, FontColor, r.name);
		InnRowText(at.X + 27, at.Y + 18, FontColor, std::to_string(r.hp));
		InnRowText(at.X + 150, at.Y + 18, FontColor, std::to_string(r.level));
	}
	// The chosen rows' tint lies over their texts.
	const auto highlight = [](const TJarvo_ItemImage &row) {
		const TPoint at = row.GetScreenPos();
		UiFillRectAlpha(MainSurface(), at.X, at.Y, row.Width, row.Height, 0xC10101, 55);
	};
	if (SelectedPartner != 0) highlight(*PartnerRows[SelectedPartner]);
	if (SelectedStored != 0) highlight(*StoredRows[SelectedStored]);
}

void TINNFNpcForm::PartnerMoveDone()
{
	// The mark and the slot are cleared together, which brings the hidden hired row back.
	PartnerMovePending = 0;
	if (INNManage != nullptr) INNManage->ScratchSlot = 0;
}

// ScratchSlot is left alone, as it names a hired partner and not an inn record.
void TINNFNpcForm::StoredMoveDone() { StoredMovePending = 0; }

} // namespace orvel
