// The chat model both chat input bars share (main interface and chat): seven channels,
// the whisper target and its name box, recent whisper names, the ten-line history, the
// two 8-second blocks of local chat, the notice blink and the send routine with its rules
// and refusals. Each bar supplies its widgets and the few places where it differs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class TEditor;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_panel;
class TJarvo_SelectText;

// The bar channels and their chat request sub-codes.
enum class BarChannel : std::uint8_t { World = 1, Local = 2, Whisper = 3, Team = 4, Guild = 5, Alliance = 6, Gm = 7 };
inline constexpr std::uint8_t kBarChannelCount = 7;
// The request sub-code of bar channel 1..7.
std::uint8_t ChatRequestSub(std::uint8_t barChannel);
// "btn_channel_" + n + "_1".
std::string ChannelPicture(std::uint8_t barChannel);

// The thirty emoji captions, code 1 first.
extern const std::array<std::string_view, 30> kEmojiCaptions;
// The 0-based emoji code starting at pos, or -1.
int EmojiCodeAt(std::string_view text, std::size_t pos);
// The positions and codes DrawEditorEmoji draws: a two-byte character is passed over whole
// (also a lead byte ending the text), a code is skipped behind.
struct EmojiHit {
	std::size_t Pos = 0;
	int Code = 0; // 0-based
};
std::vector<EmojiHit> EmojiHits(std::string_view text);

class ChatInputLogic {
public:
	virtual ~ChatInputLogic() = default;

	static constexpr std::size_t kHistoryLines = 10;
	static constexpr std::size_t kRecentNames = 10;
	static constexpr std::uint32_t kBlockMs = 8000;
	static constexpr double kWorldChatMs = 5000;
	static constexpr std::uint32_t kBlinkMs = 800;

	// The marks of which channel is chosen (1..7) and which channel each list entry 1..5
	// shows: one set for both bars, so choosing in either moves the one mark.
	static std::array<bool, kBarChannelCount + 1> ChannelChosen;
	static std::array<std::uint8_t, 6> ChannelListOf;

	std::uint8_t Channel = 2;
	std::string SendText;
	std::int32_t WhisperTarget = 0;
	std::vector<std::string> History;
	std::int32_t HistoryCount = 0;
	std::int32_t HistoryPos = 0;
	std::vector<std::string> RecentNames;
	bool GmSpeechBlock = false;
	std::uint32_t GmSpeechBlockTick = 0;
	bool SystemBlock = false;
	std::uint32_t SystemBlockTick = 0;
	bool Blinking = false;
	std::uint8_t BlinkFrame = 0;
	std::uint32_t LastBlinkTick = 0;
	std::int32_t EmojiTarget = 2;
	// Set by the server's chat mute: sending on a channel the player has muted is refused.
	std::uint8_t Muted = 0;

	virtual TEditor &EditorBox() = 0;
	virtual TJarvo_Editor &NameBox() = 0;

	void SendChat();
	void ParseSlashCommand(std::string_view Text);
	virtual void SetChannel(std::uint8_t n);
	// Marks n chosen, sets the channel button's picture and chooses it.
	void SelectChannel(std::uint8_t n);
	void SetWhisperTarget(std::int32_t id);
	void ResolveWhisperName();
	void AddRecentWhisperName(std::string_view name, bool asCurrent);
	void RemoveRecentWhisperName(std::string_view name);
	void HistoryPrev();
	void HistoryNext();
	void StartGmSpeechBlock();
	void StartSystemBlock();
	void StartNoticeBlink() { Blinking = true; }
	void StopNoticeBlink() { Blinking = false; }
	// One frame of the notice blink at the frame tick.
	void BlinkStep(std::uint32_t tick);
	// The channel list's entries: the channels 1..6 not chosen, ascending.
	static void FillChannelList();
	// Puts emoji code n (0-based) into the emoji target's text (1 the mail window's, 2 this
	// bar's line, 3 the furniture mailbox's letter) while this bar's line has two characters
	// left.
	bool InsertEmoji(int code);
	// The per-frame pick of the target while the panel is open: the bar's line or the mail
	// window's text, whichever holds the keyboard.
	void FollowEmojiFocus();
	// Answer 1/1: a whisper partner went offline.
	void WhisperOffline(std::int32_t id, std::string_view name);
	// Carries the channel, the whisper name and target, the typed text and the blink over.
	void TakeOver(ChatInputLogic &from);

protected:
	// The bar's own parts of choosing a channel and whispering.
	virtual void ShowChannelPicture(std::uint8_t n) = 0;
	virtual void ShowNameBox(bool whisper) = 0;
	virtual void FocusEditor() = 0;
	virtual void FocusNameBox() = 0;
	virtual void AnnounceWhisper(std::int32_t id, std::string_view name) = 0;
	// The main bar ignores a repeated target only while its name box holds a name.
	virtual bool SameTargetIgnored() const = 0;
	virtual void RecentResized() { }

public:
	// A refusal line in the main chat box (speaker 0, notice channel).
	static void RefusalLine(std::string_view text, std::int32_t speaker = 0);

private:
	// The channel's checks and request; false when a rule refused the line.
	bool SendByChannel();
	void PrepareText();
	void Colour(std::uint8_t boxChannel, std::uint8_t barChannel);
	void RecordHistory();
	bool BlockHolds(bool &block, std::uint32_t since, std::string_view notice);
	void SendOn(std::uint8_t barChannel);
	void OwnEcho(std::string_view text, std::uint8_t boxChannel);
};

} // namespace orvel
