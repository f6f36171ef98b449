// The server's field messages (battle engine): weather, field items, the battle clock, the
// goal messages, structure frames, the look change of up to four fighters, the war marker,
// the watchers' turn number and the battle emote; and the two ways into a running castle war.
#include <algorithm>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "battle/TFightField.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

// Feeds server messages into the running battle and offers two ways to leave a watched castle war
// and apply to join it. RegisterFieldEventReceive ties message numbers to small lambdas on the
// shared FightField or, through a guarded wrapper, to TFightManage methods. Those methods read
// fixed offsets from the body, starting at byte 2, and write straight into the field's weather,
// structures or fighters. The war marker stored by one lambda is what TryJoinWarA later needs, so
// that message has to come before the join.
constexpr std::size_t kLookEntryBytes = 44;
constexpr std::int32_t kMaxStructures = 200;

// Both ways in need a castle war running, the player on a castle map, watching a battle.
bool WatchingCastleWar(const FightManageHost &Host)
{
	// Both join methods dereference FightField right after this test, so the null check has to
	// stay part of it.
	return FightField != nullptr && Host.CastleWarOn() && Host.OnCastleMap() && Player != nullptr
	    && Player->FightState == kWatchingState;
}

} // namespace

void TFightManage::RevWeather(net::BodyReader &Body)
{
	if (FightField == nullptr || FightField->Weather == nullptr) return;
	TDrobi_FieldWeather &w = *FightField->Weather;
	const std::uint8_t kind = Body.U8(2);
	const std::uint16_t skill = Body.U16(3);
	const std::uint8_t turns = Body.U8(5);
	// Only a change of kind resets the weather. A message repeating the current kind just
	// refreshes skill and turns, while a change to kind 0 stops after the reset and leaves both as
	// Reset set them.
	if (kind != w.GetKind()) {
		w.Reset();
		if (kind != 0) w.SetKind(kind);
		if (kind == 0) return;
	}
	w.SetSkill(skill);
	w.SetTurns(turns);
}

// Structure numbers count from 1 and must fit both the field's ElementCount and the fixed cap;
// states run from 0 to 5. A number or state out of range, or an element not present, changes
// nothing.
void TFightManage::SetStructureFrames(std::int32_t Structure, std::uint8_t State, std::uint8_t Frames)
{
	if (FightField == nullptr) return;
	TFightField &f = *FightField;
	if (Structure < 1 || Structure > f.ElementCount || Structure > kMaxStructures || State > 5) return;
	FieldElement &e = f.Elements[static_cast<std::size_t>(Structure)];
	if (e.Present == 0) return;
	e.ShowState = State;
	// A count of 0 is stored as 1, so the last frame is at least frame 1.
	e.AnimFrames = Frames != 0 ? Frames : 1;
	f.ResolveStagePictures(e);
	e.StageTime = platform::TickCount();
	// States 2 and 3 start at the first frame and state 1 at the last, so state 1 with 8 frames
	// begins at 8. States 0, 4 and 5 keep the frame they had.
	if (State == 2 || State == 3) e.AnimFrame = 1;
	if (State == 1) e.AnimFrame = e.AnimFrames;
}

void TFightManage::RevStructureFrame(net::BodyReader &Body)
{
	const std::uint8_t s = Body.U8(2), state = Body.U8(3), frames = Body.U8(4);
	if (s != 0) SetStructureFrames(s, state, frames);
}

void TFightManage::RevStructureFrames(net::BodyReader &Body)
{
	const std::uint8_t n = Body.U8(2);
	for (std::size_t k = 0; k < n; ++k) {
		// Records are three bytes long from offset 3, so the third one (k = 2) starts at 9. A
		// record with structure 0 is skipped but still takes up its three bytes.
		const std::size_t at = 3 + 3 * k;
		const std::uint8_t s = Body.U8(at), state = Body.U8(at + 1), frames = Body.U8(at + 2);
		if (s != 0) SetStructureFrames(s, state, frames);
	}
}

bool TFightManage::TryJoinWarA()
{
	if (!WatchingCastleWar(host_)) return false;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		// The first fighter with a keeper number settles the matter: if the marker then has no
		// entry, the method gives up without trying later slots. The lookup comes before the leave
		// is sent, so a failure leaves the watched battle untouched.
		if (FightField->Fighter(s).WarKeeperNo() == 0) continue;
		const auto entry = host_.MarkerEntry(FightField->WarMarkerId);
		if (!entry) return false;
		host_.SetResultStatus(3);
		host_.SendLeave();
		ApplyKind = 41;
		ApplyTargetId = entry->first;
		ApplyTargetNo = entry->second;
		host_.SendEntry(2);
		return true;
	}
	return false;
}

bool TFightManage::TryJoinWarB()
{
	if (!WatchingCastleWar(host_)) return false;
	// This way needs no keeper or marker, just the one battle map and the host's flag, and it
	// applies with the fixed target 1 and number 0.
	if (FightField->BattleMap != 99991 || !host_.JoinWarFlag()) return false;
	host_.SetResultStatus(3);
	host_.SendLeave();
	ApplyKind = 43;
	ApplyTargetId = 1;
	ApplyTargetNo = 0;
	host_.SendEntry(2);
	return true;
}

void TFightManage::RevFighterLooks(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	const std::uint8_t n = Body.U8(2);
	field.LookOrderCount = n;
	for (std::size_t k = 1; k <= n && k <= field.LookOrderSlots.size(); ++k) {
		// An entry holds the cell in bytes 0 and 1, body type at 6, three values at 7 to 9, two
		// colour codes at 10 and 14, six item pairs from 18 and a picture at 42, which makes 44
		// bytes. The second entry therefore starts at offset 47.
		const std::size_t at = 3 + kLookEntryBytes * (k - 1);
		const std::uint8_t x = Body.U8(at), y = Body.U8(at + 1);
		const std::uint8_t body = Body.U8(at + 6);
		const std::uint8_t v1 = Body.U8(at + 7), v2 = Body.U8(at + 8), v3 = Body.U8(at + 9);
		const std::int32_t code1 = Body.I32(at + 10), code2 = Body.I32(at + 14);
		std::array<std::pair<std::uint16_t, std::uint16_t>, 6> items {};
		for (std::size_t j = 0; j < items.size(); ++j)
			items[j] = { Body.U16(at + 18 + 4 * j), Body.U16(at + 20 + 4 * j) };
		const std::uint16_t picture = Body.U16(at + 42);
		const std::int32_t slot = IsCellInGrid(x, y) ? field.GetCellFighter(x, y) : 0;
		// An entry for an empty or outside cell still uses up its number k, so the entries after
		// it keep their own order numbers.
		if (slot == 0) continue;
		TFightHum &f = field.Fighter(slot);
		field.LookOrderSlots[k - 1] = static_cast<std::uint8_t>(slot);
		f.LookOrder = static_cast<std::uint8_t>(k);
		f.BodyType = body;
		f.LookValue1 = v1;
		f.LookValue2 = v2;
		f.LookValue3 = v3;
		// The two general codes go into PartColour2 before the item codes below, so whatever an
		// item writes there comes last.
		SeparatePatt(f.PartColour2, code1, 1, -1);
		SeparatePatt(f.PartColour2, code2, 5, -1);
		for (std::size_t j = 0; j < items.size(); ++j) {
			TEquip &slotItem = f.LookSlotAt(j + 1);
			slotItem.ItemId = items[j].first;
			slotItem.ModelItemId = items[j].second;
			// An id of 0 has already emptied the slot by this point; it just brings no colours of
			// its own.
			if (items[j].first == 0) continue;
			const std::uint16_t shown = LookIdWithItem(FItem, body, items[j].first, items[j].second);
			// When no look item is found for this body, the worn item's own id supplies the four
			// codes.
			const auto codes = ItemLookCodes(FItem, shown != 0 ? shown : items[j].first, body);
			for (std::uint32_t mode = 1; mode <= 4; ++mode)
				SeparatePatt(f.PartColour2, codes[mode - 1], mode, static_cast<std::int8_t>(j + 1));
		}
		f.PictureOverride = picture;
		f.LookLight = std::make_unique<TMAlphaLight>();
	}
}

void RegisterFieldEventReceive(net::ReceiveRegistry &Registry)
{
	// 11/13 and 81/3 write into the running field and are dropped while there is none.
	Registry.Register(11, 13, [](net::BodyReader &body) {
		if (FightField == nullptr) return;
		const std::uint8_t mode = body.U8(2);
		if (mode == 1) FightField->FieldItems.RevItemList(body);
		if (mode == 2) FightField->FieldItems.RevItemPicked(body);
	});
	Registry.Register(81, 3, [](net::BodyReader &body) {
		if (FightField != nullptr) FightField->RevBattleClock(body);
	});
	Registry.Register(11, 24, [](net::BodyReader &body) {
		if (FightField != nullptr) FightField->WarMarkerId = body.U16(2);
	});
	Registry.Register(11, 246, [](net::BodyReader &body) {
		if (FightField != nullptr) FightField->RevWatchTurnNo(body);
	});
	Registry.Register(86, 7, [](net::BodyReader &body) {
		if (FightField != nullptr) FightField->RevGoalMessage(body);
	});
	Registry.Register(86, 8, [](net::BodyReader &body) {
		if (FightField != nullptr) FightField->RevGoalRemove(body);
	});
	Registry.Register(53, 21, [](net::BodyReader &body) {
		if (FightField != nullptr) FightField->RevForcedWait(body);
	});
	using Handler = void (TFightManage::*)(net::BodyReader &);
	// The wrapper tests FightManage when a message arrives, not at registration, so handlers can
	// be registered before the manager exists.
	const auto onManager = [](Handler h) {
		return [h](net::BodyReader &body) {
			if (FightManage != nullptr) (FightManage->*h)(body);
		};
	};
	Registry.Register(53, 22, onManager(&TFightManage::RevStructureFrame));
	Registry.Register(53, 23, onManager(&TFightManage::RevStructureFrames));
	Registry.Register(53, 25, onManager(&TFightManage::RevFighterLooks));
	Registry.Register(53, 26, onManager(&TFightManage::RevWeather));
	// The map's emote handler leaves the emotes of a battle to the field while the local
	// player fights.
	Registry.AddHook(32, 1, net::HookStage::After, [](net::BodyReader &body) { RevBattleEmote(body); });
}

} // namespace orvel
