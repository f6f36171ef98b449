// The story movie's host: the main window's back buffer, the picture cache, sound and
// music, the map's music, the connection control's movie state and main-loop timers.
#include "features/sceneevents/Lorvi_Movie_Object.h"

#include <algorithm>
#include <random>

#include "data/DataTables.h"
#include "data/TFSceneData.h"
#include "features/sceneevents/EventSteps.h"
#include "gfx/Blit16.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/CharacterRules.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "wiring/features/sceneevents/SceneEventsWiring.h"
#include "world/IdKinds.h"
#include "world/Lorvi_SceneEffect.h"

namespace orvel {

namespace {

// Carries out a story movie's requests on the main window's back buffer, the picture cache, the
// sound channels and the player's scene. Its one field is a random generator; everything else is
// read from shared globals at the time of the call. The window, the player and the control object
// are tested for null first, so a request made without them does nothing or returns a neutral
// value such as 0 or an empty string. Music names and positions pass through here both ways, so a
// movie can note what was playing and put it back.
class ShellMovieHost final : public MovieHost {
public:
	void ClearBackBuffer() override
	{
		if (Form1 == nullptr) return;
		JournalBypass(Form1->BackBuffer.data());
		ZeroPixels16(Form1->BackBuffer.data(), Form1->BackBuffer.size());
	}
	void BlendScreen(std::uint32_t argb) override
	{
		// The fill covers 800 x 600 = 480000 pixels, so a smaller buffer would be written past its
		// end.
		if (Form1 == nullptr || Form1->BackBuffer.size() < 800U * 600U) return;
		// 1600 is the row length in bytes: 800 pixels of 2 bytes each.
		FillRectAlpha16(800, 600, Form1->BackBuffer.data(), 1600, 0, 0, 800, 600, argb, 0);
	}
	void WeatherPass(int pass, std::uint8_t kind) override
	{
		TLorvi_EffectManage *effects = EffectManage();
		if (effects == nullptr) return;
		// Any pass number other than 1 draws the second pass.
		if (pass == 1)
			effects->DrawPass1(kind);
		else
			effects->DrawPass2(kind);
	}
	std::int32_t JpgPicture(std::string_view name) override
	{
		// Names come from the movie file: nothing outside the picture folders is opened.
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || !MoviePlainName(name)) return -1;
		std::int32_t index = cache->FindJpgPic(name);
		// A negative index is a cache miss: the file is loaded and looked up again. If the load
		// brought nothing, the result is still negative, so callers must be ready for that.
		if (index < 0) {
			cache->LoadJpgPic(AppPath + "pic\\", name);
			index = cache->FindJpgPic(name);
		}
		return index;
	}
	std::int32_t BmpPicture(std::string_view name) override
	{
		// Names come from the movie file: nothing outside the picture folders is opened.
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr || !MoviePlainName(name)) return -1;
		std::int32_t index = cache->GetPicIndex(name);
		if (index < 0) {
			cache->LoadPicFile(AppPath + "Pic\\", name, 0, true);
			index = cache->GetPicIndex(name);
		}
		return index;
	}
	void NoteLoadedPicture(std::string_view) override { }
	void Music(std::string_view file) override { PlayMusic(AppPath + std::string(file), false); }
	void Sound(std::string_view file) override { PlaySoundEffect(file); }
	std::int32_t LoopedSound(std::string_view file, std::int32_t oldChannel) override
	{
		return PlayLoopedSoundEffect(file, 0, oldChannel);
	}
	void StopChannel(std::int32_t channel) override
	{
		// Channels 0 and 1 and negative numbers are ignored. The range also keeps the cast exact:
		// -1 would otherwise become channel 255.
		if (channel >= 2 && channel <= 15) StopEffectChannel(static_cast<std::uint8_t>(channel));
	}
	std::string SceneMusicFile() const override
	{
		// Index 0 counts as no record for the map, and the answer is then an empty name.
		if (Player == nullptr || FSceneData == nullptr || FSceneData->IndexOfId(Player->MapNo) == 0) return {};
		const std::string &music = FSceneData->GetSceneRecord(Player->MapNo).Music;
		return music.empty() ? std::string {} : "sound\\" + music + ".wav";
	}
	std::string EndMusicFile() const override
	{
		// The order decides: the photo book's track wins over the Christmas one, and the scene's
		// own music is the fallback.
		if (Player != nullptr && Player->PhotoBook != 0) return "Sound\\BGM0017.wav";
		if (Player != nullptr && Player->ChristmasFlag != 0 && IsBgm0040Map(Player->MapNo)) return "Sound\\BGM0040.wav";
		return SceneMusicFile();
	}
	std::string MusicFile() const override { return CurrentMusicName; }
	std::int32_t MusicPosition() const override { return static_cast<std::int32_t>(MusicChannelPosition()); }
	void SetMusicPosition(std::int32_t bytes) override
	{
		// A negative position leaves the channel alone; cast to unsigned, -1 would become
		// 4294967295.
		if (bytes >= 0) SetMusicChannelPosition(static_cast<std::uint32_t>(bytes));
	}
	bool SoundOn() const override { return SoundInitialised != 0; }
	bool SkipsJrpMovies() const override { return Form1 != nullptr && Form1->MemoryMode == 2; }
	bool GameMasterPlayer() const override
	{
		if (Player == nullptr) return false;
		const std::uint8_t kind = IdKindOf(static_cast<std::int32_t>(Player->Id));
		return kind >= IdKindGm105 && kind <= IdKindGm107;
	}
	std::uint8_t MovieState() const override { return FCtrl != nullptr ? FCtrl->DisplayMode : 0; }
	void SetMovieState(std::uint8_t state) override
	{
		if (FCtrl != nullptr) FCtrl->DisplayMode = state;
	}
	void SetStoryBackdrop(bool shown) override
	{
		StoryBackdrop().Shown = shown ? 1 : 0;
		// Hiding also forgets the picture, while showing leaves the picture number as it was.
		if (!shown) StoryBackdrop().Pic = -1;
	}
	std::int32_t RandomBelow(std::int32_t n) override
	{
		// The upper bound is inclusive, so n = 5 gives 0 to 4. An n below 1 would give the
		// distribution an invalid range and returns 0 instead.
		return n < 1 ? 0 : std::uniform_int_distribution<std::int32_t>(0, n - 1)(random_);
	}
	void After(std::uint32_t ms, std::function<void()> work) override
	{
		// Without a window the work is dropped and never runs. Otherwise it runs later from the
		// main loop, so whatever it captures must still be alive then.
		if (Form1 != nullptr) Form1->GetPlatform().GetLoop().PostDelayed(ms, std::move(work));
	}
	std::unique_ptr<TMap> MakeMovieMap() override { return MakeMovieSceneMap(); }
	void CenterSceneOnPlayer() override { CenterMapOnPlayer(); }
	void CloseZoomStep() override
	{
		if (Form1 != nullptr) Form1->ShrinkZoomRect();
	}
	void OpenZoomStep() override
	{
		if (Form1 != nullptr) Form1->GrowZoomRect();
	}
	void CloseZoomAtOnce() override
	{
		// Step 9 stands for fully closed; the test keeps a second call from shrinking the
		// rectangle again.
		if (Form1 == nullptr || Form1->ZoomStep == 9) return;
		const TRect &r = Form1->ZoomRect;
		// A rectangle of 0, 0, 800, 600 becomes 200, 150, 600, 450. The new value is built in full
		// before it is assigned, so reading through the reference to the same rectangle is sound.
		Form1->ZoomRect = { r.Left + 200, r.Top + 150, r.Right - 200, r.Bottom - 150 };
		Form1->ZoomStep = 9;
	}

private:
	std::mt19937 random_ { std::random_device {}() };
};

ShellMovieHost gShellMovieHost;

} // namespace

MovieHost &ShellMovieHostInstance() { return gShellMovieHost; }

} // namespace orvel
