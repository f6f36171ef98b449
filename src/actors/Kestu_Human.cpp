// THuman's construction, destruction, copies and checked table access (characters
// subsystem). The walking update is in Kestu_Human_Motion.cpp.
#include "actors/Kestu_Human.h"

#include <stdexcept>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

namespace {

template <typename Table> auto &HumanCheckedAt(Table &table, std::size_t index, const char *what)
{
	if (index >= table.size()) throw std::out_of_range(std::string(what) + " index " + std::to_string(index));
	return table[index];
}

std::int32_t HumanPicIndex(const char *name)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	return cache != nullptr ? cache->GetPicIndex(name) : -1;
}

std::unique_ptr<TMAlphaLight> HumanSideLight(const char *code)
{
	auto light = std::make_unique<TMAlphaLight>();
	light->Start(code, 20, 1, 70);
	light->Level = 60;
	return light;
}

} // namespace

THuman::THuman(std::int32_t mapObjectCode)
    : MapObjectCode(mapObjectCode)
{
	PicHpBar = HumanPicIndex("icon_HP2");
	PicHpRail = HumanPicIndex("icon_rail2");
	PicSpBar = HumanPicIndex("icon_SP2");
	PicSpRail = HumanPicIndex("icon_rail2");
	PartColour1.fill(4);
	PartColour2.fill(4);
	const std::uint32_t now = platform::TickCount();
	LastMoveTick = now;
	CreatedTick = now;
	SpareTick = now;
	SpareTickValue = now;
	CreatedAt = platform::Now();
	FrameClock = CreatedAt;
	for (auto &light : SpareLights)
		light = std::make_unique<TMLight>();
	for (auto *light : { &GradeLight, &RankLight, &SpecialLight, &ActionLight, &TurnLight })
		*light = std::make_unique<TMLight>();
	LightR = HumanSideLight("S10452R");
	LightL = HumanSideLight("S10452L");
}

// The mount record, vehicle and lights are owned and go with the character, whatever
// Mounted says, so none of them can leak.
THuman::~THuman() = default;

bool THuman::IsLocalPlayer() const { return MapObjectCode == 0 && Player != nullptr && Id == Player->Id; }

void THuman::CopyFigureFrom(const THuman &source)
{
	Kind = source.Kind;
	Id = source.Id;
	Name = source.Name;
	BodyType = source.BodyType;
	LabelHeight = source.LabelHeight;
	FigureNo = source.FigureNo;
	HairNo = source.HairNo;
	PictureKind = source.PictureKind;
	ProfileByte = source.ProfileByte;
	CopyByteA = source.CopyByteA;
	CopyByteB = source.CopyByteB;
	TransformNpcId = source.TransformNpcId;
	TransformBodyType = source.TransformBodyType;
	TransformFigureNo = source.TransformFigureNo;
	TransformLook = source.TransformLook;
	LookNo = source.LookNo;
	NpcTableIndex = source.NpcTableIndex;
	NpcType = source.NpcType;
	NpcLookA = source.NpcLookA;
	NpcLookB = source.NpcLookB;
	NpcLookC = source.NpcLookC;
	NpcLookByte = source.NpcLookByte;
	PartColour1 = source.PartColour1;
	PartColour2 = source.PartColour2;
	Mounted = source.Mounted;
	RideCarrier = source.RideCarrier;
	FigureHeight = source.FigureHeight;
	StandHeight = source.StandHeight;
	Level = source.Level;
	TransformState = source.TransformState;
	RobotForm = source.RobotForm;
}

void THuman::CopyFrom(const THuman &source)
{
	Loaded = source.Loaded;
	CopyFigureFrom(source);
	MapObjectCode = source.MapObjectCode;
	ServerNumber = source.ServerNumber;
	HpBarHeight = source.HpBarHeight;
	HpBarRaise = source.HpBarRaise;
	LookSlot.CopyFrom(source.LookSlot, 1);
	EquipSlot.CopyFrom(source.EquipSlot, 1);
	Element = source.Element;
	MasterId = source.MasterId;
	Shown = source.Shown;
	ShadowOn = source.ShadowOn;
	DrawScaleX = source.DrawScaleX;
	DrawScaleY = source.DrawScaleY;
	Job = source.Job;
	SecondCareer = source.SecondCareer;
	// The whole attribute table, not only codes 65 to 69: a battle fighter's job rule (its
	// reach) and skill checks read its strength, intelligence and the rest from the copy.
	// HP, SP and their maxima stay the copy's own.
	AttrValues = source.AttrValues;
}

void THuman::CopyLookFrom(const THuman &source)
{
	// The figure alone: no server number, bar heights, owner, attributes or forge levels.
	CopyFigureFrom(source);
	Loaded = source.Loaded;
	VehicleState = source.VehicleState;
	LookSlot.CopyLookFrom(source.LookSlot, 1);
	EquipSlot.CopyLookFrom(source.EquipSlot, 1);
	// A look copy takes look digits 3 to 8 and 39 to 41 alone; the rest stays neutral.
	PartColour2.fill(4);
	for (std::size_t i = 3; i <= 8; ++i)
		PartColour2[i] = source.PartColour2[i];
	for (std::size_t i = 39; i <= 41; ++i)
		PartColour2[i] = source.PartColour2[i];
}

void THuman::CopyFromPlayer()
{
	if (Player == nullptr || this == Player) return;
	const THuman &source = *Player;
	CopyFigureFrom(source);
	Loaded = source.Loaded;
	MapX = source.MapX;
	MapY = source.MapY;
	Job = source.Job;
	LookSlot.CopyLookFrom(source.LookSlot, 1);
	EquipSlot.CopyLookFrom(source.EquipSlot, 1);
}

void THuman::Draw() { DrawLabels(0, 0, 0); }

void THuman::SetDrawOffset(RoutePoint Point)
{
	DrawOffsetX = Point.X;
	DrawOffsetY = Point.Y;
}

void THuman::Clicked() { }

void THuman::EndAction()
{
	if (ActionLock == 0) return;
	ActionLock = 0;
	SetMotion(0);
}

RoutePoint &THuman::RouteAt(std::size_t index) { return HumanCheckedAt(Route, index, "route"); }
const RoutePoint &THuman::RouteAt(std::size_t index) const { return HumanCheckedAt(Route, index, "route"); }
TEquip &THuman::LookSlotAt(std::size_t index) { return *LookSlot.at(index); }
const TEquip &THuman::LookSlotAt(std::size_t index) const { return LookSlot.Read(index); }
TEquip &THuman::EquipSlotAt(std::size_t index) { return *EquipSlot.at(index); }
const TEquip &THuman::EquipSlotAt(std::size_t index) const { return EquipSlot.Read(index); }

} // namespace orvel
