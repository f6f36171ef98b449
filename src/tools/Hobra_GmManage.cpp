// The game-master results of kind 199 and the reply-mail table.
#include "tools/Hobra_GmManage.h"

#include <utility>

#include "net/BodyReader.h"
#include "tools/Brelo_Question.h"
#include "tools/GmLines.h"
#include "tools/Hobra_GmForm.h"
#include "tools/ToolsHost.h"
#include "tools/ToolsText.h"

namespace orvel {

// Takes in the kind 199 results: it keeps the table of replies waiting for players and writes
// letters, online players and channel lines into the grids of GmForm. A reply enters through
// StoreMail, goes out in SendMailsTo when a body names its player, and stays in the table until
// ReleaseMail finds its mail id and player id together. The methods that fill grids do nothing
// while GmForm is null, and the chat methods go straight to the tools host.
TGmManage *GmManage = nullptr;
TBrelo_GMForm *GMTargets = nullptr;

namespace {

// The online list's header row.
void GmOnlineHeader(platform::FormStringGrid &grid)
{
	grid.SetCell(0, 0, "玩家ID");
	grid.SetCell(1, 0, "玩家名稱");
	grid.SetCell(2, 0, "所在場景");
}

struct GmOnlineEntry {
	std::string name;
	std::int32_t id = 0;
	std::uint16_t map = 0;
};

// One entry of the online list (name, id, map), wholly present or not at all.
bool GmReadOnlineEntry(net::BodyReader &body, GmOnlineEntry &entry)
{
	// The name is read first, as it has no fixed length; the 6 bytes after it are the id (4) and
	// the map (2). On false the entry may already hold a name, so callers drop it.
	if (!GmReadName(body, entry.name) || body.Remaining() < 6) return false;
	entry.id = body.ReadI32();
	entry.map = body.ReadU16();
	return true;
}

void GmPutOnlineRow(platform::FormStringGrid &grid, int row, const GmOnlineEntry &entry)
{
	grid.SetCell(0, row, std::to_string(entry.id));
	grid.SetCell(1, row, ToolsShown(entry.name));
	grid.SetCell(2, row, std::to_string(entry.map));
}

// Channel 4 and any number without a case give an empty name; AddChannelLine still shows the line,
// without a label.
std::string GmChannelName(std::uint8_t channel)
{
	switch (channel) {
	case 1:
		return "全頻";
	case 2:
		return "輕頻";
	case 3:
		return "密頻";
	case 5:
		return "隊頻";
	case 6:
		return "組頻";
	case 7:
		return "盟頻";
	default:
		return {};
	}
}

} // namespace

std::string DescribeGmTools()
{
	if (GmManage == nullptr) return {};
	int waiting = 0;
	for (const MailRd &mail : GmManage->Mails)
		waiting += mail.Id != 0 ? 1 : 0;
	return "gm-mails " + std::to_string(waiting) + " current " + std::to_string(GmManage->CurrentMail)
	    + " question-mode " + std::to_string(PlayerQuestionMode) + "\n";
}

// Gives the lowest free index, so with 1 and 3 taken the next is 2. Index 0 is left out of the
// search and means that the table is full.
std::uint16_t TGmManage::FindFreeMail() const
{
	for (std::uint16_t index = 1; index <= kGmLastMail; ++index)
		if (Mails[index].Id == 0) return index;
	return 0;
}

std::uint16_t TGmManage::StoreMail(std::int32_t playerId, std::string text, double time)
{
	// A full table gives entry 0, whose Id 0 keeps it free: that reply is never sent.
	const std::uint16_t index = FindFreeMail();
	// An entry's Id is its own index, so entry 5 gets Id 5, and an Id other than 0 is what marks
	// an entry as taken.
	Mails[index] = MailRd { index, playerId, std::move(text), time };
	return index;
}

// Sends every waiting reply of one player, in index order. The entries are not freed here, so a
// repeated call sends them again until each is released.
void TGmManage::SendMailsTo(net::BodyReader &body)
{
	const std::int32_t playerId = body.I32(2);
	ToolsHost *host = Tools();
	for (std::uint16_t index = 1; index <= kGmLastMail; ++index) {
		if (Mails[index].Id == 0 || Mails[index].PlayerId != playerId) continue;
		// Set before each send, since Send is given only the codes 199 and 3 and not which reply
		// is meant.
		CurrentMail = Mails[index].Id;
		host->Send(199, 3);
	}
}

void TGmManage::ReleaseMail(net::BodyReader &body)
{
	const std::int32_t playerId = body.I32(2);
	const std::uint16_t mailId = body.U16(6);
	for (std::uint16_t index = 1; index <= kGmLastMail; ++index) {
		if (Mails[index].Id == mailId && Mails[index].PlayerId == playerId) {
			// The reset brings Id back to 0, so FindFreeMail can give this entry out again.
			Mails[index] = MailRd {};
			return;
		}
	}
}

// The body holds the player id at byte 2, an 8-byte time at 6 and the text from 14 to the end.
void TGmManage::AddPlayerLetter(net::BodyReader &body)
{
	if (GmForm == nullptr) return;
	const std::int32_t playerId = body.I32(2);
	const double sentAt = body.F64(6);
	const std::string text = ToolsShown(body.TextToEnd(14));
	platform::FormStringGrid &grid = GmForm->Grid("StringGrid5");
	// The old row count is the index of the new row: with only row 0 present, the first letter
	// goes to row 1, where StringGrid5Click starts accepting clicks.
	const int row = grid.RowCount();
	grid.SetRowCount(row + 1);
	grid.SetCell(0, row, std::to_string(playerId));
	grid.SetCell(1, row, ToolsDateTimeText(sentAt));
	grid.SetCell(2, row, text);
}

void TGmManage::ShowGmChannelChat(net::BodyReader &body)
{
	const std::int32_t speaker = body.I32(2);
	body.Seek(6);
	std::string name;
	if (!GmReadName(body, name)) return; // a name cut short: no chat line
	// The name is read only to find where the text begins; the chat line is given the speaker's
	// id.
	Tools()->ChatLine(speaker, body.TextToEnd(body.Position()), 4);
}

void TGmManage::ShowGmWhisper(net::BodyReader &body)
{
	Tools()->ChatLine(body.I32(2), body.TextToEnd(6), 3);
}

void TGmManage::ShowGmWorldChat(net::BodyReader &body)
{
	Tools()->ChatLine(body.I32(2), body.TextToEnd(6), 1);
}

void TGmManage::ShowOnlineList(net::BodyReader &body)
{
	if (GmForm == nullptr) return;
	const std::int32_t count = body.I32(2);
	body.Seek(6);
	// The whole list is read before the grid changes, so no row is left half filled.
	std::vector<GmOnlineEntry> entries;
	// The count is only an upper limit. Reading stops at the first incomplete entry and keeps
	// those before it, and a count of 0 or less leaves just the header.
	for (std::int32_t i = 0; i < count; ++i) {
		GmOnlineEntry entry;
		if (!GmReadOnlineEntry(body, entry)) break;
		entries.push_back(std::move(entry));
	}
	platform::FormStringGrid &grid = GmForm->Grid("StringGrid3");
	// One row more than the entries, for the header; rows of a longer earlier list are dropped.
	grid.SetRowCount(static_cast<int>(entries.size()) + 1);
	GmOnlineHeader(grid);
	for (std::size_t i = 0; i < entries.size(); ++i)
		GmPutOnlineRow(grid, static_cast<int>(i) + 1, entries[i]);
}

void TGmManage::AddOnlinePlayer(net::BodyReader &body)
{
	if (GmForm == nullptr) return;
	body.Seek(2);
	GmOnlineEntry entry;
	if (!GmReadOnlineEntry(body, entry)) return;
	platform::FormStringGrid &grid = GmForm->Grid("StringGrid3");
	const int row = grid.RowCount();
	grid.SetRowCount(row + 1);
	// Written again on each addition, because a player can be added before a whole list has ever
	// filled row 0.
	GmOnlineHeader(grid);
	GmPutOnlineRow(grid, row, entry);
}

void TGmManage::RemoveOnlinePlayer(net::BodyReader &body)
{
	if (GmForm == nullptr) return;
	// The cells hold ids as decimal text, so the id is converted once and compared as text.
	const std::string id = std::to_string(body.I32(2));
	platform::FormStringGrid &grid = GmForm->Grid("StringGrid3");
	for (int row = 1; row < grid.RowCount(); ++row) {
		if (grid.Cell(0, row) != id) continue;
		// Closes the gap by copying each lower row up by one. With A, B, C and A removed, this
		// gives B, C, C, and cutting the last row leaves B, C.
		for (int below = row; below + 1 < grid.RowCount(); ++below)
			for (int col = 0; col < 3; ++col)
				grid.SetCell(col, below, grid.Cell(col, below + 1));
		grid.SetRowCount(grid.RowCount() - 1);
	}
}

// Shows one line in two places: as a new row in StringGrid4 and as a line of text in Memo7.
void TGmManage::AddChannelLine(net::BodyReader &body)
{
	if (GmForm == nullptr) return;
	const std::uint8_t channel = body.U8(2);
	const std::int32_t speaker = body.I32(3);
	const std::string text = ToolsShown(body.TextToEnd(7));
	const std::string name = GmChannelName(channel);
	platform::FormStringGrid &grid = GmForm->Grid("StringGrid4");
	const int row = grid.RowCount();
	grid.SetRowCount(row + 1);
	grid.SetCell(0, row, name);
	grid.SetCell(1, row, std::to_string(speaker));
	grid.SetCell(2, row, text);
	GmForm->AddLine("Memo7", name + "：" + std::to_string(speaker) + "  " + text);
}

void TGmManage::AddAnnouncementLine(net::BodyReader &body)
{
	if (GmForm == nullptr) return;
	// The announcement takes the last row, so it replaces the latest channel line.
	platform::FormStringGrid &grid = GmForm->Grid("StringGrid4");
	// Only the grid is changed, so the channel line replaced here can still be read in Memo7.
	const int row = grid.RowCount() - 1;
	grid.SetCell(0, row, "(Announce):");
	grid.SetCell(1, row, "");
	grid.SetCell(2, row, ToolsShown(body.TextToEnd(2)));
}

} // namespace orvel
