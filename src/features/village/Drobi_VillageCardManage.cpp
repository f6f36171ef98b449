// The village card manager: holding a card, the choosing animation, the target checks and
// the server's answers.
#include "features/village/Drobi_VillageCardManage.h"

#include "net/BodyReader.h"
#include "rules/ItemSetRules.h"

namespace orvel {

namespace {

// The three amounts of a kind-3 card, one line each.
std::string StolenLines(std::uint16_t Gold, std::uint16_t Ore, std::uint16_t Food)
{
	return "\r" + std::to_string(Gold) + "Gold" + "\r" + std::to_string(Ore) + "Ore" + "\r" + std::to_string(Food) + "Food";
}

} // namespace

// The checks run from the most general to the most specific and the first failure decides the
// text, so a player who is off the city map and also busy reads only the city map message.
const char *CityCardRefusal(bool OnCityMap, bool Busy, bool OwnCity, bool FortLevel2)
{
	if (!OnCityMap) return "Use only in City System";
	if (Busy) return "Can't use here";
	if (!OwnCity) return "Use in your own City";
	if (!FortLevel2) return "Upgrade Fort to LV2";
	return nullptr;
}

int TDrobi_VillageCardManage::Kind() const { return CityCardKind(CardItem); }

// An id of 0 means the kind has no item. The result is then empty, as it is without a host or for
// an unknown item, and callers have to allow for that.
std::string TDrobi_VillageCardManage::KindName(int CardKind) const
{
	const std::uint16_t id = CityCardItemId(CardKind);
	return host_ != nullptr && id != 0 && host_->ItemKnown(id) ? host_->ItemName(id) : std::string();
}

std::string TDrobi_VillageCardManage::CardName() const
{
	return host_ != nullptr && CardItem != 0 && host_->ItemKnown(CardItem) ? host_->ItemName(CardItem) : std::string();
}

// Only forgets the card and does not touch the bag icon. Callers that want the mark removed must
// do so first, since the slot number is lost here.
void TDrobi_VillageCardManage::Reset()
{
	CardSlot = 0;
	CardItem = 0;
	Choosing = 0;
	TargetOwnerId = 0;
	TargetOwnerName.clear();
	TargetX = TargetY = 0;
}

void TDrobi_VillageCardManage::Cancel()
{
	// Left marked, the bag cell would refuse the card as still in use.
	if (host_ != nullptr && CardSlot != 0) host_->MarkCard(CardSlot, false);
	Reset();
}

// Pictures still at -1 are asked for again on every use, so one that failed to load gets another
// chance. The caller must have checked the host. The size is taken from the back alone and serves
// the faces too.
void TDrobi_VillageCardManage::LoadPictures()
{
	if (BackPic < 0) BackPic = host_->Picture("SmallCardBack");
	for (int k = 1; k <= 3; ++k)
		if (FacePics[static_cast<std::size_t>(k)] < 0)
			FacePics[static_cast<std::size_t>(k)] = host_->Picture("SmallCityCard_" + std::to_string(k));
	if (BackPic >= 0) {
		PicHeight = host_->PictureHeight(BackPic);
		PicWidth = host_->PictureWidth(BackPic);
	}
}

// Holds the card in the given bag slot, marks its icon and, for a city card, starts the target
// choice. Nothing is sent here; the card waits until TargetChosen and the player's answer.
void TDrobi_VillageCardManage::UseCard(int BagSlot)
{
	if (host_ == nullptr || !host_->MapExists()) return;
	if (const char *refusal = CityCardRefusal(host_->OnCityMap(), host_->PlayerBusy(), host_->OwnCity(), host_->FortLevel2())) {
		host_->Notice(refusal, 2000);
		return;
	}
	if (CardSlot != 0) host_->MarkCard(CardSlot, false);
	if (BagSlot < 1 || BagSlot > 50) return;
	const std::uint16_t id = host_->BagItem(BagSlot);
	if (id == 0 || !host_->ItemKnown(id)) return;
	CardSlot = static_cast<std::uint8_t>(BagSlot);
	CardItem = id;
	host_->MarkCard(BagSlot, true);
	// Another item is held the same way but asks for no target.
	if (Kind() == 0) return;
	LoadPictures();
	Choosing = 1;
	host_->ShowMap();
	host_->HideEquipWindow();
	host_->Notice("Select target", 2000);
}

void TDrobi_VillageCardManage::DrawChoosing()
{
	if (host_ == nullptr || !Waiting()) return;
	const int kind = Kind();
	if (kind == 0 || FacePics[static_cast<std::size_t>(kind)] < 0) return;
	const std::uint32_t now = host_->TickMs();
	// The turn has six frames of at least 200 ms each, so a full round takes about 1.2 seconds.
	// After frame 6 it starts again at 1.
	if (now - AnimTime >= 200) {
		Frame = static_cast<std::uint8_t>(Frame >= 6 ? 1 : Frame + 1);
		AnimTime = now;
	}
	// Frames 3, 4 and 5 show the back, frames 6, 1 and 2 the face of the held kind.
	const std::int32_t pic = Frame >= 3 && Frame <= 5 ? BackPic : FacePics[static_cast<std::size_t>(kind)];
	if (pic < 0) return;
	const std::int32_t x = host_->MapLeft() + 33, y = host_->MapTop() + 65;
	// The narrow frames show the right part only, where it lies in the whole card.
	if (Frame == 1 || Frame == 4) {
		host_->DrawPictureFrom(pic, x, y, 0, 210);
	} else {
		// Skips 15/31 of the width: a picture 62 wide is drawn from column 30, and x moves by the
		// same 30 so that this part does not shift.
		const std::int32_t from = PicWidth * 15 / 31;
		host_->DrawPictureFrom(pic, x + from, y, from, 150);
	}
}

// Checks the village against the kind of card, stores it as the pending request and asks the
// player. A refused village leaves the card waiting, so another one can be clicked.
void TDrobi_VillageCardManage::TargetChosen(const CardTarget &Target)
{
	if (host_ == nullptr) return;
	const std::string name = CardName();
	if (name.empty()) {
		Reset();
		return;
	}
	const int kind = Kind();
	// Kinds 1 and 3 may not be played on the player's own village. Kind 1 also needs a city at
	// peace, while kind 2 needs one in battle.
	if ((kind == 1 || kind == 3) && Target.OwnerId == host_->PlayerId()) return host_->Notice(name + "Can't use", 1000);
	if (kind == 1 && Target.InBattle) return host_->Notice("Can't use, City is in battle" + name, 1000);
	if (kind == 2 && !Target.InBattle) return host_->Notice("Not battle in City", 1000);
	TargetOwnerId = Target.OwnerId;
	TargetOwnerName = Target.OwnerName;
	TargetX = Target.X;
	TargetY = Target.Y;
	host_->Ask("will be" + TargetOwnerName + " uses " + name + ", you sure?", [this] { Confirm(); },
	    [this] {
		    // Saying no clears only the target. Card, mark and choosing flag remain, and the
		    // player can pick again.
		    TargetOwnerId = 0;
		    TargetOwnerName.clear();
		    TargetX = TargetY = 0;
	    });
}

void TDrobi_VillageCardManage::Confirm()
{
	if (host_ == nullptr) return;
	// Must come before Reset, because the send builder reads the card and target from these
	// fields. The unmarking must also precede it, since it needs CardSlot.
	host_->SendCard();
	Choosing = 0;
	if (CardSlot != 0) host_->MarkCard(CardSlot, false);
	Reset();
}

// The null check on the host here covers the three handlers below, which use it without testing.
void TDrobi_VillageCardManage::ReceiveMessage(net::BodyReader &Body)
{
	if (host_ == nullptr || Body.PayloadLength() == 0) return;
	switch (Body.SubCode()) {
	case 56: return OnResult(Body);
	case 57: return OnUsedOnPlayer(Body);
	case 58: return OnRefused(Body);
	default: return;
	}
}

// Layout after the two code bytes: kind at 2, user id at 3 to 6, then for kind 3 three 16-bit
// amounts at 7, 9 and 11. If all three are 0, no loot notice follows.
void TDrobi_VillageCardManage::OnResult(net::BodyReader &B)
{
	const int kind = B.U8(2);
	const std::int32_t user = B.I32(3);
	const std::string name = KindName(kind);
	if (!name.empty()) {
		const std::string by = user == host_->PlayerId() ? std::string() : "got" + host_->OwnerName(user);
		host_->Notice(by + " uses " + name + "Success!", 2000);
	}
	if (kind != 3) return;
	const std::uint16_t gold = B.U16(7), ore = B.U16(9), food = B.U16(11);
	if (gold == 0 && ore == 0 && food == 0) return;
	host_->Notice("Now " + host_->OwnerName(user) + "Resources stolen:" + StolenLines(gold, ore, food), 2500);
}

// Mode 1 tells the player that a card was used on them, mode 2 reports a kind-2 card between two
// players. Other modes are ignored.
void TDrobi_VillageCardManage::OnUsedOnPlayer(net::BodyReader &B)
{
	const std::uint8_t mode = B.U8(2);
	const std::int32_t user = B.I32(3);
	if (mode == 1) {
		const int kind = B.U8(7);
		const std::string by = host_->OwnerName(user);
		std::string text;
		if (!by.empty()) text = by + "Used on you" + " " + "#R " + KindName(kind) + "/#R" + " ";
		// The amounts lie one byte later than in OnResult, because the kind is at 7 here. The loss
		// is reported even if the user's name is empty.
		if (kind == 3) text += "\r" + std::string("Total loss: ") + StolenLines(B.U16(8), B.U16(10), B.U16(12));
		if (!text.empty()) host_->Notice(text, 3500);
	} else if (mode == 2) {
		const std::int32_t target = B.I32(7);
		const std::string line = host_->OwnerName(user) + "got" + (target == host_->PlayerId() ? std::string("You") : host_->OwnerName(target))
		    + "Used" + KindName(2);
		host_->ChatSystemLine(line);
		host_->Notice(line, 2000);
	}
}

void TDrobi_VillageCardManage::OnRefused(net::BodyReader &B)
{
	const std::uint8_t reason = B.U8(2);
	const std::string name = KindName(B.U8(3));
	switch (reason) {
	case 1: return host_->Notice(name + "Can't use during protection", 2000);
	case 2: return host_->Notice(name + "Can't use in City below LV2", 2000);
	case 3: return host_->Notice(name + "Can't use on City in battle", 2000);
	case 4: return host_->Notice("Not battle in City", 2000);
	default: return;
	}
}

} // namespace orvel
