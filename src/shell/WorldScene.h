// The scene map and its effects in the running client (client shell): the map, the login
// background, the weather, cloud, door-light, firework and title-banner objects made by the
// main window's creation steps, the host that answers them for the player and the windows,
// and the direct calls the shell's routines make on them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "shell/Managers.h"
#include "sound/Hobra_WMG.h"
#include "world/Kestu_Map.h"
#include "world/MapHost.h"

namespace orvel {

class TForm1;
class TGround;
class TJarvo_CloudManage;
class TMorla_EffectManage;
class TEffectLight;
namespace net {
class ReceiveDispatcher;
}

// The packs with a trailing index that the map and its objects read.
class WmgPackObject final : public ManagerObject {
public:
	explicit WmgPackObject(THobra_WmgData data)
	    : Pack(std::move(data))
	{
	}
	THobra_WmgData Pack;
};

// Installs the pictures and the host of the world objects and the factories that make
// them in the creation steps; the uninstall restores the defaults.
void InstallWorldScene(TForm1 &form, ManagerSet &managers);
void UninstallWorldScene();
// The after-hooks of the own record (kind 3) and of a character entering a map (kind 12),
// and the map-change steps.
void RegisterWorldSceneRoutes(net::ReceiveDispatcher &receiver);

// The scene-element templates of "Data\Swm.dat"; null before the creation steps made them.
class TSwmData;
TSwmData *SceneElements();
// The event picture, also the scene's title banner (made at step e14); nullptr before.
TEffectLight *EventPicture();

// ---- The shell's direct calls (each does nothing while its object is missing).
void CenterMapOnPlayer();
// The scene's door lights, as its events are loaded (entering the world, a map change).
void LoadSceneDoorLights();
void RenewSceneMap();
void FreeLoginBackground();
void RenewLoginBackground();
void AdvanceLoginBackground();
void DrawLoginBackground();
void MapKeyScroll();
void MapCastleDragScroll();
void DrawMapGround();
void WeatherPass1();
void WeatherPass2();
void TickFallingBags();
// The state dump's lines of the falling bags (slot and map point of each) and of the
// ground items still hidden until their bag lands.
void DescribeFallingBags(std::string &out);
// The state dump's lines of the scene map: its view, clouds, door lights and falling snow.
void DescribeSceneMap(std::string &out);
// The cloud layer set up for the scene map just loaded, unless the player's speed-changed
// flag stops it.
void SetUpClouds();
// The state dump's line of the map drawn and how much of the view its ground covers
// ("map-drawn N ground P", P in percent).
void DescribeMapGround(std::string &out);
void DrawCloudLayer();
void DrawDoorLights();
void FireworksStep();
void DrawMapDebugOverlays();
void ToggleMapDebugOverlay();
bool MapDebugOverlayOn();
MapPoint MapView();
MapPoint MapOrigin();
// The attribute byte of a 20-pixel cell counted from 0, and of the player's own cell.
std::int32_t MapAttrAt(std::int32_t CellX, std::int32_t CellY);
std::int32_t MapAttrAtPlayer();
// Sound areas: the area (1..) of a cell, and an area's centre cell, number and range.
std::int32_t SoundAreaAt(std::int32_t CellX, std::int32_t CellY);
const TMapSoundArea *SoundArea(std::int32_t Area);
// Loads a map; false when its entry is missing or cut short.
bool LoadSceneMap(std::string_view FileName, bool KeepBigPics);
// Makes a battle's own scene map over the same packs, sharing the scene map's pictures.
// Taken on the main thread; the maker may run on another (it reads nothing but the packs).
std::function<std::unique_ptr<TFightGround>()> BattleSceneMapMaker();
// The size a battle's scene map of that entry will have, before it is read.
MapPoint BattleSceneMapSize(std::string_view EntryName);
// A story movie's own map over the same packs.
std::unique_ptr<TMap> MakeMovieSceneMap();
// The scene map's big pictures loaded and looked up again, after the cache let them all go.
void ReloadSceneBigPictures();
void SetMapViewPos(std::int32_t Left, std::int32_t Top);
void MapScrollKeyDown(std::uint16_t Key);
void MapScrollKeyUp(std::uint16_t Key);
// The developer panel's fourth up-down: the cloud layer's additive level.
void SetCloudLevel(std::int32_t Level);
TJarvo_CloudManage *CloudLayer();
// The scene's fireworks, which also carry thrown objects; nullptr outside the game.
TMorla_EffectManage *Fireworks();
TGround *LoginBackground();

} // namespace orvel
