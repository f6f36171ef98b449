// Frame drawing: one layer of a character from the frame a sprite set just read, placed
// with riders on vehicles and riding pets, scaled, recoloured, mirrored, hit-tested
// against the pointer and blitted in up to three passes (characters subsystem).
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "actors/ActorWorld.h"
#include "actors/Fivra_RidePet.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/PreviewFigure.h"
#include "actors/RiderOffset.h"
#include "actors/SpriteCatalogue.h"
#include "actors/SpriteSetTraits.h"
#include "actors/Sprite_Palette.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFRobot.h"

namespace orvel {

namespace {

// Two ratios: X scales by A / B, while Y scales by A / B and then by C / D. With 15, 10, 5, 10 a
// length of 40 becomes 60 across and 30 down. Each division drops its fraction before the next
// step, and the 64-bit argument keeps the products from overflowing.
struct ComposeScale {
	std::int32_t A = 10, B = 10, C = 10, D = 10;
	std::int32_t X(std::int64_t v) const { return static_cast<std::int32_t>(v * A / B); }
	std::int32_t Y(std::int64_t v) const { return static_cast<std::int32_t>(v * A / B * C / D); }
};

// A set's pointer hit and highlight change only through these: the sets lit are counted.
void NoteSetLit(bool was, bool now)
{
	// Only a change is passed on, so setting a lit set again does not count it twice.
	if (was != now) NoteSpriteSetLit(now);
}

void MarkSetHighlighted(Trole_show &set)
{
	// The old state has to be read before the write, or each set would look lit already and never
	// be counted.
	const bool was = set.PointerHit != 0 || set.Highlight != 0;
	set.Highlight = 1;
	NoteSetLit(was, true);
}

void SpreadHighlight(Trole_show &set, const THuman &h, std::int32_t actionId, int outcome);

bool ComposeIsOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
	return std::find(names.begin(), names.end(), name) != names.end();
}

// Returns null for an id without a record. The range test comes before the cast because 65537
// would otherwise shrink to 1 and find a different NPC. IndexOfId gives 0 for an unknown id.
const rNpcRec *ComposeNpc(std::uint32_t id)
{
	if (FNpc == nullptr || id == 0 || id > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(id)) == 0)
		return nullptr;
	return &FNpc->GetNpcRecord(static_cast<std::uint16_t>(id));
}

bool ComposeIsPlayer(const THuman &h) { return h.Kind == KindLocalPlayer || h.Kind == KindOtherPlayer; }

void ComposeMarkGroup(std::uint8_t group)
{
	for (std::string_view name : HighlightGroupSets(group))
		if (Trole_show *set = FindSpriteSet(name)) MarkSetHighlighted(*set);
}

void ComposeMarkSets(std::initializer_list<std::string_view> names)
{
	for (std::string_view name : names)
		if (Trole_show *set = FindSpriteSet(name)) MarkSetHighlighted(*set);
}

// The highlight of a set by its catalogue place; the few sets whose highlight the others
// follow are asked for every layer, so their places are found once.
std::uint8_t ComposeHighlightAt(std::size_t place)
{
	const Trole_show *set = SpriteSetAt(place);
	return set != nullptr ? set->Highlight : 0;
}

// The weapon sets that take over the body's highlight for an NPC of a body type.
bool ComposeWeaponSetOf(std::string_view name, std::uint8_t bodyType)
{
	if (bodyType == 3) return ComposeIsOneOf(name, { "004w", "001", "001w" });
	if (bodyType == 4) return ComposeIsOneOf(name, { "005w", "005w_01", "001", "001w" });
	return false;
}

// Both tables are read as [BodyType][Motion - 45], so they serve body types 0 to 4 and motions 45
// to 53. Motion 45 moves nothing.
constexpr std::array<std::array<std::int32_t, 9>, 5> FishPoseX { {
	{ 0, -14, 12, 12, 16, 40, -22, -15, -14 },
	{ 0, -14, 12, 12, 24, 28, -22, -15, -14 },
	{ 0, -16, 12, 12, 17, 20, -16, -19, -18 },
	{ 0, -12, 12, 12, 28, 25, -28, -17, -16 },
	{ 0, -18, 12, 18, 18, 18, -20, -18, -17 },
} };
constexpr std::array<std::array<std::int32_t, 9>, 5> FishPoseY { {
	{ 0, 60, 60, 60, 66, 66, 65, 60, 60 },
	{ 0, 60, 60, 60, 66, 60, 65, 60, 60 },
	{ 0, 60, 60, 60, 60, 60, 60, 60, 60 },
	{ 0, 60, 60, 60, 60, 64, 60, 60, 60 },
	{ 0, 60, 60, 60, 62, 65, 60, 60, 60 },
} };

// Indexed by VehicleKind, 0 to 18; the caller tests the size first, so a higher kind gets no
// shift.
constexpr std::array<std::int32_t, 19> VehicleLift { 0, 68, 68, 68, 68, 68, 0, 68, 0, 0, 68, 68, 68, 0, 0, 68, 0, 0,
	68 };

std::int32_t ComposeSizeShift(const THuman &h)
{
	if (h.SizeMode == 1) return 32;
	if (h.SizeMode == 2) return -32;
	return 0;
}

// The type-11 test of the height corrections: an NPC of type 11 or with a picture of the
// 2000s, not tall.
bool ComposeType11Short(const rNpcRec *npc)
{
	return npc != nullptr && (npc->Type == 11 || (npc->PicWord >= 2000 && npc->PicWord <= 2999)) && npc->Byte93 != 1;
}

// The body item's ModelItemId, when set, replaces its ItemId as the key of the robot table. An
// empty slot or a missing table answers false.
bool ComposeRobotTest(const THuman &h)
{
	const TEquip &body = h.EquipSlotAt(12);
	if (body.ItemId == 0 || FRobot == nullptr) return false;
	const std::uint16_t key = body.ModelItemId != 0 ? body.ModelItemId : body.ItemId;
	return FRobot->GetRobotByte43(key) == 0;
}

// Adds to y by the family of the set; a larger y puts the layer lower on the screen. The branches
// exclude each other and the first match wins, so their order matters if a name is ever put in two
// families.
void ComposeHeightCorrection(
    const Trole_show &set, const THuman &h, std::int32_t actionId, const ComposeScale &scale, std::int32_t &y)
{
	const std::string_view name = set.Name();
	const SpriteSetTraits &traits = set.Traits();
	const bool player = ComposeIsPlayer(h);
	if (traits.ComposeBody) {
		// Here only a player is looked up by the NPC it is transformed into; another figure uses
		// its own id. The "002" branch below takes the transform id for both.
		const std::uint32_t n = player && h.TransformNpcId != 0 ? h.TransformNpcId : h.Id;
		const rNpcRec *npc = ComposeNpc(n);
		if (npc != nullptr && npc->Byte93 == 1) {
			y += 68;
			if (npc->Byte56 == 0)
				y += ComposeSizeShift(h);
			else if (npc->Byte56 == 1)
				y += 32;
		}
	} else if (traits.Family002) {
		y += 68 + ComposeSizeShift(h);
		const std::uint32_t n = h.TransformNpcId != 0 ? h.TransformNpcId : h.Id;
		const rNpcRec *npc = ComposeNpc(n);
		// takeBack cancels the 68 just added but leaves the size shift: size mode 1 gives 68 + 32
		// = 100, then 32 after the take-back. Which test decides depends on the figure: followers
		// of kinds 4, 14 and 24 by their NPC type, other non-players by the NPC record, players by
		// their transform state.
		bool takeBack = false;
		if (!player && (h.Kind == 4 || h.Kind == 14 || h.Kind == 24)) {
			const std::uint8_t type = npc != nullptr ? npc->Type : 0;
			takeBack = (type == 2 || type == 4) ? ComposeRobotTest(h) : ComposeType11Short(npc);
		} else if (!player) {
			takeBack = ComposeType11Short(npc);
		} else if (h.TransformState == 2) {
			takeBack = ComposeType11Short(npc);
		} else {
			takeBack = ComposeRobotTest(h);
		}
		if (takeBack) y -= 68;
		if (!player && h.FighterSlot != 0 && npc != nullptr && npc->Byte56 == 1 && npc->Byte93 == 1) y += 64;
	} else if (name == "009" && actionId == 9058) {
		y += 68 + ComposeSizeShift(h);
	} else if (traits.WeaponSet) {
		y += 68 + ComposeSizeShift(h);
		if (h.SizeMode == 7) y -= 14;
		// This compares the bare numerator, not the ratio. 80 is what the size mode 7 presets
		// give, so changing those presets to an equal ratio such as 8 / 10 would lose this shift.
		if (ActorsWorld().IsSkyMap(false, true) && scale.A == 80) y -= 13;
	} else if (name == "006" || name == "006_a01") {
		if (h.VehicleKind < VehicleLift.size()) y += VehicleLift[h.VehicleKind];
	}
}

// The steps run from general to special and later ones overwrite earlier ones: movement mode, the
// busy states, the size presets, then the sky map. Moving a step changes which one wins.
ComposeScale ComposeScaleFor(const THuman &h)
{
	const ActorWorld &world = ActorsWorld();
	ComposeScale s;
	// With B still 10 this draws the figure at half size, unless a later step replaces A.
	if (Player != nullptr && Player->MoveMode == 0 && h.GroundKind != 2) s.A = 5;
	if (h.ScaleStateByte == 172 && h.Id == 38021) s.A = h.DrawScaleX;
	const bool localWork = LocalPlayerBusy();
	if (localWork || world.IsActionLocked() || world.MinigameRunning() || world.QuizWindowShown()) {
		s.A = h.DrawScaleX;
		s.C = h.DrawScaleY;
		s.B = 10;
		s.D = 10;
	}
	// A preset fixes A and B, but the height still follows DrawScaleY. With 15, 10 and a
	// DrawScaleY of 10 the figure is one and a half times its size both ways.
	auto preset = [&s, &h](std::int32_t a, std::int32_t b) {
		s.A = a;
		s.B = b;
		s.C = h.DrawScaleY;
		s.D = 10;
	};
	// Size presets (A / B) by SizeMode; players have 4, other figures 6, and an NPC of
	// rider style 1 is drawn at double size whatever the mode.
	static constexpr std::array<std::array<std::int32_t, 2>, 8> PlayerPresets { { { 0, 0 }, { 15, 10 }, { 50, 100 },
		{ 40, 100 }, { 20, 10 }, { 20, 100 }, { 0, 0 }, { 80, 100 } } };
	static constexpr std::array<std::array<std::int32_t, 2>, 8> NpcPresets { { { 0, 0 }, { 15, 10 }, { 50, 100 },
		{ 40, 100 }, { 0, 0 }, { 20, 100 }, { 30, 100 }, { 80, 100 } } };
	const rNpcRec *npc = ComposeIsPlayer(h) ? nullptr : ComposeNpc(h.Id);
	if (npc != nullptr && npc->Byte56 == 1) {
		preset(20, 10);
	} else if ((ComposeIsPlayer(h) || (npc != nullptr && npc->Byte56 == 0)) && h.SizeMode < 8) {
		const auto &row = ComposeIsPlayer(h) ? PlayerPresets[h.SizeMode] : NpcPresets[h.SizeMode];
		if (row[0] != 0) preset(row[0], row[1]);
	}
	if (world.IsSkyMap(true, true) && !world.IsActionLocked() && !world.StoryScenePlaying()) {
		const bool robotOrFlying = Player != nullptr && world.IsRobotOrFlying(*Player);
		if (!robotOrFlying) {
			// On this path ratios are counted in hundredths. A busy player's A in size mode 0 was
			// in tenths, so it is multiplied by 10: 12 / 10 becomes 120 / 100. Other size modes
			// keep their numerator, which the 50 / 100 style presets already give in hundredths.
			s.B = 100;
			if (!localWork)
				s.A = 100;
			else if (h.SizeMode == 0)
				s.A *= 10;
		} else if (!world.BattleFieldExists() || (world.BattleFieldNormal() && h.FighterSlot == 0)) {
			s.A = h.DrawScaleX;
			s.B = 100;
			s.C = h.DrawScaleY;
			s.D = 10;
		}
	}
	// A zero ratio would draw nothing and break the pointer test's division.
	if (s.A <= 0 || s.C <= 0) s.A = s.B = s.C = s.D = 10;
	return s;
}

// Riders of a riding pet are lifted onto the pet's frame and moved by its offsets.
void ComposeRidePetRider(const THuman &h, std::int32_t &x, std::int32_t &y)
{
	const ActorWorld &world = ActorsWorld();
	const bool sky = world.IsSkyMap(false, false);
	if (sky || h.OnRidePet != 1 || h.RobotForm != 0 || (h.SkyRideFlag != 0 && world.IsSkyMap(true, true))
	    || h.PictureFormB != 0 || THuman::MotionGroup(h.Motion) == 66 || (h.GroundKind == 8 && h.VehicleState == 0))
		return;
	// The pet belongs to a player object, so the rider is matched to one first: the local player,
	// the try-on figure, or a slot found by id. Slot 0 means not found. IsMadeAs guards the cast,
	// since h is only known as a THuman here.
	const TBasePlayer *owner = nullptr;
	if (Player != nullptr && h.Id == Player->Id)
		owner = Player;
	else if (h.PreviewFigure != 0 && h.Id == kPreviewFigureId) {
		// The item mall's try-on model rides its own pet.
		if (h.IsMadeAs(THuman::MadeBasePlayer)) owner = static_cast<const TBasePlayer *>(&h);
	} else if (HumManage != nullptr) {
		const std::int32_t slot = HumManage->IndexOfId(h.Id);
		owner = slot > 0 ? Players.At(slot) : nullptr;
	}
	if (owner == nullptr || !owner->RidePet) return;
	const TFollowNpc &pet = *owner->RidePet;
	const rNpcRec *npc = ComposeNpc(pet.Id);
	if (npc == nullptr) return;
	const std::int32_t picture = npc->PicWord;
	// A pet of the classes 4000 to 5999 is drawn from "004" or "005" by the class's thousands.
	const std::int32_t classGroup = npc->ClassCode / 1000;
	Trole_show *petSet = classGroup == 4 ? FindSpriteSet("004")
	    : classGroup == 5                ? FindSpriteSet("005")
	                                     : RoleShowForPicNo(picture, "001");
	if (petSet == nullptr) return;
	const bool fixedFirst = RidePetTable != nullptr && RidePetTable->IsFixedFirst(picture);
	// H and T below describe the frame this call reads, so they must be taken after it. A pet
	// marked as fixed is read at frame 0 whatever frame it is on.
	if (!petSet->ReadFrame(picture, fixedFirst ? 0 : pet.FrameNo, pet.Motion)) return;
	const std::int32_t H = petSet->CurrentFrame.CanvasHeight;
	const std::int32_t T = petSet->CurrentFrame.Top;
	const bool set45 = petSet->Name() == "004" || petSet->Name() == "005";
	// The rider goes up by the part of the canvas below the frame's top. With H 200 and T 40, a
	// "004" pet gives y - 200 + 40 + 62 = y - 98. A Byte56 of 1 doubles the distance for pets of
	// other sets: with Byte93 at 0 it gives y - 2 * (200 - 40 - 32) + 30 = y - 226.
	if (npc->Byte56 == 0) {
		if (set45 || npc->Byte93 == 0)
			y = y - H + T + 62;
		else if (npc->Byte93 == 1)
			y = y - H + T + 130;
	} else if (npc->Byte56 == 1) {
		if (set45)
			y = y - H + T + 62;
		else if (npc->Byte93 == 0)
			y = y - 2 * (H - T - 32) + 30;
		else if (npc->Byte93 == 1)
			y = y - 2 * (H - T - 100) + 130;
	}
	if (RidePetTable != nullptr) {
		// Only the standing offset is looked up by LookNo when OnRidePet is 2. The moving offset,
		// added for pet motions below 8, still goes by the NPC's picture.
		const std::int32_t offsetPicture = pet.OnRidePet == 2 ? pet.LookNo : picture;
		const RiderPoint stand = RidePetTable->RiderOffset(owner->BodyType, owner->Motion, offsetPicture);
		x += stand.X;
		y += stand.Y;
		if (pet.Motion < 8) {
			const RiderPoint move = RidePetTable->MoveOffset(owner->BodyType, owner->Motion, picture);
			x += move.X;
			y += move.Y;
		}
	}
}

// The highlight of a layer after the pointer test.
void ComposeSpreadHighlight(Trole_show &set, const THuman &h, std::int32_t actionId, int outcome)
{
	// SpreadHighlight writes this set's flags directly, so the change is measured around the whole
	// call. On a hit the set's Highlight is already 1 when its group is marked, so
	// MarkSetHighlighted sees no change in it and the set is counted once.
	const bool was = set.PointerHit != 0 || set.Highlight != 0;
	SpreadHighlight(set, h, actionId, outcome);
	NoteSetLit(was, set.PointerHit != 0 || set.Highlight != 0);
}

// Outcome 1 is a hit on a drawn pixel, 2 is inside the frame on a transparent pixel, and 3 is
// outside it. A hit lights the related sets too; a miss clears this set and then lets it follow a
// lead set.
void SpreadHighlight(Trole_show &set, const THuman &h, std::int32_t actionId, int outcome)
{
	const std::string_view name = set.Name();
	const std::uint8_t group = set.Traits().HighlightGroup;
	const bool player = ComposeIsPlayer(h);
	const rNpcRec *npc
	    = player ? (h.OverlayOnly != 0 && h.TransformNpcId != 0 ? ComposeNpc(h.TransformNpcId) : nullptr) : ComposeNpc(h.Id);
	const std::uint8_t npcBody = npc != nullptr ? npc->Model : 0;
	if (outcome == 1) { // a hit
		set.PointerHit = 1;
		set.Highlight = 1;
		if (npc != nullptr && npcBody == 3 && ComposeIsOneOf(name, { "004w", "001", "001w" }))
			ComposeMarkSets({ "004w", "001", "001w" });
		if (npc != nullptr && npcBody == 4 && ComposeIsOneOf(name, { "005w", "005w_01", "001", "001w" }))
			ComposeMarkSets({ "005w", "005w_01", "001", "001w" });
		if (group != 0) ComposeMarkGroup(group);
		return;
	}
	if (outcome == 2) { // inside, on a transparent pixel
		// Except for action 9058, a transparent pixel leaves the flags as they were, so a
		// highlight spread from another set survives it.
		if (actionId == 9058) set.PointerHit = set.Highlight = 0;
		return;
	}
	set.PointerHit = 0;
	set.Highlight = 0;
	// Places come from the fixed table and not from the sets made, so they can be kept from the
	// first call on, even if the sets are freed and made again.
	static const std::size_t k001 = SpriteSetPlaceOf("001");
	static const std::size_t k002 = SpriteSetPlaceOf("002");
	static const std::size_t k004 = SpriteSetPlaceOf("004");
	static const std::size_t k005 = SpriteSetPlaceOf("005");
	// The lead's highlight is read as it stands now, so a lead set handled earlier in the frame
	// passes on this frame's state, and one handled later still shows its previous state.
	if (name == "001" || name == "001w")
		set.Highlight = ComposeHighlightAt(k001);
	else if (group == 3)
		set.Highlight = ComposeHighlightAt(k002);
	else if (group == 4)
		set.Highlight = ComposeHighlightAt(k004);
	else if (group == 5)
		set.Highlight = ComposeHighlightAt(k005);
	// This comes down to every non-player, plus a player that is both overlay-only and
	// transformed. For the remaining players the highlight taken from the lead set stands.
	const bool applies = h.OverlayOnly != 0 ? (!player || h.TransformNpcId != 0) : !player;
	if (!applies) return;
	// Two cases keep the followed highlight when the figure is not overlay-only: NPCs of classes
	// 4000 to 5999, and fighters whose order is reached. The rest lose it below, and only the
	// weapon sets of body types 3 and 4 get one back, from "001".
	if (h.OverlayOnly == 0
	    && ((npc != nullptr && npc->ClassCode >= 4000 && npc->ClassCode <= 5999)
	        || (h.FighterSlot != 0 && ActorsWorld().FighterOrderReached(h.FighterSlot))))
		return;
	set.Highlight = 0;
	if (ComposeWeaponSetOf(name, npcBody)) set.Highlight = ComposeHighlightAt(k001);
}

// Cuts the frame into StripCount + 1 strips and draws each one displaced. StripKind picks columns
// (89 to 103) or rows (104 to 111); another kind draws nothing. StripMode 0 shifts strips across
// their cut, so columns move up and down, and mode 1 shifts them along it.
void ComposeStrips(const THuman &h, const ComposeScale &s, SpriteBlit base, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t hgt)
{
	const std::int32_t n = h.StripCount;
	if (n <= 0) return;
	const std::int32_t spread = h.StripSpread;
	for (std::int32_t j = 0; j <= n; ++j) {
		SpriteBlit strip = base;
		std::int32_t move = 0;
		// Mode 0 alternates the full spread. Mode 1 widens pair by pair: with a spread of 12 and n
		// = 3 the moves are -4, 4, -8 and 8. The early return for n <= 0 keeps this division
		// valid.
		if (h.StripMode == 0)
			move = j % 2 == 0 ? spread : -spread;
		else if (h.StripMode == 1)
			move = (j % 2 == 0 ? -1 : 1) * (spread * (j / 2 + 1) / n);
		else
			continue;
		if (h.StripKind >= 89 && h.StripKind <= 103) {
			// Whole division: a width of 120 with n = 3 gives four columns of 30, while 122 gives
			// the same four and leaves the last two pixels out.
			const std::int32_t cw = w / (n + 1);
			strip.Src = { j * cw, 0, (j + 1) * cw, hgt };
			strip.Dest = { x + j * cw, y, x + (j + 1) * cw + s.A / s.B, y + s.Y(hgt) };
			if (h.StripMode == 0) {
				strip.Dest.Top += move;
				strip.Dest.Bottom += move;
			} else {
				strip.Dest.Left += move;
				strip.Dest.Right += move;
			}
		} else if (h.StripKind >= 104 && h.StripKind <= 111) {
			const std::int32_t rh = hgt / (n + 1);
			strip.Src = { 0, j * rh, w, (j + 1) * rh };
			strip.Dest = { x, y + j * rh, x + s.Y(w), y + (j + 1) * rh + s.A / s.B * s.C / s.D };
			if (h.StripMode == 0) {
				strip.Dest.Left += move;
				strip.Dest.Right += move;
			} else {
				strip.Dest.Top += move;
				strip.Dest.Bottom += move;
			}
		} else {
			return;
		}
		ActorsWorld().DrawSprite(strip);
	}
}

} // namespace

// Copies whole rows into out, which is resized to fit and must not be the buffer behind rows.
// Bytes after the last full row are dropped, and a stride of 0 gives an empty result. With three
// rows and flipRows set, output row 0 comes from row 2.
void MirrorFrameRows(
    std::span<const std::uint8_t> rows, std::size_t stride, bool flipRows, bool flipColumns, std::vector<std::uint8_t> &out)
{
	const std::size_t height = stride != 0 ? rows.size() / stride : 0;
	// The whole row is reversed, its padding too: a picture narrower than its stride shows
	// the padding at its left edge.
	const std::size_t reversed = stride;
	out.resize(height * stride);
	for (std::size_t r = 0; r < height; ++r) {
		const auto from = rows.begin() + static_cast<std::ptrdiff_t>((flipRows ? height - 1 - r : r) * stride);
		const auto to = out.begin() + static_cast<std::ptrdiff_t>(r * stride);
		std::copy_n(from, stride, to);
		if (flipColumns) std::reverse(to, to + static_cast<std::ptrdiff_t>(reversed));
	}
}

// The result tells whether the pointer is on the layer, not whether anything was drawn. The set's
// action and frame must have been read before the call. The numbered steps depend on their order:
// position, then scale, then height correction, then the pointer test, whose highlight decides the
// last pass.
bool Trole_show::ComposeLayers(std::int32_t actionId, THuman *character, std::uint8_t scaleReset, std::uint8_t mode,
    std::uint8_t alpha, std::uint32_t overlayColour, bool warmRange, std::int32_t dx, std::int32_t dy)
{
	if (character == nullptr) return false;
	THuman &h = *character;
	ActorWorld &world = ActorsWorld();
	// 1. The NPC look a follower wears.
	if (h.TransformNpcId != 0 && (h.Kind == 4 || h.Kind == 14 || h.Kind == 24)) {
		const rNpcRec *own = ComposeNpc(h.Id);
		const rNpcRec *worn = ComposeNpc(h.TransformNpcId);
		// Only the number used by the later steps changes; the frame to draw stays the one already
		// read.
		if (own != nullptr && worn != nullptr && (own->Type == 11 || own->Type == 12)) actionId = worn->PicWord;
	}
	// 2. Nothing to draw.
	if (CurrentAction.Name.empty() || CurrentFrame.HasPicture == 0) return false;
	// 3. The base position.
	std::int32_t x = h.ScreenX + (h.InFightDraw != 0 ? h.FightOffsetX : h.DrawOffsetX);
	std::int32_t y = h.InFightDraw != 0 ? h.ScreenY - h.FightOffsetY : h.ScreenY + h.DrawOffsetY;
	// 4. Vehicle riders.
	if (h.VehicleState == 2 && h.Vehicle) {
		if (h.TeamPosition == 1) {
			const RiderPoint p = RiderOffset(h.BodyType, h.Motion, 1, h.VehicleKind, h.ScreenX, h.ScreenY);
			x = p.X;
			y = p.Y;
		} else if (h.TeamPosition >= 2 && h.TeamPosition <= 4) {
			const std::uint32_t ownerId = h.Vehicle->MasterId;
			const THuman *owner = nullptr;
			if (Player != nullptr && ownerId == Player->Id)
				owner = Player;
			else if (HumManage != nullptr) {
				const std::int32_t slot = HumManage->IndexOfId(ownerId);
				owner = slot > 0 ? Players.At(slot) : nullptr;
			}
			if (owner != nullptr) {
				const RiderPoint p
				    = RiderOffset(h.BodyType, h.Motion, h.TeamPosition, h.VehicleKind, owner->ScreenX, owner->ScreenY);
				x = p.X;
				y = p.Y;
			}
		}
		// The bob follows the kind of the vehicle ridden; a driver's seat offset is added
		// where the driver is drawn (its own VehicleKind stays 0, so none is added here).
		const std::uint8_t vehicleKind = h.Vehicle->VehicleKind;
		if ((vehicleKind == 2 || vehicleKind == 4 || vehicleKind == 5)
		    && (h.Vehicle->FrameNo == 0 || h.Vehicle->FrameNo == 3))
			y -= 2;
	}
	// 5. Riding-pet riders (the pet's frame is read from its own set).
	ComposeRidePetRider(h, x, y);
	// 6. The fishing poses of set "009".
	if (Name() == "009" && h.Fishing != 0 && h.Motion >= 45 && h.Motion <= 53 && h.BodyType <= 4) {
		x += FishPoseX[h.BodyType][h.Motion - 45u];
		y += FishPoseY[h.BodyType][h.Motion - 45u];
	}
	// 7.
	if (actionId < 1000) return false;
	// 8. and 9. The scale.
	ComposeScale s = ComposeScaleFor(h);
	const bool preview = scaleReset == 0;
	// A scaleReset of 0 means a window figure at natural size. It also writes to the character
	// itself, and must do so before the height correction, which reads SizeMode.
	if (preview) {
		s = ComposeScale {};
		h.SizeMode = 0;
		h.ShadowOn = 0;
	}
	// 10. and 11.
	DrawnLeft = CurrentFrame.Left;
	DrawnTop = CurrentFrame.Top;
	ComposeHeightCorrection(*this, h, actionId, s, y);
	// 12. and 13. The palette, recoloured for the character.
	const std::span<const std::uint8_t> paletteBytes = CurrentPaletteBytes();
	if (paletteBytes.size() != Palette.size()) return false;
	const RecolouredPalettes::Entry &recoloured
	    = RecentPalettes.Get(paletteBytes, PaletteRecipeFor(*this, h, actionId, warmRange));
	// The entry's colours as they are, unless the outline below changes one.
	const std::array<std::uint16_t, 256> *colours = &recoloured.Colours;
	std::uint64_t coloursIdentity = recoloured.Identity;
	std::array<std::uint16_t, 256> outlined;
	// 14. The rows; a frame whose rows do not lie inside its data is not drawn.
	const std::span<const std::uint8_t> pixels = CurrentPixelBytes();
	const std::int32_t W = CurrentFrame.CanvasWidth;
	const std::int32_t H = CurrentFrame.CanvasHeight;
	const std::int32_t L = CurrentFrame.Left;
	const std::int32_t T = CurrentFrame.Top;
	const std::int32_t w = FrameWidth;
	const std::int32_t hgt = FrameHeight;
	const std::uint64_t stride = JmaRowStride(CurrentFrame.Width);
	if (w <= 0 || hgt <= 0 || pixels.empty()) return false;
	// 15. The pointer test and the highlight.
	const std::int32_t px = world.PointerX();
	const std::int32_t py = world.PointerY();
	const std::int32_t left = x - s.X(W / 2 - L);
	const std::int32_t top = y - s.Y(H - T - 32);
	const std::int32_t right = left + s.X(w);
	const std::int32_t bottom = top + s.Y(hgt);
	bool result = false;
	int outcome = 3;
	if (px > left && px < right && py > top && py < bottom) {
		// Undoes the scale to find the source pixel: at 50 / 100, 30 screen pixels from the left
		// is column 60. ComposeScaleFor keeps A and C above 0 for this. The column is checked
		// against w as well as the data size, because a padded row would let it run on into the
		// padding. Colour index 0 is transparent.
		const std::int64_t column = static_cast<std::int64_t>(px - left) * s.B / s.A;
		const std::int64_t row = static_cast<std::int64_t>(py - top) * s.B / s.A * s.D / s.C;
		const std::uint64_t at = static_cast<std::uint64_t>(row) * stride + static_cast<std::uint64_t>(column);
		const bool opaque = column < w && row < hgt && at < pixels.size() && pixels[static_cast<std::size_t>(at)] != 0;
		outcome = opaque ? 1 : 2;
		result = opaque;
	}
	ComposeSpreadHighlight(*this, h, actionId, outcome);
	// 16. Point markers are never drawn.
	if (h.NpcType == 23) return result || (std::abs(px - x) < 10 && std::abs(py - y) < 10);
	const bool localWork = LocalPlayerBusy();
	// 17. A yellow outline.
	if ((localWork && (PointerHit != 0 || Highlight != 0)) || h.OutlineOnly != 0) {
		// The change is made in a copy, since the recoloured entry may serve other draws and must
		// keep its own colour 255.
		Palette = recoloured.Recoloured;
		Palette[255 * 4] = 10;
		Palette[255 * 4 + 1] = 255;
		Palette[255 * 4 + 2] = 255;
		outlined = BuildColourTable16(Palette);
		colours = &outlined;
		coloursIdentity = 0; // made for this draw: keyed by its colours
	}
	// 18. Placement.
	std::int32_t drawX = x - s.X(W / 2 - L);
	// Turned upside down, the empty space below the frame becomes the space above it. With H 200,
	// T 20 and a height of 100 at natural size, the top goes from y - 148 to y - 88.
	std::int32_t drawY = h.FlipRows != 0 ? y - s.Y(H - 32) + s.Y(H - T - hgt) : y - s.Y(H - T - 32);
	// Added after the pointer test, so dx and dy move the picture but not the area that reacts to
	// the pointer.
	drawX += dx;
	drawY += dy;
	// 19. The rows, mirrored as asked; unmirrored ones are drawn where they lie.
	const std::uint8_t *rows = pixels.data();
	if (h.FlipRows != 0 || h.FlipColumns != 0) {
		MirrorFrameRows(pixels, static_cast<std::size_t>(stride), h.FlipRows != 0, h.FlipColumns != 0, MirroredRows);
		rows = MirroredRows.data();
	}
	// 20. and 21. The passes.
	SpriteBlit blit;
	blit.Pixels = rows;
	blit.FrameRows = pixels;
	blit.FrameWidth = w;
	blit.FlipRows = h.FlipRows != 0;
	blit.FlipColumns = h.FlipColumns != 0;
	blit.SrcPitch = static_cast<std::int32_t>(stride);
	blit.SrcHeight = hgt;
	blit.Colours = colours;
	blit.ColoursIdentity = coloursIdentity;
	const TRect dest { drawX, drawY, drawX + s.X(w), drawY + s.Y(hgt) };
	// Works on its own copy of blit, so the mode and colour of one pass do not carry over into the
	// next.
	auto pass = [&](std::uint8_t passMode, std::uint32_t colour) {
		SpriteBlit one = blit;
		one.Src = { 0, 0, w, hgt };
		one.Dest = dest;
		one.Mode = passMode;
		one.Colour = colour;
		world.DrawSprite(one);
	};
	// Alpha goes in the top byte over white: 128 gives 0x80FFFFFF.
	const std::uint32_t figureColour = static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu;
	const bool fighter = h.FighterSlot != 0;
	const bool hidden = fighter && ((h.FightGhost != 0 && h.FightStateA == 0 && h.FightStateB == 0) || h.FightHidden != 0);
	// A window figure lit as its own while the equipment window shows it: only the lit pass.
	const bool ownPreview = preview && h.HighlightOwn != 0 && world.StatusWindowShown();
	// Read only now because the pointer test above may have just changed both flags.
	bool lit = PointerHit != 0 || Highlight != 0;
	if (ownPreview) lit = true;
	// The strips take the place of the normal pass; the overlay and lit passes below still cover
	// the whole, uncut frame.
	if (h.StripEffect != 0) {
		blit.Mode = mode;
		blit.Colour = figureColour;
		ComposeStrips(h, s, blit, drawX, drawY, w, hgt);
	} else if (h.OverlayOnly == 0 && !(h.HighlightOwn != 0 && h.GhostA != 0) && !hidden && !ownPreview) {
		pass(mode, figureColour);
	}
	if (overlayColour != 0) pass(4, overlayColour);
	const bool special = actionId >= 9071 && actionId <= 9074;
	const bool pointable = lit && h.MapObjectCode != -2 && !special;
	// For a non-fighter the lit pass is left out while the local player is busy, when the outline
	// of step 17 marks the figure instead; the equipment window's own figure still gets it.
	if (!fighter) {
		const bool npcExcluded = h.Id >= 18082 && h.Id <= 18087 && !ComposeIsPlayer(h);
		if (pointable && h.OverlayOnly == 0 && !npcExcluded && (!localWork || ownPreview)) pass(3, 0x8CFFFFFFu);
	} else if (hidden) {
		pass(3, 0x64FFFFFFu);
	} else if (h.GhostA != 0 || (h.GhostB != 0 && pointable) || (pointable && world.FighterHighlightShown())) {
		if (h.HighlightOwn == 0 || actionId == 9071 || actionId == 9072)
			pass(3, 0x8CFFFFFFu);
		else
			pass(2, 0xAAFFFFFFu);
	}
	// A figure shown this way never reports a pointer hit, though the test above has still updated
	// its flags.
	if (ownPreview) return false;
	return result;
}

} // namespace orvel
