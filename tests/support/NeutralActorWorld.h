// Neutral answers of ActorWorld for test fakes: what an empty game answers. A fake derives
// from it and overrides what its test asks; it also answers while a test installs none.
#pragma once

#include "actors/ActorWorld.h"

namespace orvel::test {

// Answers each ActorWorld question with a constant and drops each notification, so actor code can
// run in a test with no scene, battle or windows behind it. The class keeps no state: a value
// passed to a setter does not show up in the matching getter, and nothing carries over from one
// test to the next. One shared instance is registered as the fallback when the program starts; a
// fake derived from the class replaces only the answers its test depends on.
class NeutralActorWorld : public ActorWorld {
public:
	std::int32_t ViewLeft() const override { return 0; }
	void LookCodeChanged(std::int32_t, int, std::int32_t) override { }
	// Answers -1, which cannot be mistaken for an index counted from 0.
	std::int32_t GuildIndexOf(std::uint32_t) const override { return -1; }
	void GuildMemberLevel(std::int32_t, std::uint8_t) override { }
	// There is no fighter to give, so code under test that needs one has to be run with a fake
	// overriding this.
	THuman *PlayerFighterOf(std::int32_t) override { return nullptr; }
	std::int32_t ViewTop() const override { return 0; }
	std::int32_t GridOriginX() const override { return 0; }
	std::int32_t GridOriginY() const override { return 0; }
	// With zero cells both ways the grid is empty, so a loop over its cells runs no rounds; a test
	// of walking needs its own counts and cell kinds.
	std::int32_t CellCountX() const override { return 0; }
	std::int32_t CellCountY() const override { return 0; }
	std::uint8_t CellKindAt(std::int32_t, std::int32_t) const override { return 0; }
	std::uint8_t ScrollForPlayer(std::int32_t, std::int32_t) override { return 0; }
	bool IsSkyMap(bool ignoreState, bool ignoreFlying) const override
	{
		(void)ignoreState;
		(void)ignoreFlying;
		// The answer is the same whichever of the two conditions the caller asks to ignore.
		return false;
	}
	std::int32_t MapNumber() const override { return 0; }
	std::int32_t MapWidth() const override { return 0; }
	// Far outside the 800 by 600 screen answered below, so the pointer does not rest on anything
	// drawn there. Answering 0 would put it on the top left pixel.
	std::int32_t PointerX() const override { return -10000; }
	std::int32_t PointerY() const override { return -10000; }
	// A value-initialised view, not a drawing surface; tests that look at pixels override this
	// with their own buffer.
	SurfaceView BackBuffer() override { return {}; }
	bool InBattle() const override { return false; }
	bool UseLightsShown() const override { return true; }
	bool MouseWalkHeld() const override { return false; }
	bool IsActionLocked() const override { return false; }
	// True, unlike most state questions here, so code that runs only in the game is reached
	// without an override.
	bool InGame() const override { return true; }
	bool Paused() const override { return false; }
	bool MinigameRunning() const override { return false; }
	bool StoryScenePlaying() const override { return false; }
	bool NoDrawJma() const override { return false; }
	void ShowNotice(const char *, std::uint32_t) override { }
	void AddChatLine(const char *) override { }
	// Stays -1 after SetWalkEntry too, since that call stores nothing; a test that follows a walk
	// has to override both together.
	std::int32_t WalkEntry(std::int32_t, std::int32_t) const override { return -1; }
	void SetWalkEntry(std::int32_t, std::int32_t, std::uint8_t) override { }
	void CenterView(std::int32_t, std::int32_t) override { }
	bool RouteDebugShown() const override { return false; }
	void DrawDebugText(std::int32_t x, std::int32_t y, TColor colour, std::string_view text) override
	{
		(void)x, (void)y, (void)colour, (void)text;
	}
	void BlinkStatusButton(bool stop) override { (void)stop; }
	bool StatusWindowShown() const override { return false; }
	void StatusRobotSlotChanged(bool, int, std::int32_t) override { }
	void LocalLevelChanged() override { }
	void SkillWindowRefresh() override { }
	void AttributeResetRefresh() override { }
	// Gives 0 for whichever item is asked, not the -1 other lookups here use, so a test that cares
	// about the slot has to override it.
	std::int32_t BagSlotOfItem(std::uint16_t itemId) const override
	{
		(void)itemId;
		return 0;
	}
	bool EventBusy() const override { return false; }
	void HideWindowClass(const char *className) override { (void)className; }
	void PlaySceneMusic() override { }
	bool HumInfoPagesShown() const override { return false; }
	bool SceneFiguresHidden() const override { return false; }
	bool IsEnemyPlayer(std::uint32_t id) const override
	{
		(void)id;
		return false;
	}
	const THuman *SpeakerShown() const override { return nullptr; }
	bool ShowRobotFigures() const override { return false; }
	bool EightyPercentChecked() const override { return false; }
	std::uint8_t ControlDisplayState() const override { return 0; }
	bool BattleFieldExists() const override { return false; }
	std::uint8_t BattleRoyaleState() const override { return 0; }
	PlacedUtensil PlacedUtensilOf(std::uint16_t number) const override
	{
		(void)number;
		return {};
	}
	void DrawSpray(int digit, std::uint8_t frame, std::int32_t x, std::int32_t y) override
	{
		(void)digit, (void)frame, (void)x, (void)y;
	}
	void DrawPiano(std::int32_t x, std::int32_t y, bool hover) override { (void)x, (void)y, (void)hover; }
	void RefreshPartnerWindows() override { }
	void PartnerLeaving(std::uint8_t) override { }
	bool PartnersStayOnPlayer() const override { return false; }
	bool IsCityMapNow() const override { return false; }
	// Reports that no light was played, so a caller that branches on the result takes its false
	// path.
	bool PlayJoinLight(std::int32_t mapX, std::int32_t mapY) override
	{
		(void)mapX, (void)mapY;
		return false;
	}
	void StallSignChanged(const TBasePlayer &player) override { (void)player; }
	std::int32_t ActingFighterCaptureItem() const override { return 0; }
	// The 64-bit result lets -1 stay apart from each possible unsigned 32-bit id.
	std::int64_t FighterIdAt(std::uint8_t index) const override
	{
		(void)index;
		return -1;
	}
	// Gives a fresh default value at each call, so times passed to SetCraftingTimes are not seen
	// here.
	CraftingWork Crafting() const override { return {}; }
	void SetCraftingTimes(std::int32_t, std::int32_t) override { }
	CraftingEntry CraftingEntryAt(std::int32_t slot) const override
	{
		(void)slot;
		return {};
	}
	std::uint8_t BattlePhase() const override { return 0; }
	std::int32_t RunningBattleKind() const override { return -1; }
	bool BattleFormTransition() const override { return false; }
	void MirrorSlotToFighter(const THuman &, bool, std::size_t, std::size_t, std::size_t) override { }
	std::pair<std::int32_t, std::int32_t> RobotPartOffset(std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t) const override
	{
		return { 0, 0 };
	}
	// On for each option number, so whatever an option guards is active unless a test turns it
	// off.
	bool HumInfoOption(int n) const override
	{
		(void)n;
		return true;
	}
	bool ShortMemoryMode() const override { return false; }
	bool InOwnHouse() const override { return false; }
	bool OwnsLoadedHouse() const override { return false; }
	bool InOrdinaryHouseArea() const override { return false; }
	bool IsGradedSeatUtensil(std::uint16_t itemId) const override
	{
		(void)itemId;
		return false;
	}
	std::int32_t ScreenWidth() const override { return 800; }
	std::int32_t ScreenHeight() const override { return 600; }
	bool FighterHighlightShown() const override { return false; }
	bool FighterOrderReached(std::uint8_t) const override { return false; }
	void SelectBattleTarget(std::int32_t) override { }
	std::uint8_t MinigameNumber() const override { return 0; }
	bool SceneHasEffect(std::uint8_t) const override { return false; }
	bool QuizWindowShown() const override { return false; }
	bool IsRobotOrFlying(const THuman &) const override { return false; }
	bool BattleFieldNormal() const override { return false; }
};

// The static local is built on the first call, which makes it ready even when that call comes from
// another variable's initialiser before main.
inline NeutralActorWorld &TheNeutralActorWorld()
{
	static NeutralActorWorld neutral;
	return neutral;
}
// The comma expression makes the registering call for its effect and keeps true as the value.
// Being inline, the variable is one object across all test sources that include this header, so
// the registration runs once for the program.
inline const bool kNeutralActorWorldInstalled = (SetActorWorldFallback(&TheNeutralActorWorld()), true);

} // namespace orvel::test
