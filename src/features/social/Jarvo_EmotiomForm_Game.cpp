// The social window's game page: four buttons that ask the server for a game activity, and
// the player's places in the rankings (84/3) for the private-settings page.
#include <string>

#include "base/ByteReader.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "features/social/SocialWidgets.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

constexpr std::int32_t kGameButtonLevel = 10;
constexpr std::int32_t kNoPrivateRank = 0x7FFFFFFF, kLastPrivateRank = 1000;

// The request of each game button: kind and sub-code, sent with the parameter 0.
struct GameRequest {
	std::uint8_t kind, sub;
};
constexpr GameRequest kGameRequests[5] { {}, { 57, 11 }, { 106, 11 }, { 94, 18 }, { 106, 10 } };

} // namespace

void TJarvo_EmotiomForm::CreateGameTab()
{
	for (std::int32_t i = 1; i <= 4; ++i) {
		auto *b = Make<TJarvo_FixedButton>(this);
		b->Setup("btn_CMGame_" + std::to_string(i), 48, 90 + 100 * (i - 1), 247, 90, true, 0, 0, 247, 90);
		b->Tag = i;
		b->OnMouseUpTag = [this](std::int32_t tag) { GameButtonClick(tag); };
		b->Visible = false;
		GameButtons[static_cast<std::size_t>(i)] = b;
	}
}

void TJarvo_EmotiomForm::ShowGameButtons(bool shown)
{
	for (TJarvo_FixedButton *b : GameButtons)
		if (b != nullptr) b->Visible = shown;
}

void TJarvo_EmotiomForm::GameButtonClick(std::int32_t tag)
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr || tag < 1 || tag > 4) return;
	if (host->InTeam()) return host->Notice("Can't do in team", 1200);
	if (host->InBattle()) return host->Notice("Not available in battle", 1200);
	if (tag != 3) {
		if (host->PlayerCard().levelAttr < kGameButtonLevel) return host->Notice("Can't use until LV10", 2000);
		if (!host->OnlineTimeMet()) return host->Notice("Not enough time online", 2000);
	}
	const GameRequest &r = kGameRequests[tag];
	host->Send(r.kind, r.sub, 0);
}

void TJarvo_EmotiomForm::ReceivePrivateRanks(std::string_view Payload)
{
	// The rows fill from the first in category order; a body cut short ends at the first
	// category it cannot read, whose row has lost its picture already.
	std::int32_t rows = 0;
	for (std::int32_t i = 1; i <= 9; ++i) {
		TJarvo_panel *row = RankRows[static_cast<std::size_t>(i)];
		row->PicName.clear();
		row->PicIndex = -1;
		const std::size_t at = 1 + 4 * static_cast<std::size_t>(i - 1);
		if (Payload.size() < at + 4) return;
		const auto v = static_cast<std::int32_t>(base::LoadU32(base::AsBytes(Payload).data() + at));
		if (v == 0 || v == kNoPrivateRank || v > kLastPrivateRank) continue;
		++rows;
		social_widgets::SetPanelPicture(RankRows[static_cast<std::size_t>(rows)], "Btn_PrivateSet_" + std::to_string(i));
		RankValues[static_cast<std::size_t>(rows)] = v;
	}
}

} // namespace orvel
