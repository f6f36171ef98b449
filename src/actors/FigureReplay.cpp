#include "actors/FigureReplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "actors/ActorWorld.h"
#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Sprite_Palette.h"
#include "actors/TEquip.h"
#include "actors/Trole_show.h"
#include "base/ValueRecord.h"
#include "data/DataTables.h"
#include "gfx/FrameJournal.h"
#include "platform/Clock.h"
#include "rules/CharacterRules.h"
#include "world/Kestu_Light.h"
#include "world/Kestu_Light_Effects.h"

namespace orvel {

using ValueSink = base::ValueRecord;

namespace {

void AddTarget(ValueSink &sink, const MapTarget &t)
{
	sink.Value(t.Active);
	sink.Value(t.Code);
	sink.Value(t.Index);
	sink.Value(t.Kind);
}

void AddRecord(ValueSink &sink, const TEquip *record)
{
	sink.Value(record != nullptr);
	if (record != nullptr) sink.Value(*record);
}

} // namespace

void AddFigureScene(ValueSink &sink)
{
	const ActorWorld &world = ActorsWorld();
	sink.Value(world.ViewLeft());
	sink.Value(world.ViewTop());
	sink.Value(world.GridOriginX());
	sink.Value(world.GridOriginY());
	for (const bool ignoreState : { false, true })
		for (const bool ignoreFlying : { false, true })
			sink.Value(world.IsSkyMap(ignoreState, ignoreFlying));
	sink.Value(world.MapNumber());
	sink.Value(world.PointerX());
	sink.Value(world.PointerY());
	sink.Value(world.InBattle());
	sink.Value(world.UseLightsShown());
	sink.Value(world.IsActionLocked());
	sink.Value(world.MinigameRunning());
	sink.Value(world.StoryScenePlaying());
	sink.Value(world.NoDrawJma());
	sink.Value(world.HumInfoPagesShown());
	sink.Value(world.SceneFiguresHidden());
	sink.Value(world.SpeakerShown());
	sink.Value(world.ShowRobotFigures());
	sink.Value(world.EightyPercentChecked());
	sink.Value(world.ControlDisplayState());
	sink.Value(world.BattleFieldExists());
	sink.Value(world.BattleRoyaleState());
	sink.Value(world.BattlePhase());
	sink.Value(world.RunningBattleKind());
	sink.Value(world.BattleFormTransition());
	for (int option = 1; option <= 11; ++option)
		sink.Value(world.HumInfoOption(option));
	sink.Value(world.ShortMemoryMode());
	sink.Value(world.InOwnHouse());
	sink.Value(world.InOrdinaryHouseArea());
	sink.Value(world.ScreenWidth());
	sink.Value(world.ScreenHeight());
	sink.Value(world.IsCityMapNow());
	sink.Value(world.PartnersStayOnPlayer());
	sink.Value(world.QuizWindowShown());
	sink.Value(world.MinigameNumber());
	sink.Value(world.SceneHasEffect(3));
	sink.Value(world.SceneHasEffect(4));
	sink.Value(world.BattleFieldNormal());
	sink.Value(world.FighterHighlightShown());
	sink.Value(world.StatusWindowShown());
	// The local player's values the other players' draws read.
	sink.Value(Player);
	if (Player != nullptr) {
		const TPlayer &p = *Player;
		sink.Value(p.Id);
		sink.Value(p.WorkState);
		sink.Value(p.FightState);
		sink.Value(p.CraftingPartnerId);
		sink.Value(p.AuxFigure.get());
		sink.Value(p.MoveMode);
		sink.Value(p.MapX);
		sink.Value(p.MapY);
		sink.Value(p.MapNo);
		sink.Value(p.UtensilMark);
		sink.Value(p.UtensilInUse);
		sink.Value(p.TeamState);
		sink.Value(p.TeamLeaderId);
		sink.Value(p.RobotForm);
		sink.Value(p.PictureFormB);
		sink.Value(p.OwnGlowOff);
		sink.Value(p.BodyType);
		sink.Value(p.ActivePartnerId);
		sink.Value(p.RidePet.get());
		// Whether it flies (its mount, vehicle item and worn items), which the flight map's
		// figures read.
		sink.Value(IsRobotOrFlying(HumanRuleView(p)));
	}
	sink.Value(HumManage);
	if (HumManage != nullptr) {
		const THumManage &m = *HumManage;
		sink.Value(m.PicFan);
		sink.Value(m.PicBanner);
		sink.Value(m.BannerWidth);
		sink.Value(m.BannerFrameHeight);
		sink.Value(m.PicMonsterShadow);
		sink.Value(m.PicRobotShadow);
		sink.Value(m.PicShadowB);
		sink.Value(m.PicShadow3B);
		sink.Value(m.ShowCharacters);
		sink.Value(m.PlayerCount);
	}
	sink.Value(FItem);
	sink.Value(FNpc);
	sink.Value(FRobot);
	// No colour table was made or changed, and the draws' common key is as it was.
	sink.Value(LastColoursIdentity());
	sink.Value(FrameJournal::KeyHead(JournalOp::Figure));
}

void AddFigureLooks(ValueSink &sink, const THuman &figure)
{
	for (std::size_t slot = 0; slot < THuman::LookSlotCount; ++slot)
		AddRecord(sink, figure.LookSlot.Made(slot));
	for (std::size_t slot = 0; slot < THuman::EquipSlotCount; ++slot)
		AddRecord(sink, figure.EquipSlot.Made(slot));
	for (const std::string *text : { &figure.Name, &figure.TitleText, &figure.TitleText2, &figure.GuildName,
	         &figure.MarkerPicture, &figure.LabelText, &figure.LabelTextB, &figure.OverlayEffect })
		sink.Text(*text);
	sink.Value(ActorsWorld().IsEnemyPlayer(static_cast<std::uint32_t>(figure.Id)));
}

void AddMapTargets(ValueSink &sink)
{
	if (HumManage == nullptr) return;
	AddTarget(sink, HumManage->Pointed);
	AddTarget(sink, HumManage->Chosen);
}

namespace {

// The fields the record leaves out or keeps apart: the walk's clock (its update sets it
// every frame), the route finder's grid (two thirds of the bytes) and this record, which
// no draw reads, and the animation step's values, kept apart (FigureStep).
const std::array<base::ByteGap, 7> &GapsOf(const TPlayers &p)
{
	static const auto gaps = base::GapsOfFields(
	    p, p.LastMoveTick, p.DrawReplay, p.PathGrid, p.FrameClock, p.FrameNo, p.FrameTick1, p.FrameTick2);
	return gaps;
}

// The local player's: the same but the record, which is kept outside it.
const std::array<base::ByteGap, 6> &GapsOf(const TPlayer &p)
{
	static const auto gaps
	    = base::GapsOfFields(p, p.LastMoveTick, p.PathGrid, p.FrameClock, p.FrameNo, p.FrameTick1, p.FrameTick2);
	return gaps;
}

// The answers about a player that other objects give, beside its own bytes, looks and texts.
void AddPlayerLinks(ValueSink &sink, const TBasePlayer &p)
{
	AddFigureLooks(sink, p);
	sink.Text(p.StallTitle);
	sink.Text(p.BubbleText);
	AddMapTargets(sink);
	// The players found by id are those found before.
	sink.Value(Players.Changes());
	// Whether it flies (read through its vehicle), which lifts its shadow on sky maps.
	sink.Value(ActorsWorld().IsRobotOrFlying(p));
}

// The player's own values: all of its bytes but the gaps above, its look records and
// texts, and the answers about it that other objects give.
void AddPlayer(ValueSink &sink, const TPlayers &p)
{
	sink.AddBytesBut(&p, sizeof(TPlayers), GapsOf(p));
	if (!sink.Going()) return;
	AddPlayerLinks(sink, p);
	if (HumManage != nullptr) {
		// The player its id finds, whose glow switch its glows follow: itself but where two
		// share an id.
		const std::int32_t slot = HumManage->IndexOfId(p.Id);
		const TPlayers *found = slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
		sink.Value(found == &p ? 0 : found != nullptr ? 1 + found->GlowOff : 300);
	}
}

void AddPlayer(ValueSink &sink, const TPlayer &p)
{
	sink.AddBytesBut(&p, sizeof(TPlayer), GapsOf(p));
	if (!sink.Going()) return;
	AddPlayerLinks(sink, p);
}

template <class P> bool SameState(const FigureReplay &r, const P &p)
{
	ValueSink compare(r.state);
	AddPlayer(compare, p);
	return compare.Same();
}

FigureStep StepOf(const TBasePlayer &p) { return { p.FrameClock, p.FrameNo, p.FrameTick1, p.FrameTick2 }; }

// Nothing of a player's draw runs on time but its animation step (tested apart), and it
// rides, carries and lights nothing whose own values are not kept above.
bool QuietFigure(const TBasePlayer &p)
{
	if (p.VehicleState != 0 || p.Vehicle || p.OnRidePet != 0 || p.RidePet || p.Mounted != 0) return false;
	if (p.TeamState != 0 || !p.OverlayEffect.empty() || p.WaitingShown != 0 || p.LightOn != 0 || p.UseEffectCount != 0)
		return false;
	// The light a player came into view with draws until its last frame has shown.
	if (p.AppearLight != nullptr && p.AppearLightDone == 0 && p.AppearLight->Active != 0) return false;
	for (const auto &light : p.ShowLight)
		if (light != nullptr) return false;
	if (p.Jumping != 0 || p.FighterState != 0 || p.ActOrder != 0 || p.UtensilInUse != 0 || p.UtensilMark != 0)
		return false;
	// A lit set passes its highlight on to the layers drawn after it.
	return LitSpriteSets() == 0;
}

bool Quiet(const TPlayers &p)
{
	if (typeid(p) != typeid(TPlayers) || p.Kind != KindOtherPlayer) return false;
	// A figure with the local player's id is drawn with the local player's ride, whose
	// values are not kept.
	if (Player != nullptr && p.Id == Player->Id) return false;
	return QuietFigure(p);
}

// The local player's own light is drawn with its figure: it is quiet while it shows no
// frame (its draw then returns at once).
bool Quiet(const TPlayer &p)
{
	if (typeid(p) != typeid(TPlayer) || p.Kind != KindLocalPlayer || &p != Player) return false;
	if (const TMLight *light = p.PlayerLight.get(); light != nullptr
	    && (typeid(*light) != typeid(TMLight) || (light->FrameCount != 0 && light->CurrentFrame != light->FrameCount)))
		return false;
	return QuietFigure(p);
}

// The scene's values, worked out once a frame; a new generation whenever they differ
// from the frame before's.
struct SceneValues {
	const FrameJournal *journal = nullptr;
	std::uint64_t frame = 0;
	std::uint64_t generation = 0;
	std::vector<std::byte> values;
};

std::uint64_t SceneGeneration(const FrameJournal &journal)
{
	static SceneValues kept;
	const std::uint64_t frame = journal.FramesBegun();
	if (kept.journal == &journal && kept.frame == frame) return kept.generation;
	ValueSink compare(std::as_const(kept.values));
	AddFigureScene(compare);
	if (!compare.Same()) {
		ValueSink write(kept.values);
		AddFigureScene(write);
		++kept.generation;
	}
	kept.journal = &journal;
	kept.frame = frame;
	return kept.generation;
}

using ObservedClock = platform::ObservedClock<FigureClockReads>;

thread_local std::uint64_t FrameIndexUseCount = 0;
thread_local std::uint64_t DueTestCount = 0;
std::uint64_t FigureDrawsTakenCount = 0;

} // namespace

namespace {

// Draws the player, or takes its last frame's draws when nothing they read changed (see
// the header); counts the draws taken in taken.
template <class P> void DrawOnMapReplayed(P &player, FigureReplay &r, std::uint64_t &taken)
{
	FrameJournal &journal = TheFrameJournal();
	if (!journal.Intercepts()) {
		r.valid = false;
		r.journal = nullptr;
		player.DrawOnMapNow();
		return;
	}
	const std::uint64_t frame = journal.FramesBegun();
	if (r.journal == &journal && r.frame == frame) {
		// Drawn twice in a frame: no one run of draws stands for it.
		r.valid = false;
		player.DrawOnMapNow();
		return;
	}
	const std::uint64_t scene = SceneGeneration(journal);
	const bool quiet = Quiet(player);
	const bool takeable = quiet && r.valid && r.journal == &journal && r.frame + 1 == frame && r.scene == scene
	    && journal.CanTakeLastDraws(r.first, r.count) && !player.FrameDueNow() && StepOf(player) == r.step
	    && SameState(r, player);
	const std::size_t mark = journal.DrawMark();
	const std::size_t lastFirst = r.first, lastCount = r.count;
	r.journal = &journal;
	r.frame = frame;
	r.scene = scene;
	r.first = mark;
	// While checking, every other frame draws what would be taken and compares.
	if (takeable && !(journal.Checking() && frame % 2 == 0)) {
		journal.TakeLastDraws(lastFirst, lastCount);
		++taken;
		return;
	}
	if (!quiet) {
		r.valid = false;
		player.DrawOnMapNow();
		r.count = journal.DrawMark() - mark;
		return;
	}
	// A figure out of the view asks no due test, so it stays due: its draw, which ends
	// early, is cheaper than keeping and comparing its values every frame.
	if (r.untimed && player.FrameDueNow()) {
		const std::uint64_t dueTests = DueTests();
		r.valid = false;
		player.DrawOnMapNow();
		r.count = journal.DrawMark() - mark;
		r.untimed = DueTests() == dueTests;
		return;
	}
	{
		ValueSink before(r.state);
		AddPlayer(before, player);
	}
	const FigureStep stepBefore = StepOf(player);
	r.valid = false; // until the draw ends as it should
	const std::uint64_t passed = journal.DrawsPassed();
	const std::uint64_t volatileUses = FigureVolatileUses();
	const std::uint64_t frameUses = FrameIndexUses();
	const std::uint64_t dueTests = DueTests();
	int reads = 0;
	{
		const ObservedClock observed;
		player.DrawOnMapNow();
		reads = observed.Reads();
	}
	r.count = journal.DrawMark() - mark;
	r.untimed = DueTests() == dueTests;
	r.step = StepOf(player);
	// Where its animation stepped in this draw, the draws are those the state after the
	// step gives when not due: the step changed the step's values alone (the state is as
	// before), the frame was stepped on the figure's own index, and nothing read the
	// index to choose what to draw or changed it besides.
	const bool stepped = r.step != stepBefore;
	// Still held, and no source changed under it.
	const bool held = journal.HoldsUnchanged();
	r.valid = held && reads == 0 && journal.DrawsPassed() == passed && FigureVolatileUses() == volatileUses
	    && LitSpriteSets() == 0 && (!stepped || FrameIndexUses() == frameUses) && SameState(r, player);
	if (takeable && held && !(r.valid && journal.DrewAsLast(mark, lastFirst, lastCount))) journal.AddFault();
}

// The local player's last draw: one local player at a time; another one's bytes differ.
FigureReplay LocalReplay;
std::uint64_t LocalDrawsTakenCount = 0;

} // namespace

void DrawOtherPlayerOnMap(TPlayers &player) { DrawOnMapReplayed(player, player.DrawReplay, FigureDrawsTakenCount); }
void DrawLocalPlayerOnMap(TPlayer &player) { DrawOnMapReplayed(player, LocalReplay, LocalDrawsTakenCount); }
std::uint64_t LocalFigureDrawsTaken() { return LocalDrawsTakenCount; }

std::uint64_t FigureDrawsTaken() { return FigureDrawsTakenCount; }
void NoteFrameIndexUse() { ++FrameIndexUseCount; }
std::uint64_t FrameIndexUses() { return FrameIndexUseCount; }
void NoteDueTest() { ++DueTestCount; }
std::uint64_t DueTests() { return DueTestCount; }

} // namespace orvel
