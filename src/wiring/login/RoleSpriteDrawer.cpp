// The shell's small character figures.
#include "wiring/login/RoleSpriteDrawer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "actors/ActorWorld.h"
#include "actors/FigureReplay.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Sprite_Palette.h"
#include "actors/TEquip.h"
#include "actors/Trole_show.h"
#include "base/ValueRecord.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "login/RoleImage.h"
#include "login/RoleList.h"
#include "platform/Clock.h"
#include "rules/CharacterRules.h"
#include "rules/ItemSetRules.h"
#include "rules/MotionRules.h"
#include "shell/CharacterStart.h"
#include "shell/Kestu_Ctrl.h"
#include "ui/UiServices.h"
#include "ui/WindowReplay.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Frame 255 lets the frames run; any other is drawn as it stands. True when the pointer is
// over the drawn frame.
bool DrawFigureFrame(
    THuman &figure, std::int32_t action, std::string_view set, std::uint8_t motion, std::uint8_t frame = 255)
{
	Trole_show *show = RoleShowForPicNo(action, set);
	return show != nullptr
	    && show->Draw(action, motion, figure.FrameCount, figure.FrameNo, figure, 0, frame, 1, 255, 0, false, 0, 0);
}

// The preview's sprites are drawn on one neutral figure that takes each draw's colour digits.
class ShellRoleSpriteDrawer final : public login::RoleSpriteDrawer {
public:
	ShellRoleSpriteDrawer()
	    : figure_(-2)
	{
		figure_.PartColour1.fill(4);
		figure_.PartColour2.fill(4);
		figure_.TransformLook.fill(4);
		figure_.Motion = 4;
	}
	void Draw(const login::RoleSpriteDraw &draw, const login::RoleColourDigits &digits, std::int32_t x,
	    std::int32_t y) override
	{
		static_assert(std::tuple_size_v<login::RoleColourDigits> == THuman::ColourDigitCount);
		std::copy(digits.begin(), digits.end(), figure_.PartColour2.begin());
		figure_.ScreenX = x;
		figure_.ScreenY = y;
		DrawFigureFrame(figure_, draw.action, draw.set, figure_.FacedMotion(8));
	}
	std::uint32_t ActionCount(std::string_view set) const override
	{
		const Trole_show *show = FindSpriteSet(set);
		return show != nullptr ? show->ActionCount() : 0;
	}

private:
	THuman figure_;
};

struct RoleDrawerInstall {
	RoleDrawerInstall() { login::SetRoleSpriteDrawer(&drawer); }
	~RoleDrawerInstall() { login::SetRoleSpriteDrawer(nullptr); }
	ShellRoleSpriteDrawer drawer;
};

} // namespace

void DrawSetFrameAt(THuman &figure, std::int32_t action, std::string_view set, std::int32_t x, std::int32_t y)
{
	figure.ScreenX = x;
	figure.ScreenY = y;
	DrawFigureFrame(figure, action, set, figure.FacedMotion(0));
}

void DrawRoleAction1000At(THuman &figure, std::int32_t x, std::int32_t y)
{
	figure.ScreenX = x;
	figure.ScreenY = y;
	const auto group = static_cast<std::uint8_t>(figure.Motion / 8 * 8);
	DrawFigureFrame(figure, 1000 + figure.LookNo, "001", figure.FacedMotion(group));
}

namespace {

// The NPC record's model picture of the id from the "008" family; nothing for an id the
// table does not hold.
std::optional<RoleModelDraw> NpcModelOf(std::uint32_t npcId)
{
	if (FNpc == nullptr || npcId > 0xFFFF) return std::nullopt;
	const auto id = static_cast<std::uint16_t>(npcId);
	if (FNpc->IndexOfId(id) == 0) return std::nullopt;
	const std::int32_t picture = login::NpcModelPicture(FNpc->GetNpcRecord(id).PicWord);
	if (picture == 0) return std::nullopt;
	return RoleModelDraw { picture, "008" };
}

// The sprite action and set of the figure's model: the head models of body types 3 and 4,
// the NPC model of body type 0; nothing for the others.
std::optional<RoleModelDraw> HeadModelOf(const THuman &figure, std::int32_t first3, std::int32_t first4)
{
	if (figure.BodyType == 3) return RoleModelDraw { first3 + figure.NpcLookByte, "004f" };
	if (figure.BodyType == 4) return RoleModelDraw { first4 + figure.NpcLookByte, "005f" };
	if (figure.BodyType != 0) return std::nullopt;
	return NpcModelOf(figure.Id);
}

// A game-master figure: its id, or while logged out the player's second map number, is a
// game-master number.
bool DrawnAsGameMaster(std::uint32_t id)
{
	if (id <= 0x7FFFFFFF && IsGameMasterId(static_cast<std::int32_t>(id))) return true;
	return (FCtrl == nullptr || FCtrl->LoggedIn == 0) && IsGameMasterId(LocalPlayer().SecondMapNo);
}

bool DrawModelFrame(THuman &figure, const RoleModelDraw &model, std::uint8_t motion, std::uint8_t frame = 255)
{
	if (model.AllFours) figure.PartColour2.fill(4);
	return DrawFigureFrame(figure, model.Action, model.Set, motion, frame);
}

} // namespace

std::optional<RoleModelDraw> RoleImageModelOf(const THuman &figure)
{
	// A figure shown as another takes that one's id.
	const std::uint32_t id = figure.TransformNpcId != 0 ? figure.TransformNpcId : figure.Id;
	if (figure.BodyType == 250) {
		const std::uint8_t utensil = id <= 0xFFFF ? TFItem::GetUtensilSlotNo(static_cast<std::uint16_t>(id)) : 0;
		return RoleModelDraw { login::UtensilPicture(utensil), "009" };
	}
	if (figure.BodyType != 0) return HeadModelOf(figure, 4601, 5601);
	if (DrawnAsGameMaster(id)) return RoleModelDraw { 8099, "008", true };
	return NpcModelOf(id);
}

bool DrawRoleImageAt(THuman &figure, std::int32_t x, std::int32_t y)
{
	figure.ScreenX = x;
	figure.ScreenY = y;
	const auto model = RoleImageModelOf(figure);
	return model && DrawModelFrame(figure, *model, figure.FacedMotion(0));
}

bool DrawHeadModelAt(THuman &figure, std::int32_t x, std::int32_t y, std::int32_t first3, std::int32_t first4)
{
	figure.ScreenX = x;
	figure.ScreenY = y;
	const auto model = HeadModelOf(figure, first3, first4);
	return model && DrawFigureFrame(figure, model->Action, model->Set, figure.FacedMotion(0));
}

void DrawTeamHeadAt(THuman &figure, bool otherPlayer, std::int32_t x, std::int32_t y)
{
	if (otherPlayer) {
		if (figure.BodyType == 3 || figure.BodyType == 4) DrawHeadModelAt(figure, x, y, 4664, 5668);
		return;
	}
	figure.BodyType = 0;
	figure.PartColour2.fill(4);
	const int pet = PetKindOfNpcId(figure.Id);
	if (pet != 0 && Player != nullptr)
		SeparatePetPatt(figure.PartColour2, Player->PetCodes[static_cast<std::size_t>(pet)], -1);
	DrawHeadModelAt(figure, x, y, 4664, 5668);
}

void DrawRoleImageFrame(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t motion, std::uint8_t frame)
{
	figure.ScreenX = x;
	figure.ScreenY = y;
	if (const auto model = RoleImageModelOf(figure)) DrawModelFrame(figure, *model, motion, frame);
}

void DrawBodySetFrame(
    THuman &figure, std::int32_t action, std::int32_t x, std::int32_t y, std::uint8_t motion, std::uint8_t frame)
{
	if (figure.BodyType != 3 && figure.BodyType != 4) return;
	figure.ScreenX = x;
	figure.ScreenY = y;
	DrawFigureFrame(figure, action, figure.BodyType == 3 ? "004f" : "005f", motion, frame);
}

void DrawRolePortraitAt(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t frame)
{
	// An NPC's portrait word has no known place in its record, so NPCs draw nothing here.
	if (figure.BodyType != 3 && figure.BodyType != 4) return;
	figure.ScreenX = x;
	figure.ScreenY = y;
	const bool three = figure.BodyType == 3;
	DrawFigureFrame(figure, (three ? 4621 : 5621) + figure.NpcLookByte, three ? "004f" : "005f", figure.Motion, frame);
}

namespace {

std::optional<RoleFrameMeasures> MeasureFrame(std::int32_t action, std::string_view set, std::uint8_t frame, std::uint8_t motion)
{
	Trole_show *show = RoleShowForPicNo(action, set);
	if (show == nullptr || !show->ReadFrame(action, frame, motion)) return std::nullopt;
	return RoleFrameMeasures { show->CurrentFrame.Left, show->CurrentFrame.CanvasWidth,
		static_cast<std::uint16_t>(std::min<std::uint32_t>(show->CurrentFrame.Width, 0xFFFF)) };
}

// The part picture, motion and frame of an NPC-form figure's pose.
struct NpcPoseFrame {
	std::int32_t Picture = 0;
	std::uint8_t Motion = 0, Frame = 0;
};
std::optional<NpcPoseFrame> NpcPoseFrameOf(const THuman &figure, std::uint8_t pose)
{
	if (figure.BodyType != 0 || figure.Id > 0xFFFF) return std::nullopt;
	const NpcPosePicture p = NpcPosePictureOf(static_cast<std::int32_t>(figure.Id), pose);
	if (p.Picture == 0) return std::nullopt;
	return NpcPoseFrame { p.Picture, static_cast<std::uint8_t>(pose == 13 ? 2 : 0), static_cast<std::uint8_t>(p.SubIndex) };
}

} // namespace

std::optional<RoleFrameMeasures> MeasureRoleImage(THuman &figure)
{
	const auto model = RoleImageModelOf(figure);
	if (!model) return std::nullopt;
	return MeasureFrame(model->Action, model->Set, figure.FrameNo, figure.FacedMotion(0));
}

std::optional<RoleFrameMeasures> MeasureRoleImageFrame(THuman &figure, std::uint8_t motion, std::uint8_t frame)
{
	const auto model = RoleImageModelOf(figure);
	if (!model) return std::nullopt;
	return MeasureFrame(model->Action, model->Set, frame, motion);
}

void DrawNpcPoseAt(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t pose)
{
	const auto part = NpcPoseFrameOf(figure, pose);
	if (!part) return;
	figure.ScreenX = x;
	figure.ScreenY = y;
	// The sets' motion fallback reads the figure's own motion: pose 13 stands in motion 2.
	figure.Motion = part->Motion;
	DrawFigureFrame(figure, part->Picture, "008un", part->Motion, part->Frame);
}

std::optional<RoleFrameMeasures> MeasureNpcPose(THuman &figure, std::uint8_t pose)
{
	const auto part = NpcPoseFrameOf(figure, pose);
	if (!part) return std::nullopt;
	return MeasureFrame(part->Picture, "008un", part->Frame, part->Motion);
}

struct SelectRoleFigures::Figures {
	// What a slot's figures are dressed and coloured from; they are dressed again only
	// when it changes, not every frame.
	struct Dress {
		std::uint8_t bodyType = 0, look2 = 0;
		std::int32_t colour1 = 0, colour2 = 0;
		std::array<std::uint16_t, login::EquipKindCount> worn {}, look {};
		bool operator==(const Dress &) const = default;
	};
	struct Slot {
		THuman first { -2 }, second { -2 };
		std::optional<Dress> dressed;
	};
	std::array<Slot, 3> slots; // slots 1 and 2
	// Draws that read the clock for more than the figures' animation step and their sets'
	// aging: a paint that adds one is not one a later frame gives again.
	std::uint64_t otherClockReads = 0;
};

namespace {

// Nothing it carries draws from values of its own (a mount, a vehicle), and it neither
// jumps, leaves after-images nor plays an effect.
bool Quiet(const THuman &figure)
{
	return !figure.Horse && !figure.Vehicle && figure.Jumping == 0 && figure.FighterState == 0
	    && figure.OverlayEffect.empty();
}

// The fields of a figure its record leaves out: the route finder's grid (two thirds of
// its bytes), which no draw reads, and the animation step's values, kept apart.
const std::array<base::ByteGap, 5> &GapsOf(const THuman &figure)
{
	static const auto gaps = base::GapsOfFields(
	    figure, figure.PathGrid, figure.FrameClock, figure.FrameNo, figure.FrameTick1, figure.FrameTick2);
	return gaps;
}

void AddFigure(PaintInputs &in, const THuman &figure)
{
	if (!Quiet(figure)) return in.Refuse();
	// Its step: a due one changes these and nothing else, and the draw shows the frame after it.
	base::ValueRecord &steps = in.Steps();
	steps.Value(figure.FrameClock);
	steps.Value(figure.FrameNo);
	steps.Value(figure.FrameTick1);
	steps.Value(figure.FrameTick2);
	steps.Value(figure.FrameDueNow()); // whether its next draw steps
	in.Value(ActorsWorld().IsEnemyPlayer(static_cast<std::uint32_t>(figure.Id)));
	// Nothing but the figures' draw writes them.
	base::ValueRecord *own = in.Own();
	if (own == nullptr) return;
	own->AddBytesBut(&figure, sizeof(THuman), GapsOf(figure));
	AddFigureLooks(*own, figure);
}

} // namespace

SelectRoleFigures::SelectRoleFigures()
    : figures_(std::make_unique<Figures>())
{
}

SelectRoleFigures::~SelectRoleFigures() = default;

void SelectRoleFigures::AddValues(std::span<const std::uint8_t> slots, PaintInputs &values) const
{
	// A lit set passes its highlight on to the layers drawn after it.
	if (LitSpriteSets() != 0) return values.Refuse();
	values.Value(figures_->otherClockReads);
	// Effect lights and random numbers give another picture a frame later.
	values.Value(FigureVolatileUses());
	for (const std::uint8_t slot : slots) {
		if (slot < 1 || slot > 2) continue;
		const Figures::Slot &figures = figures_->slots[slot];
		values.Value(slot);
		values.Value(figures.dressed.has_value());
		if (figures.dressed) values.Value(*figures.dressed);
		AddFigure(values, figures.first);
		AddFigure(values, figures.second);
	}
	if (!values.Going()) return;
	// The world's answers and the local player's values a figure's draw (drawn as another
	// player's) asks for, and the targets its glow follows: the same for every slot.
	AddFigureScene(values);
	AddMapTargets(values);
}

void SelectRoleFigures::Draw(std::uint8_t slot, const login::RoleRecord &record, const login::RolePreview &preview)
{
	// The figures' animation step and their sets' aging read the clock; the values above
	// hold what those reads decide, so the window's replay expects them. Any other read
	// is counted.
	const platform::ObservedClock<FigureClockReads> observed;
	{
		const ExpectedPaintClockRead expected;
		DrawFigures(slot, record, preview);
	}
	if (observed.Reads() != 0) ++figures_->otherClockReads;
}

void SelectRoleFigures::DrawFigures(
    std::uint8_t slot, const login::RoleRecord &record, const login::RolePreview &preview)
{
	constexpr TPoint kFirst[] = { {}, { 225, 425 }, { 590, 425 } };
	constexpr TPoint kSecond[] = { {}, { 160, 225 }, { 525, 225 } };
	if (slot < 1 || slot > 2) return;
	Figures::Slot &figures = figures_->slots[slot];
	// The preview's parts: a game-master account's figure stays undressed.
	Figures::Dress dress { record.bodyType, record.look2, record.colour1, record.colour2, {}, {} };
	for (std::size_t k = 1; k < login::EquipKindCount; ++k) {
		dress.worn[k] = preview.parts[k].worn;
		dress.look[k] = preview.parts[k].look;
	}
	const bool redress = figures.dressed != dress;
	THuman &second = figures.second;
	if (redress) {
		second.Kind = 2;
		second.BodyType = record.bodyType;
		second.NpcLookByte = record.look2;
		second.PartColour2.fill(4);
		SeparateLookCodes(second.PartColour2, record.colour1, record.colour2);
	}
	second.Motion = 37;
	second.FrameNo = 0;
	second.ScreenX = kSecond[slot].X;
	second.ScreenY = kSecond[slot].Y;
	if (second.BodyType == 3 || second.BodyType == 4) {
		const bool body3 = second.BodyType == 3;
		const std::int32_t action = (body3 ? 4601 : 5601) + second.NpcLookByte;
		if (Trole_show *show = RoleShowForPicNo(action, body3 ? "004f" : "005f"))
			show->Draw(action, second.Motion, second.FrameCount, second.FrameNo, second, 0, 0, 1, 255, 0, false, 0, 0);
	}
	THuman &first = figures.first;
	if (redress) {
		first.Kind = 2;
		first.BodyType = second.BodyType;
		first.NpcLookByte = second.NpcLookByte;
		first.PartColour2 = second.PartColour2;
		for (std::size_t k = 1; k < login::EquipKindCount; ++k) {
			first.LookSlotAt(k).Clear();
			TEquip item;
			item.ItemId = dress.worn[k];
			item.ModelItemId = dress.look[k];
			if (item.ItemId != 0 || item.ModelItemId != 0) first.SetLookItem(item, false);
		}
		figures.dressed = dress;
	}
	first.LookNo = preview.lookCode;
	first.Motion = static_cast<std::uint8_t>(record.facing);
	first.ScreenX = first.MapX = kFirst[slot].X;
	first.ScreenY = first.MapY = kFirst[slot].Y;
	first.DrawFigure(0, 1, 0, 255);
}

CourierFigure::CourierFigure() = default;
CourierFigure::~CourierFigure() = default;

void CourierFigure::Draw(std::int32_t npcId, std::uint8_t motion, std::int32_t x, std::int32_t y)
{
	if (FNpc == nullptr || npcId <= 0 || npcId > 0xFFFF) return;
	const auto id = static_cast<std::uint16_t>(npcId);
	if (FNpc->IndexOfId(id) == 0) return;
	if (!figure_) figure_ = std::make_unique<THuman>(-2);
	THuman &figure = *figure_;
	if (npc_ != npcId) {
		figure.SetNpc(id);
		for (std::size_t k = 1; k <= 6; ++k)
			figure.LookSlotAt(k).Clear();
		npc_ = npcId;
	}
	figure.ScreenX = x;
	figure.ScreenY = y;
	if (TFNpc::IsNpc17252GroupB(id)) {
		figure.Motion = 11;
		DrawFigureFrame(figure, FNpc->GetNpcRecord(id).PicWord + 2000, "001", figure.Motion);
		return;
	}
	figure.Motion = motion;
	DrawFigureFrame(figure, 1000 + figure.LookNo, "001", motion);
}

std::shared_ptr<void> InstallShellRoleSpriteDrawer() { return std::make_shared<RoleDrawerInstall>(); }

} // namespace orvel
