// The shell's small character figures (wiring): one standing model frame of a
// character drawn through the sprite sets (the status bar's portrait, the chat panes'
// speakers) and the role preview's sprite drawer, which the login's preview widgets and
// the character window draw their figures with.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace orvel {

class PaintInputs;
class THuman;
namespace login {
struct RoleRecord;
struct RolePreview;
}

// The frame of the figure's model that DrawRoleImageAt draws next: its left offset on the
// canvas, the canvas width and the picture width.
struct RoleFrameMeasures {
	std::int32_t Left = 0;
	std::uint16_t CanvasWidth = 0;
	std::uint16_t Width = 0;
};
std::optional<RoleFrameMeasures> MeasureRoleImage(THuman &figure);
// The same for frame `frame` of motion `motion` of the model, as DrawRoleImageFrame draws it.
std::optional<RoleFrameMeasures> MeasureRoleImageFrame(THuman &figure, std::uint8_t motion, std::uint8_t frame);
// The NPC pose drawer: pose 1..13 of an NPC-form figure (body type 0), the part picture of
// the pose's group from the "008un" family, in motion 2 for pose 13 and 0 for the others, at
// the pose's frame 0..2; other poses and figures draw nothing.
void DrawNpcPoseAt(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t pose);
std::optional<RoleFrameMeasures> MeasureNpcPose(THuman &figure, std::uint8_t pose);

// The model DrawRoleImage draws for a figure: the head model of body types 3 and 4; for
// body type 0 (by the replacement id when set) model 8099 of a game-master figure, drawn
// with every colour digit 4, else its NPC record's model; the utensil picture of body type
// 250. Nothing for other body types or an NPC the table does not hold.
struct RoleModelDraw {
	std::int32_t Action = 0;
	std::string_view Set;
	bool AllFours = false;
	bool operator==(const RoleModelDraw &) const = default;
};
std::optional<RoleModelDraw> RoleImageModelOf(const THuman &figure);
// DrawRoleImage: one standing frame of that model at (x, y); true when the pointer is over
// the drawn frame.
bool DrawRoleImageAt(THuman &figure, std::int32_t x, std::int32_t y);
// The same in a given motion with a given frame: a portrait's pose and eyes.
void DrawRoleImageFrame(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t motion, std::uint8_t frame);
// Frame `frame` of motion `motion` of ACTION from the sprite set of the figure's body type
// 3 or 4 at (x, y); other body types draw nothing.
void DrawBodySetFrame(
    THuman &figure, std::int32_t action, std::int32_t x, std::int32_t y, std::uint8_t motion, std::uint8_t frame);
// DrawRolePortrait: the portrait picture of the figure's body type, look byte + 4,621 for
// body type 3 and + 5,621 for 4, in the eyes value's frame; other body types draw nothing.
void DrawRolePortraitAt(THuman &figure, std::int32_t x, std::int32_t y, std::uint8_t frame);
// One frame of ACTION from the sprite set SET (or the set holding it) at (x, y), facing the
// figure's way.
void DrawSetFrameAt(THuman &figure, std::int32_t action, std::string_view set, std::int32_t x, std::int32_t y);
// DrawRoleAction1000: action 1000 + the figure's look byte from the set "001" at (x, y), in
// the group of its motion turned to its facing, the frames running.
void DrawRoleAction1000At(THuman &figure, std::int32_t x, std::int32_t y);
// The same with the head models of body types 3 and 4 taken from their own first numbers
// (the battle frames' and team heads' portraits have their own).
bool DrawHeadModelAt(THuman &figure, std::int32_t x, std::int32_t y, std::int32_t first3, std::int32_t first4);
// A battle team head's portrait: another player's figure keeps its colours and draws its
// head model of body type 3 or 4 (nothing for others); any other figure is drawn as its NPC
// from every colour digit 4, a pet kind wearing the local player's pet look of that kind.
void DrawTeamHeadAt(THuman &figure, bool otherPlayer, std::int32_t x, std::int32_t y);

// The character window's four preview figures. Draw dresses slot 1's or 2's from its
// record: the second figure's head model at the second place, the dressed first figure at
// the first.
class SelectRoleFigures {
public:
	SelectRoleFigures();
	~SelectRoleFigures();
	void Draw(std::uint8_t slot, const login::RoleRecord &record, const login::RolePreview &preview);
	// What the next Draws of the slots read beyond their records (LoginHost::AddRoleFigureValues).
	// Draw is the one writer of the figures: it is called from the window's paint alone.
	void AddValues(std::span<const std::uint8_t> slots, PaintInputs &values) const;

private:
	void DrawFigures(std::uint8_t slot, const login::RoleRecord &record, const login::RolePreview &preview);

	struct Figures;
	std::unique_ptr<Figures> figures_;
};

// The express window's courier: an NPC's figure standing or walking at a screen point.
// NPCs of the courier group draw their standing pose from their picture number + 2000;
// the others their standard action, 1000 + their look byte.
class CourierFigure {
public:
	CourierFigure();
	~CourierFigure();
	void Draw(std::int32_t npcId, std::uint8_t motion, std::int32_t x, std::int32_t y);

private:
	std::unique_ptr<THuman> figure_;
	std::int32_t npc_ = 0;
};

// Installs the role preview's drawer for as long as the returned object lives.
std::shared_ptr<void> InstallShellRoleSpriteDrawer();

} // namespace orvel
