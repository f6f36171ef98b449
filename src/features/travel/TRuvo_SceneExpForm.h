// The scene EXP window (instances, travel and navigation): the scenes that give an
// experience bonus, five a page as the server lists them (kind 97), with a go-to and a
// teleport button where the scene is also a GPS destination on the player's own line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
class ReceiveRegistry;
} // namespace net

class TJarvo_FixedButton;

struct SceneExpRd {
	std::uint8_t Line = 0;
	std::uint16_t SceneId = 0;
	std::array<std::string, 4> Texts {}; // 1..3
	std::int32_t GpsIndex = 0;
	std::string GpsText;
	std::int32_t Bonus = 0;
};

class TRuvo_SceneExpForm : public TJarvo_FixedForm {
public:
	static constexpr int RowsPerPage = 5;
	static constexpr std::size_t MaxTextChars = 14;

	explicit TRuvo_SceneExpForm(TJarvo_GrBasic *AParent = nullptr);
	~TRuvo_SceneExpForm() override;

	std::array<SceneExpRd, RowsPerPage + 1> Rows {}; // 1..5
	std::array<TJarvo_FixedButton *, RowsPerPage + 1> GotoButtons {}, TeleportButtons {};
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr, *PrevButton = nullptr, *NextButton = nullptr;
	std::int32_t Page = 1;
	std::int32_t Selected = 0;
	std::uint16_t TotalCount = 0;
	std::int32_t GotoIcon = -1, TeleportIcon = -1; // the grey "Icon_GoTo_G" and "Icon_Teleport_r_G"

	void Draw() override;
	void Show() override;
	void PrevPage();
	void NextPage();
	void GotoClick(std::int32_t Tag);
	void TeleportClick(std::int32_t Tag);
	void GotoSelected();
	void TeleportSelected();
	void HandleList(net::BodyReader &Body);
	std::int32_t PageCount() const { return TotalCount / RowsPerPage + (TotalCount % RowsPerPage != 0 ? 1 : 0); }

private:
	void ClearRows();
	void RequestPage();
};

extern TRuvo_SceneExpForm *Ruvo_SceneExpForm;

// Kind 97 (no sub-code byte).
void RegisterSceneExpRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
