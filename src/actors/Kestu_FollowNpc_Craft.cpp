// The crafting panel under a partner working at the house furniture and over the local
// player (characters subsystem): its frame, its bar, and the times kept on the player.
#include <string_view>

#include "actors/ActorWorld.h"
#include "actors/CraftingTime.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFSkill.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr std::uint16_t kCraftSpeedSkill = 15901;

std::int32_t PanelPicture(std::string_view name)
{
	std::int32_t index = UiPicIndex(name);
	if (index == -1) {
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFromArchives(name, 0, 0, true);
		index = UiPicIndex(name);
	}
	return index;
}

// The panel's frame and bar at a figure's screen point; the times kept on the player. A
// panel the home computer holds (the player's ComputerCraftValue) keeps its times only.
void DrawCraftingPanelAt(std::int32_t x, std::int32_t y, bool drawn)
{
	const std::int32_t frame = PanelPicture("Panel_makeThingTimeForm_1");
	const std::int32_t bar = PanelPicture("Panel_makeThingTime_1");
	ActorWorld &world = ActorsWorld();
	const CraftingWork work = world.Crafting();
	if (Player == nullptr || work.Slot == 0) return;
	const CraftingEntry entry = world.CraftingEntryAt(work.Slot);
	if (entry.ProductId == 0 || entry.Active != 1) return;
	if (frame != -1 && drawn) UiDrawPic(frame, x - 25, y + 20);
	const CraftingTime t
	    = CraftingTimeOf(entry, work.Slot, work.SpeedUpMask, CraftSpeedLevel(*Player), work.SinceStartMs);
	world.SetCraftingTimes(t.TotalSeconds, t.RemainingSeconds);
	if (bar != -1 && drawn) UiDrawPicPart(bar, x - 24, y + 21, 0, 0, t.BarWidth, 3);
}

} // namespace

std::uint8_t CraftSpeedLevel(const TPlayer &player)
{
	if (FSkill == nullptr || FSkill->IndexOfId(kCraftSpeedSkill) == 0) return 0;
	const std::uint16_t key = FSkill->GetSkillKey(kCraftSpeedSkill);
	return key != 0 && key < player.LearnedSkills.size() ? player.LearnedSkills[key][0] : 0;
}

void TFollowNpc::DrawCraftingTime() { DrawCraftingPanelAt(ScreenX, ScreenY, true); }

void TPlayer::DrawCraftingPanel() { DrawCraftingPanelAt(ScreenX, ScreenY, ComputerCraftValue == 0); }

} // namespace orvel
