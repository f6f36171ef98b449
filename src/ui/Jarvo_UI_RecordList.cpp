// The record list TZello_ImgListItem (window and widget subsystem): a text list with one
// line record and one check flag per line, kept in step with the lines.
#include <algorithm>

#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

namespace {

TTreeNodeRec RecordListBlank()
{
	TTreeNodeRec rec;
	InitTreeNodeRec(rec);
	return rec;
}

} // namespace

TZello_ImgListItem::TZello_ImgListItem(TJarvo_GrBasic *AParent)
    : TJarvo_SelectText(AParent)
{
}

// Every way of adding a line gives it a blank record and a cleared flag, so the records
// never shift against the lines.
void TZello_ImgListItem::LineInserted(std::int32_t Index)
{
	const auto at
	    = static_cast<std::size_t>(std::clamp<std::int32_t>(Index, 0, static_cast<std::int32_t>(Records.size())));
	Records.insert(Records.begin() + static_cast<std::ptrdiff_t>(at), RecordListBlank());
	Flags.insert(Flags.begin() + static_cast<std::ptrdiff_t>(at), false);
}

void TZello_ImgListItem::LineDeleted(std::int32_t Index)
{
	if (Index < 0 || static_cast<std::size_t>(Index) >= Records.size()) return;
	Records.erase(Records.begin() + Index);
	Flags.erase(Flags.begin() + Index);
}

void TZello_ImgListItem::LinesCleared()
{
	Records.clear();
	Flags.clear();
}

void TZello_ImgListItem::AddRecordItem(std::string_view Text, std::string_view BmpName, std::string_view AData)
{
	AddItem(Text, BmpName, AData);
}

bool TZello_ImgListItem::SetRecord(const TTreeNodeRec &ARecord, std::int32_t Index)
{
	const std::int32_t count = GetCount();
	if (count < 1 || count > 256 || Index < 0 || Index >= count) return false;
	Records[static_cast<std::size_t>(Index)] = ARecord;
	ClampTreeNodeRec(Records[static_cast<std::size_t>(Index)]);
	return true;
}

void TZello_ImgListItem::SetMode(std::uint8_t AMode)
{
	if (AMode <= 2) Mode = AMode;
}

TPoint TZello_ImgListItem::GetItemPos(std::int32_t Index) const
{
	const TPoint s = GetScreenPos();
	return { s.X, s.Y + (Index - TopIndex) * Pitch() };
}

void TZello_ImgListItem::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_SelectText::MouseUp(Shift, X, Y);
	if (Mode != 1) return;
	const std::int32_t sel = GetSelectedIndex();
	if (sel >= 0 && static_cast<std::size_t>(sel) < Flags.size())
		Flags[static_cast<std::size_t>(sel)] = !Flags[static_cast<std::size_t>(sel)];
}

void TZello_ImgListItem::Draw()
{
	TJarvo_SelectText::Draw();
	if (!Visible || GetCount() == 0) return;
	const TPoint s = GetScreenPos();
	const std::int32_t pitch = Pitch();
	const std::int32_t first = std::max(TopIndex, 0);
	const std::int32_t end = std::min<std::int32_t>(TopIndex + VisibleRows, static_cast<std::int32_t>(Records.size()));
	if (Mode == 1 || Mode == 2) {
		for (std::int32_t line = first; line < end; ++line) {
			if (!Flags[static_cast<std::size_t>(line)]) continue;
			const std::int32_t y = s.Y - 2 + (line - TopIndex) * pitch;
			if (SelectPicture != -1)
				DrawPicTiled({ s.X, y, s.X + Width, y + LineHeight }, SelectPicture);
			else
				UiBlendRectHalf(MainSurface(), s.X, y, Width, LineHeight, HoverColor);
		}
	}
	for (std::int32_t line = first; line < end; ++line) {
		const TTreeNodeRec &rec = Records[static_cast<std::size_t>(line)];
		if (rec.Shown != 0) DrawTreeNodeRec(rec, s.X, s.Y - 2 + (line - TopIndex) * pitch, MarkPicture);
	}
}

} // namespace orvel
