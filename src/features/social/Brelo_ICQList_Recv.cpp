// The received messages of the friend list and the mail windows, and the steps they add
// to the guild, world-player and character messages.
#include "features/social/Brelo_ICQList_Recv.h"

#include <string_view>

#include "actors/Kestu_WorldPlayer.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/FriendHost.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Ruvo_Top100.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "net/CharacterDeletion.h"

namespace orvel {

namespace {

// Ties received friend, guild mail and ranking messages to the windows and the friend table.
// RegisterFriendMailReceive installs one handler per kind and sub, plus hooks that run after other
// handlers of the same message. Handlers look up the global window pointers when a message
// arrives, not at registration, so a window may be created later or be absent. Message fields are
// read from offset 2 on. Most table changes are followed by RefreshFriends, which brings the shown
// page up to date.
constexpr std::uint8_t kFriends = 14, kGuild = 39, kRanking = 84;

void FriendRecvNotice(std::string_view text, std::int32_t ms)
{
	if (FriendHost *h = Friends()) h->Notice(text, ms);
}

void RefreshFriends()
{
	if (Brelo_ICQList != nullptr) Brelo_ICQList->RefreshList();
}

// Sender id, date-time and the text to the end: a mail arrived.
void FileMail(TJarvo_ReadMailForm *window, net::BodyReader &b)
{
	// The offsets follow from the field sizes: 4 bytes of sender from 2, 8 bytes of date from 6,
	// then text from 14. With no window the mail is not filed, but the sound still plays.
	const std::int32_t sender = b.I32(2);
	const double date = b.F64(6);
	const std::string_view text = b.TextToEnd(14);
	if (window != nullptr) window->AddMessage(sender, text, date);
	if (FriendHost *h = Friends()) h->PlaySound("sound\\wav0155.wav");
}

void FriendAnswer(net::BodyReader &b)
{
	// The result byte follows the 4-byte id, at 6. Its values 1 to 3 match RequestAnswer as the
	// other side sent it; any other value is shown as busy.
	const std::int32_t id = b.I32(2);
	const std::uint8_t result = b.U8(6);
	TBrelo_ICQList *w = Brelo_ICQList;
	if (w == nullptr) return;
	w->RequesterId = id;
	FriendHost *h = Friends();
	const std::string name = h != nullptr ? h->TaggedName(id) : std::string {};
	switch (result) {
	case 1:
		w->AddFriend(id);
		FriendRecvNotice("Player " + name + " friend accepted", 2000);
		break;
	case 2: FriendRecvNotice("Player " + name + " refused to add", 2000); break;
	case 3: FriendRecvNotice("Player " + name + "no reply", 2000); break;
	default: FriendRecvNotice("Player " + name + "Player busy", 2000); break;
	}
}

void FriendList(net::BodyReader &b)
{
	// The table is loaded before the list is refreshed, so the page is built from the new entries.
	b.Seek(2);
	LoadFriendList(b);
	RefreshFriends();
	if (Jarvo_ReadMailForm != nullptr) Jarvo_ReadMailForm->LoadMailBox();
}

void SecondShortText(net::BodyReader &b)
{
	const std::int32_t id = b.I32(2);
	// The table gets the text cut to kFriendTextBytes, while the host gets it whole. Str8 is given
	// the offset, so the same text can be read twice.
	const std::string text = CutBig5(b.Str8(6), kFriendTextBytes);
	if (FriendHost *h = Friends()) h->SetSecondShortText(id, b.Str8(6));
	// Entry 0 is skipped because friends count from 1, and the second bound keeps the index within
	// the table whatever FriendCount says.
	for (int k = 1; k <= FriendCount && k <= kMaxFriends; ++k)
		if (FriendTable[static_cast<std::size_t>(k)].PlayerId == id) FriendTable[static_cast<std::size_t>(k)].ShortTextB = text;
}

} // namespace

void RegisterFriendMailReceive(net::ReceiveRegistry &r)
{
	using B = net::BodyReader;
	r.Register(kFriends, 1, [](B &b) {
		FileMail(Jarvo_ReadMailForm, b);
		if (Brelo_ICQFuncJoin != nullptr) Brelo_ICQFuncJoin->MarkArrival();
	});
	r.Register(kFriends, 2, [](B &b) {
		if (Brelo_ICQList != nullptr) Brelo_ICQList->ShowFriendRequest(b.I32(2));
	});
	r.Register(kFriends, 3, FriendAnswer);
	r.Register(kFriends, 4, [](B &b) {
		if (Brelo_ICQList != nullptr) Brelo_ICQList->RemoveFriend(b.I32(2));
	});
	r.Register(kFriends, 5, FriendList);
	r.Register(kFriends, 6, [](B &) { FriendRecvNotice("Target mail full", 2000); });
	r.Register(kFriends, 7, SecondShortText);
	r.Register(kFriends, 8, [](B &b) {
		// Sub 8 only updates through UpdateFriend, while sub 11 below may also add an entry. They
		// pass different flags to ReadFriendEntry, so the two calls are not interchangeable.
		b.Seek(2);
		UpdateFriend(ReadFriendEntry(b, true));
	});
	r.Register(kFriends, 10, [](B &) { FriendRecvNotice("Mailbox is full", 2000); });
	r.Register(kFriends, 11, [](B &b) {
		b.Seek(2);
		// A friend the full table cannot take is dropped; the list stays as it was.
		AddOrUpdateFriend(ReadFriendEntry(b, false));
		RefreshFriends();
	});
	r.Register(kFriends, 12, [](B &) { FriendRecvNotice("Target max friends", 1500); });
	r.Register(kFriends, 15, [](B &) { FriendRecvNotice("Player is busy. Can't make friends.", 1500); });

	// The guild information and member changes reach the list through the guild manager's
	// events; the guild mail arrives here.
	r.Register(kGuild, 5, [](B &b) { FileMail(Jarvo_ReadArmyMailForm, b); });
	// The world-player records of kinds 1 and 3 may change a listed friend's presence.
	for (const std::uint8_t kind : { 1, 3 })
		r.AddHook(kind, net::HookStage::After, [](B &) { RefreshFriends(); });
	r.AddHook(net::kCharacterDeletionKind, net::kCharacterDeletionSub, net::HookStage::After, [](B &b) {
		const std::optional<std::uint8_t> slot = net::DeletedCharacterSlot(b);
		// An empty slot means the message names no deleted character, so no log is touched.
		if (!slot) return;
		const FriendHost *h = Friends();
		const std::int32_t account = h != nullptr ? h->AccountNumber() : 0;
		// Friend mail and guild mail keep separate windows, so the deleted character's logs are
		// removed through both.
		for (TJarvo_ReadMailForm *w : { Jarvo_ReadMailForm, Jarvo_ReadArmyMailForm })
			if (w != nullptr) w->DeleteMessageLogs(account, *slot);
	});

	r.Register(kRanking, 1, [](B &) {
		if (Ruvo_Top100Form != nullptr) Ruvo_Top100Form->Show();
	});
	r.Register(kRanking, 2, [](B &b) {
		if (Ruvo_Top100Form != nullptr) Ruvo_Top100Form->ReadBoardReply(b);
	});
}

} // namespace orvel
