// The local player's third stall (the utensil stall) and those of the players around,
// and the partner order sent to the inn.
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/WalkingHost.h"
#include "actors/Walking_Recv.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/MessageKinds.h"
#include "rules/PlayerSmallHandlers.h"
#include "rules/RulesLinks.h"

namespace orvel {

namespace {

// Opens and closes the utensil stalls of the local player and of others nearby, and sends the
// partner order. The two opening handlers parse the body into local lists first and change the
// game afterwards, so a rejected body leaves no half-applied stall. A closing message for the
// player's own id goes through CloseOwnStallB, which also resets the window and the bag marks.
constexpr std::string_view kUtensilStallForm = "TCirva_UtensilStallForm";

// Sent as 5 bytes, slot then price. The struct in memory is padded, so the reader steps by 5 and
// not by its size.
struct StallEntry {
	std::uint8_t slot = 0;
	std::int32_t price = 0;
};

struct StallOwner {
	std::uint32_t id = 0;
	std::string name;
	std::uint8_t kind = 0;
};

void HideWindow(std::string_view cls)
{
	if (RuleWindows *windows = Links().windows) windows->Hide(cls);
}

} // namespace

void TPlayerSmall::RevOwnStallB(net::BodyReader &body)
{
	if (body.Length() < 3) return;
	const std::size_t nameLength = body.U8(2);
	// The kind follows the name: with a 4 byte name it is at byte 7 and the first entry at byte 8.
	const std::size_t kindAt = 3 + nameLength;
	if (body.Length() < kindAt + 1) return;
	const std::string name(body.Text(3, nameLength));
	const std::uint8_t kind = body.U8(kindAt);
	std::vector<StallEntry> entries;
	for (std::size_t at = kindAt + 1; at + 5 <= body.Length(); at += 5) {
		const StallEntry e { body.U8(at), body.I32(at + 1) };
		// Nothing has been marked yet, so one bad slot rejects the whole message.
		if (e.slot < 1 || e.slot > 50) return;
		entries.push_back(e);
	}
	if (Player == nullptr) return;
	WalkingHost &host = WalkingHosts();
	for (const StallEntry &e : entries)
		host.MarkBagSlotForSale(e.slot, e.price);
	Player->OpenStallB(name, kind);
	HideWindow(kUtensilStallForm);
}

void TPlayerSmall::RevStallBList(net::BodyReader &body)
{
	std::vector<StallOwner> owners;
	for (std::size_t at = 2; at < body.Length();) {
		// Needs the 4 byte id and the name length; the second test below covers the name and the
		// kind byte after it.
		if (at + 5 > body.Length()) return;
		StallOwner o;
		o.id = body.U32(at);
		const std::size_t nameLength = body.U8(at + 4);
		if (at + 5 + nameLength + 1 > body.Length()) return;
		o.name = std::string(body.Text(at + 5, nameLength));
		o.kind = body.U8(at + 5 + nameLength);
		owners.push_back(std::move(o));
		// Id 4, length 1 and kind 1 make 6 bytes besides the name.
		at += 6 + nameLength;
	}
	for (const StallOwner &o : owners)
		if (TPlayers *other = OtherPlayerOfId(o.id)) other->OpenStallB(o.name, o.kind);
}

void TPlayerSmall::RevStallBClosed(net::BodyReader &body)
{
	if (body.Length() < 6) return;
	const std::uint32_t id = body.U32(2);
	if (Player != nullptr && id == Player->Id) return CloseOwnStallB();
	// The closing message clears the flag alone; title, picture and plate wait for the next opening.
	if (TPlayers *other = OtherPlayerOfId(id)) other->UtensilStallOpen = 0;
	if (RuleWindows *windows = Links().windows; windows != nullptr && id != 0 && windows->CloseUtensilBuyerOf(id))
		WalkingHosts().ShowNotice("Stall closed", 2000);
}

void TPlayerSmall::CloseOwnStallB()
{
	// The window and bag marks are cleared even without a player; the last step alone needs one.
	HideWindow(kUtensilStallForm);
	if (RuleWindows *windows = Links().windows) windows->ResetUtensilStall();
	WalkingHosts().ClearBagSaleMarks();
	if (Player != nullptr) Player->UtensilStallOpen = 0;
}

void TPlayerSmall::SendPartnerOrder()
{
	// Starts as ten zero bytes, so an empty slot keeps its 0 and slot n always lands at byte n -
	// 1.
	std::string text(10, '\0');
	if (Player != nullptr)
		for (std::size_t slot = 1; slot <= 10; ++slot)
			if (const TFollowNpc *partner = Player->PartnerSlot[slot].get())
				text[slot - 1] = static_cast<char>(partner->PartnerNo);
	PartnerOrderText = text;
	// The call carries no text, so PartnerOrderText has to be filled before it and cleared after
	// it.
	if (net::FConnect != nullptr) net::FConnect->SendMessage(net::MsgKind::Partner, net::PartnerSub::Inn);
	PartnerOrderText.clear();
}

} // namespace orvel
