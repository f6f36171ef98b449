#include "ui/WindowReplay.h"

#include <algorithm>
#include <string>
#include <utility>

#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

void PaintInputs::ElementBytes(
    const void *object, std::size_t size, const TJarvo_GrBasic &e, const void *gap, std::size_t gapSize)
{
	const auto *base = static_cast<const std::byte *>(object);
	// The events are declared together, from OnMouseUp to OnMouseWheelDown.
	const auto *events = reinterpret_cast<const std::byte *>(&e.OnMouseUp);
	const auto *eventsEnd = reinterpret_cast<const std::byte *>(&e.OnMouseWheelDown + 1);
	std::array<std::pair<const std::byte *, const std::byte *>, 2> gaps { {
	    { events, eventsEnd },
	    { gap != nullptr ? static_cast<const std::byte *>(gap) : base + size,
	        gap != nullptr ? static_cast<const std::byte *>(gap) + gapSize : base + size },
	} };
	std::sort(gaps.begin(), gaps.end());
	const std::byte *at = base;
	for (const auto &[from, to] : gaps) {
		Add(at, static_cast<std::size_t>(from - at));
		at = to;
	}
	Add(at, static_cast<std::size_t>(base + size - at));
	for (const std::string *text : { &e.ClassText, &e.PicName, &e.Caption, &e.Hint })
		Text(*text);
}

void PaintInputs::Widgets(const TJarvo_Component &root)
{
	Value(root.Handler != nullptr ? root.Handler->ModalWindow : nullptr);
	const auto add = [this](const TJarvo_GrBasic &e, const auto &self) -> void {
		Value(e.Children.size());
		for (const TJarvo_GrBasic *child : e.Children) {
			if (!Going()) return;
			Value(child);
			// The exact class, by the identity of its type record (another record of the same
			// type only refuses).
			const std::type_info *type = &typeid(*child);
			const bool known = type == &typeid(TJarvo_FixedButton) || type == &typeid(TJarvo_Button)
			    || type == &typeid(TJarvo_panel) || type == &typeid(TZello_ElementIconPanel)
			    || type == &typeid(TJarvo_Image);
			if (!known) return Refuse();
			// Hidden, it draws nothing, nor anything under it: its paint at most settles its
			// hover state, which it reads again only once shown.
			Value(static_cast<bool>(child->Visible));
			if (!child->Visible) continue;
			if (type == &typeid(TJarvo_FixedButton)) {
				Element(static_cast<const TJarvo_FixedButton &>(*child));
			} else if (type == &typeid(TJarvo_Button)) {
				Element(static_cast<const TJarvo_Button &>(*child));
				Text(static_cast<const TJarvo_Button &>(*child).StyleText);
			} else if (type == &typeid(TJarvo_panel)) {
				Element(static_cast<const TJarvo_panel &>(*child));
				Text(static_cast<const TJarvo_panel &>(*child).StyleText);
			} else if (type == &typeid(TZello_ElementIconPanel)) {
				Element(static_cast<const TZello_ElementIconPanel &>(*child));
				Text(static_cast<const TZello_ElementIconPanel &>(*child).StyleText);
			} else {
				Element(static_cast<const TJarvo_Image &>(*child));
			}
			self(*child, self);
		}
	};
	add(root, add);
}

namespace {

// The values of the router and the drawing that every window's paint reads. The element
// the hit test starts from is given: after a paint it is the one the paint found.
void AddCommon(PaintInputs &in, const TJarvo_HInputDevice &input, const TJarvo_GrBasic *stop, const WindowPaint &paint)
{
	in.Value(input.X);
	in.Value(input.Y);
	in.Value(stop);
	in.Value(input.DragObject);
	in.Value(input.FFocusedObject);
	in.Value(PicNamesRevision());
	in.Value(FrameJournal::KeyHead(JournalOp::KeyBlt));
	if (in.Going()) paint.inputs(in);
}

// Before a take: the values and the steps as kept, the window's own values left out.
bool SameInputs(const WindowReplay &r, const TJarvo_HInputDevice &input, const TJarvo_GrBasic *stop,
    const WindowPaint &paint)
{
	PaintInputs compare(r.state);
	base::ValueRecord steps(r.steps);
	compare.SetParts(nullptr, steps);
	AddCommon(compare, input, stop, paint);
	return compare.Same() && steps.Same();
}

void RecordInputs(WindowReplay &r, const TJarvo_HInputDevice &input, const TJarvo_GrBasic *stop,
    const WindowPaint &paint)
{
	PaintInputs record(r.state);
	base::ValueRecord own(r.own), steps(r.steps);
	record.SetParts(&own, steps);
	AddCommon(record, input, stop, paint);
}

// After a paint: whether it left the values and its own as it found them; the steps are
// kept as they are now, for a paint that stepped.
bool LeftAsFound(WindowReplay &r, const TJarvo_HInputDevice &input, const TJarvo_GrBasic *stop,
    const WindowPaint &paint)
{
	PaintInputs compare(std::as_const(r.state));
	base::ValueRecord own(std::as_const(r.own)), steps(r.steps);
	compare.SetParts(&own, steps);
	AddCommon(compare, input, stop, paint);
	return compare.Same() && own.Same();
}

using ObservedPaintClock = platform::ObservedClock<PaintClockReads>;

std::uint64_t PaintsTakenCount = 0;

void NoteTextsAgain(const std::vector<DrawnText> &texts)
{
	for (const DrawnText &t : texts)
		RecordDrawnText(t.Target, t.X, t.Y, t.Text);
}

void PaintWhole(const WindowPaint &paint)
{
	if (paint.before) paint.before();
	if (paint.live) paint.live();
	if (paint.after) paint.after();
}

} // namespace

std::uint64_t WindowPaintsTaken() { return PaintsTakenCount; }

void PaintReplayed(WindowReplay &r, TJarvo_HInputDevice &input, const WindowPaint &paint)
{
	FrameJournal &journal = TheFrameJournal();
	if (!journal.Intercepts()) {
		r.valid = false;
		r.journal = nullptr;
		return PaintWhole(paint);
	}
	const std::uint64_t frame = journal.FramesBegun();
	if (r.journal == &journal && r.frame == frame) {
		// Painted twice in a frame: no one run of draws stands for it.
		r.valid = false;
		return PaintWhole(paint);
	}
	TJarvo_GrBasic *const stop = input.FStopObject;
	const std::array<WindowReplay::Run, 2> last = r.runs;
	const bool takeable = r.valid && r.journal == &journal && r.frame + 1 == frame
	    && journal.CanTakeLastDraws(last[0].first, last[0].count) && SameInputs(r, input, stop, paint);
	r.journal = &journal;
	r.frame = frame;
	// While checking, every other frame paints what would be taken and compares.
	if (takeable && !(journal.Checking() && frame % 2 == 0)) {
		++PaintsTakenCount;
		r.runs[0].first = journal.DrawMark();
		journal.TakeLastDraws(last[0].first, last[0].count);
		NoteTextsAgain(r.texts[0]);
		if (paint.live) paint.live();
		r.runs[1].first = journal.DrawMark();
		input.FStopObject = r.stopAfter;
		if (journal.CanTakeLastDraws(last[1].first, last[1].count)) {
			journal.TakeLastDraws(last[1].first, last[1].count);
			NoteTextsAgain(r.texts[1]);
			return;
		}
		// The part painted every frame left the rest nothing to take from: it is painted,
		// and so is all of the window the next frame.
		r.valid = false;
		if (paint.after) paint.after();
		r.runs[1].count = journal.DrawMark() - r.runs[1].first;
		return;
	}
	RecordInputs(r, input, stop, paint);
	r.valid = false; // until the paint ends as it should
	const std::uint64_t passed = journal.DrawsPassed();
	std::uint64_t passedLive = 0;
	int reads = 0;
	bool drewFirstAsLast = false;
	{
		const ObservedPaintClock observed;
		const bool recording = TextRecordingOn();
		std::uint64_t textMark = recording ? DrawnTextsNoted() : 0;
		r.runs[0].first = journal.DrawMark();
		if (paint.before) paint.before();
		r.runs[0].count = journal.DrawMark() - r.runs[0].first;
		r.texts[0] = recording ? DrawnTextsSince(textMark) : std::vector<DrawnText>();
		// Asked at once: the check holds only with the run's draws the frame's last.
		drewFirstAsLast = journal.DrewAsLast(r.runs[0].first, last[0].first, last[0].count);
		if (paint.live) {
			const ExpectedPaintClockRead expected;
			const std::uint64_t from = journal.DrawsPassed();
			paint.live();
			passedLive = journal.DrawsPassed() - from;
		}
		r.runs[1].first = journal.DrawMark();
		if (recording) textMark = DrawnTextsNoted();
		if (paint.after) paint.after();
		r.runs[1].count = journal.DrawMark() - r.runs[1].first;
		r.texts[1] = recording ? DrawnTextsSince(textMark) : std::vector<DrawnText>();
		reads = observed.Reads();
	}
	r.stopAfter = input.FStopObject;
	// Still held, and no source changed under it.
	const bool held = journal.HoldsUnchanged();
	r.valid = held && reads == 0 && journal.DrawsPassed() - passed == passedLive
	    && LeftAsFound(r, input, stop, paint);
	if (takeable && held
	    && !(r.valid && drewFirstAsLast && journal.DrewAsLast(r.runs[1].first, last[1].first, last[1].count)))
		journal.AddFault();
}

} // namespace orvel
