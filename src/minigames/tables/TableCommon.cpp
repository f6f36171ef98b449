/*
 * Gives the table windows short calls that fetch the minigame or server host anew each time and
 * pass the request on. The hosts are used without a test, so they must be in place before the
 * first call. Pictures go through the user interface's index first and reach the minigame host
 * only when that has none.
 */
#include "minigames/tables/TableCommon.h"

#include "minigames/ServerGameHost.h"
#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/UiServices.h"

namespace orvel::tables {

namespace {

constexpr std::uint8_t kTableLeaveKind = 57, kTableLeaveSub = 1;

} // namespace

std::int32_t TablePic(std::string_view name)
{
	std::int32_t index = UiPicIndex(name);
	if (index < 0)
		index = SportFindArchivePic(*SportHostOf(), name);
	return index;
}

TJarvo_FixedButton *TableButton(
    TJarvo_GrBasic &parent, std::string_view pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *button = new TJarvo_FixedButton(&parent);
	// The index is dropped on purpose: the call is there to get the picture loaded before Setup is
	// given its name.
	if (!pic.empty()) TablePic(pic);
	button->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	button->PixelHitTest = false;
	return button;
}

void TableNotice(std::string_view text, std::int32_t ms)
{
	SportHostOf()->Notice(text, ms);
}

void TableSend(std::uint8_t kind, std::uint8_t sub, std::int32_t param)
{
	SportHostOf()->Send(kind, sub, param);
}

void TableSound(std::string_view file)
{
	SportHostOf()->PlaySound(file);
}

double TableNow()
{
	const SportHost *host = SportHostOf();
	return host->Now();
}

int TableRandom(int n)
{
	SportHost *host = SportHostOf();
	return host->Random(n);
}

std::int32_t TablePlayerGold()
{
	const ServerGameHost *host = ServerGameHostOf();
	return host->PlayerGold();
}

void SendWindowToBack(TJarvo_Component &window)
{
	TJarvo_UIHandler *handler = window.Handler;
	// Index 0 is the front of the list. A window already there is left alone, so calling this on
	// every draw reorders nothing.
	if (handler != nullptr && !handler->Windows.empty() && handler->Windows.front() != &window)
		handler->SetWindowIndex(&window, 0);
}

void TableSendLeave() { TableSend(kTableLeaveKind, kTableLeaveSub); }

} // namespace orvel::tables
