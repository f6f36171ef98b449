// The system menu window TJarvo_SystemForm (main interface): menu buttons, the sound
// switches and levels, the chat colours, the switches the server keeps, the battle
// switch, the per-character "[System]" settings and the ways out of the game (log out,
// quit, the moves between servers). Its reconnection and pending-return fields are the
// login's state object, which the login windows read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// The program-wide battle switch: 1 off (start and every player reset), 0 on.
extern std::uint8_t BattleSwitch;

// The eleven display switches of the player-information window, read and written with
// the settings.
struct HumInfoSwitches {
	std::array<bool, 11> On { true, true, true, true, true, true, true, true, true, true, true };
};

// The "[System]" values a settings load reads (the window's own fields and the few of
// other windows it carries).
struct SystemSettings {
	std::array<std::uint8_t, 10> Switches { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1 }; // [1..9]
	std::array<std::uint8_t, 9> Levels { 0, 5, 5, 9, 10, 6, 5, 1, 3 }; // [1..8]
	HumInfoSwitches HumInfo;
	std::uint8_t BattleSwitch = 1;
	bool AutoReconnect = false;
	bool ChatLog = false;
	bool MiddleCompoundUse = false;
	std::uint8_t HighCompoundUse = 0;
};

// Reads the "[System]" lines of an options file into Settings; false when the load stopped
// early, which leaves the table's defaults in every key it covers (the caller's
// "HumInfo9", "ChannelColor6" and battle switch kept). Reading "SaveChatMessage" only
// when the window is hidden. Damage, when given, is set to what a saved section that
// could not be read whole got (empty when it was read whole or never saved).
bool ReadSystemSettings(const std::vector<std::string> *lines, std::int32_t playerId, SystemSettings &settings,
    bool windowVisible, std::string *damage = nullptr);
// The options file's lines with the "[System]" keys of Settings set for the player.
std::vector<std::string> WriteSystemSettings(
    std::vector<std::string> lines, std::int32_t playerId, const SystemSettings &settings);

// The volume of a level 0..10 on the sound device's scale; any level above 10 is full.
std::int32_t SystemLevelVolume(std::uint8_t level);

class TJarvo_SystemForm : public TJarvo_Form {
public:
	explicit TJarvo_SystemForm(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_SystemForm() override;

	TJarvo_FixedButton *BlacklistButton = nullptr, *ChannelWindowButton = nullptr, *InfoWindowButton = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr, *SmallCloseButton = nullptr;
	std::array<TJarvo_FixedButton *, 13> MenuButtons {}; // by Tag 1..12 (10 unused)
	std::array<TJarvo_FixedButton *, 17> ArrowButtons {}; // by Tag 1..16
	std::array<TJarvo_FixedButton *, 10> SwitchButtons {}; // by Tag 1..9
	TJarvo_FixedButton *ExchangeLockButton = nullptr;
	TJarvo_FixedButton *BattleSwitchButton = nullptr;
	std::int32_t BarBackPicture = -1, BarFillPicture = -1;
	SystemSettings Settings;
	std::uint8_t ReturnPoint = 0;
	// The display settings the name labels and the overlay pass read: the home server's tag
	// on names, other players' PVP rank only under the pointer (2), and the overlays 1..5.
	// The tag option (the chat's and the labels') stays off: none of the window's widgets,
	// switches or "[System]" keys holds it and no answer writes it (1/9's flag byte is the
	// server group's).
	std::uint8_t ShowServerTags = 0;
	std::uint8_t PvpInfoMode = 0;
	std::uint8_t PlayerInfoMode = 1;
	std::uint8_t PartnerInfoMode = 1;
	bool VoiceOn = true;
	std::string VoicePrefix;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void ToggleVisible();

	void ButtonClick(std::int32_t Tag);
	void SwitchClick(std::int32_t Tag);
	void SetSwitch(std::int32_t Index, std::int32_t Value);
	void ArrowClick(std::int32_t Tag);
	void SetLevel(std::int32_t Tag, std::int32_t Value);
	void SetDefaultColours();
	void LoadSettings();
	void SaveSettings();
	// Volumes applied from the switches and levels while shown.
	void ApplyVolumes();

	// ---- The return point.
	void AskReturnPoint();
	void ChooseReturnPoint(std::int32_t Choice);
	void SendReturnPoint();
	// 13/4 when in a team, then 5/8 (the automatic play's return).
	void SendAutoReturn();

	// ---- The ways out.
	void AskLeave(bool quit);
	void ConfirmLogout();
	void ConfirmQuit();
	void CancelLeave();
	void ChooseVoiceSpeaker(std::int32_t draw = 0);
	// Log out: the game state reset ends at the server list.
	void ReturnToSelect();
	// Quit: the same reset, then the main window closes without asking.
	void QuitGame();

	// ---- Answers.
	// 35/1 with result 9: a web page of the server (http or https only).
	void OpenServerPage(std::string_view Payload);
	// 35/2: the deleted character's options file.
	void DeleteCharacterSettings(std::int32_t Id, std::uint8_t Slot);
	// 33/2: switches 1, 2 and 6 and the channel mask.
	void ReceiveSwitches(std::uint8_t s1, std::uint8_t s2, std::uint8_t s6, std::uint8_t mask);

	// ---- Moves between servers.
	void SetPendingRelogin(std::uint8_t slot);
	void MoveToInterserver(std::string_view address);
	void MoveBack();
	void ReceiveMoveRefusal(std::uint8_t reason);
	void ReceiveHomeReturn();

private:
	void RefreshSwitchPictures();
	void ApplySwitch(std::int32_t Index);
	std::uint8_t MoveSlot() const;
};

TJarvo_SystemForm *SystemWindow();

// The texts a move refusal 103/2 shows.
std::string_view MoveRefusalText(std::uint8_t reason);
// The first refusal of a return-point request, with its time; nothing when none holds.
struct ReturnRefusal {
	std::string_view text;
	std::int32_t ms = 0;
};
std::optional<ReturnRefusal> ReturnPointRefusal();
// The leave voice's prefix: "10"/"20"/"30" and a two-digit number; Draw picks among N
// candidates (0 draws at random).
std::string VoicePrefixFor(std::int32_t draw);

} // namespace orvel
