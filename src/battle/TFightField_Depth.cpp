// The battle field's depth-ordered pass and the fixed layers of its structures (battle
// engine): fighters, structure parts, field items and ground objects (the field's own and
// those of a scene map under the field) sorted by depth and drawn back to front, then
// ruins, roads, floors, explosions and the hovered structure's bar.
#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "battle/TFightField.h"

namespace orvel {

namespace {

// The fall light has run past its first frame or has finished.
bool FallLightPassed(const TFightHum &F)
{
	const TMLight &l = F.Light(FighterLight::Fall);
	return l.CurrentFrame > 1 || l.IsFinished();
}

constexpr std::uint8_t kSeeThrough = 130;
constexpr std::size_t kMaxEntries = 2399;

bool GroundReady(const FieldGround *G) { return G != nullptr && G->Running; }

// The column of one part of a structure's picture (frame Part - 1).
PicRect PartColumn(const FieldElement &E, std::uint8_t Part)
{
	const std::size_t k = static_cast<std::size_t>(Part) - 1;
	if (Part == 0 || k >= E.ColumnLefts.size()) return { 0, 0, E.PictureWidth, E.PictureHeight };
	const std::int32_t left = E.ColumnLefts[k];
	const std::int32_t right = k + 1 < E.ColumnLefts.size() ? E.ColumnLefts[k + 1] : E.PictureWidth;
	return { left, 0, std::max(0, right - left), E.PictureHeight };
}

} // namespace

ScreenPoint TFightField::ShakePoint() const
{
	if (ShakeOn == 0 || host_.Ground() == nullptr) return {};
	return { ShakeOffset[0], ShakeOffset[1] };
}

std::int32_t TFightField::Lift(const FieldElement &E) const
{
	return E.Footprint.empty() ? 0 : GetCellLift(E.Footprint.front().X, E.Footprint.front().Y);
}

ScreenPoint TFightField::ElementScreen(const FieldElement &E, bool WithShake) const
{
	const FieldGround *g = host_.Ground();
	const std::int32_t left = g != nullptr ? g->ViewLeft : 1664;
	const std::int32_t top = g != nullptr ? g->ViewTop : 832;
	const ScreenPoint s = ShakePoint();
	const ScreenPoint p = CellToScreen(E.AnchorX, E.AnchorY);
	ScreenPoint out { p.X + 1664 - left - ScrollX + s.X, p.Y + 832 - top - ScrollY + s.Y };
	if (WithShake) {
		out.X += E.ShakeX;
		out.Y += Lift(E);
	}
	return out;
}

bool TFightField::IsFighterHidden(std::int32_t Slot) const
{
	if (Slot <= 0 || Slot >= FieldSlots) return false;
	const TFightHum &f = Fighter(Slot);
	if (Slot == HiddenFighterSlot && f.Id == static_cast<std::uint32_t>(HiddenFighterId)) return true;
	// A fallen fighter gives way to its fall effect.
	if (f.HitFlash != 0 && f.Hp <= 0 && FallLightPassed(f)) return true;
	if (HideField == 0) return false;
	// While a motion hides the field only the fighters taking part in it stay.
	return f.Acting == 0;
}

void TFightField::DrawFighterEffects()
{
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s)) {
		TFightHum &f = Fighter(s);
		if (f.HitFlash == 0) continue;
		// Only NPCs of type 11 carry these effects here; the first other one ends the pass.
		if (f.NpcType != 11) return;
		const std::int32_t x = f.ScreenX() - 10, y = f.ScreenY() + 30;
		f.Light(FighterLight::Fall).Draw(x, y);
		for (int k = 0; k < 2; ++k)
			if (FallLightPassed(f)) f.Light(FighterLight::KnockDown).Draw(x, y);
	}
}

void TFightField::DrawLayers()
{
	BuildDrawList();
	DrawDrawList();
}

void TFightField::BuildDrawList()
{
	DrawList.clear();
	const FieldGround *g = host_.Ground();
	if (!GroundReady(g)) return;
	const ScreenPoint s = ShakePoint();
	const auto add = [&](const DrawEntry &e) {
		if (DrawList.size() < kMaxEntries) DrawList.push_back(e);
	};
	for (std::int32_t slot = NextActiveSlot(0); slot < FieldSlots; slot = NextActiveSlot(slot)) {
		const TFightHum &f = Fighter(slot);
		std::int32_t key = f.PosY + 25;
		const std::int32_t under = GetTargetElementAt(f.CellX, f.CellY, false);
		if (under != 0 && Elements[static_cast<std::size_t>(under)].BuildingId != kRoad)
			key -= Elements[static_cast<std::size_t>(under)].CoverHeight * 50;
		const std::int32_t x = f.PosX + 1664 - g->ViewLeft - ScrollX + s.X;
		const std::int32_t y = f.PosY + 832 - g->ViewTop - ScrollY + s.Y;
		if (y < -150 || y > 750 || x < -150 || x > 950) continue;
		add({ slot, 0, 2, key });
		if (f.Kind == 1 || ((f.Kind == 4 || f.Kind == 24) && f.OwnerId == static_cast<std::uint32_t>(host_.PlayerId())))
			MarkCoveringElements({ f.CellX, f.CellY }, 10);
	}
	StepElementHits();
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (e.Broken != 0 || e.BuildingId == kRoad || e.Live == 0 || e.Solid != 0) continue;
		const ScreenPoint at = ElementScreen(e, false);
		if (at.Y < -600 || at.Y > 1200 || at.X < -600 || at.X > 1400) continue;
		const ScreenPoint p = CellToScreen(e.AnchorX, e.AnchorY);
		for (std::size_t k = 0; k < e.PartDepths.size() && k < 30; ++k)
			if (e.PartDepths[k] != 0)
				add({ i, static_cast<std::uint8_t>(k + 1), 29, p.Y + e.PartDepths[k] });
	}
	for (std::int32_t k = 1; k < TbattleFieldItemManager::EntryCount; ++k)
		if (FieldItems.At(k).ItemId != 0) add({ k, 0, 23, FieldItems.At(k).ScreenY });
	// The scene map under a ground of mode 1; its objects' keys take no depth base of the map.
	if (g->Kind == 1) {
		const std::span<TGroundObj> objects = host_.GroundMapObjects();
		for (std::size_t k = 0; k < objects.size(); ++k)
			if (objects[k].Layer == 3) add({ static_cast<std::int32_t>(k), 0, 5, objects[k].Y + objects[k].Depth });
	}
	for (std::int32_t k = 1; k <= GroundObjectCount && k < static_cast<std::int32_t>(GroundObjects.size()); ++k) {
		const TGroundObj &o = GroundObjects[static_cast<std::size_t>(k)];
		if (o.Layer == 3) add({ k, 0, 30, o.Y + o.Depth });
	}
	// Equal keys keep the order they were added in.
	std::stable_sort(DrawList.begin(), DrawList.end(),
	    [](const DrawEntry &a, const DrawEntry &b) { return a.DepthKey < b.DepthKey; });
}

void TFightField::DrawDrawList()
{
	const FieldGround *g = host_.Ground();
	if (!GroundReady(g)) return;
	const ScreenPoint s = ShakePoint();
	const bool onMap = g->Kind == 1;
	if (onMap) host_.DrawGroundMapLayer(false);
	for (const DrawEntry &d : DrawList) {
		if (d.EntryKind == 5) {
			if (HideField != 0 || !onMap || d.Index < 0) continue;
			// A map object that fails to draw is left out; the pass goes on.
			try {
				host_.DrawGroundMapObject(static_cast<std::size_t>(d.Index));
			} catch (const std::exception &) {
			}
			continue;
		}
		if (d.EntryKind == 2) {
			if (!IsFighterHidden(d.Index)) Fighter(d.Index).DrawOnField();
			continue;
		}
		if (d.EntryKind == 23) {
			const TbattleFieldItemManager::Entry &e = FieldItems.At(d.Index);
			// A structure standing on the item's cell hides it.
			if (HideField != 0 || GetTargetElementAt(e.CellX, e.CellY, false) != 0) continue;
			FieldItems.DrawEntry(e.ScreenX + 1664 - g->ViewLeft - ScrollX + s.X,
			    e.ScreenY + 832 - g->ViewTop - ScrollY + s.Y + GetCellLift(e.CellX, e.CellY), d.Index);
			continue;
		}
		if (d.EntryKind == 30) {
			if (HideField != 0 || d.Index < 1 || d.Index >= static_cast<std::int32_t>(GroundObjects.size())) continue;
			TGroundObj &o = GroundObjects[static_cast<std::size_t>(d.Index)];
			o.SetViewOffset(ScrollX, ScrollY);
			host_.DrawGroundObject(o, 1664 - g->ViewLeft + s.X, 832 - g->ViewTop + s.Y);
			continue;
		}
		if (d.EntryKind != 29 || d.Index < 1 || d.Index >= FieldElements) continue;
		FieldElement &e = Elements[static_cast<std::size_t>(d.Index)];
		if ((HideField != 0 && !e.HitInAction) || e.Live == 0) continue;
		const ScreenPoint at = ElementScreen(e, true);
		const PicRect column = PartColumn(e, d.Part);
		const std::int32_t x = at.X + column.X;
		// Each part's drawing steps the stage (or a door's opening), which moves at most once
		// an interval.
		std::int32_t picture = -1;
		if (IsGateOrDoor(e)) {
			picture = DoorPicture(e);
		} else {
			StepStage(e);
			picture = StagePicture(e);
		}
		// Gates and other structures alike are drawn see-through while they cover the pointer
		// or an own fighter, unless the pointer is on them.
		if (e.Covering && !e.Hovered) host_.DrawPicSeeThrough(picture, x, at.Y, column, kSeeThrough);
		else host_.DrawPic(picture, x, at.Y, column);
	}
	if (onMap) host_.DrawGroundMapLayer(true);
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		FieldElement &e = Elements[static_cast<std::size_t>(i)];
		// The number's place holds the cell's lift already; the draw adds the scroll.
		e.DrawHitNumbers({ -ScrollX, e.NumberViewLeft, g->ViewLeft, -ScrollY, 0, false },
		    [this](std::int32_t Value, std::string_view Font, std::int32_t X, std::int32_t Y, std::int32_t Alpha) {
			    host_.DrawHitNumber(Value, Font, X, Y, Alpha);
		    });
		if (e.Numbers.empty()) continue;
		DrawNumbers(e.Numbers);
		UpdateNumbers(e.Numbers, { ScrollX, ScrollY });
	}
}

void TFightField::LoadFieldObjects(std::int32_t ChipIndex)
{
	if (ChipIndex <= 0 || ChipIndex > 700) return;
	const rFightSceInfo *chip = host_.ChipRecordAt(ChipIndex);
	if (chip == nullptr) return;
	const std::size_t count = std::min<std::size_t>(chip->Objects.size(), 50);
	GroundObjectCount = static_cast<std::uint16_t>(count);
	for (std::size_t k = 1; k <= count; ++k) {
		const TGroundObject &entry = chip->Objects[k - 1];
		TGroundObj &o = GroundObjects[k];
		o = TGroundObj(entry.Id);
		o.X = static_cast<std::int16_t>(entry.X);
		o.Y = static_cast<std::int16_t>(entry.Y);
		// A missing file leaves an object without a picture, which draws nothing.
		host_.LoadGroundObject(entry.Id, o);
	}
}

void TFightField::DrawGroundObjects()
{
	const FieldGround *g = host_.Ground();
	if (!GroundReady(g)) return;
	const ScreenPoint s = ShakePoint();
	for (std::int32_t k = 1; k <= GroundObjectCount && k < static_cast<std::int32_t>(GroundObjects.size()); ++k) {
		TGroundObj &o = GroundObjects[static_cast<std::size_t>(k)];
		if (o.Layer >= 3) continue;
		o.SetViewOffset(ScrollX, ScrollY);
		host_.DrawGroundObject(o, 1664 - g->ViewLeft + s.X, 832 - g->ViewTop + s.Y);
	}
}

void TFightField::DrawRuins()
{
	if (!GroundReady(host_.Ground())) return;
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (e.Live == 0 || e.Broken == 0) continue;
		const ScreenPoint at = ElementScreen(e, false);
		host_.DrawPic(e.RuinPicture, at.X, at.Y + Lift(e), {});
	}
}

void TFightField::DrawRoads()
{
	if (!GroundReady(host_.Ground())) return;
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (e.BuildingId != kRoad || e.Live == 0 || e.Broken != 0 || (HideField != 0 && !e.HitInAction)) continue;
		const ScreenPoint at = ElementScreen(e, true);
		host_.DrawPic(e.Picture, at.X, at.Y, {});
	}
}

void TFightField::DrawFloors()
{
	if (!GroundReady(host_.Ground())) return;
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		const FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (e.Live == 0 || e.Solid == 0 || e.Broken != 0 || (HideField != 0 && !e.HitInAction)) continue;
		const ScreenPoint at = ElementScreen(e, true);
		host_.DrawPic(e.Picture, at.X, at.Y, {});
	}
}

void TFightField::DrawExplosions()
{
	if (host_.Ground() == nullptr) return;
	const double now = host_.FrameTime();
	// Looked up at the first blast drawn: most frames draw none.
	std::optional<std::int32_t> blast;
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i) {
		FieldElement &e = Elements[static_cast<std::size_t>(i)];
		if (!e.Exploding) continue;
		const bool runOut = now >= e.ExplosionStart + ExplosionMs;
		if (runOut) {
			e.Broken = 1;
			e.Exploding = false;
			continue;
		}
		const GridCell first = e.Footprint.empty() ? GridCell { e.AnchorX, e.AnchorY } : e.Footprint.front();
		const ScreenPoint from = CellToScreen(first.X, first.Y), anchor = CellToScreen(e.AnchorX, e.AnchorY);
		const ScreenPoint p = ElementScreen(e, false);
		if (!blast) blast = host_.PicIndex("S10136");
		host_.DrawPic(*blast, p.X + from.X - anchor.X + e.PictureWidth / 2, p.Y + from.Y - anchor.Y + Lift(e), {});
	}
}

void TFightField::DrawHoveredInfo()
{
	if (!GroundReady(host_.Ground()) || HideField != 0) return;
	const GridCell c = MouseToCell(true, true);
	const rFightCell *cell = Cell(c.X, c.Y);
	if (cell == nullptr || cell->Kind == 0) return;
	const std::int32_t slot = GetTargetElementAt(c.X, c.Y, false);
	if (slot == 0) return;
	const FieldElement &e = Elements[static_cast<std::size_t>(slot)];
	const ScreenPoint at = ElementScreen(e, false);
	const std::string bar = std::to_string(e.MaxDamage - e.ShownDamage) + "/" + std::to_string(e.MaxDamage);
	host_.DrawText(bar, at.X, at.Y + Lift(e) - e.PictureHeight, 16777215);
}

} // namespace orvel
