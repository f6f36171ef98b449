// The shell's small character figures.
#include "shell/ShellFigures.h"

#include "actors/Kestu_Human.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "login/RoleImage.h"

namespace orvel {

namespace {

// Draws single character pictures for two users: the role sprite drawer, which owns one neutral
// figure, and DrawRoleImageAt, which draws the caller's figure. Both write the position into the
// figure first and then come through this function, which takes the frame from the figure and
// draws nothing when no show matches the picture number and set.
void DrawFigureFrame(THuman &figure, std::int32_t action, std::string_view set, std::uint8_t motion)
{
	if (Trole_show *show = RoleShowForPicNo(action, set))
		show->Draw(action, motion, figure.FrameCount, figure.FrameNo, figure, 0, 255, 1, 255, 0, false, 0, 0);
}

// The preview's sprites are drawn on one neutral figure: its colour digits stay at 4.
class ShellRoleSpriteDrawer final : public login::RoleSpriteDrawer {
public:
	ShellRoleSpriteDrawer()
	    : figure_(-2)
	{
		figure_.PartColour1.fill(4);
		figure_.PartColour2.fill(4);
		figure_.PartColour3.fill(4);
		figure_.Motion = 4;
	}
	void Draw(const login::RoleSpriteDraw &draw, std::int32_t x, std::int32_t y) override
	{
		figure_.ScreenX = x;
		figure_.ScreenY = y;
		DrawFigureFrame(figure_, draw.action, draw.set, figure_.FacedMotion(8));
	}

private:
	THuman figure_;
};

// Hands out a pointer to its own member, so the object must live as long as sprites are drawn
// through it; the destructor takes the pointer back before the member goes.
struct RoleDrawerInstall {
	RoleDrawerInstall() { login::SetRoleSpriteDrawer(&drawer); }
	~RoleDrawerInstall() { login::SetRoleSpriteDrawer(nullptr); }
	ShellRoleSpriteDrawer drawer;
};

} // namespace

void DrawRoleImageAt(THuman &figure, std::int32_t x, std::int32_t y)
{
	figure.ScreenX = x;
	figure.ScreenY = y;
	const std::uint8_t motion = figure.FacedMotion(0);
	if (figure.BodyType == 3) return DrawFigureFrame(figure, 4601 + figure.NpcLookByte, "004f", motion);
	if (figure.BodyType == 4) return DrawFigureFrame(figure, 5601 + figure.NpcLookByte, "005f", motion);
	// An id above 65535 would wrap in the cast below, 65537 becoming 1, and show another NPC's
	// picture.
	if (figure.BodyType != 0 || FNpc == nullptr || figure.Id > 0xFFFF) return;
	const auto id = static_cast<std::uint16_t>(figure.Id);
	if (FNpc->IndexOfId(id) == 0) return;
	const std::int32_t picture = login::NpcModelPicture(FNpc->GetNpcRecord(id).PicWord);
	if (picture != 0) DrawFigureFrame(figure, picture, "008", motion);
}

// The void handle still runs the installer's destructor when its last copy goes.
std::shared_ptr<void> InstallShellRoleSpriteDrawer() { return std::make_shared<RoleDrawerInstall>(); }

} // namespace orvel
