// Scene event files: the reader of the eleven sections and the two conversion helpers.
#include "features/events/Zello_EveStruct.h"

#include <cmath>
#include <type_traits>

#include "base/Log.h"
#include "platform/System.h"
#include "platform/TextCodec.h"

namespace orvel {

namespace {

// "發生錯誤!! TMainForm.ReadClsFmt()" and "讀檔失敗!!!" in Big5.
constexpr std::string_view kSectionFailed = "\xB5\x6F\xA5\xCD\xBF\xF9\xBB\x7E!! TMainForm.ReadClsFmt()";
// Both texts stay in Big5 because reports are passed on in that encoding; ShowReaderMessage
// converts them only for the log and the platform's box.
constexpr std::string_view kReadFailed = "\xC5\xAA\xC0\xC9\xA5\xA2\xB1\xD1!!!";

// For arrays of 11 whose slot 0 is unused.
constexpr std::size_t kListBound = 10;
// Shared by the conditions of an event, the results of a condition and the members of a group.
constexpr std::size_t kCdnBound = 30;
constexpr std::size_t kPathBound = 50;
// Most records a section may hold, whatever its 16-bit count says.
constexpr int kRecordLimit = 255;

// Reads a u8 list length, then that many u8 entries into list 1..10; false at an entry
// past the bound.
bool ReadByteList(RecordStream &stream, std::uint8_t &length, std::array<std::uint8_t, 11> &list, EveReadState &state)
{
	// The length is a byte and can exceed the list. The bound is tested before each write, so a
	// length of 12 stores ten entries and fails with Err2 at 11.
	stream.Read(length);
	for (std::size_t i = 1; i <= length; ++i) {
		state.Err2 = static_cast<int>(i);
		if (i > kListBound) return false;
		stream.Read(list[i]);
	}
	return true;
}

// The head shared by placed objects, read before their own fields. Its two lists vary in length,
// so where the later fields start depends on both, and an overlong list has to fail the record.
bool ReadVender(RecordStream &stream, TEveVender &vender, EveReadState &state)
{
	stream.ReadName(vender.Name);
	stream.Read(vender.Flags);
	stream.Read(vender.X);
	stream.Read(vender.Y);
	if (!ReadByteList(stream, vender.U, vender.List1, state)) return false;
	if (!ReadByteList(stream, vender.V, vender.List2, state)) return false;
	stream.Read(vender.Extra);
	return true;
}

// The reads follow the file's field order, so moving one shifts every field after it. Two parts
// vary in length: the path, limited to 50 points, and the nodes, whose own first byte names their
// slot.
bool ReadNpc(RecordStream &stream, TZello_Npc &npc, EveReadState &state)
{
	if (!ReadVender(stream, npc, state)) return false;
	stream.Read(npc.NpcNo);
	stream.Read(npc.Facing);
	stream.Read(npc.ValueA);
	stream.Read(npc.ValueB);
	stream.Read(npc.MoveKind);
	stream.Read(npc.Mode);
	stream.Read(npc.PathCount);
	for (std::size_t i = 1; i <= npc.PathCount; ++i) {
		state.Err2 = static_cast<int>(i);
		if (i > kPathBound) return false;
		stream.Read(npc.Path[i][0]);
		stream.Read(npc.Path[i][1]);
		stream.Read(npc.PointValues[i]);
	}
	stream.Read(npc.Pace);
	stream.Read(npc.ValueC);
	stream.Read(npc.Target1);
	stream.Read(npc.Target2);
	stream.Read(npc.ValueD);
	stream.Read(npc.RangeFlags);
	stream.Read(npc.NodeCount);
	// Changed only when nodes follow, so a failure among them is reported under this step, while
	// one in the path keeps the section's text.
	if (npc.NodeCount > 0) state.Step = "Read Npc:: ParaNode";
	for (std::size_t i = 1; i <= npc.NodeCount; ++i) {
		state.Err2 = static_cast<int>(i);
		ParaNode node {};
		stream.ReadRaw(node.data(), node.size());
		// Guards the slot number rather than the count: nodes may come in any order, and a later
		// one with the same first byte replaces the earlier.
		if (node[0] >= npc.Nodes.size()) return false;
		npc.Nodes[node[0]] = node;
	}
	stream.Read(npc.ValueE);
	stream.Read(npc.ValueF);
	stream.Read(npc.ValueG);
	return true;
}

// False can come only from an overlong list in the shared head. The fixed fields are read without
// a check; ReadEveRecords looks for the end of the data before the next record.
bool ReadDoor(RecordStream &stream, TZello_Door &door, EveReadState &state)
{
	if (!ReadVender(stream, door, state)) return false;
	stream.Read(door.X2);
	stream.Read(door.Y2);
	stream.Read(door.DoorKind);
	stream.Read(door.OffsetX);
	stream.Read(door.OffsetY);
	stream.Read(door.DoorValue);
	return true;
}

bool ReadMine(RecordStream &stream, TZello_Mine &mine, EveReadState &state)
{
	if (!ReadVender(stream, mine, state)) return false;
	stream.Read(mine.X2);
	stream.Read(mine.Y2);
	stream.Read(mine.Value1);
	stream.Read(mine.Value2);
	return true;
}

bool ReadGoods(RecordStream &stream, TZello_Goods &goods, EveReadState &state)
{
	if (!ReadVender(stream, goods, state)) return false;
	stream.Read(goods.GoodsNo);
	stream.Read(goods.Value1);
	stream.Read(goods.Value2);
	stream.Read(goods.Value3);
	return true;
}

bool ReadBattle(RecordStream &stream, TBattle &battle, EveReadState &state)
{
	if (!ReadVender(stream, battle, state)) return false;
	stream.Read(battle.Value1);
	stream.Read(battle.Value2);
	stream.Read(battle.Value3);
	stream.Read(battle.Value4);
	stream.Read(battle.Value5);
	stream.Read(battle.Value6);
	stream.Read(battle.Value7);
	return true;
}

bool ReadGroup(RecordStream &stream, TGroup &group, EveReadState &state)
{
	stream.ReadName(group.Name);
	stream.Read(group.Value1);
	stream.Read(group.Value2);
	stream.Read(group.Value3);
	stream.Read(group.Share);
	stream.Read(group.MemberCount);
	for (std::size_t i = 1; i <= group.MemberCount; ++i) {
		state.Err2 = static_cast<int>(i);
		if (i > kCdnBound) return false;
		// The slot is the position in the file, not the member's Number, so two members may carry
		// the same number.
		TGroupItem &member = group.Members.Make(i);
		stream.Read(member.Number);
		stream.Read(member.Share);
	}
	return true;
}

// Has no list that could overflow and so cannot fail; its section supplies the true that ReadSlots
// expects.
void ReadConvey(RecordStream &stream, TConvey &convey)
{
	stream.ReadName(convey.Name);
	stream.Read(convey.Value);
	stream.Read(convey.X);
	stream.Read(convey.Y);
	stream.Read(convey.Facing);
	stream.Read(convey.Word);
}

// The sections in file order: kind and step text.
struct SectionStep {
	int Kind;
	std::string_view Step;
};
// The order here is the order in the file and differs from the kind numbers: groups, kind 9, come
// right after events, kind 5. Sections are found only by reading the ones before them, so
// reordering the table would read one section as another.
constexpr std::array<SectionStep, 11> kSections { {
    { 1, "Read Npc." },
    { 2, "Read Door." },
    { 3, "Read Mine." },
    { 4, "Read Goods." },
    { 5, "Read Eve." },
    { 9, "Read Group." },
    { 8, "Read Convey." },
    { 6, "Read Interact." },
    { 7, "Read Battle." },
    { 10, "Read LeadEve." },
    { 11, "Read LeadGroup." },
} };

// An unknown kind gives an empty text, which is never shown: ReadEventSection returns true for it
// before reporting.
std::string_view StepOfKind(int kind)
{
	for (const SectionStep &section : kSections)
		if (section.Kind == kind) return section.Step;
	return {};
}

// A section of placed objects or groups: the records' class and reader.
template <class T, class Reader>
bool ReadSlots(RecordStream &stream, std::uint16_t &count, EveSlots<T> &slots, EveReadState &state, Reader read)
{
	// Make receives only ids that ReadEveRecords has checked against the highest slot.
	return ReadEveRecords(stream, count, slots.Highest(), state, [&](std::uint16_t id) {
		T &object = slots.Make(id);
		// Chooses at compile time where the id is stored: classes based on TGroupItem but not on
		// TEveVender hold it in Number, the others in Id.
		if constexpr (std::is_base_of_v<TGroupItem, T> && !std::is_base_of_v<TEveVender, T>)
			object.Number = id;
		else
			object.Id = id;
		return read(object);
	});
}

// Built on the first call, so a box can be set even while other files' globals are still being
// initialised. The setter and ShowReaderMessage share this one object.
std::function<void(std::string_view)> &ReaderMessageBox()
{
	static std::function<void(std::string_view)> box;
	return box;
}

} // namespace

// Setting an empty function brings back the platform's own message box.
void SetReaderMessageBox(std::function<void(std::string_view big5)> box) { ReaderMessageBox() = std::move(box); }

// The log gets the text in either case. An installed box receives the original Big5 bytes and must
// convert them itself.
void ShowReaderMessage(std::string_view big5)
{
	const std::string text = platform::Big5ToUtf8(big5);
	base::LogWarn(text);
	if (ReaderMessageBox())
		ReaderMessageBox()(big5);
	else
		platform::ShowMessage(text);
}

// Err1 is the record's position in its section, Err2 the entry in a list and Err3 the result. An
// event in third place whose second condition has too many results gives 3, 2 and 31.
std::string SectionFailureText(const EveReadState &state)
{
	return std::string(kSectionFailed) + "\r" + state.Step + "; ErrNo1: " + std::to_string(state.Err1)
	    + "; ErrNo2: " + std::to_string(state.Err2) + "; ErrNo3: " + std::to_string(state.Err3);
}

std::string ClosingFailureText(std::string_view step) { return std::string(kReadFailed) + "\r" + std::string(step); }

// The shared loop of all counted sections: it reads the count and each id, and readRecord reads
// the rest. The count keeps the file's value even when the data ends early, so it can exceed the
// number of objects made.
bool ReadEveRecords(RecordStream &stream, std::uint16_t &count, std::size_t highest, EveReadState &state,
    const std::function<bool(std::uint16_t id)> &readRecord)
{
	stream.Read(count);
	// The list and sub-list numbers are cleared with the section only: a record that fails
	// still names the last list entries read before it.
	for (int r = 1; r <= count; ++r) {
		state.Err1 = r;
		// Comes before the test for the end of data. A count of 300 with 40 records present
		// succeeds at the 41st turn, but with 255 present it fails at the 256th.
		if (r > kRecordLimit) return false;
		if (stream.AtEnd()) return true; // the data ended: the rest keeps its defaults
		std::uint16_t id = 0;
		stream.Read(id);
		// Must precede readRecord, which creates the object in the slot of this id.
		if (id > highest) return false;
		if (!readRecord(id)) return false;
	}
	return true;
}

// Conditions and their results are nested lists: each condition block is followed by its own
// result count and result blocks. The blocks are stored raw here, and their bytes are given
// meaning only by the code that runs them.
bool ReadEveRecord(RecordStream &stream, TEveData &eve, std::string_view stepName, EveReadState &state)
{
	stream.Read(eve.Flags);
	stream.ReadName(eve.Name);
	stream.Read(eve.CdnCount);
	if (eve.CdnCount > 0) state.Step = "Read " + std::string(stepName) + "->Cdn.";
	for (std::size_t c = 1; c <= eve.CdnCount; ++c) {
		state.Err2 = static_cast<int>(c);
		if (c > kCdnBound) return false;
		TCdnData &cdn = eve.Cdns.Make(c);
		stream.ReadRaw(cdn.Block.data(), cdn.Block.size());
		stream.Read(cdn.ResultCount);
		// Err3 counts results from here on, so the step text names the inner list as well.
		if (cdn.ResultCount > 0) state.Step = "Read " + std::string(stepName) + "->Cdn->Result.";
		for (std::size_t r = 1; r <= cdn.ResultCount; ++r) {
			state.Err3 = static_cast<int>(r);
			if (r > kCdnBound) return false;
			TResultData &result = cdn.Results.Make(r);
			stream.ReadRaw(result.Block.data(), result.Block.size());
		}
	}
	return true;
}

// Entries are stored by position from 1. The cut-scene player uses Value2 as the talk id, a
// nonzero Value3 as the sign that there is text, and Type to tell question, button and choice
// apart.
bool ReadInteractRecord(RecordStream &stream, TInteract &itr, EveReadState &state)
{
	stream.ReadName(itr.Name);
	stream.Read(itr.Kind);
	stream.Read(itr.Word);
	stream.Read(itr.EntryCount);
	for (std::size_t i = 1; i <= itr.EntryCount; ++i) {
		state.Err2 = static_cast<int>(i);
		if (i > kListBound) return false;
		TInteractEntry &entry = itr.Entries[i];
		stream.Read(entry.Value1);
		stream.Read(entry.Value2);
		stream.Read(entry.Value3);
		stream.Read(entry.Type);
	}
	return true;
}

// The kind only picks the count, the slots and the record reader, so a new section needs a case
// here and a row in kSections at its place in the file. An unknown kind reads nothing and
// succeeds.
bool ReadEventSection(RecordStream &stream, int kind, TZello_Scene &scene, const EveReadReport &report)
{
	EveReadState state;
	state.Step = std::string(StepOfKind(kind));
	bool ok = true;
	switch (kind) {
	case 1:
		ok = ReadSlots(stream, scene.NpcCount, scene.Npcs, state, [&](TZello_Npc &npc) { return ReadNpc(stream, npc, state); });
		break;
	case 2:
		ok = ReadSlots(stream, scene.DoorCount, scene.Doors, state, [&](TZello_Door &door) { return ReadDoor(stream, door, state); });
		break;
	case 3:
		ok = ReadSlots(stream, scene.MineCount, scene.Mines, state, [&](TZello_Mine &mine) { return ReadMine(stream, mine, state); });
		break;
	case 4:
		ok = ReadSlots(stream, scene.GoodsCount, scene.Goods, state, [&](TZello_Goods &goods) { return ReadGoods(stream, goods, state); });
		break;
	case 5:
		ok = ReadSlots(stream, scene.EveCount, scene.Eves, state, [&](TEveData &eve) { return ReadEveRecord(stream, eve, "Eve", state); });
		break;
	case 6:
		ok = ReadSlots(stream, scene.Interacts.Count, scene.Interacts.Items, state,
		    [&](TInteract &itr) { return ReadInteractRecord(stream, itr, state); });
		break;
	case 7:
		ok = ReadSlots(stream, scene.Battles.Count, scene.Battles.Items, state, [&](TBattle &battle) { return ReadBattle(stream, battle, state); });
		break;
	case 8:
		ok = ReadSlots(stream, scene.Conveys.Count, scene.Conveys.Items, state, [&](TConvey &convey) {
			ReadConvey(stream, convey);
			return true;
		});
		break;
	case 9:
		ok = ReadSlots(stream, scene.Groups.Count, scene.Groups.Items, state, [&](TGroup &group) { return ReadGroup(stream, group, state); });
		break;
	case 10:
		// Same record layout as the events of kind 5; only the step text differs, so a message
		// tells the two apart.
		ok = ReadSlots(stream, scene.LeadEveCount, scene.LeadEves, state,
		    [&](TEveData &eve) { return ReadEveRecord(stream, eve, "LeadEve", state); });
		break;
	case 11:
		ok = ReadSlots(stream, scene.LeadGroups.Count, scene.LeadGroups.Items, state,
		    [&](TGroup &group) { return ReadGroup(stream, group, state); });
		break;
	default:
		return true;
	}
	if (!ok && report) report(SectionFailureText(state));
	return ok;
}

// Stops at the first section that fails, since the next one starts where it would have ended. What
// was read before stays in the scene, so a false result comes with a partly filled one.
bool ReadEventFile(RecordStream &stream, TZello_Scene &scene, const EveReadReport &report)
{
	const auto say = [&](const std::string &text) {
		if (report) report(text);
	};
	std::string step = "Read SceneHead.";
	stream.Read(scene.HeadWord);
	stream.Read(scene.Version);
	if (scene.Version != kEventFileVersion) {
		say("Event file ver:" + std::to_string(scene.Version) + " Editorevent ver:" + std::to_string(kEventFileVersion) + "NotMatch");
		say(ClosingFailureText(step));
		return false;
	}
	for (const SectionStep &section : kSections) {
		step = std::string(section.Step);
		if (!ReadEventSection(stream, section.Kind, scene, report)) {
			say("Fail!! When " + step);
			say(ClosingFailureText(step));
			return false;
		}
	}
	return true;
}

bool ReadEventFile(std::span<const std::uint8_t> bytes, TZello_Scene &scene, const EveReadReport &report)
{
	RecordStream stream(bytes);
	return ReadEventFile(stream, scene, report);
}

// Rounds up, so cells count from 1 just past the origin. With origin 5 and width 20, point 5 gives
// 0, points 6 to 25 give 1 and point 26 gives 2. The work is done in double, so the subtraction
// cannot overflow an integer. A cell size of 0 would divide by zero, so that coordinate keeps its
// default.
EveCell PointToCell(EveCell point, int cellWidth, int cellHeight, int originX, int originY)
{
	const auto up = [](double value) { return static_cast<std::int32_t>(std::ceil(value)); };
	EveCell cell;
	if (cellWidth != 0) cell.X = up((static_cast<double>(point.X) - originX) / cellWidth);
	if (cellHeight != 0) cell.Y = up((static_cast<double>(point.Y) - originY) / cellHeight);
	return cell;
}

// Takes three words and two double words from fixed offsets and reverses the bytes of each, so 34
// 12 at offset 2 becomes 12 34 at 0. Bytes 0, 1 and 8 to 13 are left out, which makes 3 * 2 + 2 *
// 4 = 14 bytes. The last value reads up to byte 21 of the block.
std::array<std::uint8_t, 14> PackCdnBlock(const EveBlock &block)
{
	std::array<std::uint8_t, 14> packed {};
	const auto word = [&](std::size_t at, std::size_t to) {
		packed[to] = block[at + 1];
		packed[to + 1] = block[at];
	};
	const auto dword = [&](std::size_t at, std::size_t to) {
		for (std::size_t i = 0; i < 4; ++i)
			packed[to + i] = block[at + 3 - i];
	};
	word(2, 0);
	word(4, 2);
	word(6, 4);
	dword(14, 6);
	dword(18, 10);
	return packed;
}

} // namespace orvel
