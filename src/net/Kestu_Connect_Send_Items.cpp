// Item messages of the inventory, item bags, equipment, tactics bag, hot keys,
// the ground and the work items (kind 23; server protocol), and the kind-23
// entry that hands each sub-code to its family.
#include "net/Kestu_Connect_Send_Items.h"

#include <array>

#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "net/SendFields.h"
#include "net/SendRandom.h"

namespace orvel::net {

namespace {

// Turns item actions into kind-23 messages and queues them. SendItem passes a sub-code along a
// chain of family handlers until one claims it; the inventory and equipment handlers are defined
// here. A handler takes its fields from the item state behind Source, or from param, hands them to
// an encoder and queues the returned bytes. The encoders read no client state, so body layout and
// field collection can change apart. Equipment bodies are driven by a table of rows, while the
// other bodies have their field order written out in code.
constexpr std::uint8_t kItemsLastSlot = 50;

// None must stay the first enumerator: rows with fewer than three fields leave the rest
// value-initialized, and that zero value has to mean "write nothing".
enum class EquipField : std::uint8_t { None, Slot, Position, Battle, BagCell, BagTarget };

// One row of the equipment pairs: the fields after the optional owner byte.
struct EquipRow {
	// One row drives both directions of the work: SendItemEquipment uses it to claim the sub-code
	// and pick the state call, EncodeEquipment to lay out the body.
	ItemSub sub;
	bool partner;
	std::array<EquipField, 3> fields;
	bool tacticsBag = false; // its bag cell is cleared after the call (and the target after a take-out)
};

using EF = EquipField;
// Field order within a row is the byte order on the wire. The array size must match the number of
// rows, because a shorter list still compiles and leaves rows with sub-code 0 and no fields.
constexpr std::array<EquipRow, 20> kItemsEquipRows { {
	{ ItemSub::Equip, false, { EF::Slot } },
	{ ItemSub::PartnerEquip, true, { EF::Slot } },
	{ ItemSub::TakeOff, false, { EF::Position, EF::Slot, EF::Battle } },
	{ ItemSub::PartnerTakeOff, true, { EF::Position, EF::Slot, EF::Battle } },
	{ ItemSub::DropEquip, false, { EF::Position } },
	{ ItemSub::PartnerDropEquip, true, { EF::Position } },
	{ ItemSub::DestroyEquip, false, { EF::Position } },
	{ ItemSub::PartnerDestroyEquip, true, { EF::Position } },
	{ ItemSub::RobotEquip, false, { EF::Slot } },
	{ ItemSub::PartnerRobotEquip, true, { EF::Slot } },
	{ ItemSub::RobotTakeOff, false, { EF::Position, EF::Slot } },
	{ ItemSub::PartnerRobotTakeOff, true, { EF::Position, EF::Slot } },
	{ ItemSub::RobotDropEquip, false, { EF::Position } },
	{ ItemSub::PartnerRobotDropEquip, true, { EF::Position } },
	{ ItemSub::RobotDestroyEquip, false, { EF::Position } },
	{ ItemSub::PartnerRobotDestroyEquip, true, { EF::Position } },
	{ ItemSub::TacticsPut, false, { EF::Slot, EF::BagCell }, true },
	{ ItemSub::PartnerTacticsPut, true, { EF::Slot, EF::BagCell }, true },
	{ ItemSub::TacticsTake, false, { EF::BagTarget, EF::BagCell }, true },
	{ ItemSub::PartnerTacticsTake, true, { EF::BagTarget, EF::BagCell }, true },
} };

// Null means the sub-code is not an equipment one; SendItemEquipment relies on this to pass it to
// the next family. The pointer refers to the static table, so it stays valid.
const EquipRow *ItemsEquipRowOf(ItemSub sub)
{
	for (const auto &row : kItemsEquipRows)
		if (row.sub == sub) return &row;
	return nullptr;
}

// Maps a table field to its request member. EncodeEquipment filters out None before calling, so
// the final 0 is not written for an unused field.
std::uint8_t ItemsEquipField(const EquipRequest &r, EquipField field)
{
	switch (field) {
	case EF::Slot:
		return r.itemSlot;
	case EF::Position:
		return r.position;
	case EF::Battle:
		return r.takeOffBattle;
	case EF::BagCell:
		return r.bagCell;
	case EF::BagTarget:
		return r.bagTarget;
	case EF::None:
		break;
	}
	return 0;
}

// Each row pairs the mark that unlocks a line with the code sent for it: holding mark 21191 shows
// "Claw Machine", whose code is 36. Row order is menu order, since GameMenuFor keeps it.
constexpr std::array<GameMenuEntry, 14> kItemsGameMenu { {
	{ 50023, "打倒機器人", 26 },
	{ 12003, "賣冰淇淋", 22 },
	{ 13075, "蜜蜂的挑戰", 13 },
	{ 50151, "記憶小遊戲", 15 },
	{ 13077, "射擊室的練習", 23 },
	{ 11001, "打地鼠", 3 },
	{ 13079, "打雪仗", 31 },
	{ 12095, "做惡夢的山豬", 5 },
	{ 21149, "綿羊夢", 33 },
	{ 13453, "拳擊機", 35 },
	{ 21191, "Claw Machine", 36 },
	{ 21247, "Jigsaw Game", 39 },
	{ 13497, "Guitar", 40 },
	{ 21295, "Skiing", 43 },
} };

// Common start of the four use messages: slot, target, partner. It returns the open writer so that
// each caller appends its own tail and then calls Take.
base::ByteWriter ItemsUseBody(ItemSub sub, const ItemUse &use)
{
	auto w = StartBody(MsgKind::Item, sub);
	w.U8(use.slot).U8(use.target).U8(use.partner);
	return w;
}

} // namespace

std::string EncodeItemHeader(ItemSub sub) { return HeaderOnly(MsgKind::Item, sub); }

std::string EncodeItemText(ItemSub sub, std::string_view text) { return HeaderAndText(MsgKind::Item, sub, text); }

std::string EncodePickUp(std::uint16_t groundIndex)
{
	return StartBody(MsgKind::Item, ItemSub::PickUp).U16(groundIndex).Take();
}

std::string EncodeItemDrop(const ItemDrop &drop)
{
	auto w = StartBody(MsgKind::Item, ItemSub::Drop);
	// Both cases write the same fields, so the body length does not depend on destroy. Slot 4,
	// count 2 and item 300 give 4, 2, 1, 300 for a destroy, but 4, 2, 0, 0 for a drop.
	w.U8(drop.slot).U8(drop.count).U8(drop.destroy ? 1 : 0).U16(drop.destroy ? drop.itemNo : 0);
	return w.Take();
}

std::string EncodeDestroyConfirm(std::uint8_t slot, std::uint8_t count)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::DestroyConfirm, slot, count);
}

std::string EncodeItemSwap(std::uint8_t from, std::uint8_t to)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::Swap, from, to);
}

std::string EncodeItemSplit(const ItemMove &move)
{
	// The count sits between the two slots: moving 5 items from slot 3 to slot 8 is written 3, 5,
	// 8.
	return HeaderAndBytes(MsgKind::Item, ItemSub::MoveSplit, move.from, move.count, move.to);
}

std::string EncodeItemUse(const ItemUse &use) { return ItemsUseBody(ItemSub::Use, use).U8(use.extra).Take(); }

std::string EncodeItemUseConfirmed(const ItemUse &use, std::uint16_t itemNo)
{
	return ItemsUseBody(ItemSub::UseConfirmed, use).U8(use.extra).U16(itemNo).Take();
}

std::string EncodeItemUseOneChoice(const ItemUse &use, std::uint8_t choice)
{
	// The choice takes the place of use.extra, which this message and the two-choice one leave
	// out.
	return ItemsUseBody(ItemSub::UseOneChoice, use).U8(choice).Take();
}

std::string EncodeItemUseTwoChoices(const ItemUse &use, std::uint8_t choice1, std::uint8_t choice2)
{
	return ItemsUseBody(ItemSub::UseTwoChoices, use).U8(choice1).U8(choice2).Take();
}

std::string EncodeDropGold(std::int32_t amount)
{
	return StartBody(MsgKind::Item, ItemSub::DropGold).I32(amount).Take();
}

std::string EncodeItemBag(int bag, std::uint8_t operation, std::string_view bagRequest)
{
	// The check has to come before the sub-code is computed: bag 2 gives 142, but a bag of 4 would
	// give 144, which is UseAtPointer.
	CheckRange(bag, 1, 3, "item bag");
	return StartBody(MsgKind::Item, static_cast<std::uint8_t>(140 + bag)).U8(operation).Bytes(bagRequest).Take();
}

std::string EncodeUseAtPointer(std::uint8_t slot, std::uint16_t mapX, std::uint16_t mapY)
{
	return StartBody(MsgKind::Item, ItemSub::UseAtPointer).U8(slot).U16(mapX).U16(mapY).Take();
}

std::string EncodeItemSlot(ItemSub sub, std::uint8_t slot) { return HeaderAndBytes(MsgKind::Item, sub, slot); }

std::string EncodeItemSlotChoice(std::uint8_t slot, std::uint8_t choice)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::UseWithChoice, slot, choice);
}

std::string EncodeEquipment(ItemSub sub, const EquipRequest &request)
{
	const EquipRow *row = ItemsEquipRowOf(sub);
	// Reached when a caller passes a sub-code without a row. SendItemEquipment looks the row up
	// first, so it does not get here.
	if (row == nullptr) throw RangeError("not an equipment sub-code: " + std::to_string(static_cast<int>(sub)));
	auto w = StartBody(MsgKind::Item, sub);
	// The owner byte comes before the table fields and is left out entirely for the player's own
	// sub-codes. Position 5, slot 9 and battle 1 give 5, 9, 1 for TakeOff; PartnerTakeOff with
	// owner 2 gives 2, 5, 9, 1.
	if (row->partner) w.U8(request.owner);
	for (EquipField field : row->fields)
		if (field != EF::None) w.U8(ItemsEquipField(request, field));
	return w.Take();
}

std::string EncodeHotKeyUse(const HotKeyTarget &use)
{
	auto w = StartBody(MsgKind::Item, ItemSub::HotKeyUse);
	w.U8(use.slot).U16(use.itemNo).U8(use.partnerNo).U8(use.targetKind).U8(use.targetIndex).I32(use.targetId);
	return w.Take();
}

std::string EncodeStartFishing(const WorkItem &work)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::StartFishing, work.slot, work.code);
}

std::string EncodeCollect(std::uint8_t code) { return HeaderAndBytes(MsgKind::Item, ItemSub::Collect, code); }

std::string EncodeGameChoice(std::uint8_t gameCode)
{
	return HeaderAndBytes(MsgKind::Item, ItemSub::GameMenu, gameCode);
}

std::string EncodeDebugCreateItem(std::uint16_t itemNo, std::uint16_t count, std::uint8_t mode, std::uint8_t attribute)
{
	return StartBody(MsgKind::Item, ItemSub::DebugCreate).U16(itemNo).U16(count).U8(mode).U8(attribute).Take();
}

// Returns bare bytes without a message header; EncodeItemBag puts such a text after the operation
// byte. A cell or count of 0 becomes a zero byte, so the result must be handled by its length, not
// as a C string.
std::string BuildBagRequest(std::uint8_t bagCell, std::uint8_t otherCell, std::uint8_t count)
{
	return base::ByteWriter().U8(bagCell).U8(otherCell).U8(count).Take();
}

// Two attributes of 10 ask for a random pair.
std::string ItemsDebugCreateBody(const DebugItemRequest &request, SendRandom &random)
{
	// Both numbers are checked before anything is drawn from random, so a rejected text leaves the
	// generator untouched.
	const std::uint16_t itemNo = CheckedU16(ReadEditorInt(request.itemText), "item number");
	const std::uint16_t count = CheckedU16(ReadEditorInt(request.countText), "item count");
	int high = ReadEditorInt(request.highText);
	int low = ReadEditorInt(request.lowText);
	// Both values must be 10. A single 10 is outside -7 to 7 and is encoded as 0 by
	// DebugAttributeNibble.
	if (high == 10 && low == 10) {
		high = random.Below(14) - 7;
		low = random.Below(14) - 7;
	}
	return EncodeDebugCreateItem(itemNo, count, request.mode, DebugItemAttribute(high, low));
}

std::uint8_t DebugAttributeNibble(int value)
{
	if (value >= 0 && value <= 7) return static_cast<std::uint8_t>(value);
	// The value is negative here, so subtracting it adds its magnitude: -3 becomes 8 + 3 = 11. The
	// largest result is 15 for -7, which still fits four bits.
	if (value >= -7 && value <= -1) return static_cast<std::uint8_t>(8 - value);
	return 0;
}

std::uint8_t DebugItemAttribute(int high, int low)
{
	// High 3 and low -2 become the nibbles 3 and 10, so the byte is 3 * 16 + 10 = 58.
	return static_cast<std::uint8_t>(DebugAttributeNibble(high) << 4 | DebugAttributeNibble(low));
}

// Asks holdsMark once per table row and copies the matching rows. The copied line pointers refer
// to string literals and stay valid. An empty function object throws when called.
std::vector<GameMenuEntry> GameMenuFor(const std::function<bool(std::int32_t mark)> &holdsMark)
{
	std::vector<GameMenuEntry> lines;
	for (const auto &entry : kItemsGameMenu)
		if (holdsMark(entry.mark)) lines.push_back(entry);
	return lines;
}

// Each family answers whether the sub-code is one of its own. Sub-codes 36, 37,
// 45, 70 and 145 have no known body and send nothing.
void TFConnect::SendItem(std::uint8_t sub, std::int32_t param)
{
	// The first family that returns true ends the chain, so a handler must return true for a
	// sub-code of its own even when it queues nothing. Only the first two and the last two calls
	// with param need it; the last one has no family after it.
	if (SendItemInventory(sub, param)) return;
	if (SendItemEquipment(sub)) return;
	if (SendItemStall(sub)) return;
	if (SendItemService(sub, param)) return;
	if (SendItemHome(sub, param)) return;
	SendItemOneWindow(sub, param);
}

bool TFConnect::SendItemEquipment(std::uint8_t sub)
{
	const auto s = static_cast<ItemSub>(sub);
	const EquipRow *row = ItemsEquipRowOf(s);
	if (row == nullptr) return false;
	if (auto *state = Source(sources_.item, MsgKind::Item)) {
		// Tells the state whether to clear the bag target along with the bag cell. Only the
		// tactics-bag rows use it; other rows read EquipFields, which is not documented as
		// clearing anything.
		const bool takeOut = s == ItemSub::TacticsTake || s == ItemSub::PartnerTacticsTake;
		Queue(EncodeEquipment(s, row->tacticsBag ? state->TakeTacticsBagRequest(takeOut) : state->EquipFields()));
	}
	// Returns true even without an item state, so that the later families are not offered an
	// equipment sub-code.
	return true;
}

bool TFConnect::SendItemInventory(std::uint8_t sub, std::int32_t param)
{
	using S = ItemSub;
	const auto s = static_cast<S>(sub);
	// Fetched inside each case that needs it, so header-only messages and those built from param
	// go out without an item state.
	const auto state = [this] { return Source(sources_.item, MsgKind::Item); };
	switch (s) {
	case S::QueueEmpty:
	case S::BathEnter:
	case S::BathLeave:
	case S::StopWork:
	case S::ChatSettingsLoaded:
	case S::AutoPotionMissing:
		Queue(EncodeItemHeader(s));
		return true;
	case S::UseKind107:
	case S::UseKind108:
	case S::UseKind123:
		Queue(EncodeItemSlot(s, Low8(param)));
		return true;
	case S::PickUp:
		if (auto *st = state()) Queue(EncodePickUp(st->GroundPickIndex()));
		return true;
	case S::Drop:
		if (auto *st = state()) Queue(EncodeItemDrop(st->DropRequest()));
		return true;
	case S::DestroyConfirm:
		if (auto *st = state()) {
			// The same drop fields as for Drop, but only slot and count are sent; the destroy flag
			// and item number stay behind.
			const ItemDrop drop = st->DropRequest();
			Queue(EncodeDestroyConfirm(drop.slot, drop.count));
		}
		return true;
	case S::Swap:
		if (auto *st = state()) {
			const ItemMove move = st->MoveRequest();
			Queue(EncodeItemSwap(move.from, move.to));
		}
		return true;
	case S::MoveSplit:
		if (auto *st = state()) Queue(EncodeItemSplit(st->MoveRequest()));
		return true;
	case S::Use:
		if (auto *st = state()) Queue(EncodeItemUse(st->UseRequest()));
		return true;
	case S::UseConfirmed:
		if (auto *st = state()) {
			const ItemUse use = st->UseRequest();
			// The slot must be validated before it is used to look up the item number in the next
			// statement.
			CheckRange(use.slot, 0, kItemsLastSlot, "inventory slot");
			Queue(EncodeItemUseConfirmed(use, st->InventoryItemNo(use.slot)));
		}
		return true;
	case S::UseOneChoice:
		if (auto *st = state()) Queue(EncodeItemUseOneChoice(st->UseRequest(), st->EquipFormUseFields().choice1));
		return true;
	case S::UseTwoChoices:
		if (auto *st = state()) {
			const EquipFormUse choices = st->EquipFormUseFields();
			Queue(EncodeItemUseTwoChoices(st->UseRequest(), choices.choice1, choices.choice2));
		}
		return true;
	case S::DropGold:
		if (auto *st = state()) Queue(EncodeDropGold(ReadEditorInt(st->DropGoldText())));
		return true;
	case S::Bag1:
	case S::Bag2:
	case S::Bag3:
		if (auto *st = state()) {
			// Sub-codes 141 to 143 become bags 1 to 3; EncodeItemBag adds the 140 back. The
			// operation comes from the low byte of param, not from the state.
			const int bag = sub - 140;
			Queue(EncodeItemBag(bag, Low8(param), st->BagRequest(bag)));
		}
		return true;
	case S::UseAtPointer:
		if (auto *st = state()) {
			// Call this once and keep the result, because the call clears the stored slot.
			const PointerUse use = st->TakePointerUseRequest();
			// The sum is made in 64 bits so that two large 32-bit values cannot overflow before
			// the 16-bit check. A view origin of 1200 and a pointer at 340 give map x 1540.
			const std::uint16_t x = CheckedU16(std::int64_t { use.viewX } + use.pointerX, "map x");
			const std::uint16_t y = CheckedU16(std::int64_t { use.viewY } + use.pointerY, "map y");
			Queue(EncodeUseAtPointer(use.slot, x, y));
		}
		return true;
	case S::ExpPotionYes:
	case S::UseQuestionYes:
	case S::ExpPotionSecond:
	case S::RenameItem:
		if (auto *st = state()) Queue(EncodeItemSlot(s, st->UseRequest().slot));
		return true;
	case S::HotKeyUse:
		if (auto *st = state()) Queue(EncodeHotKeyUse(st->HotKeyRequest()));
		return true;
	case S::PlayerOnlyUse:
	case S::UseFreeSlot:
		if (auto *st = state()) Queue(EncodeItemSlot(s, st->EquipFormUseFields().useSlot));
		return true;
	case S::UseWithChoice:
		if (auto *st = state()) {
			const EquipFormUse use = st->EquipFormUseFields();
			Queue(EncodeItemSlotChoice(use.useSlot, use.choice1));
		}
		return true;
	case S::RemoteControl:
		if (auto *st = state()) Queue(EncodeItemSlot(s, st->RemoteSlot()));
		return true;
	case S::DivorceItem:
		if (auto *st = state()) {
			// The slot is cleared by reading it, so one request sends at most one message. A value
			// outside 1 to 50, such as 0 when nothing is pending, sends nothing and raises no
			// error.
			const std::int32_t slot = st->TakeDivorceSlot();
			if (slot >= 1 && slot <= kItemsLastSlot) Queue(EncodeItemSlot(s, Low8(slot)));
		}
		return true;
	case S::StartFishing:
		if (auto *st = state()) Queue(EncodeStartFishing(st->FishingWork()));
		return true;
	case S::Collect:
		if (auto *st = state()) Queue(EncodeCollect(st->CollectCode()));
		return true;
	case S::GameMenu:
		if (auto *st = state()) {
			const std::string code = st->GameCode();
			// Only the first byte is the game code. The emptiness test keeps a menu closed without
			// a choice from sending code 0.
			if (!code.empty()) Queue(EncodeGameChoice(static_cast<std::uint8_t>(code[0])));
		}
		return true;
	case S::DebugCreate:
		if (auto *st = state()) Queue(ItemsDebugCreateBody(st->DebugGetItem(), random_));
		return true;
	default:
		// Returning false lets SendItem go on to the next family; a new inventory sub-code needs
		// its own case here to be claimed.
		return false; // another family's sub-code
	}
}

} // namespace orvel::net
