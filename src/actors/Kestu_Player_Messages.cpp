// The local player's attribute record (5/3), the double click on the map, the release of
// the following partner (19/2), and other players' level-ups, levels and jobs (5/10, 5/18,
// 5/23).
#include <algorithm>
#include <cstdint>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Looks_Recv.h"
#include "actors/Kestu_WorldPlayer.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Recv.h"
#include "net/NetErrors.h"
#include "sound/Pulvi_sound.h"

namespace orvel {

namespace {

// Server messages are applied to the characters here: each handler reads its body in order and
// then updates the local player, another player on the map or the world list, whichever it finds.
// The attribute record goes to RevAttributes and the partner release to ReleaseActivePartner.
// Clicks take a separate path, where ClickPointed turns the pointed code into a character and
// calls its Clicked. SetLevelOfExp supplies the rule that derives the level from experience.
constexpr std::uint8_t kStateKind = 5;
constexpr std::uint8_t kPartnerKind = 19;
constexpr std::uint16_t kMaxLearnedSkill = 500;

// Null until SetLevelOfExp is called; until then the level byte of the attribute record stands.
std::uint8_t (*gLevelOfExp)(std::uint32_t exp, std::uint8_t secondCareer) = nullptr;

TPlayers *OtherOnMap(std::int32_t id) { return HumManage != nullptr ? HumManage->WorldPlayerOnMap(id) : nullptr; }

} // namespace

void SetLevelOfExp(std::uint8_t (*levelOf)(std::uint32_t exp, std::uint8_t secondCareer)) { gLevelOfExp = levelOf; }

void TPlayer::RevAttributes(net::BodyReader &body)
{
	auto &a = AttrValues;
	// The reads follow the order of the bytes in the message, so moving, adding or dropping one
	// shifts every value after it. A throw further down leaves the fields already read in place.
	ProfileByte = body.ReadU8();
	Hp = body.ReadU16();
	Sp = body.ReadU16();
	a[28] = body.ReadU16();
	a[29] = body.ReadU16();
	a[27] = body.ReadU16();
	a[33] = body.ReadU16();
	a[30] = body.ReadU16();
	Level = body.ReadU8();
	Experience = body.ReadU32();
	a[37] = body.ReadU16();
	a[38] = body.ReadU16();
	MaxHp = body.ReadU16();
	MaxSp = body.ReadU16();
	// The codes stand in message order, not in numeric order.
	for (int code : { 210, 211, 215, 214, 207, 208 })
		a[static_cast<std::size_t>(code)] = body.ReadI32();
	a[68] = body.ReadU8();
	a[67] = body.ReadU8();
	a[66] = body.ReadU16();
	a[65] = body.ReadU8();
	a[69] = body.ReadI32();
	GuildId = body.ReadU32();
	GuildIndex = ActorsWorld().GuildIndexOf(GuildId);
	AutoHealPills = 0;
	const std::uint16_t skills = body.ReadU16();
	// The count takes two bytes in the message, but more than 255 is refused.
	if (skills > 255) throw net::RangeError("learned-skill count out of range");
	for (std::uint16_t i = 0; i < skills; ++i) {
		const std::uint16_t number = body.ReadU16();
		// Checked before the number is used as an index; 500 is still accepted.
		if (number > kMaxLearnedSkill) throw net::RangeError("skill number out of range");
		for (std::uint8_t &b : LearnedSkills[number])
			b = body.ReadU8();
	}
	a[48] = body.ReadU16();
	a[49] = body.ReadU16();
	SecondCareer = body.ReadU8();
	Job = body.ReadU8();
	a[73] = body.ReadU8();
	a[74] = body.ReadU16();
	PiggyBankAmount = body.ReadI32();
	a[80] = body.ReadU16();
	a[82] = body.ReadU8();
	for (int code : { 54, 51, 57, 52, 53, 55 })
		a[static_cast<std::size_t>(code)] = 0;
	// This has to come after the reads, because it needs SecondCareer from near the end of the
	// record. It replaces the level byte read earlier.
	if (gLevelOfExp != nullptr) Level = gLevelOfExp(Experience, SecondCareer);
}

void TPlayer::ReleaseActivePartner()
{
	// In a fight, except in state 4, the partner is not sent walking.
	if (FightState != 0 && FightState != 4) {
		ShowOnlyActivePartner();
	} else if (ActivePartnerId != 0 && ActivePartner < PartnerSlotCount) {
		// The released partner walks back into its owner along a two-point route.
		if (TFollowNpc *p = PartnerSlot[ActivePartner].get(); p != nullptr && p->Id != 0) {
			p->Returning = 1;
			// The walk starts where the partner stands, and route point 2, the last, is the
			// owner's position at this moment.
			p->WalkTargetX = p->MapX;
			p->WalkTargetY = p->MapY;
			p->RouteIndex = 0;
			p->RouteLength = 2;
			p->RouteAt(2) = { MapX, MapY };
		}
	}
	// Cleared only now, since the lookup above still needs the slot.
	ActivePartnerId = 0;
	ActivePartner = 0;
	// The status bar's partner field has no counterpart here: nothing in the status bar
	// reads a partner (searched the status bar and its values).
	if (RidingFlag != 0 && RidePet != nullptr) RidePet->Id = 0;
	ActorsWorld().RefreshPartnerWindows();
}

void THumManage::ClickPointed()
{
	const ActorWorld &world = ActorsWorld();
	if (world.MinigameRunning() || !world.InGame()) return;
	// The old choice and all pointer marks are cleared first, so a click on nothing leaves no
	// target chosen.
	SetChosenTarget(-1);
	if (Player != nullptr) {
		Player->PointerOver = 0;
		for (auto &partner : Player->PartnerSlot)
			if (partner) partner->PointerOver = 0;
	}
	// Slots count from 1, and the smaller of count and capacity bounds the loop.
	for (std::int32_t slot = 1; slot <= std::min(PlayerCount, MaxOtherPlayers); ++slot)
		if (TPlayers *p = Players.At(slot)) p->PointerOver = 0;
	for (std::int32_t slot = 1; slot <= std::min(MapNpc.Count, MaxMapNpcs); ++slot)
		if (TMapNpc *npc = MapNpc.At(slot)) npc->PointerOver = 0;
	if (Pointed.Active == 0) return;
	const std::int32_t code = Pointed.Code;
	SetChosenTarget(code);
	// One code covers all characters: 0 is the local player, 1 to 1500 other players, 1501 to 1600
	// map characters and 1601 to 1610 partners. So 1503 is map slot 3 and 1604 is partner slot 4.
	// A code outside these ranges, or an empty slot, clicks nobody.
	THuman *target = nullptr;
	if (code == 0)
		target = Player;
	else if (code >= 1 && code <= 1500)
		target = Players.At(code);
	else if (code >= 1501 && code <= 1600)
		target = MapNpc.At(code - 1500);
	else if (code >= 1601 && code <= 1610 && Player != nullptr)
		target = Player->PartnerSlot[static_cast<std::size_t>(code - 1600)].get();
	if (target != nullptr) target->Clicked();
}

void RegisterPlayerMessageHandlers(net::ReceiveDispatcher &dispatcher)
{
	net::ReceiveRegistry &r = dispatcher.Registry();
	r.Register(kStateKind, 3, [](net::BodyReader &body) {
		if (Player != nullptr) Player->RevAttributes(body);
	});
	r.Register(kStateKind, 10, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		// The sound is for the local player's own level-up; others only get the rising word. No
		// level is changed here.
		if (Player != nullptr && Player->Id == static_cast<std::uint32_t>(id)) {
			PlaySoundEffect("Sound\\Wav0153.wav");
			Player->StartEffect("LevelUP", 0);
		} else if (TPlayers *p = OtherOnMap(id)) {
			p->StartEffect("LevelUP", 0);
		}
	});
	r.Register(kStateKind, 18, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		const std::uint8_t level = body.ReadU8();
		if (TPlayers *p = OtherOnMap(id)) p->Level = level;
	});
	r.Register(kStateKind, 23, [](net::BodyReader &body) {
		const std::int32_t id = body.ReadI32();
		const std::uint8_t job = body.ReadU8();
		// The records are looked up independently, so each one that exists for this id gets the
		// new job.
		if (TPlayers *p = OtherOnMap(id)) p->Job = job;
		if (TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(id) : nullptr) w->Job = job;
		if (Player != nullptr && Player->Id == static_cast<std::uint32_t>(id)) Player->Job = job;
	});
	r.Register(kPartnerKind, 2, [](net::BodyReader &) {
		if (Player != nullptr) Player->ReleaseActivePartner();
	});
}

} // namespace orvel
