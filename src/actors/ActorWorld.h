// What the characters need of the map view and the main window around them (characters
// subsystem). The map and the shell answer through one installed object; a use while none
// is installed (and no fallback is set) fails loudly.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/CraftingTime.h"
#include "gfx/GfxTypes.h"
#include "gfx/SoftSurface.h"

namespace orvel {

// One pass of a sprite layer onto the back buffer: 8-bit rows through a colour table.
struct SpriteBlit {
	TRect Dest;
	TRect Src;
	const std::uint8_t *Pixels = nullptr;
	std::int32_t SrcPitch = 0;
	std::int32_t SrcHeight = 0;
	// Indexed by the rows' bytes, so always 256 entries.
	const std::array<std::uint16_t, 256> *Colours = nullptr;
	// What a keyed draw keys the colours by: a number the table's maker took anew each
	// time it made them (NewColoursIdentity); 0 keys the 256 colours themselves.
	std::uint64_t ColoursIdentity = 0;
	std::uint8_t Mode = 1;
	std::uint32_t Colour = 0xFFFFFFFF;
	// The frame rows Pixels were made from, as their set holds them (it reports when it
	// frees or replaces them), and the mirroring that made Pixels: a draw kept to run
	// later makes Pixels again from these. Empty when Pixels are the only source.
	std::span<const std::uint8_t> FrameRows;
	std::int32_t FrameWidth = 0;
	bool FlipRows = false;
	bool FlipColumns = false;
};

// Copies a frame's rows (stride bytes each) into out, in reverse order when flipRows and
// with every row of stride bytes reversed when flipColumns (the padding moves to the
// row's start).
void MirrorFrameRows(
    std::span<const std::uint8_t> rows, std::size_t stride, bool flipRows, bool flipColumns, std::vector<std::uint8_t> &out);

class THuman;
class TBasePlayer;
class TMLight;

// A placed furniture piece as the figure drawing reads it.
struct PlacedUtensil {
	bool Found = false;
	std::uint16_t ItemId = 0;
	std::int32_t PictureNo = 0; // its picture's name read as a number
	std::int32_t X = 0, Y = 0, Width = 0, Height = 0; // drawing point and size
	bool Hover = false;
	std::int32_t Left = 0, Top = 0; // its rectangle on the screen, Width by Height
};

class ActorWorld {
public:
	virtual ~ActorWorld() = default;

	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	virtual std::int32_t GridOriginX() const = 0;
	virtual std::int32_t GridOriginY() const = 0;
	virtual std::int32_t CellCountX() const = 0;
	virtual std::int32_t CellCountY() const = 0;
	// The map's cell kind at a map point, 0 outside.
	virtual std::uint8_t CellKindAt(std::int32_t, std::int32_t) const = 0;
	// Scrolls the view by the local player's step: 3 the player stays, 0 and 2 its screen
	// X follows, 0 and 1 its screen Y follows.
	virtual std::uint8_t ScrollForPlayer(std::int32_t, std::int32_t) = 0;
	// The current map is a sky map for the local player's drawing; the two flags waive
	// its state and its flying tests.
	virtual bool IsSkyMap(bool ignoreState = false, bool ignoreFlying = false) const = 0;
	// The local player's current map number.
	virtual std::int32_t MapNumber() const = 0;
	// The scene map's width in pixels.
	virtual std::int32_t MapWidth() const = 0;
	// A character's compact look code changed (23/53 code 1, 23/103 code 2): the guild
	// member rows, the friend list entry and the message board's own rows follow it.
	virtual void LookCodeChanged(std::int32_t id, int which, std::int32_t code) = 0;
	// The guild list's index of a guild id, -1 when the guild is not listed.
	virtual std::int32_t GuildIndexOf(std::uint32_t guildId) const = 0;
	// A player's level (world attribute 35) goes into every guild member row of that id.
	virtual void GuildMemberLevel(std::int32_t id, std::uint8_t level) = 0;
	// Another player's fighter while the local player is in a battle it fights in; nullptr
	// outside battle or when the battle holds no fighter of that player.
	virtual THuman *PlayerFighterOf(std::int32_t id) = 0;
	// The main window's pointer; the separate chat window's for overlay figures.
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;
	// The back buffer the sprite layers are drawn on; none by default.
	virtual SurfaceView BackBuffer() = 0;
	// Draws one pass; the default blits onto BackBuffer().
	virtual void DrawSprite(SpriteBlit &blit);
	// A battle is on screen and its figures count as fighters.
	virtual bool InBattle() const = 0;
	// The character lights of item use show: the control's display mode is not 1, 3 or 4
	// and the local player is in no battle.
	virtual bool UseLightsShown() const = 0;
	// The player holds the mouse button down to walk.
	virtual bool MouseWalkHeld() const = 0;
	// A story or scripted action holds the player.
	virtual bool IsActionLocked() const = 0;
	// The connection is in the game / paused (the control object's flags).
	virtual bool InGame() const = 0;
	virtual bool Paused() const = 0;
	virtual bool MinigameRunning() const = 0;
	// The story-scene player shows a scene (its actors are figures drawn over it).
	virtual bool StoryScenePlaying() const = 0;
	// The main window's debug switch that stops sprite reading.
	virtual bool NoDrawJma() const = 0;
	// Shows a short notice for ms milliseconds.
	virtual void ShowNotice(const char *, std::uint32_t) = 0;
	// Adds a line of the game's own to the chat box.
	virtual void AddChatLine(const char *) = 0;
	// The walk grid's entry [column][row] (0..900 each); -1 outside it or without a map.
	virtual std::int32_t WalkEntry(std::int32_t, std::int32_t) const = 0;
	virtual void SetWalkEntry(std::int32_t, std::int32_t, std::uint8_t) = 0;
	// Moves the view so that a map point is at the screen centre.
	virtual void CenterView(std::int32_t, std::int32_t) = 0;
	// The connection's debug switch that shows the characters' routes.
	// The developer's route view is on (the control object's switch is 0).
	virtual bool RouteDebugShown() const = 0;
	// A line of the bitmap font on the back buffer (the route view's point numbers).
	virtual void DrawDebugText(std::int32_t x, std::int32_t y, TColor colour, std::string_view text) = 0;
	// The windows an attribute change touches: the status button blinks (stop: ends
	// it), the local player's level changed, the skill and attribute-reset windows
	// refresh when shown.
	virtual void BlinkStatusButton(bool stop) = 0;
	// The status window is shown (an item bound to its wearer reports its change only then).
	virtual bool StatusWindowShown() const = 0;
	// A robot part was put into equipment slot 0..12 of the player (partner: of a partner):
	// the status window showing such a character takes the slot's picture.
	virtual void StatusRobotSlotChanged(bool partner, int slot, std::int32_t picture) = 0;
	// The battle field's copy of the local player or of a partner (its fighter) takes the
	// item, look item and icon of a worn slot (equipment or look) and the look digits
	// first..last; nothing without a battle or such a fighter.
	virtual void MirrorSlotToFighter(
	    const THuman &wearer, bool equipment, std::size_t slot, std::size_t firstDigit, std::size_t lastDigit) = 0;
	virtual void LocalLevelChanged() = 0;
	virtual void SkillWindowRefresh() = 0;
	virtual void AttributeResetRefresh() = 0;
	// The first bag slot 1..50 holding the item, 0 when none.
	virtual std::int32_t BagSlotOfItem(std::uint16_t itemId) const = 0;
	// An event script holds the player.
	virtual bool EventBusy() const = 0;
	// Hides a window of the class when it is shown.
	virtual void HideWindowClass(const char *className) = 0;
	// Restarts the music of the current map.
	virtual void PlaySceneMusic() = 0;
	// What the figure drawing asks of the windows and managers around the map: the
	// paged character-information window is shown; the control object hides the scene's
	// figures; the player is an enemy of a city war or hidden by the battle royale; the
	// dialogue box's speaker; the option that shows robot figures outside battle.
	virtual bool HumInfoPagesShown() const = 0;
	virtual bool SceneFiguresHidden() const = 0;
	virtual bool IsEnemyPlayer(std::uint32_t id) const = 0;
	virtual const THuman *SpeakerShown() const = 0;
	virtual bool ShowRobotFigures() const = 0;
	// The developer panel's "80%" option box, which draws NPC figures in mode 7 in a battle.
	virtual bool EightyPercentChecked() const = 0;
	// The control object's display state (1, 3 and 4 while a movie or cut-scene runs) and
	// whether a battle field exists.
	virtual std::uint8_t ControlDisplayState() const = 0;
	virtual bool BattleFieldExists() const = 0;
	// An effect light drawn on a character at (x, y).
	virtual void DrawFigureLight(TMLight &light, std::int32_t x, std::int32_t y);
	// The battle-royale event's state byte (`TBrManage`, 1 while the event runs).
	virtual std::uint8_t BattleRoyaleState() const = 0;
	// A placed furniture piece by number (1..130), Found false when none.
	virtual PlacedUtensil PlacedUtensilOf(std::uint16_t number) const = 0;
	// The shower's spray picture "spray_" + digit, frame 1..3 of its three, at (x, y).
	virtual void DrawSpray(int digit, std::uint8_t frame, std::int32_t x, std::int32_t y) = 0;
	// The piano picture at (x, y), added again while the pointer lies on the piano.
	virtual void DrawPiano(std::int32_t x, std::int32_t y, bool hover) = 0;
	// The partner windows follow a change of the local player's partners.
	virtual void RefreshPartnerWindows() = 0;
	// The local player's partner numbered partnerNo leaves: the windows that show a follower
	// keep it when it is that one, else let theirs go, and are refreshed.
	virtual void PartnerLeaving(std::uint8_t partnerNo) = 0;
	// The strategy city keeps the partners on the player; the map is a city map.
	virtual bool PartnersStayOnPlayer() const = 0;
	virtual bool IsCityMapNow() const = 0;
	// A join on the event stage that shows the scene light instead of the notice; true
	// when it played.
	virtual bool PlayJoinLight(std::int32_t mapX, std::int32_t mapY) = 0;
	// A player's stall sign was made (StallSign 1) or freed (0): its name plate follows.
	virtual void StallSignChanged(const TBasePlayer &player) = 0;
	// The battle's acting fighter: the item in its look slot 6 (0 outside battle), and a
	// fighter's id by index 0..100 (-1 for an empty place).
	virtual std::int32_t ActingFighterCaptureItem() const = 0;
	virtual std::int64_t FighterIdAt(std::uint8_t index) const = 0;
	// The furniture manager's crafting entry 1..5 (empty outside or without a house).
	virtual CraftingEntry CraftingEntryAt(std::int32_t slot) const = 0;
	// The local player's crafting work, and the panel's total and remaining seconds kept
	// with it for the crafting windows.
	virtual CraftingWork Crafting() const = 0;
	virtual void SetCraftingTimes(std::int32_t totalSeconds, std::int32_t remainingSeconds) = 0;
	// The connection control's battle phase (1 keeps flying figures at their own scale).
	virtual std::uint8_t BattlePhase() const = 0;
	// The running battle field's kind byte; -1 while no battle runs.
	virtual std::int32_t RunningBattleKind() const = 0;
	// The battle manager's transition kind is 16: the map's characters take their battle form.
	virtual bool BattleFormTransition() const = 0;
	// The frame offset of a robot part drawn on a robot body, by motion and pose variant.
	virtual std::pair<std::int32_t, std::int32_t> RobotPartOffset(
	    std::uint16_t bodyItem, std::uint16_t partItem, std::uint8_t motion, std::uint8_t variant) const = 0;
	// The character-information options 1..11 (on by default), the memory mode
	// "ShortMemory", the local player in its own house and in an ordinary house area, and
	// a seat utensil of sub-kind 'l' with a grade.
	virtual bool HumInfoOption(int n) const = 0;
	virtual bool ShortMemoryMode() const = 0;
	virtual bool InOwnHouse() const = 0;
	// The loaded house is the local player's (kept after the player walks out of it).
	virtual bool OwnsLoadedHouse() const = 0;
	virtual bool InOrdinaryHouseArea() const = 0;
	virtual bool IsGradedSeatUtensil(std::uint16_t itemId) const = 0;
	// A random integer 0..n-1 (n above 0).
	virtual std::int32_t RandomBelow(std::int32_t n) const;
	virtual std::int32_t ScreenWidth() const = 0;
	virtual std::int32_t ScreenHeight() const = 0;
	// The battle: whether a pointed fighter is lit (the field shown, no target being
	// chosen and no fighter waiting for its command), whether the fighter of a slot has had
	// its turn in the round's order, and the fighter under the pointer becoming the
	// selected target.
	virtual bool FighterHighlightShown() const = 0;
	virtual bool FighterOrderReached(std::uint8_t slot) const = 0;
	virtual void SelectBattleTarget(std::int32_t code) = 0;
	// The minigame running (0 for none) and whether the local player's map carries a scene
	// effect of a kind.
	virtual std::uint8_t MinigameNumber() const = 0;
	virtual bool SceneHasEffect(std::uint8_t kind) const = 0;
	// The quiz window exists and is shown.
	virtual bool QuizWindowShown() const = 0;
	// The character is in robot form or flies (the local player by its own rules).
	virtual bool IsRobotOrFlying(const THuman &h) const = 0;
	// The battle field is in its normal state (no battle field answers false).
	virtual bool BattleFieldNormal() const = 0;
};

// The installed world, or the fallback while none is installed; neither set fails loudly.
ActorWorld &ActorsWorld();

// Effect lights drawn on characters and random numbers taken through ActorWorld's own
// answers, on this thread: a figure's draw that added none may give the same picture a
// frame later (the lights run on the frame's clock).
std::uint64_t FigureVolatileUses();
// nullptr uninstalls it; the caller keeps ownership.
void SetActorWorld(ActorWorld *world);
// What answers while none is installed (tests set a neutral one).
void SetActorWorldFallback(ActorWorld *fallback);

} // namespace orvel
