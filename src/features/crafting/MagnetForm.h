// The magnet window `TMorla_MagnetForm` (item services): the charm magnet (item 34021) of
// the bag pulls a named friend or guild member who wears one (23/90 mode 1); the target is
// asked (23/80 case 1) and answers (23/90 modes 2 to 4); the server reports (23/80 case 3).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_ScrollButton;
class TJarvo_SelectText;

namespace net {
class BodyReader;
}

inline constexpr std::uint16_t kMagnetItem = 34021;

// An online player as the magnet sees him.
struct MagnetPlayer {
	bool Online = false;
	std::int32_t Id = 0;
	std::string Name;
	bool WearsMagnet = false; // item 34021 in look slot 6
	int TotalLevel = 0;
};

struct MagnetMember {
	std::int32_t Id = 0;
	std::string Name;
};

// What the magnet needs of the player, the friends, the guild and the world.
class MagnetHost {
public:
	virtual ~MagnetHost() = default;
	virtual std::vector<std::string> FriendNames() const = 0;
	virtual std::vector<MagnetMember> GuildMembers() const = 0;
	virtual std::int32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	virtual int PlayerLevel() const = 0; // attribute 40
	virtual bool PlayerWearsMagnet() const = 0;
	virtual bool InTransport() const = 0;
	virtual bool StallOpen() const = 0;
	// The map refuses the magnet: the puller's list (pulling) or the target's.
	virtual bool MapRefuses(bool pulling) const = 0;
	virtual MagnetPlayer FindByName(std::string_view name) const = 0;
	virtual MagnetPlayer FindById(std::int32_t id) const = 0;
	// The confirmation box with a display time; onHide runs when it closes unanswered.
	virtual void AskTimed(std::string_view text, int ms, std::function<void()> onOk, std::function<void()> onCancel,
	    std::function<void()> onHide) = 0;
	// The confirmation box put away without its hide handler.
	virtual void DropQuestion() = 0;
	// The bag slot's in-use mark.
	virtual void MarkInUse(int slot, bool on) = 0;
	virtual bool MarkedInUse(int slot) const = 0;
};
void SetMagnetHost(MagnetHost *host);

namespace magnet {
std::string_view ResultText(std::uint8_t code);
// The question to the pulled player: the puller's name and a blank cut to 18 bytes, the
// whole to 52, never inside a Big5 character.
std::string PullQuestion(std::string_view pullerName);
} // namespace magnet

class TMorla_MagnetForm : public TJarvo_FixedForm {
public:
	TMorla_MagnetForm();
	~TMorla_MagnetForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	TJarvo_FixedButton *ArrowUpButton = nullptr, *ArrowDownButton = nullptr;
	std::array<TJarvo_FixedButton *, 3> FilterButtons {}; // 1..2
	std::array<bool, 3> Filters { false, true, true };
	TJarvo_SelectText *NameList = nullptr;
	TJarvo_Editor *NameEditor = nullptr;
	TJarvo_FixedButton *OkButton = nullptr;
	std::int32_t TargetId = 0;
	std::int32_t MagnetSlot = 0;
	std::int32_t PartnerId = 0;
	std::int32_t PullerId = 0;
	std::int32_t ActiveSlot = 0;
	std::uint8_t RefuseCode = 0;

	void Show() override;
	void Hide() override { TJarvo_FixedForm::Hide(); }
	void Draw() override;
	void OpenWithMagnet(int slot);
	void ToggleFilter(int Index);
	void PickName(int Index);
	void FillList();
	void UseMagnet();
	// 23/80: case 1 or 2 here, case 3 to RevMagnetResult.
	void RevMagnet(net::BodyReader &body);
	void RevMagnetResult(std::uint8_t Code);
	void AcceptPull();
	void DeclinePull();
	void PullUnanswered();
	std::string Describe() const;

private:
	void Send(std::uint8_t mode);
	void Refuse(std::uint8_t code);
};

extern TMorla_MagnetForm *Morla_MagnetForm;

} // namespace orvel
