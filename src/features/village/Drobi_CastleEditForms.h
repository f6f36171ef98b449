// The castle editor's windows (village and castle strategy): `TDrobi_CastleEditForm` at the
// top right, which takes the barricade up, shows its costs and switches the castle map, and
// `TDrobi_CastleResourceForm` beside it, which shows the guild's stock of the three
// resources and what the held building would cost.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TCastleEdit;

// What the two windows ask of the running client.
class CastleWindowsHost {
public:
	virtual ~CastleWindowsHost() = default;
	virtual bool OnCastleEditMap() const = 0;
	// The guild's stock of resource 1..3 (Wood, Gold Mine, FiberLeather).
	virtual std::int32_t GuildStock(int Resource) const = 0;
	virtual void Ask(std::string_view Text, std::function<void()> OnOk) = 0;
	// 70/10 (the castle map switch), 39/20 (the resource stock).
	virtual void Send(std::uint8_t Kind, std::uint8_t Sub) = 0;
	virtual void PlaySound(std::string_view File) = 0;
};

constexpr std::array<std::string_view, 3> kCastleResources { "Wood", "Gold Mine", "FiberLeather" };

class TDrobi_CastleEditForm : public TJarvo_FixedForm {
public:
	TDrobi_CastleEditForm();
	~TDrobi_CastleEditForm() override;
	void SetLinks(CastleWindowsHost *Host, TCastleEdit *Editor)
	{
		host_ = Host;
		editor_ = Editor;
	}

	void ClearChoices();
	void Show() override;
	void Hide() override;
	void HideModeParts();
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void KindArrowClick(int Tag);
	void BuildingClick(int Kind);
	void DropHeld(bool PlaySound);
	void MapArrowClick(int Tag);
	void SendSwitchMap();

	std::uint8_t ChosenKind = 0, TargetMap = 0;
	std::array<std::uint16_t, 3> Costs {};
	TJarvo_FixedButton *KindLeft = nullptr, *KindRight = nullptr, *MapLeft = nullptr, *MapRight = nullptr;
	TJarvo_FixedButton *BuildingButton = nullptr;
	TJarvo_panel *LargeFrame = nullptr, *SmallFrame = nullptr;
	std::array<TJarvo_panel *, 3> Icons {};

private:
	CastleWindowsHost *host_ = nullptr;
	TCastleEdit *editor_ = nullptr;
	std::int32_t leftDisabled_ = -1, rightDisabled_ = -1;
};

class TDrobi_CastleResourceForm : public TJarvo_FixedForm {
public:
	TDrobi_CastleResourceForm();
	~TDrobi_CastleResourceForm() override;
	void SetLinks(CastleWindowsHost *Host, TCastleEdit *Editor)
	{
		host_ = Host;
		editor_ = Editor;
	}
	void Show() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void DrawAmounts();
	void RequestResources();

	std::array<TJarvo_panel *, 3> Icons {};

private:
	CastleWindowsHost *host_ = nullptr;
	TCastleEdit *editor_ = nullptr;
};

extern TDrobi_CastleEditForm *Drobi_CastleEditForm;
extern TDrobi_CastleResourceForm *Drobi_CastleResourceForm;

} // namespace orvel
