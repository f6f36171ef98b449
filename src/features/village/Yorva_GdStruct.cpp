// The city's building objects (village subsystem): the hit test, the picture for a state,
// the drawing with the guard bar, the level text and the fires of one placed building, and
// the road piece's damage drawing.
#include "features/village/Yorva_GdStruct.h"

#include <algorithm>

#include "data/TFBuilding.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_Village.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// States drawn with the building's ordinary picture. States 2, 4, 7 and 9 have branches of their
// own, and for any other value GetBuildState returns -1.
constexpr bool Standing(std::uint8_t state)
{
	return state == 1 || state == 3 || state == 5 || state == 6 || state == 10;
}
// States 7 and 9 show the robot base in GetBuildState. They also move the hit area, the level text
// and the guard bar down by the same 50 pixels, so the three offsets must change together.
constexpr bool AwaitsRepair(std::uint8_t state) { return state == 7 || state == 9; }

// Loads the picture on first use and then finds it by name. The result is still -1 if the load
// brings nothing in, so callers must test it before drawing.
std::int32_t RobotBasePicture()
{
	WorldPics &pics = GetWorldPics();
	std::int32_t index = pics.GetPicIndex("RobotBase");
	if (index == -1) {
		pics.LoadPicFromArchives("RobotBase", 0, 0);
		index = pics.GetPicIndex("RobotBase");
	}
	return index;
}

} // namespace

TGdStruct::TGdStruct(std::int32_t ASlot)
    : Slot(ASlot)
{
	for (TcalamityLight &fire : Fires)
		fire.SetSound(2, "SEB0016.wav");
}

void TGdStruct::Reset()
{
	BuildingId = 0;
	Slot = 0;
	Enabled = 1;
	DrawX = DrawY = 0;
	CellPixelX = CellPixelY = 0;
	Position = 0;
	AltSlot = 0;
	MouseIn = 0;
	Placed = 0;
	// A frame count of 0 marks a fire as idle: both StepFires and DrawFires pass over it.
	for (TcalamityLight &fire : Fires)
		fire.FrameCount = 0;
}

const rPlacedBuildingRec *TGdStruct::Record(const TStructManage &City) const
{
	// Valid positions run from 1 to 100. An unbound object has position 0 and gets nullptr, which
	// callers must check.
	return Position >= 1 && Position <= 100 ? City.RecordAt(Position) : nullptr;
}

void TGdStruct::Paint(const TStructManage &City, std::int32_t PointerX, std::int32_t PointerY)
{
	if (Enabled != 1 || BuildingId == 0) return;
	PicIndex = GetBuildState(City);
	// Tests against the place DrawBuilding last stored, so the hit follows the previous draw. The
	// right and bottom edges are excluded: with DrawX 100 and Width 50, x from 100 to 149 hits.
	const bool inside = PointerX >= DrawX && PointerX < DrawX + Width && PointerY >= DrawY && PointerY < DrawY + Height;
	MouseIn = inside ? 1 : 0;
	Element.Highlight = MouseIn;
}

std::int32_t TGdStruct::GetBuildState(const TStructManage &City)
{
	const rPlacedBuildingRec *r = Record(City);
	if (r == nullptr) return -1;
	if (Standing(r->State)) return Element.PicIndex;
	if (r->State == 2) {
		if (Element.PlinthPic[0] == -1) Element.ResolvePlinthPictures();
		// StageOf counts stages from 1 while the picture array starts at 0, hence the subtraction.
		return Element.PlinthPic[TSetSceElement::StageOf(City.StructTaskPercent(r->Id, Position)) - 1u];
	}
	if (r->State == 4) return Element.StagePic[3] != -1 ? Element.StagePic[3] : Element.PicIndex;
	if (AwaitsRepair(r->State)) {
		RobotBasePic = RobotBasePicture();
		return RobotBasePic;
	}
	return -1;
}

// A gate opens while the player asks to pass and closes once the player's walk has ended.
void TGdStruct::StepGate(TStructManage &City)
{
	CityHost *host = City.Host();
	// Arrival is tested before the hold flag and clears it, so a finished walk closes the gate
	// even if passage was still being asked for. States 2 and 3 are left alone while the hold
	// lasts, so an opening under way isn't restarted.
	if (host != nullptr && host->PlayerArrived()) {
		if (Element.DoorState == 2 || Element.DoorState == 3) Element.DoorState = 4;
		Element.DoorHold = 0;
	} else if (Element.DoorHold != 0 && (Element.DoorState == 0 || Element.DoorState == 1 || Element.DoorState == 4)) {
		Element.DoorState = 2;
	}
}

void TGdStruct::DrawBuilding(TStructManage &City, std::int32_t X, std::int32_t Y)
{
	const rPlacedBuildingRec *r = Record(City);
	if (r == nullptr || City.Buildings() == nullptr) return;
	const TFBuilding &table = *City.Buildings();
	const std::int32_t cost = table.GetBuildingCost(r->Id, r->Level);
	// Damage is what the durability lacks of the cost at this level: cost 500 and durability 380
	// give 120. Durability above the cost counts as no damage.
	const std::int32_t damage = std::max(0, cost - r->Durability);
	if (Enabled == 1) {
		DrawX = X;
		DrawY = Y;
		// Capped before narrowing to 16 bits; 70000 would otherwise wrap to 4464.
		Element.Damage = static_cast<std::uint16_t>(std::min(damage, 65535));
		Element.MaxValue = static_cast<std::uint16_t>(std::min(cost, 65535));
	}
	CityHost *host = City.Host();
	// Drawn before the building so that the base lies beneath it. The cell's map pixels become
	// screen pixels by subtracting the view's corner.
	if (host != nullptr && host->PlayerMode() != 5 && table.HasBlockFlag(r->Id) && AnimCounter == 0) {
		RobotBasePic = RobotBasePicture();
		const ScreenPoint cell = City.Grid() != nullptr ? City.Grid()->CellPixel(r->X, r->Y) : ScreenPoint {};
		if (RobotBasePic != -1)
			GetWorldPics().DrawPicKeyed(RobotBasePic, cell.X - host->ViewLeft() - 50, cell.Y - host->ViewTop() - 2);
	}
	Element.Highlight = MouseIn;
	const bool moving
	    = (City.PlaceMode == 3 || City.PlaceMode == 5 || City.PlaceMode == 7) && City.MovingPos == Position;
	if (Standing(r->State)) {
		if (r->Id == 122) {
			// Frame 1 is the file's first column; frame 0 would start at the picture's left edge.
			Element.DrawRoad(X, Y, 1);
		} else if (r->Id == 117) {
			// Stepped before drawing so that a change of door state shows in this same draw.
			StepGate(City);
			Element.DrawDoor(X, Y, moving ? 130 : 0, 1);
		} else if (moving) {
			Element.DrawWholeAlpha(X, Y, 130);
		} else {
			Element.DrawToBuffer(X, Y);
		}
	} else if (r->State == 2) {
		// The shift goes into DrawX and DrawY, not X and Y, so the plinth column and the hit area
		// move together.
		if (r->Id == 142) {
			if (r->Variant == 1)
				DrawY -= 25;
			else
				DrawX += 50;
		}
		if (Element.PlinthPic[0] == -1) Element.ResolvePlinthPictures();
		const MapPoint top = Element.DrawPlinthColumn(DrawX, DrawY, City.StructTaskPercent(r->Id, Position), 1);
		// The hit area starts at the top of the column just drawn; a returned point of (0, 0)
		// leaves DrawY as it was.
		if (top.X != 0 || top.Y != 0) DrawY = top.Y;
	} else if (r->State == 4) {
		const std::int32_t ruin = GetBuildState(City);
		if (ruin != -1) GetWorldPics().DrawPicKeyed(ruin, X, Y);
	} else if (AwaitsRepair(r->State)) {
		DrawY += 50;
	}
	++AnimCounter;
	// With ExtraB at 0 or 1 the fires step on every call, with 3 on every third.
	if (AnimCounter >= std::max<std::uint8_t>(1, Element.ExtraB)) {
		StepFires(City);
		AnimCounter = 0;
	}
}

std::string TGdStruct::LevelText(const TStructManage &City) const
{
	const rPlacedBuildingRec *r = Record(City);
	if (MouseIn == 0 || BuildingId == 0 || r == nullptr) return {};
	std::string text = City.BuildingName(static_cast<std::uint16_t>(BuildingId));
	// Level 1 shows the bare name; level 3 appends "Lv3".
	if (r->Level >= 2) text += "Lv" + std::to_string(r->Level);
	return text;
}

void TGdStruct::DrawLevelText(TStructManage &City, std::int32_t X, std::int32_t Y)
{
	const std::string text = LevelText(City);
	const rPlacedBuildingRec *r = Record(City);
	if (text.empty() || r == nullptr || City.Host() == nullptr) return;
	// Centres the text, taking 8 pixels per byte: width 120 and 10 bytes shift it right by 20.
	// Text wider than the element starts left of it.
	X += (Element.Width - static_cast<std::int32_t>(text.size()) * 8) / 2;
	if (AwaitsRepair(r->State)) Y += 50;
	City.Host()->DrawTextBox(X, Y, 200, 0x00FF00, text);
}

std::int32_t TGdStruct::GuardBarY(const TStructManage &City, std::int32_t Y) const
{
	const rPlacedBuildingRec *r = Record(City);
	// For Y 300 and height 120 the bar sits at 198, or at 248 in states 7 and 9.
	std::int32_t y = Y - Element.Height + 18;
	if (r != nullptr && AwaitsRepair(r->State)) y += 50;
	return y;
}

void TGdStruct::DrawGuardBar(TStructManage &City, std::int32_t X, std::int32_t Y)
{
	const rPlacedBuildingRec *r = Record(City);
	if (r == nullptr || City.Buildings() == nullptr) return;
	if (Element.RailIcon == -1 || Element.HpIcon == -1) Element.ResolveBarIcons();
	const std::int32_t y = GuardBarY(City, Y);
	if (!City.Buildings()->HasBlockFlag(r->Id)) {
		Element.DrawHpBar(X, y, 0, false, 0, 0);
		return;
	}
	// The guard's points are worked out again only when durability or level differs from the
	// cached pair; other draws reuse the stored values.
	if (r->Durability != CachedDurability || r->Level != CachedLevel) {
		CachedDurability = r->Durability;
		CachedLevel = r->Level;
		City.GetGuardHp(r->Id, r->Level, GuardMaxHp, GuardHp, r->Durability);
	}
	Element.DrawHpBar(X, y, 0, true, GuardHp, GuardMaxHp);
}

std::array<ScreenPoint, 3> TGdStruct::FirePlaces(const TStructManage &City) const
{
	std::array<ScreenPoint, 3> places {};
	const rPlacedBuildingRec *r = Record(City);
	const CityGrid *grid = City.Grid();
	if (r == nullptr || grid == nullptr) return places;
	const auto at = [grid](int x, int y) {
		const ScreenPoint p = grid->CellPixel(x, y);
		return ScreenPoint { p.X + 18, p.Y + 18 };
	};
	// A building at (10, 20) with FootprintW 2 and FootprintH 3 burns at cells (10, 20), (12, 19)
	// and (12, 20). A side one cell long leaves its place at zero.
	places[0] = at(r->X, r->Y);
	if (FootprintW > 1) places[1] = at(r->X + FootprintH - 1, r->Y - (FootprintW - 1));
	if (FootprintH > 1) places[2] = at(r->X + FootprintH - 1, r->Y);
	return places;
}

void TGdStruct::PlaceFires(const TStructManage &City)
{
	const rPlacedBuildingRec *r = Record(City);
	if (r == nullptr || r->Fire == 0) return;
	const auto places = FirePlaces(City);
	for (std::size_t i = 0; i < Fires.size(); ++i) {
		if (i == 1 && FootprintW <= 1) continue;
		if (i == 2 && FootprintH <= 1) continue;
		TcalamityLight &fire = Fires[i];
		// A fresh effect starts the animation over but loses its sound, which must be set again.
		fire = TcalamityLight();
		fire.SetSound(2, "SEB0016.wav");
		fire.MapX = places[i].X;
		fire.MapY = places[i].Y;
	}
}

void TGdStruct::StepFires(const TStructManage &City)
{
	const rPlacedBuildingRec *r = Record(City);
	if (r == nullptr || r->Fire == 0) return;
	for (TcalamityLight &fire : Fires)
		if (fire.FrameCount != 0 && fire.CurrentFrame >= fire.FrameCount) {
			// The place is saved first because the new effect overwrites it; a finished fire thus
			// restarts on the same spot while the record still burns.
			const std::int32_t x = fire.MapX, y = fire.MapY;
			fire = TcalamityLight();
			fire.SetSound(2, "SEB0016.wav");
			fire.MapX = x;
			fire.MapY = y;
		}
}

void TGdStruct::DrawFires()
{
	for (TcalamityLight &fire : Fires)
		if (fire.FrameCount != 0 && (fire.MapX != 0 || fire.MapY != 0)) fire.DrawOnMap();
}

void TGdRoad::DrawDamage(std::int32_t X, std::int32_t Y, std::int32_t Full, std::int32_t Current)
{
	if (Position < 1 || Position > 100) return;
	// Full 200 and current 150 give a damage of 50.
	const std::int32_t damage = std::max(0, Full - Current);
	if (Drawing == 0) return;
	DrawX = X;
	DrawY = Y;
	Element.Damage = static_cast<std::uint16_t>(std::clamp(damage, 0, 65535));
	Element.DamageGate = Element.Damage;
	Element.MaxValue = static_cast<std::uint16_t>(std::clamp(Full, 0, 65535));
	Element.Highlight = Hovered;
	// The piece's two passes draw its first and second columns.
	Element.DrawFrame(X, Y, 1);
	Element.DrawFrame(X, Y, 2);
}

} // namespace orvel
