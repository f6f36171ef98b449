// The minigame manager.
#include "minigames/TSportManage.h"

#include <exception>
#include <string_view>
#include <utility>

#include "minigames/SportHost.h"
#include "platform/Files.h"

namespace orvel {

// Runs a minigame from start to end. StartSport decodes the message, hides the display, builds the
// object through its row and sets GameNo. The input, update and draw methods then look up that
// number's object and row and call the row's routine when it has one. EndSport restores the
// display, frees the object and sets GameNo back to 0, which makes a repeated end do nothing.
TSportManage *SportManage = nullptr;

const std::array<std::string_view, 7> kSportHudWindows = { "Jarvo_InputBar", "Zello_MainBtnForm", "Zello_FuncBtnForm",
	"Jarvo_MainStatus", "TimeEffectStatusForm", "Jarvo_HotKeyForm", "TalkMsgForm" };
const std::array<std::string_view, 8> kSportHiddenWindows = { "BulletinForm", "Faspo_Stage_Info_BattleSubForm",
	"Faspo_Stage_DupSubForm", "Faspo_Stage_MissionSubForm", "Faspo_Stage_Info_TeleportSubForm", "Faspo_MenuForm",
	"Faspo_HelpModeForm", "Faspo_StageForm" };

namespace {

constexpr std::string_view kStartWindow = "Fivra_GameStartForm";
constexpr std::string_view kExplainWindow = "Fivra_GameExplain";
constexpr std::string_view kMiniMap = "Fivra_TMiniMapForm";
constexpr std::string_view kWorldMiniMap = "Fivra_TMiniMapForm_World";
constexpr std::string_view kMapFrame = "Jarvo_MapFrame1";
constexpr std::uint32_t kSportWaitMs = 50;

} // namespace

void SportRegistry::Register(std::uint8_t game, SportRow row)
{
	// Number 0 stands for no game, so it never gets a row and Find(0) gives nullptr. Registering a
	// number twice destroys the first row, and with it any pointer Find gave out.
	if (game == 0 || game > kLastGame) return;
	rows_[game] = std::make_unique<SportRow>(std::move(row));
}

const SportRow *SportRegistry::Find(std::uint8_t game) const { return game <= kLastGame ? rows_[game].get() : nullptr; }

// Restores the display if a game still runs. After DropGame the number is 0 and this does nothing.
TSportManage::~TSportManage() { EndSport(); }

TBaseSport *TSportManage::Game(std::uint8_t game) const
{
	// The redirection is one step deep: the target's own objectOf is not followed. Callers that
	// also ask for the row still get the row of the number they passed in.
	if (const SportRow *row = games_.Find(game); row != nullptr && row->objectOf != 0) game = row->objectOf;
	const auto it = objects_.find(game);
	return it != objects_.end() ? it->second.get() : nullptr;
}

// A row is returned only together with an object, so callers test the row alone before they
// dereference game. With GameNo 0 there is neither, and input falls through.
const SportRow *TSportManage::RunningRow(TBaseSport *&game) const
{
	game = Game(GameNo);
	return game != nullptr ? games_.Find(GameNo) : nullptr;
}

void TSportManage::MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y)
{
	TBaseSport *game = nullptr;
	// The routine is tested as well, because calling an empty std::function throws.
	if (const SportRow *row = RunningRow(game); row != nullptr && row->mouseDown) row->mouseDown(*game, Button, Shift, X, Y);
}

void TSportManage::MouseUp(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y)
{
	TBaseSport *game = nullptr;
	if (const SportRow *row = RunningRow(game); row != nullptr && row->mouseUp) row->mouseUp(*game, Button, Shift, X, Y);
}

void TSportManage::MouseMove(std::uint8_t Shift, std::int32_t X, std::int32_t Y)
{
	TBaseSport *game = nullptr;
	if (const SportRow *row = RunningRow(game); row != nullptr && row->mouseMove) row->mouseMove(*game, Shift, X, Y);
}

void TSportManage::KeyDown(std::uint16_t Key, std::uint8_t Shift)
{
	TBaseSport *game = nullptr;
	if (const SportRow *row = RunningRow(game); row != nullptr && row->keyDown) row->keyDown(*game, Key, Shift);
}

void TSportManage::KeyUp(std::uint16_t Key, std::uint8_t Shift)
{
	TBaseSport *game = nullptr;
	if (const SportRow *row = RunningRow(game); row != nullptr && row->keyUp) row->keyUp(*game, Key, Shift);
}

void TSportManage::Click()
{
	TBaseSport *game = nullptr;
	if (const SportRow *row = RunningRow(game); row != nullptr && row->click) row->click(*game);
}

void TSportManage::DblClick()
{
	TBaseSport *game = nullptr;
	if (const SportRow *row = RunningRow(game); row != nullptr && row->dblClick) row->dblClick(*game);
}

// Only game 2 steers, and it does whenever its object exists.
void TSportManage::SteerKey(std::uint16_t Key)
{
	// Walks the objects instead of using GameNo. A steerKey routine must not free its game here,
	// as erasing the current entry would break the loop.
	for (const auto &[number, game] : objects_)
		if (const SportRow *row = games_.Find(number); row != nullptr && row->steerKey) row->steerKey(*game, Key);
}

void TSportManage::HideDisplay(SportHost &host)
{
	// An exception part way through skips the windows still to be hidden.
	try {
		host.ShowWindow(kStartWindow);
		for (std::string_view window : kSportHudWindows)
			host.HideWindow(window);
		for (std::string_view window : kSportHiddenWindows)
			host.HideWindow(window);
		// EndSport repeats these conditions with the visibility test reversed, so the two places
		// must change together.
		if (!host.ShortMemory()) {
			if (host.MapMinimapFlag() && host.WindowVisible(kMiniMap)) host.HideWindow(kMiniMap);
			if (host.PlayerSceneClassOne() && host.WindowVisible(kWorldMiniMap)) host.HideWindow(kWorldMiniMap);
		}
		if (host.WindowVisible(kMapFrame)) host.HideWindow(kMapFrame);
	} catch (const std::exception &) {
		// the start goes on with the game's row
	}
}

void TSportManage::StartSport(std::span<const std::uint8_t> Body)
{
	SportHost *host = SportHostOf();
	// Bytes past the end read as 0, so a short message gives zero values instead of a read outside
	// the span.
	const auto at = [&Body](std::size_t i) -> std::uint8_t { return i < Body.size() ? Body[i] : 0; };
	SportStart start;
	start.Game = at(2);
	// The low byte comes first: bytes 0x2C, 0x01 give 0x012C, which is 300. W2 is built the same
	// way from the bytes that B5 and B6 hold singly.
	start.W = static_cast<std::uint16_t>(at(3) | at(4) << 8);
	start.B5 = at(5);
	start.B6 = at(6);
	start.W1 = start.W;
	start.W2 = static_cast<std::uint16_t>(at(5) | at(6) << 8);
	// A number without a row (0 too) still opens the start window and hides the display;
	// the end message restores it only for a number that is not 0.
	HideDisplay(*host);
	if (const SportRow *row = games_.Find(start.Game); row != nullptr && row->create) {
		const bool exists = Game(start.Game) != nullptr;
		// The old object goes before the new one is made, so its destructor cannot undo what the
		// new constructor sets up.
		if (exists && row->replacesRunning) FreeGame(start.Game);
		// When the object exists and the row does not replace it, the object is kept and the start
		// window is not prepared again.
		if (!exists || row->replacesRunning) {
			std::unique_ptr<TBaseSport> game = row->create(start);
			// The reference stays valid after the move, since only the owning pointer changes
			// hands. The object is stored before setup runs, so Game can already find it there.
			TBaseSport &made = *game;
			objects_[start.Game] = std::move(game);
			if (row->setup) row->setup(made, start);
			host->PrepareStartWindow(row->startWindow ? row->startWindow(start) : start.Game);
			// The callback captures nothing and asks for the host again, so it does not depend on
			// this manager still being there.
			if (row->stopsMusic) host->After(kSportWaitMs, [] {
				SportHostOf()->StopMusic();
			});
		}
	}
	// Set last: create and setup still see the previous number. It is set even without a row, so
	// that EndSport will restore the display.
	GameNo = start.Game;
}

void TSportManage::FreeGame(std::uint8_t game)
{
	const auto it = objects_.find(game);
	if (it == objects_.end()) return;
	// The object leaves the map before it is destroyed, so a lookup made from its destructor finds
	// nothing instead of a half-destroyed game.
	std::unique_ptr<TBaseSport> object = std::move(it->second);
	objects_.erase(it);
	object.reset();
}

void TSportManage::DropGame()
{
	if (GameNo == 0) return;
	FreeGame(GameNo);
	GameNo = 0;
}

void TSportManage::EndSport()
{
	if (GameNo == 0) return;
	SportHost *host = SportHostOf();
	// The display comes back first and the row's own windows are hidden afterwards, so a window
	// named in both ends up hidden.
	for (std::string_view window : kSportHudWindows)
		host->ShowWindow(window);
	if (host->PlayerExists()) {
		if (!host->ShortMemory()) {
			if (host->MapMinimapFlag() && !host->WindowVisible(kMiniMap)) host->ShowWindow(kMiniMap);
			if (host->PlayerSceneClassOne() && !host->WindowVisible(kWorldMiniMap)) host->ShowWindow(kWorldMiniMap);
		}
		if (host->WindowExists(kMapFrame)) host->ShowWindow(kMapFrame);
	}
	// A number without a row has no end row: nothing is hidden.
	if (const SportRow *row = games_.Find(GameNo); row != nullptr) {
		for (const std::string &window : row->hiddenAtEnd)
			host->HideWindow(window);
		if (row->endHidesStart) host->HideWindow(kStartWindow);
		if (row->endHidesExplain) host->HideWindow(kExplainWindow);
	}
	FreeGame(GameNo);
	host->ForgetActors();
	if (host->ShopStartedGame()) {
		host->Send(57, 1, 0);
		host->ShowShop();
		host->Send(34, 1, 0);
	}
	// The game is over at once; only the map's music waits for the pause.
	GameNo = 0;
	host->SetCursorKind(0);
	// The player is checked again when the pause is over, as it may be gone by then. An empty
	// scene name starts no music.
	host->After(kSportWaitMs, [] {
		SportHost *h = SportHostOf();
		if (!h->PlayerExists()) return;
		if (h->PlayerBgm0040Music()) {
			h->PlayMusic("Sound\\BGM0040.wav");
			return;
		}
		const std::string name = h->SceneMusicName();
		// The scene table's name stays inside the sound folder.
		if (!name.empty() && platform::ResolveUntrustedName("Sound", name + ".wav")) h->PlayMusic("Sound\\" + name + ".wav");
	});
}

// Neither GameNo nor the object is touched, so a game can call this from its own method and go on
// using its members. Freeing is left to EndSport.
void TSportManage::SendResult(std::uint8_t AResult)
{
	Result = AResult;
	SportHost *host = SportHostOf();
	host->Send(57, 1, 0);
	host->HoldEvents();
}

void TSportManage::UpdateGame()
{
	// The countdown ticks for any number that is not 0, even one without a row or object.
	if (GameNo == 0) return;
	SportHostOf()->TickRoyaleCountdown();
	TBaseSport *game = nullptr;
	if (const SportRow *row = RunningRow(game); row != nullptr && row->update) row->update(*game);
}

void TSportManage::DrawGame()
{
	if (GameNo == 0) return;
	TBaseSport *game = nullptr;
	if (const SportRow *row = RunningRow(game); row != nullptr && row->draw) row->draw(*game);
	SportHostOf()->DrawPlayerCountdown();
}

// Needs no test of GameNo, because RunningRow gives no row for 0.
void TSportManage::DrawGameOver()
{
	TBaseSport *game = nullptr;
	if (const SportRow *row = RunningRow(game); row != nullptr && row->drawOver) row->drawOver(*game);
}

std::string TSportManage::Describe() const
{
	// For the sheep game the line may read "minigame 21 result 0 state 3 level 1 penned 2 time
	// 17"; with no game it is just "minigame 0".
	std::string line = "minigame " + std::to_string(GameNo);
	if (GameNo == 0) return line;
	line += " result " + std::to_string(Result);
	TBaseSport *game = Game(GameNo);
	const SportRow *row = games_.Find(GameNo);
	if (game != nullptr && row != nullptr && row->describe) line += " " + row->describe(*game);
	return line;
}

namespace {

// The row's action for the game's object, when the object and the row's window exist.
template <class Pick> bool RunAction(const TSportManage &manage, std::uint8_t number, Pick pick)
{
	// For a number with objectOf set, the object is the other game's while the action and the
	// needed window come from this number's own row.
	TBaseSport *game = manage.Game(number);
	const SportRow *row = manage.Games().Find(number);
	if (game == nullptr || row == nullptr) return false;
	const std::function<void(TBaseSport &)> &action = pick(*row);
	if (!action) return false;
	if (!row->buttonsNeedWindow.empty()) {
		const SportHost *host = SportHostOf();
		if (!host->WindowExists(row->buttonsNeedWindow)) return false;
	}
	action(*game);
	return true;
}

} // namespace

// Works on the number passed in, which need not equal GameNo.
bool TSportManage::StartButton(std::uint8_t number)
{
	return RunAction(*this, number, [](const SportRow &row) -> const auto & { return row.startButton; });
}

// Body starts at the sub-code here, one byte later than the body StartSport reads.
void TSportManage::PassMessage(std::uint8_t number, std::span<const std::uint8_t> Body)
{
	TBaseSport *game = Game(number);
	const SportRow *row = games_.Find(number);
	if (game != nullptr && row != nullptr && row->receive) row->receive(*game, Body);
}

bool TSportManage::LeaveButton(std::uint8_t number)
{
	return RunAction(*this, number, [](const SportRow &row) -> const auto & { return row.leave; });
}

// Unlike the start and leave buttons, this one does not ask for the row's buttonsNeedWindow.
void TSportManage::ExitButton(std::uint8_t number)
{
	TBaseSport *game = Game(number);
	const SportRow *row = games_.Find(number);
	if (game != nullptr && row != nullptr && row->exit) row->exit(*game);
}

} // namespace orvel
