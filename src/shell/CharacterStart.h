// The characters' objects made at start-up (client shell): the character manager, the
// local player and the first other-player slot, the spare figures, the riding-pet table,
// the event flags and the sprite sets, each made directly and kept in the manager set
// under its global's name, so they are freed in the reverse order with the rest.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "shell/Managers.h"

namespace orvel {

class THuman;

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

} // namespace orvel
