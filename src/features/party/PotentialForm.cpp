// The partner potential window and the potential enhancement.
#include "features/party/PotentialForm.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PetTrainForm.h"
#include "features/party/PetWindows.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "items/windows/Hobra_EquipImage.h"
#include "rules/ItemSetRules.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the player and the partners in pages of five rows, and spends potential items on the
// chosen one. A position is 0 for the player and 1 to 10 for partners; SelectRow turns a list row
// and Page into SelectedPos, and Chosen turns that back into a character and a partner slot. Paint
// recounts the items, lays out their icons and picks the visible Strengthen button on each frame.
// StrengthenClick finds an item and may ask first, SendEnhance checks again and sends, and
// HandlePotentialResult brings the new potential back into the character and the display.
TPotentialForm *PotentialForm = nullptr;

namespace {

constexpr int kPotentialNoticeMs = 2000;
constexpr std::uint8_t kMaxPotential = 10;
constexpr std::int32_t kIconRowY = 455;

// The icon row's order, and each item's mode.
constexpr std::array<std::uint8_t, 6> kCountOrder { 2, 1, 5, 4, 6, 3 }; // 34213, 34214, 34426, 34346, 34472, 34342
// The order that picks the Strengthen button, and its button A..E.
constexpr std::array<std::uint8_t, 6> kButtonOrder { 1, 2, 5, 3, 4, 6 }; // 34214, 34213, 34426, 34342, 34346, 34472
// Five buttons serve six modes: modes 4 and 6 share index 3.
constexpr std::array<std::size_t, 7> kButtonOfMode { 0, 0, 1, 2, 3, 4, 3 };
// The kind cycling: the next mode when a mode's item is missing.
constexpr std::array<std::uint8_t, 7> kNextMode { 0, 5, 1, 2, 6, 4, 3 };
constexpr std::array<std::int32_t, 7> kIconStartX { 0, 72, 32, 152, 192, 112, 232 };

// Entry 0 is a filler, so that potential k uses point k.
constexpr std::array<TPoint, 11> kMarkPoints { { { 0, 0 }, { 185, 292 }, { 213, 318 }, { 226, 353 }, { 213, 388 },
	{ 185, 414 }, { 143, 414 }, { 114, 389 }, { 102, 353 }, { 114, 318 }, { 143, 292 } } };

void PotentialNotice(std::string_view text) { PetNotice(text, kPotentialNoticeMs); }

// Potential above 10 takes the bonus of 10, which keeps the index inside the table.
std::uint16_t Bonus(std::uint8_t potential) { return kPotentialBonus[std::min<std::size_t>(potential, 10)]; }

// Reads the NPC table without a null test; the callers here first check that the NPC is known.
bool Mercenary(const TFollowNpc &p) { return FNpc->GetMercenaryCode(PartnerNpc(p)) != 0; }

// The rows' walk over partner numbers: a number without a partner is skipped, an NPC the
// table lacks ends it, a mercenary is left out.
template <class F> void WalkPage(std::int32_t page, F visit)
{
	// Page 1 gives its first row to the player and so covers partner numbers 1 to 4. Page 2 covers
	// 5 to 9, and page 3 starts at 10 and stops there because of the limit in the loop.
	const int first = page == 1 ? 1 : 5 * (page - 1);
	const int last = page == 1 ? 4 : 5 * (page - 1) + 4;
	for (int n = first; n <= last && n <= 10; ++n) {
		const std::uint8_t s = PartnerSlotOfNo(n);
		const TFollowNpc *p = s != 0 ? PartnerInSlot(s) : nullptr;
		if (p == nullptr) continue;
		if (!NpcKnown(p->Id)) return;
		if (Mercenary(*p)) continue;
		visit(n, s, *p);
	}
}

std::uint8_t PartnerCount()
{
	std::uint8_t n = 0;
	for (int s = 1; s <= 10; ++s)
		if (const TFollowNpc *p = PartnerInSlot(s); p != nullptr && p->PartnerInUse != 0) ++n;
	return n;
}

} // namespace

TPotentialForm::TPotentialForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
    , WindowFigure(std::make_unique<THuman>(-1))
{
	ClassText = "TPotentialForm";
	Setup("Form_Potential_1", (ScreenWidth - 268) / 2, (ScreenHeight - 532) / 2, 268, 532);
	Visible = false;
	PixelHitTest = false;
	// All the buttons lie on the same spot with the same action; Paint leaves one of them visible
	// once it has found a held item.
	for (std::size_t b = 0; b < StrengthenButtons.size(); ++b) {
		StrengthenButtons[b] = PartyButton(this, "Btn_Strengthen", 19, 503, 67, 25);
		StrengthenButtons[b]->OnMouseUp = [this] { StrengthenClick(); };
	}
	auto *close = PartyButton(this, "Btn_Close_s_1", 245, 23, 18, 18);
	auto *leave = PartyButton(this, "Btn_Leave_1", 185, 503, 67, 25);
	for (TJarvo_FixedButton *b : { close, leave }) {
		b->SetHint("[ESC]");
		b->ReleaseSound = true;
		b->OnMouseUp = [this] { Hide(); };
	}
	for (std::size_t i = 0; i < RowPanels.size(); ++i) {
		auto *panel = Make<TZello_MiniPetInfo>(this);
		// The row within a page is i % 5, so panels 0, 5 and 10 share the top place. FillList
		// hides them all before showing those of the current page.
		panel->Setup("", 20, 88 + 34 * static_cast<std::int32_t>(i % 5), 0, 0);
		panel->Visible = false;
		panel->FigureOffset = { 10, 2 };
		panel->BarsOrigin = { 0, 0 };
		RowPanels[i] = panel;
	}
	RowList = PartyList(this, 20, 87, 233, 218, 33, 1);
	RowList->FontColor = 0;
	RowList->SelectColor = 0xF0CAA6;
	// The hovered row and the chosen one, which stays so, under a half-transparent fill.
	RowList->BlendHover = RowList->ShowMark = RowList->BlendMark = true;
	RowList->OnClick = [this](std::int32_t row) { SelectRow(row); };
	// The lambda takes m by value, because each icon must keep its own mode after the loop. The
	// start positions hold only until Paint lays the shown icons out afresh.
	for (const std::uint8_t m : { 1, 2, 3, 4, 6, 5 }) {
		THobra_EquipImage *icon = PetItemIcon(this, kPotentialItemOfMode[m], kIconStartX[m], kIconRowY, 30, 30);
		icon->OnMouseUp = [this, m] { ItemModeClick(m); };
		ItemIcons[m] = icon;
		ItemFrames[m] = -1;
	}
	ItemFrames[1] = UiPicIndex("Icon_ImageFrame");
	auto *use = PartyButton(this, "btn_UsePoint", 102, 503, 67, 25);
	use->OnMouseUp = [this] { UsePointClick(); };
	PartyButton(this, "Btn_ArrowL_1", 82, 255, 27, 17)->OnMouseUp = [this] { PrevPageClick(); };
	PartyButton(this, "Btn_ArrowR_1", 175, 255, 27, 17)->OnMouseUp = [this] { NextPageClick(); };
	// Loads the two flame strips in advance, since DrawMarks only looks them up by name and draws
	// no flame for one that is absent.
	PetPicture("PotentialFire1");
	PetPicture("PotentialFire2");
}

// Defined here, where THuman is a complete type, as the deletion of WindowFigure needs.
TPotentialForm::~TPotentialForm() = default;

void TPotentialForm::ResetState()
{
	RowIds = {};
	FlameTicks = {};
	Stats = {};
	// Position 0 is the player, so a reset window has the player chosen. Page and ItemMode are
	// left alone, which lets OpenPotential and OpenFromBag set them before Show.
	ShownPotential = SelectedPos = BagSlot = 0;
	RequestBody.clear();
	FigureLift = 0;
}

void TPotentialForm::Show()
{
	TJarvo_Form::Show();
	ResetState();
	FillList();
	// The fixed seed gives the same series of start ticks in each run of the program, and the
	// static engine continues it from one opening to the next. The ticks lie in 0 to 11, the range
	// DrawMarks steps through, and differ so that the flames do not flicker in unison.
	static std::minstd_rand flames { 68 };
	for (std::size_t k = 1; k <= 10; ++k)
		FlameTicks[k] = static_cast<std::uint8_t>(flames() % 12);
}

void TPotentialForm::FillList()
{
	RowList->ItemIndex = -1;
	for (TZello_MiniPetInfo *p : RowPanels)
		p->Visible = false;
	RowList->Clear();
	// The player's row belongs to page 1 only and comes before the partners there.
	if (Page == 1) {
		RowPanels[0]->Visible = true;
		RowList->AddRecordItem(" ", {}, "0");
	}
	WalkPage(Page, [this](int n, std::uint8_t s, const TFollowNpc &) {
		// Panels are indexed by partner number, not by row. The stored slot is what Chosen and
		// SelectRow later read, so a panel has to be filled here before it can be selected.
		RowPanels[static_cast<std::size_t>(n)]->SourceKind = 0;
		RowPanels[static_cast<std::size_t>(n)]->SlotNo = s;
		RowPanels[static_cast<std::size_t>(n)]->Visible = true;
		RowList->AddRecordItem(" ", {}, "0");
	});
}

void TPotentialForm::PrevPageClick()
{
	if (Page > 1) --Page, FillList();
}

void TPotentialForm::NextPageClick()
{
	// PageCount is refreshed in Draw, so the limit is that of the last drawn frame.
	if (Page < PageCount) ++Page, FillList();
}

// Collects the partners' NPC ids in RowIds from index 1 and then looks for the wanted id. It
// returns 0, the player's position, when the id is 0 or not found, or when the table lacks one of
// the NPCs. If two partners share an id, the later position is returned.
std::int32_t TPotentialForm::FindPartnerPosition(std::uint32_t NpcId)
{
	std::size_t k = 1;
	for (std::int32_t page = 1; page <= 10 && k <= 10; ++page) {
		const int first = page == 1 ? 1 : 5 * (page - 1);
		for (int n = first; n <= first + (page == 1 ? 3 : 4) && n <= 10 && k <= 10; ++n) {
			const std::uint8_t s = PartnerSlotOfNo(n);
			const TFollowNpc *p = s != 0 ? PartnerInSlot(s) : nullptr;
			// A number without a partner ends only this page's range; the outer loop goes on with
			// the next one.
			if (p == nullptr) break;
			if (!NpcKnown(p->Id)) return 0;
			if (Mercenary(*p)) continue;
			RowIds[k++] = p->Id;
		}
	}
	std::int32_t found = 0;
	for (std::size_t i = 1; i < k; ++i)
		if (RowIds[i] == NpcId && NpcId != 0) found = static_cast<std::int32_t>(i);
	return found;
}

void TPotentialForm::OpenPotential(std::uint8_t shownPartnerNo)
{
	// This first Show resets the state and is hidden again while the position is worked out. The
	// second one is needed because FillList must run with the final Page.
	Show();
	SetVisible(false);
	std::int32_t pos = 0;
	if (shownPartnerNo != 0)
		if (const TFollowNpc *p = PartnerInSlot(PartnerSlotOfNo(shownPartnerNo))) pos = FindPartnerPosition(p->Id);
	std::int32_t row = pos;
	// Positions count the player as 0, five to a page. Position 7 becomes page 2, row 2, and
	// position 10 becomes page 3, row 0.
	if (pos >= 6) Page = pos / 5 + 1, row = pos % 5;
	else if (pos == 5) Page = 2, row = 0;
	else Page = 1;
	Show();
	RowList->ItemIndex = row;
	RowList->MarkedLine = static_cast<std::int16_t>(row);
	SelectRow(row);
}

void TPotentialForm::OpenFromBag(std::uint8_t mode, std::uint8_t shownPartnerNo)
{
	SetItemMode(mode);
	OpenPotential(shownPartnerNo);
	// Set after OpenPotential so that the next Paint leaves the Strengthen button's choice alone
	// for one frame. While it is set, StrengthenClick also does not move on to another kind of
	// item.
	BagUseFlag = 1;
	FrontOnce = 0;
}

// The slot is 0 for the player and also for an invalid position, so the returned pointer has to be
// tested as well. A partner is looked up anew on each call and may be gone, which gives null.
THuman *TPotentialForm::Chosen(std::uint8_t &slot) const
{
	slot = 0;
	if (SelectedPos > 10) return nullptr;
	if (SelectedPos == 0) return Player;
	slot = RowPanels[SelectedPos]->SlotNo;
	return PartnerInSlot(slot);
}

void TPotentialForm::SelectRow(std::int32_t Row)
{
	PetTrainHost *t = PetTrain();
	bool reopen = false;
	if (t->PointSpendingShown()) {
		// A repeated run belongs to the character chosen before, so the selection stays as it is
		// until the run is stopped. An idle point window is closed instead and opened again for
		// the new choice at the end.
		if (t->PointSpendingRuns()) return PotentialNotice("Stop enhance");
		t->HidePointSpending();
		reopen = true;
	}
	ShownPotential = 0;
	RequestBody.clear();
	// Row 2 on page 2 is position 7. A list without a chosen row gives -1, which the next test
	// turns away on page 1.
	const std::int32_t pos = Row + (Page - 1) * 5;
	if (pos < 0 || pos > 10 || Player == nullptr) return;
	// Works on a copy, so clearing the mount and changing the motion do not touch the character on
	// the map.
	const auto prepare = [this](const THuman &source) {
		WindowFigure->CopyFrom(source);
		WindowFigure->RidingFlag = 0;
		WindowFigure->MapObjectCode = -2;
		FigureLift = 0;
	};
	if (pos == 0) {
		// A player wearing an NPC look would show its saved look items instead; the copy keeps
		// its own: no message gives the player a look NPC id or saved look items (5/5 sets
		// only TransformNpcId and keeps body type, figure and colours).
		prepare(*Player);
		WindowFigure->Shown = 1; // shown, even while the player is hidden on the map
		WindowFigure->Motion = 49;
		const std::array<std::int32_t, 5> a = PetAttributes(*Player);
		for (std::size_t i = 0; i < 5; ++i)
			Stats[i] = a[i] - Bonus(Player->Potential);
		ShownPotential = Player->Potential;
	} else {
		const TFollowNpc *p = PartnerInSlot(RowPanels[static_cast<std::size_t>(pos)]->SlotNo);
		if (RowPanels[static_cast<std::size_t>(pos)]->SlotNo == 0 || p == nullptr) return;
		prepare(*p);
		const rNpcRec &rec = FNpc->GetNpcRecord(PartnerNpc(*p));
		const std::int32_t h = WindowFigure->FigureHeight;
		// The lift is added to the drawing height, so a positive value moves the figure down. A
		// figure 120 high with both bytes 0 gets 30; one 100 high with Byte56 at 1 gets -20 and
		// moves up.
		if (rec.Byte56 == 0 && rec.Byte93 == 0 && h > 90) FigureLift = h - 90;
		else if (rec.Byte56 == 0 && rec.Byte93 == 1 && h > 128) FigureLift = h - 128;
		else if (rec.Byte56 == 1) FigureLift = -static_cast<std::int32_t>(std::nearbyint(h * 0.2));
		WindowFigure->Motion = rec.Byte89 != 0 ? 11 : 49;
		std::array<std::int32_t, 5> part {};
		if (PetKindOfNpcId(p->Id) != 0) {
			const PartyHost *host = Party();
			// Each course level is divided by ten before adding, so levels 15 and 17 give 1 + 1 =
			// 2 and not 3.
			const auto f = [host, p](int field) { return host->PetStat(PartnerNpc(*p), field) / 10; };
			// In the order STR, CON, INT, WIS, AGI. STR has two courses, fields 7 and 10, and the
			// others have one each, as in kPetCourses.
			part = { f(7) + f(10), f(9), f(12), f(11), f(8) };
		}
		const std::array<std::int32_t, 5> a = PetAttributes(*p);
		// The share from training is taken out too, so for a trained pet the two printed numbers
		// add up to less than its full attribute.
		for (std::size_t i = 0; i < 5; ++i)
			Stats[i] = a[i] - Bonus(p->Potential) - part[i];
		ShownPotential = p->Potential;
	}
	WindowFigure->FrameNo = 0;
	// Set only after all the early returns, so a row without a partner does not move the
	// selection. The reopening below relies on it, since UsePointClick acts on SelectedPos.
	SelectedPos = static_cast<std::uint8_t>(pos);
	if (reopen) UsePointClick();
}

// Runs the tests in the order of the letters and shows the notice of the first that fails: C is
// caged, M a mercenary, X the highest potential. The player has no partner record, so only X can
// stop the player. A missing partner or an unknown NPC fails without a notice.
bool TPotentialForm::ChosenPasses(std::string_view order) const
{
	if (SelectedPos > 10) return false;
	std::uint8_t s = 0;
	const THuman *who = Chosen(s);
	const TFollowNpc *p = s != 0 ? PartnerInSlot(s) : nullptr;
	if (who == nullptr || (s != 0 && (p == nullptr || !NpcKnown(p->Id)))) return false;
	for (const char c : order) {
		if (c == 'C' && p != nullptr && p->Caged != 0) return PotentialNotice("Cant upgrade pet in cage"), false;
		if (c == 'M' && p != nullptr && Mercenary(*p)) return PotentialNotice("Mercenary can't use"), false;
		if (c == 'X' && who->Potential >= kMaxPotential) return PotentialNotice("Reached max potential"), false;
	}
	return true;
}

int TPotentialForm::UsableSlotOf(std::uint16_t item) const
{
	PartyHost *h = Party();
	// The lock test can show a notice, so it comes after the item and count tests and is asked
	// only for cells that hold this item.
	for (int s = 1; s <= 50 && item != 0; ++s)
		if (h->BagItem(s) == item && h->BagCount(s) > 0 && h->CheckSlotLock(s, true, 0) == 0 && h->CanUseSlot(s)) return s;
	return 0;
}

void TPotentialForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	PartyHost *h = Party();
	// The counts test the locks with their notice: a locked potential item says so while
	// the window is open.
	for (const std::uint8_t m : kCountOrder) {
		int sum = 0;
		for (int s = 1; s <= 50; ++s) {
			// Other items are dropped before the lock test, so that only a locked potential item
			// causes the notice.
			if (h->BagItem(s) != kPotentialItemOfMode[m] || h->BagCount(s) <= 0) continue;
			if (h->CheckSlotLock(s, true, 0) != 0 || !h->CanUseSlot(s)) continue;
			sum += h->BagCount(s);
			// The shown count is capped at 999, and the remaining cells need no look once the cap
			// is reached.
			if (sum >= 1000) {
				sum = 999;
				break;
			}
		}
		ItemCounts[m] = sum;
		ItemIcons[m]->Count = sum;
	}
	// Shown icons close up from the left at 40 pixels apart. With only modes 2 and 1 shown, they
	// stand at 35 and 75.
	std::int32_t x = 35;
	const std::int32_t frame = UiPicIndex("Icon_ImageFrame");
	for (const std::uint8_t m : kCountOrder) {
		THobra_EquipImage *icon = ItemIcons[m];
		// Mode 1 keeps its icon even with a count of 0, while the others vanish when none is
		// usable.
		const bool shown = m == 1 || ItemCounts[m] > 0;
		icon->Visible = shown;
		if (!shown) {
			ItemFrames[m] = -1;
			continue;
		}
		icon->Left = x;
		icon->Top = kIconRowY;
		ItemFrames[m] = frame;
		x += 40;
	}
	// Used up by one frame: the button stays as it was this time and follows the counts again from
	// the next frame.
	if (BagUseFlag != 0) {
		BagUseFlag = 0;
	} else if (RowList->ItemIndex >= 0) {
		for (const std::uint8_t m : kButtonOrder) {
			if (ItemCounts[m] <= 0) continue;
			for (std::size_t b = 0; b < StrengthenButtons.size(); ++b)
				StrengthenButtons[b]->Visible = b == kButtonOfMode[m];
			// Only the first held kind in kButtonOrder counts. Without any item the loop changes
			// nothing and the last button stays.
			break;
		}
	}
	// The form paints its children first; frames, row texts, figure, marks and numbers then go on
	// top of them.
	TJarvo_Form::Paint(Input);
	const TPoint at = GetScreenPos();
	for (const std::uint8_t m : { 2, 1, 3, 4, 5, 6 }) {
		const std::size_t i = m;
		if (ItemFrames[i] == -1) continue;
		const std::int32_t fx = ItemIcons[i]->Left - (m == 1 ? 0 : 3);
		UiDrawPic(ItemFrames[i], at.X + fx, at.Y + kIconRowY);
	}
	// Refreshed on each frame, so a result from the server shows on the copied figure without
	// choosing the row again.
	WindowFigure->Potential = ShownPotential;
	DrawRows();
	if (WindowFigure->Id != 0) h->DrawWindowFigure(*WindowFigure, at.X + 180, at.Y + 380 + FigureLift);
	DrawMarks();
	DrawStats();
}

void TPotentialForm::Draw()
{
	TJarvo_Form::Draw();
	// The player takes one row, so 4 partners still fit on one page, 5 need two and 10 need three.
	PageCount = PartnerCount() / 5 + 1;
	const std::string text = std::to_string(Page) + " / " + std::to_string(PageCount);
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 116, at.Y + 261, 0, 0xFFFFFF, 0, 8 * static_cast<std::int32_t>(text.size()), 16, text);
}

void TPotentialForm::DrawRows()
{
	const auto row = [this](const TZello_MiniPetInfo &panel, const THuman &who) {
		const TPoint at = panel.GetScreenPos();
		const std::int32_t px = at.X + RowTextOffset.X, py = at.Y + RowTextOffset.Y;
		UiTextBox(px, py, 0, 0xFFFFFF, 0, 100, 16, who.Name);
		const std::string level = std::to_string(who.Level);
		// Numbers are right-aligned by allowing 8 pixels for each character: level 7 starts at 119
		// and level 120 at 103.
		UiTextBox(px + 127 - 8 * static_cast<std::int32_t>(level.size()), py, 0, 0xFFFFFF, 0, 100, 16, level);
		const std::string potential = std::to_string(who.Potential) + "/10";
		UiTextBox(px + 190 - 8 * static_cast<std::int32_t>(potential.size()), py, 0, 0xFFFFFF, 0, 100, 16, potential);
	};
	if (Page == 1 && Player != nullptr) {
		row(*RowPanels[0], *Player);
		const TPoint at = RowPanels[0]->GetScreenPos();
		PetTrain()->DrawPlayerHead(at.X + 16, at.Y - 3);
	}
	// Uses the same walk as FillList, so that texts go to the panels it made visible.
	WalkPage(Page, [&](int n, std::uint8_t, const TFollowNpc &p) { row(*RowPanels[static_cast<std::size_t>(n)], p); });
}

void TPotentialForm::DrawMarks()
{
	const TPoint at = GetScreenPos();
	const std::int32_t mark = UiPicIndex("Icon_PotentialMark_1");
	const std::int32_t big = UiPicIndex("PotentialFire1");
	const std::int32_t small = UiPicIndex("PotentialFire2");
	// Returns the current frame and moves the tick on. Twelve ticks give four frames of three
	// draws each, so tick 7 is frame 2 and the large flame is cut from 52. The speed follows the
	// drawing rate.
	const auto step = [this](std::size_t k) {
		const std::uint8_t f = FlameTicks[k];
		FlameTicks[k] = static_cast<std::uint8_t>(f + 1 >= 12 ? 0 : f + 1);
		return static_cast<std::int32_t>(f / 3);
	};
	const std::size_t p = std::min<std::size_t>(ShownPotential, 10);
	for (std::size_t k = 1; k <= p; ++k) {
		const std::int32_t x = at.X + kMarkPoints[k].X, y = at.Y + kMarkPoints[k].Y;
		UiDrawPic(mark, x, y);
		const std::int32_t f = step(k);
		if (big != -1) UiDrawPicPart(big, x + 2, y - 11, 0, 26 * f, 16, 26);
	}
	// The next mark to be won gets the small flame. At potential 10 there is none, and the test
	// also keeps p + 1 within the points and ticks.
	if (p < 10 && small != -1) {
		const std::int32_t x = at.X + kMarkPoints[p + 1].X, y = at.Y + kMarkPoints[p + 1].Y;
		UiDrawPic(mark, x, y);
		const std::int32_t f = step(p + 1);
		UiDrawPicPart(small, x + 7, y + 1, 0, 14 * f, 8, 14);
	}
}

void TPotentialForm::DrawStats()
{
	const TPoint at = GetScreenPos();
	for (std::size_t i = 0; i < 5; ++i) {
		const std::int32_t y = at.Y + 304 + 14 * static_cast<std::int32_t>(i);
		UiTextBox(at.X + 50, y, 0, 0xFFFFFF, 0, 100, 16, std::to_string(Stats[i]));
		UiTextBox(at.X + 76, y, 0, 255, 0, 100, 16, "+" + std::to_string(Bonus(ShownPotential)));
	}
}

// ---- The enhancement.

void TPotentialForm::SetItemMode(std::uint8_t Mode)
{
	ItemMode = Mode;
	if (Mode >= 1 && Mode <= 6) GiveIconItem(*ItemIcons[Mode], kPotentialItemOfMode[Mode]);
}

void TPotentialForm::ItemModeClick(std::uint8_t Mode)
{
	// Tells StrengthenClick to use exactly this kind: if it is missing, the click ends there and
	// does not go on to the next one.
	IconClicked = 1;
	ItemMode = Mode;
	StrengthenClick();
}

// Looks for a usable cell of the current kind and, if there is none, calls itself with the next
// kind in the ring. The choice of character is tested only once an item is found. A mercenary is
// not turned away here but in SendEnhance.
void TPotentialForm::StrengthenClick()
{
	if (std::none_of(StrengthenButtons.begin(), StrengthenButtons.end(), [](const TJarvo_FixedButton *b) { return b->Visible; }))
		return;
	const std::uint16_t item = ItemMode >= 1 && ItemMode <= 6 ? kPotentialItemOfMode[ItemMode] : 0;
	const int slot = UsableSlotOf(item);
	// The kinds are tried from the current one on, back to 34213 at most once.
	if (IconClicked == 0 && BagUseFlag == 0 && slot == 0 && item != 0 && (ItemMode != 3 || CycleDone != 1)) {
		// Mode 3 can be left once per search, and the second arrival there ends it. With nothing
		// in the bag, a start at mode 1 goes through the ring, meets 3 again and stops without a
		// notice.
		if (ItemMode == 3) CycleDone = 1;
		ItemMode = kNextMode[ItemMode];
		StrengthenClick();
		return;
	}
	// Cleared before the tests that can return, so that an unsuccessful click does not affect the
	// next one.
	BagUseFlag = IconClicked = CycleDone = 0;
	PartyHost *h = Party();
	if (slot == 0 || FItem == nullptr || FItem->IndexOfId(h->BagItem(slot)) == 0 || h->BagItem(slot) != item)
		return;
	if (!ChosenPasses("CX")) return;
	std::uint8_t s = 0;
	const THuman *who = Chosen(s);
	// Kept in a member, because the answer to the question may come seconds later and SendEnhance
	// then has to know the cell.
	BagSlot = static_cast<std::uint8_t>(slot);
	// Asks only for a partner at potential 0 whose NPC byte 105 is 0; the player and partners with
	// some potential go straight to sending.
	if (s != 0 && FNpc->GetNpcByte105(static_cast<std::uint16_t>(who->Id)) == 0 && who->Potential == 0) {
		// The question names the first stone whichever stone is used.
		const std::string text = "Potential makes partner #Runtradeable/#R.\rUse " + ItemName(kPotentialItemOfMode[1]) + "?";
		PetTrain()->AskTimed(text, 5000, [this] { SendEnhance(); }, [this] { CancelEnhance(); });
		return;
	}
	SendEnhance();
}

// Repeats the tests of the click, because while the question was open the bag cell, the selection
// or the partner may have changed. The item must still lie in the remembered cell.
void TPotentialForm::SendEnhance()
{
	PartyHost *h = Party();
	const std::uint16_t item = ItemMode >= 1 && ItemMode <= 6 ? kPotentialItemOfMode[ItemMode] : 0;
	if (item == 0 || BagSlot < 1 || BagSlot > 50) return;
	const std::uint16_t held = h->BagItem(BagSlot);
	if (FItem == nullptr || FItem->IndexOfId(held) == 0 || held != item) return;
	if (!ChosenPasses("CMX")) return;
	std::uint8_t s = 0;
	Chosen(s);
	const PetTrainHost *t = PetTrain();
	if (t->PointSpendingShown() && t->PointSpendingRuns()) return PotentialNotice("Stop forging first");
	// The bag slot comes first, then the partner slot with 0 for the player: cell 7 for partner
	// slot 2 is 7, 2. The body has to be filled before Send and is emptied straight after it.
	RequestBody = ByteText({ BagSlot, s });
	h->Send(23, 131, 0);
	RequestBody.clear();
}

void TPotentialForm::CancelEnhance()
{
	// Slot 0 lies outside 1 to 50, so SendEnhance does nothing until another click finds a cell.
	BagSlot = 0;
	RequestBody.clear();
}

void TPotentialForm::RestartFlame()
{
	if (ShownPotential >= 1 && ShownPotential <= 10) FlameTicks[ShownPotential] = 0;
}

void TPotentialForm::HandlePotentialResult(std::string_view Payload)
{
	// Needs four bytes with 1 at index 1; index 2 is the partner slot, 0 for the player, and index
	// 3 the new potential. The byte at index 0 is not looked at.
	if (Payload.size() < 4 || static_cast<std::uint8_t>(Payload[1]) != 1) return;
	const auto s = static_cast<std::uint8_t>(Payload[2]);
	const auto now = static_cast<std::uint8_t>(Payload[3]);
	if (s > 10) return;
	PartyHost *h = Party();
	const auto success = [this, h] {
		h->PlaySound("sound\\SEB0300.wav");
		RestartFlame();
	};
	const auto failure = [] {
		PotentialNotice("Potential failure");
		// The failure sound follows the notice 50 ms later, on the main loop's timer.
		PetTrain()->PlaySoundAfter("sound\\wav1607.wav", 50);
	};
	if (s != 0) {
		TFollowNpc *p = PartnerInSlot(s);
		if (p == nullptr) return;
		const std::uint8_t old = p->Potential;
		p->Potential = now;
		// The display changes only if this partner is the chosen one, but the partner's own value
		// is stored in either case. It has to change before success(), because RestartFlame goes
		// by ShownPotential.
		if (SelectedPos >= 1 && SelectedPos <= 10 && RowPanels[SelectedPos]->SlotNo == s) ShownPotential = now;
		if (now > old) success();
		else if (now > 0) failure();
		return;
	}
	if (Player == nullptr) return;
	const std::uint8_t old = Player->Potential;
	Player->Potential = now;
	// With a partner chosen, the player's value is stored without sound, notice or change of
	// display.
	if (SelectedPos != 0) return;
	ShownPotential = now;
	if (now > old) success();
	else failure();
}

void TPotentialForm::UsePointClick()
{
	// A mercenary is reported before a cage here. Slot 0 opens the point window for the player;
	// SelectRow also comes through here when it reopens that window.
	if (!ChosenPasses("MCX")) return;
	std::uint8_t s = 0;
	Chosen(s);
	PetTrain()->OpenPointSpending(s, 2);
}

} // namespace orvel
