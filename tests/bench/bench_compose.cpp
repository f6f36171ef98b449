// Speed of a crowd's figures: one 64 x 96 layer of a sprite set composed for each of N
// characters onto an 800 x 600 back buffer, as the map draws every figure every frame.
// `looks` tells how many colour looks the crowd wears (each figure its own, or few).
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "platform/Clock.h"
#include "support/FixtureSprite.h"
#include "support/NeutralActorWorld.h"
#include "support/TempDir.h"

namespace {

using namespace orvel;

class ScreenWorld : public test::NeutralActorWorld {
public:
	// The last number is the row pitch in bytes: 800 pixels of two bytes each. The view points
	// into `screen`, so it is valid only while this world lives.
	SurfaceView BackBuffer() override { return { screen.data(), 800, 600, 1600 }; }
	std::vector<std::uint16_t> screen = std::vector<std::uint16_t>(800 * 600, 0);
};

void BM_ComposeCrowd(benchmark::State &state)
{
	const auto figures = static_cast<int>(state.range(0));
	const auto looks = static_cast<int>(state.range(1));
	platform::FakeClock clock { 1000 };
	// The clock, world, player and manager are process-wide pointers to objects of this run, so
	// each one set here is cleared again before the function returns.
	platform::SetClock(&clock);
	ScreenWorld world;
	SetActorWorld(&world);
	auto player = std::make_unique<TPlayer>();
	Player = player.get();
	auto manage = std::make_unique<THumManage>();
	HumManage = manage.get();
	{
		test::TempDir dir;
		test::ScopedGameFolder folder(dir.Path());
		test::FixtureSpriteSet set;
		test::FixtureAction action;
		for (std::size_t i = 16; i < 240; ++i)
			action.Palette.Set(i, static_cast<std::uint8_t>(i), 100, static_cast<std::uint8_t>(255 - i));
		test::FixtureFrame frame;
		frame.Width = 64;
		frame.Height = 96;
		frame.CanvasWidth = 96;
		frame.CanvasHeight = 128;
		frame.Left = 16;
		frame.Top = 16;
		frame.Pixels.resize(64 * 96);
		// Every seventh pixel is 0; the others run from 16 to 215, inside the palette range 16 to
		// 239 filled above. Pixel 8 becomes 24, pixel 14 becomes 0.
		for (std::size_t i = 0; i < frame.Pixels.size(); ++i)
			frame.Pixels[i] = static_cast<std::uint8_t>(i % 7 == 0 ? 0 : 16 + i % 200);
		// Strip 12 matches the figures' Motion and the last argument of ReadFrame below.
		action.Strips[12].push_back(frame);
		set.Actions = { action };
		dir.Write("jma/007.jma", test::JmaFileBytes(set));
		dir.Write("jma/007.jxa", test::JxaFileBytes(set));
		for (std::size_t i = 0; i < SpriteSetTable.size(); ++i)
			MakeSpriteSet(i, SpriteMemoryMode::Full);
		Trole_show *show = FindSpriteSet("007");
		std::vector<std::unique_ptr<THuman>> crowd;
		for (int i = 0; i < figures; ++i) {
			auto h = std::make_unique<THuman>(7);
			h->Kind = KindOtherPlayer;
			h->BodyType = 1;
			h->Motion = 12;
			h->Id = static_cast<std::uint32_t>(1000 + i);
			h->ScreenX = 40 + (i * 37) % 720;
			h->ScreenY = 100 + (i * 53) % 450;
			h->FlipColumns = static_cast<std::uint8_t>(i % 2);
			h->PartColour2.fill(4);
			// The look number i % looks picks one part and its colour. With 60 looks, figure 50
			// gets colour 2 in part 5, and with 8 looks figures 3 and 11 are dressed alike.
			h->PartColour2[static_cast<std::size_t>(i % looks % 45)] = static_cast<std::uint8_t>(1 + i % looks / 45 % 8);
			crowd.push_back(std::move(h));
		}
		// The run is marked as failed without returning, so the cleanup below still happens.
		if (show == nullptr) state.SkipWithError("no set");
		for (auto _ : state) {
			if (show == nullptr) break;
			for (auto &h : crowd) {
				// Reading the frame stays inside the figure loop, so its cost counts once per
				// figure.
				show->ReadFrame(1000, 0, 12);
				show->ComposeLayers(1000, h.get(), 1, 1, 255, 0, false, 0, 0);
			}
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(state.iterations() * figures);
		FreeSpriteSets();
	}
	Players.FreeAll();
	// The global is cleared before its owner frees the object, so it never points at a destroyed
	// manager; the player follows the same order.
	HumManage = nullptr;
	manage.reset();
	Player = nullptr;
	player.reset();
	SetActorWorld(nullptr);
	platform::SetClock(nullptr);
}
BENCHMARK(BM_ComposeCrowd)
    ->ArgNames({ "figures", "looks" })
    ->Args({ 60, 60 })
    ->Args({ 200, 200 })
    ->Args({ 200, 8 })
    ->Unit(benchmark::kMicrosecond);

} // namespace
