// The scene's ambient sounds as the local player moves, and the developers' debug
// overlays of the scene (obstacles, sound areas, event and object areas, NPC click areas).
#include "actors/Kestu_HumManage.h"
#include "features/sceneevents/EventSteps.h"
#include "gfx/Blit16.h"
#include "hud/SystemSwitches.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "platform/Platform.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/Kestu_Game.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

constexpr std::uint32_t kAmbientPeriodMs = 500;
constexpr std::uint32_t kAmbientSourceWaitMs = 50;
constexpr std::int32_t kAmbientCell = 20;
constexpr std::int32_t kAmbientMaxArea = 255;
constexpr std::int32_t kDebugEventAreas = 300;
constexpr std::int32_t kDebugObjectAreas = 30;
constexpr std::int32_t kDebugNpcs = 100;
// The developers' zone colours: doors teal, object areas purple, NPC areas a dark purple.
constexpr TColor kDebugEventColour = 0xAAAA00;
constexpr TColor kDebugObjectColour = 0xAA00AA;
constexpr TColor kDebugNpcColour = 0x800080;

} // namespace

// The sound file of a sound number: "wav" and at least four digits, under the program folder.
std::string AmbientSoundFile(std::int32_t Number) { return AppPath + AmbientSoundFileName(Number); }

void TForm1::AboutSound()
{
	if (FCtrl == nullptr || FCtrl->InGame == 0 || LocalFightState() != 0
	    || FCtrl->IsActionLocked() || !SystemSoundSwitchOn())
		return;
	// More than the period in whole milliseconds.
	if (!IsTimeElapsedMs(std::int64_t { kAmbientPeriodMs } + 1, AmbienceTime)) return;
	AmbienceTime = platform::Now();
	UpdateMusicState();
	ClearSoundVolFormFlag();
	const std::int32_t x = static_cast<std::int32_t>(LocalPlayer().MapX);
	const std::int32_t y = static_cast<std::int32_t>(LocalPlayer().MapY);
	UpdateAmbientSounds(x, y);
	// The source at the player's cell is asked 50 ms later, a timer event of the main loop.
	platform_.GetLoop().PostDelayed(kAmbientSourceWaitMs, [x, y] {
		if (FCtrl == nullptr || FCtrl->InGame == 0) return;
		const std::int32_t area = SoundAreaAt(x / kAmbientCell, y / kAmbientCell);
		const TMapSoundArea *sound = area >= 1 && area <= kAmbientMaxArea ? SoundArea(area) : nullptr;
		if (sound == nullptr) return;
		PlayAmbientSound(AmbientSoundFile(sound->SoundNo), x, y, sound->CellX * kAmbientCell,
		    sound->CellY * kAmbientCell, sound->Range * kAmbientCell);
	});
}

void TForm1::AboutTest()
{
	if (MapDebugOverlayOn() && IdKindOf(static_cast<std::int32_t>(LocalPlayer().Id)) == IdKindDeveloper) DrawMapDebugOverlays();
	if (FCtrl == nullptr || FCtrl->DevSwitch1 != 0) return;
	const std::int32_t w = ScreenWidth;
	const std::int32_t h = ScreenHeight;
	for (std::int32_t i = 1; i <= kDebugEventAreas; ++i)
		if (std::optional<TRect> rect = EventDoorRect(i))
			FrameRect16(w, h, BackBuffer.data(), *rect, kDebugEventColour, 3);
	for (std::int32_t i = 1; i <= kDebugObjectAreas; ++i)
		if (std::optional<TRect> rect = EventMineRect(i))
			FrameRect16(w, h, BackBuffer.data(), *rect, kDebugObjectColour, 3);
	const std::int32_t npcs = std::min(EventNpcCountNow(), kDebugNpcs);
	for (std::int32_t i = 1; i <= npcs; ++i)
		if (std::optional<TRect> rect = EventNpcAreaRect(i))
			BlendRectHalf16(w, h, BackBuffer.data(), *rect, kDebugNpcColour);
}

} // namespace orvel
