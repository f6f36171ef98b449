/*
 * Turns a key press into opening or closing a table window, and lists the shown tables as text.
 * Both work on the windows' global pointers, so a window that has not been created is passed over.
 */
#include "minigames/tables/TableHotKeys.h"

#include "minigames/tables/Vantu_Lotto.h"
#include "minigames/tables/Vantu_ShiBaDou.h"
#include "minigames/tables/ZMChess.h"
#include "minigames/tables/Zello_SGame_BiDaXiao.h"

namespace orvel {

namespace {

constexpr std::int32_t kLowStake = 100, kHighStake = 1000;

template <class W, class Open> bool ToggleTable(W *window, Open open)
{
	// False tells the caller that the key did nothing.
	if (window == nullptr) return false;
	if (window->Visible)
		window->Hide();
	else
		open(*window);
	return true;
}

} // namespace

bool TableGameHotKey(std::uint16_t key, platform::ShiftState shift)
{
	// The comparison is exact: one more modifier held down and the key is not taken.
	if (shift != (platform::ssCtrl | platform::ssShift)) return false;
	switch (key) {
	case 'U':
		return ToggleTable(BackGround, [](TZello_BackGround &w) { w.Open(); });
	case 'D':
		return ToggleTable(ShiBaDoMain, [](TShiBaDoMain &w) { w.Show(); });
	case 'R':
		return ToggleTable(LottoMain, [](TLottoMain &w) { w.Show(); });
	case 'W':
		return ToggleTable(LottoMachineMain, [](TLottoMachineMain &w) { w.Show(); });
	case 'Z':
		return ToggleTable(ZMChessBackGrd, [](TZello_ZMChessBackGrd &w) { w.Open(kLowStake); });
	case 'X':
		// Z and X share one window, so either key closes an open board. To go from a stake of 100
		// to 1000, X is pressed twice: once to close, once to open.
		return ToggleTable(ZMChessBackGrd, [](TZello_ZMChessBackGrd &w) { w.Open(kHighStake); });
	default:
		return false;
	}
}

std::string DescribeTableGames()
{
	std::string out;
	const auto add = [&out](const auto *window) {
		if (window != nullptr && window->Visible) out += window->Describe() + "\n";
	};
	add(BackGround);
	add(ShiBaDoMain);
	add(LottoMain);
	add(LottoMachineMain);
	add(ZMChessBackGrd);
	add(ZMChessResult);
	// The waiting window is described by its shown text, so it does not fit the helper above.
	if (ZMChessWait != nullptr && ZMChessWait->Visible) out += "zmchess-wait " + ZMChessWait->ShownText() + "\n";
	return out;
}

} // namespace orvel
