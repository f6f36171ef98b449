// Structure elements (maps and effects subsystem).
#include "world/Hobra_SetSceElement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "world/LightHost.h"
#include "world/MapHost.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Draws structures column by column and picks the picture for each from damage, animation stage,
// door state or play mode. Assign takes over a scene element and looks up its pictures; the draw
// methods then step the stages themselves through the element's timer, so an element that is not
// drawn does not move on. Stage pictures are found by name and kept in StageAnim, where a missing
// one is filled by the stage before it. The hit part runs beside this: StartHit arms the reaction
// and its sound, while DrawHitNumbers steps and draws the numbers in slot 1 until they are done.
std::string TwoDigits(int value)
{
	char text[8];
	std::snprintf(text, sizeof text, "%.2d", value);
	return text;
}

} // namespace

TSetSceElement::TSetSceElement()
{
	MaxValue = 3;
	DoorState = 1;
	HpIcon = GetWorldPics().GetPicIndex("icon_HP2");
	RailIcon = GetWorldPics().GetPicIndex("icon_rail2");
	RailWidth = GetWorldPics().GetPicWidth(RailIcon);
	BrokenRoadPic = SwmPicture("BrokenRoad");
}

std::int32_t TSetSceElement::DamagePercent() const
{
	if (DamageGate == 0 || MaxValue == 0 || MaxValue < DamageGate) return 0;
	// The rounded percentage decides the stage: with a MaxValue of 3, a Damage of 1 gives 33 and
	// stage 1, while 2 gives 67 and so goes straight to stage 3.
	return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(Damage) / MaxValue * 100.0));
}

std::int32_t TSetSceElement::StagePicture() const
{
	switch (StageOf(DamagePercent())) {
	case 2:
		return StagePic[2];
	case 3:
		return StagePic[3];
	default:
		return StagePic[1];
	}
}

void TSetSceElement::Assign(const TSceElement &Source)
{
	// The base copy comes first, then ReloadPicture, because ResolvePictures and
	// ResolveStagePictures both fall back on the PicIndex it sets.
	TSceElement::Assign(Source);
	if (Source.Variant == 4) Variant4Flag = 1;
	if (Variant4Flag != 0) SecondFlag = 0;
	ReloadPicture();
	ResolvePictures();
	ResolvePlinthPictures();
	ResolveBarIcons();
	ResolveStagePictures();
}

void TSetSceElement::DrawColumn(
    std::int32_t Picture, std::int32_t X, std::int32_t Y, std::int32_t Frame, bool alpha, std::uint8_t Alpha)
{
	std::int32_t left = 0, right = 0;
	if (Picture == -1 || !ColumnOf(Frame, Width, left, right)) return;
	WorldPics &pics = GetWorldPics();
	// Source and target move by the same left edge, so drawing the columns one after another at
	// the same X and Y puts the picture together again.
	const TRect src { left, 0, right, Height };
	if (alpha)
		pics.DrawPicRectAlpha(Picture, X + left, Y, Alpha, src);
	else
		pics.DrawPicRectKeyed(Picture, X + left, Y, src);
	if (Highlight != 0) pics.DrawPicPartAdd(Picture, X + left, Y, src, 12);
}

void TSetSceElement::AdvanceStage()
{
	if (Stage < 4 && Stage < StageCount)
		++Stage;
	else
		Stage = 1;
}

void TSetSceElement::StageAnimation(std::int32_t X, std::int32_t Y, std::int32_t Frame, bool alpha, std::uint8_t Alpha)
{
	if (PlayMode == 0) {
		if (StageCount > 1) {
			// Each column drawn asks the same timer. The first call after the interval restarts
			// it, which keeps the next columns from stepping the stage again at once.
			if (Timer.Tick(StageInterval)) AdvanceStage();
		} else
			LoadStagePicture(Stage);
	} else
		StepPlayMode();
	if (FileName == "21490" && Frame == 1) {
		// The character manager's shared picture drawn over this one building's first column.
		const std::int32_t extra = GetMapHost().SharedStructurePicture();
		// The extra picture is 90 fainter than the building, never below 0: an Alpha of 200 gives
		// 110, one of 60 gives 0.
		const std::uint8_t level = alpha ? static_cast<std::uint8_t>(std::max(0, Alpha - 90)) : 90;
		GetWorldPics().DrawPicRectAlpha(extra, X + Columns[1] + 35, Y + 70, level, { 49, 88, 80, 105 });
	}
	// StageCount comes from a byte of the entry and play mode 1 copies it into Stage, so the index
	// is held to the last of the five entries.
	const std::size_t stage = std::min<std::size_t>(Stage, StageAnim.size() - 1);
	DrawColumn(StageAnim[stage], X, Y, Frame, alpha, Alpha);
}

void TSetSceElement::DrawFrame(std::int32_t X, std::int32_t Y, std::int32_t Frame)
{
	if (StageOf(DamagePercent()) == 1)
		StageAnimation(X, Y, Frame, false, 0);
	else
		DrawColumn(StagePicture(), X, Y, Frame, false, 0);
}

void TSetSceElement::DrawFrameAlpha(std::int32_t X, std::int32_t Y, std::uint8_t Alpha, std::int32_t Frame)
{
	if (StageOf(DamagePercent()) == 1)
		StageAnimation(X, Y, Frame, true, Alpha);
	else
		DrawColumn(StagePicture(), X, Y, Frame, true, Alpha);
}

void TSetSceElement::DrawWholeAlpha(std::int32_t X, std::int32_t Y, std::uint8_t Alpha)
{
	GetWorldPics().DrawPicAlpha(StagePicture(), X, Y, Alpha);
}

void TSetSceElement::DrawDoor(std::int32_t X, std::int32_t Y, std::uint8_t Alpha, std::int32_t Frame)
{
	// A door borrows four stages for this call, so that AdvanceStage and ResolveStagePictures
	// cover all of them; the count goes back to 1 at the end.
	StageCount = 4;
	ResolveStagePictures();
	const bool alpha = Translucent != 0;
	// A held door that has begun to close counts as fully open again at once.
	if (DoorState == 4 && DoorHold != 0) DoorState = 3;
	if (DoorState == 2 || DoorState == 4) {
		const bool stepped = Timer.Tick(100);
		if (stepped) {
			AdvanceStage();
			if (DoorState == 2 && Stage == 2) GetLightHost().PlaySound("sound\\opendoor1.wav");
		}
		// A closing door shows the stages in reverse.
		const std::size_t shown = DoorState == 2 ? Stage : static_cast<std::size_t>(5 - Stage);
		// While closing, stages 1 to 4 show pictures 4 to 1. The limit also covers a Stage of 0,
		// which would give 5.
		DrawColumn(StageAnim[std::min<std::size_t>(shown, 4)], X, Y, Frame, alpha, alpha ? Alpha : 0);
		// Only a step onto the last stage ends the turn: a gate turned round on the stage its
		// last turn ended on runs all four again.
		if (stepped && Stage >= 4) DoorState = DoorState == 2 ? 3 : 1;
	} else {
		DrawColumn(DoorState == 3 ? StageAnim[4] : PicIndex, X, Y, Frame, alpha, Alpha);
	}
	StageCount = 1;
	ResolveStagePictures();
}

void TSetSceElement::DrawRoad(std::int32_t X, std::int32_t Y, std::int32_t Frame)
{
	std::int32_t picture = PicIndex;
	if (Damage < 2) {
		if (RoadDestroyedPic != -1) picture = RoadDestroyedPic;
	} else {
		// A picture not found earlier is asked for again on each draw; until it turns up,
		// DrawColumn draws nothing for -1.
		if (BrokenRoadPic == -1) BrokenRoadPic = SwmPicture("BrokenRoad");
		picture = BrokenRoadPic;
	}
	DrawColumn(picture, X, Y, Frame, false, 0);
}

MapPoint TSetSceElement::DrawPlinthColumn(std::int32_t X, std::int32_t Y, std::int32_t Percent, std::int32_t Frame)
{
	return DrawColumnBelow(PlinthPic[StageOf(Percent) - 1u], X, Y, Frame);
}

std::int32_t TSetSceElement::HpFillWidth(std::int32_t Current, std::int32_t Max)
{
	// The 0.01 keeps a Max of 0 from dividing by zero and is too small to spoil a full bar: 3 of 3
	// gives 39.87, rounded to 40, and 2 of 3 gives 27.
	return static_cast<std::int32_t>(std::nearbyint(Current * 40 / (Max + 0.01)));
}

void TSetSceElement::DrawHpBar(
    std::int32_t X, std::int32_t Y, std::int32_t ShowNumbers, bool UseGiven, std::int32_t Current, std::int32_t Max)
{
	WorldPics &pics = GetWorldPics();
	const std::int32_t railX = X + Width / 2 - RailWidth / 2;
	const std::int32_t railY = Y + Height;
	pics.DrawPicKeyed(RailIcon, railX, railY);
	const std::int32_t fill
	    = UseGiven ? HpFillWidth(std::min(Current, Max), Max) : HpFillWidth(MaxValue - Damage, MaxValue);
	// A negative current value gives a fill below 0, which leaves the rail empty.
	if (fill > 0) pics.DrawPicRectKeyed(HpIcon, railX, railY, { 0, 0, fill, 4 });
	if (ShowNumbers == 0) return;
	std::int32_t current = Current, full = Max;
	if (!UseGiven) {
		// Without given values ShowNumbers names a building slot of the player's city.
		if (ShowNumbers > 100) return;
		const auto values = GetMapHost().CityBuildingValues(ShowNumbers);
		if (!values) return;
		current = values->first;
		full = values->second;
	}
	const std::string text = std::to_string(current) + "/" + std::to_string(full);
	const std::int32_t digits = GetWorldPics().GetPicIndex("Num_MainInfo");
	for (std::size_t i = 0; i < text.size(); ++i) {
		// The digit picture has rows 10 high: "7" is cut from 70 to 80 and the slash from 110 to
		// 120.
		const std::int32_t row = text[i] == '/' ? 11 : text[i] - '0';
		if (row < 0) continue; // a minus sign has no digit picture
		pics.DrawPicRectKeyed(
		    digits, railX + static_cast<std::int32_t>(i) * 8, railY + 10, { 0, 10 * row, 8, 10 * row + 10 });
	}
}

void TStructureHit::StartHit(std::int32_t MotionTime, double Now)
{
	if (MotionTime < 0) return;
	// About half the motion time; halves round to even, so 1000 gives 500, 5 gives 3 and 7 also
	// gives 3.
	HitDelay = MotionTime - static_cast<std::int32_t>(std::nearbyint(MotionTime / 2.0));
	HitStarted = 1;
	HitSoundPlayed = 0;
	HitStart = Now;
	HitInAction = 1;
}

void TStructureHit::DrawHitNumbers(const THitNumberPlace &Place, const HitNumberDraw &Draw)
{
	THitSlot &slot = HitSlots[1];
	if (slot.Damage.State != 1) {
		if (slot.Damage.State == 2) slot = {};
		return;
	}
	// Both numbers step before the side and Draw are looked at, so the slot runs out even when
	// nothing is drawn. Only Damage's state ends it, and the second number goes with it.
	StepHitNumber(slot.Damage);
	StepHitNumber(slot.Second);
	const bool away = Place.HitSide == 2;
	const bool toward = Place.HitSide == 0 || Place.HitSide == 1 || Place.HitSide == 4;
	const std::int32_t x0 = Place.ScrollX + Place.BaseX - Place.GroundOffsetX;
	if ((away || toward) && Draw) {
		const auto draw = [&](const THitNumber &n, std::string_view font, std::int32_t riseShift) {
			if (n.Phase == 0) {
				// Both numbers fade by the damage number's counter and so stay alike: hidden below
				// 20, 100 up to 49, 92 at 60, and 70 from 88 on.
				const std::int32_t c = slot.Damage.Counter;
				if (c < 20) return;
				std::int32_t alpha = c < 50 ? 100 : std::max(70, 100 - (c - 50) * 80 / 100);
				if (Place.Hide) alpha = 70;
				Draw(n.Amount, font, x0 + n.X + (away ? -n.Counter : n.Counter), Place.CellLift + n.ArcHeight, alpha);
			} else {
				Draw(n.Amount, font, x0 + n.X + (away ? riseShift : -riseShift), Place.CellLift + n.Y, 255);
			}
		};
		draw(slot.Damage, "Num_YellowRed10_2", 30);
		if (slot.Second.Amount != 0) draw(slot.Second, "Num_Blue10_1", -30);
	}
	if (slot.Damage.State == 2) slot = {};
}

void TStructureHit::PlayHitSound(const std::function<void(std::string_view)> &Play)
{
	if (HitSoundPlayed != 0) return;
	// Set even when Play is empty, so the hit's one chance is then used up until StartHit clears
	// the flag.
	HitSoundPlayed = 1;
	if (Play) Play("sound\\SEB0036.wav");
}

void TSetSceElement::PlayHitSound()
{
	TStructureHit::PlayHitSound([](std::string_view Path) { GetLightHost().PlaySound(Path); });
}

GridCell FootprintCell(GridCell Anchor, TCellOffset Offset)
{
	// The offset is added in screen space: anchor and step each become a screen point, and the sum
	// is turned back into a cell.
	const ScreenPoint origin = CellToScreen(Anchor.X, Anchor.Y);
	const GridCell stepped = CellStepRBXY(Offset.DX, Offset.DY, 1);
	const ScreenPoint offset = CellToScreen(stepped.X, stepped.Y);
	return ScreenToCell(origin.X + offset.X, origin.Y + offset.Y);
}

void TSetSceElement::PlaceFootprint()
{
	// Entry 0 stays unused. Adding 32768 lets negative coordinates fit an unsigned field: -1 is
	// stored as 32767 and 0 as 32768.
	for (std::uint16_t k = 1; k <= FootprintCount && k <= MaxFootprint; ++k) {
		const GridCell covered = FootprintCell(Cell, Footprint[k]);
		CoveredCells[k]
		    = { static_cast<std::uint16_t>(covered.X + 32768), static_cast<std::uint16_t>(covered.Y + 32768) };
	}
}

void TSetSceElement::StepPlayMode()
{
	// Mode 1 holds the last stage. Modes 2 and 3 run up to it; then 2 falls back to a single stage
	// and mode 0, while 3 goes over to mode 1. Mode 5 drops to the single stage at once, and other
	// values end in mode 0.
	switch (PlayMode) {
	case 1:
		Stage = StageCount;
		break;
	case 2:
	case 3:
		if (!Timer.Tick(StageInterval)) break;
		if (Stage < StageCount)
			++Stage;
		else if (Stage > StageCount)
			Stage = StageCount;
		else if (PlayMode == 2) {
			StageCount = 1;
			Stage = 1;
			PlayMode = 0;
			ResolveStagePictures();
		} else
			PlayMode = 1;
		break;
	case 5:
		StageCount = 1;
		ResolveStagePictures();
		Stage = 1;
		PlayMode = 0;
		break;
	default:
		PlayMode = 0;
		break;
	}
}

void TSetSceElement::ResolveStagePictures()
{
	// These two entries start the fallback chain: if stage 2 has no picture it shows stage 1's,
	// and stage 3 may in turn take that.
	StageAnim[0] = StageAnim[1] = PicIndex;
	if (PicName == "FM20460" || PicName == "FM20461") {
		// Set on every call, so these two pictures get their four stages of a minute each back
		// even after a caller has set the count to 1.
		StageCount = 4;
		StageInterval = 60000;
	}
	if (StageCount >= 5) return;
	for (std::uint8_t i = 1; i <= StageCount; ++i) {
		const std::int32_t pic = StagePictureOf(i);
		StageAnim[i] = pic != -1 ? pic : StageAnim[i - 1u];
	}
}

void TSetSceElement::LoadStagePicture(std::uint8_t StageNo)
{
	if (StageNo < 1 || StageNo > 4) return;
	// Stage 1 clears the later entries so that they are looked up afresh; it is itself looked up
	// on every call, while stages 2 to 4 keep a picture once they have one.
	if (StageNo == 1)
		for (std::size_t i = 2; i <= 4; ++i)
			StageAnim[i] = -1;
	if (StageAnim[StageNo] != -1 && StageNo != 1) return;
	const std::int32_t pic = StagePictureOf(StageNo);
	StageAnim[StageNo] = pic != -1 ? pic : StageAnim[StageNo - 1u];
}

std::int32_t TSetSceElement::StagePictureOf(std::uint8_t StageNo)
{
	HeldStagePicture &held = stagePictures_.at(StageNo);
	// The name is built again only when PicName has changed: "FM123" at stage 2 gives "M123_02".
	if (held.Name.empty() || held.From != PicName) {
		held.From = PicName;
		held.Name = "M" + NumberText() + "_" + TwoDigits(StageNo);
	}
	return held.Picture.Get(held.Name);
}

void TSetSceElement::ResolvePlinthPictures()
{
	for (int i = 1; i <= 3; ++i)
		PlinthPic[static_cast<std::size_t>(i - 1)]
		    = SwmPicture("p_" + std::to_string(SizeX) + "x" + std::to_string(SizeY) + "-" + std::to_string(i));
}

void TSetSceElement::ResolveBarIcons()
{
	HpIcon = GetWorldPics().GetPicIndex("icon_HP2");
	RailIcon = GetWorldPics().GetPicIndex("icon_rail2");
	RailWidth = GetWorldPics().GetPicWidth(RailIcon);
}

std::int32_t TStructureHit::HitArc(std::int32_t Counter, std::int32_t BaseY)
{
	// The height rises and falls evenly around Counter 50 and the square term flattens its top.
	// Counter 0 and 100 give BaseY + 35; Counter 50 gives h = 180, y = 83 and so BaseY - 48.
	const double s = std::abs(100 - Counter);
	const double h = std::nearbyint((0.5 - std::abs(s / 100.001 - 0.5)) * 360);
	const auto y = static_cast<std::int32_t>(std::nearbyint(h - 0.003 * h * h));
	return BaseY - y + 35;
}

void TStructureHit::StepHitNumber(THitNumber &Number)
{
	if (Number.Phase == 0) {
		// Steps count calls, not time. An arc starting at Counter 0 moves 26 times, up to 104, and
		// the next call ends it.
		if (Number.Counter <= 100) {
			Number.ArcHeight = HitArc(Number.Counter, Number.Y - Number.Rise);
			Number.Counter += 4;
		} else
			Number.State = 2;
	} else {
		// From a Rise of 0 the number climbs 101 times by 3, and the call after that ends it.
		if (Number.Rise <= 300) {
			Number.Rise += 3;
			Number.Y -= 3;
		} else
			Number.State = 2;
	}
}

} // namespace orvel
