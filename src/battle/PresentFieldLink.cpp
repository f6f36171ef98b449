// The running battle field as the battle presentation reads it.
#include "battle/PresentFieldLink.h"

#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"

namespace orvel {

namespace {

// Holds no battle state: each call tests the global FightField again, so one object serves battle
// after battle and gives neutral answers (0, -1, false, empty) in between.
class FightFieldView final : public PresentField {
public:
	bool Exists() const override { return FightField != nullptr; }
	MotionPoint Scroll() const override
	{
		return FightField != nullptr ? MotionPoint { FightField->ScrollX, FightField->ScrollY } : MotionPoint {};
	}
	MotionPoint DrawOffset() const override
	{
		// The offset counts only while ShakeOn is set; values left in ShakeOffset after that are
		// ignored.
		return FightField != nullptr && FightField->ShakeOn != 0
		    ? MotionPoint { FightField->ShakeOffset[0], FightField->ShakeOffset[1] }
		    : MotionPoint {};
	}
	bool LayerFlag() const override { return FightField != nullptr && FightField->BackLayerFlag != 0; }
	bool EdgeFlag() const override { return FightField != nullptr && FightField->BackEdgeFlag != 0; }
	bool SkyMapFlag() const override { return FightField != nullptr && FightField->SkyMapFlag != 0; }
	std::string MusicName() const override { return FightField != nullptr ? FightField->MusicFile : std::string(); }
	bool CameraFollows(int slot) const override
	{
		// The range test has to come before the cast, which would turn a slot of -1 into a huge
		// index.
		return FightField != nullptr && slot >= 0 && slot < FieldSlots
		    && FightField->CameraFollow[static_cast<std::size_t>(slot)] != 0;
	}
	void SetBigEffect(bool on) override
	{
		if (FightField != nullptr) FightField->BigEffect = on ? 1 : 0;
	}
	std::int32_t GridChip() const override { return FightField != nullptr ? FightField->Chips.Picture(0) : -1; }
	// The ground's grid: the plain cell frame, unless the grid is hidden.
	void DrawChip(std::int32_t chip, std::int32_t x, std::int32_t y) override
	{
		// The chip number only decides whether to draw; -1, which GridChip gives without a field,
		// draws nothing. The number itself is not passed on.
		if (FightField != nullptr && chip != -1) FightField->Chips.DrawGridChip(x, y);
	}
	void ScrollStep() override
	{
		if (FightField != nullptr) FightField->ScrollStep();
	}
	bool FighterPos(int slot, MotionPoint &ground, MotionPoint &final, std::uint8_t &kind) const override
	{
		// On false the three outputs keep whatever the caller had in them, so they may be read
		// only after true.
		if (FightField == nullptr || slot < 1 || slot >= FieldSlots) return false;
		const TFightHum &f = FightField->Fighter(slot);
		if (f.Active == 0) return false;
		final = { f.PosX, f.PosY };
		ground = final;
		// Only a motion under way has a ground position of its own: a walk moves the fighter
		// without it, and one never built would aim at (0, 0).
		if (f.MotionSets[0].Made()) {
			// A set that was made but is idle also keeps the final position. With PosX 400,
			// GroundX 380 and Gliding 1, ground gets 380 and final 400; with Started and Gliding
			// both 0, both get 400.
			const Fivra_TBattleMotion &m = f.MotionSets[0]->Motion;
			if (m.Started != 0 || m.Gliding != 0) ground = { m.GroundX, m.GroundY };
		}
		kind = f.Kind;
		return true;
	}
	std::int32_t PlayerMap() const override { return FightField != nullptr ? FightField->Host().PlayerMapNo() : 0; }
	std::uint8_t PlayerBattleState() const override
	{
		return FightField != nullptr ? FightField->Host().PlayerBattleState() : 0;
	}
	std::int32_t BattleMap() const override { return FightField != nullptr ? FightField->BattleMap : 0; }
	void BuildGoalTexts() override
	{
		if (FightField != nullptr) FightField->BuildGoalTexts();
	}
	bool GoalDisplay() const override { return FightField != nullptr && FightField->GoalWindowOn != 0; }
	const std::vector<std::string> &WinTexts() const override
	{
		// The reference points into the field itself, so it must not be kept past the end of the
		// battle; copy the lines that have to last longer.
		return FightField != nullptr ? FightField->WinTexts : none_;
	}
	const std::vector<std::string> &LoseTexts() const override
	{
		return FightField != nullptr ? FightField->LoseTexts : none_;
	}
	std::uint8_t CloseUpLayout() const override { return FightField != nullptr ? FightField->CloseUpLayout : 0; }
	// Side 2 takes the second pair, any other side the first.
	std::int32_t CloseUpBackdrop(std::uint8_t side, bool featured) const override
	{
		if (FightField == nullptr) return -1;
		// The index runs from 0 to 3: side 2 featured gives 2 + 1 = 3, side 1 not featured gives
		// 0.
		return FightField->CloseUpBackdrops[(side == 2 ? 2u : 0u) + (featured ? 1u : 0u)];
	}
	bool IsFeaturedFighter(int slot) const override
	{
		// Slot 0 is refused first, so a FeaturedSlot of 0 never matches a fighter.
		return FightField != nullptr && slot > 0 && FightField->FeaturedSlot == slot;
	}
	bool CloseUpFighterAt(int slot, CloseUpFighter &out) const override
	{
		if (FightField == nullptr || slot < 1 || slot >= FieldSlots) return false;
		const TFightHum &f = FightField->Fighter(slot);
		if (f.Active == 0) return false;
		out.side = f.Side;
		out.characterId = f.Id;
		// The id is tested before it is narrowed: 65536 would wrap to 0 and fetch the record of
		// another character. Larger ids get picture 0.
		out.npcPicture
		    = FNpc != nullptr && f.Id <= 65535 ? FNpc->GetNpcRecord(static_cast<std::uint16_t>(f.Id)).PicWord : 0;
		// The looks are the local player's for its own fighter, else those of the other player.
		out.looks = nullptr;
		// Looks stays null for other kinds, without the player objects, or when the id is not
		// found, and the call still returns true; callers must test it. The pointer is borrowed,
		// not owned.
		if (f.Kind == 1 && Player != nullptr) {
			out.looks = Player;
		} else if (f.Kind == 2 && HumManage != nullptr) {
			const std::int32_t other = HumManage->IndexOfId(f.Id);
			// The index is checked against 1..MaxOtherPlayers before Players is read, so a failed
			// search leaves looks null.
			if (other >= 1 && other <= MaxOtherPlayers) out.looks = Players.At(other);
		}
		return true;
	}

private:
	// A member and not a local, because WinTexts and LoseTexts return references that must outlive
	// the call. It stays empty.
	std::vector<std::string> none_;
};

} // namespace

PresentField &FightFieldPresentation()
{
	// Built on the first call and kept until the program ends, so the reference may be stored
	// once, even before a battle exists.
	static FightFieldView view;
	return view;
}

} // namespace orvel
