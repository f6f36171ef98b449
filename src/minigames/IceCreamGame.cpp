// The ice-cream shop.
#include "minigames/IceCreamGame.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "minigames/SportArcade.h"
#include "minigames/TSportManage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the shop as a small state machine: Update takes the game from countdown to play to the end,
// and while playing calls TNPCMgr::Tick once a second and TNPCMgr::Update on every pass. A press
// fills the layers of TModel from the bins or picks the ice cream up; a release tries the trash
// can first and then the customers. Wish and ice cream use the same layer array, so serving is a
// plain comparison. Money, hearts and the cross live in TIceCreamGame, which the parts receive by
// reference and change directly. Quit ends the game by sending Result.
TIceCreamGameForm *IceCreamGameForm = nullptr;

namespace {

using namespace icecream;

constexpr std::string_view kIceCreamWindow = "IceCreamGameForm";

// The price is used twice: a portion put on the ice cream adds it to the ice cream's value, and
// refilling the bin costs ten times as much.
struct IngredientRow {
	std::string_view stem;
	std::int32_t x, y, w, h, price;
};
// Rows by id 1..6; the scoops' flavour is their id - 1.
constexpr std::array<IngredientRow, 6> kIngredients { {
	{ "MCone", 470, 405, 152, 73, 12 },
	{ "MRed", 365, 315, 152, 73, 15 },
	{ "MYellow", 170, 315, 152, 73, 18 },
	{ "MBrown", 560, 315, 152, 73, 21 },
	{ "MJam", 20, 207, 71, 167, 24 },
	{ "MCandy", 270, 405, 152, 73, 27 },
} };

struct CustomerLook {
	std::int32_t y, w, h;
};
// Indexed by Kind - 1. Each y + h is 192, so the three kinds stand on one line although their
// heights differ.
constexpr std::array<CustomerLook, 3> kCustomerLooks { { { 46, 95, 146 }, { 47, 142, 145 }, { 45, 134, 147 } } };

// Walk recognises a customer who is leaving by comparing TargetX with these two values, so no
// entry of SpotX may equal either of them.
constexpr std::int32_t kLeftExit = -108, kRightExit = 800;

template <std::size_t N>
void LoadIceCreamPics(SportHost &host, std::array<std::int32_t, N> &pics, const std::array<std::string_view, N> &names)
{
	for (std::size_t k = 0; k < N; ++k)
		pics[k] = SportFindArchivePic(host, names[k]);
}

// The pictures of a cone, the three flavours, jam and candy.
constexpr std::array<std::string_view, 6> kModelPicNames { "Model_Cone", "Model_Red", "Model_Yellow", "Model_Brown",
	"Model_Jam", "Model_Candy" };
constexpr std::array<std::string_view, 6> kPatternPicNames { "pattern_cone", "pattern_red", "pattern_yellow",
	"pattern_brown", "pattern_jam", "pattern_candy" };

// The shop's boxes include their right and bottom edges.
bool PointerInside(const SportHost &host, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	const std::int32_t px = host.PointerX(), py = host.PointerY();
	return px >= x && px <= x + w && py >= y && py <= y + h;
}

// Turns a number counted from 1 into an array entry; 0 or a number past the end gives -1. The
// countdown also reads its frame durations through it.
std::int32_t PicAt(const auto &pics, std::int32_t oneBased)
{
	return oneBased >= 1 && static_cast<std::size_t>(oneBased) <= pics.size() ? pics[std::size_t(oneBased - 1)] : -1;
}

} // namespace

// ---- Bins.

bool TMaterial::HitTest(const SportHost &host) const
{
	return PointerInside(host, X, Y, Width, Height);
}

// The picture moves on at every second portion: counts 8, 6, 4, 2 and 0 bring PicState from 1 to
// 6, so the empty picture appears exactly when the stock runs out.
void TMaterial::Use()
{
	if (Count <= 0) return;
	--Count;
	if (Count % 2 == 0) ++PicState;
}

// The refill is paid at once and Money may drop below zero. For the cone bin it costs 10 * 12, and
// -120 floats up from the bin.
void TMaterial::Restock(TIceCreamGame &game)
{
	Count = 10;
	PicState = 1;
	game.Money -= 10 * Price;
	game.MoneyFigure.Show(game.Host(), -(10 * Price), X, Y);
	game.MoneyFigure.Visible = 1;
}

TMaterialMgr::TMaterialMgr(SportHost &host)
{
	for (std::size_t i = 0; i < Materials.size(); ++i) {
		const IngredientRow &row = kIngredients[i];
		TMaterial &m = Materials[i];
		m.Id = static_cast<std::int32_t>(i) + 1;
		m.Price = row.price;
		m.X = row.x;
		m.Y = row.y;
		m.Width = row.w;
		m.Height = row.h;
		// Scoops and cone show "MEmpty" when empty; jam and candy have a sixth picture.
		const bool ownEmpty = m.Id >= 5;
		for (int s = 1; s <= 6; ++s) {
			const std::string name
			    = s == 6 && !ownEmpty ? std::string("MEmpty") : std::string(row.stem) + "_" + std::to_string(s);
			m.Pics[std::size_t(s - 1)] = SportFindArchivePic(host, name);
		}
	}
}

void TMaterialMgr::Draw(SportHost &host) const
{
	for (const TMaterial &m : Materials)
		host.DrawPic(PicAt(m.Pics, m.PicState), m.X, m.Y);
}

void TMaterialMgr::MouseDown(TIceCreamGame &game)
{
	TModel &model = game.Model;
	if (model.Dragging != 0) return;
	SportHost &host = game.Host();
	TMaterial *bin = nullptr;
	for (TMaterial &m : Materials)
		if (m.HitTest(host)) {
			bin = &m;
			break;
		}
	if (bin == nullptr) return;
	// A press on an empty bin only refills it; taking a portion needs another press.
	if (bin->Count < 1) {
		bin->Restock(game);
		return;
	}
	Layers &l = model.Layers;
	bool added = false;
	switch (bin->Id) {
	case 1:
		if (l[Cone] == 0) {
			l[Cone] = 1;
			added = true;
		}
		break;
	case 2:
	case 3:
	case 4:
		// A scoop needs the cone and goes into the lowest free place. The flavour is Id - 1, so
		// bin 3 stores 2; with three scoops on, nothing is added.
		if (l[Cone] != 1) break;
		for (int k = 0; k < 3 && !added; ++k)
			if (l[ScoopOf(k)] == 0) {
				l[ScoopOf(k)] = bin->Id - 1;
				added = true;
			}
		break;
	case 5:
		// Jam goes only on the top scoop: once scoop 2 is on, Jam1 can no longer be set. A wish
		// with jam on scoop 1 and a second scoop must therefore be built in that order. A scoop
		// that already has candy refuses jam.
		if (l[Jam1] == 0 && l[Candy1] != 1 && l[Scoop1] != 0 && l[Scoop2] == 0) {
			l[Jam1] = 1;
			added = true;
		} else if (l[Scoop3] == 0 && l[Jam2] == 0 && l[Candy2] != 1 && l[Scoop2] != 0) {
			l[Jam2] = 1;
			added = true;
		} else if (l[Jam3] == 0 && l[Candy3] != 1 && l[Scoop3] != 0) {
			l[Jam3] = 1;
			added = true;
		}
		break;
	default:
		// Candy follows the same top-scoop rule but looks only at the candy and scoop layers, so
		// it can join jam already there.
		if (l[Candy1] == 0 && l[Scoop1] != 0 && l[Scoop2] == 0) {
			l[Candy1] = 1;
			added = true;
		} else if (l[Candy2] == 0 && l[Scoop2] != 0 && l[Scoop3] == 0) {
			l[Candy2] = 1;
			added = true;
		} else if (l[Candy3] == 0 && l[Scoop3] != 0) {
			l[Candy3] = 1;
			added = true;
		}
		break;
	}
	// A refused ingredient leaves stock, value and sound alone.
	if (!added) return;
	model.Value += bin->Price;
	bin->Use();
	host.PlaySound("sound\\wav0154.wav");
}

// ---- The ice cream, the wish and the bubble.

TModel::TModel(SportHost &host) { LoadIceCreamPics(host, Pics, kModelPicNames); }

void TModel::Draw(SportHost &host) const
{
	if (Layers[Cone] == 0) return;
	const std::int32_t bx = Dragging != 0 ? host.PointerX() - 30 : 370;
	const std::int32_t by = Dragging != 0 ? host.PointerY() : 500;
	host.DrawPic(Pics[0], bx, by);
	for (int k = 0; k < 3; ++k) {
		const std::int32_t scoop = Layers[ScoopOf(k)];
		// Scoops are filled from the bottom, so the first empty place ends the stack. Each scoop
		// sits 25 pixels higher: at rest they are drawn at 475, 450 and 425.
		if (scoop == 0) break;
		const std::int32_t y = by - 25 * (k + 1);
		host.DrawPic(PicAt(Pics, scoop + 1), bx - 3, y);
		if (Layers[JamOf(k)] != 0) host.DrawPic(Pics[4], bx + 2, y);
		if (Layers[CandyOf(k)] != 0) host.DrawPic(Pics[5], bx + 25, y - 18);
	}
}

bool TModel::HitTest(const SportHost &host) const
{
	return PointerInside(host, X, Y, Width, Height);
}

TIceCreamPattern::TIceCreamPattern(SportHost &host) { LoadIceCreamPics(host, Pics, kPatternPicNames); }

// Wishes grow with the game. The first five customers (called 0 to 4) want one or two bare scoops;
// later ones also want toppings. Scoops are added from the bottom and a scoop gets jam or candy,
// not both, so each wish can be built from the bins.
void TIceCreamPattern::Generate(SportHost &host, std::int32_t called, std::int32_t secondsLeft)
{
	const auto R = [&host](int n) { return host.Random(n); };
	Layers = {};
	Layers[Cone] = 1;
	Layers[Scoop1] = R(3) + 1;
	if (called < 5) {
		if (R(10) < 2) Layers[Scoop2] = R(3) + 1;
		return;
	}
	// Here scoop 1 always gets a topping, and candy ends the wish. Draws of 2, 5, 1 and 7 give jam
	// on scoop 1, a second scoop of flavour 2 and candy on it.
	if (secondsLeft > 15) {
		if (R(10) >= 4) {
			Layers[Candy1] = 1;
			return;
		}
		Layers[Jam1] = 1;
		if (R(10) >= 6) return;
		Layers[Scoop2] = R(3) + 1;
		if (R(10) >= 3) {
			Layers[Candy2] = 1;
			return;
		}
		Layers[Jam2] = 1;
		if (R(10) >= 3) return;
		Layers[Scoop3] = R(3) + 1;
		if (R(10) >= 2)
			Layers[Candy3] = 1;
		else
			Layers[Jam3] = 1;
		return;
	}
	// In the last 15 seconds a scoop may also stay bare: a draw of 7 or more skips the topping of
	// scoop 1 and goes straight on to the question of a second scoop.
	if (R(10) < 7) {
		if (R(100) >= 65) {
			Layers[Candy1] = 1;
			return;
		}
		Layers[Jam1] = 1;
	}
	if (R(10) >= 9) return;
	Layers[Scoop2] = R(3) + 1;
	// Candy on scoop 2 takes two draws: the first under 5, the second 5 or more.
	if (R(10) < 5) {
		if (R(10) >= 5) {
			Layers[Candy2] = 1;
			return;
		}
		Layers[Jam2] = 1;
	}
	if (R(10) >= 6) return;
	Layers[Scoop3] = R(3) + 1;
	if (R(10) >= 3) return;
	if (R(10) >= 5)
		Layers[Candy3] = 1;
	else
		Layers[Jam3] = 1;
}

void TIceCreamPattern::Draw(SportHost &host, std::int32_t X, std::int32_t Y) const
{
	if (Layers[Cone] != 1) return;
	host.DrawPic(Pics[0], X + 123, Y + 44);
	for (int k = 0; k < 3; ++k) {
		const std::int32_t scoop = Layers[ScoopOf(k)];
		if (scoop == 0) break;
		const std::int32_t step = 15 * (k + 1);
		host.DrawPic(PicAt(Pics, scoop + 1), X + 121, Y + 45 - step);
		if (Layers[JamOf(k)] != 0) host.DrawPic(Pics[4], X + 124, Y + 44 - step);
		if (Layers[CandyOf(k)] != 0) host.DrawPic(Pics[5], X + 138, Y + 33 - step);
	}
}

TQuery::TQuery(SportHost &host)
    : Pattern(host)
    , BubblePic(SportFindArchivePic(host, "NpcQuery"))
{
}

void TQuery::Draw(SportHost &host, std::int32_t X, std::int32_t Y) const
{
	if (Visible == 0) return;
	host.DrawPic(BubblePic, X + 90, Y);
	Pattern.Draw(host, X, Y);
}

// ---- Trash can and money figure.

TTrashCan::TTrashCan(SportHost &host)
    : UseTime(host.Now())
    , UsingPic(SportFindArchivePic(host, "TrashCan_Using"))
    , IdlePic(SportFindArchivePic(host, "TrashCan_Idle"))
{
}

void TTrashCan::Draw(SportHost &host) const { host.DrawPic(Using != 0 ? UsingPic : IdlePic, 3, 390); }

bool TTrashCan::HitTest(const SportHost &host) const
{
	return PointerInside(host, X, Y, Width, Height);
}

// Throwing away gives no money back; the ingredients' value is simply lost. Value is zeroed
// separately because Clear empties only the layers.
void TTrashCan::Drop(TIceCreamGame &game)
{
	SportHost &host = game.Host();
	if (game.Model.Dragging == 0 || !HitTest(host)) return;
	game.Model.Dragging = 0;
	game.Model.Clear();
	game.CrossShown = 0;
	game.Model.Value = 0;
	Using = 1;
	UseTime = host.Now();
	host.PlaySound("sound\\SEB0036.wav");
}

TScoreImage::TScoreImage(SportHost &host)
    : ShowTime(host.Now())
{
	for (int d = 0; d < 10; ++d)
		Pics[std::size_t(d)] = SportFindArchivePic(host, "number_" + std::to_string(d));
	Pics[10] = SportFindArchivePic(host, "number_plus");
	Pics[11] = SportFindArchivePic(host, "number_minus");
}

// Sets the figure's start but not Visible, which the callers switch on. The game's Update hides it
// a second after ShowTime.
void TScoreImage::Show(const SportHost &host, std::int32_t AValue, std::int32_t AX, std::int32_t AY)
{
	Value = AValue;
	X = AX;
	Y = AY;
	ShowTime = host.Now();
}

void TScoreImage::Draw(SportHost &host)
{
	if (Visible == 0) return;
	// Only the last three digits are shown. -120 draws minus, 1, 2 and 0 at X + 18, 36, 54 and 72;
	// the tens digit is drawn even when it is 0, so 5 reads +05.
	const std::int32_t magnitude = std::abs(Value % 1000);
	std::int32_t k = 1;
	host.DrawPic(Pics[Value < 0 ? 11 : 10], X + 18 * k++, Y);
	if (magnitude >= 100) host.DrawPic(Pics[std::size_t(magnitude / 100)], X + 18 * k++, Y);
	host.DrawPic(Pics[std::size_t(magnitude / 10 % 10)], X + 18 * k++, Y);
	host.DrawPic(Pics[std::size_t(magnitude % 10)], X + 18 * k, Y);
	// The figure rises two pixels each time it is drawn, which is why Draw is not const.
	Y -= 2;
}

// ---- Customers.

TNPC::TNPC(SportHost &host, std::int32_t AKind)
    : Kind(AKind >= 1 && AKind <= 3 ? AKind : 1)
    , Query(host)
{
	const std::string stem = "NPC" + std::to_string(Kind) + "_";
	const std::int32_t angry = SportFindArchivePic(host, stem + "Angry");
	const std::int32_t happy = SportFindArchivePic(host, stem + "Happy");
	const std::int32_t left = SportFindPic(host, stem + "Left");
	const std::int32_t right = SportFindPic(host, stem + "Right");
	const std::int32_t stand = SportFindArchivePic(host, stem + "Stand");
	AngryPics.fill(angry);
	HappyPics.fill(happy);
	LeftPics.fill(left);
	RightPics.fill(right);
	StandPics.fill(stand);
	Speed = host.Random(5) + 8;
	// Customers start off the screen at staggered distances: second draws of 0, 1 and 2 give 800,
	// 908 and 1016 on the right or -108, -216 and -324 on the left.
	X = host.Random(2) == 1 ? kRightExit + 108 * host.Random(3) : kLeftExit * (host.Random(3) + 1);
	const CustomerLook &look = kCustomerLooks[std::size_t(Kind - 1)];
	Y = look.y;
	Width = look.w;
	Height = look.h;
}

// X is kept, so the customer comes back from where it left. TargetX must return to 0 because
// CallOne compares X with it to choose the walking direction.
void TNPC::Reset(SportHost &host)
{
	State = 0;
	Speed = host.Random(3) + 5;
	TargetX = 0;
	Patience = 28;
	HappyTime = 2;
}

void TNPC::Walk()
{
	if (X > TargetX) {
		// A remaining distance below Speed is closed in one step. From 350 to 346 at Speed 8 the
		// customer lands on 346, starts waiting and gets the left exit as its next target; had the
		// target been that exit, it would be gone (7).
		if (X - TargetX < Speed) {
			X = TargetX;
			if (TargetX == kLeftExit) {
				State = 7;
			} else {
				State = 3;
				TargetX = kLeftExit;
			}
		} else {
			X -= Speed;
		}
		return;
	}
	if (TargetX - X < Speed) {
		X = TargetX;
		if (TargetX == kRightExit) {
			State = 7;
		} else {
			State = 3;
			TargetX = kRightExit;
		}
	} else {
		X += Speed;
	}
}

void TNPC::Draw(SportHost &host) const
{
	std::int32_t pic = -1;
	switch (State) {
	case 1:
		pic = PicAt(LeftPics, Frame);
		break;
	case 2:
		pic = PicAt(RightPics, Frame);
		break;
	case 3:
		pic = PicAt(StandPics, Frame);
		break;
	case 5:
		pic = PicAt(AngryPics, Frame);
		break;
	case 6:
		pic = PicAt(HappyPics, Frame);
		break;
	default:
		return;
	}
	host.DrawPic(pic, X, Y);
}

namespace {

// Neighbouring customers never share a kind.
std::array<TNPC, 5> MakeCustomers(SportHost &host)
{
	std::int32_t previous = 0;
	const auto next = [&host, &previous] {
		std::int32_t kind = host.Random(3) + 1;
		while (previous != 0 && kind == previous)
			kind = host.Random(3) + 1;
		previous = kind;
		return TNPC(host, kind);
	};
	// Made in order: each customer's own draws follow its kind's.
	TNPC a = next();
	TNPC b = next();
	TNPC c = next();
	TNPC d = next();
	TNPC e = next();
	return { std::move(a), std::move(b), std::move(c), std::move(d), std::move(e) };
}

} // namespace

TNPCMgr::TNPCMgr(SportHost &host)
    : NPCs(MakeCustomers(host))
{
}

void TNPCMgr::CallOne(TIceCreamGame &game)
{
	SportHost &host = game.Host();
	bool anyOff = false;
	for (const TNPC &n : NPCs)
		anyOff = anyOff || n.State == 0;
	std::size_t spot = SpotFree.size();
	for (std::size_t s = 0; s < SpotFree.size() && spot == SpotFree.size(); ++s)
		if (SpotFree[s] != 0) spot = s;
	// Besides saving work, this check lets the random search below finish: it repeats until it
	// hits a customer in state 0, so there must be one.
	if (!anyOff || spot == SpotFree.size()) return;
	std::size_t i = 0;
	do
		i = static_cast<std::size_t>(host.Random(5));
	while (i >= NPCs.size() || NPCs[i].State != 0);
	TNPC &n = NPCs[i];
	// TargetX is still 0 here, so this asks which side of the screen the customer is on: 800 walks
	// left, -108 walks right. The new target may be set only afterwards.
	n.SetState(n.X > n.TargetX ? 1 : 2);
	n.TargetX = SpotX[spot];
	n.Spot = static_cast<std::int32_t>(spot) + 1;
	SpotFree[spot] = 0;
	// Called is passed before it is raised, so the first customer counts as 0.
	n.Query.Pattern.Generate(host, Called, game.TimeLeft);
	++Called;
	++Active;
}

void TNPCMgr::Update(TIceCreamGame &game)
{
	// At most one customer is called per pass. Active falls and the place is freed only when a
	// customer reaches state 7, so one who is still walking out keeps the place taken.
	if (Active < 3) CallOne(game);
	for (TNPC &n : NPCs) {
		if (n.State == 1 || n.State == 2) n.Walk();
		if (n.State != 7) continue;
		--Active;
		if (n.Spot >= 1 && n.Spot <= 3) SpotFree[std::size_t(n.Spot - 1)] = 1;
		n.Reset(game.Host());
	}
	for (TNPC &n : NPCs) {
		// The frame changes on every fifth pass. Walking and happy customers have two frames and
		// the others three, matching the sizes of their picture arrays.
		if (n.AnimDelay == 0) {
			n.AnimDelay = 5;
			if (n.State == 1 || n.State == 2 || n.State == 6)
				n.Frame = n.Frame % 2 + 1;
			else if (n.State == 0 || n.State == 3 || n.State == 5)
				n.Frame = n.Frame % 3 + 1;
		}
		--n.AnimDelay;
	}
}

// Patience runs from 28 and drops by one per call while the customer waits or is angry. The first
// drop opens the order; the bubble then shows from 27 down to 22 and again from 14 down to 8. At 3
// the customer turns angry but can still be served, and at 0 it leaves.
void TNPCMgr::Tick(TIceCreamGame &game)
{
	SportHost &host = game.Host();
	for (TNPC &n : NPCs) {
		if (n.State == 3 || n.State == 5) {
			switch (--n.Patience) {
			case 27:
				n.Query.Visible = -1;
				n.Accepting = -1;
				break;
			case 21:
			case 7:
				n.Query.Visible = 0;
				break;
			case 14:
				n.Query.Visible = -1;
				break;
			case 3:
				n.SetState(5);
				host.PlaySound("sound\\SEB0052.wav");
				break;
			case 0:
				--game.Hearts;
				// Walk has already put the exit into TargetX on arrival. SetState also returns
				// Frame to 1, since a waiting frame of 3 has no picture in the two-frame walking
				// arrays.
				n.SetState(n.TargetX != kRightExit ? 1 : 2);
				n.Accepting = 0;
				break;
			default:
				break;
			}
		} else if (n.State == 6) {
			if (--n.HappyTime == 0) n.SetState(n.TargetX == kRightExit ? 2 : 1);
		}
	}
}

void TNPCMgr::Serve(TIceCreamGame &game)
{
	SportHost &host = game.Host();
	for (TNPC &n : NPCs) {
		if (n.Accepting == 0 || !PointerInside(host, n.X, n.Y, n.Width, n.Height)) continue;
		TModel &model = game.Model;
		// All ten layers must be equal; an extra topping fails just like a missing one. The ice
		// cream then goes back to the counter unchanged and the customer keeps waiting.
		if (!n.Query.Matches(model.Layers)) {
			game.CrossShown = -1;
			game.CrossTime = host.Now();
			model.Dragging = 0;
			return;
		}
		n.Accepting = 0;
		n.SetState(6);
		host.PlaySound("sound\\wav0152.wav");
		n.Query.Visible = 0;
		game.CrossShown = 0;
		model.Dragging = 0;
		model.Clear();
		// Clear leaves Value alone, so it can still be paid out and shown here; it may be zeroed
		// only after both.
		game.Money += model.Value;
		game.MoneyFigure.Show(host, model.Value, n.X, n.Y);
		game.MoneyFigure.Visible = 1;
		model.Value = 0;
		return;
	}
}

// Two passes, so customers at the counter and their bubbles cover those walking past.
void TNPCMgr::Draw(SportHost &host) const
{
	const auto atCounter = [](const TNPC &n) { return n.State == 3 || n.State == 5 || n.State == 6; };
	for (const TNPC &n : NPCs)
		if (!atCounter(n)) n.Draw(host);
	for (const TNPC &n : NPCs)
		if (atCounter(n)) {
			n.Draw(host);
			n.Query.Draw(host, n.X, n.Y);
		}
}

// ---- Countdown and end word.

TMessageImage::TMessageImage(SportHost &host)
    : FrameTime(host.Now())
{
	for (std::size_t f = 0; f < 10; ++f) {
		// Frames run from 10 down to 1. "Ready1" and "Start1" stay for 1500 ms and the other eight
		// for 50 ms, so the countdown takes at least 3400 ms.
		Durations[f] = f == 0 || f == 5 ? 1500 : 50;
		Pics[f] = SportFindArchivePic(host, (f < 5 ? "Start" : "Ready") + std::to_string(f % 5 + 1));
	}
}

void TMessageImage::Draw(SportHost &host, std::int32_t gameState) const
{
	if (gameState == 2 && Mode == 1)
		host.DrawPic(PicAt(Pics, Frame), 303, 258);
	else if (gameState == 1)
		host.DrawBigWord(400, 300, Mode == 2 ? "You Lose" : "You Win", 80);
}

// ---- The game.

TIceCreamGame::TIceCreamGame()
    : host_(*SportHostOf())
    , Message(host_)
    , Model(host_)
    , Materials(host_)
    , TrashCan(host_)
    , Customers(host_)
    , MoneyFigure(host_)
    , SecondTime(host_.Now())
    , MinusPic(SportFindArchivePic(host_, "Icecream_minus"))
    , FramePic(SportFindArchivePic(host_, "IceCream_frame"))
    , HeartPic(SportFindArchivePic(host_, "Heart"))
    , CrossPic(SportFindArchivePic(host_, "BigCross"))
{
}

void TIceCreamGame::Update()
{
	// Nothing advances while the window is hidden, neither the countdown nor the clock.
	if (!host_.WindowVisible(kIceCreamWindow)) return;
	const auto elapsed = [this](double since, double ms) { return SportElapsed(host_, since, ms); };
	if (State == 2) {
		const std::int32_t duration = PicAt(Message.Durations, Message.Frame);
		if (!elapsed(Message.FrameTime, duration)) return;
		Message.FrameTime = host_.Now();
		if (--Message.Frame <= 0) State = 3;
		// The music is asked for once, at the first frame change. The flag stays set during play
		// and later lets the end step run a single time.
		if (MusicStarted == 0) {
			MusicStarted = -1;
			SportMusicAfterPause(host_);
		}
		return;
	}
	if (State == 3) {
		if (elapsed(SecondTime, 1000)) {
			Customers.Tick(*this);
			// Tick has already run for this second, so a heart lost at the very end still counts:
			// the result depends on Hearts, not on which limit was reached first.
			if (--TimeLeft <= 0) State = 1;
			SecondTime = host_.Now();
		}
		if (CrossShown != 0 && elapsed(CrossTime, 500)) CrossShown = 0;
		if (MoneyFigure.Visible != 0 && elapsed(MoneyFigure.ShowTime, 1000)) MoneyFigure.Visible = 0;
		if (TrashCan.Using != 0 && elapsed(TrashCan.UseTime, 1000)) TrashCan.Using = 0;
		Customers.Update(*this);
		if (Hearts <= 0) State = 1;
		return;
	}
	if (State != 1) return;
	if (EndTime != 0 && elapsed(EndTime, 5000)) {
		Quit();
		return;
	}
	const bool won = Hearts > 0;
	Message.Mode = won ? 3 : 2;
	// The first pass in this state clears MusicStarted below and notes EndTime; later passes stop
	// here until five seconds have gone by and Quit is called.
	if (MusicStarted == 0) return;
	EndTime = host_.Now();
	if (won) Result = 1;
	MusicStarted = 0;
	host_.StopMusic();
	SportSoundAfterPause(host_, won ? "sound\\wav0150.wav" : "sound\\wav1607.wav");
}

void TIceCreamGame::Draw()
{
	host_.DrawPic(FramePic, 0, 0);
	for (std::int32_t i = Hearts; i >= 1; --i)
		host_.DrawPic(HeartPic, 800 - 46 * i, 13);
	host_.DrawNumber(430, 18, TimeLeft, "Num_White5_1", 3);
	// The minus moves left as the number grows. The text length includes the sign, so -45 puts it
	// at 186 - 21 = 165 and -120 at 158; the digits themselves are drawn without a sign.
	if (Money < 0) host_.DrawPic(MinusPic, 186 - 7 * static_cast<std::int32_t>(std::to_string(Money).size()), 15);
	host_.DrawNumber(200, 15, std::abs(Money), "Num_White5_1", 3);
	TrashCan.Draw(host_);
	Materials.Draw(host_);
	Customers.Draw(host_);
	Model.Draw(host_);
	Message.Draw(host_, State);
	if (CrossShown != 0) host_.DrawPic(CrossPic, host_.PointerX() - 26, host_.PointerY() - 24);
	MoneyFigure.Draw(host_);
}

// Result is 0 until the end step records a win, so leaving early sends 0.
void TIceCreamGame::Quit()
{
	if (quitting_) return;
	quitting_ = true;
	SportResultAfterPause(host_, Result, { std::string(kIceCreamWindow) }, SportResultGuard::Always);
}

void TIceCreamGame::PressInWindow()
{
	if (State != 3) return;
	Materials.MouseDown(*this);
	if (Model.HitTest(host_)) Model.Dragging = -1;
}

void TIceCreamGame::ReleaseInWindow()
{
	if (State != 3) return;
	// Drop tests Dragging, so it has to run before the last line clears it. That line also returns
	// an ice cream released over nothing to the counter.
	TrashCan.Drop(*this);
	Customers.Serve(*this);
	Model.Dragging = 0;
}

std::string TIceCreamGame::Describe() const
{
	return "state " + std::to_string(State) + " time " + std::to_string(TimeLeft) + " hearts " + std::to_string(Hearts)
	    + " money " + std::to_string(Money) + " customers " + std::to_string(Customers.Active) + " icecream "
	    + std::to_string(Model.Value);
}

// ---- The window.

namespace {

// Null without a SportManage, so the window's handlers test the result before each use.
TIceCreamGame *RunningIceCream()
{
	return SportManage != nullptr ? SportManage->GameAs<TIceCreamGame>(kGame) : nullptr;
}

} // namespace

TIceCreamGameForm::TIceCreamGameForm()
{
	ClassText = "TIceCreamGameForm";
	Setup("IceCream_frame", 0, 0, 800, 600, true, 0, 0, 223, 223);
	Visible = false;
	Movable = false;
	ScreenRule = TFormScreenRule::FullScreen;
	// The whole screen is the shop: no press falls through to the map.
	PixelHitTest = false;
	ExitButton = new TJarvo_FixedButton(this);
	ExitButton->Setup("IceCreamGame_exit", 680, 500, 103, 56, true, 0, 0, 103, 56);
	ExitButton->SetHint("Close");
	ExitButton->OnMouseDown = [this] { ExitClick(); };
}

void TIceCreamGameForm::Draw()
{
	// Looked up again at each draw until the picture has an index.
	if (PicIndex == -1) PicIndex = UiPicIndex(PicName);
}

void TIceCreamGameForm::MouseDown(ShiftState, std::int32_t, std::int32_t)
{
	if (TIceCreamGame *game = RunningIceCream()) game->PressInWindow();
}

void TIceCreamGameForm::MouseUp(ShiftState, std::int32_t, std::int32_t)
{
	if (TIceCreamGame *game = RunningIceCream()) game->ReleaseInWindow();
}

void TIceCreamGameForm::ExitClick()
{
	if (TIceCreamGame *game = RunningIceCream()) game->Quit();
}

void RegisterIceCreamGame(SportRegistry &games)
{
	SportRow row;
	row.create = [](const SportStart &) { return std::make_unique<TIceCreamGame>(); };
	row.hiddenAtEnd = { std::string(kIceCreamWindow), "Fivra_GameExplain", "Fivra_GameStartForm" };
	row.startButton = [](TBaseSport &) {
		// Showing the window is what starts the countdown, because Update waits for it to be
		// visible.
		SportHostOf()->ShowWindow(kIceCreamWindow);
	};
	row.leave = SportCall(&TIceCreamGame::Quit);
	row.update = SportCall(&TIceCreamGame::Update);
	row.draw = SportCall(&TIceCreamGame::Draw);
	row.describe = [](const TBaseSport &g) { return static_cast<const TIceCreamGame &>(g).Describe(); };
	row.startLayout
	    = SportFixedLayout({ .Picture = "MiniGame_IceCream_Form", .Left = 206, .Top = 59, .Width = 388, .Height = 512 });
	row.exitButton = SportExitButton { "ThrowGame_Exit_Btn", 700, 20 };
	// Copies leave, so leave must be set first; both end in Quit, which acts only once.
	row.exit = row.leave;
	games.Register(kGame, std::move(row));
}

} // namespace orvel
