// The blacklist window: the client's copy of the server's list and its requests.
#include "features/social/BlackNameListForm.h"

#include "features/social/SocialHost.h"
#include "gfx/Kilpa_texmgr.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// Keeps a local copy of the server's blacklist in BlackEntries, counted from 1, and turns the
// window's clicks into requests. A click stores its target in PendingId and PendingName and sends
// just an operation number. While either is set, AddClick and RemoveClick ignore further clicks.
// HandleReply applies the server's answer to the table, rebuilds the visible rows through
// RefreshList and releases the pending target; NotFound releases it too. The table is the master
// copy, and the row widget is refilled from it.
TMorla_BlackNameListForm *Morla_BlackNameListForm = nullptr;

namespace {

constexpr std::uint8_t kSocialKind = 14;
constexpr std::uint8_t kBlacklistSub = 5;
constexpr std::int32_t kAddById = 1, kRemove = 2, kAddByName = 4;

void BlackNotice(std::string_view text, std::int32_t ms)
{
	if (SocialHost *host = GetSocialHost()) host->Notice(text, ms);
}

// The target is not among the arguments, so PendingId and PendingName must be set before this is
// called. Without a host nothing is sent.
void BlackSend(std::int32_t operation)
{
	if (SocialHost *host = GetSocialHost()) host->Send(kSocialKind, kBlacklistSub, operation);
}

TJarvo_FixedButton *BlackButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	return b;
}

// Cuts by bytes, not characters: a 16-byte name keeps its first 14 bytes.
std::string BlackName(std::string_view name)
{
	return std::string(name.substr(0, TMorla_BlackNameListForm::kNameBytes));
}

} // namespace

TMorla_BlackNameListForm::TMorla_BlackNameListForm()
{
	ClassText = "TMorla_BlackNameListForm";
	// The window's picture belongs to the white skin, whatever the default skin holds.
	if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFile("Menu\\Skins\\white\\", "form_BlackNameList", 0, true);
	Setup("form_BlackNameList", 500, 30, 262, 391);
	Visible = false;
	NameEdit = Make<TJarvo_Editor>(this);
	NameEdit->Setup("Panel26", 94, 46, 86, 19);
	NameEdit->FontColor = 0xFFFFFF;
	NameEdit->SetMaxLength(static_cast<std::int32_t>(kNameBytes));
	BlackButton(this, "Btn_OK_2", 185, 42, 67, 25)->OnMouseUp = [this] { AddClick(); };
	BlackButton(this, "Btn_Delete_1", 101, 326, 67, 25)->OnMouseUp = [this] { RemoveClick(); };
	auto *smallClose = BlackButton(this, "Btn_Close_s_1", 240, 19, 17, 17);
	smallClose->SetHint("[ESC]");
	smallClose->OnMouseUp = [this] { Hide(); };
	auto *close = BlackButton(this, "btn_Close_2", 100, 362, 67, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	BlackList = Make<TJarvo_SelectText>(this);
	BlackList->SetBounds(26, 90, 240, 190);
	BlackList->SetLineHeight(26);
	BlackList->FontColor = 0xFFFFFF;
	BlackList->SelectColor = 0xF0CAA6;
	ScrollBar = Make<TJarvo_ScrollButton>(this);
	ScrollBar->Setup("", 218, 92, 11, 244);
	ScrollBar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	ScrollBar->FocusCandidate = false;
	BlackList->SetScrollBar(ScrollBar);
	auto *up = BlackButton(this, "Btn_ArrowUp_1", 220, 79, 11, 13);
	up->OnMouseUp = [this] { BlackList->ScrollUp(); };
	auto *down = BlackButton(this, "Btn_ArrowDn_1", 220, 336, 11, 13);
	down->OnMouseUp = [this] { BlackList->ScrollDown(); };
}

TMorla_BlackNameListForm::~TMorla_BlackNameListForm()
{
	// Another window may have taken the global by now, so it is cleared just when it still points
	// here.
	if (Morla_BlackNameListForm == this) Morla_BlackNameListForm = nullptr;
}

// Searches all 20 entries rather than the first BlackCount. Id 0 is refused at the start because a
// cleared entry also holds id 0 and would match. With ByName the search goes on past an entry with
// the right id and another name, since a later entry may hold the same id with the wanted name.
bool TMorla_BlackNameListForm::IsBlacklisted(std::int32_t Id, std::string_view Name, bool ByName) const
{
	if (Id == 0) return false;
	if (ByName && Name.empty()) return false;
	for (std::int32_t i = 1; i <= kMaxEntries; ++i) {
		const rBlackEntryRec &e = BlackEntries[static_cast<std::size_t>(i)];
		if (e.Id != Id) continue;
		if (!ByName || e.Name == Name) return true;
	}
	return false;
}

// The name travels through the edit box: the confirmation runs AddClick, which reads NameEdit. The
// pending target is dropped first, because AddClick returns at once while one is set.
void TMorla_BlackNameListForm::AskAdd(std::int32_t Id, std::string_view Name)
{
	(void)Id;
	ClearPending();
	NameEdit->SetText(Name);
	if (SocialHost *host = GetSocialHost())
		host->Ask("Want to " + std::string(Name) + " " + "add blacklist?", [this] { AddClick(); });
}

void TMorla_BlackNameListForm::ShowOrHide()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TMorla_BlackNameListForm::PickName(std::string_view Name)
{
	if (Visible && !Name.empty()) NameEdit->SetText(Name.substr(0, kNameBytes));
}

// Checks run from cheap to costly: pending request, empty box, full list, name already listed,
// then the world lookup. A refusal leaves the typed text in the box; it is cleared once a request
// has been sent.
void TMorla_BlackNameListForm::AddClick()
{
	if (HasPending()) return;
	const std::string typed = NameEdit->Text;
	if (typed.empty()) {
		BlackNotice("Enter player name", 1000);
		return;
	}
	if (BlackList->GetCount() >= kMaxEntries) {
		BlackNotice("Blacklist full", 1000);
		return;
	}
	for (std::int32_t i = 1; i <= BlackCount; ++i)
		if (BlackEntries[static_cast<std::size_t>(i)].Name == typed) {
			BlackNotice("Can't add, player exists", 1200);
			return;
		}
	SocialHost *host = GetSocialHost();
	const std::optional<SocialWorldPlayer> found = host != nullptr ? host->FindWorldPlayer(typed) : std::nullopt;
	if (found) {
		if (IsReservedSocialId(found->id)) {
			BlackNotice("Can't blacklist GM", 1200);
			return;
		}
		// A player found in the world is requested by id, with the name as the world spells it
		// rather than as typed.
		PendingId = found->id;
		PendingName = found->name;
		BlackSend(kAddById);
	} else {
		// PendingId stays 0 here, yet HasPending still holds because the name is not empty.
		PendingName = typed;
		BlackSend(kAddByName);
	}
	NameEdit->Clear();
}

void TMorla_BlackNameListForm::RemoveClick()
{
	if (HasPending()) return;
	const std::int32_t row = BlackList->GetSelectedIndex();
	if (row < 0) {
		BlackNotice("Select player to remove", 1000);
		return;
	}
	// Rows count from 0 and entries from 1, so row 4 means entry 5. This relies on RefreshList
	// adding rows in table order.
	RemoveIndex = row + 1;
	if (RemoveIndex >= 1 && RemoveIndex <= kMaxEntries) {
		const rBlackEntryRec &e = BlackEntries[static_cast<std::size_t>(RemoveIndex)];
		PendingId = e.Id;
		PendingName = e.Name;
		if (PendingId != 0 && !PendingName.empty()) BlackSend(kRemove);
	}
	// Dropping the selection makes the next removal need a new choice.
	BlackList->SetItemIndex(-1);
}

// The first byte selects the action: 0 reports a failure and reloads the list that follows, 1 adds
// the pairs that follow, 2 confirms the pending removal and 3 replaces the list. An empty body
// becomes 0xFF, which changes no entry but still releases the pending target.
void TMorla_BlackNameListForm::HandleReply(std::string_view Body)
{
	const std::uint8_t result = Body.empty() ? 0xFF : static_cast<std::uint8_t>(Body[0]);
	const std::string_view data = Body.empty() ? Body : Body.substr(1);
	switch (result) {
	case 0:
		BlackNotice("Failed", 1000);
		LoadList(data);
		break;
	case 1:
		for (const SocialWorldPlayer &pair : ReadSocialIdNames(data))
			AddEntry(pair.id, pair.name);
		RefreshList();
		break;
	case 2:
		// The answer's data is not read for a removal; the target comes from the pending fields,
		// so ClearPending has to wait until after the switch.
		RemoveEntry(PendingId, PendingName);
		RefreshList();
		break;
	case 3:
		LoadList(data);
		break;
	default:
		break;
	}
	ClearPending();
}

void TMorla_BlackNameListForm::ShowRejected(std::uint8_t Reason)
{
	if (Reason >= 1 && Reason <= 9) BlackNotice("You've been rejected", 2000);
}

void TMorla_BlackNameListForm::NotFound()
{
	BlackNotice("Unable to find and add", 1000);
	ClearPending();
}

// Replaces the table instead of merging, so data without entries leaves an empty list.
void TMorla_BlackNameListForm::LoadList(std::string_view Data)
{
	BlackEntries.fill({});
	BlackCount = 0;
	std::int32_t read = 0;
	for (const SocialWorldPlayer &entry : ReadSocialIdNames(Data)) {
		if (IsReservedSocialId(entry.id)) return; // the entries before it stay, unshown
		++read;
		if (read > kMaxEntries) {
			// A list longer than the window holds leaves nothing.
			BlackEntries.fill({});
			BlackCount = 0;
			BlackList->Clear();
			return;
		}
		BlackEntries[static_cast<std::size_t>(read)] = { entry.id, BlackName(entry.name) };
		// The count follows each stored entry, so the early return at a reserved id leaves it
		// matching what the table holds.
		BlackCount = read;
	}
	RefreshList();
}

// Builds a fresh table and copies it back, which also blanks the entries after the last one kept.
// For A, empty, A, B the result is A, B with BlackCount 2. Two entries are repeats only when both
// id and name agree.
void TMorla_BlackNameListForm::Compact(bool removing, std::int32_t skipId, std::string_view skipName)
{
	std::array<rBlackEntryRec, kMaxEntries + 1> kept {};
	std::int32_t count = 0;
	for (std::int32_t i = 1; i <= kMaxEntries; ++i) {
		const rBlackEntryRec &e = BlackEntries[static_cast<std::size_t>(i)];
		if (e.Id == 0 && e.Name.empty()) continue;
		bool repeat = false;
		for (std::int32_t k = 1; k <= count && !repeat; ++k)
			repeat = kept[static_cast<std::size_t>(k)].Id == e.Id && kept[static_cast<std::size_t>(k)].Name == e.Name;
		if (repeat) continue;
		if (removing && ((e.Id == skipId && e.Name == skipName) || IsReservedSocialId(e.Id))) continue;
		kept[static_cast<std::size_t>(++count)] = e;
	}
	BlackEntries = kept;
	BlackCount = count;
}

void TMorla_BlackNameListForm::AddEntry(std::int32_t Id, std::string_view Name)
{
	if (Id == 0 || Name.empty() || IsReservedSocialId(Id)) return;
	// Closing the gaps first makes BlackCount the last used entry, so the new one goes directly
	// behind it. If 20 remain after that, the addition is dropped without a notice.
	Compact(false, 0, {});
	if (BlackCount >= kMaxEntries) return;
	BlackEntries[static_cast<std::size_t>(++BlackCount)] = { Id, BlackName(Name) };
	if (SocialHost *host = GetSocialHost()) host->PlaySound("sound\\wav0155.wav");
	BlackNotice("Player added [" + std::string(Name) + "] blacklisted", 2400);
}

// Name is read again for the notice after Compact has replaced the table, so it must not be a view
// into BlackEntries. HandleReply passes PendingName, which is a separate string.
void TMorla_BlackNameListForm::RemoveEntry(std::int32_t Id, std::string_view Name)
{
	if (Id == 0 || Name.empty()) return;
	Compact(true, Id, Name);
	BlackNotice("Player [" + std::string(Name) + "] removed from B.L.", 2400);
}

void TMorla_BlackNameListForm::RefreshList()
{
	BlackList->Clear();
	for (std::int32_t i = 1; i <= BlackCount; ++i) {
		const rBlackEntryRec &e = BlackEntries[static_cast<std::size_t>(i)];
		if (e.Id != 0 && !e.Name.empty()) BlackList->AddItem(e.Name);
	}
}

void TMorla_BlackNameListForm::ClearPending()
{
	PendingId = 0;
	PendingName.clear();
	RemoveIndex = -1;
}

} // namespace orvel
