// The characters' objects made at start-up (client shell): the character manager, the
// local player and the first other-player slot, the spare figures, the riding-pet table,
// the event flags and the sprite sets, each made directly and kept in the manager set
// under its global's name, so they are freed in the reverse order with the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/Managers.h"

namespace orvel {

class THuman;
class TPlayer;
class TPlayers;
class TMapNpc;

// Keeps one object of the game's own classes in the manager set; the global pointing at
// it is cleared when the object goes.
template <typename T> class HeldObject final : public ManagerObject {
public:
	HeldObject(std::unique_ptr<T> object, T **global)
	    : object_(std::move(object))
	    , global_(global)
	{
		if (global_ != nullptr) *global_ = object_.get();
	}
	~HeldObject() override
	{
		if (global_ != nullptr && *global_ == object_.get()) *global_ = nullptr;
	}
	T *Get() const { return object_.get(); }
	// Puts another object in place of the held one, which is freed.
	void Replace(std::unique_ptr<T> object)
	{
		object_ = std::move(object);
		if (global_ != nullptr) *global_ = object_.get();
	}

private:
	std::unique_ptr<T> object_;
	T **global_;
};

// THumManage into HumManage.
void MakeCharacterManager(ManagerSet &managers);
// TPlayer into Player, slot 0 of Players and the spare figure of the creation step.
void MakeLocalPlayer(ManagerSet &managers);
// Fivra_TRidePet into RidePetTable, which reads its placement file; then its NPC index.
void MakeRidePetTable(ManagerSet &managers);
void BuildRidePetIndex();
void MakeSpecActionSet(ManagerSet &managers);
// TempHuman1 to TempHuman4; the fourth speaks in the dialogue box (kind 3).
void MakeSpareFigures(ManagerSet &managers);
// The spare figure 1..4, nullptr before it was made.
THuman *SpareFigure(std::size_t number);
// A new local player in place of the old one, keeping its account and id; the code field
// gets the text.
void RenewLocalPlayer(ManagerSet &managers, std::string_view code);

// The local player's walk target; it turns to it and walks.
void SetPlayerWalkTarget(std::int32_t x, std::int32_t y);
// The other players' objects go (slot 0 stays) and the manager counts none.
void FreeOtherPlayers();

// The local player's 11 value pairs from its current values.
void FillPlayerValuePairs();
// The jump holder's target, which the jump message sends.
void FillJumpHolder(std::uint16_t map, std::int32_t x, std::int32_t y);

// The state dump's lines of the local player and the character tables.
void DescribeLocalCharacter(std::string &out);

// What the shell reads of the characters. The local player, or a blank one before
// start-up made it.
TPlayer &LocalPlayer();
bool PlayerStallOpen();
std::int32_t OtherPlayerCount();
// nullptr for an empty slot and for a slot outside 1..1500.
TPlayers *OtherPlayerAt(std::int32_t slot);
TMapNpc *MapNpcAt(std::int32_t slot);
// A number of another player or map NPC, 0 when the slot is empty.
template <typename Field> std::int32_t OtherPlayerField(std::int32_t slot, Field THuman::*field);
template <typename Field> std::int32_t MapNpcField(std::int32_t slot, Field THuman::*field);
std::uint8_t PointedTargetKind();
std::int32_t PointedTargetIndex();
// The character manager says the scene accepts walking (kind 5 came).
bool MapAcceptsWalking();
// Frames of an action of the body families "004" and "005" in the local player's motion.
std::int32_t SpriteStepFrameCount(std::int32_t actionId);

} // namespace orvel

#include "actors/Kestu_HumManage.h"

namespace orvel {

template <typename Field> std::int32_t OtherPlayerField(std::int32_t slot, Field THuman::*field)
{
	const TPlayers *player = OtherPlayerAt(slot);
	return player != nullptr ? static_cast<std::int32_t>(player->*field) : 0;
}

template <typename Field> std::int32_t MapNpcField(std::int32_t slot, Field THuman::*field)
{
	const TMapNpc *npc = MapNpcAt(slot);
	return npc != nullptr ? static_cast<std::int32_t>(npc->*field) : 0;
}

} // namespace orvel
