// The scene title picture and the event picture.
#include "features/events/SceneTitle.h"

#include <memory>
#include <string>

#include "gfx/Kilpa_texmgr.h"
#include "ui/UiServices.h"
#include "world/EffectLight.h"
#include "world/Kestu_Light.h"

namespace orvel {

namespace {

// Keeps one title light and a callback that finds the event picture, and starts, draws and stops
// them. ShowLightPic sets the light's Active flag, which DrawLightPics and HideLightPic test. The
// light is made by the first ShowLightPic and kept until FreeSceneTitle.
constexpr int kTitleFrames = 7;
constexpr std::int32_t kTitleFrameMs = 250;
constexpr double kTitleSpeed = 0.36;

std::unique_ptr<TLight> &TitleLight()
{
	static std::unique_ptr<TLight> light;
	return light;
}

std::function<TEffectLight *()> &EventPictureSource()
{
	static std::function<TEffectLight *()> source;
	return source;
}

TEffectLight *EventPicture() { return EventPictureSource() ? EventPictureSource()() : nullptr; }

} // namespace

void ShowLightPic(std::string_view Name, std::uint8_t Level)
{
	std::unique_ptr<TLight> &light = TitleLight();
	if (!light) light = std::make_unique<TLight>();
	TJarvo_CachePicDB *cache = GetPicCache();
	// An index of -1 means not cached. The archives are then tried once and the cache asked again,
	// as loading does not itself give the index here.
	std::int32_t index = cache != nullptr ? cache->GetPicIndex(Name) : -1;
	if (index == -1 && cache != nullptr && !Name.empty()) {
		cache->LoadPicFromArchives(Name, 0, 0, true);
		index = cache->GetPicIndex(Name);
	}
	if (index == -1) {
		light->Active = 0;
		return;
	}
	// The cache cannot be null here, since a null cache leaves the index at -1. The frames are
	// stacked vertically: a strip 700 high gives frames of 100, and on a screen 600 high the y
	// passed is 350.
	const std::int32_t frameHeight = cache->GetPicHeight(index) / kTitleFrames;
	light->Start(Name, kTitleFrameMs, 1, kTitleFrames, kTitleFrames, 2, ScreenWidth / 2, (frameHeight + ScreenHeight) / 2,
	    Level, true, 0, 0, 0, kTitleSpeed);
	light->Active = 1;
}

void DrawLightPics()
{
	if (TEffectLight *picture = EventPicture(); picture != nullptr && !picture->PicName.empty()) picture->Draw();
	if (TLight *light = TitleLight().get(); light != nullptr && light->Active != 0) light->Draw(true);
}

void HideLightPic()
{
	// The event picture is reset whether or not a title is playing.
	if (TEffectLight *picture = EventPicture()) picture->Reset();
	if (TLight *light = TitleLight().get(); light != nullptr && light->Active != 0) light->Active = 0;
}

void SetEventPictureSource(std::function<TEffectLight *()> source) { EventPictureSource() = std::move(source); }

const TLight *SceneTitleLight() { return TitleLight().get(); }

void FreeSceneTitle() { TitleLight().reset(); }

} // namespace orvel
