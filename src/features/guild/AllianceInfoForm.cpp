// The alliance page window.
#include "features/guild/AllianceInfoForm.h"

#include <algorithm>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/guild/GuildHost.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/SocialHost.h"
#include "net/BodyReader.h"
#include "platform/TextCodec.h"
#include "rules/EquipChecks.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps a small table of stronghold records by guild and draws the alliance page from it together
// with the guild manager's ally list. Server messages change the table, and an update takes effect
// only for a guild that AddStronghold has already entered. On each visible frame Draw first lets
// UpdateButtons set the buttons, then fills the panels and leaves behind the names, stronghold
// numbers and enter flags. Paint, UpdateButtons and the enter click read those leftovers, so panel
// k must mean the same guild in all of them.
TAllianceInfoForm *AllianceInfoForm = nullptr;

namespace {

constexpr std::uint8_t kAllyGuildKind = 39, kGoStrongholdSub = 57, kLeaveStrongholdSub = 58;
constexpr TColor kAllyTextWhite = 0xFFFFFF;
// Panel k starts at 190 + 165 * (k - 1) below the window's top: 190 for the first and 355 for the
// second.
constexpr std::int32_t kPanelTop = 190, kPanelStep = 165;

void AllyNotice(std::string_view text, std::int32_t ms)
{
	if (SocialHost *host = GetSocialHost()) host->Notice(text, ms);
}

void AllyText(std::int32_t x, std::int32_t y, std::string_view text)
{
	UiTextBox(x, y, 0, kAllyTextWhite, 0, 176, 16, text);
}

// Draws nothing when the guild is not in the manager's table or has no emblem, so callers need not
// check first.
void DrawGuildEmblemAt(std::uint32_t guildId, std::int32_t x, std::int32_t y)
{
	THobra_OrganManage *m = Hobra_OrganManage;
	if (m == nullptr) return;
	const std::int32_t index = m->IndexOfGuild(static_cast<std::int32_t>(guildId));
	if (index < 0 || !m->HasGuildEmblem(index)) return;
	if (const rGuildRec *rec = m->GetGuild(index)) DrawEmblem(rec->Emblem, x, y);
}

// The count comes from the manager's host; without a manager or host it is 0, which leaves the
// totals in Draw usable.
std::int32_t GuildVillages(std::uint32_t guildId)
{
	GuildHost *h = Hobra_OrganManage != nullptr ? Hobra_OrganManage->Host() : nullptr;
	return h != nullptr ? h->CountGuildVillages(guildId) : 0;
}

bool PlayerLeadsGuild() { return Hobra_OrganManage != nullptr && Hobra_OrganManage->IsGuildLeader(); }

} // namespace

// Builds the controls once and leaves the window hidden. Arrays of paired controls use indexes 1
// and 2 to match the panel numbers, so index 0 stays null and must not be dereferenced. The first
// window built becomes the global one.
TAllianceInfoForm::TAllianceInfoForm()
{
	ClassText = "TAllianceInfoForm";
	Setup("Form_Alliance", (ScreenWidth - 334) / 2, (ScreenHeight - 538) / 2, 334, 538);
	Visible = false;
	PixelHitTest = false;
	GuildButton(this, "Btn_Close_s_1", 312, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "Btn_Close_1", 127, 510, 88, 25)->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "btn_friend_tab", 110, 13, 86, 31)->OnMouseUp = [this] { TabClick(-1); };
	GuildButton(this, "btn_Army_tab", 161, 13, 86, 31)->OnMouseUp = [this] { TabClick(0); };
	GuildButton(this, "btn_Action_tab_2", 210, 13, 86, 31)->OnMouseUp = [this] { TabClick(-2); };
	constexpr const char *kSubTabs[] { "", "Btn_ArmyGrounpinfo_1", "Btn_ArmyGrounpHum_1", "Btn_Emblem_1",
		"Btn_OrgNotice", "Icon_alliance", "Icon_OrgBattle" };
	for (std::int32_t p = 1; p <= 6; ++p) {
		TJarvo_FixedButton *b = GuildButton(this, kSubTabs[p], 16 + 44 * (p - 1), 52, p == 6 ? 49 : 44, 22);
		b->Visible = false;
		// Page 5 is this window itself, so its tab gets no handler; the other tabs go through
		// TabClick, which hides this window and opens the social one.
		if (p != 5) b->OnMouseDown = [this, p] { TabClick(p); };
		SubTabs[static_cast<std::size_t>(p)] = b;
	}
	DissolveButton = GuildButton(this, "Icon_DisAlliance1", 31, 160, 88, 25);
	DissolveButton->OnMouseUp = [this] { DissolveClick(); };
	for (std::int32_t k = 1; k <= 2; ++k) {
		const std::int32_t y = k == 1 ? 290 : 460;
		auto &alliance = AllianceButtons[static_cast<std::size_t>(k)];
		alliance = GuildButton(this, "Icon_Alliance1", 73, y, 88, 25);
		alliance->OnMouseUp = [this] { AllianceClick(); };
		auto &enter = StrongholdButtons[static_cast<std::size_t>(k)];
		enter = GuildButton(this, "Icon_GoinPlace", 181, y, 88, 25);
		enter->OnMouseUp = [this, k] { EnterStrongholdClick(k); };
		enter->Visible = false;
		auto &mail = MailIcons[static_cast<std::size_t>(k)];
		mail = Make<TJarvo_panel>(this);
		mail->Setup("icon_mail_1", 93, k == 1 ? 270 : 433, 20, 15);
		mail->HoverHighlight = false;
		// The tag carries the panel number to the shared click handler, which takes it as a
		// position in the ally list counted from 1.
		mail->Tag = k;
		mail->OnMouseUpTag = [this](std::int32_t tag) { MailClick(tag); };
		mail->Visible = false;
	}
	ResetStrongholds();
	if (AllianceInfoForm == nullptr) AllianceInfoForm = this;
}

// Clears the global only if it points at this object, so destroying a second window leaves the
// first one registered.
TAllianceInfoForm::~TAllianceInfoForm()
{
	if (AllianceInfoForm == this) AllianceInfoForm = nullptr;
}

// The constructor hides the sub tabs, so they are turned on here; tab 5 alone is held down to mark
// the current page.
void TAllianceInfoForm::Show()
{
	TJarvo_FixedForm::Show();
	for (std::int32_t p = 1; p <= 6; ++p) {
		TJarvo_FixedButton *b = SubTabs[static_cast<std::size_t>(p)];
		b->Visible = true;
		b->Pressed = b->Sticky = p == 5;
	}
}

// Swaps this window for the social window at the same position. GuildPage -1 opens the friend tab,
// -2 the emote page, 0 the guild tab as it stands, and 1 or more that page of the guild tab.
// Without a social window this one is still hidden.
void TAllianceInfoForm::TabClick(std::int32_t GuildPage)
{
	Hide();
	TJarvo_EmotiomForm *social = Jarvo_EmotiomForm;
	if (social == nullptr) return;
	social->Left = Left;
	social->Top = Top;
	social->Show();
	if (GuildPage == -1)
		social->OpenFriendTab();
	else if (GuildPage == -2)
		social->OpenEmotePage();
	else {
		social->OpenGuildPage();
		if (GuildPage >= 1) social->ShowGuildPage(static_cast<std::uint8_t>(GuildPage));
	}
}

// ---- The stronghold table.

void TAllianceInfoForm::ResetStrongholds()
{
	Strongholds.fill(rAllianceStrongholdRec {});
	GuildNames.clear();
}

// Free slots hold guild id 0, so id 0 has to be refused or it would match the first free slot. The
// result points into the table and is null for an unknown guild.
rAllianceStrongholdRec *TAllianceInfoForm::SlotOf(std::uint32_t GuildId)
{
	for (std::size_t i = 1; i <= kSlots; ++i)
		if (Strongholds[i].GuildId == GuildId && GuildId != 0) return &Strongholds[i];
	return nullptr;
}

// Takes the first free slot of the three; with none free the record is dropped. It does not look
// for an existing entry, so a guild added twice fills two slots and SlotOf finds only the first.
void TAllianceInfoForm::AddStronghold(std::uint32_t GuildId, std::uint8_t Count, std::uint8_t Level,
    std::int32_t StrongholdValue, std::uint8_t EnterState, std::uint16_t No)
{
	for (std::size_t i = 1; i <= kSlots; ++i)
		if (Strongholds[i].GuildId == 0) {
			Strongholds[i] = { GuildId, Count, Level, StrongholdValue, EnterState, No };
			return;
		}
}

void TAllianceInfoForm::UpdateStatus(std::uint32_t GuildId, std::int32_t Value, std::uint8_t Level, std::uint16_t No)
{
	if (rAllianceStrongholdRec *s = SlotOf(GuildId)) {
		s->StrongholdValue = Value;
		s->Level = Level;
		s->StrongholdNo = No;
	}
}

void TAllianceInfoForm::UpdateStronghold(net::BodyReader &Body)
{
	// The last field is the 16-bit number at offset 12, so 14 bytes are needed before anything is
	// read.
	if (Body.Length() < 14) return;
	if (rAllianceStrongholdRec *s = SlotOf(Body.U32(2))) {
		s->Count = Body.U8(6);
		s->StrongholdValue = Body.I32(7);
		s->EnterState = Body.U8(11);
		s->StrongholdNo = Body.U16(12);
	}
}

void TAllianceInfoForm::SetStrongholdLevel(net::BodyReader &Body)
{
	if (Body.Length() < 7) return;
	if (rAllianceStrongholdRec *s = SlotOf(Body.U32(2))) s->Level = Body.U8(6);
}

// Code 1 records the stronghold the player is in, code 2 clears it. A code 1 body shorter than 6
// bytes changes nothing. LeftNoticeShown lets repeated code 2 messages show the notice once, until
// the next entry arms it again.
void TAllianceInfoForm::StrongholdStateMsg(net::BodyReader &Body)
{
	if (Body.Length() < 3) return;
	const std::uint8_t code = Body.U8(2);
	if (code == 1 && Body.Length() >= 6) {
		InStronghold = Body.U8(3);
		StrongholdNo = Body.U16(4);
		LeftNoticeShown = 0;
	} else if (code == 2) {
		InStronghold = 0;
		StrongholdNo = 0;
		if (LeftNoticeShown == 0) {
			AllyNotice(platform::Utf8ToBig5("已離開目前的據點"), 1500);
			LeftNoticeShown = 1;
		}
	}
}

// ---- Per frame.

void TAllianceInfoForm::UpdateButtons()
{
	for (std::int32_t k = 1; k <= 2; ++k) {
		const auto i = static_cast<std::size_t>(k);
		AllianceButtons[i]->Visible = true;
		StrongholdButtons[i]->Visible = false;
		MailIcons[i]->PicName = "icon_mail_1";
		MailIcons[i]->PicIndex = UiPicIndex("icon_mail_1");
		MailIcons[i]->Visible = true;
	}
	DissolveButton->Visible = true;
	const std::size_t n = Hobra_OrganManage != nullptr ? Hobra_OrganManage->AllyList.size() : 0;
	const bool leader = PlayerLeadsGuild();
	if (!leader) {
		AllianceButtons[1]->Visible = AllianceButtons[2]->Visible = false;
		DissolveButton->Visible = false;
	}
	if (n > 2) return;
	if (leader && n == 0) MailIcons[1]->Visible = MailIcons[2]->Visible = false;
	if (leader && n == 1) {
		AllianceButtons[1]->Visible = false;
		MailIcons[2]->PicName = "icon_mailGary_1";
		MailIcons[2]->PicIndex = UiPicIndex("icon_mailGary_1");
	}
	if (leader && n == 2) AllianceButtons[1]->Visible = AllianceButtons[2]->Visible = false;
	const std::int32_t sx = GetScreenPos().X, sy = GetScreenPos().Y;
	const std::int32_t grey = UiPicIndex("Icon_GoinPlace1_g");
	for (std::size_t k = 1; k <= 2; ++k) {
		// The flags keep their last value when a panel is no longer filled, so the comparison with
		// the ally count has to come first. Draw sets them after this call, so a changed state
		// shows on the next frame.
		const bool may = k <= n && (k == 1 ? CanEnter1 : CanEnter2) != 0;
		StrongholdButtons[k]->Visible = may;
		if (!may) UiDrawPicPart(grey, sx + 181, sy + (k == 1 ? 290 : 460), 0, 0, 88, 25);
	}
}

// The digit picture is a vertical strip of ten equal cells, 0 at the top. Level 47 copies the cell
// at 4 * h to X and the one at 7 * h to X + w - 1, so neighbouring digits overlap by one pixel.
// The label moves the digits 25 to the right.
void TAllianceInfoForm::DrawLevel(std::uint8_t Value, std::int32_t X, std::int32_t Y, bool WithLabel)
{
	if (WithLabel) {
		UiDrawPic(UiPicIndex("Main_Word_Lv"), X, Y);
		X += 25;
	}
	const std::int32_t digits = UiPicIndex("Num_White3_1");
	const std::int32_t w = UiPicWidth(digits), h = UiPicHeight(digits) / 10;
	const std::string text = std::to_string(Value);
	for (std::size_t k = 0; k < text.size(); ++k)
		UiDrawPicPart(digits, X + (w - 1) * static_cast<std::int32_t>(k), Y, 0, (text[k] - '0') * h, w, h);
}

void TAllianceInfoForm::Draw()
{
	if (!Visible) return;
	// Cleared before the early return below, so with no allies the count and the names are empty
	// rather than left from the last frame.
	ShownCount = 0;
	GuildNames.clear();
	TJarvo_FixedForm::Draw();
	UpdateButtons();
	THobra_OrganManage *m = Hobra_OrganManage;
	if (m == nullptr || m->AllyList.empty()) return;
	const std::int32_t sx = GetScreenPos().X, sy = GetScreenPos().Y;
	for (const auto &[x, y] : { std::pair { 73, 290 }, std::pair { 73, 460 } })
		UiDrawPicPart(UiPicIndex("Icon_Alliance1_g"), sx + x, sy + y, 0, 0, 88, 25);
	UiDrawPicPart(UiPicIndex("Icon_DisAlliance1_g"), sx + 31, sy + 160, 0, 0, 88, 25);
	const std::string own = Player != nullptr ? Player->GuildName : std::string {};
	if (Player != nullptr && Player->GuildIndex != -1)
		if (const rGuildRec *rec = m->GetGuild(Player->GuildIndex); rec != nullptr && m->HasGuildEmblem(Player->GuildIndex))
			DrawEmblem(rec->Emblem, sx + 29, sy + 84);
	AllyText(sx + 225, sy + 87, own);
	// The own guild's name must go in first and each drawn ally after it, since Paint looks names
	// up by emblem cell.
	GuildNames.push_back(own);
	AllyText(sx + 111, sy + 120, std::to_string(m->AllyList.size()));
	// The total starts with the own guild's villages, and each ally drawn adds its own.
	std::int32_t total = GuildVillages(m->OwnAlliance.GuildId);
	for (const auto &ally : m->AllyList) {
		// Only two panels exist. The own guild is skipped without using up a panel number, so k
		// counts drawn allies and not list positions.
		if (ShownCount >= 2) break;
		if (ally == nullptr || ally->GuildId == m->OwnAlliance.GuildId) continue;
		const std::int32_t k = ShownCount + 1;
		const std::int32_t top = kPanelTop + kPanelStep * (k - 1);
		DrawGuildEmblemAt(ally->GuildId, sx + 29 + 33 * k, sy + 84);
		DrawGuildEmblemAt(ally->GuildId, sx + 31, sy + top + 9);
		AllyText(sx + 75, sy + top + 15, ally->GuildName);
		AllyText(sx + 225, sy + 87 + 20 * k, ally->GuildName);
		GuildNames.push_back(ally->GuildName);
		AllyText(sx + 100, sy + top + 57, ally->LeaderName);
		const std::int32_t villages = GuildVillages(ally->GuildId);
		AllyText(sx + 265, sy + top + 35, std::to_string(villages));
		total += villages;
		ShownCount = static_cast<std::uint8_t>(k);
		// An ally without a table entry gets a blank record: zeros in its panel, stronghold number
		// 0 and no way in.
		const rAllianceStrongholdRec slot = SlotOf(ally->GuildId) != nullptr ? *SlotOf(ally->GuildId) : rAllianceStrongholdRec {};
		ShownStrongholdNos[static_cast<std::size_t>(k)] = slot.StrongholdNo;
		(k == 1 ? CanEnter1 : CanEnter2) = slot.EnterState >= 2 ? 1 : 0;
		AllyText(sx + 275, sy + top + 57, std::to_string(slot.StrongholdValue));
		UiTextLine(sx + 265, sy + top + 10, 0, kAllyTextWhite, 0,
		    std::to_string(slot.Count) + "/" + std::to_string(ally->SortKey));
		DrawLevel(slot.Level, sx + 29, sy + top + 80, true);
	}
	AllyText(sx + 185, sy + 140, std::to_string(total));
}

void TAllianceInfoForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	THobra_OrganManage *m = Hobra_OrganManage;
	if (!Visible || m == nullptr || m->AllyList.empty()) return;
	// Cell 0 holds the own guild's emblem, cell k the k-th allied guild drawn, as Draw lays
	// them out and names them.
	std::vector<std::uint32_t> cells { 0 };
	// Applies the same skipping rule and limit as Draw; if the two differed, a hint would name the
	// wrong guild. The size test allows the own cell plus two allies.
	for (const auto &ally : m->AllyList)
		if (ally != nullptr && ally->GuildId != m->OwnAlliance.GuildId && cells.size() <= 2) cells.push_back(ally->GuildId);
	const TPoint p = GetScreenPos();
	for (std::size_t i = 0; i < cells.size() && i < GuildNames.size(); ++i) {
		if (i == 0 ? Player == nullptr || Player->GuildIndex == -1
		           : m->IndexOfGuild(static_cast<std::int32_t>(cells[i])) < 0)
			continue;
		// Cells are 24 pixels square and 33 apart: cell 1 covers x offsets 62 to 85 from the
		// window's left edge, and the 9 pixels after it give no hint.
		const std::int32_t left = p.X + 29 + 33 * static_cast<std::int32_t>(i), top = p.Y + 84;
		if (Input.X < left || Input.X >= left + 24 || Input.Y < top || Input.Y >= top + 24) continue;
		DrawTextHintBox(left + 33, top, GuildNames[i], 0xFFFFFF, 0xF98B3D, 0xFF0000);
		return;
	}
}

// ---- Actions.

void TAllianceInfoForm::AllianceClick()
{
	if (StartAllyPick) StartAllyPick();
}

void TAllianceInfoForm::DissolveClick()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	host->Ask("Dissolve alliance?", [] {
		// The manager is looked up again when the answer comes, not kept from the time of the
		// question.
		if (Hobra_OrganManage != nullptr) Hobra_OrganManage->SendLeaveAlliance();
	});
}

// Opens the mail window addressed to the ally's leader. The fields are set before Show, and
// nothing opens for a tag outside the list, a leader id of 0 or a missing mail window.
void TAllianceInfoForm::MailClick(std::int32_t Tag)
{
	THobra_OrganManage *m = Hobra_OrganManage;
	if (m == nullptr || Tag < 1 || static_cast<std::size_t>(Tag) > m->AllyList.size()) return;
	const rAllyGuildRec *ally = m->AllyList[static_cast<std::size_t>(Tag - 1)].get();
	if (ally == nullptr || ally->LeaderId == 0 || Jarvo_SendMailForm == nullptr) return;
	Jarvo_SendMailForm->Mode = TJarvo_SendMailForm::kModeByName;
	Jarvo_SendMailForm->TargetId = ally->LeaderId;
	Jarvo_SendMailForm->RecipientName = ally->LeaderName;
	Jarvo_SendMailForm->Show();
}

void TAllianceInfoForm::EnterStrongholdClick(std::int32_t k)
{
	if (k < 1 || k > 2) return;
	// A blocked trip ends here without a request; the window closes only when the block comes with
	// a fight.
	if (IsAllianceStrongholdTripBlocked()) {
		if (Player != nullptr && Player->FightState != 0) Hide();
		return;
	}
	if (Player != nullptr) Player->StopWalking(0);
	if (InStronghold != 0) {
		AllyNotice(platform::Utf8ToBig5("請先離開已進入的據點"), 1500);
		return;
	}
	if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->StrongholdFlag1 = Jarvo_EmotiomForm->StrongholdFlag2 = 0;
	// The number is the one Draw last stored for this panel; 0 means no known stronghold, and then
	// no request is sent.
	TargetStronghold = ShownStrongholdNos[static_cast<std::size_t>(k)];
	if (TargetStronghold != 0)
		if (SocialHost *host = GetSocialHost()) host->Send(kAllyGuildKind, kGoStrongholdSub, 0);
}

// The leave request goes out only from the confirmation's callback; InStronghold stays set until
// StrongholdStateMsg receives code 2.
void TAllianceInfoForm::AskLeaveStronghold()
{
	if (SocialHost *host = GetSocialHost())
		host->Ask(platform::Utf8ToBig5("確定要離開軍團據點"), [host] { host->Send(kAllyGuildKind, kLeaveStrongholdSub, 0); });
}

} // namespace orvel
