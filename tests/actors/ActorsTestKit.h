// Test helpers of the characters: a recording world (the map view, the pointer and the
// blits of the sprite layers), a fake clock, sprite files written into a game folder, and
// the character globals made and freed around each test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/SpriteCatalogue.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "gfx/PicCacheTestKit.h"
#include "platform/Clock.h"
#include "support/FixtureBmp.h"
#include "support/FixtureSprite.h"
#include "support/FixtureTables.h"
#include "support/NeutralActorWorld.h"
#include "support/TempDir.h"

namespace orvel::test {

class RecordingWorld : public orvel::test::NeutralActorWorld {
public:
	std::int32_t ViewLeft() const override { return viewLeft; }
	std::int32_t ViewTop() const override { return viewTop; }
	std::int32_t GridOriginX() const override { return gridX; }
	std::int32_t GridOriginY() const override { return gridY; }
	std::int32_t CellCountX() const override { return cells; }
	std::int32_t CellCountY() const override { return cells; }
	std::uint8_t CellKindAt(std::int32_t, std::int32_t) const override { return cellKind; }
	std::uint8_t ScrollForPlayer(std::int32_t, std::int32_t) override { return scrollMode; }
	bool MouseWalkHeld() const override { return walkHeld; }
	bool MinigameRunning() const override { return minigame; }
	bool IsSkyMap(bool, bool) const override { return sky; }
	bool StoryScenePlaying() const override { return story; }
	bool InGame() const override { return inGame; }
	bool UseLightsShown() const override { return useLights; }
	bool EightyPercentChecked() const override { return eighty; }
	std::int32_t PointerX() const override { return pointerX; }
	std::int32_t PointerY() const override { return pointerY; }
	SurfaceView BackBuffer() override
	{
		return surface.empty() ? SurfaceView {} : SurfaceView { surface.data(), 64, 64, 128 };
	}
	void DrawSprite(SpriteBlit &blit) override
	{
		// The colour of the pass's first source pixel tells the layers apart.
		const std::uint16_t first
		    = blit.Pixels != nullptr && blit.Colours != nullptr ? (*blit.Colours)[blit.Pixels[0]] : 0;
		blits.push_back({ blit.Dest, blit.Mode, blit.Colour, first });
		ActorWorld::DrawSprite(blit);
	}
	void ShowNotice(const char *text, std::uint32_t ms) override
	{
		notices.emplace_back(text + (" " + std::to_string(ms)));
	}
	void AddChatLine(const char *text) override { chat.emplace_back(text); }
	void RefreshPartnerWindows() override { ++partnerRefreshes; }
	bool FighterHighlightShown() const override { return fighterLit; }
	bool IsActionLocked() const override { return actionLocked; }
	std::uint8_t MinigameNumber() const override { return minigameNo; }
	bool SceneHasEffect(std::uint8_t kind) const override { return kind == sceneEffect; }
	PlacedUtensil PlacedUtensilOf(std::uint16_t number) const override
	{
		return number == placed.first ? placed.second : PlacedUtensil {};
	}
	void SelectBattleTarget(std::int32_t code) override { selected.push_back(code); }
	bool ShowRobotFigures() const override { return showRobots; }
	std::pair<std::int32_t, std::int32_t> RobotPartOffset(
	    std::uint16_t body, std::uint16_t part, std::uint8_t, std::uint8_t) const override
	{
		robotOffsetAsks.emplace_back(body, part);
		return robotOffset;
	}

	// A 64 by 64 RGB565 back buffer, cleared to 0.
	void UseSurface() { surface.assign(64 * 64, 0); }
	std::uint16_t Pixel(int x, int y) const { return surface[static_cast<std::size_t>(y) * 64 + x]; }

	std::int32_t viewLeft = 0, viewTop = 0, gridX = 0, gridY = 0, cells = 900;
	std::uint8_t cellKind = 0, scrollMode = 0;
	bool walkHeld = false, minigame = false, inGame = true, useLights = true, eighty = false;
	bool sky = false, story = false;
	bool fighterLit = false; // the battle lets a pointed fighter be lit
	bool actionLocked = false; // the connection control's action lock
	std::uint8_t minigameNo = 0, sceneEffect = 0; // the minigame running, the map's scene effect
	std::pair<std::uint16_t, PlacedUtensil> placed; // the one placed utensil by its number
	std::vector<std::int32_t> selected; // the battle's selected targets, in order
	std::int32_t pointerX = -10000, pointerY = -10000;
	bool showRobots = false; // the robot display box
	std::pair<std::int32_t, std::int32_t> robotOffset; // every robot part's frame offset
	mutable std::vector<std::pair<std::uint16_t, std::uint16_t>> robotOffsetAsks; // (body, part)
	std::vector<std::uint16_t> surface;
	struct Blit {
		TRect Dest;
		std::uint8_t Mode;
		std::uint32_t Colour;
		std::uint16_t FirstColour;
	};
	std::vector<Blit> blits;
	std::vector<std::string> notices;
	std::vector<std::string> chat;
	int partnerRefreshes = 0;
};

// Installs a recording world and a fake clock; makes the local player and the manager.
class ActorsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SetClock(&clock);
		SetActorWorld(&world);
		player = std::make_unique<TPlayer>();
		Player = player.get();
		manage = std::make_unique<THumManage>();
		HumManage = manage.get();
	}
	void TearDown() override
	{
		FreeSpriteSets();
		Players.FreeAll();
		MapNpc.FreeAll();
		HumManage = nullptr;
		manage.reset();
		Player = nullptr;
		player.reset();
		SetActorWorld(nullptr);
		platform::SetClock(nullptr);
	}

	platform::FakeClock clock { 1000 };
	RecordingWorld world;
	std::unique_ptr<TPlayer> player;
	std::unique_ptr<THumManage> manage;
};

// An actors test with its own game folder, whose NPC table UseNpcs writes and reads.
class NpcTableTest : public ActorsTest {
protected:
	void UseNpcs(const std::vector<rNpcRec> &records)
	{
		WriteTable(dir, TFNpc::Spec, records);
		ASSERT_TRUE(table.ReadFile());
		FNpc = &table;
	}
	void TearDown() override
	{
		FNpc = nullptr;
		ActorsTest::TearDown();
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	TFNpc table;
};

// Makes the catalogue's sets from the game folder (missing files give empty sets).
inline void MakeCatalogue()
{
	for (std::size_t i = 0; i < SpriteSetTable.size(); ++i)
		MakeSpriteSet(i, SpriteMemoryMode::Full);
}

// One action drawn in every motion, a 4 by 4 block of the colour (red, 100, 40), so the
// recorded blits tell the actions apart by their first colour.
inline FixtureAction BlockColourAction(std::uint8_t red)
{
	FixtureAction action;
	action.Palette.Set(20, red, 100, 40);
	FixtureFrame frame = FixtureFrame::Solid(4, 4, 20);
	frame.Left = 30;
	frame.Top = 40;
	for (auto &strip : action.Strips)
		strip.push_back(frame);
	return action;
}

// A picture cache drawing onto a W by H back buffer of its own, installed while it lives;
// a world whose back buffer is `Bits()` draws the sprites onto the same pixels.
struct ScreenCache {
	ScreenCache(std::int32_t width, std::int32_t height)
	    : control(width, height)
	{
		host.screenWidth = width;
		host.screenHeight = height;
		cache.SetDrawControl(&control);
		cache.SetBackBuffer(control.screen.data());
		cache.SetPixelLimit(DefaultPixelLimit);
		SetPicCache(&cache);
	}
	~ScreenCache() { SetPicCache(nullptr); }
	ScreenCache(const ScreenCache &) = delete;
	ScreenCache &operator=(const ScreenCache &) = delete;
	std::uint16_t *Bits() { return control.screen.data(); }

	testkit::FakeHost host;
	testkit::FakeDrawControl control;
	TJarvo_CachePicDB cache { &host };
};

// A colour as the RGB565 back buffer holds it.
inline std::uint16_t FrameRgb565(Rgb c)
{
	return static_cast<std::uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
}

// A figure of one colour, W by H, standing on the canvas's foot point: drawn at a screen
// point it covers x - W / 2 .. x + W / 2 - 1 and y - H .. y - 1.
inline FixtureAction FrameFigure(Rgb colour, std::uint32_t width, std::uint32_t height)
{
	FixtureAction action;
	action.Palette.Set(20, colour.r, colour.g, colour.b);
	FixtureFrame frame = FixtureFrame::Solid(width, height, 20);
	frame.CanvasWidth = 100;
	frame.CanvasHeight = 100;
	frame.Left = 50 - width / 2;
	frame.Top = 50 - height;
	for (auto &strip : action.Strips)
		strip.push_back(frame);
	return action;
}

// Writes "jma\<name>.jma" and ".jxa" into the folder.
inline void WriteSpriteFiles(const TempDir &dir, const std::string &name, const FixtureSpriteSet &set)
{
	dir.Write("jma/" + name + ".jma", JmaFileBytes(set));
	dir.Write("jma/" + name + ".jxa", JxaFileBytes(set));
}

} // namespace orvel::test
