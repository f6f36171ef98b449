// The photo book's answers from the rest of the game.
#include "features/social/PotoBookForm.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFMark.h"
#include "data/TFSceneData.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/InterfaceHooks.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/Kestu_Game.h"
#include "sound/Pulvi_sound.h"
#include "wiring/features/social/SocialWiring.h"

namespace orvel {

namespace {

// Gives the photo book its bookmarks, player state, music, story playback and delayed work by
// forwarding to the game's globals. Each call looks its object up anew and falls back to 0, false
// or an empty string when it is absent. The book's flag is kept on the player, so it is read and
// written there and a write without a player is lost.
class ShellPhotoBookHost final : public PhotoBookHost {
public:
	std::uint16_t BookMarkAt(std::int32_t position) const override
	{
		return FMark != nullptr ? FMark->BookMarkAt(position) : 0;
	}
	std::int32_t BookMarkCount() const override { return FMark != nullptr ? FMark->BookMarkCount() : 0; }
	bool MarkOwned(std::uint16_t mark) const override { return PlayerOwnsMark(mark); }
	std::uint8_t PlayerSex() const override { return Player != nullptr ? Player->BodyType : 0; }
	std::uint8_t PhotoBookFlag() const override { return Player != nullptr ? Player->PhotoBook : 0; }
	void SetPhotoBookFlag(std::uint8_t flag) override
	{
		if (Player != nullptr) Player->PhotoBook = flag;
	}
	// The orvel:: prefix is needed because this method hides the free function of the same name.
	// The mode is narrowed to a byte, so 256 would arrive as 0.
	void ShowMainInterface(std::int32_t mode) override { orvel::ShowMainInterface(static_cast<std::uint8_t>(mode), false); }
	void PlayMusic(std::string_view file) override { orvel::PlayMusic("Sound\\" + std::string(file), false); }
	std::uint16_t MapNo() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool RobotOrFlying() const override { return Player != nullptr && (Player->RobotForm != 0 || Player->SkyRideFlag != 0); }
	std::string SceneMusic(std::uint16_t map) const override
	{
		return FSceneData != nullptr ? FSceneData->GetSceneRecord(map).Music : std::string {};
	}
	void PlayStory(std::string_view name) override
	{
		// The display mode is switched before the movie starts. A name such as intro is played
		// from sty\intro.sty, so callers pass neither folder nor extension.
		if (FCtrl != nullptr) FCtrl->DisplayMode = 1;
		StartStoryMovie("sty\\" + std::string(name) + ".sty");
	}
	void After(std::uint32_t ms, std::function<void()> work) override
	{
		// Without Form1 the work is dropped, not run at once, so callers cannot count on it
		// happening.
		if (Form1 != nullptr) Form1->GetPlatform().GetLoop().PostDelayed(ms, std::move(work));
	}
};

ShellPhotoBookHost gShellPhotoBookHost;

} // namespace

PhotoBookHost &ShellPhotoBookHostInstance() { return gShellPhotoBookHost; }

} // namespace orvel
