// Figure drawing (characters subsystem): which form one character is drawn in this frame
// (bath poses, the battle marker, NPC pictures, vehicle riders, riding-pet riders, seated
// furniture users and the plain composed sprite), and the composed sprite itself: the
// body, the worn layers back to front and the robot parts.
#include <string>

#include "actors/ActorWorld.h"
#include "actors/FigureReplay.h"
#include "actors/Fivra_RidePet.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/LayerOrder.h"
#include "actors/SceneRules.h"
#include "actors/SpriteCatalogue.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFRobot.h"
#include "net/Kestu_Connect.h"
#include "rules/CharacterRules.h"
#include "rules/MotionRules.h"
#include "rules/SmallFunctions.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Chooses the form in which a character appears and draws it layer by layer. DrawFigure wraps
// DrawFigureForm in two AfterImages passes, the first of which may move the screen point and the
// second of which moves it back. DrawFigureForm settles hidden, bathing, battle, vehicle and
// pet-riding characters in turn; the battle, pet-riding and plain forms go through
// DrawPlayerSprite, which picks the robot body, an effect figure or the composed body with its
// looks. Many steps borrow ScreenX, ScreenY or PartColour2 for one drawing and then put them back,
// so the order of such lines matters.
constexpr std::uint8_t kBathGround = 8;
constexpr std::uint8_t kBathMotion = 66;

// Rod offsets by seated riding motion 45..53, for boats of kind 12 and 10.
constexpr std::int32_t kRod12X[9] = { 0, 0, -52, -80, -68, 0, 68, 94, 51 };
constexpr std::int32_t kRod12Y[9] = { 0, -40, -18, 2, 33, 47, 33, 2, -28 };
constexpr std::int32_t kRod10X[9] = { 0, 0, -52, -80, -68, 0, 68, 94, 75 };
constexpr std::int32_t kRod10Y[9] = { 0, -40, -8, -2, 8, 42, 29, 2, -30 };

bool FigureIsPlayer(std::uint8_t kind) { return kind == KindLocalPlayer || kind == KindOtherPlayer; }
bool FigureIsPartner(std::uint8_t kind) { return kind == 4 || kind == 14 || kind == 24; }

// The id is checked against 16 bits before the cast, because 65548 would otherwise wrap to NPC 12.
// A null result covers id 0, a table that is not loaded and an unlisted id alike.
const rNpcRec *NpcRecordOf(std::uint32_t id)
{
	if (FNpc == nullptr || id == 0 || id > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(id)) == 0)
		return nullptr;
	return &FNpc->GetNpcRecord(static_cast<std::uint16_t>(id));
}

const rItemRec *ItemRecordOf(std::uint16_t id)
{
	if (FItem == nullptr || id == 0 || FItem->IndexOfId(id) == 0) return nullptr;
	return &FItem->GetItemRecord(id);
}

std::uint16_t PicWordOf(std::uint16_t itemId, std::size_t body)
{
	const rItemRec *r = ItemRecordOf(itemId);
	return r != nullptr && body < r->BodyPic.size() ? r->BodyPic[body] : 0;
}

// The player object of an id: the local player or another player on the map.
TBasePlayer *PlayerWithId(std::uint32_t id)
{
	if (Player != nullptr && Player->Id == id) return Player;
	if (HumManage == nullptr) return nullptr;
	TPlayers *p = HumManage->WorldPlayerOnMap(static_cast<std::int32_t>(id));
	return p != nullptr && p->Id == id ? p : nullptr;
}

std::uint8_t FigureLocalBattleState() { return Player != nullptr ? Player->FightState : 0; }

// The player whose partner follows in this character's pose: another player on the map
// that rides no pet and has it as its first partner, or the local player, riding no pet,
// with it as the standing active partner in a plain motion; nullptr otherwise.
const TBasePlayer *PartnerPoseOwner(const THuman &partner)
{
	if (!partner.IsMadeAs(THuman::MadeFollower)) return nullptr;
	const auto *follower = static_cast<const TFollowNpc *>(&partner);
	const TBasePlayer *owner = PlayerWithId(follower->OwnerId);
	if (owner == nullptr || owner->RidePet != nullptr) return nullptr;
	if (owner == Player) {
		const TFollowNpc *active = Player->ActivePartnerFollower();
		const bool plain = active != nullptr && active->Motion < 16;
		return Player->ActivePartnerId == partner.Id && plain && partner.Standing != 0 ? owner : nullptr;
	}
	const auto &first = owner->PartnerSlot[1];
	return first != nullptr && first->Id == partner.Id ? owner : nullptr;
}

// The partner's motion in its owner's pose; the motion unchanged when no rule applies.
std::uint8_t PosedPartnerMotion(const THuman &owner, std::uint8_t m, bool partnerStanding)
{
	const std::uint8_t om = owner.Motion;
	// Beside an owner standing in motions 0 to 7, a standing partner drops from group 8 to group 0
	// with its direction kept: 13 becomes 5.
	if (owner.Standing != 0 && om < 8) return partnerStanding && m >= 8 && m <= 15 ? static_cast<std::uint8_t>(m - 8) : m;
	if (om >= 46 && om <= 53) {
		if (m == 8 || m == 9) return 47;
		if (m == 10 || m == 11) return 49;
		if (m >= 12 && m <= 14) return 51;
		return m == 15 ? 53 : m;
	}
	// The action poses keep the partner's facing class: 3 facing one way, 4 the other.
	if (m > 15) return m;
	// f is 3 for directions 0 to 3 and 4 for the rest, and each rule adds an offset that lands on
	// the owner's pair of motions. With the owner at 34 the offset is 29 + 2, so the partner gets
	// 34 or 35.
	const int f = (m & 7) < 4 ? 3 : 4;
	int posed = -1;
	if (om == 16 || om == 17) posed = f + 13;
	else if (om == 26 || om == 27) posed = f + 23;
	else if (om == 28 || om == 29) posed = f + 25;
	else if (om == 30 || om == 31) posed = f + 27;
	else if (om >= 32 && om <= 43 && owner.ChairSeat == 0) posed = f + 29 + 2 * ((om - 32) / 2);
	else if (om == 64 || om == 65) posed = f + 61;
	return posed < 0 ? m : static_cast<std::uint8_t>(posed);
}

} // namespace

bool THuman::DrawLayer(std::string_view baseSet, std::int32_t actionId, std::uint8_t motion, const FigureOptions &o)
{
	return DrawLayerOf(RoleShowForPicNo(actionId, baseSet), actionId, motion, o);
}

// Each layer drawn through here is given the character's one FrameCount and FrameNo, so the parts
// of a figure share their animation state. False comes back without drawing when there is no set.
bool THuman::DrawLayerOf(Trole_show *set, std::int32_t actionId, std::uint8_t motion, const FigureOptions &o)
{
	if (set == nullptr) return false;
	return set->Draw(
	    actionId, motion, FrameCount, FrameNo, *this, o.ToScene, o.Layer, o.Mode, o.Alpha, o.Overlay, false, 0, 0);
}

bool THuman::UsesRobotForm(bool) const
{
	if (Player == nullptr) return false;
	const ActorWorld &world = ActorsWorld();
	// The robot display box shows every figure in its robot body, robot part or not: NPCs
	// take the body of their robot record.
	if (world.ShowRobotFigures()) return true;
	if (EquipSlotAt(12).ItemId == 0) return false;
	// A battle of kind 1 shows no robots.
	return (Player->FightState != 0 || world.BattleFormTransition()) && RobotForm != 0 && world.RunningBattleKind() != 1;
}

void THuman::DrawRobotParts(const FigureOptions &o)
{
	const std::uint16_t robotPart = EquipSlot.Read(12).ItemId;
	if (robotPart == 0) return;
	static constexpr const char *kPartSets[] = { "003a", "003bd", "003sh", "003bk", "003w", "003w2" };
	const std::int32_t figureCode = PicWordOf(LookSlot.Read(6).ItemId, 2);
	// Positions run from 7 down to 1, and RobotLayerOrderOf says which part belongs at each: 18 is
	// the body, and 10 to 17 map to equipment slots 0 to 7. What is drawn later covers what came
	// before.
	for (std::uint8_t position = 7; position >= 1; --position) {
		const std::uint8_t layer = RobotLayerOrderOf(*this, position, figureCode);
		if (layer == 18) {
			// The fixed pet on its own map shows another body outside battles.
			const bool fixedPet = !FigureIsPlayer(Kind) && Id == 12052 && robotPart == 19071 && Player != nullptr
			    && Player->MapNo == 11099 && Player->FightState == 0;
			const std::uint16_t key = PicWordOf(fixedPet ? 19001 : robotPart, 0);
			if (FRobot == nullptr || key == 0 || FRobot->IndexOfKey(key) == 0) continue;
			const std::uint16_t body = FRobot->GetRobotRecord(key).BodyPic;
			if (body != 0) DrawLayer("002", body, Motion, o);
			continue;
		}
		if (layer < 10 || layer > 17) continue;
		const std::uint16_t item = EquipSlot.Read(static_cast<std::size_t>(layer - 10)).ItemId;
		if (item == 0 || PartsHidden != 0) continue;
		const std::uint16_t word = PicWordOf(item, 2);
		// Layers 10 and 17 passed the range test but have no entry in kPartSets, so they must drop
		// out before the index below. Layer 13 reads slot 3 and uses entry 2, 003sh.
		if (word == 0 || word == 1000 || layer < 11 || layer > 16) continue;
		const auto [dx, dy] = ActorsWorld().RobotPartOffset(robotPart, item, Motion, PoseVariant);
		if (Trole_show *set = RoleShowForPicNo(word, kPartSets[layer - 11]))
			set->Draw(word, Motion, FrameCount, FrameNo, *this, o.ToScene, o.Layer, o.Mode, o.Alpha, o.Overlay, false, dx, dy);
	}
}

void THuman::DrawBody(
    std::uint8_t toScene, std::uint8_t mode, std::uint8_t alpha, std::uint8_t layer, std::uint32_t overlay)
{
	const FigureOptions o { toScene, mode, alpha, layer, overlay };
	// The part colours are borrowed: all are set to 4 for the robot drawing and put back
	// afterwards. TransformMode stays at 1, which DrawFormTest looks for later.
	const auto kept = PartColour2;
	ApplyEightyPercentMode();
	if (FigureIsPlayer(Kind) || FigureIsPartner(Kind)) {
		PartColour2.fill(4);
		TransformMode = 1;
		DrawRobotParts(o);
		PartColour2 = kept;
		return;
	}
	const rNpcRec *npc = NpcRecordOf(Id);
	if (npc == nullptr) return;
	std::int32_t picture = npc->PicWord;
	// An NPC with a robot record takes that record's body; a missing record or a body of 0 leaves
	// its own picture.
	if (FRobot != nullptr && npc->Word120 != 0 && FRobot->IndexOfKey(npc->Word120) != 0) {
		const std::uint16_t body = FRobot->GetRobotRecord(npc->Word120).BodyPic;
		if (body != 0) picture = body;
	}
	DrawNpcBody(*npc, npc->Word120, picture, o);
}

void THuman::DrawLooksBody(std::uint8_t body, const FigureOptions &o)
{
	if (LayersOff != 0) return;
	const bool three = body == 3;
	const std::size_t word = three ? 2 : 3; // picture words 26 and 28
	const std::int32_t hairBase = three ? 4100 : 5100;
	const std::int32_t weaponFloor = three ? 4001 : 5001;
	int b = BodyType;
	const rNpcRec *npc = FigureIsPlayer(Kind) ? nullptr : NpcRecordOf(Id);
	// For anyone but a player the looks follow the NPC record's Model, which may differ from
	// BodyType; 0 is used without a record.
	if (!FigureIsPlayer(Kind)) b = npc != nullptr ? npc->Model : 0;
	const bool class45 = npc != nullptr && npc->ClassCode >= 4000 && npc->ClassCode <= 5999;
	const bool acted = ActOrder != 0 && FighterOrderReached(ActOrder);
	const TEquip &back = LookSlot.Read(6);
	const TEquip &head = LookSlot.Read(1);
	const std::uint16_t backLook = LookIdWithItem(b, back.ItemId, back.ModelItemId);
	const std::uint16_t headLook = LookIdWithItem(b, head.ItemId, head.ModelItemId);
	std::uint16_t bodyItem = LookSlot.Read(2).ItemId;
	// A back item with a weapon style takes the place of the body item when the layer order is
	// worked out; for body 3 a styled head item has the same effect. In both cases the picture
	// word comes from the back look.
	if (WeaponStyle(backLook) != 0 || (three && WeaponStyle(headLook) != 0)) bodyItem = backLook;
	const std::int32_t figureCode = PicWordOf(bodyItem, word);
	const auto flagsOf = [](std::uint16_t id) {
		const rItemRec *r = ItemRecordOf(id);
		return r != nullptr ? r->LookStyle : std::uint8_t { 0 };
	};
	const bool hairShown = (flagsOf(backLook) & 0x40) == 0 && (flagsOf(headLook) & 0x40) == 0;
	const std::uint8_t style = flagsOf(LookSlot.Read(2).ItemId);
	// The family's layer sets by letter, found in the catalogue once rather than by name
	// per layer.
	struct LayerSets {
		std::size_t h, c, e, w, a, s;
	};
	// Filled when first reached and not looked up again, so the places in the catalogue must not
	// change while the program runs.
	static const LayerSets kSets4 { SpriteSetPlaceOf("004h"), SpriteSetPlaceOf("004c"), SpriteSetPlaceOf("004e"),
		SpriteSetPlaceOf("004w"), SpriteSetPlaceOf("004a"), SpriteSetPlaceOf("004s") };
	static const LayerSets kSets5 { SpriteSetPlaceOf("005h"), SpriteSetPlaceOf("005c"), SpriteSetPlaceOf("005e"),
		SpriteSetPlaceOf("005w"), SpriteSetPlaceOf("005a"), SpriteSetPlaceOf("005s") };
	const LayerSets &set = three ? kSets4 : kSets5;
	const auto drawAt = [this, &o](std::size_t place, std::int32_t picture) {
		DrawLayerOf(RoleShowForPicNoAt(picture, place), picture, Motion, o);
	};
	// The hair: a player's own, an NPC body's by its class word, an acted fighter's from the
	// start of the hair set.
	const auto drawHair = [&](std::int32_t npcPicture, bool actedToo) {
		if (FigureIsPlayer(Kind)) {
			drawAt(set.h, hairBase + HairNo);
		} else if (class45) {
			drawAt(set.h, npcPicture);
		} else if (acted && actedToo) {
			const Trole_show *hair = FindSpriteSet(three ? "004h" : "005h");
			if (hair != nullptr) drawAt(set.h, hair->FirstPicNo + HairNo);
		}
	};
	for (std::uint8_t position = 7; position >= 1; --position) {
		// LayerOrderOf names the layer for each position, 0 being the hair and 1 to 6 the look
		// slots.
		const std::uint8_t l = LayerOrderOf(*this, style, position, figureCode);
		if (l == 0) {
			if (hairShown) drawHair(npc != nullptr ? npc->ClassCode : 0, true);
			continue;
		}
		if (MinigameFigureMode == 2 || l > 6) continue;
		const TEquip &slot = LookSlot.Read(l);
		// The hand slot goes on even when empty, since an NPC may bring its own weapon further
		// down.
		if (slot.ItemId == 0 && l != 3) continue;
		std::uint16_t p = slot.ModelItemId != 0 ? PicWordOf(slot.ModelItemId, word) : 0;
		// A model item's picture comes first, but its word 1000 falls back to the item itself. If
		// that too is 1000, the layer is skipped further down; 0 means no picture at all.
		if (slot.ModelItemId == 0 || p == 1000) p = PicWordOf(slot.ItemId, word);
		// An NPC body without a hand item holds its own weapon.
		if (l == 3 && p == 0 && npc != nullptr && !FigureIsPartner(Kind) && (npc->Byte89 == 0 || npc->Byte89 == 2)
		    && npc->WeaponSwitch == 1)
			p = npc->WeaponPic;
		if (p == 0) continue;
		if (PartsHidden != 0) {
			drawHair(npc != nullptr ? npc->PicWord : 0, false);
			continue;
		}
		if (p == 1000) continue;
		if (!IsLookDrawnInDirection(b, back.ItemId, back.ModelItemId, l)) continue;
		switch (l) {
		case 1:
			drawAt(set.c, p);
			break;
		case 2:
			drawAt(set.e, p);
			DrawPoseLayer(*this, PicWordOf(back.ItemId, 0), o.ToScene, o.Layer, o.Mode, o.Alpha, o.Overlay);
			break;
		case 3:
			// Weapon words count from one above the picture number, so word 4001 draws picture
			// 4000 of 004w. The weapon is left out in a vehicle, on a chair and while
			// MinigameFigureMode is set.
			if (MinigameFigureMode == 0 && VehicleState == 0 && p >= weaponFloor && ChairSeat == 0)
				drawAt(set.w, p - 1);
			break;
		case 4:
			drawAt(set.a, p);
			break;
		case 5:
			drawAt(set.s, p);
			break;
		case 6: {
			if (WeaponStyle(back.ItemId) == 0 && WeaponStyle(back.ModelItemId) == 0) break;
			const rItemRec *r = ItemRecordOf(back.ItemId);
			// The item class picks the set: 12 and 16 draw from the e set, 13 from the c set, and
			// 16 also adds the job's pose layer. Other classes draw nothing here.
			const std::uint8_t cls = r != nullptr ? r->Class : 0;
			if (cls == 12 || cls == 16) drawAt(set.e, p);
			if (cls == 13) drawAt(set.c, p);
			if (cls == 16)
				DrawJobPoseLayer(*this, PicWordOf(back.ItemId, 0), o.ToScene, o.Layer, o.Mode, o.Alpha, o.Overlay);
			break;
		}
		default:
			break;
		}
	}
}

namespace {
constexpr std::uint16_t kGameMasterFigureNpc = 12000;
} // namespace

void THuman::DrawComposedFigure(const FigureOptions &o)
{
	if (BodyType == 3 || BodyType == 4) {
		static const std::size_t kFamily4 = SpriteSetPlaceOf("004");
		static const std::size_t kFamily5 = SpriteSetPlaceOf("005");
		// Body 3 counts its pictures from 4000 and body 4 from 5000: FigureNo 12 gives 4012 or
		// 5012.
		const std::int32_t action = (BodyType == 3 ? 4000 : 5000) + FigureNo;
		Trole_show *bodySet = RoleShowForPicNoAt(action, BodyType == 3 ? kFamily4 : kFamily5);
		DrawLayerOf(bodySet, action, Motion, o);
		DrawLooksBody(BodyType, o);
		TakeBodySetFlag(bodySet);
		return;
	}
	if (BodyType != 0) return;
	if (FigureIsPartner(Kind)) {
		const rNpcRec *npc = NpcRecordOf(TransformNpcId != 0 ? TransformNpcId : Id);
		if (npc == nullptr) return;
		// Class codes 4000 to 5999 mark NPCs that use the same body sets as players: 4321 draws
		// picture 4000 of set 004. Others draw their own PicWord from set 001.
		const bool class45 = npc->ClassCode >= 4000 && npc->ClassCode <= 5999;
		const bool four = npc->ClassCode < 5000;
		const char *family = class45 ? (four ? "004" : "005") : "001";
		const std::int32_t action = class45 ? (four ? 4000 : 5000) : npc->PicWord;
		Trole_show *bodySet = RoleShowForPicNo(action, family);
		DrawLayerOf(bodySet, action, Motion, o);
		DrawNpcLayers(*npc, bodySet, o);
	} else {
		// Game masters are drawn as their own figure.
		const bool master = Id <= 0x7FFFFFFF && IsGameMasterId(static_cast<std::int32_t>(Id));
		const rNpcRec *npc = NpcRecordOf(master ? kGameMasterFigureNpc : TransformNpcId != 0 ? TransformNpcId : Id);
		if (npc == nullptr) return;
		if (TransformNpcId != 0) TransformMode = 2;
		DrawLayer("001", npc->PicWord, Motion, o);
		PictureKind = 99;
	}
	DrawShapeWeapon(o);
}

void THuman::DrawShapeWeapon(const FigureOptions &o)
{
	if (TransformNpcId == 0 || LayersOff != 0 || MinigameFigureMode == 1 || MinigameFigureMode == 2) return;
	const rNpcRec *shape = NpcRecordOf(TransformNpcId);
	if (shape == nullptr) return;
	const TEquip &hand = LookSlot.Read(3);
	const std::uint16_t item = hand.ModelItemId != 0 ? hand.ModelItemId : hand.ItemId;
	const rItemRec *record = ItemRecordOf(item);
	if (record == nullptr) return;
	const bool seatedRiding = Motion >= 46 && Motion <= 53 && (VehicleState == 2 || OnRidePet != 0);
	if (seatedRiding && record->Class != 6) return;
	// By the shape's model: its word of the item, from the weapon set of that model.
	struct ShapeWeapon {
		const char *set;
		std::uint16_t floor;
	};
	static constexpr std::array<ShapeWeapon, 4> kByModel { { { "001w", 0 }, { "003w", 3001 }, { "004w", 4001 }, { "005w", 5001 } } };
	if (shape->Model < 1 || shape->Model > 4) return;
	// Model 1 to 4 picks both the set and the item's picture word, so the table and BodyPic must
	// keep the same order. The floor drops words that lie too low: for model 2 a word below 3001
	// draws nothing.
	const ShapeWeapon &w = kByModel[shape->Model - 1u];
	const std::uint16_t word = record->BodyPic[shape->Model - 1u];
	if (word == 0 || word < w.floor) return;
	DrawLayer(w.set, word, Motion, o);
}

namespace {

struct FrameSize {
	std::int32_t Width, Height;
};

// Frame 0 of the motion in the body's set; a set without that frame has no picture for it.
FrameSize BodyFrameSize(const THuman &c)
{
	const char *family = nullptr;
	std::int32_t action = 0;
	if (c.BodyType == 3 || c.BodyType == 4) {
		family = c.BodyType == 3 ? "004" : "005";
		action = (c.BodyType == 3 ? 4000 : 5000) + c.FigureNo;
	} else if (c.BodyType == 0) {
		const bool master = c.Id <= 0x7FFFFFFF && IsGameMasterId(static_cast<std::int32_t>(c.Id));
		// A transformed character is measured as the figure it is drawn as.
		const std::uint32_t id = master ? kGameMasterFigureNpc : c.TransformNpcId != 0 ? c.TransformNpcId : c.Id;
		const rNpcRec *npc = NpcRecordOf(id);
		// A figure that cannot be measured, for want of a record, a set or frame 0, counts as 1
		// wide and 0 high; body types outside 0, 3 and 4 count as 1 by 1.
		if (npc == nullptr) return { 1, 0 };
		const bool class45 = npc->ClassCode >= 4000 && npc->ClassCode <= 5999;
		const bool four = npc->ClassCode < 5000;
		family = class45 ? (four ? "004" : "005") : "001";
		action = class45 ? (four ? 4000 : 5000) : npc->PicWord;
	} else {
		return { 1, 1 };
	}
	Trole_show *set = RoleShowForPicNo(action, family);
	if (set == nullptr) return { 1, 0 };
	if (!set->ReadFrame(action, 0, c.Motion)) return { 1, 0 };
	return { set->FrameWidth, set->FrameHeight };
}

} // namespace

std::int32_t THuman::FrameWidth() const { return BodyFrameSize(*this).Width; }
std::int32_t THuman::FrameHeight() const { return BodyFrameSize(*this).Height; }

void THuman::TakeBodySetFlag(const Trole_show *set)
{
	// The flag is only raised here; a set without it does not clear an earlier one.
	if (set != nullptr && set->FlagByte != 0) BodySetFlag = 1;
}

void THuman::ApplyEightyPercentMode()
{
	// Works only from mode 0, so a mode chosen earlier stays. DrawPlayerSprite clears the mode
	// before the robot drawing for that reason.
	if (DrawMode == 0 && Player != nullptr && Player->FightState != 0 && ActorsWorld().EightyPercentChecked())
		DrawMode = 7;
}

void THuman::ApplyCraftingPartnerPose()
{
	if (Player == nullptr || Id == 0 || Player->CraftingPartnerId != Id || MasterId != Player->Id) return;
	if (ActionCode != 46) return;
	// At work the partner stands in its facing; it sits in the seated code of that facing.
	if (Motion <= 15) Motion = static_cast<std::uint8_t>(47 + 2 * ((Motion & 7) / 2));
	PartnerMotionOut = 1;
	PoseVariant = 0;
}

void THuman::DrawPassengerCopy(const FigureOptions &o)
{
	const auto *self = dynamic_cast<const TFollowNpc *>(this);
	const TBasePlayer *owner = self != nullptr ? PlayerWithId(self->OwnerId) : nullptr;
	if (owner == nullptr) return;
	THuman copy(MapObjectCode);
	// CopyFrom comes first so that the passenger's own motion, point and frame counters can
	// replace the owner's. The counters go back to the passenger at the end, or each frame would
	// start from the same count.
	copy.CopyFrom(*owner);
	copy.PoseVariant = owner->PoseVariant;
	copy.Motion = Motion;
	copy.PartnerMotionOut = PartnerMotionOut;
	copy.ScreenX = ScreenX;
	copy.ScreenY = ScreenY;
	// The copy lives for one drawing; the passenger's own frame counter keeps it moving.
	copy.FrameCount = FrameCount;
	NoteFrameIndexUse();
	copy.FrameNo = FrameNo;
	copy.FrameClock = FrameClock;
	copy.DrawBody(o.ToScene, o.Mode, o.Alpha, o.Layer, o.Overlay);
	FrameCount = copy.FrameCount;
	FrameNo = copy.FrameNo;
	FrameClock = copy.FrameClock;
}

// The order of the tests sets the priority for a player: down figure, walking effect, standing
// effect, robot form, composed figure. Partners and NPCs are first put into their pose, because
// the down test and the drawing read Motion. The result is 0 on every path.
std::int32_t THuman::DrawPlayerSprite(
    std::uint8_t toScene, std::uint8_t mode, std::uint8_t alpha, std::uint8_t layer, std::uint32_t overlay)
{
	const FigureOptions o { toScene, mode, alpha, layer, overlay };
	// Seated facing forward, the back effect is in front of the figure.
	const bool backInFront = Motion >= 49 && Motion <= 51;
	if (!backInFront) DrawBackEffect(toScene);
	DrawChairSeat(o);
	// The robot form draws the bare body in the plain drawing mode.
	const auto drewRobot = [&] {
		if (!UsesRobotForm(true)) return false;
		DrawMode = 0;
		DrawBody(toScene, mode, alpha, layer, overlay);
		return true;
	};
	if (FigureIsPlayer(Kind)) {
		if (DrawDownFigure(toScene)) return 0;
		if (WalkEffectFlag != 0) {
			// This changes the character's real action, not just the picture, and is repeated at
			// each drawing while the flag is set.
			SetMotion(8);
			DrawEffectFigure(9017, Motion, toScene, false);
			return 0;
		}
		if (StandEffectFlag != 0) {
			if (ActorsWorld().IsEnemyPlayer(Id)) return 0;
			const TBasePlayer *rider = PlayerWithId(Id);
			const bool riding = rider != nullptr && OnRidePet != 0 && rider->RidePet != nullptr;
			DrawEffectFigure(9082, riding ? rider->RidePet->Motion : Motion, toScene, true);
			return 0;
		}
		if (drewRobot()) return 0;
		DrawComposedFigure(o);
		if (backInFront) DrawBackEffect(toScene);
		// 9011 + BodyType stands for the effect sets' global switch on; nothing turns that
		// switch on (searched the effect sets, the option boxes and the messages), so it is off.
		if (ActionEffectFlag != 0 && (Motion == 16 || Motion == 17))
			DrawEffectFigure(9001 + BodyType, Motion, toScene, false);
		return 0;
	}
	ApplyPartnerPose();
	ApplyCraftingPartnerPose();
	if (DrawDownFigure(toScene) || drewRobot()) return 0;
	const rNpcRec *npc = NpcRecordOf(TransformNpcId != 0 ? TransformNpcId : Id);
	if (npc == nullptr) return 0;
	// The passenger's body is drawn as a copy of its owner; the set found through FigureNo serves
	// only the layers that follow.
	const bool passenger = OnRidePet == 2 && RideCarrier == 11;
	const bool class45 = npc->ClassCode >= 4000 && npc->ClassCode <= 5999;
	const bool acted = ActOrder != 0 && FighterOrderReached(ActOrder) && (BodyType == 3 || BodyType == 4);
	const char *family = "001";
	std::int32_t action = npc->PicWord;
	if (passenger) {
		action = FigureNo;
	} else if (class45) {
		const bool four = npc->ClassCode < 5000;
		family = four ? "004" : "005";
		action = four ? 4000 : 5000;
	} else if (acted) {
		family = BodyType == 3 ? "004" : "005";
		action = BodyType == 3 ? 4000 : 5000;
	}
	Trole_show *bodySet = RoleShowForPicNo(action, family);
	ApplyEightyPercentMode();
	if (passenger)
		DrawPassengerCopy(o);
	else
		DrawLayerOf(bodySet, action, Motion, o);
	DrawNpcLayers(*npc, bodySet, o);
	return 0;
}

void THuman::ApplyPartnerPose()
{
	if (Player == nullptr || Player->FightState != 0) return;
	const rNpcRec *own = NpcRecordOf(Id);
	const std::uint8_t motionSet = own != nullptr ? own->Byte89 : 0;
	if (motionSet != 0 && motionSet != 2) return;
	const TBasePlayer *owner = PartnerPoseOwner(*this);
	if (owner == nullptr) return;
	const std::uint8_t posed = PosedPartnerMotion(*owner, Motion, Standing != 0);
	if (posed == Motion) return;
	Motion = posed;
	PartnerMotionOut = posed;
}

void THuman::DrawEffectFigure(std::int32_t actionId, std::uint8_t motion, std::uint8_t toScene, bool family)
{
	Trole_show *set = family ? RoleShowForPicNo(actionId, "009") : FindSpriteSet("009");
	if (set == nullptr) return;
	set->Draw(actionId, motion, FrameCount, FrameNo, *this, toScene, 255, 1, 255, 0, false, 0, 0);
}

void THuman::DrawBackEffect(std::uint8_t toScene)
{
	if (BackEffect == 0) return;
	// Effect numbers share a picture in pairs, and each pair lies 4 pictures further on: BodyType
	// 3 with number 1 or 2 gives 9004, with 3 or 4 it gives 9008.
	DrawEffectFigure(9001 + BodyType + 4 * ((BackEffectNo - 1) / 2), Motion, toScene, false);
}

void THuman::DrawChairSeat(const FigureOptions &o)
{
	if (ChairSeat == 0 || Motion < 46 || Motion > 53) return;
	// The seat is drawn in neutral colours; the character's own look stays as it was.
	const auto look = PartColour2;
	PartColour2.fill(4);
	const std::int32_t x = ScreenX;
	const bool left = Motion <= 49;
	const bool local = Kind == KindLocalPlayer;
	// Motions 46 to 49 place the seat to the left and 50 to 53 to the right, 56 away for the local
	// player and 36 for others. ChairFrameCount and ChairFrameNo keep its animation apart from the
	// figure's.
	ScreenX += (local ? 56 : 36) * (left ? -1 : 1);
	Trole_show *set = local ? FindSpriteSet("009") : RoleShowForPicNo(9084, "009");
	if (set != nullptr)
		set->Draw(local ? 9056 : 9084, local ? (left ? 13 : 11) : (left ? 1 : 0), ChairFrameCount, ChairFrameNo, *this,
		    o.ToScene, 255, 1, 255, 0, false, 0, 0);
	ScreenX = x;
	PartColour2 = look;
}

bool THuman::DrawDownFigure(std::uint8_t toScene)
{
	if (DownFlag == 0) return false;
	const std::uint8_t group = MotionGroup(Motion);
	// With DownInActionFlag only motion group 16 shows the down figure, without it only groups 0
	// and 8. True tells the caller that it stands in for the whole figure.
	if (DownInActionFlag != 0 ? group != 16 : group != 0 && group != 8) return false;
	DrawEffectFigure(DrawFormTest(true) ? 9082 : 9058, Motion, toScene, true);
	return true;
}

// Tells whether the figure uses the player motions, the answer by which SetActionKeepFacing picks
// its path. Apart from the fixed pet tested first, outside battle kind 1 that is every figure that
// is not robot-like; in kind 1 robot-like figures and untransformed players pass, and the rest are
// judged by their picture's set.
bool THuman::DrawFormTest(bool flag) const
{
	// The fixed pet of NPC 12052 with its item 19071.
	if (!FigureIsPlayer(Kind) && Id == 12052 && TransformMode == 1 && EquipSlot.Read(12).ItemId == 19071) return true;
	bool robotLike = UsesRobotForm(flag);
	const bool transformed = FigureIsPlayer(Kind) && TransformNpcId != 0;
	const std::int32_t battleKind = ActorsWorld().RunningBattleKind();
	if (!robotLike && flag && battleKind <= 0 && FNpc != nullptr) {
		if (transformed)
			robotLike = FNpc->IsNpcType11OrWord14In2000s(TransformNpcId);
		else if (!FigureIsPlayer(Kind) && Id <= 65535)
			robotLike = FNpc->IsNpcType11OrWord14In2000s(static_cast<std::uint16_t>(Id));
	}
	if (battleKind != 1) return !robotLike;
	if (robotLike || (FigureIsPlayer(Kind) && !transformed)) return true;
	// A figure of an NPC picture in a battle of kind 1: by the set its picture is drawn from.
	const rNpcRec *npc = NpcRecordOf(transformed ? TransformNpcId : Id);
	const Trole_show *set = npc != nullptr ? RoleShowForPicNo(npc->PicWord, "001") : nullptr;
	if (set == nullptr) return false;
	return (set == FindSpriteSet("001") && ActorsWorld().InBattle()) || set == FindSpriteSet("009sr");
}

void THuman::DrawAt(std::size_t point, std::uint8_t mode, std::uint8_t alpha)
{
	const std::int32_t x = ScreenX, y = ScreenY;
	ScreenX = AfterImagePoints.at(point).X;
	ScreenY = AfterImagePoints.at(point).Y;
	// DrawFigure calls AfterImages again, and this guard makes that call return at once; without
	// it an after-image could draw after-images without end.
	AfterImageGuard = true;
	DrawFigure(1, mode, 0, alpha);
	AfterImageGuard = false;
	ScreenX = x;
	ScreenY = y;
}

void THuman::DrawTrail()
{
	if (FighterState != 3) return;
	const std::int32_t keptY = ScreenY;
	const RoutePoint first = AfterImagePoints[0];
	for (std::size_t n = 0; n <= 5; ++n) {
		// When ScreenY is greater than the Y of point 5, the trail is drawn from point 5 towards
		// point 0, otherwise from 0 outward.
		const std::size_t p = keptY > AfterImagePoints[5].Y ? 5 - n : n;
		const RoutePoint &at = AfterImagePoints[p];
		// Points equal to the first are skipped, so a figure that has not moved is not painted
		// over itself. A zero coordinate counts as a point not filled in.
		if (p != 0 && at.X == first.X && at.Y == first.Y) continue;
		if (at.X == 0 || at.Y == 0) continue;
		// The alpha falls by 48 a step: 240 at point 0, 96 at point 3 and 0 at point 5.
		DrawAt(p, 2, static_cast<std::uint8_t>(240 - 48 * p));
	}
}

void THuman::AfterImages(bool before)
{
	if (AfterImageGuard) return;
	const auto putAtFirst = [this] {
		ScreenX = AfterImagePoints[0].X;
		ScreenY = AfterImagePoints[0].Y;
	};
	// The jump arc lifts the figure for this drawing only; the ground value comes back after.
	const bool jumpLifts = Jumping != 0 && JumpBlocked == 0 && JumpStyle != 2;
	const bool fighting = Player != nullptr && Player->FightState != 0;
	// The order of the undo steps counts: the saved height replaces the Y of point 0, and the
	// jump's ground value comes last and wins.
	if (!before) {
		if (FighterState == 4) putAtFirst();
		if (fighting && (BattleLiftA != 0 || BattleLiftB != 0)) ScreenY = SavedScreenY;
		if (jumpLifts) ScreenY = JumpBaseY;
		return;
	}
	if (Jumping != 0) JumpStep();
	switch (FighterState) {
	case 3:
		DrawTrail();
		break;
	case 4:
		// Below a count of 20, two images with alpha 128 are drawn before the figure; from 20 on,
		// one full image stays at point 1 and the figure itself moves to point 0.
		if (AfterImageCount < 20) {
			DrawAt(1, 3, 128);
			DrawAt(0, 3, 128);
		} else {
			DrawAt(1, 1, 255);
			putAtFirst();
		}
		break;
	case 5:
		DrawAt(1 + AfterImageToggle % 2, 1, 128);
		break;
	case 6: {
		static constexpr std::size_t kForward[] = { 2, 3, 4, 5 }, kBackward[] = { 3, 2, 1, 0 };
		const bool backward = AfterImagePoints[1].Y > AfterImagePoints[5].Y;
		// Points 3 to 0 are used when point 1 has a larger Y than point 5, else 2 to 5, each
		// fainter the higher its number. The full image at point 1 follows, and the figure itself
		// is drawn at point 0.
		for (const std::size_t p : backward ? kBackward : kForward) {
			const RoutePoint &at = AfterImagePoints[p];
			if ((at.X == 0 && at.Y == 0) || (p != 0 && at.X == AfterImagePoints[0].X && at.Y == AfterImagePoints[0].Y))
				continue;
			DrawAt(p, 2, static_cast<std::uint8_t>(240 - 48 * p));
		}
		DrawAt(1, 1, 255);
		putAtFirst();
		break;
	}
	default:
		break;
	}
	// BattleLiftA only saves the height, while BattleLiftB also moves the figure to LiftScreenY;
	// either way the closing pass restores ScreenY from the saved value.
	if (fighting && BattleLiftA != 0) SavedScreenY = ScreenY;
	if (fighting && BattleLiftB != 0) {
		SavedScreenY = ScreenY;
		ScreenY = LiftScreenY;
	}
	if (fighting && FighterState == 7) {
		const std::uint8_t alpha = BodyType != 0 ? 35 : 128;
		DrawAt(0, 2, alpha);
		DrawAt(1, 2, alpha);
	}
}

void THuman::DrawFishingRod(bool kind12)
{
	if (Motion < 45 || Motion > 53) return;
	// Motions 45 to 53 match the nine entries of the offset tables, so the range test must come
	// first. Motion 47 on kind 12 reads entry 2 and shifts the rod by -52 and -18.
	const std::size_t m = Motion - 45u;
	const std::int32_t dx = kind12 ? kRod12X[m] : kRod10X[m], dy = kind12 ? kRod12Y[m] : kRod10Y[m];
	ScreenX += dx;
	ScreenY += dy;
	if (Fishing != 0) DrawLayer("009", 9001 + BodyType + ((FishingRod - 1) / 2) * 4, Motion, FigureOptions {});
	ScreenX -= dx;
	ScreenY -= dy;
}

bool THuman::DrawBathFigure(const FigureOptions &o)
{
	const FigureOptions plain { o.ToScene, 1, 255, 255, 0 };
	if (FightState != 0 && FightState != 4) {
		Standing = 0;
		if (Kind == KindMapNpc)
			DrawLayer("001", 1016, FacedMotion(MotionForState()), plain);
		else
			DrawLayer("009", 9000, 0, plain);
		return true;
	}
	if (PictureFormA != 0) {
		SetMotion(8);
		DrawLayer("009", 9017, Motion, plain);
		return true;
	}
	if (PictureFormB != 0) {
		if (ActorsWorld().IsEnemyPlayer(Id)) return true;
		TBasePlayer *owner = PlayerWithId(Id);
		if (owner != nullptr && owner->RidePet != nullptr) DrawLayer("009", 9082, owner->RidePet->Motion, plain);
		return true;
	}
	// Motion group 66 with the current direction kept: direction 5 gives 71. Motion itself is not
	// changed.
	const std::uint8_t bathMotion = static_cast<std::uint8_t>(kBathMotion + MotionDir(Motion));
	if (FigureIsPlayer(Kind)) {
		if (BodyType == 3) {
			DrawLayer("004", LookNo + 4000, bathMotion, plain);
			DrawLayer("004h", SecondLookNo + 4100, bathMotion, plain);
		} else if (BodyType == 4) {
			DrawLayer("005", LookNo + 5000, bathMotion, plain);
			DrawLayer("005h", SecondLookNo + 5100, bathMotion, plain);
		}
		// A transformed player stepping into the water asks once to end the change.
		if (TransformState == 1) {
			TransformState = 2;
			if (net::FConnect != nullptr) net::FConnect->SendMessage(23, 158, 4);
		}
		return true;
	}
	if (FigureIsPartner(Kind)) {
		const rNpcRec *npc = NpcRecordOf(Id);
		const std::uint16_t cls = npc != nullptr ? npc->ClassCode : 0;
		if (cls >= 4000 && cls <= 4999) {
			DrawLayer("004", 4000, bathMotion, plain);
			// The class code is itself the hair picture: 4321 draws body 4000 and hair 4321.
			DrawLayer("004h", cls, bathMotion, plain);
		} else if (cls >= 5000 && cls <= 5999) {
			DrawLayer("005", 5000, bathMotion, plain);
			DrawLayer("005h", cls, bathMotion, plain);
		} else if (const rNpcRec *shape = NpcRecordOf(TransformNpcId != 0 ? TransformNpcId : Id)) {
			DrawLayer("001", shape->PicWord, bathMotion, plain);
		}
		return true;
	}
	if (Kind == 16) DrawLayer("001", 1043, FacedMotion(MotionForState()), plain);
	return true;
}

bool BattleRoyaleHidesPlayer(const THuman &c)
{
	constexpr std::uint16_t kBattleRoyaleMap = 10072;
	if (Player == nullptr || Player->MapNo != kBattleRoyaleMap || ActorsWorld().BattleRoyaleState() != 1) return false;
	const auto *other = c.IsMadeAs(THuman::MadeBasePlayer) ? static_cast<const TBasePlayer *>(&c) : nullptr;
	// Another player's battle state is what the battle messages keep for it (11/4, 11/11).
	return other != nullptr && other != Player && c.Kind == KindOtherPlayer && c.FightState == 0
	    && other->TeamLeaderId != 0 && other->TeamLeaderId != c.Id && other->TeamLeaderId != Player->TeamLeaderId;
}

// DrawFigureForm has many early exits, so moving and restoring the screen point lie outside it,
// where both run for each drawing.
void THuman::DrawFigure(std::uint8_t toScene, std::uint8_t mode, std::uint32_t overlay, std::uint8_t alpha)
{
	AfterImages(true);
	DrawFigureForm(toScene, mode, overlay, alpha);
	AfterImages(false);
}

// Window figures skip DrawFigureForm, so its tests of position and visibility do not apply, and
// there are no after-images.
void THuman::DrawWindowFigure()
{
	DrawBackLights();
	DrawPlayerSprite(0, 1, 255, 255, 0);
	DrawFrontLights();
}

void THuman::DrawFigureForm(std::uint8_t toScene, std::uint8_t mode, std::uint32_t overlay, std::uint8_t alpha)
{
	const FigureOptions o { toScene, mode, alpha, 255, overlay };
	ActorWorld &world = ActorsWorld();
	if (Kind == KindMapNpc && Id == 19314) {
		std::int32_t picture = 9061;
		static constexpr std::int32_t kBody3[] = { 9061, 9062, 9063, 9064, 9065 };
		static constexpr std::int32_t kBody4[] = { 9066, 9067, 9068, 9069, 9070, 9085 };
		if (BodyType == 3 && SecondLookNo >= 1 && SecondLookNo <= 4) picture = kBody3[SecondLookNo];
		if (BodyType == 4 && SecondLookNo <= 5) picture = kBody4[SecondLookNo];
		DrawLayer("009", picture, 0, FigureOptions { toScene, 1, 255, 255, 0 });
		return;
	}
	if (world.HumInfoPagesShown()) return;
	// Cleared here and set again below for each drawing; a figure left out by the tests above
	// keeps its earlier value.
	InBath = 0;
	// Outside battle the map point 0, 0 means not placed, as the screen point 0, 0 does in the
	// next test.
	if (FigureLocalBattleState() == 0 && MapX == 0 && MapY == 0) return;
	// The drawing surface's 800 by 600 and a margin of 100.
	if ((ScreenX == 0 && ScreenY == 0) || ScreenX < -100 || ScreenY < -100 || ScreenX > 900 || ScreenY > 700) return;
	if (world.SceneFiguresHidden() && toScene == 1 && !(Kind == KindMapNpc && world.IsSkyMap(true, false))) return;
	if (BattleRoyaleHidesPlayer(*this) || (FigureIsPlayer(Kind) && world.IsEnemyPlayer(Id))) return;
	if (GroundKind == kBathGround) InBath = 1;
	// In a vehicle the bath figure is not used, but InBath is already set. On this ground, kinds
	// above 24 are not drawn at all.
	if (GroundKind == kBathGround && VehicleState == 0) {
		if (Kind <= 24) DrawBathFigure(o);
		return;
	}
	if (FigureLocalBattleState() != 0) {
		DrawBattleFigure(o);
		return;
	}
	if (Kind != KindMapNpc && FightState != 0 && FightState != 4) {
		if (Kind != 6 && (FightState == 13 || TeamState != 2))
			DrawLayer("009", 9000, 0, FigureOptions { toScene, 1, 255, 255, 0 });
		// The return stands outside the inner test: a character in such a fight is not drawn as a
		// normal figure, even when the marker is left out.
		return;
	}
	if (Kind == KindMapNpc && FNpc != nullptr && Id <= 65535
	    && FNpc->IsNpcType6Or9Or10(static_cast<std::uint16_t>(Id))) {
		if (const rNpcRec *npc = NpcRecordOf(Id))
			DrawLayer("001", npc->PicWord, Motion, FigureOptions { toScene, mode, alpha, PlayedOnce, overlay });
		return;
	}
	if (VehicleState == 2 && world.SpeakerShown() != this) {
		if (DrawVehicleFigure(o)) return;
	}
	if (OnRidePet == 1 && RobotForm == 0 && !(IsFlying(HumanRuleView(*this)) && world.IsSkyMap(false, false))) {
		// A false answer, as when the owner or the pet is not found, falls through to the plain
		// figure.
		if (DrawRidePetFigure(o)) return;
	}
	DrawPlainFigure(o);
}

bool THuman::DrawVehicleFigure(const FigureOptions &o)
{
	const std::uint8_t kind = RiddenVehicleKind();
	// Only with motion 46 is the kind 12 rod drawn before the vehicle, which can then cover it;
	// for other motions it comes last. The rod of kind 10 is drawn after the vehicle in each
	// motion.
	if (TeamState != 2 && Vehicle != nullptr && Motion == 46 && kind == 12) DrawFishingRod(true);
	if (Vehicle != nullptr) Vehicle->DrawBody();
	DrawVehicleRiders(o);
	if (TeamState != 2 && Vehicle != nullptr && Vehicle->HasFrontLayer()) Vehicle->DrawFront();
	if (kind == 10) DrawFishingRod(false);
	if (Motion != 46 && kind == 12) DrawFishingRod(true);
	return true;
}

bool THuman::DrawRidePetFigure(const FigureOptions &o)
{
	TBasePlayer *owner = PlayerWithId(Id);
	if (owner == nullptr || owner->RidePet == nullptr) return false;
	TFollowNpc &pet = *owner->RidePet;
	if (pet.Ridden == 0 || (RideMode == 0 && pet.OnRidePet != 2)) return false;
	pet.Shown = 1;
	pet.ShadowOn = 1;
	pet.FrameCount = FrameCount;
	pet.Motion = RidePetMotion();
	pet.ScreenX = ScreenX;
	pet.ScreenY = ScreenY;
	pet.DrawPartner();
	// Adding 10 lifts a standing rider from motions 8 to 15 up to 18 to 25, so 13 becomes 23. The
	// limit of 18 keeps 23 from being raised again at the next frame, and RidePetMotion takes the
	// 10 off for the pet.
	if (Standing != 0 && Motion < 18) Motion = static_cast<std::uint8_t>(Motion + 10);
	ShadowOn = 0;
	std::int32_t picture = 0;
	if (const rNpcRec *npc = NpcRecordOf(pet.Id)) {
		picture = npc->PicWord;
		if (owner == Player && npc->ClassCode >= 4000 && npc->ClassCode <= 5999)
			picture = npc->ClassCode < 5000 ? 4000 : 5000;
	}
	if (RidePetTable != nullptr) RidePetTable->ApplyRiderPose(Id, picture);
	DrawPlayerSprite(o.ToScene, o.Mode, o.Alpha, 255, o.Overlay);
	return true;
}

std::uint8_t THuman::RidePetMotion() const
{
	if (Standing != 0) {
		// Motion 23 gives the pet 13, and the seated motion 50 gives 12: both land in group 8 with
		// the rider's direction.
		if (Motion >= 18 && Motion <= 25) return static_cast<std::uint8_t>(Motion - 10);
		if (Motion >= 46 && Motion <= 53) return static_cast<std::uint8_t>(Motion - 38);
		return 0;
	}
	// A walking rider's pet turns with it, or holds the rider's locked motion.
	return FacedMotion(0);
}

void THuman::DrawPlainFigure(const FigureOptions &o)
{
	ActorWorld &world = ActorsWorld();
	if (SportFigure != 0 || SportPose != 0) {
		DrawPlayerSprite(o.ToScene, o.Mode, o.Alpha, PlayedOnce, o.Overlay);
		return;
	}
	std::int32_t liftX = 0, liftY = 0;
	if (FigureIsPlayer(Kind) && UtensilInUse != 0) {
		const PlacedUtensil u = world.PlacedUtensilOf(UtensilInUse);
		if (u.Found && (u.ItemId == 39060 || u.ItemId == 39190 || u.ItemId == 39427)) {
			liftY = -13;
			liftX = u.PictureNo % 2 != 0 ? 4 : -4;
		}
	}
	// The mount is drawn before the lift is added, so only the back lights and the figure are
	// raised.
	DrawMount();
	ScreenX += liftX;
	ScreenY += liftY;
	DrawBackLights();
	DrawPlayerSprite(o.ToScene, o.Mode, o.Alpha, 255, o.Overlay);
	ScreenX -= liftX;
	ScreenY -= liftY;
	if (Bathing != 0 && UtensilMark != 0) {
		const PlacedUtensil u = world.PlacedUtensilOf(UtensilMark);
		if (u.Found && u.ItemId == 39025) {
			// Cycles through 1, 2, 3 and back to 1; a start value of 0 also gives 1.
			SprayFrame = static_cast<std::uint8_t>(SprayFrame % 3 + 1);
			world.DrawSpray(u.PictureNo % 2 != 0 ? 1 : 2, SprayFrame, u.X - u.Width / 2 + 135, u.Y - u.Height / 2 + 70);
		}
	}
	if (FigureIsPlayer(Kind) && UtensilInUse != 0 && PlayingPiano != 0) {
		const PlacedUtensil u = world.PlacedUtensilOf(UtensilInUse);
		if (u.Found && u.ItemId == 39110 && u.PictureNo % 2 != 0)
			world.DrawPiano(ScreenX - 105, ScreenY - 155, u.Hover);
	}
	DrawFloatingNumber();
	if (PictureFormB == 0) DrawFrontLights();
}

void THuman::DrawBackLights()
{
	if (PictureFormB != 0) return;
	const bool gateOpen = GlowGateOpen();
	DrawGradeGlow(gateOpen);
	DrawRankGlow(gateOpen);
}

void THuman::DrawFrontLights() { DrawActionLight(); }

// The ridden partner goes under the rider; the partner pass leaves it out.
void THuman::DrawMount()
{
	// Action 18 is what SetMotion forces on a mounted character outside battle; in other actions
	// the mount is not drawn.
	if (Mounted != 0 && ActionCode == 18 && Horse != nullptr) Horse->Draw(*this);
}

void THuman::DrawBattleFigure(const FigureOptions &o)
{
	DrawMount();
	DrawBackLights();
	DrawPlayerSprite(o.ToScene, o.Mode, o.Alpha, PlayedOnce, o.Overlay);
	DrawFighterOverlay(o);
	// A fighter's battle marks come next, unless it has the battle NPC form; no part of this
	// build says what those marks draw (searched "DrawFightMarks", "fight marks", "battle
	// mark"), so none are drawn.
	if (Player == nullptr || Player->PictureFormB == 0) DrawFrontLights();
}

void THuman::DrawFighterOverlay(const FigureOptions &o)
{
	if (FightOverlay == 0 || ActionCode == 8 || !DrawFormTest(true) || Kind == 2 || Kind == 4 || Kind == 24 || Mining != 0)
		return;
	// Look numbers at or below 4000 have no overlay. The number is one above the picture, as with
	// worn weapons: 4501 draws picture 4500 of 004w.
	const char *family = OverlayLookNo > 5000 ? "005w" : OverlayLookNo > 4000 ? "004w" : nullptr;
	if (family == nullptr) return;
	Trole_show *set = RoleShowForPicNo(OverlayLookNo - 1, family);
	if (set == nullptr) return;
	// The overlay holds the frame the figure had before its step.
	NoteFrameIndexUse();
	std::uint8_t frame = FrameNo;
	set->Draw(OverlayLookNo - 1, Motion, FrameCount, frame, *this, o.ToScene, FrameNo, o.Mode, o.Alpha, o.Overlay,
	    false, 0, 0);
	FrameNo = frame;
}

void THorse::SetNpc(std::uint32_t Id)
{
	NpcId = Id;
	// Without the table, or with an id past 16 bits, an empty record is used, so the picture and
	// model fall to its defaults.
	const rNpcRec record
	    = FNpc != nullptr && Id <= 65535 ? FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id)) : rNpcRec {};
	PictureNo = record.PicWord;
	ModelNo = record.Model;
}

void THorse::Draw(THuman &Rider)
{
	auto *owner = dynamic_cast<TBasePlayer *>(&Rider);
	if (owner == nullptr || PartnerNo < 1 || PartnerNo > 10 || !owner->PartnerSlot[PartnerNo]) return;
	TFollowNpc &partner = *owner->PartnerSlot[PartnerNo];
	// The partner takes over the rider's point and motion first, because the call to FacedMotion
	// and the drawing work on the partner.
	partner.ScreenX = Rider.ScreenX;
	partner.ScreenY = Rider.ScreenY;
	partner.Motion = Rider.Motion;
	// A standing rider's mount takes group 8, a walking one's group 0.
	const std::uint8_t motion = partner.FacedMotion(Rider.Standing != 0 ? 8 : 0);
	Trole_show *set = RoleShowForPicNo(PictureNo, "001");
	if (set == nullptr) return;
	std::uint8_t frameCount = partner.FrameCount, frame = partner.FrameNo;
	set->Draw(PictureNo, motion, frameCount, frame, partner, 1, 255, 1, 255, 0, false, 0, 0);
	// The counters are the partner's own and are written back after the drawing, so the mount's
	// animation goes on from there at the next frame.
	partner.FrameCount = frameCount;
	partner.FrameNo = frame;
}

} // namespace orvel
