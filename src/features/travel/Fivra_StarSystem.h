// The star sky (instances, travel and navigation): a full-screen scene of the stars the
// player has collected, entered from the notebook's star book, drawn by the main loop
// while its Phase is 4 and closed with a black fade; the exit window carries its close
// button. The notebook is the small launcher of the quest log and the star book.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
class ReceiveRegistry;
} // namespace net

class TJarvo_FixedButton;

// What the scene needs of the picture cache, the pointer, the sound, the main interface
// and the windows around it. The running client installs one; tests install a fake.
class StarSkyHost {
public:
	virtual ~StarSkyHost() = default;
	virtual std::uint32_t NowMs() const = 0;
	// Runs fn on the main loop once ms have passed.
	virtual void After(std::uint32_t ms, std::function<void()> fn) = 0;
	// A star picture by name, loaded from the archives or "pic\" when missing; -1 none.
	virtual std::int32_t StarPicture(std::string_view name) = 0;
	virtual std::string PictureName(std::int32_t index) const = 0;
	virtual std::int32_t PictureWidth(std::int32_t index) const = 0;
	virtual std::int32_t PictureHeight(std::int32_t index) const = 0;
	virtual std::int32_t SkyPicture() = 0; // "Star_Sky", loaded the same way; -1 none
	virtual void DrawSky(std::int32_t index, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawStar(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t sx, std::int32_t sy,
	    std::int32_t w, std::int32_t h) = 0; // additive, level 30
	virtual void FadeOverlay(std::uint8_t alpha) = 0; // black over the whole back buffer
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;
	virtual std::string CurrentMusic() const = 0;
	virtual void PlayMusic(std::string_view file) = 0; // from the start of the stream
	virtual void PlaySound(std::string_view file) = 0;
	virtual void ShowMainInterface(int mode) = 0;
	virtual void RestoreBarWindow() = 0;
	virtual void HideBattleWindows() = 0;
	virtual void SetExitShown(bool shown) = 0;
	// The character information window on a page picture ("" keeps its page), and hidden.
	virtual void ShowCharacterPage(std::string_view picture) = 0;
	virtual void HideCharacterPage() = 0;
	virtual std::uint8_t EventStarFlag() const = 0;
	virtual void SetEventStarFlag(std::uint8_t value) = 0;
	virtual bool InBattle() const = 0;
	virtual bool ShowAllStars() const = 0;
	virtual bool ShortMemory() const = 0;
	virtual bool MaidBusy() const = 0;
	virtual void ToggleQuestLog() = 0;
};

void SetStarSkyHost(StarSkyHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
StarSkyHost *StarSky();

class Fivra_StarSystem {
public:
	static constexpr int MaxStars = 88, PicturedStars = 28, CurrentStarNo = 89;
	static constexpr std::int32_t SkyWidth = 832;
	static constexpr std::string_view SkyMusic = "Sound\\BGM0017.wav";
	static constexpr std::string_view GainSound = "Sound\\WAV0149.wav";
	struct Place {
		bool placed;
		std::int32_t x, y;
	};
	static Place PlaceOf(int star);
	static std::string StarPicName(int star); // "" beyond 28

	Fivra_StarSystem();
	~Fivra_StarSystem();

	std::uint8_t StarNo = 0;
	std::uint8_t Phase = 0; // 0 idle, 4 the sky shown
	std::array<std::uint8_t, MaxStars + 1> Owned {};
	std::array<std::int32_t, MaxStars + 1> StarPic {};
	std::int32_t SkyPic = -1;
	std::uint8_t SkyOnly = 0;
	std::uint8_t HoveredStar = 0;
	std::int32_t SkyX = 0, SkyY = 0;
	std::uint32_t SkyTick = 0;
	std::array<std::int32_t, MaxStars + 1> StarOffsetX {};
	std::uint8_t FadeState = 0; // 1 darkening, 2 brightening
	std::uint8_t FadeStep = 0;
	std::uint8_t RequestedStar = 0, RequestArg = 0;
	std::uint8_t CurrentStar = 0;
	std::int32_t CurrentPic = -1;
	std::int32_t CurrentOffsetX = 0;
	std::uint8_t GainIsCurrent = 0;
	std::string SavedMusic;
	std::uint8_t IntroShown = 0;
	std::uint8_t LastFadeAlpha = 0; // the overlay of the last fade step, for the state dump

	void Start();
	void DrawSky();
	void ShowIntro();
	// The main window's release while the sky is shown.
	void MouseRelease(bool rightButton);
	void ExitClick();
	void CharacterPageHidden();
	void ReceiveStarList(net::BodyReader &Body);
	void ReceiveGain(net::BodyReader &Body);
	// The battle entry ends a running scene and applies the last gain.
	void EndForBattle();
	// The return to login.
	void ResetStars();
	bool Active() const { return Phase != 0; }

private:
	std::int32_t Picture(int star, std::int32_t &stored);
	void UpdateHover();
	void StepFade();
	void PlaySkyMusic();
	// Calls fn(star, place, picture, offset) for each star drawn this frame, the current last.
	void ForEachShownStar(const std::function<void(int, const Place &, std::int32_t, std::int32_t &)> &fn);
};

class Fivra_StarSysExit : public TJarvo_Form {
public:
	explicit Fivra_StarSysExit(TJarvo_GrBasic *AParent = nullptr);
	~Fivra_StarSysExit() override;
	TJarvo_FixedButton *ExitButton = nullptr;
	void CloseClick();
};

class Fivra_NoteBook : public TJarvo_Form {
public:
	explicit Fivra_NoteBook(TJarvo_GrBasic *AParent = nullptr);
	~Fivra_NoteBook() override;
	std::array<TJarvo_FixedButton *, 4> BookButtons {};
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	void BookClick(std::int32_t Tag);
	void CloseClick() { Hide(); }
};

extern Fivra_StarSystem *StarSystem;
extern Fivra_StarSysExit *StarSysExit;
extern Fivra_NoteBook *NoteBook;

// 0 while no star sky runs (or before the object exists), 4 while it is shown.
inline std::uint8_t StarSkyPhase() { return StarSystem != nullptr ? StarSystem->Phase : 0; }
// The sky opened from a house's telescope: the map's scene passes have nothing to draw under it.
inline bool StarSkyOnly() { return StarSystem != nullptr && StarSystem->SkyOnly != 0; }

// 15/19 and 15/20.
void RegisterStarSkyRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
