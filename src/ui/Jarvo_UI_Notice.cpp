// The notice boxes (window and widget subsystem): the queue of up to five notices with
// their own times, joined into the lines of one showing.
#include "ui/Jarvo_UI_Notice.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/ElapsedTime.h"

namespace orvel {

namespace {

constexpr std::size_t NoticeTextMax = 255;
constexpr std::size_t NoticeMaxPasses = 10000;

// The text cut after each line break; a break that ends the text starts no line.
std::vector<std::string_view> NoticeLines(std::string_view text)
{
	std::vector<std::string_view> lines;
	std::size_t start = 0;
	while (start < text.size() && lines.size() < NoticeMaxPasses) {
		std::size_t end = text.find('\r', start);
		if (end == std::string_view::npos) end = text.size();
		lines.push_back(text.substr(start, end - start));
		start = end + 1;
	}
	return lines;
}

// Some notice texts are written with line feeds (or CR LF pairs); the box breaks its
// lines only at a carriage return and would draw a feed as a stray character.
std::string WithCarriageReturns(std::string_view text)
{
	std::string out;
	out.reserve(text.size());
	for (std::size_t i = 0; i < text.size(); ++i) {
		if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
		out.push_back(text[i] == '\n' ? '\r' : text[i]);
	}
	return out;
}

} // namespace

TZello_TalkMsgFormPlus_1::TZello_TalkMsgFormPlus_1(TJarvo_GrBasic *AParent)
    : TJarvo_TalkMsgFormPlus(AParent)
{
	ClearQueue();
}

void TZello_TalkMsgFormPlus_1::ClearQueue()
{
	QueueCount = 0;
	Queue.fill({});
}

void TZello_TalkMsgFormPlus_1::Enqueue(std::int32_t ADurationMs, std::string_view Text)
{
	if (QueueCount >= MaxQueued) return;
	++QueueCount;
	Queue[QueueCount] = { ADurationMs, platform::Now(), std::string(Text.substr(0, NoticeTextMax)) };
}

void TZello_TalkMsgFormPlus_1::DropQueued(std::int32_t Index)
{
	if (Index == 0) Index = 1;
	if (QueueCount == 0 || Index < 1 || Index > QueueCount) return;
	for (std::int32_t i = Index; i < QueueCount; ++i)
		Queue[static_cast<std::size_t>(i)] = std::move(Queue[static_cast<std::size_t>(i + 1)]);
	Queue[QueueCount] = {};
	--QueueCount;
	// A notice longer than a line wraps into several; the box then loses the first of them.
	if (static_cast<std::size_t>(Index - 1) < Lines.size()) Lines.erase(Lines.begin() + (Index - 1));
	if (QueueCount > 0) Relayout();
}

void TZello_TalkMsgFormPlus_1::QueueText(std::string_view Text, std::int32_t ADurationMs)
{
	const std::string_view body = Text.empty() ? Text : Text.substr(0, Text.size() - 1);
	const auto breaks = static_cast<std::size_t>(std::count(body.begin(), body.end(), '\r'));
	if (breaks > 0 && QueueCount > 0) ClearQueue();
	if (QueueCount + 1 > MaxQueued) DropQueued(1);
	if (breaks == 0) {
		Enqueue(ADurationMs, Text);
		return;
	}
	const std::vector<std::string_view> lines = NoticeLines(Text);
	const std::size_t first = lines.size() > MaxQueued ? lines.size() - MaxQueued : 0;
	for (std::size_t i = first; i < lines.size(); ++i)
		Enqueue(ADurationMs, lines[i]);
}

void TZello_TalkMsgFormPlus_1::ShowText(
    std::string_view Text, std::int32_t ADurationMs, bool AModal, bool IndentWrapped)
{
	// A failing notice never reaches the caller.
	try {
		QueueText(WithCarriageReturns(Text), ADurationMs);
		std::string joined;
		for (std::int32_t i = 1; i <= QueueCount; ++i) {
			if (i > 1) joined.push_back('\r');
			joined += Queue[static_cast<std::size_t>(i)].Text;
		}
		TJarvo_TalkMsgFormPlus::ShowText(joined, ADurationMs, AModal, IndentWrapped);
	} catch (const std::exception &) {
	} catch (...) {
	}
}

void TZello_TalkMsgFormPlus_1::Paint(TJarvo_HInputDevice &Input)
{
	const TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue;
	if (FollowDialogue && Visible && main != nullptr && main != this && main->Visible)
		Top = main->Top + main->Height + 10;
	if (!Opening && QueueCount > 0) ClearQueue();
	if (QueueCount >= 2) {
		for (std::int32_t i = 1; i <= QueueCount; ++i) {
			const NoticeEntry &e = Queue[static_cast<std::size_t>(i)];
			if (IsTimeElapsedMs(e.DurationMs, e.QueuedAt)) {
				DropQueued(i); // at most one a frame
				break;
			}
		}
	}
	TJarvo_ShortMsgPanel::Paint(Input);
}

TZello_TalkMsgFormPlus_2::TZello_TalkMsgFormPlus_2(TJarvo_GrBasic *AParent)
    : TZello_TalkMsgFormPlus_1(AParent)
{
	const std::int32_t height = MainSurface().Height > 0 ? MainSurface().Height : ScreenHeight;
	HomeTop = height / 2 - 50;
	FollowDialogue = false;
}

void ShowNoticeText(std::string_view Text, std::int32_t DurationMs, bool AModal)
{
	if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().Notice) box->ShowText(Text, DurationMs, AModal, false);
}

} // namespace orvel
