// The movie file's loader: the header counts, the main actor, the actors, the pictures,
// the background with its camera keys, the step waits and effects, the talk lines and
// the two optional tails.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "actors/LookItemRules.h"
#include "actors/Trole_show.h"
#include "base/ByteReader.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/sceneevents/Lorvi_Movie_Object.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace orvel {

namespace {

// The weapon a character actor of the player or a team seat holds when it has none.
constexpr std::uint16_t kPlayerActorWeapon = 19001;

// Every read is checked: a short file ends the loading with what was read before.
class MovieReader {
public:
	explicit MovieReader(std::span<const std::uint8_t> bytes) : r_(bytes) {}
	std::uint8_t U8() { return Check(r_.ReadU8()); }
	std::int32_t I32() { return Check(r_.ReadI32()); }
	std::int16_t I16() { return Check(r_.ReadI16()); }
	std::uint16_t U16() { return Check(r_.ReadU16()); }
	std::string Name(std::size_t field) { return Check(r_.ReadFixedShortString(field)); }
	void Skip(std::size_t n)
	{
		r_.Skip(n);
		Check(0);
	}
	bool AtEnd() const { return r_.Remaining() == 0; }

private:
	template <class T> T Check(T v)
	{
		if (!r_.ok()) throw std::runtime_error("movie file ended early");
		return v;
	}
	base::ByteReader r_;
};

std::int32_t Bounded(std::int32_t v, std::int32_t low, std::int32_t high, const char *what)
{
	if (v < low || v > high) throw std::out_of_range(what);
	return v;
}

void ReadActorPoint(MovieReader &in, TActorPoint &p)
{
	p.FixedFacing = in.I32();
	p.X = in.I32();
	p.Y = in.I32();
	p.Reached = in.U8();
	p.SpeedClass = in.I32();
	p.Motion = in.I32();
	in.Skip(4);
	p.Frame = in.I32();
	p.Display = in.I32();
	p.Sound = in.I32();
	p.SoundLoop = in.U8();
	p.SoundChannel = in.I32();
	in.Skip(3);
}

void ReadActor(MovieReader &in, TLorvi_Role &role)
{
	role.Kind = in.I32();
	role.StartStep = in.I32();
	role.LastPoint = Bounded(in.I32(), 0, 255, "actor points");
	role.Facing = in.I32();
	for (std::int32_t i = 0; i <= role.LastPoint; ++i)
		ReadActorPoint(in, role.Points[static_cast<std::size_t>(i)]);
}

// An actor starts at point 0 with its clocks at now.
void StartAtPointZero(TLorvi_Role &role)
{
	const TActorPoint &p0 = role.Points[0];
	role.SetPos(p0.X, p0.Y, p0.X, p0.Y);
	role.PointIndex = 0;
	role.SpeedClass = 4;
	role.MoveClock = role.FrameClock = role.TrailClock = platform::Now();
}

// The actor takes the character's form, figure and look with the whole character. A
// disguised character already wears its NPC's figure and look (its own are kept aside
// while it is disguised), so the actor shows that NPC's picture, and the copy forgets the
// disguise.
void CopyCharacter(TLorvi_Role &role, const THuman &from)
{
	role.Character->CopyFrom(from);
	role.Form = from.BodyType;
	role.Figure = static_cast<std::uint8_t>(from.FigureNo);
	role.Look = from.PartColour2;
	if (from.TransformNpcId == 0) return;
	role.Form = 0;
	role.PictureCode = FNpc != nullptr && FNpc->IndexOfId(from.TransformNpcId) != 0
	    ? FNpc->GetNpcRecord(from.TransformNpcId).PicWord
	    : 0;
	role.Character->TransformNpcId = 0;
}

// A character actor's empty weapon slot (equipment slot 5) holds the given item.
void GiveWeaponWhenEmpty(THuman &character, std::uint16_t item)
{
	TEquip &weapon = character.EquipSlotAt(5);
	if (weapon.ItemId == 0) weapon.ItemId = item;
}

// The default weapon of a partner's NPC: the item its NPC record's weapon word stands for.
std::uint16_t PartnerDefaultWeapon(const TFollowNpc &partner)
{
	if (FNpc == nullptr || FItem == nullptr || partner.NpcTableIndex == 0) return 0;
	const std::int32_t word = FNpc->RecordAt(partner.NpcTableIndex).WeaponItem;
	return word > 0 && word <= 65535 ? FItem->GetSecondIndex(static_cast<std::uint16_t>(word)) : 0;
}

// Dresses the actor as the NPC; false when the NPC is not in the table.
bool DressNpcActor(TLorvi_Role &role, std::uint32_t npcId, bool second, bool takeId)
{
	if (FNpc == nullptr || npcId > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(npcId)) == 0) return false;
	const rNpcRec &rec = FNpc->GetNpcRecord(static_cast<std::uint16_t>(npcId));
	role.PictureCode = second ? rec.PicWord2 : rec.PicWord;
	role.Form = 0;
	role.Look.fill(4);
	for (int part = 1; part <= 4; ++part)
		role.SetLookCode(rec.LookCodes[static_cast<std::size_t>(part - 1)], part);
	role.Character->SetNpc(npcId);
	role.Character->Name = rec.Name.substr(0, 17);
	if (takeId) role.Character->Id = rec.Id;
	role.Figure = 0;
	role.Colour = 0;
	return true;
}

// Outfit word 7 is the item of look slot 0; words 1 to 6 dress look slots 1 to 6: 1 takes
// the item off, another value puts that item on with its colours in the look.
void WearOutfitLooks(TLorvi_Role &role)
{
	THuman &c = *role.Character;
	c.LookSlotAt(0).ItemId = static_cast<std::uint16_t>(role.Outfit[7]);
	for (std::size_t w = 1; w <= 6; ++w) {
		const auto word = static_cast<std::uint16_t>(role.Outfit[w]);
		if (word == 0) continue;
		TEquip &slot = c.LookSlotAt(w);
		if (word == 1) {
			slot.ItemId = 0;
			continue;
		}
		slot.ItemId = word;
		if (FItem == nullptr || FItem->IndexOfId(word) == 0) continue;
		const auto kind = static_cast<std::int8_t>(FItem->GetItemKind(word));
		const std::array<std::int32_t, 4> codes = ItemLookCodes(FItem, word, c.BodyType);
		for (std::uint32_t mode = 1; mode <= 4; ++mode)
			SeparatePatt(c.PartColour2, codes[mode - 1], mode, kind);
	}
}

} // namespace

// The character a team seat 1..4 shows: seat 1 the leader in a team, else the player;
// seats 2..4 the team's member entries 1..3 (a fixed seat only in a team); nullptr when
// the seat holds nobody on the map.
const THuman *MovieSeatCharacter(int seat, bool randomSeat)
{
	if (Player == nullptr || seat < 1 || seat > 4) return nullptr;
	const bool inTeam = Player->TeamState > 0;
	std::uint32_t id = 0;
	if (seat == 1) {
		if (!inTeam) return Player;
		id = Player->TeamLeaderId;
	} else {
		if (!randomSeat && !inTeam) return nullptr;
		id = Player->TeamMember[static_cast<std::size_t>(seat - 2)].Id;
	}
	if (id == Player->Id) return Player;
	if (id == 0 || HumManage == nullptr) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot >= 1 ? Players.At(slot) : nullptr;
}

// The partner an actor or talk code names: a numbered partner slot, or the active partner.
const TFollowNpc *MoviePartnerOf(std::int32_t kind)
{
	if (Player == nullptr) return nullptr;
	std::size_t slot = 0;
	if (kind >= 100417 && kind <= 100420) slot = static_cast<std::size_t>(kind - 100416);
	else if (kind >= 100431 && kind <= 100434) slot = static_cast<std::size_t>(kind - 100430);
	else if (kind == 100440) slot = 10;
	else if (kind == 100441) slot = 5;
	// A talk names a partner by its number, which need not be its slot.
	else if (kind >= 99905 && kind <= 99908) slot = Player->PartnerSlotByNo(static_cast<std::uint8_t>(kind - 99904));
	else if (kind == 99928) slot = Player->PartnerSlotByNo(10);
	else if (kind == 100425 || kind == 100439 || kind == 100442 || kind == 99913) {
		if (Player->ActivePartnerId == 0) return nullptr;
		slot = Player->ActivePartner;
	}
	if (slot == 0 || slot >= TBasePlayer::PartnerSlotCount) return nullptr;
	const TFollowNpc *partner = Player->PartnerSlot[slot].get();
	return partner != nullptr && partner->Id != 0 ? partner : nullptr;
}


void TMovie::LoadBackground(std::string Name)
{
	if (Name.rfind("JRP", 0) == 0) {
		Skippable = 1;
		Name = Name.substr(3);
	}
	Ground.Name = Name.substr(0, 14);
	ViewWidth = ViewHeight = 0;
	if (Ground.Name.rfind("Map", 0) == 0) {
		MapMode = 1;
		Ground.PictureIndex = -1;
		std::uint32_t number = 0;
		const std::string digits = Ground.Name.substr(3);
		const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
		if (ec != std::errc {} || end != digits.data() + digits.size() || number == 0 || number > 65535) return;
		if (!MovieMap) MovieMap = MovieHosts().MakeMovieMap();
		if (!MovieMap || !MovieMap->LoadMap(MovieMap->MapFileName(number), false)) return;
		MovieMap->SetViewPos(MovieMap->SavedViewLeft, MovieMap->SavedViewTop);
		ViewWidth = MovieMap->Width;
		ViewHeight = MovieMap->Height;
		return;
	}
	MapMode = 0;
	Ground.PictureIndex = MovieHosts().JpgPicture(Ground.Name);
	if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && Ground.PictureIndex >= 0) {
		ViewWidth = cache->GetJpgPicWidth(Ground.PictureIndex);
		ViewHeight = cache->GetJpgPicHeight(Ground.PictureIndex);
	}
}

void TMovie::LoadMovie(std::string_view Path)
{
	Skippable = 0;
	const std::optional<std::string> bytes = platform::TryReadGameFile(Path);
	if (!bytes) return;
	const std::size_t slash = Path.find_last_of("\\/");
	FileName = std::string(slash == std::string_view::npos ? Path : Path.substr(slash + 1));
	LoadFromBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t *>(bytes->data()), bytes->size()));
}

void TMovie::LoadFromBytes(std::span<const std::uint8_t> Bytes)
{
	MovieHost &host = MovieHosts();
	TeamShown = 0;
	MovieReader in(Bytes);
	try {
		FileKind = in.U8();
		MainRoleFlag = in.I32();
		RoleCount = Bounded(in.I32(), 0, 20, "actor count");
		PictureCount = Bounded(in.I32(), 0, 30, "picture count");
		GroundFlag = in.I32();
		TalkCount = Bounded(in.I32(), 0, 100, "talk count");
		StepCount = in.I32();
		if (StepCount > 100000) throw std::out_of_range("step count");
		if (MainRoleFlag > 0) {
			ReadActor(in, *MainRole);
			if (Player != nullptr) CopyCharacter(*MainRole, *Player);
			MainRole->Points[1].Motion = MainRole->Points[0].Motion;
			StartAtPointZero(*MainRole);
		}
		std::array<bool, 5> seatTaken {};
		for (std::int32_t i = 1; i <= RoleCount; ++i) {
			TLorvi_Role &role = *Roles[static_cast<std::size_t>(i)];
			ReadActor(in, role);
			const std::int32_t kind = role.Kind;
			if ((kind >= 100413 && kind <= 100416) || (kind >= 100421 && kind <= 100424)) {
				int seat = kind <= 100416 ? kind - 100412 : kind - 100420;
				if (kind <= 100416) {
					// A seat drawn evenly among those still free; four seats, so a fifth random
					// seat has none left and shows nobody.
					std::vector<int> free;
					for (int s = 1; s <= 4; ++s)
						if (!seatTaken[static_cast<std::size_t>(s)]) free.push_back(s);
					if (free.empty()) {
						seat = 0;
					} else {
						seat = free[static_cast<std::size_t>(std::clamp(host.RandomBelow(static_cast<std::int32_t>(free.size())), 0,
						    static_cast<std::int32_t>(free.size()) - 1))];
						seatTaken[static_cast<std::size_t>(seat)] = true;
						role.RandomFrame = host.RandomBelow(2);
						role.RandomFlag = host.RandomBelow(2);
					}
				}
				const THuman *who = seat != 0 ? MovieSeatCharacter(seat, kind <= 100416) : nullptr;
				if (who != nullptr && who != Player) TeamShown = 1;
				if (who == nullptr)
					role.Kind = 0;
				else
					CopyCharacter(role, *who);
			} else if (kind == 100430 || kind == 100443 || (kind >= 100435 && kind <= 100438)) {
				// Character actors: the player, or a team seat (an empty seat keeps the
				// character as it was made).
				const THuman *who = kind >= 100435 ? MovieSeatCharacter(kind - 100434, false) : Player;
				if (who != nullptr) role.Character->CopyFrom(*who);
				GiveWeaponWhenEmpty(*role.Character, kPlayerActorWeapon);
				if (kind == 100443)
					for (std::size_t s = 1; s <= 12; ++s)
						role.Character->EquipSlotAt(s) = TEquip(static_cast<std::uint8_t>(s));
				role.Form = 1;
				role.Character->Kind = KindLocalPlayer;
			} else if ((kind >= 100431 && kind <= 100434) || kind == 100439 || kind == 100441) {
				// Character actors of a partner: its whole character, or nobody.
				if (const TFollowNpc *partner = MoviePartnerOf(kind)) {
					role.Character->CopyFrom(*partner);
					GiveWeaponWhenEmpty(*role.Character, PartnerDefaultWeapon(*partner));
					role.Form = 1;
					role.Character->Kind = KindLocalPlayer;
				} else {
					role.Kind = 0;
				}
			} else if ((kind >= 100417 && kind <= 100420) || kind == 100440 || kind == 100425 || kind == 100442) {
				// The NPC picture of a partner; a numbered partner's character first copies it.
				const TFollowNpc *partner = MoviePartnerOf(kind);
				const bool numbered = kind != 100425 && kind != 100442;
				if (partner != nullptr && numbered) CopyCharacter(role, *partner);
				role.Points[1].Motion = role.Points[0].Motion;
				const std::uint32_t npc
				    = partner != nullptr && partner->NpcTableIndex != 0 && FNpc != nullptr ? FNpc->RecordAt(partner->NpcTableIndex).Id : 0;
				if (!DressNpcActor(role, npc, kind == 100442, false) && kind != 100442) role.Kind = 0;
			} else {
				role.Points[1].Motion = role.Points[0].Motion;
				DressNpcActor(role, static_cast<std::uint32_t>(kind), false, true);
			}
			StartAtPointZero(role);
			role.DepthBias = in.I32();
		}
		for (std::int32_t i = 1; i <= PictureCount; ++i) {
			TLorvi_Picture &pic = *Pictures[static_cast<std::size_t>(i)];
			pic.Name = in.Name(18);
			pic.StartStep = in.I32();
			pic.LastPoint = Bounded(in.I32(), 0, 255, "picture points");
			pic.ColourKey = in.I32();
			pic.Alpha = in.I32();
			pic.FirstFrame = in.I32();
			pic.LastFrame = in.I32();
			pic.FrameInterval = in.I32();
			pic.LoopCount = in.I32();
			pic.LoopForever = pic.LoopCount == 255 ? 1 : 0;
			const std::size_t dot = pic.Name.find('.');
			std::string ext = dot == std::string::npos ? "" : pic.Name.substr(dot + 1, 3);
			std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
			const std::string stem = pic.Name.substr(0, dot);
			if (dot == std::string::npos) {
				char first[8];
				std::snprintf(first, sizeof first, "%.2d", 1);
				pic.Jpg = pic.Name.rfind("AJ", 0) == 0 || pic.Name.rfind("aj", 0) == 0;
				pic.PicIndex = pic.Jpg ? host.JpgPicture(stem + first) : host.BmpPicture(stem + first);
				pic.CurrentFrame = pic.FirstFrame;
			} else if (ext == "JPG") {
				pic.Jpg = true;
				pic.PicIndex = host.JpgPicture(stem);
			} else if (ext == "JMA") {
				pic.Jma = true;
				const TJmaName jma = ParseJmaName(pic.Name);
				pic.Figure = std::make_unique<THuman>(-2);
				if (Player != nullptr) pic.Figure->CopyFrom(*Player);
				std::string set = jma.Set;
				std::transform(set.begin(), set.end(), set.begin(), [](unsigned char c) { return std::toupper(c); });
				if (jma.Valid && set != "004CG" && set != "005CG") pic.Sprites = std::make_unique<Trole_show>(jma.Set, true);
			} else {
				pic.PicIndex = host.BmpPicture(stem);
			}
			// The picture's own size, which its cells and anchors are cut from.
			if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && pic.PicIndex >= 0 && !pic.Jma) {
				pic.Width = pic.Jpg ? cache->GetJpgPicWidth(pic.PicIndex) : cache->GetPicWidth(pic.PicIndex);
				pic.Height = pic.Jpg ? cache->GetJpgPicHeight(pic.PicIndex) : cache->GetPicHeight(pic.PicIndex);
			}
			for (std::int32_t k = 0; k <= pic.LastPoint; ++k) {
				TPicturePoint &p = pic.Points[static_cast<std::size_t>(k)];
				p.X = in.I32();
				p.Y = in.I32();
				p.Reached = in.U8();
				p.SpeedClass = in.I32();
				p.Frame = in.I32();
				p.Sound = in.I32();
				p.SoundLoop = in.U8();
				p.SoundChannel = in.I32();
				p.Scale = in.U16();
				p.Mirror = in.U8();
				in.Skip(4);
			}
			pic.SetMotion(pic.Points[0].X, pic.Points[0].Y, pic.Points[0].X, pic.Points[0].Y);
			pic.PointIndex = 0;
			pic.SpeedClass = 4;
			pic.MoveTime = pic.FrameTime = platform::Now();
			pic.DepthBias = in.I32();
		}
		if (GroundFlag > 0) {
			LoadBackground(in.Name(14));
			Ground.StartStep = in.I32();
			Ground.LastKey = Bounded(in.I32(), 0, 255, "camera keys");
			for (std::int32_t k = 0; k <= Ground.LastKey; ++k) {
				TMovieKey &key = Ground.Keys[static_cast<std::size_t>(k)];
				key.X = in.I32();
				key.Y = in.I32();
				key.Reached = in.U8();
				key.SpeedClass = in.I32();
				in.Skip(20);
			}
		}
		Ground.ViewX = Ground.TargetX = MovieSum(Ground.Keys[0].X, -400);
		Ground.ViewY = Ground.TargetY = MovieSum(Ground.Keys[0].Y, -300);
		Ground.SpeedClass = 4;
		Ground.MoveClock = platform::Now();
		if (StepCount > 0) {
			StepTimes.Waits.assign(static_cast<std::size_t>(StepCount) + 1, 0);
			for (std::int32_t s = 0; s <= StepCount; ++s)
				StepTimes.Waits[static_cast<std::size_t>(s)] = in.I32();
			StepTimes.StepTimer = platform::Now();
			Effects.Steps.assign(static_cast<std::size_t>(StepCount) + 1, {});
			for (std::int32_t s = 0; s <= StepCount; ++s) {
				TStepEffect &e = Effects.Steps[static_cast<std::size_t>(s)];
				e.Fade = in.U8();
				e.ShakeA = in.U8();
				e.ShakeB = in.U8();
				e.Music = in.I32();
				e.TintAlpha = in.U8();
				e.TintRed = in.U8();
				e.TintGreen = in.U8();
				e.TintBlue = in.U8();
			}
			Effects.Timers.fill(platform::Now());
			switch (const std::uint8_t f = Effects.Steps[0].Fade) {
			case 0: FadeLevel = 255; WeatherKind = 0; break;
			case 1: FadeLevel = 0; break;
			case 2: FadeLevel = 255; break;
			case 3: case 4: case 5: WeatherKind = static_cast<std::uint8_t>(f - 2); break;
			case 7: case 8: case 9: case 10: WeatherKind = f; break;
			default: break;
			}
		}
		if (TalkCount > 0)
			for (std::int32_t t = 0; t <= TalkCount; ++t) {
				TLorvi_Talk &talk = Talks[static_cast<std::size_t>(t)];
				talk.Speaker = in.I32();
				talk.TalkId = in.I32();
				talk.Step = in.I32();
				talk.DurationMs = in.I32();
				talk.Done = 0;
				talk.TalkTimer = platform::Now();
			}
		in.Skip(8);
		if (FileKind == 2 && Ground.LastKey > 0) {
			KeyGrounds.clear();
			for (std::int32_t k = 0; k <= Ground.LastKey; ++k)
				KeyGrounds.push_back(in.Name(14));
		}
		if (!in.AtEnd() && RoleCount > 0)
			for (std::int32_t i = 1; i <= RoleCount; ++i) {
				TLorvi_Role &role = *Roles[static_cast<std::size_t>(i)];
				for (std::size_t w = 1; w <= 12; ++w)
					role.Outfit[w] = in.I16();
				WearOutfitLooks(role);
			}
	} catch (const std::exception &) {
		// The movie keeps what was read before the fault.
	}
}

} // namespace orvel
