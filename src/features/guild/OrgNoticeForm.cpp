// The guild notice board's construction.
#include "features/guild/OrgNoticeForm.h"

namespace orvel {

TOrgNoticeForm *OrgNoticeForm = nullptr;

TOrgNoticeForm::TOrgNoticeForm()
{
	ClassText = "TOrgNoticeForm";
	BoardKind = kGuildBoard;
	ClearMemberSlots();
	if (OrgNoticeForm == nullptr) OrgNoticeForm = this;
}

TOrgNoticeForm::~TOrgNoticeForm()
{
	if (OrgNoticeForm == this) OrgNoticeForm = nullptr;
}

} // namespace orvel
