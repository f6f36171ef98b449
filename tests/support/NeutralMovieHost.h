// Neutral answers of MovieHost for test fakes: the movie draws and sounds nothing and keeps
// its own state byte. A fake derives from it; it also answers while a test installs none.
#pragma once

#include "features/sceneevents/Lorvi_Movie_Object.h"

namespace orvel::test {

// Lets a movie run through without pictures, sound or waiting. Drawing and sound calls do nothing,
// delayed work runs at once, and the state byte is the one value that is kept between calls. The
// shared fallback instance holds such a byte too, so a state set through it lasts until it is set
// again.
class NeutralMovieHost : public MovieHost {
public:
	void ClearBackBuffer() override { }
	void BlendScreen(std::uint32_t) override { }
	void WeatherPass(int, std::uint8_t) override { }
	std::int32_t JpgPicture(std::string_view) override { return -1; }
	std::int32_t BmpPicture(std::string_view) override { return -1; }
	void NoteLoadedPicture(std::string_view) override { }
	void Music(std::string_view) override { }
	void Sound(std::string_view) override { }
	std::int32_t LoopedSound(std::string_view, std::int32_t) override { return 0; }
	void StopChannel(std::int32_t) override { }
	std::string SceneMusicFile() const override { return {}; }
	std::string EndMusicFile() const override { return {}; }
	std::string MusicFile() const override { return {}; }
	std::int32_t MusicPosition() const override { return 0; }
	void SetMusicPosition(std::int32_t) override { }
	bool SoundOn() const override { return false; }
	bool SkipsJrpMovies() const override { return false; }
	bool GameMasterPlayer() const override { return false; }
	std::uint8_t MovieState() const override { return state_; }
	void SetMovieState(std::uint8_t State) override { state_ = State; }
	void SetStoryBackdrop(bool) override { }
	std::int32_t RandomBelow(std::int32_t) override { return 0; }
	// Runs the work before returning and ignores the delay, so a chain of timed steps finishes
	// inside the first call. Work that schedules itself again nests one call deeper each time and
	// needs its own end condition. An empty function would throw std::bad_function_call.
	void After(std::uint32_t, std::function<void()> Work) override { Work(); }
	// No map is made, so the caller receives an empty pointer and owns nothing.
	std::unique_ptr<TMap> MakeMovieMap() override { return nullptr; }
	void CenterSceneOnPlayer() override { }
	void CloseZoomStep() override { }
	void OpenZoomStep() override { }
	void CloseZoomAtOnce() override { }

private:
	// Starts at 0 and changes only through SetMovieState.
	std::uint8_t state_ = 0;
};

inline NeutralMovieHost &TheNeutralMovieHost()
{
	static NeutralMovieHost neutral;
	return neutral;
}
inline const bool kNeutralMovieHostInstalled = (SetMovieHostFallback(&TheNeutralMovieHost()), true);

} // namespace orvel::test
