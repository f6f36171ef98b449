// The partner menus.
#include "features/party/PartnerMenus.h"

#include <algorithm>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/party/TeamHost.h"
#include "features/party/TeamWindow.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// Builds the partner boxes on one shared base and turns their clicks into a message kind and sub
// number for Team()->Send. Since only those two numbers are passed, a handler first stores the
// values a message needs in PendingPartnerId or Wenki_TeamForm. The list leads to the command
// menu: a row gives a partner number, the number gives a slot, and ShowFor fills the menu for that
// slot. The menu's other entry, ShowOffer, puts a question in the same prompt.
THobra_FNpcTeamMenu *Hobra_FNpcTeamMenu = nullptr;
THobra_FNpcManageMenu *Hobra_FNpcManageMenu = nullptr;
THobra_EditNameMenu *Hobra_EditNameMenu = nullptr;
THobra_GoFightNpcMenu *Hobra_GoFightNpcMenu = nullptr;
THobra_RidingMenu *Hobra_RidingMenu = nullptr;
THobra_GarrisonMenu *Hobra_GarrisonMenu = nullptr;
std::uint32_t PendingPartnerId = 0;

namespace {

// "要對" and "做什麼指示?" in Big5.
constexpr std::string_view kPromptHead = "\xAD\x6E\xB9\xEF", kPromptTail = "\xB0\xB5\xA4\xB0\xBB\xF2\xAB\xFC\xA5\xDC?";

void MenuSend(std::uint8_t kind, std::uint8_t sub)
{
	Team()->Send(kind, sub);
}

// The partner stays owned by Player; callers only borrow the pointer. Null covers a missing
// player, a slot outside 1..10 and an empty slot, but the partner's id is not tested.
TFollowNpc *LocalPartner(std::uint8_t slot)
{
	if (Player == nullptr || slot < 1 || slot > 10) return nullptr;
	return Player->PartnerSlot[slot].get();
}

} // namespace

// The head takes 4 bytes, which leaves 17 for the name within 21. The tail is 11 bytes, so the
// whole reaches 32 at most and the full question still fits after a long name.
std::string PartnerCommandPrompt(std::string_view name)
{
	return CutBig5Bytes(CutBig5Bytes(std::string(kPromptHead) + std::string(name), 21) + std::string(kPromptTail), 32);
}

// Boxes start hidden, so creating one has no visible effect until something calls Show.
TPartnerMenuForm::TPartnerMenuForm(
    TJarvo_GrBasic *AParent, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
    : TJarvo_Form(AParent)
{
	Setup("form_module", left, top, width, height, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	PixelHitTest = false;
	Visible = false;
}

// At x = 10 the 160 wide editor leaves a margin of 10 on both sides of a 180 wide box. Text that
// the user must not change needs ReadOnly set by the caller.
TJarvo_Editor *TPartnerMenuForm::MenuEditor(std::int32_t x, std::int32_t y, std::string_view text)
{
	auto *e = new TJarvo_Editor(this);
	e->Setup("editorBG", x, y, 160, 20, true, 0, 0, 50, 20);
	e->SetFontColor(0xFFFFFF);
	e->SetText(text);
	return e;
}

TJarvo_Button *TPartnerMenuForm::MenuButton(std::int32_t x, std::int32_t y, std::string_view caption)
{
	auto *b = new TJarvo_Button(this);
	b->Setup("btn_module_1", x, y, 50, 20, true, 0, 0, 70, 25);
	b->SetCaption(caption);
	return b;
}

THobra_FNpcTeamMenu::THobra_FNpcTeamMenu(TJarvo_GrBasic *AParent)
    : TPartnerMenuForm(AParent, 400 - 90, 300 - 55, 180, 110)
{
	ClassText = "THobra_FNpcTeamMenu";
	Prompt = MenuEditor(10, 40, "");
	Prompt->ReadOnly = true;
	// Join and Leave share one position, as do Play and Fight, so at most one of each pair may be
	// visible at a time.
	JoinButton = MenuButton(10, 70, "Join");
	LeaveButton = MenuButton(10, 70, "Leave");
	PlayButton = MenuButton(65, 70, "Play");
	FightButton = MenuButton(65, 70, "Fight");
	NoButton = MenuButton(120, 70, "No");
	LeaveButton->Visible = PlayButton->Visible = FightButton->Visible = false;
	// "Join" would ask for 15/1, which the send builder does not build.
	JoinButton->OnMouseUp = [this] { Close(); };
	LeaveButton->OnMouseUp = [this] {
		Close();
		// The slot must be in the team form before MenuSend, which carries no partner itself.
		if (Wenki_TeamForm != nullptr) Wenki_TeamForm->SendPartnerSlot = PartnerSlot;
		MenuSend(15, 2);
	};
	PlayButton->OnMouseUp = [this] {
		// Both copies of the id are written before 19/1 is requested.
		PendingPartnerId = PartnerNpc;
		if (Wenki_TeamForm != nullptr) Wenki_TeamForm->SendPartnerId = PartnerNpc;
		MenuSend(19, 1);
		Close();
	};
	FightButton->OnMouseUp = [this] {
		MenuSend(19, 2);
		Close();
	};
	NoButton->OnMouseUp = [this] { Close(); };
}

// Shown is reset here and not by Hide, so the menu's own handlers close through this method.
void THobra_FNpcTeamMenu::Close()
{
	Hide();
	Shown = 0;
}

// An empty slot returns before anything changes, so a menu already open keeps its partner.
void THobra_FNpcTeamMenu::ShowFor(std::uint8_t Slot)
{
	const TFollowNpc *p = LocalPartner(Slot);
	if (p == nullptr) return;
	Mode = 0;
	PartnerNpc = p->Id;
	PartnerSlot = Slot;
	JoinButton->Visible = false;
	LeaveButton->Visible = true;
	// Player cannot be null here, because LocalPartner gives null without one. The active partner
	// gets Fight (19/2), the others Play (19/1).
	const bool active = Slot == Player->ActivePartner;
	PlayButton->Visible = !active;
	FightButton->Visible = active;
	Prompt->SetText(PartnerCommandPrompt(p->Name));
	Show();
	Shown = 1;
}

void THobra_FNpcTeamMenu::ShowOffer(std::int32_t mapNpcSlot, std::string question)
{
	OfferSlot = mapNpcSlot;
	Prompt->SetText(question);
	JoinButton->Visible = LeaveButton->Visible = false;
	// Stays 1 until ShowFor puts the menu back to partner commands.
	Mode = 1;
	Show();
}

// Nothing in the game shows the list, the rename box, the withdraw box or the garrison box
// (searched every use of the four windows: their creation, and the list's refresh after
// partner changes); the command menu is reached from the list and from an NPC's offer.
THobra_FNpcManageMenu::THobra_FNpcManageMenu(TJarvo_GrBasic *AParent)
    : TPartnerMenuForm(AParent, 290, 60, 140, 160)
{
	ClassText = "THobra_FNpcManageMenu";
	List = new TJarvo_SelectText(this);
	List->Setup("", 5, 25, 130, 100);
	List->OnClick = [this](std::int32_t index) { SelectPartner(index); };
	TJarvo_Button *off = MenuButton(10, 130, "Turn off");
	// Centres the button: 140 / 2 - 50 / 2 = 45.
	off->Left = Width / 2 - off->Width / 2;
	off->OnMouseUp = [this] { Hide(); };
}

// Rows are added in order of partner number, which SelectPartner depends on when it reads row 0 as
// number 1.
void THobra_FNpcManageMenu::Refresh()
{
	List->Clear();
	if (Player == nullptr) return;
	for (std::uint8_t n = 1; n <= std::min<std::uint8_t>(Player->PartnerCount, 10); ++n) {
		const std::uint8_t slot = Player->PartnerSlotByNo(n);
		const TFollowNpc *p = LocalPartner(slot);
		if (p == nullptr) continue;
		std::string line = p->Name;
		// The mark takes 6 bytes, so a name of up to 17 bytes keeps it whole within 23.
		if (slot == Player->ActivePartner) line = CutBig5Bytes(line + "(Play)", 23);
		List->AddItem(line);
	}
}

// The list closes before the slot lookup, so it is gone even when the number has no slot.
void THobra_FNpcManageMenu::SelectPartner(std::int32_t Index)
{
	if (Player == nullptr || Index < 0 || Index > Player->PartnerCount - 1) return;
	Hide();
	const std::uint8_t slot = Player->PartnerSlotByNo(static_cast<std::uint8_t>(Index + 1));
	if (slot != 0 && Hobra_FNpcTeamMenu != nullptr) Hobra_FNpcTeamMenu->ShowFor(slot);
}

THobra_EditNameMenu::THobra_EditNameMenu(TJarvo_GrBasic *AParent)
    : TPartnerMenuForm(AParent, 320, 360, 180, 110)
{
	ClassText = "THobra_EditNameMenu";
	MenuEditor(10, 20, "Convenient to be annonymous nowadays")->ReadOnly = true;
	Input = MenuEditor(10, 45, "");
	MenuButton(30, 70, "Ok")->OnMouseUp = [this] { OkClick(); };
}

void THobra_EditNameMenu::OkClick()
{
	// An empty name, or the one last submitted, sends nothing and leaves the box open. LastName
	// outlives Hide, so this also holds the next time the box is shown.
	if (Input->Text.empty() || Input->Text == LastName) return;
	LastName = Input->Text;
	// The send builder fills 18/1 from the social window, not from this box.
	MenuSend(18, 1);
	Hide();
}

// FirstClick is virtual and runs at click time, when the derived box is complete, so each box
// supplies its own action.
TPartnerConfirmMenu::TPartnerConfirmMenu(TJarvo_GrBasic *AParent, std::string_view text, std::string_view first)
    : TPartnerMenuForm(AParent, 0, 60, 180, 110)
{
	MenuEditor(10, 40, text)->ReadOnly = true;
	MenuButton(10, 70, first)->OnMouseUp = [this] { FirstClick(); };
	MenuButton(75, 70, "Cancel")->OnMouseUp = [this] { Hide(); };
}

THobra_GoFightNpcMenu::THobra_GoFightNpcMenu(TJarvo_GrBasic *AParent)
    : TPartnerConfirmMenu(AParent, "Withdraw active NPC?", "Engage")
{
	ClassText = "THobra_GoFightNpcMenu";
}

void THobra_GoFightNpcMenu::FirstClick()
{
	MenuSend(19, 2);
	Hide();
}

THobra_RidingMenu::THobra_RidingMenu(TJarvo_GrBasic *AParent)
    : TPartnerConfirmMenu(AParent, "Ride a horse", "Mounting")
{
	ClassText = "THobra_RidingMenu";
	// Replaces the base position (0, 60) with one centred on (400, 300): 400 - 90 = 310 and 300 -
	// 55 = 245.
	Left = 400 - Width / 2;
	Top = 300 - Height / 2;
}

// PartnerSlot is not read here; only the numbers 15 and 4 are passed on.
void THobra_RidingMenu::FirstClick()
{
	MenuSend(15, 4);
	Hide();
}

THobra_GarrisonMenu::THobra_GarrisonMenu(TJarvo_GrBasic *AParent)
    : TPartnerConfirmMenu(AParent, "Take stored NPC back?", "Settle")
{
	ClassText = "THobra_GarrisonMenu";
}

// "Settle" would ask for 17/2, which the send builder does not build.
void THobra_GarrisonMenu::FirstClick() { Hide(); }

} // namespace orvel
