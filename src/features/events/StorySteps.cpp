// The main window's calls on the story-scene player.
#include "features/events/StorySteps.h"

#include "features/events/Yorva_AVG.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

// Forwards the main window's frame, input and entry calls to the global story-scene player,
// testing first that it exists. Drawing follows the timer update, with the actors over the
// background. The choice state comes from the story talk box instead of the player.
bool StoryScenePlaying() { return AvgManage != nullptr && AvgManage->Active(); }

void StorySceneSteps()
{
	if (AvgManage == nullptr) return;
	AvgManage->UpdateTimers();
	AvgManage->DrawBackground();
	AvgManage->DrawActors();
}

void StopStoryScene()
{
	if (AvgManage != nullptr) AvgManage->StopStory(false);
}

int StoryChoiceState()
{
	const TJarvo_TalkMsgFormPlus *box = TalkBoxes().Story;
	return box != nullptr && box->IsChoiceBox ? 1 : 0;
}

bool StorySceneMouseDown(std::uint8_t Button, std::int32_t X, std::int32_t Y)
{
	if (AvgManage == nullptr || Button != 0) return false;
	// The lump click is stored first so that the pick areas get the click too; joining both calls
	// with || in this order would skip the second whenever a lump took it.
	const bool lump = AvgManage->ClickLump(X, Y);
	return AvgManage->ClickPickArea(false, X, Y) || lump;
}

// Wider than StoryScenePlaying: a cut scene alone also counts as running.
bool StorySceneRunning() { return AvgManage != nullptr && (AvgManage->Active() || AvgManage->CgOn()); }

void StorySceneClick(std::int32_t X, std::int32_t Y)
{
	if (AvgManage != nullptr) AvgManage->ClickLump(X, Y);
}

void ResetStoryScenePlayer()
{
	if (AvgManage != nullptr) AvgManage->Reset();
}

void DescribeStoryScene(std::string &out)
{
	if (AvgManage == nullptr) return;
	const TAvgManage &avg = *AvgManage;
	// One entry of the pick-area list is not counted, so a list of 4 is written as 3.
	out += "story " + std::string(avg.Active() ? "active" : "idle") + " background " + avg.BackgroundName() + " cut-scene "
	    + (avg.CgOn() ? "on" : "off") + " pick-areas " + std::to_string(avg.PickAreas().size() - 1) + " cut-scenes "
	    + std::to_string(avg.Pack().Names().size()) + "\n";
	for (int slot = 1; slot <= 4; ++slot)
		if (const TAvgHuman &actor = avg.Actor(slot); actor.Shown)
			out += "story-actor " + std::to_string(slot) + " kind " + std::to_string(actor.Kind) + " npc "
			    + std::to_string(actor.NpcNo) + " pose " + std::to_string(actor.Pose) + " face "
			    + std::to_string(actor.Expression) + "\n";
}

} // namespace orvel
