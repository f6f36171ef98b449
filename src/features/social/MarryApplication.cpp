// The partner picker, the confirmation window, the server's results and the wedding
// ceremony's steps.
#include <algorithm>
#include <array>

#include "actors/Kestu_Human.h"
#include "data/ItemRecord.h"
#include "features/social/Jarvo_Marrage.h"
#include "features/social/MarriageHost.h"
#include "features/social/MarryForms.h"
#include "features/social/MarryText.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs a marriage from picking a partner to the end of the ceremony. The picker turns a name into
// an id, asks for confirmation and sends the proposal. The confirmation window shows copies of
// both players, sends the yes or no, and closes when a result arrives. HandleResult turns most
// result codes into a table notice and gives the rest to their own steps, while HandleCeremony
// plays a numbered script through the host. CoupleA and CoupleB remember the announced wedding
// until it is reported over.
TMarrySubForm *MarrySubForm = nullptr;
TMarryApplication *MarryApplication = nullptr;

namespace {

// Sub-codes for sending, numbered apart from the received ones: 9 sent answers a divorce request,
// while 9 received sets the spouse id.
constexpr std::uint8_t kProposeSub = 1, kWeddingSub = 11, kConsentSub = 9;
constexpr std::int32_t kMarryNoticeMs = 2000;
constexpr TColor kMarryWhite = 0xFFFFFF;

// Big5 texts of the marriage notices and the wedding lines.
constexpr std::string_view kWillMarry = "\xC4\x40\xB7\x4E\xB8\xF2\xA7\x41\xB5\xB2\xB1\x42";
constexpr std::string_view kWontMarry = "\xA9\xDA\xB5\xB4\xB8\xF2\xA7\x41\xB5\xB2\xB1\x42";
constexpr std::string_view kDivorceQ = "\xC2\xF7\xB1\x42\xB6\xDC";
constexpr std::string_view kWeddingComma = "\xA1\x42";
constexpr std::string_view kWeddingAnd = "\xBB\x50";

void MarryNotice(std::string_view text, std::int32_t ms = kMarryNoticeMs)
{
	if (MarriageHost *h = GetMarriageHost()) h->Notice(text, ms);
}

void MarryLine(std::string_view text)
{
	if (MarriageHost *h = GetMarriageHost()) h->ChatLine(text);
}

// Gives 0 when there is no local player, so an id of 0 compares as the own id then.
std::int32_t MarryOwnId()
{
	MarriageHost *h = GetMarriageHost();
	const THuman *self = h != nullptr ? h->Self() : nullptr;
	return self != nullptr ? static_cast<std::int32_t>(self->Id) : 0;
}

// The name of a player by id: the own name, a player on the map, else empty.
std::string MarryNameOnMap(std::int32_t id)
{
	MarriageHost *h = GetMarriageHost();
	if (h == nullptr || id == 0) return {};
	// The own player is tried first, so the own name does not depend on the map lookup.
	if (const THuman *self = h->Self(); self != nullptr && static_cast<std::int32_t>(self->Id) == id)
		return self->Name;
	const THuman *p = h->MapPlayer(id);
	return p != nullptr ? p->Name : std::string {};
}

// A fixed notice with an optional prefix, and whether the same text goes to the chat.
struct MarryResult {
	std::uint8_t code;
	std::string_view text;
	// When set, HandleResult puts the name or word for the player concerned in front of the text.
	bool prefixed;
	bool chat = false;
	std::int32_t ms = kMarryNoticeMs;
};

// The first row with a matching code wins, so keep codes unique; the order does not matter
// otherwise. Codes 8, 19, 21, 22, 23, 27 and 29 have no row because HandleResult finishes them
// itself. Codes 7, 11 and 28 do their own work there first and then take their notice from here.
// Change the array size along with the rows.
constexpr std::array<MarryResult, 29> kResultNotices { {
    { 1, "Marriage requires being LV30", true },
    { 2, "Unmarry to apply", false },
    { 3, "Already applied", false },
    { 4, "Application is full", false },
    { 5, "Cancel operation", true },
    { 6, "Not enough gold", true },
    { 9, "Can't marry same gender", false },
    { 10, "Applications at max", false },
    { 12, "Already applied", false },
    { 13, "Wear equip for groom", true },
    { 14, "Spouse offline for less 30 days. Consent is required", false },
    { 15, "Can't marry, not applied", false },
    { 16, "Can't marry this person", false },
    { 17, "Can't change now", false },
    { 18, "Marriage aborted. Time out!", false },
    { 20, "Wear equip for bride", true },
    { 24, "Can't remarry within 3 days", true },
    { 25, "Wedding in progress", false },
    { 26, "No player in party!", false },
    { 30, "It was 3 days, marriage application canceled", false, true },
    { 31, "Have to team up spouse for divorce", false },
    { 32, "Can't transform", true },
    { 33, "Can't marry in robot", true },
    { 34, "Can't marry while riding", true },
    { 35, "Wedding in progress", false, false, 1000 },
    { 36, "Can't apply, already spouse", false, false, 1000 },
    { 7, "Marriage fee is 1000 gold", false, true },
    { 28, "Divorce fee is 5000 gold", false, true },
    { 11, "Wedding is over", false, true },
} };

// Null for a code without a row, which the caller shows as nothing.
const MarryResult *FindMarryResult(std::uint8_t code)
{
	const auto *it = std::find_if(
	    kResultNotices.begin(), kResultNotices.end(), [code](const MarryResult &n) { return n.code == code; });
	return it != kResultNotices.end() ? &*it : nullptr;
}

// The ceremony's script: who speaks, the line and how long it shows.
enum class WeddingSpeaker : std::uint8_t { None, Officiant, Groom, Bride };

struct CeremonyLine {
	WeddingSpeaker speaker;
	std::string text;
	std::int32_t ms;
	bool chat = false;
};

// Builds the line for one step from the names given. Steps 13, 20 and 22 have no line and give
// nullopt, as does an unknown step, but HandleCeremony has already set the couple's motions by
// then.
std::optional<CeremonyLine> CeremonyStep(std::uint8_t step, const std::string &groom, const std::string &bride)
{
	using S = WeddingSpeaker;
	switch (step) {
	case 1: {
		// The limits add up part by part: a name of up to 17 bytes and the 2-byte separator make
		// 19, and a second name of 17 makes 36.
		const std::string first = JoinWithin(JoinWithin(groom, kWeddingComma, 19), bride, 36);
		return CeremonyLine { S::Officiant,
			JoinWithin(first, " today you've come to marry each other in Holy church.         ", 98), 3500 };
	}
	case 2: return CeremonyLine { S::Officiant, "Marriage is a sign of love and responsibility of a couple", 3000 };
	case 3: return CeremonyLine { S::Officiant, "Marriage is made in Heaven! So be happy together", 2500 };
	case 4: return CeremonyLine { S::Officiant, "Now in front of God solemnly express your wish.", 3000 };
	case 5: return CeremonyLine { S::Officiant, JoinWithin(groom, ", are you here by own will?", 45), 2000 };
	case 6: return CeremonyLine { S::Groom, "Yes", 1500 };
	case 7: return CeremonyLine { S::Officiant, JoinWithin(bride, ", are you here by own will?", 45), 2000 };
	case 8: return CeremonyLine { S::Bride, "Yes", 2500 };
	case 9: return CeremonyLine { S::Officiant, "Will you love and respect each other forever?", 3000 };
	case 10: return CeremonyLine { S::Groom, "I will.", 2500 };
	case 11: return CeremonyLine { S::Bride, "I will.", 2500 };
	case 12: return CeremonyLine { S::Officiant, "You are about to get married. You have to exchange the oaths.", 3500 };
	case 14: return CeremonyLine { S::Groom, "I give you this ring. I choose you as my wife.", 3000 };
	case 15:
	case 17:
		// Both partners say the same vow, so the step alone picks the speaker: 15 the groom, 17
		// the bride.
		return CeremonyLine { step == 15 ? S::Groom : S::Bride,
			"From this day forward, for better, for worse we support each other!", 3000 };
	case 16: return CeremonyLine { S::Bride, "I give you this ring. I choose you as my husband.", 3000 };
	case 18: return CeremonyLine { S::Officiant, "It's match made in Heaven. God has blessed you!", 2000 };
	case 19: return CeremonyLine { S::Officiant, JoinWithin(groom, ", you can now kiss bride.", 41), 2000 };
	case 21: {
		const std::string t = JoinWithin(JoinWithin(JoinWithin("It's over now! I declare ", groom, 44), kWeddingAnd, 46), bride, 63);
		return CeremonyLine { S::Officiant, JoinWithin(t, " married!", 73), 2000 };
	}
	case 23: {
		const std::string t = JoinWithin(JoinWithin(JoinWithin("Grats!", groom, 21), kWeddingAnd, 23), bride, 40);
		// With no speaker and no time this line skips the dialogue box and goes just to the chat.
		return CeremonyLine { S::None, JoinWithin(t, " married!", 50), 0, true };
	}
	case 24: return CeremonyLine { S::Officiant, "Application timeout 2 mins", 2000, true };
	case 25: return CeremonyLine { S::Officiant, "Free venue to apply for marriage", 2000, true };
	case 99: return CeremonyLine { S::Officiant, "Interrupted!", 2000 };
	default: return std::nullopt;
	}
}

// Writes the poses into the figures before drawing, so the window's own motion and frame win over
// whatever was copied with the player. A figure with Id 0 is not drawn.
void DrawCouple(THuman &own, THuman &partner, std::int32_t left, std::int32_t top, std::uint8_t ownMotion,
    std::uint8_t ownFrame, std::uint8_t partnerMotion, std::uint8_t partnerFrame)
{
	MarriageHost *h = GetMarriageHost();
	if (h != nullptr) {
		own.Motion = ownMotion;
		own.FrameNo = ownFrame;
		partner.Motion = partnerMotion;
		partner.FrameNo = partnerFrame;
		partner.LookNo = 206;
		if (own.Id != 0) h->DrawFigure(own, left + 90, top + 136);
		if (partner.Id != 0) h->DrawFigure(partner, left + 218, top + 136);
	}
	const auto name = [top](const std::string &n, std::int32_t centre, std::int32_t left) {
		const auto len = static_cast<std::int32_t>(n.size());
		// Centres the name by stepping back 4 pixels for each byte after the first: 5 bytes around
		// centre 80 start at left + 80 - 16 = left + 64.
		UiTextLine(left + centre - 4 * (len - 1), top + 185, 0, kMarryWhite, 0, n);
	};
	name(own.Name, 80, left);
	name(partner.Name, 210, left);
}

} // namespace

// Gives a window its own copy of a player, so it can pose the figure without touching the one on
// the map. The assignments after CopyFrom replace what it brought over and must stay behind it.
// Even a copy of the local player is marked as another player.
void CopyPlayerFigure(THuman &to, const THuman &from)
{
	to.CopyFrom(from);
	to.Name = from.Name.substr(0, 17);
	// A player in another figure shows his own: the gender byte and the look the
	// transformation keeps aside.
	if (from.TransformNpcId != 0) {
		to.BodyType = from.TransformBodyType;
		to.PartColour2 = from.TransformLook;
	}
	to.MapObjectCode = -2;
	to.Kind = KindOtherPlayer;
}

// ---- The partner picker.

TMarrySubForm::TMarrySubForm(TJarvo_GrBasic *AParent)
    : TATMSubForm(AParent)
{
	ClassText = "TMarrySubForm";
	// This form derives from TATMSubForm, so the base's global is cleared if it points here;
	// otherwise its users would take this picker for their own window.
	if (ATMSubForm == this) ATMSubForm = nullptr;
	// The first instance keeps the global, and the destructor clears it just when it still points
	// to the instance being destroyed.
	if (MarrySubForm == nullptr) MarrySubForm = this;
}

TMarrySubForm::~TMarrySubForm()
{
	if (MarrySubForm == this) MarrySubForm = nullptr;
}

void TMarrySubForm::ReceiverChosen(std::int32_t Index) { ChooseLine(ReceiverList->GetItem(Index)); }

// Looks the name up in the world list, so the partner need not be on the same map. An empty name
// is ignored and an unknown one gives a notice. ChosenPartner is set before the question is
// answered and keeps its value on cancel.
void TMarrySubForm::ChooseLine(std::string_view Name)
{
	MarriageHost *h = GetMarriageHost();
	if (h == nullptr || Name.empty()) return;
	const std::optional<std::int32_t> id = h->WorldIdOf(Name);
	if (!id) return MarryNotice("No such player or it is offline", 1500);
	ChosenPartner = *id;
	const std::string question = JoinWithin(JoinWithin("Join 'n get", Name, 27), "married", 33);
	h->Ask(
	    question,
	    [this, id = *id] {
		    // The send carries 0 as its parameter, so the partner's id is offered through
		    // PendingProposal instead. It is set just before Send and cleared right after, so it
		    // has to be read during that call.
		    PendingProposal = id;
		    if (MarriageHost *host = GetMarriageHost()) host->Send(kMarriageKind, kProposeSub, 0);
		    PendingProposal.reset();
	    },
	    [] {});
}

// Serves six sub-codes. 2 is an acceptance, 11 and 17 share the refusal text, 16 asks for consent
// to a divorce, 18 reports agreement, and 19 carries a reason byte, where an unknown reason shows
// nothing.
void TMarrySubForm::HandleAnswer(net::BodyReader &Body)
{
	MarriageHost *h = GetMarriageHost();
	if (h == nullptr) return;
	const std::uint8_t sub = Body.SubCode();
	switch (sub) {
	case 2:
	case 11:
	case 17: {
		const std::string name = h->WorldName(Body.I32(2));
		return MarryNotice(JoinWithin(name, sub == 2 ? kWillMarry : kWontMarry, 29));
	}
	case 16: {
		const std::string name = h->WorldName(Body.I32(2));
		const std::string question = JoinWithin(JoinWithin("Join 'n get", name, 27), kDivorceQ, 33);
		// Both buttons reply to the server, 1 for consent and 0 for refusal. Refusing also answers
		// the event manager's window wait with 0.
		h->Ask(
		    question, [] {
			    if (MarriageHost *host = GetMarriageHost()) host->Send(kMarriageKind, kConsentSub, 1);
		    },
		    [] {
			    if (MarriageHost *host = GetMarriageHost()) {
				    host->Send(kMarriageKind, kConsentSub, 0);
				    host->AnswerWindowWait(0);
			    }
		    });
		return;
	}
	case 18: return MarryNotice("Agree to divorce");
	case 19:
		switch (Body.U8(2)) {
		case 1: return MarryNotice("Can't remarry within 3 days");
		case 2: return MarryNotice("Target divoced less than 3 days ago");
		case 3: return MarryNotice("Can't drop here");
		case 4: return MarryNotice("Can't change equip now");
		case 5: return MarryNotice("Can't use furniture while riding", 1000);
		default: return;
		}
	default: return;
	}
}

// ---- The confirmation window.

TMarryApplication::TMarryApplication(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
    , OwnFigure(std::make_unique<THuman>(-2))
    , PartnerFigure(std::make_unique<THuman>(-2))
    , Officiant(std::make_unique<THuman>(-2))
    , Groom(std::make_unique<THuman>(-2))
    , Bride(std::make_unique<THuman>(-2))
{
	ClassText = "TMarryApplication";
	// Centred on the screen: at a width of 1024, the left edge is (1024 - 303) / 2 = 360.
	Setup("Form_Marry", (ScreenWidth - 303) / 2, (ScreenHeight - 249) / 2, 303, 249);
	Visible = false;
	const auto button = [this](std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w,
	                        std::int32_t hgt) {
		auto *b = Make<TJarvo_FixedButton>(this);
		b->Setup(picture, x, y, w, hgt, true, 0, 0, w, hgt);
		b->FocusCandidate = false;
		return b;
	};
	button("Btn_Close_S_1", 282, 23, 17, 13)->OnMouseUp = [this] { Decline(); };
	button("Btn_Close_2", 164, 220, 67, 25)->OnMouseUp = [this] { Decline(); };
	AcceptButton = button("btn_Marry_1", 82, 220, 67, 25);
	AcceptButton->OnMouseUp = [this] { Accept(); };
	// Lies exactly over the accept button. One of the two is visible at a time: Show brings back
	// the button and Accept swaps in the picture.
	AcceptedPicture = Make<TJarvo_panel>(this);
	AcceptedPicture->Setup("btn_Marry_2", 82, 220, 67, 25, true, 0, 0, 67, 25);
	AcceptedPicture->HoverHighlight = false;
	AcceptedPicture->Visible = false;
	// The officiant needs just this id here; the groom and bride are filled from the players
	// during the ceremony.
	Officiant->Id = kOfficiantNpc;
	if (MarryApplication == nullptr) MarryApplication = this;
}

TMarryApplication::~TMarryApplication()
{
	if (MarryApplication == this) MarryApplication = nullptr;
}

// Puts poses and buttons back to their start, since an earlier proposal may have left them changed
// through HandlePose or Accept.
void TMarryApplication::Show()
{
	OwnMotion = 2;
	OwnFrame = 0;
	PartnerMotion = 2;
	PartnerFrame = 0;
	AcceptButton->Visible = true;
	AcceptedPicture->Visible = false;
	TJarvo_FixedForm::Show();
}

void TMarryApplication::Draw()
{
	TJarvo_FixedForm::Draw();
	DrawCouple(*OwnFigure, *PartnerFigure, Left, Top, OwnMotion, OwnFrame, PartnerMotion, PartnerFrame);
}

// The window stays open after accepting, until HandleResult hides it. Swapping the button for the
// picture keeps the player from sending a second yes.
void TMarryApplication::Accept()
{
	if (MarriageHost *h = GetMarriageHost()) h->Send(kMarriageKind, kWeddingSub, 1);
	AcceptButton->Visible = false;
	AcceptedPicture->Visible = true;
}

// Both close buttons come here, so closing counts as a refusal: the server gets 0 and the window
// wait is answered with 0.
void TMarryApplication::Decline()
{
	if (MarriageHost *h = GetMarriageHost()) {
		h->Send(kMarriageKind, kWeddingSub, 0);
		h->AnswerWindowWait(0);
	}
	Hide();
}

void TMarryApplication::FillFromProposal(net::BodyReader &Body)
{
	MarriageHost *h = GetMarriageHost();
	if (h == nullptr) return;
	const std::int32_t id = Body.I32(2);
	THuman *partner = id != 0 ? h->MapPlayer(id) : nullptr;
	THuman *self = h->Self();
	// Both players are checked before anything is copied, so a partner who is not on the map
	// leaves the old figures alone and the window unopened.
	if (partner == nullptr || partner->Id == 0 || self == nullptr) return;
	CopyPlayerFigure(*PartnerFigure, *partner);
	CopyPlayerFigure(*OwnFigure, *self);
	Show();
}

void TMarryApplication::HandlePose(net::BodyReader &Body)
{
	const std::int32_t id = Body.I32(2);
	const std::uint8_t code = Body.U8(6);
	// Code 1 gives motion 5 at frame 0, code 0 gives motion 2 at frame 3, and other codes give
	// motion 2 at frame 0. The id then decides which side takes the pose.
	const std::uint8_t motion = code == 1 ? 5 : 2;
	const std::uint8_t frame = code == 0 ? 3 : 0;
	if (id != MarryOwnId()) {
		PartnerMotion = motion;
		PartnerFrame = frame;
	} else {
		OwnMotion = motion;
		OwnFrame = frame;
	}
}

// Reads the optional player id first, closes the window, then acts on the code. Cases that return
// are finished; those that break go on to the notice table.
void TMarryApplication::HandleResult(net::BodyReader &Body)
{
	MarriageHost *h = GetMarriageHost();
	const std::uint8_t code = Body.U8(2);
	const std::size_t length = Body.PayloadLength();
	const THuman *self = h != nullptr ? h->Self() : nullptr;
	std::string prefix;
	std::uint8_t gender = self != nullptr ? self->BodyType : 0;
	// The payload length tells the layouts apart. Length 6 carries the id of the player concerned,
	// and for another player the prefix becomes "Others" and the gender is taken from the map.
	// Length 10 uses that player's name as prefix instead.
	if (length == 6 && h != nullptr) {
		const std::int32_t id = Body.I32(3);
		if (id != MarryOwnId()) {
			prefix = "Others";
			const THuman *p = h->MapPlayer(id);
			gender = p != nullptr ? p->BodyType : 0;
		}
	} else if (length == 10) {
		prefix = MarryNameOnMap(Body.I32(3));
	}
	// Each result closes the window, whatever its code, and even when no host is installed.
	Hide();
	if (h == nullptr) return;
	switch (code) {
	case 7:
	// The gold is set as a new total, not as a difference. These four bytes may also have been
	// read as an id above, but rows 7 and 28 take no prefix.
	case 28: h->SetGold(Body.I32(3)); break;
	case 8: {
		MarryNotice("Applied!");
		return MarryLine(std::string("Applied!") + std::string(Body.Str8(3)) + "Cancel previous application");
	}
	case 11:
		// Without a recorded wedding the message ends here, so a repeated "over" gives no second
		// notice.
		if (CoupleA == 0 || CoupleB == 0) return;
		CoupleA = CoupleB = 0;
		if (Jarvo_CoupleList != nullptr) Jarvo_CoupleList->WeddingOver();
		break;
	case 19:
	case 29: return WeddingStarted(Body, code == 29);
	case 21: return WeddingMusic(Body.Bool(3));
	case 22: return h->SetWeddingHall(Body.Bool(3));
	case 23: return BagItemChange(Body);
	case 27: {
		// An odd gender byte picks 25169 and an even one 25168: 1 % 2 is 1, so gender 1 gives
		// 25169. A player who was not found has gender 0 and gets 25168.
		const std::uint16_t item = (gender % 2) != 0 ? 25169 : 25168;
		return MarryNotice(prefix + "None" + "#R" + h->Item(item).Name + "/#R");
	}
	default: break;
	}
	const MarryResult *n = FindMarryResult(code);
	if (n == nullptr) return;
	const std::string text = (n->prefixed ? prefix : std::string {}) + std::string(n->text);
	MarryNotice(text, n->ms);
	if (n->chat) MarryLine(text);
}

void TMarryApplication::WeddingStarted(net::BodyReader &Body, bool namesInBody)
{
	const std::int32_t a = Body.I32(3);
	const std::int32_t b = Body.I32(7);
	// Ignores a repeated announcement: with 5 and 9 recorded, a message for 9 and 5, or for 5 and
	// 7, stops here. One for 7 and 8 replaces the recorded couple.
	if (CoupleA != 0 && CoupleB != 0 && (CoupleA == a || CoupleA == b || CoupleB == a || CoupleB == b)) return;
	std::string first, second, place;
	// Code 29 brings both names after the two ids, at offset 3 + 4 + 4 = 11. Code 19 brings just
	// the place there, so the names come from the map and are empty for players not on it.
	if (namesInBody) {
		Body.Seek(11);
		first = Body.ReadStr8();
		second = Body.ReadStr8();
		place = Body.ReadTextToEnd();
	} else {
		first = MarryNameOnMap(a);
		second = MarryNameOnMap(b);
		place = Body.TextToEnd(11);
	}
	CoupleA = a;
	CoupleB = b;
	if (Jarvo_CoupleList != nullptr) Jarvo_CoupleList->WeddingAnnounced(a, b, first, second);
	MarryLine(first + "vs" + second + "in" + place + " of " + "Wedding started! Invite your friends");
}

void TMarryApplication::WeddingMusic(bool own)
{
	MarriageHost *h = GetMarriageHost();
	if (h == nullptr) return;
	const std::string name = own ? std::string("BGM0056") : h->SceneMusic(h->MapNo());
	// The music name is settled now and captured by value; the host is fetched again when the
	// timer runs. A map change within the 50 ms does not alter the choice.
	h->After(50, [name] {
		MarriageHost *host = GetMarriageHost();
		if (host != nullptr && host->MusicFileExists(name)) host->PlayMusic(name);
	});
}

// Replaces what a bag slot holds with the item block from the message. A slot outside 1 to 50, a
// block too short for an id, or item 0 leaves the bag unchanged.
void TMarryApplication::BagItemChange(net::BodyReader &Body)
{
	MarriageHost *h = GetMarriageHost();
	const std::uint8_t slot = Body.U8(7);
	if (h == nullptr || slot < 1 || slot > 50) return;
	const std::string_view block = Body.Text(8, 50);
	if (block.size() < 2) return;
	// The id is stored low byte first: bytes 0x34 and 0x12 give 0x1234. The casts to unsigned
	// matter, since a signed char of 0x80 or more would turn negative and spoil the high byte.
	const auto item = static_cast<std::uint16_t>(
	    static_cast<std::uint8_t>(block[0]) | (static_cast<std::uint8_t>(block[1]) << 8));
	if (item == 0) return;
	// The old stack goes first, because AddBagBlock is not told which slot to fill.
	if (h->BagItem(slot) != 0 && h->BagCount(slot) != 0) h->RemoveBagCount(slot, h->BagCount(slot));
	h->AddBagBlock(block);
}

void TMarryApplication::HandleCeremony(net::BodyReader &Body)
{
	MarriageHost *h = GetMarriageHost();
	if (h == nullptr) return;
	const std::uint8_t step = Body.U8(2);
	std::int32_t groomOnMap = 0, brideOnMap = 0;
	// A message without ids keeps the figures of an earlier step, so the names are still there for
	// the lines, and no map motion is set.
	if (Body.PayloadLength() > 2) {
		// Copies one partner's figure, or leaves it as it was when the player is not found. For
		// the local player onMap stays 0, so SetMapMotion is used just for partners who are other
		// players.
		const auto take = [h](THuman &figure, std::int32_t id, std::int32_t &onMap) {
			THuman *source = nullptr;
			if (id == MarryOwnId()) {
				source = h->Self();
			} else if (THuman *p = h->MapPlayer(id); p != nullptr && p->Id != 0) {
				source = p;
				onMap = id;
			}
			if (source != nullptr) CopyPlayerFigure(figure, *source);
			figure.Kind = KindOtherPlayer;
		};
		take(*Groom, Body.I32(3), groomOnMap);
		take(*Bride, Body.I32(7), brideOnMap);
	}
	// The step range picks the pose: step 5 gives 9 to both, step 14 gives 15 to the groom and 11
	// to the bride, and steps such as 22 or 99 give 13 to both.
	std::uint8_t groomMotion = 13, brideMotion = 13;
	if (step >= 1 && step <= 12) groomMotion = brideMotion = 9;
	else if (step >= 13 && step <= 21) {
		groomMotion = 15;
		brideMotion = 11;
	}
	if (groomOnMap != 0) h->SetMapMotion(groomOnMap, groomMotion);
	if (brideOnMap != 0) h->SetMapMotion(brideOnMap, brideMotion);
	const std::optional<CeremonyLine> line = CeremonyStep(step, Groom->Name, Bride->Name);
	if (!line) return;
	if (line->chat) MarryLine(line->text);
	switch (line->speaker) {
	case WeddingSpeaker::Officiant: h->Speak(*Officiant, true, line->text, line->ms); break;
	case WeddingSpeaker::Groom: h->Speak(*Groom, false, line->text, line->ms); break;
	case WeddingSpeaker::Bride: h->Speak(*Bride, false, line->text, line->ms); break;
	case WeddingSpeaker::None: break;
	}
}

} // namespace orvel
