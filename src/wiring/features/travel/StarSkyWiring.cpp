// The star sky's host in the running client: the picture cache, the pointer, the music,
// the main interface and the windows around the scene; its globals and their factory.
#include "wiring/features/travel/StarSkyWiring.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "actors/Kestu_Player.h"
#include "features/events/Gormi_TaskView.h"
#include "features/housing/TMorla_MaidManager.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/travel/Fivra_StarSystem.h"
#include "gfx/Blit16.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/CharacterWindows.h"
#include "hud/IngameWindows.h"
#include "platform/Clock.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "rules/InterfaceHooks.h"
#include "shell/InputGates.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/WindowGroups.h"
#include "sound/Pulvi_sound.h"
#include "ui/Gormi_Cursor.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Connects the star sky scene to the client: time and delayed calls, cached pictures, drawing,
// sound, the pointer and the windows around the scene. The scene calls through the host interface,
// and the host keeps no state, so it looks up the globals afresh and does nothing or gives a
// neutral value when one is missing. InstallStarSky switches the host and the manager's factory
// together, while the window classes are registered on their own. The two constants choose the
// kind of picture asked of the archives.
constexpr std::uint8_t kStarBmpKind = 0, kStarJpegKind = 1;

class ShellStarSkyHost final : public StarSkyHost {
public:
	std::uint32_t NowMs() const override { return platform::TickCount(); }
	void After(std::uint32_t ms, std::function<void()> fn) override
	{
		// With no main form the callback is dropped without running, so nothing essential may
		// depend on it alone.
		if (Form1 != nullptr) Form1->GetPlatform().GetLoop().PostDelayed(ms, std::move(fn));
	}
	std::int32_t StarPicture(std::string_view name) override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return -1;
		// Tries the cache, then the archives, then the loose file under pic. The loaders' results
		// are not used: each is followed by a new lookup, and a negative index at the end means
		// that no source had the picture.
		std::int32_t index = cache->GetPicIndex(name);
		if (index >= 0) return index;
		cache->LoadPicFromArchives(name, kStarBmpKind, 1, false);
		if ((index = cache->GetPicIndex(name)) >= 0) return index;
		cache->LoadPicFile("pic\\", name, 1, false);
		return cache->GetPicIndex(name);
	}
	std::string PictureName(std::int32_t index) const override
	{
		const TJarvo_CachePicDB *cache = GetPicCache();
		return cache != nullptr ? cache->GetPicName(index) : std::string {};
	}
	std::int32_t PictureWidth(std::int32_t index) const override { return UiPicWidth(index); }
	std::int32_t PictureHeight(std::int32_t index) const override { return UiPicHeight(index); }
	std::int32_t SkyPicture() override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		if (cache == nullptr) return -1;
		// The same three tries as StarPicture, but with the JPG lookup and loaders. The index
		// belongs to DrawJpgPic, so it must not be passed to DrawStar.
		std::int32_t index = cache->FindJpgPic("Star_Sky");
		if (index >= 0) return index;
		cache->LoadPicFromArchives("Star_Sky", kStarJpegKind, 1, false);
		if ((index = cache->FindJpgPic("Star_Sky")) >= 0) return index;
		cache->LoadJpgPic("pic\\", "Star_Sky");
		return cache->FindJpgPic("Star_Sky");
	}
	void DrawSky(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && index >= 0) cache->DrawJpgPic(index, x, y, 0);
	}
	void DrawStar(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t sx, std::int32_t sy, std::int32_t w,
	    std::int32_t h) override
	{
		// The cache wants edges, not a size: sx 10 with w 32 becomes the span from 10 to 42.
		if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && index >= 0)
			cache->DrawPicPartAdd(index, x, y, TRect { sx, sy, sx + w, sy + h }, 30);
	}
	void FadeOverlay(std::uint8_t alpha) override
	{
		// The fill covers 800 by 600, or 480000 elements, so a smaller buffer is left untouched.
		if (Form1 == nullptr || Form1->BackBuffer.size() < 800U * 600U) return;
		// Alpha goes into the top byte over black: 128 gives 0x80000000. It is widened to 32
		// unsigned bits first, as a promoted int could not hold that shift.
		FillRectAlpha16(800, 600, Form1->BackBuffer.data(), 1600, 0, 0, 800, 600, std::uint32_t { alpha } << 24, false);
	}
	// Zero also stands for missing pointer data, so it cannot be told from the screen's left edge.
	std::int32_t PointerX() const override { return Form1 != nullptr && Form1->MouseInfo ? Form1->MouseInfo->X : 0; }
	std::int32_t PointerY() const override { return Form1 != nullptr && Form1->MouseInfo ? Form1->MouseInfo->Y : 0; }
	std::string CurrentMusic() const override { return CurrentMusicName; }
	void PlayMusic(std::string_view file) override { orvel::PlayMusic(file, false); }
	void PlaySound(std::string_view file) override { PlaySoundEffect(file); }
	void ShowMainInterface(int mode) override { orvel::ShowMainInterface(static_cast<std::uint8_t>(mode), false); }
	void RestoreBarWindow() override
	{
		if (TAllFormManager *manager = AllFormManager()) manager->RestoreBarWindow();
	}
	void HideBattleWindows() override
	{
		if (TAllFormManager *manager = AllFormManager()) manager->HideBattleWindows();
	}
	void SetExitShown(bool shown) override
	{
		if (StarSysExit == nullptr) return;
		if (shown)
			StarSysExit->Show();
		else
			StarSysExit->Hide();
	}
	void ShowCharacterPage(std::string_view picture) override
	{
		TCirva_SHowHumInfoForm *page = IngameWindows().ShowHumInfoForm;
		if (page == nullptr) return;
		// Showing loads the player's own picture; a star's own replaces it afterwards.
		page->Show();
		// An empty name keeps the picture that Show has just loaded.
		if (!picture.empty()) {
			if (TJarvo_CachePicDB *cache = GetPicCache()) {
				// If the archives lack the picture too, PagePicture stays negative; the player's
				// own picture is not put back.
				page->PagePicture = cache->FindJpgPic(picture);
				if (page->PagePicture < 0) {
					cache->LoadPicFromArchives(picture, kStarJpegKind, 1, false);
					page->PagePicture = cache->FindJpgPic(picture);
				}
			}
			page->MarkPicture = -1;
		}
	}
	void HideCharacterPage() override
	{
		if (TCirva_SHowHumInfoForm *page = IngameWindows().ShowHumInfoForm) page->Hide();
	}
	std::uint8_t EventStarFlag() const override { return EventManage != nullptr ? EventManage->StarEventFlag : 0; }
	void SetEventStarFlag(std::uint8_t value) override
	{
		if (EventManage != nullptr) EventManage->StarEventFlag = value;
	}
	bool InBattle() const override { return InPlayerBattle(); }
	bool ShowAllStars() const override { return false; } // no switch sets the show-all byte
	bool ShortMemory() const override { return Form1 != nullptr && Form1->MemoryMode == 2; }
	bool MaidBusy() const override { return MaidManager != nullptr && MaidManager->Busy(); }
	void ToggleQuestLog() override
	{
		if (Gormi_TaskView == nullptr) return;
		if (Gormi_TaskView->Visible)
			Gormi_TaskView->Close();
		else
			Gormi_TaskView->Show();
	}
};

ShellStarSkyHost gShellStarSkyHost;

} // namespace

// The host object is static, so switching off only withdraws the pointer, and switching on again
// hands out the same object.
void InstallStarSky(bool on)
{
	SetStarSkyHost(on ? &gShellStarSkyHost : nullptr);
	SetManagerFactory("Fivra_StarSystem",
	    on ? ManagerFactory([] { return std::make_unique<GlobalObject<Fivra_StarSystem>>(StarSystem); }) : ManagerFactory {});
}

void RegisterStarSkyWindowClasses()
{
	RegisterWindowClassFor("Fivra_StarSysExit", StarSysExit);
	RegisterWindowClassFor("Fivra_NoteBook", NoteBook);
}

} // namespace orvel
