// The item stall keeping window: opening, stopping and renaming the stall, the stall-name
// file, and the server's sale and supply messages.
#include <optional>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "base/DamagedSave.h"
#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/StallHost.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// Twelve bytes long, so the default title itself stays under the 15-byte limit that CheckRows and
// ChangeNameClick set.
constexpr std::string_view kDefaultStallTitle = "Private Shop";
// "Restocked onto the stall" (Big5).
constexpr std::string_view kRestockedText
    = "\xA6\xDB\xB0\xCA\xB8\xC9\xB3\x66\xA8\xEC\xB3\x63\xBD\xE6\xC5\x75\xA6\xEC\xA4\x57\xA4\x46";

void OpenNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

void SendItems(std::uint8_t sub)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(23, sub, 0);
}

// Guards what goes into and out of the title file as well as what is opened or renamed:
// LoadStallName, SaveStallName, OpenRefused and ChangeNameClick ask here.
bool NameAllowed(std::string_view text)
{
	const StallHost *h = StallHosts();
	return h->IsNameAllowed(text);
}

// Splits at '\n' and drops one '\r' before it. A line break at the end of the bytes adds no empty
// last line, so "a\r\nb\r\nc\r\n" gives three lines, while a blank line in the middle does count.
std::vector<std::string> FileLines(std::string_view bytes)
{
	std::vector<std::string> lines;
	std::size_t at = 0;
	while (at < bytes.size()) {
		std::size_t end = bytes.find('\n', at);
		if (end == std::string_view::npos) end = bytes.size();
		std::string line(bytes.substr(at, end - at));
		if (!line.empty() && line.back() == '\r') line.pop_back();
		lines.push_back(std::move(line));
		at = end + 1;
	}
	return lines;
}

// The last line gets its line break too; FileLines reads the result back as the same number of
// lines, which the check for three lines relies on.
std::string JoinLines(const std::vector<std::string> &lines)
{
	std::string text;
	for (const std::string &line : lines)
		text += line + "\r\n";
	return text;
}

// A stall name file that did not reach the disk.
void StallNameSaveFailed() { OpenNotice(kSaveFailedText, kSaveFailedMs); }

// The file's three lines; a missing or malformed file is rewritten with the defaults and
// answers nothing.
std::optional<std::vector<std::string>> StallNameLines(std::int32_t playerId)
{
	const std::string file = StallNameFile(playerId);
	if (const std::optional<std::string> bytes = platform::TryReadGameFile(file)) {
		std::vector<std::string> lines = FileLines(*bytes);
		if (lines.size() == 3) return lines;
		base::LogDamagedSave(file, std::to_string(lines.size()) + " of 3 lines: wrote the default names over it");
	}
	const std::string title(kDefaultStallTitle);
	// The write is handed over for later, so a failure is reported through the callback and not to
	// the caller.
	platform::SaveGameFileLater(file, JoinLines({ title, title, title }), StallNameSaveFailed);
	return std::nullopt;
}

// Without a player the id is 0, and the title file is then "User\VN0VenderName.txt".
std::int32_t OwnId() { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }

bool OnNoStallMap(std::uint16_t map) { return map == 12064 || map == 100 || (map >= 10065 && map <= 10067); }

} // namespace

std::string StallNameFile(std::int32_t playerId) { return "User\\VN" + std::to_string(playerId) + "VenderName.txt"; }

// Called for its side effect; the lines themselves are dropped.
void MendStallNameFile(std::int32_t playerId) { StallNameLines(playerId); }

std::string LoadStallTitle(std::int32_t playerId, int line)
{
	// The file is read before the line number is checked, so a call with a line outside 1..3 still
	// repairs a bad file and then answers empty.
	const auto lines = StallNameLines(playerId);
	if (!lines || line < 1 || line > 3) return {};
	return (*lines)[static_cast<std::size_t>(line - 1)];
}

void SaveStallTitle(std::int32_t playerId, int line, std::string_view title)
{
	// Reading all three lines first keeps the two other titles when one is replaced. If the file
	// had to be rewritten, the defaults stay and this title is not stored.
	auto lines = StallNameLines(playerId);
	if (!lines || line < 1 || line > 3) return;
	(*lines)[static_cast<std::size_t>(line - 1)] = std::string(title);
	platform::SaveGameFileLater(StallNameFile(playerId), JoinLines(*lines), StallNameSaveFailed);
}

void TZello_ItemStallForm::LoadStallName()
{
	const std::string title = LoadStallTitle(OwnId(), 1);
	if (!title.empty() && NameAllowed(title)) NameEditor->SetText(title);
}

void TZello_ItemStallForm::SaveStallName()
{
	if (NameAllowed(NameEditor->Text))
		SaveStallTitle(OwnId(), 1, NameEditor->Text);
	else
		StallNameLines(OwnId()); // a malformed file is still put right
}

// Puts the form back to an unopened stall: default title, empty rows, sign 1, no takings.
// CloseClick uses it for a stall that is not open, and OpenStallClick when a vending row holds
// goods that may not be sold.
void TZello_ItemStallForm::ResetStall()
{
	NameEditor->SetText(kDefaultStallTitle);
	for (int row = 1; row <= 5; ++row) {
		const auto r = static_cast<std::size_t>(row);
		// Rows emptied here give their bag slots back, so no cell stays locked.
		Release(VendingImages[r]->Slot, kVendingLock);
		// Both releases need the slot number still held by the row, so they come before the calls
		// that empty it.
		Release(SupplyImages[r]->Slot, kSupplyLock);
		VendingPrices[r]->SetText("0");
		VendingPrices[r]->ReadOnly = false;
		VendingImages[r]->Clear();
		VendingBulkButtons[r]->PicIndex = UiPicIndex("btn_buysame_1");
		VendingBulk[r] = 0;
		VendingPieceFaces[r]->Visible = true;
		VendingWholeFaces[r]->Visible = false;
		// Mode 0 is not one of the two modes that are sent; Records turns it into 1 when the stall
		// opens.
		VendingModes[r] = 0;
		ClearSupplyRow(row);
	}
	Sign = 1;
	VendingRecords.clear();
	Takings = 0;
}

// Goods on either side count, so a stall with supply goods alone passes and OpenStallClick then
// moves them onto the vending rows. A missing bag item, an unreadable price or a stall without
// goods refuses silently; the other failures show a notice.
bool TZello_ItemStallForm::CheckRows()
{
	const TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr) return false;
	int goods = 0;
	for (const bool supply : { false, true }) {
		for (std::size_t r = 1; r <= 5; ++r) {
			const TZello_SelectImage &image = *(supply ? SupplyImages : VendingImages)[r];
			if (image.ItemId == 0) continue;
			// The row only remembers a slot number, so the bag is asked again whether goods are
			// still there.
			if (image.Slot < 1 || image.Slot > 50 || lists->Bag(image.Slot).Count == 0) return false;
			const std::optional<std::int64_t> price = DecimalOf((supply ? SupplyPrices : VendingPrices)[r]->Text);
			if (!price) return false;
			if (*price == 0) return OpenNotice("Price can't be zero", 1200), false;
			if (*price < 0) return OpenNotice("Price can't be less zero", 1200), false;
			++goods;
		}
	}
	if (goods == 0) return false;
	if (NameEditor->Text.empty()) return OpenNotice("Enter a name", 1200), false;
	// The length is counted in bytes: 14 pass, 15 are refused.
	if (NameEditor->Text.size() >= 15) return OpenNotice("Name is too long", 1200), false;
	return true;
}

// True means the stall may not open. The checks run in order and the first that holds ends the
// call, so the player sees one notice at most. The castle check shows none from here.
bool TZello_ItemStallForm::OpenRefused()
{
	const StoreWindowHost *s = StoreHost();
	if (Player == nullptr) return true;
	const std::uint16_t map = Player->MapNo;
	if ((s->SceneFlags(map) & 2) != 0) return OpenNotice("Can't use stall", 2000), true;
	if (OnNoStallMap(map)) return OpenNotice("Can't sell here", 2000), true;
	if (StoreHost()->CastleRefusesStall()) return true;
	const StallBlockers b = StallHosts()->Blockers();
	if (b.Bath) return OpenNotice("Can't craft in bath", 2000), true;
	if (b.RemoteControl) return OpenNotice("Can't perform during remote control", 2000), true;
	if (b.Fishing) return OpenNotice("Fishing. Can't use", 2000), true;
	if (b.Busy) return OpenNotice("Can't set stall now", 2000), true;
	if (b.Blocked) return OpenNotice("Can't set a stall ", 2000), true;
	if (b.Refused) return OpenNotice("Can't use stall", 2000), true;
	// The item, pet and utensil stalls exclude each other.
	if (Player->ItemStallOpen != 0 || Player->PetStallOpen != 0 || Player->UtensilStallOpen != 0)
		return OpenNotice("Can't set two stalls at once", 2000), true;
	if (b.Riding) return OpenNotice("Cant do while riding", 2000), true;
	if (b.VehicleOut) return OpenNotice("Collect vehicle before set stall", 2000), true;
	if (NameEditor->Text.empty()) return OpenNotice("Enter a name", 1200), true;
	if (!NameAllowed(NameEditor->Text)) return OpenNotice("Don't swear!", 2000), true;
	return false;
}

// Builds the message entries of one side and also tidies the form: an unset mode becomes 1, and
// the price editor is rewritten with the number that was sent. Text that is not a number becomes 0
// in both places.
std::vector<net::StallItemEntry> TZello_ItemStallForm::Records(bool supply)
{
	std::vector<net::StallItemEntry> records;
	for (std::size_t r = 1; r <= 5; ++r) {
		const TZello_SelectImage &image = *(supply ? SupplyImages : VendingImages)[r];
		if (image.ItemId == 0 || image.Slot == 0) continue;
		std::int32_t &mode = (supply ? SupplyModes : VendingModes)[r];
		if (mode != 1 && mode != 2) mode = 1;
		TJarvo_Editor &price = *(supply ? SupplyPrices : VendingPrices)[r];
		const std::int64_t value = DecimalOf(price.Text).value_or(0);
		records.push_back({ static_cast<std::uint8_t>(image.Slot), static_cast<std::int32_t>(value),
		    static_cast<std::uint8_t>(mode), static_cast<std::uint8_t>((supply ? SupplyBulk : VendingBulk)[r] != 0 ? 1 : 0) });
		price.SetText(std::to_string(value));
	}
	return records;
}

// Order matters here: refusals first, then the row checks, the sale rules, the restocking, and
// last the records and messages. The records are built from the rows, so goods moved by the
// restocking must already be in place.
void TZello_ItemStallForm::OpenStallClick()
{
	if (OpenRefused()) return;
	VendingRecords.clear();
	if (!CheckRows()) return;
	const TFItem *items = ItemWindows().Items;
	for (std::size_t r = 1; r <= 5 && items != nullptr; ++r) {
		const TZello_SelectImage &image = *VendingImages[r];
		// Item 34194 skips the sale rules below. For the others one forged, socketed, restyled or
		// unsaleable piece resets the whole stall, not just its row.
		if (image.ItemId == 0 || image.ItemId == 34194) continue;
		const auto id = static_cast<std::uint16_t>(image.ItemId);
		if (items->StallSaleRule(id) == 1 || image.ForgeLevel != 0 || image.SocketItemId != 0
		    || (image.ModelItemId != 0 && image.ModelItemId != id))
			return ResetStall();
	}
	int filled = 0;
	// Empty vending rows are filled from the supply. With goods on vending rows 1 and 3 and supply
	// rows 2 and 4, row 2 takes supply 2, row 4 takes supply 4, row 5 finds nothing, and filled
	// ends at 4.
	for (int row = 1; row <= 5 && filled < 5; ++row) {
		const TZello_SelectImage &image = *VendingImages[static_cast<std::size_t>(row)];
		if (image.ItemId != 0 && image.Slot != 0)
			++filled;
		else if (image.ItemId == 0)
			RestockFromSupply(row, filled);
	}
	// The records are stored in the member before the send, since the send call itself passes only
	// the message numbers.
	VendingRecords = Records(false);
	SendItems(30);
	SupplyRecords.clear();
	// Without the supply furniture 23/28 goes out and the supply rows are not sent. With it, 23/29
	// follows only if goods remain on supply rows after the restocking.
	if (!SupplyFurniture()) {
		SendItems(28);
	} else {
		SupplyRecords = Records(true);
		if (!SupplyRecords.empty()) SendItems(29);
	}
	OpenButton->Visible = false;
	StopButton->Visible = true;
	for (std::size_t r = 1; r <= 5; ++r) {
		VendingWholeFaces[r]->Visible = VendingPieceFaces[r]->Visible = false;
		SupplyWholeFaces[r]->Visible = SupplyPieceFaces[r]->Visible = false;
		VendingPrices[r]->ReadOnly = SupplyPrices[r]->ReadOnly = true;
		// Goods restocked from the supply rows still carry the supply lock.
		for (const TZello_SelectImage *image : { VendingImages[r], SupplyImages[r] })
			if (image->ItemId != 0 && image->Slot >= 1 && image->Slot <= 50 && ItemWindows().Lists != nullptr)
				ItemWindows().Lists->SlotState(image->Slot).LockCode = 0;
	}
	if (Player != nullptr) {
		// From here the player's title equals the editor's text, which CloseClick compares to find
		// a name not yet applied.
		Player->StallTitle = NameEditor->Text;
		Player->StallSign = Sign;
	}
	SaveStallName();
}

// Moves the first usable supply row onto the given vending row and adds one to filled. The caller
// makes sure that the vending row is empty. If no supply row has goods, nothing changes.
void TZello_ItemStallForm::RestockFromSupply(int row, int &filled)
{
	const ItemWindowContext &w = ItemWindows();
	if (w.Lists == nullptr || row < 1 || row > 5) return;
	for (int j = 1; j <= 5; ++j) {
		const auto s = static_cast<std::size_t>(j);
		const TZello_SelectImage &supply = *SupplyImages[s];
		if (supply.ItemId == 0 || supply.Slot < 1 || supply.Slot > 50) continue;
		const TThing &thing = w.Lists->Bag(supply.Slot);
		// The goods have left the bag since they were put on the row, so the stale row is cleared
		// and the search goes on.
		if (thing.ItemId == 0 || thing.Count == 0) {
			ClearSupplyRow(j);
			continue;
		}
		const auto r = static_cast<std::size_t>(row);
		FillRow(false, row, thing, supply.Slot);
		// Price, bulk flag and mode are copied while the supply row still has them; ClearSupplyRow
		// comes after.
		VendingPrices[r]->SetText(SupplyPrices[s]->Text);
		VendingBulk[r] = SupplyBulk[s];
		VendingModes[r] = SupplyModes[s];
		VendingWholeFaces[r]->Visible = VendingPieceFaces[r]->Visible = false;
		ShowModeFace(false, row);
		++filled;
		ClearSupplyRow(j);
		OpenNotice(CutBig5(thing.GetName(w.Items) + std::string(kRestockedText), 36), 2000);
		return;
	}
}

void TZello_ItemStallForm::StopStallClick()
{
	if (!StallOpen()) return;
	SendItems(31);
	Player->CardOnStall = 0;
	Hide();
	CardPrice = 0;
	Card = {};
	// The editor's text becomes the title even if it was not applied with ChangeNameClick before.
	Player->StallTitle = NameEditor->Text;
	Player->StallSign = Sign;
}

// There are three ways out. A stall that is not open is reset and hidden, an open one with its
// name applied is just hidden and goes on selling, and an open one with a changed name asks first.
void TZello_ItemStallForm::CloseClick()
{
	if (!StallOpen()) {
		// The sweep covers the whole bag, so a stall lock that no row points to any more is lifted
		// too. Locks with other codes stay.
		if (TPlayerItems *lists = ItemWindows().Lists)
			for (int slot = 1; slot <= 50; ++slot)
				if (std::uint8_t &lock = lists->SlotState(slot).LockCode; lock == kVendingLock || lock == kSupplyLock)
					lock = 0;
		ResetStall();
	} else if (NameEditor->Text != Player->StallTitle) {
		if (ItemWindowHost *h = ItemWindows().Host)
			h->Ask("You haven't applied new shop name. Keep an old one?", [this] { Hide(); }, [] { });
		return;
	}
	Hide();
}

void TZello_ItemStallForm::ChangeNameClick()
{
	const std::string &text = NameEditor->Text;
	if (text.empty()) return OpenNotice("Enter a name", 1200);
	if (text.size() >= 15) return OpenNotice("Name is too long", 1200);
	if (!NameAllowed(text)) return OpenNotice("Don't swear!", 2000);
	// An unchanged name sends nothing and does not touch the file.
	if (Player == nullptr || text == Player->StallTitle) return;
	Player->StallTitle = text;
	SendItems(57);
	SaveStallName();
}

// Result 1 is a sale and carries the bag slot in byte 10, which is read for that result alone.
// Result 2 ends the card listing. The gold is added to the takings whatever the result.
void TZello_ItemStallForm::RevSold(net::BodyReader &body)
{
	const std::uint8_t result = body.U8(2);
	const std::uint16_t item = body.U16(3);
	const std::uint8_t count = body.U8(5);
	const std::int32_t gold = body.I32(6);
	const std::uint8_t slot = result == 1 ? body.U8(10) : 0;
	const ItemWindowContext &w = ItemWindows();
	std::string text;
	if (result == 1) {
		const std::string name = w.Items != nullptr ? w.Items->GetItemName(item) : std::string {};
		text = "Sold" + name + std::to_string(count) + "pcs ";
	} else if (result == 2) {
		text = "Sell Tembra Dorrin";
		CardPrice = 0;
		Card = {};
		if (Player != nullptr) Player->CardOnStall = 0;
	}
	StoreHost()->ChatLine(text, OwnId(), 10);
	// A row is emptied only when its bag slot has run out, so a partly sold stack stays on the
	// stall. This reads the bag's current count, not the count in the message.
	if (result == 1 && slot >= 1 && slot <= 50 && w.Lists != nullptr && w.Lists->Bag(slot).Count == 0) {
		for (int r = 1; r <= 5; ++r)
			if (VendingImages[static_cast<std::size_t>(r)]->Slot == slot) {
				EmptyRow(false, r);
				w.Lists->SlotState(slot).LockCode = 0;
			}
	}
	Takings += gold;
}

void TZello_ItemStallForm::RevSupplyAccepted(net::BodyReader &body)
{
	TPlayerItems *lists = ItemWindows().Lists;
	// Entries are five bytes from offset 2, a slot and a four-byte price: a body of length 12 has
	// them at 2 and 7. A slot outside 1..50 ends the reading, and prices already set stay.
	for (std::size_t at = 2; at < body.Length(); at += 5) {
		const std::uint8_t slot = body.U8(at);
		const std::int32_t price = body.I32(at + 1);
		if (slot < 1 || slot > 50) return;
		if (lists != nullptr) lists->Bag(slot).SetItemStallPrice(price);
	}
}

void TZello_ItemStallForm::RevSupplyCleared()
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists != nullptr)
		for (int slot = 1; slot <= 50; ++slot)
			lists->Bag(slot).ClearItemStallPrice();
	for (int r = 1; r <= 5; ++r) {
		// The lock is lifted while the row still knows its slot.
		Release(SupplyImages[static_cast<std::size_t>(r)]->Slot, kSupplyLock);
		ClearSupplyRow(r);
	}
}

// Goods move from supply to vending while the stall is open. Byte 2 is the count and entries of
// three bytes follow, slot, mode and bulk flag; the second one starts at byte 6.
void TZello_ItemStallForm::RevRestocked(net::BodyReader &body)
{
	const ItemWindowContext &w = ItemWindows();
	if (w.Lists == nullptr) return;
	const std::uint8_t n = body.U8(2);
	for (std::size_t k = 0; k < n; ++k) {
		const std::uint8_t slot = body.U8(3 + 3 * k);
		const std::uint8_t mode = body.U8(4 + 3 * k);
		const bool bulk = body.U8(5 + 3 * k) != 0;
		if (slot < 1 || slot > 50) return;
		TThing &thing = w.Lists->Bag(slot);
		// Goods without the supply mark are passed over, and the next entry is still read.
		if (thing.ItemStallMark != 1) continue;
		for (int r = 1; r <= 5; ++r)
			if (SupplyImages[static_cast<std::size_t>(r)]->Slot == slot) {
				ClearSupplyRow(r);
				break;
			}
		// Mark and price are carried over before ClearItemStallPrice takes the supply values away.
		thing.StallMark = thing.ItemStallMark;
		thing.StallPrice = thing.ItemStallPrice;
		thing.ClearItemStallPrice();
		for (int row = 1; row <= 5; ++row) {
			const auto r = static_cast<std::size_t>(row);
			// The first row with neither slot nor item is taken. If all five are in use, the goods
			// keep their stall price but get no row.
			if (VendingImages[r]->Slot != 0 || VendingImages[r]->ItemId != 0) continue;
			FillRow(false, row, thing, slot);
			VendingPrices[r]->SetText(std::to_string(thing.StallPrice));
			VendingModes[r] = mode;
			VendingBulk[r] = bulk ? 1 : 0;
			OpenNotice(CutBig5(thing.GetName(w.Items) + std::string(kRestockedText), 36), 2000);
			break;
		}
	}
}

} // namespace orvel
