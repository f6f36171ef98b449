// The telescope view.
#include "minigames/Wenki_Telescope.h"

#include "minigames/TSportManage.h"

namespace orvel {

namespace {

constexpr std::string_view kScopeExplain = "Fivra_GameExplain";

} // namespace

std::string TWenki_Telescope::PictureName(std::uint16_t PicNumber, std::uint16_t APicKind)
{
	const std::string number = std::to_string(PicNumber);
	switch (APicKind) {
	case 0:
	case 1:
		return "bgp" + number;
	case 2:
		return "JRole" + number;
	case 3:
		return number;
	default:
		return "ScopeSky";
	}
}

TWenki_Telescope::TWenki_Telescope(std::uint16_t PicNumber, std::uint16_t APicKind)
    : PicKind(APicKind)
    , host_(*SportHostOf())
{
	ViewPic = SportFindJpgPicOrFile(host_, PictureName(PicNumber, APicKind));
	CoverPic = SportFindPic(host_, "ScopeCover");
	host_.PrepareExplainWindow(kGame);
	Active = true;
}

void TWenki_Telescope::Draw()
{
	if (!Active) return;
	host_.DrawJpgPic(ViewPic, -32, -40);
	// The mask's point (1060, 990) lies under the pointer. The picture cache draws into the
	// surface's own back buffer, so the keyed copy of that buffer onto the surface is a no-op.
	host_.DrawPic(CoverPic, host_.PointerX() - 1060, host_.PointerY() - 990);
	if (!host_.WindowVisible(kScopeExplain)) host_.ShowWindow(kScopeExplain);
}

void TWenki_Telescope::Quit()
{
	if (!Active) return;
	Active = false;
	host_.HideWindow(kScopeExplain);
	if (SportManage != nullptr) SportManage->SendResult(0);
}

void RegisterTelescopeGame(SportRegistry &games)
{
	SportRow row;
	row.endHidesStart = row.endHidesExplain = false;
	row.create = [](const SportStart &s) { return std::make_unique<TWenki_Telescope>(s.W1, s.W2); };
	// The view starts without the start window, whose buttons do nothing for it.
	row.startWindowHidden = true;
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 720, 520 };
	row.exit = [](TBaseSport &g) { static_cast<TWenki_Telescope &>(g).Quit(); };
	row.draw = SportCall(&TWenki_Telescope::Draw);
	row.describe = [](const TBaseSport &g) {
		const auto &t = static_cast<const TWenki_Telescope &>(g);
		return std::string(t.Active ? "viewing" : "closed") + " kind " + std::to_string(t.PicKind);
	};
	games.Register(TWenki_Telescope::kGame, std::move(row));
}

} // namespace orvel
