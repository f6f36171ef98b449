// The cut scene's leave window (events, quests and story scenes): a full-screen window
// without a picture whose one button leaves the cut scene; it shows itself only while the
// runner waits for a lump click.
#pragma once

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TLeaveCGForm : public TJarvo_Form {
public:
	explicit TLeaveCGForm(TJarvo_GrBasic *AParent = nullptr);
	~TLeaveCGForm() override;

	TJarvo_Button *LeaveButton = nullptr;

	// Hidden or not, each paint pass decides whether it shows.
	void Paint(TJarvo_HInputDevice &Input) override;
	bool PaintsWhileHidden() const override { return true; }
};

extern TLeaveCGForm *LeaveCGForm;

} // namespace orvel
