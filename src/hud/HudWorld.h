// What the main interface and chat ask of the game around them (main interface and chat):
// the local player, the chat filters and lists of other subsystems, the chat input bar,
// the inventory and skill look-ups of the hot-key bar, notices and sending. The shell
// installs one object that answers from the subsystems that exist; every default is what
// an empty game answers, so the windows run in tests with nothing set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// What the hot-key bar needs to know of an item id.
struct HotKeyItemInfo {
	std::string Name;
	std::int32_t IconPicture = -1;
	bool Stackable = true;
	std::uint8_t SubKind = 0;
	std::uint16_t ContainedItem = 0;
};

// What the hot-key bar needs to know of a skill id.
struct HotKeySkillInfo {
	std::string Name;
	std::int32_t IconNumber = 0;
	std::int32_t SpPercent = 0;
	std::int32_t SpCost = 0;
	std::int32_t Power = 0;
};

class HudWorld {
public:
	virtual ~HudWorld() = default;

	// ---- The local player.
	virtual std::int32_t PlayerId() const { return 0; }
	virtual std::string PlayerName() const { return {}; }
	virtual std::uint16_t PlayerMap() const { return 0; }
	// TPlayer.GetChatItemKind: 3 while the player holds the chat item that speaks to all.
	virtual std::uint8_t ChatItemKind() const { return 0; }
	// The player's own tag text (the system window's chat-tag option prefixes its first two bytes).
	virtual std::string PlayerTagText() const { return {}; }
	virtual bool ChatTagOn() const { return false; }
	// The start-up memory mode is "ShortMemory".
	virtual bool ShortMemory() const { return false; }
	// The player's skill mastery points and its level in the mastery skill 14014.
	virtual std::uint16_t MasteryPoints() const { return 0; }
	virtual std::uint8_t MasterySkillLevel() const { return 0; }

	// ---- Other players and the chat lists.
	virtual std::string TaggedName(std::int32_t id) const { return (void)id, std::string {}; }
	virtual bool ChatBlocked(std::int32_t id) const { return (void)id, false; }
	// A name from the friend or guild member lists, for the server group whose flag the login sets.
	virtual std::string ListedName(std::int32_t id) const { return (void)id, std::string {}; }
	// TFCtrl.IsTextClean: the chat filter.
	virtual bool TextClean(std::string_view text) const { return (void)text, true; }
	// The player's chat log (written out by the player's own rule).
	virtual void AddChatLog(std::string_view text) { (void)text; }

	// ---- The chat input bar.
	virtual std::uint8_t InputChannel() const { return inputChannel_; }
	virtual void SetInputChannel(std::uint8_t channel) { inputChannel_ = channel; }
	virtual void SelectInputChannel(std::uint8_t channel) { inputChannel_ = channel; }
	virtual void SetWhisperTarget(std::int32_t id) { (void)id; }
	virtual void AddWhisperName(std::string_view name) { (void)name; }
	virtual void StartGmSpeechBlock() { }
	virtual void SwitchChatWindow() { }
	// TJarvo_InputBar.UpdateSwitchButton: the button between the chat windows.
	virtual void UpdateSwitchButton(std::uint8_t mode, bool flag) { (void)mode, (void)flag; }
	// The main button bar's extended layout flag (the ticker line is shorter then).
	virtual bool MainBarExtended() const { return false; }

	// ---- Items and skills for the hot-key bar.
	// The flag byte of the first bag item with that id, when one of bag slots 1..50 holds it.
	virtual std::optional<std::uint8_t> BagItemFlag(std::uint16_t id) const { return (void)id, std::nullopt; }
	virtual std::optional<HotKeyItemInfo> ItemInfo(std::uint16_t id) const { return (void)id, std::nullopt; }
	virtual std::optional<HotKeySkillInfo> SkillInfo(std::uint16_t id) const { return (void)id, std::nullopt; }
	// The player or one of its active partners can use the skill.
	virtual bool SkillKnown(std::uint16_t id) const { return (void)id, false; }
	virtual std::uint16_t SpecialSkillId() const { return 0; }

	// ---- Output.
	// The notice window's text for ms milliseconds.
	virtual void ShowNotice(std::string_view text, std::int32_t ms) { (void)text, (void)ms; }
	// TFConnect.SendMessage.
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param = 0)
	{
		(void)kind, (void)sub, (void)param;
	}
	// The game folder the per-character options files live under ("" the current folder).
	virtual std::string GameFolder() const { return {}; }

private:
	std::uint8_t inputChannel_ = 2;
};

// The object in use (a plain one until SetHudWorld; nullptr restores it).
HudWorld &Hud();
void SetHudWorld(HudWorld *world);

} // namespace orvel
