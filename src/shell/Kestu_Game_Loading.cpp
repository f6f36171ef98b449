// The loading screen and the loader's run on the loading thread.
#include "shell/Kestu_Game.h"

#include "base/Log.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "platform/MainLoop.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "shell/ShellHooks.h"
#include "shell/StartupLoader.h"

namespace orvel {

namespace {

constexpr std::int32_t kLoadSteps = 30;
constexpr std::uint32_t kLoadAnimMs = 250;

} // namespace

void TForm1::DrawLoadingScreen(std::uint8_t Mode)
{
	if (!PicCache)
		return;
	LoadStep = std::min(LoadStep + 1, kLoadSteps);
	const std::uint32_t now = platform::TickCount();
	if (platform::TicksSince(now, LoadAnimTime) > kLoadAnimMs) {
		++LoadAnimFrame;
		LoadAnimTime = now;
	}
	if (LoadAnimFrame > 3)
		LoadAnimFrame = 0;

	const std::int32_t back = Mode == 1 ? LoadBackPic1 : LoadBackPic0;
	if (back != -1)
		PicCache->DrawPicRectToBuffer(
		    back, 0, 0, { 0, 0, PicCache->GetPicWidth(back), PicCache->GetPicHeight(back) }, nullptr);
	if (LoadAnimPic != -1) {
		// A strip height that is not a multiple of 4 cuts each frame's rows down.
		const TRect frame { 0, LoadAnimFrame * LoadAnimPicHeight / 4, LoadAnimPicWidth,
			(LoadAnimFrame + 1) * LoadAnimPicHeight / 4 };
		PicCache->DrawPicRectToBuffer(LoadAnimPic, 499, 550, frame, nullptr);
	}
	if (LoadBarBackPic != -1)
		PicCache->DrawPicToBuffer(LoadBarBackPic, 500, 580, nullptr);
	if (LoadBarFrontPic != -1) {
		const std::int32_t w = PicCache->GetPicWidth(LoadBarFrontPic);
		const std::int32_t h = PicCache->GetPicHeight(LoadBarFrontPic);
		PicCache->DrawPicRectToBuffer(LoadBarFrontPic, 500, 580, { 0, 0, (w / kLoadSteps) * LoadStep, h }, nullptr);
	}
	PresentBackBuffer(true);
	Flip();
}

void TForm1::LoadMenu()
{
	StartupLoader *loader = options_.loader != nullptr ? options_.loader : &DefaultStartupLoader();
	try {
		loader->LoadMenu(*this);
	} catch (const std::exception &e) {
		base::LogError(std::string("loading failed: ") + e.what());
	} catch (...) {
		base::LogError("loading failed");
	}
	if (!IsReady()) {
		// A loader that stops before the end would leave the loading screen up for good;
		// the client says so and ends instead.
		platform::MainLoop &loop = platform_.GetLoop();
		loop.PostDelayed(0, [&loop] {
			platform::ShowMessage("Loading failed", {}, platform::MessageKind::Error);
			loop.Quit(1);
		});
	}
}

void TForm1::SetReady()
{
	Ready.store(1, std::memory_order_release);
	closeEnabled_.store(true);
	platform_.GetLoop().SetReady(true);
}

} // namespace orvel
