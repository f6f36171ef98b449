// Shared pieces of the tests of the shell's game-side routines: a main window made on the
// headless platform with a chosen loader, and a recorder of the later subsystems' table
// (steps and calls by name, values answered as a test sets them).
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "actors/Kestu_HumManage.h"
#include "net/Kestu_Connect.h"
#include "platform/Headless.h"
#include "scripted_server/ScriptedServer.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Game.h"
#include "shell/Managers.h"
#include "shell/WindowCreation.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "support/NeutralWorld.h"
#include "support/FixtureJpeg.h"
#include "support/TempDir.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/WindowRegistry.h"
#include "wiring/Startup.h"

namespace orvel::test {

// Records the steps and calls of the table in order; values answer what Set gave them (0
// until then), steps do nothing and calls are not taken until a test installs them.
class WorldRecorder {
public:
	WorldRecorder()
	{
		World().Clear();
		InstallNeutralWorld();
		World().SetObserver([this](std::string_view name) { calls.emplace_back(name); });
	}
	~WorldRecorder() { World().Clear(); }
	WorldRecorder(const WorldRecorder &) = delete;
	WorldRecorder &operator=(const WorldRecorder &) = delete;

	void Set(WorldValue value, std::int32_t answer) { World().SetConstant(value, answer); }
	// A call that answers "taken".
	void Take(WorldCall call)
	{
		World().Set(call, [](const WorldArgs &) { return true; });
	}
	bool Saw(std::string_view name) const { return std::find(calls.begin(), calls.end(), name) != calls.end(); }
	std::size_t Count(std::string_view name) const
	{
		return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), name));
	}
	// Position of the first record of name (calls.size() when missing).
	std::size_t At(std::string_view name) const
	{
		return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), name) - calls.begin());
	}
	void Clear() { calls.clear(); }

	std::vector<std::string> calls;
};

// The character manager's scene-ready flag, making the manager when the loader did not.
inline void MarkSceneReady(std::uint8_t ready)
{
	static std::unique_ptr<THumManage> manager;
	if (HumManage == nullptr) {
		manager = std::make_unique<THumManage>();
		HumManage = manager.get();
	}
	HumManage->SceneReady = ready;
}

// A loader that only makes the window ready (no archives, windows or sprite sets).
class ReadyOnlyLoader final : public StartupLoader {
public:
	void LoadMenu(TForm1 &form) override { form.SetReady(); }
};

// A main window on the headless platform in its own game folder.
class WorldWindowTest : public ::testing::Test {
protected:
	~WorldWindowTest() override
	{
		form.reset();
		ClearManagerFactories();
		ClearWindowSetUps();
	}

	// Creates the window and waits until its loader has made it ready.
	void Create(StartupLoader *loader)
	{
		TForm1Options options;
		options.loader = loader;
		options.wiring = &wiring::Startup();
		options.audio = audio;
		// No test here reads the frame journal's fault count (the shell's own frame tests
		// and the road runs do), so the whole redraw of each frame is skipped.
		options.frameCheck = false;
		form = std::make_unique<TForm1>(headless, hooks, options);
		ASSERT_TRUE(form->FormCreate());
		ASSERT_TRUE(PumpUntil([this] { headless.GetLoop().RunPending(); }, [this] { return form->IsReady(); },
		    std::chrono::milliseconds(20000)));
		hooks.Clear();
	}

	void CreateBare() { Create(&readyOnly); }
	// Connects to the scripted server, which answers the sign-in (kind 63) with the entry's
	// bodies and a keep-alive with a keep-alive, opens the send gate and signs in.
	void ConnectAndSignIn(scripted::ScriptedServer &server, std::vector<std::string> entry)
	{
		server.Answer(scripted::Kind(63), std::move(entry));
		server.Answer(scripted::Kind(201), { "\xC9" });
		form->Connection().Socket().Open("127.0.0.1", server.Port());
		ASSERT_TRUE(PumpUntil(
		    [this] { headless.GetLoop().RunPending(); }, [this] { return form->Connection().Socket().Connected(); }));
		net::MaySend = 1;
		form->Hobra_AddSedQueue(std::string("\x3F\x01", 2) + "account");
	}
	// A plain window the test owns, in the directory under a global (and class) name.
	TJarvo_Form &AddWindow(const std::string &global, bool visible, std::string className = {})
	{
		testWindows.push_back(std::make_unique<TJarvo_Form>());
		testWindows.back()->Visible = visible;
		Windows().Add({ global, className.empty() ? "T" + global : std::move(className), 0, testWindows.back().get(),
		    nullptr, true });
		return *testWindows.back();
	}

	ReadyOnlyLoader readyOnly;
	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	// An empty skill motion file, so start-up has no missing file to tell.
	bool motions = (dir.Write("Data/SkillData.MBTM", std::string(2, '\0')), true);
	// The login background's picture, which the creation reads.
	bool loginPicture = (dir.Write("pic/LogPic1.jpg", LoginPictureFile()), true);
	platform::HeadlessPlatform headless { 100000 };
	RecordingHooks hooks;
	// The sound device the window plays on (none: the sound module stays silent).
	platform::AudioDevice *audio = nullptr;
	std::unique_ptr<TForm1> form;
	std::vector<std::unique_ptr<TJarvo_Form>> testWindows;
};

} // namespace orvel::test
