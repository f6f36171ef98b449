// Scene event files (events, quests and story scenes): the object tree of one scene's
// scripted content as the event editor saved it (NPCs, doors, mines, goods, events with
// their conditions and results, groups, conveys, interactions, battles, lead events and
// lead groups), its reader `ReadEventFile`, and the two helpers the event manager uses
// while converting the tree. The cut-scene reader shares the event, condition, result,
// interaction and group classes.
//
// File layout, version 116, little-endian: u16 head word, u16 version, then eleven
// sections (NPC, door, mine, goods, event, group, convey, interaction, battle, lead
// event, lead group), each a u16 count and that many records led by a u16 id that picks
// the record's slot. Slot 0 of every array holds a blank object and is not used.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "features/events/RecordStream.h"

namespace orvel {

// Where the readers' failure messages go: the system's texts, Big5 bytes as they stand.
using EveReadReport = std::function<void(std::string_view big5)>;
// The readers' usual destination: the text as UTF-8 to the log and to a message box
// that leaves the frame running (the game's own box once one is set, else the desktop's).
void ShowReaderMessage(std::string_view big5);
// The game's box for those texts (Big5 as they stand); an empty one restores the desktop's.
void SetReaderMessageBox(std::function<void(std::string_view big5)> box);

// Slots 0..Highest of one kind of record; slot 0 holds a blank object.
template <class T> class EveSlots {
public:
	explicit EveSlots(std::size_t highest) : slots_(highest + 1) { slots_[0] = std::make_unique<T>(); }
	// The object in slot id; nullptr for an empty slot or an id past the highest.
	T *At(std::size_t id) const { return id < slots_.size() ? slots_[id].get() : nullptr; }
	std::size_t Highest() const { return slots_.size() - 1; }
	// A new object in slot id (replacing one there); the caller has checked the id.
	T &Make(std::size_t id)
	{
		slots_[id] = std::make_unique<T>();
		return *slots_[id];
	}

private:
	std::vector<std::unique_ptr<T>> slots_;
};

using EveBlock = std::array<std::uint8_t, 22>;

// The head of the placed objects (NPCs, doors, mines, goods, battles).
struct TEveVender {
	virtual ~TEveVender() = default;
	std::uint16_t Id = 0;
	std::string Name;
	std::uint8_t Flags = 5;
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::uint8_t U = 0;
	std::array<std::uint8_t, 11> List1 {}; // entries 1..10
	std::uint8_t V = 0;
	std::array<std::uint8_t, 11> List2 {}; // entries 1..10
	std::uint8_t Extra = 0;
};

using ParaNode = std::array<std::uint8_t, 92>;

struct TZello_Npc : TEveVender {
	std::uint32_t NpcNo = 0;
	std::uint8_t Facing = 5; // 1..8 in the editor's order
	std::uint8_t MoveKind = 1; // 1..5
	std::uint8_t Pace = 2;
	std::uint8_t PathCount = 0;
	std::array<std::array<std::int32_t, 2>, 51> Path {}; // points 1..50: x, y
	std::array<std::int32_t, 51> PointValues {};
	std::uint8_t Mode = 1;
	std::uint8_t ValueC = 1;
	std::int32_t Target1 = 0;
	std::int32_t Target2 = 0;
	std::uint16_t ValueD = 10;
	std::uint8_t RangeFlags = 0;
	std::uint8_t NodeCount = 0;
	std::array<ParaNode, 11> Nodes {}; // by each node's own byte 0
	std::uint16_t ValueE = 0;
	std::uint16_t ValueF = 255;
	std::uint32_t ValueG = 0;
	std::uint8_t ValueA = 0;
	std::uint16_t ValueB = 0;
};

struct TZello_Door : TEveVender {
	std::int32_t X2 = 0;
	std::int32_t Y2 = 0;
	std::uint8_t DoorKind = 3;
	std::int32_t OffsetX = 0;
	std::int32_t OffsetY = 0;
	std::uint16_t DoorValue = 0;
};

struct TZello_Mine : TEveVender {
	std::int32_t X2 = 0;
	std::int32_t Y2 = 0;
	std::uint8_t Value1 = 1;
	std::uint8_t Value2 = 33;
};

struct TZello_Goods : TEveVender {
	std::uint32_t GoodsNo = 0;
	std::uint16_t Value1 = 60;
	std::uint8_t Value2 = 0;
	std::uint32_t Value3 = 0;
};

struct TBattle : TEveVender {
	std::uint8_t Value1 = 1;
	std::uint16_t Value2 = 0;
	std::uint8_t Value3 = 0;
	std::uint8_t Value4 = 0;
	std::int32_t Value5 = 0;
	std::uint8_t Value6 = 0;
	std::uint16_t Value7 = 0;
};

struct TResultData {
	virtual ~TResultData() = default;
	EveBlock Block {};
};

struct TCdnData {
	virtual ~TCdnData() = default;
	EveBlock Block {};
	std::uint8_t ResultCount = 0;
	EveSlots<TResultData> Results { 30 };
};

struct TEveData {
	virtual ~TEveData() = default;
	std::uint16_t Id = 0;
	std::uint8_t Flags = 0; // bits 0..3: the event's four switches
	std::string Name;
	std::uint8_t CdnCount = 0;
	EveSlots<TCdnData> Cdns { 30 };
};

struct TBasePart {
	virtual ~TBasePart() = default;
	std::uint16_t Id = 0;
	std::uint16_t Word = 0;
};

// Word is the convey word.
struct TConvey : TBasePart {
	std::string Name;
	std::uint16_t Value = 0;
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::uint8_t Facing = 5;
};

struct TInteractEntry {
	std::uint8_t Value1 = 0;
	std::uint16_t Value2 = 0;
	std::uint8_t Value3 = 0;
	std::uint8_t Type = 0; // 1..4
};

// Word is the interaction value.
struct TInteract : TBasePart {
	std::string Name;
	std::uint8_t Kind = 1;
	std::uint8_t EntryCount = 0;
	std::array<TInteractEntry, 11> Entries {}; // 1..10
};

struct TGroupItem {
	std::uint16_t Number = 0;
	std::uint8_t Share = 0;
};

// Number holds the group's id and Share its group value 4.
struct TGroup : TGroupItem {
	std::string Name;
	std::uint8_t Value1 = 0;
	std::uint16_t Value2 = 0;
	std::uint8_t Value3 = 0;
	std::uint16_t MemberCount = 0;
	EveSlots<TGroupItem> Members { 30 };
};

template <class T, std::size_t Highest> struct EveManager {
	std::uint16_t Count = 0;
	EveSlots<T> Items { Highest };
};
using TItrMng = EveManager<TInteract, 50>;
using TGroupMng = EveManager<TGroup, 300>;
using TCvyMng = EveManager<TConvey, 300>;
using TBattleMng = EveManager<TBattle, 100>;

struct TZello_Scene {
	virtual ~TZello_Scene() = default;
	std::uint16_t HeadWord = 0;
	std::uint16_t Version = 0;
	std::uint16_t NpcCount = 0;
	EveSlots<TZello_Npc> Npcs { 100 };
	std::uint16_t DoorCount = 0;
	EveSlots<TZello_Door> Doors { 300 };
	std::uint16_t MineCount = 0;
	EveSlots<TZello_Mine> Mines { 30 };
	std::uint16_t GoodsCount = 0;
	EveSlots<TZello_Goods> Goods { 255 };
	std::uint16_t EveCount = 0;
	EveSlots<TEveData> Eves { 150 };
	std::uint16_t LeadEveCount = 0;
	EveSlots<TEveData> LeadEves { 50 };
	TItrMng Interacts;
	TGroupMng Groups;
	TCvyMng Conveys;
	TBattleMng Battles;
	TGroupMng LeadGroups;
};

inline constexpr std::uint16_t kEventFileVersion = 116;

// Reads the head and the eleven sections into scene; false (after its messages) when
// the version differs or a section fails. What was read before a failure stays.
bool ReadEventFile(RecordStream &stream, TZello_Scene &scene, const EveReadReport &report = ShowReaderMessage);
bool ReadEventFile(std::span<const std::uint8_t> bytes, TZello_Scene &scene, const EveReadReport &report = ShowReaderMessage);
// One section of kind 1..11 (NPC, door, mine, goods, event, interaction, battle, convey,
// group, lead event, lead group); another kind reads nothing and gives true.
bool ReadEventSection(RecordStream &stream, int kind, TZello_Scene &scene, const EveReadReport &report = ShowReaderMessage);

struct EveCell {
	std::int32_t X = 0;
	std::int32_t Y = 0;
};
// The cell of a point: each coordinate (point - origin) / cell size, rounded up.
EveCell PointToCell(EveCell point, int cellWidth, int cellHeight, int originX, int originY);
// A condition block's words at 2, 4, 6 and its 32-bit values at 14 and 18, each written
// most significant byte first.
std::array<std::uint8_t, 14> PackCdnBlock(const EveBlock &block);

// The section reading shared with the cut-scene reader: the step text and the three
// error numbers that a failure reports.
struct EveReadState {
	std::string Step;
	int Err1 = 0;
	int Err2 = 0;
	int Err3 = 0;
};
// "發生錯誤!! TMainForm.ReadClsFmt()" with the step text and the error numbers.
std::string SectionFailureText(const EveReadState &state);
// "讀檔失敗!!!", a carriage return and the step text.
std::string ClosingFailureText(std::string_view step);
// One event record after its id (flags, name, conditions with their results); the step
// texts are those of events ("Eve") or lead events ("LeadEve"). False on a list past its bound.
bool ReadEveRecord(RecordStream &stream, TEveData &eve, std::string_view stepName, EveReadState &state);
// One interaction record after its id.
bool ReadInteractRecord(RecordStream &stream, TInteract &itr, EveReadState &state);
// Reads a u16 count, then count records: each a u16 id (at most highest) and the fields
// readRecord reads. A 256th record fails; data that ends leaves the rest unread.
bool ReadEveRecords(RecordStream &stream, std::uint16_t &count, std::size_t highest, EveReadState &state,
    const std::function<bool(std::uint16_t id)> &readRecord);

} // namespace orvel
