// What an NPC-based figure wears over its body picture (characters subsystem): the weapon
// of an NPC of the two player models, the worn layers of a fighter that has acted, a
// partner's back item and weapon by its NPC's model; and the robot body of an NPC, from
// its robot record's three pictures or with its weapon item.
#include "actors/ActorWorld.h"
#include "actors/Kestu_Human.h"
#include "actors/LayerOrder.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFRobot.h"
#include "rules/MotionRules.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

const rItemRec *NpcLooksItem(std::uint16_t id)
{
	if (FItem == nullptr || id == 0 || FItem->IndexOfId(id) == 0) return nullptr;
	return &FItem->GetItemRecord(id);
}

// Picture word 26 (index 2) or 28 (index 3) of an item; 0 for an unknown item.
std::uint16_t NpcLooksWord(std::uint16_t id, std::size_t index)
{
	const rItemRec *r = NpcLooksItem(id);
	return r != nullptr ? r->BodyPic[index] : 0;
}

std::uint8_t NpcLooksClass(std::uint16_t id)
{
	const rItemRec *r = NpcLooksItem(id);
	return r != nullptr ? r->Class : 0;
}

bool NpcLooksPartner(std::uint8_t kind) { return kind == 4 || kind == 14 || kind == 24; }

// The robot record of a key, none for 0 or an unknown key.
const rRobotRec *NpcLooksRobot(std::uint16_t key)
{
	if (FRobot == nullptr || key == 0 || FRobot->IndexOfKey(key) == 0) return nullptr;
	return &FRobot->GetRobotRecord(key);
}

// The three pictures of a robot by motion: which goes first, and the signs of the two
// parts' vertical offsets (A by the offset at 62, B by the one at 58).
struct RobotLooksOrder {
	char first, second, third; // 'b' body, 'a' part A, 'p' part B
	int signA, signB;
};

RobotLooksOrder RobotLooksOrderOf(std::uint8_t motion)
{
	switch (motion % 8) {
	case 0: return { 'b', 'a', 'p', 1, -1 };
	case 3:
	case 7: return { 'a', 'b', 'p', -1, 1 };
	case 4: return { 'b', 'p', 'a', -1, 1 };
	case 6: return { 'a', 'b', 'p', -1, -1 };
	default: return { 'a', 'b', 'p', 1, -1 }; // 1, 2 and 5
	}
}

} // namespace

void THuman::DrawNpcLayers(const rNpcRec &npc, const Trole_show *bodySet, const FigureOptions &o)
{
	if (LayersOff != 0) return;
	const bool class45 = npc.ClassCode >= 4000 && npc.ClassCode <= 5999;
	const bool plainMotions = npc.Byte89 == 0 || npc.Byte89 == 2;
	const bool twoModels = npc.Model == 3 || npc.Model == 4;
	if (NpcLooksPartner(Kind)) {
		if (!twoModels || (!class45 && !plainMotions)) return;
		if (class45)
			DrawLooksBody(npc.Model, o);
		else
			DrawNpcLooks(npc.Model, o);
		// Partners of the player bodies look at "005" itself, the others at their body's set.
		TakeBodySetFlag(class45 ? FindSpriteSet("005") : bodySet);
		return;
	}
	if (class45) {
		if (twoModels) DrawLooksBody(npc.Model, o);
		return;
	}
	if (ActOrder != 0 && FighterOrderReached(ActOrder)) {
		if (BodyType == 3 || BodyType == 4) DrawLooksBody(BodyType, o);
		return;
	}
	if (!plainMotions || npc.WeaponSwitch != 1 || ChairSeat != 0) return;
	if (npc.Model == 3 && npc.WeaponPic >= 4001) DrawLayer("004w", npc.WeaponPic - 1, Motion, o);
	if (npc.Model == 4 && npc.WeaponPic >= 5001) DrawLayer("005w", npc.WeaponPic - 1, Motion, o);
}

void THuman::DrawNpcLooks(std::uint8_t model, const FigureOptions &o)
{
	if (LayersOff != 0) return;
	const bool three = model == 3;
	const std::size_t word = three ? 2 : 3;
	const TEquip &back = LookSlotAt(6);
	const std::uint16_t bodyItem = WeaponStyle(back.ItemId) != 0 ? back.ItemId : LookSlotAt(2).ItemId;
	const std::int32_t figureCode = NpcLooksWord(bodyItem, 3);
	const rItemRec *bodyRecord = NpcLooksItem(LookSlotAt(2).ItemId);
	const std::uint8_t style = bodyRecord != nullptr ? bodyRecord->LookStyle : 0;
	const bool seatedRiding = Motion >= 46 && Motion <= 53 && (VehicleState == 2 || OnRidePet != 0);
	for (std::uint8_t position = 7; position >= 1; --position) {
		const std::uint8_t l = LayerOrderOf(*this, style, position, figureCode);
		if (MinigameFigureMode == 2 || (l != 3 && l != 6)) continue;
		const TEquip &slot = LookSlotAt(l);
		if (slot.ItemId == 0) continue;
		std::uint16_t p = NpcLooksWord(slot.ModelItemId != 0 ? slot.ModelItemId : slot.ItemId, word);
		// A look item without a picture of its own takes the worn item's word 28 for both models.
		if (slot.ModelItemId != 0 && p == 1000) p = NpcLooksWord(slot.ItemId, 3);
		if (p == 0 || p == 1000 || PartsHidden != 0) continue;
		if (l == 6) {
			if (Id != 12064 && WeaponStyle(back.ItemId) != 0 && NpcLooksClass(back.ItemId) == 16)
				DrawLayer(three ? "004e" : "005e", p, Motion, o);
			continue;
		}
		if (MinigameFigureMode == 1 || ChairSeat != 0) continue;
		if (seatedRiding && NpcLooksClass(slot.ItemId) != 6) continue;
		DrawLayer(three ? "004w" : "005w", p - 1, Motion, o);
	}
}

void THuman::DrawRobotLooks(std::uint16_t key, const FigureOptions &o)
{
	const rRobotRec *robot = NpcLooksRobot(key);
	if (robot == nullptr || Motion > 15) return;
	const std::int32_t b58 = robot->Offsets[0], b62 = robot->Offsets[1], b66 = -robot->Offsets[2];
	for (std::int32_t v : { b58, b62, b66 })
		if (v < 0 || v > 255) return;
	const RobotLooksOrder order = RobotLooksOrderOf(Motion);
	const auto draw = [&](char which) {
		const std::uint16_t picture = which == 'b' ? robot->BodyPic : which == 'a' ? robot->PartPicA : robot->PartPicB;
		const std::int32_t dx = which == 'b' ? 0 : b66;
		const std::int32_t dy = which == 'b' ? 0 : which == 'a' ? order.signA * b62 : order.signB * b58;
		Trole_show *set = RoleShowForPicNo(picture, "001");
		if (set != nullptr)
			set->Draw(picture, Motion, FrameCount, FrameNo, *this, o.ToScene, o.Layer, o.Mode, o.Alpha, o.Overlay, false,
			    dx, dy);
	};
	draw(order.first);
	draw(order.second);
	draw(order.third);
}

void THuman::DrawNpcBody(const rNpcRec &npc, std::uint16_t key, std::int32_t picture, const FigureOptions &o)
{
	const bool parts = FRobot != nullptr && key != 0 && FRobot->HasRobotWords50(key);
	if (npc.WeaponItem == 0) {
		if (parts)
			DrawRobotLooks(key, o);
		else
			DrawLayer("001", picture, Motion, o);
		return;
	}
	const std::int32_t figureCode = NpcLooksWord(LookSlotAt(6).ItemId, 2);
	const auto weapon = static_cast<std::uint16_t>(npc.WeaponItem);
	for (std::uint8_t position = 7; position >= 1; --position) {
		const std::uint8_t layer = RobotLayerOrderOf(*this, position, figureCode);
		if (layer == 18) {
			if (parts)
				DrawRobotLooks(key, o);
			else
				DrawLayer("002", picture, Motion, o);
		} else if (layer == 15 && PartsHidden == 0 && npc.WeaponItem > 0 && npc.WeaponItem <= 65535) {
			const std::uint16_t word = NpcLooksWord(weapon, 2);
			if (word == 0 || word == 1000) continue;
			// The weapon sits on the robot body by the robot's offsets; a body without a key
			// of its own names its robot by its picture.
			const std::uint16_t robot = key != 0 || FRobot == nullptr || picture <= 0 || picture > 65535
			    ? key
			    : FRobot->FindByWord18(static_cast<std::uint16_t>(picture));
			const auto [dx, dy] = ActorsWorld().RobotPartOffset(robot, weapon, Motion, PoseVariant);
			if (Trole_show *set = RoleShowForPicNo(word, "003w"))
				set->Draw(word, Motion, FrameCount, FrameNo, *this, o.ToScene, o.Layer, o.Mode, o.Alpha, o.Overlay,
				    false, dx, dy);
		}
	}
}

} // namespace orvel
