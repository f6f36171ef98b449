// The one entry through which the player uses an item he holds: the rules by sub-kind,
// effect and item number, which refuse, ask, hand the item to a tool window or send the
// use request.
#include <string>

#include "data/TFItem.h"
#include "items/ItemUseState.h"
#include "items/Kestu_ThingManage.h"

namespace orvel {

namespace {

// Cuts text to at most n bytes and returns shorter text unchanged. Callers nest it so that a long
// name loses its tail while whatever is appended after the cut survives.
std::string UseCut(std::string text, std::size_t n)
{
	if (text.size() > n) text.resize(n);
	return text;
}

// StatPillIndex picks the entry, so the order must follow item numbers 34435 to 34439. The #R
// opened here is closed by the /#R in the pill question.
constexpr const char *kPillPrefixes[5] = { "#RATK+", "#RDEF+", "#RMAT+", "#RMDF+", "#RSPD+" };

// Item 34435 gives 0 and 34439 gives 4. Other numbers give -1, which has to be tested for before
// the result is used as an index.
int StatPillIndex(std::uint16_t id) { return id >= 34435 && id <= 34439 ? id - 34435 : -1; }

} // namespace

// UseTarget is left as it was, since UseItem works it out again before reading it.
void TThingManage::CancelUseRequest()
{
	UseSlot = 0;
	UseCount = 0;
	UseMode = 0;
}

// Slot, count and mode are not passed along, so they must already stand in UseSlot, UseCount and
// UseMode when the question is asked.
void TThingManage::ConfirmUseRequest() { host_.Send(23, 15, 0); }

// The pill question fills only UseSlot beforehand, and the message number is 171 instead of 15.
void TThingManage::ConfirmStatPill() { host_.Send(23, 171, 0); }

// The fields are filled before Send because slot, count and mode are not among its arguments. The
// casts keep the low eight bits, so only values from 0 to 255 come through unchanged. Auto changes
// nothing but the message number.
void TThingManage::SendUse(int Slot, int Count, int Mode, bool Auto)
{
	UseSlot = static_cast<std::uint8_t>(Slot);
	UseCount = static_cast<std::uint8_t>(Count);
	UseMode = static_cast<std::uint8_t>(Mode);
	host_.Send(23, Auto ? 82 : 15, 0);
}

// Parks the request in the Asked fields until the answer comes and copies it to the Use fields on
// yes, so another use sent meanwhile cannot change the slot, count or mode asked about. There is
// one set of Asked fields, so one such question can be pending at a time.
void TThingManage::AskUse(const std::string &question, int Slot, int Count, int Mode, bool Auto, bool voucher)
{
	AskedSlot = static_cast<std::uint8_t>(Slot);
	AskedCount = static_cast<std::uint8_t>(Count);
	AskedMode = static_cast<std::uint8_t>(Mode);
	AskedAuto = Auto ? 1 : 0;
	host_.Ask(
	    question,
	    [this, voucher] {
		    UseSlot = AskedSlot;
		    UseCount = AskedCount;
		    UseMode = AskedMode;
		    host_.Send(23, AskedAuto != 0 ? 82 : 15, 0);
		    // Zeroed after Send, because AskedAuto still picks the message number there.
		    AskedSlot = AskedCount = AskedMode = AskedAuto = 0;
		    // With this set, UseGeneralRules no longer asks about item 34334.
		    if (voucher) VoucherConfirmed = true;
	    },
	    [this] { CancelUseRequest(); });
}

// True means the use must stop; where there is a message it has been shown by then, as the comma
// expressions show it and then yield true. UseItem has checked use_ before calling. For the player
// as target p is default-filled, so the cases test partnerTarget before they rely on it.
bool TThingManage::UseEffectRefused(std::uint16_t effect, std::uint16_t id, bool partnerTarget, const UsePartner &p)
{
	const std::string itemName = Name(id);
	switch (effect) {
	case 64:
		if (!partnerTarget) return host_.Notice("Can't be used by player", 2000), true;
		if (p.Mercenary) return host_.Notice("Can't use on it!", 1500), true;
		return false;
	case 65:
		if (!partnerTarget) return host_.ModalNotice("Can't apply ", 2000), true;
		if (p.Lives >= 5) return host_.ModalNotice(UseCut(p.Name + " has maximum Lives", 35), 2000), true;
		return false;
	case 25:
	case 26:
		// This refusal shows no message.
		return items_ != nullptr && items_->GetItemClass(id) == 23 && partnerTarget && p.Lives == 0;
	case 70: {
		if (!partnerTarget) return host_.ModalNotice("Can't be used by player", 2000), true;
		// Fatigue comes from the partner's own value for a SpecialPet and from PetCare field 5
		// otherwise. Zero from either source means there is nothing to reduce.
		int fatigue = 0;
		if (p.SpecialPet) {
			fatigue = p.OwnFatigue;
		} else {
			if (p.PetKind == 0) return host_.ModalNotice(UseCut(p.Name + "Unable to apply", 31), 2000), true;
			fatigue = use_->PetCare(p.PetKind, 5);
		}
		if (fatigue == 0) return host_.ModalNotice(UseCut(p.Name + " has no Fatigue to reduce   ", 45), 2000), true;
		return false;
	}
	case 72:
	case 73: {
		if (!partnerTarget) return host_.ModalNotice("Unable to apply", 2000), true;
		if (p.PetKind == 0) return host_.ModalNotice(p.Name + "Unable to apply", 2000), true;
		// Effect 72 looks at field 2 alone, while effect 73 is refused only when fields 1 to 4 all
		// reach 100. With 100, 100, 90 and 100, effect 72 is refused and effect 73 goes on.
		bool full = use_->PetCare(p.PetKind, 2) >= 100;
		for (int field = 1; effect == 73 && field <= 4; ++field)
			full = full && use_->PetCare(p.PetKind, field) >= 100;
		// The inner cut holds the first part to 29 bytes, so at least 14 of the 43 are left for
		// the item name.
		if (full) return host_.ModalNotice(UseCut(UseCut(p.Name + "Not required", 29) + itemName, 43), 2000), true;
		return false;
	}
	default:
		return false;
	}
}

// A return inside the switch ends the use there; a break leads on to UseGeneralRules.
void TThingManage::UseItem(int Slot, int Count, int PartnerNo, int Mode, bool Auto)
{
	if (use_ == nullptr || items_ == nullptr) return;
	// Must be set before the rules run: 0 stands for the player and other values for a partner's
	// slot. UseGeneralRules reads it back instead of working it out again.
	UseTarget = static_cast<std::uint8_t>(use_->PartnerSlotByNo(PartnerNo));
	const bool partnerTarget = UseTarget != 0;
	const UsePartner partner = partnerTarget ? use_->Partner(UseTarget) : UsePartner {};
	const std::uint16_t id = SlotItemId(Slot);
	const rItemRec &rec = items_->GetItemRecord(id);
	const std::uint8_t sub = rec.SubKind;
	const std::string name = Name(id);
	// The answer of OpenToolWindow is dropped, so a rule that returns through this helper ends the
	// use whatever the window answered.
	const auto tool = [this, Slot](ItemToolWindow window, int mode = 0) { use_->OpenToolWindow(window, Slot, mode); };
	const auto refuse = [this](const std::string &text, int ms = 2000) { host_.Notice(text, ms); };

	if (id == 34551 || id == 34552) {
		// Mode 0 opens the chooser. A call with another mode goes on as a use, with the mode set
		// back to 0.
		if (Mode == 0) return tool(ItemToolWindow::PetChoose);
		Mode = 0;
	}
	// Step 2: by sub-kind.
	switch (sub) {
	case 130:
		return tool(ItemToolWindow::Repair);
	case 66:
		return tool(ItemToolWindow::Transform);
	case 0:
	case 154: {
		// Each effect of the item is tested and the first refusal ends the use.
		for (const std::uint16_t effect : rec.EffectKind) {
			if (UseEffectRefused(effect, id, partnerTarget, partner)) return;
		}
		if (id == 34117) {
			if (partnerTarget) return refuse("Item unavailable");
			if (use_->HotSpringBagUsed()) return refuse("Hot Sprint bag used!");
		}
		if (id == 30139 || id == 30760) return tool(ItemToolWindow::EquipCellUse);
		if (id == 34006 || id == 34195) return tool(ItemToolWindow::Gps, id);
		if (id == 34284 || id == 34286) return tool(ItemToolWindow::MagicBottle, id == 34284 ? 1 : 2);
		if (id == 34025) return tool(ItemToolWindow::PetEgg);
		if (rec.Class == 52 || rec.Class == 54) return tool(ItemToolWindow::MagicSpar, rec.Class == 52 ? 1 : 2);
		if (id == 34408 || id == 34414 || id == 34421) return tool(ItemToolWindow::SkillTreeView);
		if (id == 34524) return tool(ItemToolWindow::EquipRestore);
		if (id == 34560 || id == 34561) return tool(ItemToolWindow::ElementChange);
		if (id == 34884 || id == 34885) {
			if (!partnerTarget) return refuse("Can't be used by player");
			if (partner.NpcType != 11 && partner.NpcType != 12) return refuse("For Partner only");
			if (partner.ChangedLook == 0) return refuse("Design is original");
		}
		break;
	}
	case 25: {
		// Only the first effect counts here. At 500 of 500 HP an item with effect 25 is refused,
		// at 499 it goes on; effect 26 compares SP in the same way.
		const std::uint16_t effect = rec.EffectKind[0];
		const std::int32_t hp = partnerTarget ? partner.Hp : use_->Hp();
		const std::int32_t maxHp = partnerTarget ? partner.MaxHp : use_->MaxHp();
		const std::int32_t sp = partnerTarget ? partner.Sp : use_->Sp();
		const std::int32_t maxSp = partnerTarget ? partner.MaxSp : use_->MaxSp();
		if ((effect == 25 && hp >= maxHp) || (effect == 26 && sp >= maxSp)) return refuse("Not needed now");
		break;
	}
	case 127:
		if (partnerTarget) return refuse("Item unavailable");
		break;
	case 128:
		if (partnerTarget) return refuse("Only for player");
		break;
	case 146:
		// The slot is noted before the message goes out, since Send is not given it. The general
		// rules are skipped.
		use_->SetEquipRequestSlot(Slot);
		host_.Send(23, 96, 0);
		return;
	case 164:
		if (!use_->HasMiningSpot()) return refuse("Unavailable here");
		break;
	case 183:
		if (use_->SameTypeEffect()) return refuse("Can't use same type");
		if (!use_->IsCityMap()) return refuse("Can only be used in City");
		if (!use_->HasBuildingKind149()) return refuse("Blue card farm required");
		break;
	default:
		break;
	}
	UseGeneralRules(Slot, Count, PartnerNo, Mode, Auto);
}

// Relies on UseItem having checked use_ and items_ and set UseTarget. The rules run from top to
// bottom and the first that returns wins, so moving one changes which message or window the player
// gets.
void TThingManage::UseGeneralRules(int Slot, int Count, int PartnerNo, int Mode, bool Auto)
{
	const bool partnerTarget = UseTarget != 0;
	const UsePartner partner = partnerTarget ? use_->Partner(UseTarget) : UsePartner {};
	const std::uint16_t id = SlotItemId(Slot);
	const rItemRec &rec = items_->GetItemRecord(id);
	const std::uint8_t sub = rec.SubKind;
	const std::string name = Name(id);
	const bool battle = player_.InBattle();
	const auto tool = [this, Slot](ItemToolWindow window, int mode = 0) { use_->OpenToolWindow(window, Slot, mode); };
	const auto refuse = [this](const std::string &text, int ms = 2000) { host_.Notice(text, ms); };

	if (id == 34354 || id == 34553) {
		// Counts the pet kinds whose PetCare field 6 is above 0, so two such kinds give 2. That
		// count goes into UseTarget, which in this request holds a number and not a partner's
		// slot.
		int hating = 0;
		for (int kind = 1; kind <= 9; ++kind)
			hating += use_->PetCare(kind, 6) > 0 ? 1 : 0;
		if (hating == 0) return refuse("None of partners hating you");
		UseSlot = static_cast<std::uint8_t>(Slot);
		UseCount = 1;
		UseMode = 166;
		UseTarget = static_cast<std::uint8_t>(hating);
		host_.Send(23, 15, 0);
		return;
	}
	if (id == 34152) return tool(ItemToolWindow::GemPliers, 1);
	if (id == 34017) return tool(ItemToolWindow::Forage);
	if (id == 34155) return tool(ItemToolWindow::GemPliers, 2);
	if (id == 34018) return tool(ItemToolWindow::JobMirror);
	if (id == 34022 || id == 34160) return tool(ItemToolWindow::HouseShape, id == 34022 ? 1 : 2);
	if (id == 34163 || id == 34169) return tool(ItemToolWindow::MagicMap, id == 34163 ? 1 : 2);
	if (id == 34395 || id == 34555) return tool(ItemToolWindow::NpcExpCard);
	if (sub == 113) {
		// The partner shown decides here, not UseTarget. With none shown, an item with BodyReq 8
		// is refused and others skip the fit test.
		if (rec.BodyReq == 8 && use_->ShownPartnerNo() == 0) return refuse("Can't use this pet");
		if (use_->ShownPartnerNo() != 0 && !use_->PartnerExpItemFits(Slot)) return refuse("Can't exceed your LV");
	}
	if (id == 34556 || id == 34557) return tool(ItemToolWindow::PartnerBody);
	if (id == 34300) {
		if (use_->InterServerLink()) return refuse("Doesn't work on Interserver");
		return tool(ItemToolWindow::GpsRecord);
	}
	if (id == 34165) {
		if (!battle) refuse("Use in battle only");
		return;
	}
	if (id == 34210 || id == 34299) {
		if (battle) return refuse("Can't use in battle");
		if (use_->CityAttacked()) return refuse("Can't change in battle");
		// The slot travels as the last argument, so the Use fields are not needed.
		host_.Send(23, 123, Slot);
		return;
	}
	if (id == 30222 || id == 34619 || id == 34227 || id == 34255) {
		if (battle) return refuse("Can't use in battle");
		if (id == 30222) return tool(ItemToolWindow::PhotoBook);
		if (id == 34619) return tool(ItemToolWindow::Balance);
		return tool(ItemToolWindow::GuideBook);
	}
	if (id == 34166) {
		if (!battle) return refuse("Use in battle only");
		host_.Send(23, 107, Slot);
		return;
	}
	// Stands below the tool windows above, so those items open theirs even when the partner's
	// ItemUseFlag is 0.
	if (partnerTarget && partner.ItemUseFlag == 0) return refuse("Quest NPC can't use", 1200);
	if (sub == 32 && use_->TeamState() == 2) return refuse("Can't use during team up", 1200);
	if (sub == 104 && (use_->IsCityMap() || use_->IsCastleEditMap())) return refuse("Can't be used here", 1200);
	if (sub == 150) {
		if (use_->IsCastleEditMap()) return refuse("Can't be used here", 1200);
		if (use_->IsCityMap()) return refuse("Already in City", 1200);
		if (rules_.IsHouseMap()) return refuse("Can't be used here", 1200);
	}
	const bool petItem = sub == 113 || sub == 114;
	if ((petItem || sub == 127 || sub == 128 || sub == 143 || sub == 144 || sub == 165) && battle)
		return refuse("Can't use here", 1500);
	if (partnerTarget && partner.Mercenary && petItem) return refuse("Can't use on it!", 1500);
	if (rec.BodyReq == 8 && !partnerTarget) return refuse("Can't be used by player", 1200);
	if (rec.BodyReq == 3 && partnerTarget) return refuse("Want to forget this skill?", 1200);
	if ((sub == 143 || sub == 144) && use_->LanternOn()) return refuse(id == 34536 ? "Lantern used" : "In use", 1200);
	if (sub == 159) return tool(ItemToolWindow::EquipCellUse);
	if (id == 30276 || id == 30275 || id == 34254) {
		// With 9999900 gold, item 30276 would give 10000000 and is refused; with 9999899 it
		// passes.
		const std::int32_t added = id == 30276 ? 100 : id == 30275 ? 10 : 1;
		if (use_->Gold() + added > 9999999) return refuse("Gold has reached max", 1200);
	}
	// TimeLimit is multiplied into minutes: 3 gives 180, and with 1300 bonus minutes the total of
	// 1480 exceeds 1440, so the player is asked. A total of exactly 1440 goes on without a
	// question.
	if (sub == 165 && rec.TimeLimit * 60 + use_->BonusMinutes() > 1440) {
		UseSlot = static_cast<std::uint8_t>(Slot);
		UseCount = static_cast<std::uint8_t>(Count);
		UseMode = static_cast<std::uint8_t>(Mode);
		host_.Ask(
		    UseCut(name + "Time will reach max of 24 hours. Use it?", 55), [this] { ConfirmUseRequest(); },
		    [this] { CancelUseRequest(); });
		return;
	}
	if (id == 34352) {
		UseSlot = static_cast<std::uint8_t>(Slot);
		UseCount = static_cast<std::uint8_t>(Count);
		UseMode = static_cast<std::uint8_t>(Mode);
		host_.Ask(
		    "Use Guild Orb? All guildmates on this map will receive EXP boost and can return to training areas.",
		    [this] { ConfirmUseRequest(); }, [this] { CancelUseRequest(); });
		return;
	}
	const bool maidItem = TFItem::MaidNpcOfItem(id) != 0;
	if (sub == 175 && !maidItem) {
		if (PartnerNo != 0) return refuse("For player char only", 1200);
		UseSlot = static_cast<std::uint8_t>(Slot);
		std::string question;
		const int stat = StatPillIndex(id);
		if (stat >= 0) {
			const int n = use_->StatPill(stat);
			// At 19 the question shows +19 -> +20; at 20 the pill is refused.
			if (n + 1 > 20) return refuse("Reached max and can't be used", 1200);
			question = std::string(kPillPrefixes[stat]) + std::to_string(n) + " -> +" + std::to_string(n + 1) + "/#R"
			    + " Are you sure to use" + name;
		}
		host_.Ask(
		    question, [this] { ConfirmStatPill(); }, [this] { CancelUseRequest(); });
		return;
	}
	if (TFItem::GetItem34494No(id) != 0) return tool(ItemToolWindow::HouseShapeAsk, TFItem::GetItem34494No(id));
	if (id == 34500 || id == 34558) {
		if (PartnerNo == 0) return refuse("Unavailable role", 1200);
		return tool(id == 34500 ? ItemToolWindow::ExchangeExp : ItemToolWindow::RedExchangeExp,
		    use_->PartnerSlotByNo(PartnerNo));
	}
	if (id == 34334 && !VoucherConfirmed && !use_->IslandTraining() && use_->IsTrainingAreaMap()) {
		// The fixed text takes 49 of the 70 bytes, which leaves 21 for the name.
		AskUse(UseCut(UseCut("Use Training Voucher to train on Training Island?" + name, 70) + "?", 71), Slot, Count,
		    Mode, Auto, true);
		return;
	}
	// Called directly because the answer matters: true ends the use, false lets the remaining
	// rules run.
	if (use_->OpenToolWindow(ItemToolWindow::PetTicket, Slot, id)) return;
	if (maidItem) {
		const int place = TFItem::MaidItemSlot(id);
		const UsePartner maid = use_->Partner(use_->PartnerSlotByNo(PartnerNo));
		if (PartnerNo == 0 || TFItem::MaidNpcOfItem(id) != maid.NpcId) return refuse("Can't use other char Pill", 1200);
		bool limit = false;
		// Place 6 is blocked only when all counters have reached 20, so limit starts true and one
		// lower counter clears it. Places 1 to 5 look at their own counter, and another place has
		// no limit here.
		if (place == 6) {
			limit = true;
			for (const std::uint8_t counter : maid.MaidCounters)
				limit = limit && counter >= 20;
		} else if (place >= 1 && place <= 5) {
			limit = maid.MaidCounters[place - 1] >= 20;
		}
		if (limit) return refuse("Reached limit", 1200);
	}
	if (sub == 113 && QuerySlot != 0 && QuerySlot == Slot) {
		// The opening words take 14 of the 28 bytes, leaving 14 for the name. The closing /#R and
		// the question mark are added after that cut, so a long name cannot push them out.
		AskUse(
		    UseCut(UseCut(UseCut("Want to use #R" + name, 28) + "/#R", 31) + "?", 32), Slot, Count, Mode, Auto, false);
		return;
	}
	SendUse(Slot, Count, Mode, Auto);
}

} // namespace orvel
