// One sample record played end to end on the fake clock: the fighter's glide through its
// key points, the camera script, the effect's frames and the sound cue each on its frame,
// at the recording picture cache and sound player; then the same play on a real picture
// cache with the tiled backdrop, its grid and the conditions banners, one frame of it
// saved as a bitmap and read back.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "PresentFakes.h"
#include "battle/Fivra_BattleGround.h"
#include "battle/Fivra_BattleMotion.h"
#include "battle/Fivra_BattleSound.h"
#include "battle/Fivra_Light.h"
#include "battle/PresentCachePics.h"
#include "battle/Wenki_BattleJudgeCdnForm.h"
#include "gfx/BmpDecode.h"
#include "platform/DisplayBmp.h"
#include "support/FixtureArchive.h"
#include "support/FixtureBmp.h"
#include "support/FixtureJpeg.h"
#include "support/FixtureSkillMotion.h"
#include "support/TempDir.h"
#include "ui/UiTestKit.h"

namespace orvel {
namespace {

// The strike of the sample records (motion 1) as a fighter on the right plays it: its
// motion, the camera script, its one effect on the target and its sound cue.
class StrikePlay {
public:
	explicit StrikePlay(Fivra_TBattleGround &ground)
	    : ground_(ground)
	{
		EXPECT_TRUE(store_.LoadSkillMotionBytes(test::SkillMotionFileBytes(test::SampleMotionEntries())));
		store_.ParseMotions();
		rec_ = store_.Find(1);
		if (rec_ == nullptr) return;
		motion.Fighter = &fighter;
		BuildMotionFromRecord(motion, *rec_, 6, home, home, target);
		ground_.FillScript(*rec_, false);
		ground_.ResetScript();
		const SkillEffectEntry &e = rec_->Effects[1];
		effect.PicBaseName = MakeEffectPicName(e.EffectPicNo, e.EffectDir);
		effect.Path[1] = { target.x + e.EffectPaths[6][1].x, target.y + e.EffectPaths[6][1].y };
		effect.PathCount = 1;
		effect.Setup(e.EffectEndFrame, e.EffectFirstFrame, e.EffectLastFrame, effect.Path[1].x, effect.Path[1].y,
		    ground_.ViewX, ground_.ViewY, e.EffectLevel, e.EffectSpeed, e.EffectFrameTime, e.EffectPlayMode,
		    e.EffectModeCode % 100, e.EffectDelay, 0);
		BattleCueSources from;
		from.gameDir = "G\\";
		from.fileExists = [](const std::string &name) { return name == "G\\Sound\\SEB0001.WAV"; };
		FillBattleCues(sound, *rec_, from);
		sound.RestartTimers();
	}
	bool Loaded() const { return rec_ != nullptr; }
	bool Done() const
	{
		return motion.Phase == 2 && motion.Arrived != 0 && ground_.ScriptStep > ground_.ScriptCount
		    && effect.State == 2;
	}
	// One frame of the action's work, before anything is drawn.
	void Step()
	{
		if (motion.Phase < 2) {
			motion.FollowKeyPoints();
			motion.FrameStep();
			if (motion.KeysDone != 0 && motion.Finished != 0) motion.Phase = 2;
		} else {
			motion.MoveToTarget(true);
		}
		if (ground_.ScriptStep <= ground_.ScriptCount) ground_.RunCameraScript(motion.Frame);
		effect.Update(motion.Frame);
	}
	void PlaySounds()
	{
		sound.Update(motion.Frame);
		sound.PlayDue();
	}

	const MotionPoint home { 2000, 1100 }, target { 1800, 1100 };
	test::FakeFighter fighter;
	Fivra_TBattleMotion motion;
	Fivra_TLight effect;
	Fivra_TBattleSound sound;

private:
	Fivra_TBattleGround &ground_;
	Fivra_TMotionSkill store_;
	const TSkillMotionRec *rec_ = nullptr;
};

TEST(PresentationPlay, SampleStrikePlaysEndToEnd)
{
	test::PresentClock clock;
	test::PresentScope scope;
	for (int f = 1; f <= 4; ++f)
		scope.pics.Add("S90010" + std::to_string(f), 40, 40);
	Fivra_TBattleGround &ground = EnterBattleGround();
	StrikePlay play(ground);
	ASSERT_TRUE(play.Loaded());
	const Fivra_TBattleMotion &motion = play.motion;

	std::vector<std::string> events;
	std::int32_t lastFrame = -1;
	for (int tick = 0; tick < 400 && !play.Done(); ++tick) {
		clock.Advance(30);
		play.Step();
		if (motion.Frame != lastFrame) events.push_back("frame " + std::to_string(motion.Frame));
		lastFrame = motion.Frame;
		const std::size_t drawn = scope.pics.draws.size();
		play.effect.Draw();
		if (scope.pics.draws.size() > drawn) {
			const std::string &d = scope.pics.draws.back();
			const std::string what = d.substr(0, d.find(' ', d.find(' ') + 1)); // "keyed S900101"
			if (events.back() != what) events.push_back(what);
		}
		const std::size_t played = scope.sounds.played.size();
		play.PlaySounds();
		if (scope.sounds.played.size() > played) events.push_back("sound " + scope.sounds.played.back());
	}
	// The key points: on the spot, then 40 pixels toward the target and back home.
	EXPECT_EQ(motion.GroundX, play.home.x);
	EXPECT_EQ(motion.Phase, 2);
	EXPECT_EQ(play.fighter.x, motion.ScreenX);
	EXPECT_EQ(motion.ScreenX, play.home.x - motion.ScrollX);
	// Frame 2 brings the effect and the cue; the effect plays its four frames once.
	const auto at
	    = [&events](const std::string &what) { return std::find(events.begin(), events.end(), what) - events.begin(); };
	EXPECT_LT(at("frame 1"), at("frame 2"));
	EXPECT_LT(at("frame 2"), at("sound G\\Sound\\SEB0001.WAV"));
	EXPECT_LT(at("frame 2"), at("keyed S900101"));
	EXPECT_LT(at("keyed S900101"), at("keyed S900104"));
	EXPECT_EQ(std::count(scope.sounds.played.begin(), scope.sounds.played.end(), "G\\Sound\\SEB0001.WAV"), 1);
	EXPECT_EQ(play.effect.State, 2);
	// The camera script reached its one step's target: (418 - 18, 260 + 40).
	EXPECT_EQ(ground.ScriptStep, 2);
	EXPECT_EQ(ground.ViewX, 400);
	// The minor axis loses its rounding every frame and stops with the major one.
	EXPECT_GE(ground.ViewY, 300);
	EXPECT_LT(ground.ViewY, 330);
	FreeBattleGround();
}

// Colours of what the saved frame shows (none is pure green, the transparent colour).
constexpr std::uint16_t kSky565 = 0x4A7C; // the tiled backdrop
constexpr std::uint16_t kGround565 = 0x3A04; // layer 1 below its open sky band
constexpr std::uint16_t kChip565 = uitest::White;
constexpr std::uint16_t kSpark565 = uitest::Yellow;
constexpr int kSkyW = 832, kSkyH = 640, kGroundW = 1024, kGroundH = 640, kGroundSkyRows = 200;

test::Rgb Rgb565(std::uint16_t p)
{
	const platform::Rgb888 c = platform::ExpandRgb565(p);
	return { c.r, c.g, c.b };
}

// The grid chips drawn as the field's chip picture.
class ChipField final : public test::FakeField {
public:
	TJarvo_CachePicDB *cache = nullptr;
	void DrawChip(std::int32_t c, std::int32_t x, std::int32_t y) override
	{
		if (cache != nullptr && c >= 0) cache->DrawPic(c, x, y, true, 0);
	}
};

class PresentationFrame : public uitest::UiFrameTest {
protected:
	PresentationFrame()
	{
		const std::vector<test::Rgb> sky(std::size_t(kSkyW) * kSkyH, Rgb565(kSky565));
		cache.LoadJpgFromStream(test::JpegFile(kSkyW, kSkyH, sky), "59002");
		std::vector<std::uint16_t> ground(std::size_t(kGroundW) * kGroundH, kGround565);
		std::fill_n(ground.begin(), std::size_t(kGroundW) * kGroundSkyRows, uitest::Clear);
		AddPic("59001", kGroundW, kGroundH, ground);
		field.chip = SolidPic("grid_chip", 6, 6, kChip565);
		field.cache = &cache;
		// Each effect frame: a spark square on a transparent field.
		for (int f = 1; f <= 4; ++f) {
			std::vector<std::uint16_t> px(64 * 64, uitest::Clear);
			for (int y = 24; y < 40; ++y)
				for (int x = 24; x < 40; ++x)
					px[std::size_t(y) * 64 + x] = kSpark565;
			AddPic("S90010" + std::to_string(f), 64, 64, px);
		}
		SolidPic("Form_WinCdn", 300, 120, uitest::Red);
		SolidPic("Form_LoseCdn", 300, 120, uitest::Blue);
		field.win = { "Defeat every enemy" };
		field.lose = { "Your leader falls" };
		PresentServices &s = Presentation();
		s.pics = &pics;
		s.sounds = &sounds;
		s.field = &field;
	}
	~PresentationFrame() override
	{
		FreeBattleGround();
		Presentation() = {};
	}
	// One frame as the main loop draws a battle: the backdrop with its grid, the effect,
	// then the windows.
	void DrawFrame(Fivra_TLight &effect)
	{
		ClearBack();
		Fivra_BattleGround->Draw();
		effect.Draw();
		Frame();
	}

	CachePresentPics pics { [this] { return &cache; } };
	test::RecordingSounds sounds;
	ChipField field;
	test::TempDir dir;
};

// The loading thread as the running client starts it.
class ThreadLoad final : public PresentLoad {
public:
	explicit ThreadLoad(std::function<void()> work)
	    : thread_(std::move(work))
	{
	}
	~ThreadLoad() override { Wait(0); }
	bool Wait(std::uint32_t) override
	{
		if (thread_.joinable()) thread_.join();
		return true;
	}

private:
	std::thread thread_;
};

// The battle entry's layers as the running client loads them, read on a thread of their
// own: a bitmap new to the cache is decoded with the map's colour key, as one loaded at
// once from the archives is.
TEST_F(PresentationFrame, LayersReadAsideTakeTheMapsColourKey)
{
	constexpr std::uint32_t kKey = 0x203040;
	const std::vector<std::uint16_t> px(std::size_t(8) * 4, 0x7BEF);
	const std::string bmp = test::BmpFile16(8, 4, px);
	test::ScopedGameFolder game { dir.Path() };
	dir.Write("pic/battle.BMg", test::FixtureArchive(1).Add("59101.bmp", bmp).Add("59102.bmp", bmp).Add("keyed.bmp", bmp).Build());
	ASSERT_TRUE(cache.AddArchiveFile("pic\\battle.BMg"));
	cache.LoadPicFromArchives("keyed", 0, kKey, true);
	const std::int32_t keyed = cache.GetPicIndex("keyed");
	ASSERT_GE(keyed, 0);
	Presentation().mapColorKey = [] { return kKey; };
	Presentation().startLoad = [](std::function<void()> work) -> std::unique_ptr<PresentLoad> {
		return std::make_unique<ThreadLoad>(std::move(work));
	};
	Fivra_TBattleGround &ground = EnterBattleGround();
	ground.LoadLayers("59101", "59102", "");
	ASSERT_TRUE(ground.TakeLayers(1000));
	for (int layer = 1; layer <= 2; ++layer) {
		SCOPED_TRACE(layer);
		ASSERT_EQ(ground.LayerLoaded[static_cast<std::size_t>(layer)], 1);
		const std::int32_t index = ground.LayerPic[static_cast<std::size_t>(layer)];
		EXPECT_EQ(cache.GetEntry(index)->Tint, kKey);
		EXPECT_EQ(cache.GetPixel(index, 3, 2), cache.GetPixel(keyed, 3, 2));
	}
}

// Battle after battle the running client's layers are read aside: a layer that loads a
// picture new to the cache first lets go of the one it loaded the battle before, and a
// layer that shows the same picture again keeps it.
TEST_F(PresentationFrame, EachBattleReleasesTheLayerPicturesOfTheBattleBefore)
{
	const std::string bmp = test::BmpFile16(8, 4, std::vector<std::uint16_t>(std::size_t(8) * 4, 0x7BEF));
	test::ScopedGameFolder game { dir.Path() };
	dir.Write("pic/battle.BMg",
	    test::FixtureArchive(1).Add("59101.bmp", bmp).Add("59102.bmp", bmp).Add("59103.bmp", bmp).Build());
	ASSERT_TRUE(cache.AddArchiveFile("pic\\battle.BMg"));
	Presentation().startLoad = [](std::function<void()> work) -> std::unique_ptr<PresentLoad> {
		return std::make_unique<ThreadLoad>(std::move(work));
	};
	const auto battle = [](std::string_view layer1, std::string_view layer2) {
		Fivra_TBattleGround &ground = EnterBattleGround();
		ground.LoadLayers(layer1, layer2, "");
		EXPECT_TRUE(ground.TakeLayers(1000));
		const std::array<std::int32_t, 2> pics { ground.LayerPic[1], ground.LayerPic[2] };
		FreeBattleGround();
		return pics;
	};
	const auto held = [this](std::int32_t index) { return index >= 0 && cache.GetEntry(index)->HasPixels(); };
	const std::array<std::int32_t, 2> first = battle("59101", "59102");
	ASSERT_TRUE(held(first[0]) && held(first[1]));
	const std::array<std::int32_t, 2> second = battle("59101", "59103");
	EXPECT_EQ(second[0], first[0]);
	EXPECT_TRUE(held(first[0])); // the same ground again
	EXPECT_FALSE(held(first[1]));
	EXPECT_TRUE(held(second[1]));
}

TEST_F(PresentationFrame, TheStrikesFrameSavesWithTheTiledBackdropItsGridAndBothBanners)
{
	Fivra_TBattleGround &ground = EnterBattleGround();
	ground.DrawMode = 2;
	ground.LoadLayer("59001", 1);
	ground.LoadLayer("59002", 3);
	ASSERT_EQ(ground.LayerLoaded[1], 1);
	ASSERT_EQ(ground.LayerLoaded[3], 1);
	ASSERT_EQ(ground.LayerWidth[3], kSkyW);
	// The command phase brings the banners in; they rest while the strike plays.
	auto *judge = new TWenki_BattleJudgeCdnForm();
	handler.AddWindow(judge);
	judge->Show();
	judge->SetState(1);
	StrikePlay play(ground);
	ASSERT_TRUE(play.Loaded());
	for (int tick = 0; tick < 12; ++tick) {
		clock.Advance(30);
		DrawFrame(play.effect);
	}
	ASSERT_EQ(judge->SlideOffset, 0);

	// The frame to keep: the effect's third picture.
	bool kept = false;
	for (int tick = 0; tick < 100 && !kept; ++tick) {
		clock.Advance(30);
		play.Step();
		DrawFrame(play.effect);
		kept = play.effect.State == 1 && play.effect.CurFrame == 3;
	}
	ASSERT_TRUE(kept);
	EXPECT_LT(ground.ViewX, 1664) << "the camera script has begun";
	const std::filesystem::path saved = dir.Path() / "strike.bmp";
	ASSERT_TRUE(platform::WriteBmpFile(
	    saved, platform::FrameView { back.data(), uitest::FrameW, uitest::FrameH, uitest::FrameW * 2 }));
	std::ifstream in(saved, std::ios::binary);
	const std::vector<std::uint8_t> file { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
	const std::optional<BmpImage> image = LoadBmpImage(file);
	ASSERT_TRUE(image.has_value());
	ASSERT_EQ(image->Width, uitest::FrameW);
	ASSERT_EQ(image->Height, uitest::FrameH);
	const auto near = [&](int x, int y, std::uint16_t want, int tolerance) {
		const std::uint8_t *bgr = image->Bgr.data() + (std::size_t(y) * uitest::FrameW + x) * 3;
		const platform::Rgb888 w = platform::ExpandRgb565(want);
		return std::abs(bgr[2] - w.r) <= tolerance && std::abs(bgr[1] - w.g) <= tolerance
		    && std::abs(bgr[0] - w.b) <= tolerance;
	};

	// Layer 1 follows the view (mode 2); its open band shows the tiled sky at (0, 0).
	const int groundLeft = kGroundOriginX - ground.ViewX, groundTop = kGroundOriginY - ground.ViewY;
	ASSERT_GT(groundLeft, 20);
	ASSERT_LT(groundTop + kGroundSkyRows, 380);
	const struct {
		const char *what;
		int x, y;
		std::uint16_t colour;
		int tolerance;
	} cases[] = {
		{ "sky left of layer 1", 10, 420, kSky565, 12 },
		{ "sky in layer 1's open band", 560, groundTop + kGroundSkyRows - 10, kSky565, 12 },
		{ "layer 1", 760, groundTop + kGroundSkyRows + 20, kGround565, 0 },
		{ "grid chip, row 0", 101, 1, kChip565, 0 },
		{ "grid chip, odd row", 552, 28, kChip565, 0 },
		{ "grid chip on layer 1", 702, 552, kChip565, 0 },
		{ "win banner", 150, 240, uitest::Red, 0 },
		{ "lose banner", 690, 470, uitest::Blue, 0 },
		{ "effect", play.effect.ScreenPos.x, play.effect.ScreenPos.y, kSpark565, 0 },
	};
	for (const auto &c : cases)
		EXPECT_TRUE(near(c.x, c.y, c.colour, c.tolerance)) << c.what << " at " << c.x << "," << c.y;
	// The effect is its square alone, centred on its position.
	EXPECT_FALSE(near(play.effect.ScreenPos.x + 12, play.effect.ScreenPos.y, kSpark565, 0));
}

} // namespace
} // namespace orvel
