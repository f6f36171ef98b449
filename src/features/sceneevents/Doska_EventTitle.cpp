// The scene title shown on entering a scene, and the scene's background music.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFSceneData.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/sceneevents/EventHost.h"
#include "rules/CharacterRules.h"
#include "rules/MapNumberRules.h"

namespace orvel {

namespace {

// The house title by the player's area: a room, the love room, a home and its floor, or a
// garden of its own.
std::string HouseTitle(const std::string &name, std::uint8_t area)
{
	// Areas 2 to 4 return here, so the floor suffixes further down apply only to the other areas.
	switch (area) {
	case 2: return name + " of " + "Sakura grass";
	case 3: return name + " of " + "beach";
	case 4: return name + " of " + "Hatch";
	default: break;
	}
	// Any area that is not 0, 1 or 7 falls into the home wording: for the name Someone, area 5
	// gives "Someone's Home Floor 1" and area 6 "Someone's Home Loft".
	std::string title = area <= 1 ? name + "room" : (area == 7 ? name + " of " + "Love Room" : name + "'s Home ");
	if (area == 0 || area == 5) title += "Floor 1";
	if (area == 1) title += "2F";
	if (area == 6) title += "Loft";
	return title;
}

} // namespace

void TEventManage::ShowSceneTitle(std::uint16_t MapNo)
{
	EventHost &host = EventHosts();
	// Comes before the early returns, so a picture still playing is stopped even when the new
	// scene has no title.
	host.HideTitlePicture();
	if (MapNo == 0) MapNo = NewMapNo;
	if (FSceneData == nullptr || FSceneData->IndexOfId(MapNo) == 0 || Player == nullptr) return;
	const rSceneRec &scene = FSceneData->GetSceneRecord(MapNo);
	const std::uint16_t previous = TitleMap;
	// The old value is saved first because the repeat checks need it. TitleMap moves on even when
	// they suppress the title, so the next entry is compared with this scene.
	TitleMap = MapNo;
	if (scene.TitlePic1 != 0 || scene.TitlePic2 != 0) {
		if (previous != 0 && FSceneData->IndexOfId(previous) != 0) {
			const rSceneRec &before = FSceneData->GetSceneRecord(previous);
			if (before.TitlePic1 == scene.TitlePic1) return;
			// One-way rule: going from a Kind 3 scene to a Kind 2 scene shows no title, while the
			// opposite direction is not held back here.
			if (scene.Kind == 2 && before.Kind == 3) return;
		}
		// TitlePic2 takes precedence when both pictures are set; TitlePic1 is shown only when
		// TitlePic2 is 0.
		if (scene.TitlePic2 == 0)
			host.ShowTitlePicture("T" + std::to_string(scene.TitlePic1), 50);
		else
			host.StartTitleLight("T" + std::to_string(scene.TitlePic2), 400, Player->ScreenX == 400 ? 100 : 300);
		return;
	}
	std::string title;
	if (host.IsPlaceMap(MapNo)) {
		// A guild stronghold: the holding guild's name, the player's own guild first.
		const std::uint16_t own = host.OwnStrongholdPlace();
		// The test for 0 keeps a player without a stronghold from matching. The fixed suffix keeps
		// the title non-empty even when no holder name is known.
		PlaceOwnerName = own != 0 && own == MapNo ? host.OwnGuildName() : host.AllianceHolderName(MapNo);
		title = PlaceOwnerName + "\xAD\x78\xB9\xCE\xBE\xDA\xC2\x49";
		if (HumManage != nullptr) HumManage->SceneName = title;
	} else if (IsHouseMap(MapNo)) {
		const std::int32_t owner = host.HouseOwnerId();
		std::string name = owner == static_cast<std::int32_t>(Player->Id) ? Player->Name : host.WorldPlayerName(owner);
		if (name.empty()) name = "Someone";
		title = HouseTitle(name, Player->HouseArea);
		if (HumManage != nullptr) HumManage->SceneName = title;
	}
	// Only place maps and house maps build a text title, so an ordinary scene without pictures
	// ends here with no notice.
	if (title.empty()) return;
	host.Notice(title, 3000);
	host.ResetTitleLight();
}

// Picks one track by precedence: the Christmas track, the event override, house music, the map
// 60016 rule, then the scene's own music. The first two return before the house flag is touched,
// so they leave it as it was.
void TEventManage::PlaySceneMusic()
{
	EventHost &host = EventHosts();
	if (Player == nullptr || FSceneData == nullptr || FSceneData->IndexOfId(Player->MapNo) == 0) return;
	// The waits before each start are main-loop timers; the choice is made now.
	const auto play = [&host](std::uint32_t ms, std::string file, bool fromEvent) {
		// The file name is moved into the closure because it must outlive this call. EventManage
		// is tested when the timer fires, since it may be gone by then.
		host.After(ms, [file = std::move(file), fromEvent] {
			if (EventManage != nullptr) EventManage->SceneMusic = file;
			EventHosts().PlayMusic(file, fromEvent);
		});
	};
	if (Player->ChristmasFlag != 0 && IsBgm0040Map(Player->MapNo)) return play(200, "Sound\\BGM0040.wav", false);
	if (!MusicOverride.empty()) return play(200, "Sound\\" + MusicOverride + ".wav", true);
	const rSceneRec &scene = FSceneData->GetSceneRecord(Player->MapNo);
	if (IsHouseMap(Player->MapNo)) {
		// The first call after the house's music flag was cleared only arms it.
		if (!host.HouseMusicFlag()) return host.SetHouseMusicFlag(true);
		if (SpecialFloorMapOfHouseArea(Player->HouseArea) == 0) {
			const std::string song = host.HouseSongName();
			const std::string file = "Sound\\" + song + ".wav";
			// An empty song name would still build the path "Sound\.wav", so the name is checked
			// as well as the file.
			if (!song.empty() && host.FileExists(file)) play(150, file, false);
			return;
		}
		if (!scene.Music.empty()) play(100, "Sound\\" + scene.Music + ".wav", false);
		return;
	}
	// Clearing the flag outside houses makes the next house visit arm it again before music
	// starts.
	host.SetHouseMusicFlag(false);
	if (Player->MapNo == 60016 && !host.PlayerRobotOrFlying()) {
		bool wears = false;
		// One item 25041 in any of slots 7 to 11 is enough to fall through to the scene's own
		// music.
		for (std::size_t s = 7; s <= 11; ++s)
			wears = wears || (Player->EquipSlot[s] && Player->EquipSlot[s]->ItemId == 25041);
		if (!wears) return play(200, "Sound\\BGM0031.wav", false);
	}
	if (!scene.Music.empty()) play(200, "Sound\\" + scene.Music + ".wav", false);
}

} // namespace orvel
