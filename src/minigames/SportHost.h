// What the minigames need of the program around them (minigames): the tick clock and
// main-loop timers, the one random source, the picture cache and the digit and word fonts,
// music and sound effects, windows by their global names, the send builder, the notice box,
// the cursor, the figures and effects a game draws, and the display the manager hides and
// restores. The composition root installs the one implementation; tests install a fake.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

struct SportRect {
	std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
	bool Contains(std::int32_t x, std::int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

struct SportSize {
	std::int32_t Width = 0, Height = 0;
};

// A character figure a game draws at a screen point: the local player's copy or an NPC look.
struct SportFigure {
	bool CopyOfPlayer = false;
	std::uint32_t CharacterId = 0; // the NPC look's character id
	std::uint16_t Picture = 0;
	std::int32_t X = 0, Y = 0; // screen: X the centre, Y the bottom line
	std::uint8_t Motion = 0;
	std::uint8_t Scale = 10; // tenths
	std::uint32_t Npc = 0; // a look taken from the NPC table (THuman.SetNpc), 0 none
	std::int32_t MapX = 300, MapY = 300;
	// The vehicle item the figure rides (drawn under and over it), 0 none.
	std::uint32_t VehicleItem = 0;
	// 255 animates the motion; another value holds that frame.
	std::uint8_t HeldFrame = 255;
	// The minigame costume form of the character drawing: 0 normal, 1 and 2.
	std::uint8_t Costume = 0;
	// Made on first use as a copy of the player with this id (the local player or another
	// on the map; left plain when there is none), 0 none.
	std::uint32_t CopyOfId = 0;
	// A copy of a transformed player shows the player's own body.
	bool UndoTransform = false;
	// A copy of a transformed player takes the transform's body type.
	bool TransformBody = false;
	// With ClearLooks the worn look slots 0..6 are set to Looks on first use (0 empty).
	bool ClearLooks = false;
	std::array<std::uint16_t, 7> Looks {};
	// The item of the hand look slot (3) set on first use, 0 leaves it.
	std::uint16_t HandItem = 0;
	// With OwnLookHead the first look bytes are set to LookHead on first use, after the NPC look.
	bool OwnLookHead = false;
	std::array<std::uint8_t, 9> LookHead {};
	// With SkillPose the game drives the drawing's skill-motion fields: while Animated and
	// the base motion is the one drawn, a capped action shows the frames its frame range
	// code allows (the snowball fight's throw runs to its sixth frame).
	bool SkillPose = false, Animated = false;
	std::uint8_t BaseMotion = 0, FrameRange = 0;
};

// A figure's animation as its last drawing left it.
struct SportFigureFrame {
	std::uint8_t Current = 0, Count = 0;
};

// The local player's team: the other members' ids (at most three) while in a team.
struct SportTeam {
	bool InTeam = false;
	std::vector<std::uint32_t> Members {};
};

// A scene record's background pictures (words 82, 84, 86) and the placements of the first
// two (88, 90); all 0 for a scene the table does not hold.
struct SportSceneLayers {
	std::array<std::uint16_t, 3> Pics {};
	std::array<std::uint16_t, 2> LayerY {};
};

class SportHost {
public:
	virtual ~SportHost() = default;

	// ---- Time and chance.
	// The system tick count in milliseconds.
	virtual double Now() const = 0;
	// Runs work on the main loop after ms milliseconds.
	virtual void After(std::uint32_t ms, std::function<void()> work) = 0;
	// A number 0..n-1; the one source every game draws from.
	virtual int Random(int n) = 0;

	// ---- Pictures (index -1: none; every draw of -1 does nothing).
	virtual std::int32_t FindPic(std::string_view name) = 0;
	// Registers name + ".bmp" from the folder "pic\" under the program folder, loaded at once.
	virtual void LoadPicFile(std::string_view name) = 0;
	// Registers the bitmap name of the picture archives, loaded at once.
	virtual void LoadPicFromArchives(std::string_view name) = 0;
	virtual std::int32_t PicWidth(std::int32_t index) = 0;
	virtual std::int32_t PicHeight(std::int32_t index) = 0;
	// The part src of the picture, colour-keyed, with its top-left at (x, y): into the back
	// buffer, or on the screen surface when toBuffer is false.
	virtual void DrawPicRect(std::int32_t index, std::int32_t x, std::int32_t y, const SportRect &src, bool toBuffer) = 0;
	virtual void DrawPic(std::int32_t index, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawPicPartAdd(std::int32_t index, std::int32_t x, std::int32_t y, const SportRect &src,
	    std::uint8_t level) = 0;
	// A number in the digit font named font (layout as the font drawing takes it), and a big
	// word centred on (x, y), style 1, scale 1.0, stepX pixels a letter; both into the buffer.
	virtual void DrawNumber(std::int32_t x, std::int32_t y, std::int32_t value, std::string_view font,
	    std::uint8_t layout) = 0;
	virtual void DrawBigWord(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t stepX) = 0;
	// The whole picture scaled into the rectangle.
	virtual void StretchPic(std::int32_t index, const SportRect &dest) = 0;
	// Big (JPEG) pictures of the separately loaded list: found by name (-1 none), registered
	// from the archives, drawn with the top-left corner at (x, y).
	virtual std::int32_t FindJpgPic(std::string_view name) = 0;
	virtual void LoadJpgFromArchives(std::string_view name) = 0;
	// "pic\" + name + ".jpg" of the program folder into the JPEG list, when the file is there.
	virtual void LoadJpgFile(std::string_view name) = 0;
	// The same from the white skin's folder "Menu\Skins\White\".
	virtual void LoadWhiteSkinJpgFile(std::string_view name) = 0;
	virtual void DrawJpgPic(std::int32_t index, std::int32_t x, std::int32_t y) = 0;

	// ---- Figures and effects, kept by the host from their first use until ForgetActors.
	// True when the pointer is over the figure as drawn.
	virtual bool DrawFigure(int slot, const SportFigure &figure) = 0;
	// One frame of the role sprites for the slot's figure (made as DrawFigure makes it),
	// bottom centre at (x, y): action firstByBody[b - 1] + the figure's look variant, b
	// the figure's body type, from the body-3 set for body type 3 and the body-4 set for 4;
	// other body types draw nothing.
	virtual void DrawRoleSprite(int slot, const SportFigure &figure, std::int32_t x, std::int32_t y,
	    const std::array<std::int32_t, 4> &firstByBody, std::uint8_t motion, std::uint8_t frame) = 0;
	// The quiz windows' life figure: its role sprite action by body type 1..4 (the sets
	// hold only body types 3 and 4).
	static constexpr std::array<std::int32_t, 4> kLifeActions = { 2641, 3641, 4641, 5641 };
	// Effect slot: started with code, frame count, first frame and interval on first use;
	// drawn centred on (x, y), advancing on the clock.
	virtual void DrawLight(int slot, std::string_view code, std::uint8_t frames, std::uint8_t first,
	    std::uint16_t interval, std::int32_t x, std::int32_t y) = 0;
	virtual void RewindLight(int slot) = 0;
	// The slot's effect, made when absent, started afresh: its first frame, its clock now.
	virtual void StartLight(
	    int slot, std::string_view code, std::uint8_t frames, std::uint8_t first, std::uint16_t interval)
	    = 0;
	// The effect's current frame (nothing before its first drawing).
	virtual void SetLightFrame(int slot, std::uint8_t frame) = 0;
	// The figure's current frame size (made as DrawFigure makes it when not there yet) and
	// its name.
	virtual SportSize FigureFrameSize(int slot, const SportFigure &figure) = 0;
	virtual std::string FigureName(int slot) = 0;
	// The name of an NPC of the NPC table; empty when it has none.
	virtual std::string NpcName(std::uint32_t id) = 0;
	// A name in a hint box with its top-left at (x, y).
	virtual void DrawNameHint(std::int32_t x, std::int32_t y, std::string_view text) = 0;
	// A rectangle of the back buffer in one colour (red in the low byte).
	virtual void FillRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::uint32_t colour) = 0;
	// The effect has reached its frame count (true for one never drawn).
	virtual bool LightFinished(int slot) = 0;
	virtual void ForgetActors() = 0;
	// One figure and its vehicle, made anew on their next use.
	virtual void ForgetFigure(int slot) = 0;
	// The figure's current frame and frame count; zeros before its first drawing.
	virtual SportFigureFrame FigureFrame(int slot) = 0;
	virtual void SetFigureFrame(int slot, std::uint8_t frame) = 0;
	// A strip effect of a cached picture cut into rows: frames first..last, played once at
	// interval ms a frame at (x, y), added at level (255 colour-keyed); its drawing steps it
	// and answers true once it has played (or never started).
	virtual void StartPicLight(int slot, std::int32_t pic, std::int32_t interval, std::uint8_t first,
	    std::uint8_t last, std::uint8_t rows, std::int32_t x, std::int32_t y, std::uint8_t level)
	    = 0;
	virtual bool DrawPicLight(int slot) = 0;
	// The same slot started as a skill light (a picture missing from the cache is read from
	// "SkillLight\"): frames first..last of the picture's rows, played once at interval ms a
	// frame at (x, y), added at level (255 colour-keyed); the target and speed are kept.
	virtual void StartSkillLight(int slot, std::string_view name, std::int32_t interval, std::uint8_t first,
	    std::uint8_t last, std::uint8_t rows, std::int32_t x, std::int32_t y, std::uint8_t level, std::int32_t targetX,
	    std::int32_t targetY, double speed)
	    = 0;
	// The picture blended into the back buffer, alpha 0..256: the part src, or all of it for
	// an empty src.
	virtual void DrawPicAlpha(
	    std::int32_t index, std::int32_t x, std::int32_t y, std::uint16_t alpha, const SportRect &src)
	    = 0;

	// ---- Sound; files are named under the program folder ("sound\...").
	virtual void PlayMusic(std::string_view file) = 0;
	virtual void StopMusic() = 0;
	virtual void PlaySound(std::string_view file) = 0;
	virtual void StopEffects() = 0;

	// ---- Windows by the name of their global.
	virtual bool WindowExists(std::string_view global) const = 0;
	virtual bool WindowVisible(std::string_view global) const = 0;
	virtual void ShowWindow(std::string_view global) = 0;
	virtual void HideWindow(std::string_view global) = 0;
	// Fivra_GameStartForm.Layout: the start window laid out for a start-window number.
	virtual void PrepareStartWindow(std::uint8_t number) = 0;
	// Fivra_GameExplain: its game number set and its exit button placed for the game.
	virtual void PrepareExplainWindow(std::uint8_t game) = 0;
	// The feature windows that must not stay open beside the start window.
	virtual void HideGameWindows() = 0;
	// The half-price event flags set now (SportHalfPrice bits).
	virtual std::uint8_t HalfPriceFlags() const = 0;

	// ---- Messages and the pointer.
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void SetCursorKind(std::uint8_t kind) = 0;
	// Empties the chat input bar's editor.
	virtual void ClearChatInput() = 0;
	// The pointer's screen position as the main window's mouse handlers keep it (fMouse).
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;

	// ---- The display around a game.
	virtual bool ShortMemory() const = 0;
	virtual bool MapMinimapFlag() const = 0; // a map is loaded and its minimap flag is 1
	virtual bool PlayerSceneClassOne() const = 0; // the scene class of the player's map is 1
	virtual bool PlayerExists() const = 0;
	virtual std::uint32_t PlayerId() const = 0;
	virtual SportTeam PlayerTeam() const = 0;
	virtual SportSceneLayers SceneLayers(std::uint16_t sceneId) const = 0;
	virtual std::uint8_t PlayerBodyType() const = 0; // the local player's body type 1..4
	// The player's special music flag with a map of the "BGM0040" music; else the scene
	// record's music name of the player's map.
	virtual bool PlayerBgm0040Music() const = 0;
	virtual std::string SceneMusicName() const = 0;
	// The points shop's started-from-shop flag.
	virtual bool ShopStartedGame() const = 0;
	virtual void ShowShop() = 0;
	// TEventManage.HoldEvents: clicks on NPCs start no event until the interpreter clears it.
	virtual void HoldEvents() = 0;
	virtual void TickRoyaleCountdown() = 0;
	virtual void DrawPlayerCountdown() = 0;
};

void SetSportHost(SportHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
SportHost *SportHostOf();

} // namespace orvel
