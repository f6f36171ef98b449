// The spa window's pages, its two ways there and the server's round trip.
#include "features/travel/TRuvo_SpaForm.h"

#include <charconv>
#include <optional>

#include "base/ByteWriter.h"
#include "features/travel/RoomHost.h"
#include "features/travel/Yorva_Menu.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Pages through the hot springs and sends the player to one in two steps. A click goes through
// PrepareTravel, which takes the target scene from the page's line of the name file, then notes
// the action in PendingAction and queues 20/8. SendPending later turns that note into 88/15 with
// the scene or 88/19 with the route number. RevSpaStates stores the bath states and opens the
// window, and opening it drops a note still waiting.
TRuvo_SpaForm *Ruvo_SpaForm = nullptr;

namespace {

constexpr std::int32_t kSpaWidth = 333, kSpaHeight = 376, kSpaNoticeMs = 1000;
constexpr std::uint8_t kSpaAskKind = 20, kSpaAskSub = 8, kSpaRouteKind = 88, kSpaWalkSub = 15, kSpaTeleportSub = 19;

std::string SpaPictureName(std::uint16_t scene) { return "Spa_" + std::to_string(scene); }

} // namespace

TRuvo_SpaForm::TRuvo_SpaForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TRuvo_SpaForm";
	Setup("Form_SPA_1", (ScreenWidth - kSpaWidth) / 2, (ScreenHeight - kSpaHeight) / 2, kSpaWidth, kSpaHeight);
	// Without the file PageCount stays 0, and Draw then hides the window.
	const std::optional<std::string> names = platform::TryReadGameFile(NameFile);
	if (names) LoadSpaNames(*names);
	// Looks the pictures up once in advance; the indexes are not kept, since Draw asks by name
	// again. Entry 0 of the table is no spa.
	for (std::size_t k = 1; k < SpaScenes.size(); ++k) UiPicIndex(SpaPictureName(SpaScenes[k]));
	CloseSmallButton = TravelButton(this, "Btn_Close_S_1", 311, 23, 17, 17, [this] { Hide(); });
	CloseSmallButton->SetHint("\xC3\xF6\xB3\xAC"); // Big5 "close"
	CloseButton = TravelButton(this, "Btn_Close_1", 125, 347, 88, 25, [this] { Hide(); });
	PrevButton = TravelButton(this, "Btn_ArrowL_9", 124, 315, 15, 25, [this] { PrevPage(); });
	PrevButton->SetHint("Previous");
	NextButton = TravelButton(this, "Btn_ArrowR_9", 201, 315, 15, 25, [this] { NextPage(); });
	NextButton->SetHint("Next");
	GotoButton = TravelButton(this, "Btn_GoTo", 175, 283, 67, 25, [this] { GotoClick(); });
	TeleportButton = TravelButton(this, "Btn_Teleport_r", 245, 283, 67, 25, [this] { TeleportClick(); });
	Visible = false;
}

TRuvo_SpaForm::~TRuvo_SpaForm()
{
	if (Ruvo_SpaForm == this) Ruvo_SpaForm = nullptr;
}

void TRuvo_SpaForm::LoadSpaNames(std::string_view text)
{
	SpaNames.clear();
	std::size_t at = 0;
	while (at < text.size()) {
		std::size_t end = text.find('\n', at);
		if (end == std::string_view::npos) end = text.size();
		std::string_view line = text.substr(at, end - at);
		if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
		SpaNames.emplace_back(line);
		at = end + 1;
	}
	PageCount = SpaNames.empty() ? 0 : static_cast<std::int32_t>(SpaNames.size()) - 1;
}

// States 1 to 9 are a bath begun but not finished; a value above 10 gives an empty text.
const char *TRuvo_SpaForm::StateText(std::uint8_t state)
{
	if (state == 0) return "Not visited";
	if (state <= 9) return "Didn't fully enjoy";
	if (state == 10) return "Fully enjoyed bathe";
	return "";
}

void TRuvo_SpaForm::Draw()
{
	if (PageCount == 0) return Hide();
	TJarvo_FixedForm::Draw();
	// Brings a page outside the range back before it is used as an index.
	if (Page > PageCount) Page = 1;
	if (Page < 1) Page = PageCount;
	const TPoint at = GetScreenPos();
	DrawPageCounter(Page, PageCount, at.X + 160, at.Y + 324);
	// Page 2 shows entry 2, page 3 entry 4 and page 7 entry 8. A longer name file leads past the
	// table, and such a page shows just its counter.
	const int index = TableIndexOfPage(Page);
	if (index < 1 || index > 8) return;
	const std::uint16_t scene = SpaScenes[static_cast<std::size_t>(index)];
	UiDrawPic(UiPicIndex(SpaPictureName(scene)), at.X + 30, at.Y + 58);
	if (TravelRoomHost *h = TravelRooms()) UiTextBox(at.X + 30, at.Y + 280, 0, 0xFFFFFF, 0, 150, 16, h->Scene(scene).name);
	UiTextBox(at.X + 30, at.Y + 298, 1, 0xFFFFFF, 0, 160, 16, StateText(States[static_cast<std::size_t>(index)]));
}

void TRuvo_SpaForm::Show()
{
	Page = 1;
	// A walk or teleport still waiting for the server is forgotten here, so SendPending sends
	// nothing for it.
	PendingAction = 0;
	SpaTarget = 0;
	RouteIndex = 0;
	TJarvo_FixedForm::Show();
}

void TRuvo_SpaForm::PrevPage()
{
	if (--Page < 1) Page = PageCount;
}

void TRuvo_SpaForm::NextPage()
{
	if (++Page > PageCount) Page = 1;
}

// Hides the window first, so it closes even when the trip is refused. SpaTarget changes only when
// the checks and the number pass; true also means that a host is there, which TeleportConfirmed
// relies on.
bool TRuvo_SpaForm::PrepareTravel()
{
	Hide();
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return false;
	const RoomPlayer p = h->Player();
	if (p.inEvent || h->MaidBusy()) return false;
	// The comma expression shows the notice and then returns false.
	if (p.bathing) return h->Notice("Can't do in bath", kSpaNoticeMs), false;
	if (p.crafting) return h->Notice("Can't craft", kSpaNoticeMs), false;
	// The page's line begins with the five-digit scene to travel to; a faulty file ends here.
	if (Page < 1 || Page >= static_cast<std::int32_t>(SpaNames.size())) return false;
	const std::string &line = SpaNames[static_cast<std::size_t>(Page)];
	if (line.size() < 5) return false;
	std::int32_t target = 0;
	const auto [end, ec] = std::from_chars(line.data(), line.data() + 5, target);
	// The number must fill the five characters: "11034 Spring" gives 11034, while "1103 Spring"
	// stops after four and is refused.
	if (ec != std::errc {} || end != line.data() + 5) return false;
	SpaTarget = target;
	return true;
}

void TRuvo_SpaForm::GotoClick()
{
	if (!PrepareTravel()) return;
	// The action is noted before the request goes out, so SendPending finds it when the server
	// answers.
	PendingAction = 1;
	QueueValue(kSpaAskKind, kSpaAskSub, 1);
}

void TRuvo_SpaForm::TeleportClick()
{
	// The checks wait for the confirmation, since the player's state can change while the question
	// is open.
	if (TravelRoomHost *h = TravelRooms()) h->Ask("Consumes 1 Point. Are you sure?", [this] { TeleportConfirmed(); }, [] {});
}

void TRuvo_SpaForm::TeleportConfirmed()
{
	if (!PrepareTravel()) return;
	// Without a route to this spa the one found last in this showing goes with the request;
	// Show starts each showing at 0.
	const std::vector<RoomRouteStep> steps = TravelRooms()->RouteSteps();
	for (std::size_t k = 0; k < steps.size(); ++k) {
		if (static_cast<std::int32_t>(steps[k].id) == SpaTarget) {
			// Route numbers count from 1: a match at the third step gives 3.
			RouteIndex = static_cast<std::int32_t>(k + 1);
			break;
		}
	}
	PendingAction = 2;
	const int index = TableIndexOfPage(Page);
	// This scene comes from the built-in table, SpaTarget from the name file. A page beyond the
	// table gives 0.
	SpaScene = index >= 1 && index <= 8 ? SpaScenes[static_cast<std::size_t>(index)] : 0;
	QueueValue(kSpaAskKind, kSpaAskSub, 1);
}

// Queues kind, sub-code and a two-byte value. A value outside 0 to 65535 is dropped without a
// notice, because it would not fit.
void TRuvo_SpaForm::QueueValue(std::uint8_t kind, std::uint8_t sub, std::int32_t value)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || value < 0 || value > 0xFFFF) return;
	h->QueueBody(base::ByteWriter().U8(kind).U8(sub).U16(static_cast<std::uint16_t>(value)).Take());
}

void TRuvo_SpaForm::SendPending()
{
	if (PendingAction == 1) QueueValue(kSpaRouteKind, kSpaWalkSub, SpaTarget);
	if (PendingAction == 2) QueueValue(kSpaRouteKind, kSpaTeleportSub, RouteIndex);
	// Cleared after sending, so a second answer from the server does not repeat the trip.
	PendingAction = 0;
}

void TRuvo_SpaForm::RevSpaStates(std::string_view payload)
{
	// Byte 0 is the sub-code and bytes 1 to 8 are the states, so their offsets equal the indexes
	// of States. A shorter payload changes nothing and opens no window.
	if (payload.size() < 9) return;
	for (std::size_t k = 1; k <= 8; ++k) States[k] = static_cast<std::uint8_t>(payload[k]);
	Show();
}

} // namespace orvel
