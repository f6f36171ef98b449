// The friend list window: friend requests both ways, removals and the entries the
// server's answers add.
#include "features/social/Brelo_ICQList.h"

#include <algorithm>

#include "actors/Kestu_WorldPlayer.h"
#include "features/social/FriendHost.h"
#include "features/social/Jarvo_EmotiomForm.h"

namespace orvel {

namespace {

// Runs both sides of a friend request and of a removal, and changes the friend table once the
// server's answers arrive. Send is given only a kind and a sub, so the id and the answer travel in
// RequesterId, RequestAnswer and RemoveId, which have to be set before the call. A click never
// edits the table itself: AddFriend and RemoveFriend do that and then refresh the list.
constexpr std::uint8_t kFriendKind = 14;
constexpr std::uint8_t kRequestSub = 2, kAnswerSub = 3, kRemoveSub = 4;

void FriendNotice(std::string_view text, std::int32_t ms)
{
	if (FriendHost *h = Friends()) h->Notice(text, ms);
}

} // namespace

// Each refusal shows its own notice and returns before anything is sent. FindFriend gives 0 for a
// player who is not listed, so real entries count from 1.
void TBrelo_ICQList::AddFriendFromMenu()
{
	FriendHost *h = Friends();
	if (h == nullptr) return;
	if (h->Fishing()) {
		h->Notice("Fishing now", 1500);
		return;
	}
	const FriendMenuTarget target = h->MenuTarget();
	if (target.FromMap && target.Busy) {
		h->Notice("Unable to apply, player is busy", 1500);
		return;
	}
	if (IsGmId(target.Id)) {
		h->Notice("Can't add to friends", 1500);
		return;
	}
	if (target.Id != 0 && FindFriend(target.Id) != 0) {
		h->Notice("Already your friend", 2000);
		return;
	}
	// The id is in place only while Send runs; clearing it afterwards keeps it out of later
	// messages.
	RequesterId = target.Id;
	if (h->ConnectionReady()) h->Send(kFriendKind, kRequestSub);
	RequesterId = 0;
}

void TBrelo_ICQList::DeleteFriendClick(int Row)
{
	FriendHost *h = Friends();
	const int k = RowEntry(Row);
	if (h == nullptr || k < 0 || k > kMaxFriends) return;
	const rFriendRec &f = FriendTable[static_cast<std::size_t>(k)];
	if (FriendCount > 0) RemoveId = f.PlayerId;
	// Only the first callback sends the removal; the other two leave the list as it is. The
	// callback captures this, so the window has to outlive the question.
	h->Ask("Remove friend? ", f.PlayerId, 0, [this] { ConfirmRemoveFriend(); }, [] {}, [] {});
}

void TBrelo_ICQList::ConfirmRemoveFriend()
{
	if (FriendHost *h = Friends()) h->Send(kFriendKind, kRemoveSub);
}

void TBrelo_ICQList::ShowFriendRequest(std::int32_t Id)
{
	FriendHost *h = Friends();
	if (h == nullptr) return;
	if (h->MinigameRunning()) {
		// RefuseFriendRequest answers for whoever is in RequesterId, so the id goes in first;
		// during a minigame no question is shown.
		RequesterId = Id;
		RefuseFriendRequest();
		return;
	}
	RequesterId = Id;
	h->Ask(h->TaggedName(Id) + " wants to add you as a friend.", Id, 10000, [this] { AcceptFriendRequest(); },
	    [this] { RefuseFriendRequest(); }, [this] { FriendRequestTimedOut(); });
}

void TBrelo_ICQList::AcceptFriendRequest()
{
	FriendHost *h = Friends();
	if (h == nullptr) return;
	// A full list turns the acceptance into a refusal: the answer is 2 instead of 1, and
	// RefuseFriendRequest clears the fields itself.
	if (FriendCount >= kMaxFriends) {
		h->Notice("Too many friends in list", 2000);
		RefuseFriendRequest();
		return;
	}
	RequestAnswer = 1;
	if (h->ConnectionReady()) h->Send(kFriendKind, kAnswerSub);
	RequesterId = 0;
	RequestAnswer = 0;
}

void TBrelo_ICQList::RefuseFriendRequest()
{
	FriendHost *h = Friends();
	if (h == nullptr) return;
	h->PlaySound("sound\\wav0151.wav");
	RequestAnswer = 2;
	if (h->ConnectionReady()) h->Send(kFriendKind, kAnswerSub);
	RequestAnswer = 0;
	RequesterId = 0;
}

void TBrelo_ICQList::FriendRequestTimedOut()
{
	FriendHost *h = Friends();
	if (h == nullptr) return;
	RequestAnswer = 3;
	if (h->ConnectionReady()) h->Send(kFriendKind, kAnswerSub);
	RequestAnswer = 0;
}

void TBrelo_ICQList::AddFriend(std::int32_t Id)
{
	// A 51st friend has no entry to go to; the server's list message brings the truth.
	rFriendRec *r = AppendFriend(Id);
	if (r == nullptr) return;
	if (const FriendHost *h = Friends()) {
		const FriendPlayerView w = h->WorldPlayer(Id);
		r->FigureByte = w.FigureByte;
		r->BodyType = w.BodyType;
		r->LookStyle = w.LookStyle;
		r->Name = CutBig5(w.Name, kFriendTextBytes);
		r->ShortTextA = CutBig5(w.TextA, kFriendTextBytes);
		r->ShortTextB = CutBig5(w.TextB, kFriendTextBytes);
		r->Level = w.Level;
		r->ExtraAttr = w.ExtraAttr;
		r->SecondCareer = w.SecondCareer;
		r->Element = w.Element;
		r->LookCode1 = w.LookCode1;
		r->LookCode2 = w.LookCode2;
	}
	RefreshList();
}

void TBrelo_ICQList::RemoveFriend(std::int32_t Id)
{
	std::string name;
	// Both values are taken before RemoveFriendEntry changes the table. Removing entry 3 of 10
	// hands 3 and 10 to RemoveFriendStates.
	const int k = FindFriend(Id);
	const int last = FriendCount;
	if (RemoveFriendEntry(Id, name)) {
		FriendNotice("Player " + name + " left friends", 2000);
		// On grouped servers the social window's states move down with their entries.
		const FriendHost *h = Friends();
		if (h != nullptr && h->ServerGroupMode() && Jarvo_EmotiomForm != nullptr)
			Jarvo_EmotiomForm->RemoveFriendStates(k, last);
	}
	RefreshList();
	RemoveId = 0;
}

namespace {

// Points into FriendTable itself, so the setters below write the live entry; null means an
// ungrouped server or an unlisted player.
rFriendRec *GroupedFriend(std::int32_t Id)
{
	const FriendHost *h = Friends();
	if (h == nullptr || !h->ServerGroupMode()) return nullptr;
	const int k = FindFriend(Id);
	return k != 0 ? &FriendTable[static_cast<std::size_t>(k)] : nullptr;
}

// Clamps before narrowing: 300 becomes 255, where a bare cast would wrap to 44, and -5 becomes 0.
std::uint8_t FriendByte(std::int32_t Value) { return static_cast<std::uint8_t>(std::clamp(Value, 0, 255)); }

} // namespace

void TBrelo_ICQList::SetFriendLevel(std::int32_t Id, std::int32_t Value)
{
	if (rFriendRec *f = GroupedFriend(Id)) f->Level = FriendByte(Value);
}

void TBrelo_ICQList::SetFriendJob(std::int32_t Id, std::int32_t Value)
{
	if (rFriendRec *f = GroupedFriend(Id)) f->Job = FriendByte(Value);
}

} // namespace orvel
