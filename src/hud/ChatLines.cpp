// The row texts and the ticker step of the chat boxes and panes.
#include "hud/ChatLines.h"

namespace orvel {

std::string TalkLineFor(
    std::uint8_t channel, bool gm, std::int32_t speaker, const std::string &name, std::string_view text)
{
	const std::string id = std::to_string(speaker);
	const std::string body(text);
	switch (channel) {
	case 1:
		return gm ? "Cupid" + id + " Yells" + ":" + body : "(World)" + name + ":" + body;
	case 2:
		return gm ? "(Local)Cupid" + id + " Mutter" + ":" + body : "(Local)" + name + ":" + body;
	case 3:
		return gm ? "(GM)Cupid" + id + "Whisper" + ":" + body : "(Whisp)" + name + ":" + body;
	case 4:
		return "(GM)" + name + ":" + body;
	case 5:
		return "(Team)" + name + ":" + body;
	case 6:
		return "(Guild)" + name + ":" + body;
	case 7:
	case 10:
		return body;
	default:
		return name;
	}
}

void ChatTickerStep(const ChatTicker &t, std::uint32_t Now, std::int32_t MaxChars)
{
	if (t.Queue.empty()) return;
	if (t.Text.empty()) {
		t.Text = std::string(60, ' ');
		t.Source = t.Queue.front();
		t.Pos = 0;
		// A text starts twice; it is dropped at its second start.
		if (++t.Repeats > 1) {
			t.Repeats = 0;
			t.Queue.pop_front();
		}
	}
	if (Now <= t.LastTime + t.Interval || t.Text.empty()) return;
	const bool droppedDouble = static_cast<unsigned char>(t.Text.front()) >= 0x80 && t.Text.size() >= 2;
	t.Text.erase(0, droppedDouble ? 2 : 1);
	t.Interval = droppedDouble ? 2 * t.BaseInterval : t.BaseInterval;
	auto appendNext = [&t]() -> int {
		if (t.Pos >= static_cast<std::int32_t>(t.Source.size())) return 0;
		const auto at = static_cast<std::size_t>(t.Pos);
		// A lead byte ending the text goes alone.
		const int bytes = static_cast<unsigned char>(t.Source[at]) >= 0x80 && at + 1 < t.Source.size() ? 2 : 1;
		t.Text.append(t.Source, at, static_cast<std::size_t>(bytes));
		t.Pos += bytes;
		return bytes;
	};
	if (static_cast<std::int32_t>(t.Text.size()) <= MaxChars) {
		const int appended = appendNext();
		// A double-byte character out and a single one in: one more single byte keeps the pace.
		if (droppedDouble && appended == 1 && t.Pos < static_cast<std::int32_t>(t.Source.size())
		    && static_cast<unsigned char>(t.Source[static_cast<std::size_t>(t.Pos)]) < 0x80)
			appendNext();
	}
	t.LastTime = Now;
}

} // namespace orvel
