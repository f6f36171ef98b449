// The in-game window creation step.
#include "shell/WindowCreation.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "login/LoginRoad.h"
#include "shell/Kestu_Game.h"
#include "shell/Lorvi_Agree.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Skin.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Entry numbers (from 1) with a treatment of their own.
constexpr int kSkinChooserEntry = 1;
constexpr int kServerChoiceEntry = 272;
constexpr int kShowServerAfterEntry = 417;
constexpr int kSecondMapFrameEntry = 389;
constexpr int kMinimapEntry = 429;
constexpr int kWorldMinimapEntry = 430;
constexpr int kChatInputDeviceEntry = 431;
constexpr int kChatHandlerEntry = 432;
constexpr int kForumClientEntry = 455;
constexpr std::uint8_t kStrategyOwner = 27;
constexpr int kRedrawBefore[] = { 190, 226, 248, 276, 287, 302, 308 };

// The dialogue boxes that must not hide the interface when shown.
bool CreationKeepsInterface(int entry)
{
	return (entry >= 190 && entry <= 215) || entry == 403 || (entry >= 438 && entry <= 440);
}

std::map<std::string, WindowSetUp, std::less<>> &CreationSetUps()
{
	static std::map<std::string, WindowSetUp, std::less<>> setUps;
	return setUps;
}

// The boxes the dialogue rules single out, by their place in the list.
void CreationFillTalkBoxes()
{
	auto box = [](std::string_view global) { return dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(global)); };
	TTalkBoxSet &boxes = TalkBoxes();
	boxes.MainDialogue = box("Jarvo_TalkMsgFormPlus24");
	boxes.Notice = box("Zello_TalkMsgFormPlus_1_1");
	boxes.MidNotice = box("Zello_TalkMsgFormPlus_2");
	boxes.Story = box("AvgMsgForm");
	boxes.CutScene = box("Morla_TalkMsgFormPlus_1");
	boxes.Quiz = box("Morla_TalkMsgFormPlus_2");
	boxes.Choice = box("Wenki_TalkMsgFormPlus");
	boxes.Talk = box("Wenki_TalkMsgFormPlus_2_1");
	boxes.Talk2 = box("Wenki_TalkMsgFormPlus_2_2");
}

// The framework's own window classes that the list names.
void CreationRegisterFrameworkClasses()
{
	RegisterTalkBoxClasses();
	if (!IsWindowClassRegistered("TJarvo_SkinSelectForm"))
		RegisterWindowClass("TJarvo_SkinSelectForm", [] { return std::make_unique<TJarvo_SkinSelectForm>(); });
	if (!IsWindowClassRegistered("TBrelo_Twinkle"))
		RegisterWindowClass("TBrelo_Twinkle", [] { return std::make_unique<TBrelo_Twinkle>(); });
}

} // namespace

void SetWindowSetUp(std::string_view ClassName, WindowSetUp SetUp)
{
	auto &setUps = CreationSetUps();
	if (SetUp)
		setUps[std::string(ClassName)] = std::move(SetUp);
	else if (auto it = setUps.find(ClassName); it != setUps.end())
		setUps.erase(it);
}

void ClearWindowSetUps() { CreationSetUps().clear(); }

WindowCreationReport CreateInGameWindows(TForm1 &Form)
{
	CreationRegisterFrameworkClasses();
	RegisterShellWindowClasses();
	if (const StartupWiring *wiring = Form.Options().wiring)
		for (const auto &step : wiring->windowClasses)
			step();
	TJarvo_UIHandler *main = MainUIHandler();
	if (main == nullptr) throw std::runtime_error("the main window handler is missing");

	WindowCreationReport report;
	std::map<std::string_view, int> instances;
	for (std::size_t index = 0; index < WindowCreationList.size(); ++index) {
		const int entry = static_cast<int>(index) + 1;
		const WindowCreationEntry &item = WindowCreationList[index];
		if (std::find(std::begin(kRedrawBefore), std::end(kRedrawBefore), entry) != std::end(kRedrawBefore))
			Form.DrawLoadingScreen(0);
		if ((entry == kMinimapEntry || entry == kWorldMinimapEntry) && Form.MemoryMode == 2)
			continue; // short memory has no minimap windows
		const int instance = ++instances[item.ClassName];

		WindowDirectoryEntry made { std::string(item.GlobalName), std::string(item.ClassName), item.Owner };
		if (item.Handler == WindowHandlerKind::Object) {
			if (entry == kChatInputDeviceEntry) {
				MakeChatInputDevice(Form.Managers(), item.GlobalName);
			} else if (entry == kChatHandlerEntry) {
				MakeChatUIHandler(Form.Managers(), item.GlobalName);
			} else if (entry != kForumClientEntry) {
				// The forum client is the main window's own, made with its connection.
				made.Object = &Form.Managers().Create(item.ClassName, item.GlobalName);
			}
			Windows().Add(std::move(made));
			++report.Created;
			continue;
		}

		std::unique_ptr<TJarvo_Component> window = MakeWindowOfClass(item.ClassName);
		if (auto *standIn = dynamic_cast<TJarvo_StandInForm *>(window.get())) {
			made.StandIn = true;
			standIn->Caption = std::string(item.GlobalName);
			standIn->Tag = item.Owner;
		}
		TJarvo_Component *shown = window.get();
		TJarvo_UIHandler *handler = item.Handler == WindowHandlerKind::Second ? ChatUIHandler() : main;
		if (handler == nullptr) throw std::runtime_error("the separate chat window's handler is missing");
		handler->AddWindow(window.release());
		made.Window = shown;
		Windows().Add(std::move(made));
		++report.Created;
		++(item.Handler == WindowHandlerKind::Second ? report.SecondRegistered : report.MainRegistered);

		if (entry == kSkinChooserEntry)
			if (auto *skins = dynamic_cast<TJarvo_SkinSelectForm *>(shown)) skins->Setup();
		if (CreationKeepsInterface(entry))
			if (auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(shown)) box->SetHideUI(false);
		if (entry == kSecondMapFrameEntry) shown->Top = 0;
		if (auto it = CreationSetUps().find(item.ClassName); it != CreationSetUps().end()) {
			const WindowSetUp setUp = it->second;
			setUp(*shown, instance);
		}
		if (entry == kShowServerAfterEntry) {
			const WindowCreationEntry &server = WindowCreationList[kServerChoiceEntry - 1];
			Windows().Show(server.GlobalName);
		}
	}
	// The strategy subsystem's own dialogue boxes, which the list does not name: its
	// questions, the ransom demand and the move-for-points question stand apart from the
	// main dialogue box.
	for (const char *global : { "StrategyDialog", "RansomDialog", "MoveForPointsDialog" }) {
		auto box = std::make_unique<TJarvo_TalkMsgFormPlus>(nullptr);
		TJarvo_GrBasic *shown = box.get();
		main->AddWindow(box.release());
		WindowDirectoryEntry made { global, "TJarvo_TalkMsgFormPlus", kStrategyOwner };
		made.Window = shown;
		Windows().Add(std::move(made));
	}
	CreationFillTalkBoxes();
	return report;
}

} // namespace orvel
