// The mercenary hiring window, its panels and pop-up, and the siege weapon window.
#include "features/guild/OrgHireMercenaryForm.h"

#include <algorithm>
#include <cstdlib>

#include "features/guild/GuildHost.h"
#include "features/guild/GuildWindowParts.h"
#include "actors/Kestu_Human.h"
#include "features/guild/Hobra_Organ.h"
#include "gfx/Kilpa_texmgr.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Hires two kinds of mercenaries for the guild and shows their prices, totals and details. Typed
// amounts pass through NormalizeAmounts into Amounts; Hire checks right, amount, limits and
// resources and then asks the player, and ConfirmHire checks again before it sends. PendingKind
// carries the chosen kind from the question to the answer, and Request holds the bytes while the
// send runs. Each panel draws its own pop-up when the form's Paint has marked it as pointed at.
// The siege weapon window at the end refuses to open and shows a notice instead.
TOrgHireMercenaryForm *OrgHireMercenaryForm = nullptr;
TOrgMakeWpnForm *OrgMakeWpnForm = nullptr;

namespace {

constexpr TColor kHireWhite = 0xFFFFFF, kHireYellow = 0x00FFFF, kHireRed = 0x0000FF;
// The distance between the two kinds' rows. Panels, fields, buttons and the pop-up's height all
// use it, so they move together.
constexpr std::int32_t kPanelStep = 118;

TJarvo_Editor *AmountField(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y)
{
	auto *e = Make<TJarvo_Editor>(parent);
	e->Setup({}, x, y, 36, 13);
	e->SetFontColor(kHireWhite);
	e->SetAlignment(2);
	e->CharFilter = 1;
	e->SetMaxLength(4);
	e->SetText("0");
	// No picture: the field is hit by its rectangle, or no click would reach it.
	HitByRectWithoutPicture(*e);
	return e;
}

void HireNotice(std::string_view text, std::int32_t ms)
{
	if (GuildHost *h = GuildWindowHost()) h->Notice(text, ms);
}

// A resource icon not yet in the cache is loaded from the archives and looked up again.
std::int32_t IconPicture(std::string_view name)
{
	std::int32_t index = UiPicIndex(name);
	// A negative index means the picture was not found, and it is also what the caller gets if
	// loading does not help.
	if (index >= 0) return index;
	if (TJarvo_CachePicDB *cache = GetPicCache()) {
		cache->LoadPicFromArchives(name, 0, 0, true);
		index = cache->GetPicIndex(name);
	}
	return index;
}

int Digits(std::int32_t v) { return static_cast<int>(std::to_string(v).size()); }

} // namespace

TDrobi_PopNpcInfoForm::TDrobi_PopNpcInfoForm()
{
	ClassText = "TDrobi_PopNpcInfoForm";
	Setup("panel4", 0, 0, 150, 28, true, 0, 0, 50, 50);
	SetBorder(15, 15, 15, 15);
	Visible = false;
}

void TDrobi_PopNpcInfoForm::FillInfo()
{
	Lines.clear();
	ExtraRows = 0;
	GuildHost *h = GuildWindowHost();
	const std::uint16_t npc = kMercenaryKinds[Kind].Npc;
	const GuildHost::MercNpc r = h != nullptr ? h->MercNpcRecord(npc) : GuildHost::MercNpc {};
	// The cut counts the opening bracket, so ten letters of the name remain: "Stonethrower"
	// becomes "[Stonethrow]".
	Lines.push_back(("[" + r.Name).substr(0, 11) + "]");
	Lines.push_back("Grade: " + std::to_string(r.Grade));
	Lines.push_back("Max HP:" + std::to_string(r.MaxHp));
	Lines.push_back("Max SP:" + std::to_string(r.MaxSp));
	static constexpr const char *kStats[5] = { "STR:", "CON:", "INT:", "WIS:", "AGI:" };
	for (std::size_t i = 0; i < 5; ++i)
		Lines.push_back(kStats[i] + std::to_string(r.Stats[i]));
	Lines.push_back("POW Energy:");
	Lines.push_back(npc == 17927 ? "Structure Damage: 2. Can pretrify enemies." : "Structure Damage: 4. Long attack range.");
	const auto last = static_cast<std::int32_t>(Lines.back().size());
	// Room for the last line when it wraps, counted at 16 characters a row and rounded up. The
	// text with "Long attack range." has 39 characters, so 39 / 16 gives 2 and the remainder makes
	// it 3.
	if (last > 16) ExtraRows = last / 16 + (last % 16 != 0 ? 1 : 0);
	Visible = true;
}

void TDrobi_PopNpcInfoForm::Place(std::int32_t FormRight, std::int32_t FormTop)
{
	// Needs the lines of FillInfo, so that must run first. Eleven lines and three extra rows give
	// 14 * 20 + 8 = 288 pixels.
	Height = (static_cast<std::int32_t>(Lines.size()) + ExtraRows) * 20 + 8;
	Width = 150;
	Left = FormRight + 3;
	Top = FormTop + 67 + kPanelStep * (Kind - 1);
	// Keeps the pop-up inside 800 by 600: a form ending at 700 would put it at 703 to 853, so it
	// moves back to 650.
	if (Left + Width > 800) Left = 800 - Width;
	if (Top + Height > 600) Top = 600 - Height;
}

void TDrobi_PopNpcInfoForm::Draw()
{
	UiFillRectAlpha(MainSurface(), Left, Top, Width, Height, 0xE09C66, 150);
	TJarvo_Form::Draw();
	for (std::size_t i = 0; i < Lines.size(); ++i)
		UiTextBox(Left + 10, Top + 10 + 20 * static_cast<std::int32_t>(i), 2, kHireYellow, 0, 130, 20, Lines[i]);
}

TDrobi_HireNPCInfo::TDrobi_HireNPCInfo(TJarvo_GrBasic *Parent, std::uint8_t AKind)
    : TJarvo_Component(Parent)
    , Kind(AKind)
    , Figure(std::make_unique<THuman>(-2))
{
	for (int i = 1; i <= 3; ++i)
		IconPics[static_cast<std::size_t>(i)] = IconPicture("Icon_OrgSrc_" + std::to_string(i));
	// The pop-up picks its record and its height by the same kind as the panel.
	Popup.Kind = AKind;
}

// Defined here, where THuman is a complete type, as the unique_ptr needs that to delete the
// figure.
TDrobi_HireNPCInfo::~TDrobi_HireNPCInfo() = default;

void TDrobi_HireNPCInfo::Draw()
{
	const TPoint at = GetScreenPos();
	for (int i = 1; i <= 3; ++i)
		UiDrawPic(IconPics[static_cast<std::size_t>(i)], at.X + 2 + 47 * (i - 1), at.Y + 36);
	// The table of kinds is read below with Kind as its index, so other values stop after the
	// icons.
	if (Kind != 1 && Kind != 2) return;
	GuildHost *h = GuildWindowHost();
	if (h == nullptr) return;
	h->DrawMercFigure(*Figure, kMercenaryKinds[Kind].Npc, at.X + 15, at.Y - 5);
	UiTextBox(at.X + 33, at.Y + 7, 0, kHireWhite, 0, 80, 16, h->MercNpcRecord(kMercenaryKinds[Kind].Npc).Name);
	for (int i = 1; i <= 3; ++i)
		h->DrawNumber(0, at.X + 2 + 18 * i + 29 * (i - 1), at.Y + 39, kMercenaryKinds[Kind].Price[static_cast<std::size_t>(i - 1)]);
	if (!Pointed) {
		Popup.Visible = false;
		return;
	}
	// Filled anew on each draw while pointed at, and before Place, which takes the height from the
	// number of lines.
	Popup.FillInfo();
	if (Parent != nullptr) Popup.Place(Parent->Left + Parent->Width, Parent->Top);
	Popup.Draw();
}

TOrgHireMercenaryForm::TOrgHireMercenaryForm()
{
	ClassText = "TOrgHireMercenaryForm";
	Setup("Form_HireMerc", 150, 60, 206, 481);
	Visible = false;
	for (std::uint8_t k = 1; k <= 2; ++k) {
		const std::int32_t d = kPanelStep * (k - 1);
		auto *panel = new TDrobi_HireNPCInfo(this, k);
		// The size 153 by 53 is repeated in the pointer test of Paint and must be changed there
		// too.
		panel->Setup({}, 29, 67 + d, 153, 53);
		InfoPanels[k] = panel;
		AmountEdits[k] = AmountField(this, 81, 126 + d);
		AmountEdits[k]->OnChange = [this] { NormalizeAmounts(); };
		HireButtons[k] = GuildButton(this, "Btn_Hire", 78, 145 + d, 56, 21, k);
		HireButtons[k]->OnMouseUp = [this, k] { Hire(k); };
	}
	GuildButton(this, "Btn_Close_S_1", 184, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "Btn_Close_1", 60, 452, 88, 25)->OnMouseUp = [this] { Hide(); };
}

TOrgHireMercenaryForm::~TOrgHireMercenaryForm()
{
	if (OrgHireMercenaryForm == this) OrgHireMercenaryForm = nullptr;
}

bool TOrgHireMercenaryForm::HasMercRight() const
{
	if (Hobra_OrganManage == nullptr) return false;
	const int own = Hobra_OrganManage->GetOwnMemberIndex();
	// Index 0 means the player is not among the members, so it is refused before the member table
	// is read.
	return own != 0 && GuildMembers[static_cast<std::size_t>(own)].Permissions[7] != 0;
}

std::int32_t TOrgHireMercenaryForm::FieldNumber(std::uint8_t Kind) const
{
	const TJarvo_Editor *e = AmountEdits[Kind];
	// A text that does not start with a number gives 0, the same as an empty field.
	return e != nullptr && !e->Text.empty() ? std::atoi(e->Text.c_str()) : 0;
}

void TOrgHireMercenaryForm::ClearAmounts(std::uint8_t Kind)
{
	for (std::uint8_t k = 1; k <= 2; ++k) {
		// Kind 0 clears both fields, 1 or 2 just its own.
		if (Kind != 0 && Kind != k) continue;
		AmountEdits[k]->SetText("0");
		Amounts[k] = 0;
	}
}

void TOrgHireMercenaryForm::Show()
{
	ClearAmounts(0);
	TJarvo_FixedForm::Show();
	if (GuildHost *h = GuildWindowHost()) h->Send(kGuildKind, 20);
	const bool allowed = HasMercRight();
	for (std::uint8_t k = 1; k <= 2; ++k)
		AmountEdits[k]->ReadOnly = !allowed;
}

void TOrgHireMercenaryForm::NormalizeAmounts()
{
	for (std::uint8_t k = 1; k <= 2; ++k) {
		// Both fields are capped and rewritten on any change, so an emptied field returns to "0"
		// and Amounts agrees with the text.
		const std::int32_t n = std::min(FieldNumber(k), kMaxMercenaries);
		Amounts[k] = static_cast<std::uint16_t>(n);
		AmountEdits[k]->SetText(std::to_string(n));
	}
}

bool TOrgHireMercenaryForm::CanHire(std::uint8_t Kind)
{
	// Works on Amounts, not on the text, and shows its own notice for the first check that fails.
	const std::int32_t amount = Amounts[Kind];
	if (amount > kMaxMercenaries) {
		HireNotice("Max number reached", 1500);
		return false;
	}
	const std::int32_t hired = Hobra_OrganManage != nullptr ? Hobra_OrganManage->MercTotals[Kind] : 0;
	if (amount + hired > kMaxMercenaries) {
		HireNotice("Total number is above max", 1500);
		return false;
	}
	GuildHost *h = GuildWindowHost();
	const std::array<std::int32_t, 3> have = h != nullptr ? h->SiegeResources() : std::array<std::int32_t, 3> {};
	for (std::size_t i = 0; i < 3; ++i)
		if (amount > have[i] / kMercenaryKinds[Kind].Price[i]) {
			HireNotice("Low resource", 1000);
			return false;
		}
	return true;
}

bool TOrgHireMercenaryForm::CanAfford(std::uint8_t Kind, std::int32_t Amount) const
{
	if (Kind != 1 && Kind != 2) return false;
	if (Amount == 0) return true;
	GuildHost *h = GuildWindowHost();
	const std::array<std::int32_t, 3> have = h != nullptr ? h->SiegeResources() : std::array<std::int32_t, 3> {};
	for (std::size_t i = 0; i < 3; ++i)
		if (static_cast<std::int64_t>(Amount) * kMercenaryKinds[Kind].Price[i] > have[i]) return false;
	return true;
}

void TOrgHireMercenaryForm::Hire(std::uint8_t Kind)
{
	if (Kind != 1 && Kind != 2) return;
	if (!HasMercRight()) return HireNotice("Mercenaries permission required", 1000);
	if (FieldNumber(Kind) <= 0) return HireNotice("Enter amount", 1000);
	if (!CanHire(Kind)) return;
	// Set before the question is asked, because the answer arrives through ConfirmHire, which has
	// no parameter.
	PendingKind = Kind;
	GuildHost *h = GuildWindowHost();
	if (h == nullptr) return;
	GuildQuestion q;
	q.Text = "Resources can't be restored after hiring. Sure?";
	q.OnOk = [this] { ConfirmHire(); };
	q.OnCancel = [this] { CancelHire(); };
	h->Ask(std::move(q));
}

void TOrgHireMercenaryForm::ConfirmHire()
{
	Request.clear();
	const std::uint8_t kind = PendingKind;
	// Right, amount and resources are tested again, since they may have changed while the question
	// was open.
	if (!HasMercRight() || (kind != 1 && kind != 2)) return;
	Amounts[kind] = static_cast<std::uint16_t>(std::min(FieldNumber(kind), kMaxMercenaries));
	if (!CanAfford(kind, Amounts[kind])) return;
	// The kind, then the amount with its low byte first: five of kind 2 give 02 05 00. It must be
	// filled before Send, which is given only the request's kind and number.
	Request = { static_cast<char>(kind), static_cast<char>(Amounts[kind] & 0xFF), static_cast<char>(Amounts[kind] >> 8) };
	if (GuildHost *h = GuildWindowHost()) h->Send(kGuildKind, 21);
	ClearAmounts(kind);
	PendingKind = 0;
	Request.clear();
}

void TOrgHireMercenaryForm::Paint(TJarvo_HInputDevice &Input)
{
	const TPoint p = Input.GetMousePos();
	for (TDrobi_HireNPCInfo *panel : InfoPanels)
		if (panel != nullptr) {
			const TPoint at = panel->GetScreenPos();
			// Right and bottom edges are excluded, and a hidden form points at nothing. The flags
			// are set before the base class paints, so the panels draw with the current pointer
			// position.
			panel->Pointed = Visible && p.X >= at.X && p.X < at.X + 153 && p.Y >= at.Y && p.Y < at.Y + 53;
		}
	TJarvo_FixedForm::Paint(Input);
}

void TOrgHireMercenaryForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const std::int32_t X = Left, Y = Top;
	GuildHost *h = GuildWindowHost();
	if (h == nullptr || Hobra_OrganManage == nullptr) return;
	for (int k = 1; k <= 2; ++k)
		UiTextLine(X + 59 + 53 * (k - 1), Y + 330, 2, kHireWhite, 0,
		    "x" + std::to_string(Hobra_OrganManage->MercTotals[static_cast<std::size_t>(k)]));
	const std::array<std::int32_t, 3> have = h->SiegeResources();
	// The costs start behind the longest stock so that they line up: with 1200, 85 and 30000 the
	// longest has 5 digits, and the offset is 6 * 5 + 5 = 35.
	const std::int32_t w = 6 * std::max({ Digits(have[0]), Digits(have[1]), Digits(have[2]) }) + 5;
	const bool entered = FieldNumber(1) > 0 || FieldNumber(2) > 0;
	for (std::size_t i = 0; i < 3; ++i) {
		const std::int32_t row = Y + 371 + 22 * static_cast<std::int32_t>(i);
		h->DrawNumber(0, X + 62, row, have[i]);
		if (!entered) continue;
		// One cost for both kinds together, taken from the fields as they stand.
		const std::int32_t cost
		    = FieldNumber(1) * kMercenaryKinds[1].Price[i] + FieldNumber(2) * kMercenaryKinds[2].Price[i];
		UiTextLine(X + 62 + w, row, 0, kHireRed, 0, "-");
		h->DrawNumber(1, X + 62 + w + 5, row, cost);
	}
}

TOrgMakeWpnForm::TOrgMakeWpnForm()
{
	ClassText = "TOrgMakeWpnForm";
	Setup("Form_OrgMakeWpn", 200, 100, 206, 300);
	Visible = false;
	AmountEdit = AmountField(this, 81, 126);
}

TOrgMakeWpnForm::~TOrgMakeWpnForm()
{
	if (OrgMakeWpnForm == this) OrgMakeWpnForm = nullptr;
}

void TOrgMakeWpnForm::Show()
{
	AmountEdit->SetText("0");
	HireNotice("Closed this week", 1000);
	// The base class's Show is not called, so the window stays closed and the notice is all the
	// player gets.
	Hide();
}

} // namespace orvel
