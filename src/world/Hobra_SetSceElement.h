// Structure elements (maps and effects subsystem): TSetSceElement, a scene element that
// stands as a live object on the battle field or the village map: damage stages, gates that
// open and close, roads that break, buildings cycling their stages, a health bar and the
// flying hit numbers. The callers decide when a structure is hit, opened or broken.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "world/CellGrid.h"
#include "world/Hobra_Swm.h"

namespace orvel {

// The cell that a footprint offset covers from an element's anchor cell.
GridCell FootprintCell(GridCell Anchor, TCellOffset Offset);

// One flying number of a hit: an arc (phase 0) or a rise (phase 1).
struct THitNumber {
	std::int32_t Amount = 0;
	std::int32_t X = 0, Y = 0;
	std::int32_t Counter = 0;
	std::int32_t Rise = 0;
	std::int32_t ArcHeight = 0;
	std::uint8_t State = 0; // 1 active, 2 done
	std::uint8_t Phase = 0;
};

// A hit slot: the damage amount and the second amount, flying together.
struct THitSlot {
	THitNumber Damage, Second;
};

// Where the battle field puts a structure's hit numbers: its scroll term, the numbers' base
// x, the battle ground's x offset, the structure cell's lift, the hit side and the hide flag.
struct THitNumberPlace {
	std::int32_t ScrollX = 0, BaseX = 0, GroundOffsetX = 0, CellLift = 0;
	std::uint8_t HitSide = 0;
	bool Hide = false;
};
// The battle's number drawing: value, digit font, screen point, alpha (255: plain).
using HitNumberDraw = std::function<void(std::int32_t, std::string_view, std::int32_t, std::int32_t, std::int32_t)>;

// A structure's hit reaction and its flying hit numbers. The battle field's structures
// carry the same state, so a hit on a wall or gate has one reaction and one number flight.
struct TStructureHit {
	std::uint8_t HitStarted = 0, HitSoundPlayed = 0;
	double HitStart = 0;
	std::int32_t HitDelay = 0;
	std::uint8_t HitInAction = 0; // hit by the running battle motion
	std::array<THitSlot, 12> HitSlots {}; // 1..11, set by the battle code that starts a hit

	// The hit reaction of an attack whose skill motion takes Time ms (nothing when negative).
	void StartHit(std::int32_t MotionTime, double Now);
	// "sound\SEB0036.wav" through Play, once per hit.
	void PlayHitSound(const std::function<void(std::string_view)> &Play);
	// Per battle frame: slot 1's numbers step and are drawn; done, the slot is emptied.
	void DrawHitNumbers(const THitNumberPlace &Place, const HitNumberDraw &Draw);
	// The arc height of a flying number; a number flies up at most 83 pixels.
	static std::int32_t HitArc(std::int32_t Counter, std::int32_t BaseY);
	static void StepHitNumber(THitNumber &Number);
};

class TSetSceElement final : public TSceElement, public TStructureHit {
public:
	TSetSceElement();

	GridCell Cell;
	std::array<std::array<std::uint16_t, 2>, 31> CoveredCells {}; // entries 1..FootprintCount, offset by 32768
	std::int32_t HpIcon = -1, RailIcon = -1, RailWidth = 0;
	std::uint16_t Damage = 0;
	std::uint16_t DamageGate = 0;
	std::uint8_t Highlight = 0;
	std::uint8_t Translucent = 0;
	std::array<std::int32_t, 3> PlinthPic { -1, -1, -1 };
	std::array<std::int32_t, 5> StageAnim { -1, -1, -1, -1, -1 };
	std::int32_t RoadDestroyedPic = -1;
	std::int32_t BrokenRoadPic = -1;
	std::uint8_t DoorState = 1; // 1 closed, 2 opening, 3 open, 4 closing
	std::uint8_t DoorHold = 0;
	std::uint8_t Variant4Flag = 0, SecondFlag = 0;
	std::uint8_t PlayMode = 0;

	// The damage share 0..100 and its stage 1..3 (stage 1 while no gate applies).
	std::int32_t DamagePercent() const;
	static std::uint8_t StageOf(std::int32_t Percent) { return Percent < 34 ? 1 : (Percent < 67 ? 2 : 3); }

	void Assign(const TSceElement &Source) override;
	void DrawFrame(std::int32_t X, std::int32_t Y, std::int32_t Frame) override;
	void DrawFrameAlpha(std::int32_t X, std::int32_t Y, std::uint8_t Alpha, std::int32_t Frame);
	void DrawWholeAlpha(std::int32_t X, std::int32_t Y, std::uint8_t Alpha);
	void DrawDoor(std::int32_t X, std::int32_t Y, std::uint8_t Alpha, std::int32_t Frame);
	void DrawRoad(std::int32_t X, std::int32_t Y, std::int32_t Frame);
	MapPoint DrawPlinthColumn(std::int32_t X, std::int32_t Y, std::int32_t Percent, std::int32_t Frame);
	// The rail under the element, its fill and, with ShowNumbers, "current/maximum".
	void DrawHpBar(std::int32_t X, std::int32_t Y, std::int32_t ShowNumbers, bool UseGiven, std::int32_t Current,
	    std::int32_t Max);
	static std::int32_t HpFillWidth(std::int32_t Current, std::int32_t Max);
	// The hit sound through the map's sound player.
	void PlayHitSound();
	void PlaceFootprint();
	void StepPlayMode();
	void ResolveStagePictures();
	void LoadStagePicture(std::uint8_t StageNo);
	void ResolvePlinthPictures();
	void ResolveBarIcons();

private:
	void DrawColumn(
	    std::int32_t Picture, std::int32_t X, std::int32_t Y, std::int32_t Frame, bool alpha, std::uint8_t Alpha);
	void StageAnimation(std::int32_t X, std::int32_t Y, std::int32_t Frame, bool alpha, std::uint8_t Alpha);
	void AdvanceStage();
	std::int32_t StagePicture() const;
	// The picture of stage 1..4 by name, asked for every frame (a still building its first,
	// a door all four); the name is kept with the picture name it was made from.
	std::int32_t StagePictureOf(std::uint8_t StageNo);
	struct HeldStagePicture {
		std::string From;
		std::string Name;
		HeldSwmPicture Picture;
	};
	std::array<HeldStagePicture, 5> stagePictures_;
};

} // namespace orvel
