// The transformation item: use checks, the requests and the server's answers.
#include "features/housing/TChangeBody.h"

#include "actors/Kestu_Human.h"
#include "net/BodyReader.h"

namespace orvel {

// Decides whether the player may transform, sends the matching request through the host and turns
// the server's answers into notices, questions and state changes. A use or a timer click first
// passes the shared refusals, then sends 1 or 2; the time answer opens a question whose OK sends 3
// or 4. The transform state lives in the host and is read afresh at each step. RestoreBody stands
// apart: it puts the look saved in a character back.
TChangeBody *ChangeBody = nullptr;

namespace {

constexpr int kChangeBodyNoticeMs = 2000, kChangeBodyQuestionMs = 5000;

bool ChangeBodyBarredMap(std::uint16_t map, std::uint8_t floor) { return map == 10085 || map == 10079 || floor == 7; }

} // namespace

std::string TransformTimeText(std::uint16_t minutes, bool transformed)
{
	// All the hours are shown, however many.
	return "Transform Time: " + std::to_string(minutes / 60) + "hr" + std::to_string(minutes % 60) + "min"
	    + (transformed ? ", turn off?" : ", use it?");
}

bool TChangeBody::TransformBarred() const
{
	const ChangeBodyPlayer p = host_.Player();
	return ChangeBodyBarredMap(p.MapNo, p.HouseFloor);
}

bool TChangeBody::UseRefused(std::string_view seatedText)
{
	const ChangeBodyPlayer p = host_.Player();
	// The first condition that holds gives the text, so a player who is both in the bath and
	// riding reads only about the bath.
	const char *text = p.ItemUseBlocked ? "Can't use here"
	    : p.InBath                      ? "Can't use in bath"
	    : p.MoveState == 8              ? "Can't use in water"
	    : p.VehicleState == 2           ? "Unavailable in transport"
	    : p.Riding                      ? "Can't use, riding"
	                                    : nullptr;
	// Sitting on furniture ranks below the five reasons above and ahead of the barred map. It has
	// its own branch because its text comes from the caller.
	if (text == nullptr && p.UtensilInUse != 0) {
		host_.Notice(seatedText, kChangeBodyNoticeMs);
		return true;
	}
	if (text == nullptr && ChangeBodyBarredMap(p.MapNo, p.HouseFloor)) text = "Not available";
	if (text == nullptr) return false;
	host_.Notice(text, kChangeBodyNoticeMs);
	return true;
}

void TChangeBody::UseItem(int slot)
{
	if (slot < 1 || slot > 50 || UseRefused("Can't use here")) return;
	if (!host_.SlotUsable(slot)) return;
	// Has to come before either send below, as request 1 carries the slot in use.
	host_.SetEquipUseSlot(slot);
	if (host_.TransformState() == 0) return host_.Send(1);
	host_.Ask("Using will start transform timer", kChangeBodyQuestionMs, [this] { host_.Send(1); });
}

void TChangeBody::AskRemainingTime()
{
	if (UseRefused("Can't transform")) return;
	host_.Send(2);
}

void TChangeBody::RestoreBody(THuman &character, bool send)
{
	// A nonzero TransformNpcId means that a look is saved. It is cleared below, so a second call
	// neither sends nor overwrites the restored look with blanks.
	if (character.TransformNpcId == 0) return;
	if (send) host_.Send(4);
	character.PartColour2 = character.TransformLook;
	character.BodyType = character.TransformBodyType;
	character.FigureNo = character.TransformFigureNo;
	character.TransformNpcId = 0;
	character.TransformBodyType = 0;
	character.TransformFigureNo = 0;
	character.TransformLook = THuman::MakeFourLook();
}

void TChangeBody::RevChangeBody(net::BodyReader &body)
{
	const std::uint8_t code = body.U8(2);
	if (code == 1) RevTransformState(body.U8(3));
	if (code == 2) RevTransformTime(body.U16(3));
	if (code == 3) RevTransformRefusal(body.U8(3));
}

void TChangeBody::RevTransformState(std::uint8_t state)
{
	static constexpr const char *kTexts[] { "Time's up. Transf reset", "Transformed", "Untransform", nullptr };
	if (state > 3) return;
	// States 2 and 3 are both kept as 2; state 3 differs only in giving no notice.
	host_.SetTransformState(state == 0 ? 0 : state == 1 ? 1 : 2);
	if (kTexts[state] != nullptr) host_.Notice(kTexts[state], kChangeBodyNoticeMs);
	if (state != 0) host_.RefreshStatusFigure();
}

void TChangeBody::RevTransformTime(std::uint16_t minutes)
{
	if (minutes == 0) return;
	const bool transformed = host_.TransformState() == 1;
	// Only the wording uses the state at arrival. OK reads it again, because it can change while
	// the question is open: asked in state 1 and run out to 0 meanwhile, OK sends 3, not 4.
	host_.Ask(TransformTimeText(minutes, transformed), kChangeBodyQuestionMs, [this] {
		const std::uint8_t state = host_.TransformState();
		if (state == 2 && TransformBarred()) return host_.Notice("Not available", kChangeBodyNoticeMs);
		host_.Send(state == 1 ? 4 : 3);
	});
}

void TChangeBody::RevTransformRefusal(std::uint8_t code)
{
	static constexpr const char *kTexts[] { "Already Robot", "Not reusable", "Transforming now", "Can't use" };
	if (code >= 1 && code <= 4) host_.Notice(kTexts[code - 1], kChangeBodyNoticeMs);
}

} // namespace orvel
