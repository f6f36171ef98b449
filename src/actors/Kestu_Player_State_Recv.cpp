// The server's small messages that change the local player's and other characters' state
// (characters subsystem): transformations, display flags, the bag's space, the hold, chat
// mutes, map NPC emotes and actions, heal and cure lines, effect marks, bottles, money of
// the trade, and the world players' attributes.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "actors/MovingHost.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/WalkingHost.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "actors/Walking_Recv.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"
#include "rules/MotionRules.h"

namespace orvel {

namespace {

// Big5: "幫" (helps) and "回復" (recovers).
constexpr const char *kStateHelps = "\xC0\xB0";
constexpr const char *kStateRecoversHp = "\xA6^\xB4_HP:";
constexpr const char *kStateRecoversSp = "\xA6^\xB4_SP:";
// Below the 32-bit signed maximum of 2147483647, so a total that passes this cap can be stored in
// TradeMoney without loss.
constexpr std::int32_t kTradeMoneyCap = 2000000000;
constexpr std::int32_t kBottleFull = 50000000;
constexpr std::uint8_t kWeaponKind = 3;

// Indexed by the bit number of the mute mask, so the order is part of the message format;
// ChannelMuted holds the same channel one place higher.
constexpr const char *kMuteChannelNames[] = { "World", "Local", "Whisper", "Team", "Guild", "Alliance", "GM" };

// The partner of a slot 1..10, the player for 0; RangeError past 10.
THuman *CharacterOfPartnerSlot(std::uint8_t slot)
{
	// Tested before the player is looked at, so a bad slot is reported as an error even when there
	// is no local player.
	if (slot > 10) throw net::RangeError("partner slot");
	if (Player == nullptr) return nullptr;
	if (slot == 0) return Player;
	return Player->PartnerSlot[slot].get();
}

// The weapons among the look items tint the look again for a body type 1..4, from a look
// mode on (4: the fourth code only).
void RetintWeapons(THuman &c, int body, std::uint32_t firstMode)
{
	// Body type 0, which a transformed character carries, ends here; callers must pass the saved
	// type to tint such a character.
	if (FItem == nullptr || body < 1 || body > 4) return;
	for (std::size_t k = 1; k < THuman::LookSlotCount; ++k) {
		const std::uint16_t item = c.LookSlotAt(k).ItemId;
		if (item == 0 || FItem->GetItemKind(item) != kWeaponKind) continue;
		const auto part = static_cast<std::int8_t>(WeaponStyleFor(FItem, body, item));
		const std::array<std::int32_t, 4> codes = ItemLookCodes(FItem, item, body);
		// Modes count from 1 and codes from 0: a first mode of 1 applies codes[0] to codes[3], a
		// first mode of 4 applies codes[3] alone.
		for (std::uint32_t mode = firstMode; mode <= 4; ++mode)
			SeparatePatt(c.PartColour2, codes[mode - 1], mode, part);
	}
}

bool NpcHasMotionSet(std::uint16_t npc)
{
	// Index 0 is taken as an unknown NPC, which counts as having no motion set.
	return FNpc != nullptr && FNpc->IndexOfId(npc) != 0 && FNpc->GetNpcRecord(npc).Byte89 != 0;
}

// Any facing of the action's group has frames in the NPC's own sprite set.
bool HasActionFrames(const THuman &npc, std::uint8_t action)
{
	const Trole_show *base = FindSpriteSet("001");
	if (base == nullptr) return false;
	const std::uint8_t facings = MotionGroupSize(action);
	for (std::uint8_t d = 0; d < facings; ++d)
		if (base->StepFrameCount(npc.LookNo + 1000, static_cast<std::uint8_t>(action + d), false, 0) != 0) return true;
	return false;
}

void RevTransformations(net::BodyReader &body)
{
	// Each record is six bytes; a shorter remainder is left unread. The id and NPC number are both
	// read before the character is looked up, so skipping an unknown one keeps the next record
	// aligned.
	while (body.Remaining() >= 6) {
		const std::uint32_t id = body.ReadU32();
		const std::uint16_t npc = body.ReadU16();
		THuman *c = CharacterOfId(id);
		if (c == nullptr) continue;
		if (npc != 0) {
			// A throwaway figure works out the NPC's look, so only the figure number and colours
			// are copied and the character's other fields aren't run through SetNpc.
			THuman scratch(0);
			scratch.SetNpc(npc);
			// A second transformation keeps the look saved by the first.
			if (c->TransformNpcId == 0) {
				c->TransformBodyType = c->BodyType;
				c->TransformFigureNo = c->FigureNo;
				c->TransformLook = c->PartColour2;
			}
			// Must follow the test above, which reads a zero here as "nothing saved yet".
			c->TransformNpcId = npc;
			c->BodyType = 0;
			c->FigureNo = scratch.FigureNo;
			c->PartColour2 = scratch.PartColour2;
			c->SetMotion(8);
			// BodyType is already 0 at this point, so the saved type is passed. Only the fourth
			// code is applied, and only for an NPC without a motion set of its own.
			if (!NpcHasMotionSet(npc)) RetintWeapons(*c, c->TransformBodyType, 4);
		} else {
			// An end without a transformation has nothing saved; restoring anyway would overwrite
			// the real look with the defaults set below.
			if (c->TransformNpcId != 0) {
				c->PartColour2 = c->TransformLook;
				c->BodyType = c->TransformBodyType;
				c->FigureNo = c->TransformFigureNo;
			}
			c->TransformNpcId = 0;
			c->TransformLook = THuman::MakeFourLook();
			c->TransformBodyType = 0;
			c->TransformFigureNo = 0;
			// Back in its own body, the character has its weapons tinted with all four codes.
			if (c->BodyType != 0) RetintWeapons(*c, c->BodyType, 1);
		}
		if (c == Player) WalkingHosts().RefreshPlayerWindows();
	}
}

void RevDisplayFlags(net::BodyReader &body, bool second)
{
	while (body.Remaining() >= 5) {
		const std::uint32_t id = body.ReadU32();
		const std::uint8_t flag = body.ReadU8();
		// Serves two routes that differ only in the flag they write. Any non-zero byte is stored
		// as 1, and an unknown id is skipped with its record already consumed.
		if (THuman *c = CharacterOfId(id)) (second ? c->DisplayFlagB : c->DisplayFlagA) = flag != 0 ? 1 : 0;
	}
}

void RevChatMute(net::BodyReader &body)
{
	NeedBytes(body, 6);
	const std::uint8_t kind = body.ReadU8();
	const std::uint8_t mask = body.ReadU8();
	const std::uint32_t minutes = body.ReadU32();
	if (Player == nullptr) return;
	// The mask replaces the earlier mutes instead of adding to them, so a mask of 0 unmutes every
	// channel.
	Player->ChannelMuted.fill(0);
	std::string list;
	for (int bit = 0; bit < 7; ++bit) {
		if ((mask & (1u << bit)) == 0) continue;
		// Shifted by one, so entry 0 is never set here. A mask of 5 has bits 0 and 2: entries 1
		// and 3 are muted and the list reads "World,Whisper".
		Player->ChannelMuted[static_cast<std::size_t>(bit) + 1] = 1;
		if (!list.empty()) list += ",";
		list += kMuteChannelNames[bit];
	}
	// The mutes above apply whatever the kind; only kinds 1 and 2 are announced and also ban mail.
	if (kind != 1 && kind != 2) return;
	WalkingHost &host = WalkingHosts();
	const std::string line = std::string(kind == 1 ? "System muted" : "Chat banned") + std::to_string(minutes)
	    + "min (Forbidden:" + list + ")";
	host.AddChatLine(0, line, 0);
	host.SetChatMuted();
	host.SetMailChatBanned(true);
}

TMapNpc *MapNpcOfSlot(std::uint16_t slot)
{
	// Slots count from 1. One outside the range throws, while callers must still test the result
	// for null.
	if (slot < 1 || slot > MaxMapNpcs) throw net::RangeError("map NPC slot");
	return MapNpc.At(slot);
}

void RevHealReport(net::BodyReader &body)
{
	NeedBytes(body, 12);
	const std::uint32_t healer = body.ReadU32();
	const std::uint32_t healed = body.ReadU32();
	const std::uint16_t hp = body.ReadU16();
	const std::uint16_t sp = body.ReadU16();
	const THuman *a = CharacterOfId(healer);
	const THuman *b = CharacterOfId(healed);
	// Both characters must be known, or no line is written; the amounts are only reported and
	// change no HP or SP here.
	if (a == nullptr || b == nullptr) return;
	// Someone healing itself is named once; otherwise the line names the healer, the word for
	// helping and the healed.
	const std::string who = a == b ? a->Name : a->Name + kStateHelps + b->Name;
	WalkingHost &host = WalkingHosts();
	if (hp != 0) host.AddChatLine(healed, who + kStateRecoversHp + std::to_string(hp), 10);
	if (sp != 0) host.AddChatLine(healed, who + kStateRecoversSp + std::to_string(sp), 10);
}

void RevCureReport(net::BodyReader &body)
{
	NeedBytes(body, 5);
	const std::uint8_t slot = body.ReadU8();
	const std::uint16_t hp = body.ReadU16();
	const std::uint16_t sp = body.ReadU16();
	// Slot 0 is the player itself and 1 to 10 a partner; a larger one throws.
	const THuman *c = CharacterOfPartnerSlot(slot);
	if (c == nullptr || Player == nullptr) return;
	WalkingHost &host = WalkingHosts();
	// Filed under the player's id even when a partner was cured; only the name tells them apart. A
	// zero amount writes no line.
	if (hp != 0) host.AddChatLine(Player->Id, c->Name + "Cure HP:" + std::to_string(hp), 10);
	if (sp != 0) host.AddChatLine(Player->Id, c->Name + "Cure SP:" + std::to_string(sp), 10);
}

void RevItemReplacement()
{
	if (Player == nullptr) return;
	// The const covers the pointer, not the item it owns, so the number can be changed in place.
	// Empty slots are passed over.
	auto replace = [](const std::unique_ptr<TEquip> &slot) {
		if (slot && (slot->ItemId == 20748 || slot->ItemId == 20749 || slot->ItemId == 20750)) slot->ItemId = 20747;
	};
	for (const auto &slot : Player->LookSlot)
		replace(slot);
	// Partner slots start at 1, as in CharacterOfPartnerSlot, where 0 stands for the player.
	for (std::size_t p = 1; p < TBasePlayer::PartnerSlotCount; ++p)
		if (Player->PartnerSlot[p])
			for (const auto &slot : Player->PartnerSlot[p]->LookSlot)
				replace(slot);
	// Worn items were handled above; the stored ones belong to the host, which takes one old
	// number per call.
	WalkingHost &host = WalkingHosts();
	for (std::uint16_t item = 20748; item <= 20750; ++item)
		host.ReplaceStoredItems(item, 20747);
}

void RevEffectMarks(net::BodyReader &body)
{
	NeedBytes(body, 4);
	const std::uint32_t id = body.ReadU32();
	if (body.Remaining() > 3) return; // more than three kinds: ignored
	// Starts at zero so that a short message clears the marks it doesn't name: a single kind 7
	// gives 7, 0, 0.
	std::array<std::uint8_t, 3> kinds {};
	for (std::size_t k = 0; k < 3 && body.Remaining() > 0; ++k) {
		const std::uint8_t kind = body.ReadU8();
		// A kind from 249 to 254 ends the list: it and whatever follows stay 0, while the kinds
		// before it are kept.
		if (kind >= 249 && kind <= 254) break;
		kinds[k] = kind;
	}
	THuman *c = CharacterOfId(id);
	if (c == nullptr) return;
	c->EffectMarks = kinds;
	// A player shows its marks as the lights of its light show, slot k for mark k.
	if (auto *p = dynamic_cast<TBasePlayer *>(c))
		for (std::size_t k = 0; k < kinds.size(); ++k)
			if (kinds[k] != 0) p->StartLightShow(k + 1, kinds[k]);
}

void RevBottleFilled(net::BodyReader &body)
{
	NeedBytes(body, 13);
	const std::int32_t hp = body.ReadI32();
	const std::int32_t sp = body.ReadI32();
	const std::int32_t amount = body.ReadI32();
	const std::uint8_t kind = body.ReadU8();
	if (Player == nullptr) return;
	// The message carries the new contents, which replace the old; the amount filled serves only
	// the notice.
	Player->HpBottle = hp;
	Player->SpBottle = sp;
	WalkingHost &host = WalkingHosts();
	// Every kind other than 1 is treated as the SP bottle.
	const bool hpKind = kind == 1;
	host.ShowNotice(std::string(hpKind ? "HP Bottle fills " : "SP Bottle fills ") + std::to_string(amount), 2000);
	// An exact comparison, so the second notice appears only when the new content equals the full
	// mark.
	if ((hpKind ? hp : sp) == kBottleFull) host.ShowNotice("Bottle is full", 1500);
}

void RevTimedState(net::BodyReader &body)
{
	NeedBytes(body, 5);
	const std::uint32_t id = body.ReadU32();
	const std::uint8_t kind = body.ReadU8();
	THuman *c = CharacterOfId(id);
	if (c == nullptr) return;
	if (kind == 1) {
		c->TimedStateFlag = 1;
		c->TimedStateFlagB = 1;
		c->TimedStateStart = platform::TickCount();
	} else if (kind == 2) {
		// Ending the state clears this flag alone; TimedStateFlagB and the start tick keep their
		// values.
		c->TimedStateFlag = 0;
	}
	// On a player the timed state is its waiting animation.
	if (auto *p = dynamic_cast<TBasePlayer *>(c)) {
		if (kind == 1) p->ShowWaiting();
		if (kind == 2) p->HideWaiting();
	}
}

void RevDisplayValues(net::BodyReader &body)
{
	// Remembers whether the player was among the records, so its windows are refreshed once at the
	// end and not for every record.
	bool own = false;
	while (body.Remaining() >= 6) {
		const std::uint32_t id = body.ReadU32();
		const std::uint16_t value = body.ReadU16();
		if (THuman *c = CharacterOfId(id)) {
			c->DisplayValue = value;
			own = own || c == Player;
		}
	}
	if (own) WalkingHosts().RefreshPlayerWindows();
}

void RevTradeMoney(net::BodyReader &body, bool add)
{
	NeedBytes(body, 4);
	// Widened to 64 bits so that neither the sum nor the difference below can overflow before the
	// range test.
	const std::int64_t amount = body.ReadI32();
	if (Player == nullptr) return;
	const std::int64_t next = add ? Player->TradeMoney + amount : Player->TradeMoney - amount;
	// A result out of range drops the whole change instead of clamping it: 1999999999 plus 5
	// passes the cap, so the money stays at 1999999999.
	if (next < 0 || next > kTradeMoneyCap) return;
	Player->TradeMoney = static_cast<std::int32_t>(next);
}

} // namespace

// Ties each pair of message numbers to its handler. Short handlers are written in place, and the
// casting routes are added at the end, so one call registers both groups.
void RegisterPlayerStateRoutes(net::ReceiveRegistry &r)
{
	r.Register(5, 5, RevTransformations);
	r.Register(5, 19, [](net::BodyReader &body) { RevDisplayFlags(body, false); });
	r.Register(5, 20, [](net::BodyReader &body) { RevDisplayFlags(body, true); });
	r.Register(5, 34, [](net::BodyReader &body) {
		const std::uint8_t level = body.ReadU8();
		// Thrown before the layout is touched, so a bad level leaves the bag as it was.
		if (level < 1 || level > 5) throw net::RangeError("pack size");
		WalkingHosts().SetupPackLayout(level);
		WalkingHosts().ShowNotice("Space extended", 1500);
	});
	r.Register(11, 7, [](net::BodyReader &body) {
		const std::uint8_t flag = body.ReadU8();
		const std::uint8_t count = body.ReadU8();
		WalkingHosts().SetBattleCommandLock(flag);
		if (Player == nullptr) return;
		Player->HoldFlag = flag;
		// The flag is replaced but the counter accumulates. The sum is done in int and stops at
		// 255, so 250 plus 10 gives 255 and doesn't wrap to 4.
		Player->HoldCounter = static_cast<std::uint8_t>(std::min(255, Player->HoldCounter + count));
	});
	r.Register(16, 7, RevChatMute);
	// The ban lifted: the mail windows send again. The channel mutes stay until the next 16/7.
	r.Register(16, 8, [](net::BodyReader &) { WalkingHosts().SetMailChatBanned(false); });
	r.Register(22, 7, [](net::BodyReader &body) {
		NeedBytes(body, 3);
		const std::uint16_t slot = body.ReadU16();
		const std::uint8_t emote = body.ReadU8();
		// Emotes arrive counted from 0 and are shown from 100 up: 5 becomes 105.
		if (TMapNpc *npc = MapNpcOfSlot(slot)) npc->ShowEmote(static_cast<std::uint8_t>(emote + 100));
	});
	r.Register(22, 8, [](net::BodyReader &body) {
		NeedBytes(body, 3);
		const std::uint16_t slot = body.ReadU16();
		const std::uint8_t action = body.ReadU8();
		TMapNpc *npc = MapNpcOfSlot(slot);
		// An action without frames is ignored before anything changes, so a pending action for
		// this NPC is kept.
		if (npc == nullptr || !HasActionFrames(*npc, action)) return;
		npc->StartAction(action, 255);
		// Dropped only once the new action has started, so the older pending one can't follow and
		// replace it.
		MovingHosts().DropPendingNpcAction(slot);
	});
	r.Register(23, 37, RevHealReport);
	r.Register(23, 40, RevCureReport);
	r.Register(23, 42, [](net::BodyReader &) { RevItemReplacement(); });
	r.Register(23, 55, RevEffectMarks);
	r.Register(23, 56, [](net::BodyReader &body) {
		if (body.ReadU8() == 1) WalkingHosts().ShowNotice("Can't use on this partner", 2000);
	});
	r.Register(23, 66, [](net::BodyReader &body) {
		const std::uint8_t slot = body.ReadU8();
		const std::uint8_t value = body.ReadU8();
		if (THuman *c = CharacterOfPartnerSlot(slot)) c->PartnerState = value;
	});
	r.Register(23, 172, [](net::BodyReader &body) {
		NeedBytes(body, 8);
		const std::int32_t hp = body.ReadI32();
		const std::int32_t sp = body.ReadI32();
		if (Player == nullptr) return;
		// Sets both bottles silently, unlike 23/173, which also shows notices.
		Player->HpBottle = hp;
		Player->SpBottle = sp;
	});
	r.Register(23, 173, RevBottleFilled);
	r.Register(20, 44, RevTimedState);
	r.Register(25, 15, RevDisplayValues);
	// The online-time mark the business features check: 2 long enough, 1 not yet.
	r.Register(25, 44, [](net::BodyReader &body) {
		if (Player == nullptr || body.Length() < 3) return;
		// Read by position, index 2, hence the length check of 3 above. A mark other than 1 or 2
		// leaves the stored value alone.
		const std::uint8_t mark = body.U8(2);
		if (mark == 2) Player->OnlineTimeReached = 1;
		if (mark == 1) Player->OnlineTimeReached = 0;
	});
	// 26/5 adds to the trade money and 26/6 subtracts from it, through the same range test.
	r.Register(26, 5, [](net::BodyReader &body) { RevTradeMoney(body, true); });
	r.Register(26, 6, [](net::BodyReader &body) { RevTradeMoney(body, false); });
	r.Register(26, 7, [](net::BodyReader &body) {
		if (body.ReadU8() == 1) WalkingHosts().ShowNotice("Trade failed", 1500);
	});
	r.Register(38, 1, [](net::BodyReader &body) {
		NeedBytes(body, 4);
		const std::uint32_t value = body.ReadU32();
		if (Player != nullptr) Player->PlayerValue = value;
	});
	r.Register(79, 1, [](net::BodyReader &) { WalkingHosts().ShowCareerForm(0); });
	RegisterCastingRoutes(r);
}

} // namespace orvel
