// The record list TZello_ImgListItem (window and widget subsystem): a text list with one
// line record and one check flag per line, added with the lines that bring them.
#include <algorithm>

#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

namespace {

TTreeNodeRec RecordListBlank()
{
	// The record goes through InitTreeNodeRec before it is returned, so a line added through
	// AddRecordItem starts with the state set there.
	TTreeNodeRec rec;
	InitTreeNodeRec(rec);
	return rec;
}

} // namespace

TZello_ImgListItem::TZello_ImgListItem(TJarvo_GrBasic *AParent)
    : TJarvo_SelectText(AParent)
{
}

void TZello_ImgListItem::AddRecordItem(std::string_view Text, std::string_view BmpName, std::string_view AData)
{
	// AddItem returns nothing and ignores an empty text, so the count before and after tells
	// whether a line really came. Without this check an ignored text would still add a record and
	// a flag, and the later entries would belong to the wrong lines.
	const std::int32_t before = GetCount();
	AddItem(Text, BmpName, AData);
	if (GetCount() == before) return;
	Records.push_back(RecordListBlank());
	Flags.push_back(false);
}

bool TZello_ImgListItem::Insert(
    std::string_view Text, std::int32_t Index, std::string_view BmpName, std::string_view AData)
{
	if (!TJarvo_SelectText::Insert(Text, Index, BmpName, AData)) return false;
	// Lines without records leave the arrays shorter than the list: the place is taken
	// within them.
	const auto at = static_cast<std::size_t>(std::min<std::int32_t>(Index, static_cast<std::int32_t>(Records.size())));
	// The new line starts from a copy of the record whose place it takes, then loses its pictures
	// and has its parts made visible. With 5 lines and 2 records, Index 4 gives place 2, so a
	// fresh record goes to the end.
	TTreeNodeRec rec = at < Records.size() ? Records[at] : TTreeNodeRec {};
	rec.Shown = 1;
	for (TNodePicture &p : rec.Pictures) {
		p.PicIndex = -1;
		p.Visible = true;
	}
	for (TNodeText &t : rec.Texts)
		t.Visible = true;
	Records.insert(Records.begin() + static_cast<std::ptrdiff_t>(at), std::move(rec));
	const auto flagAt = std::min(at, Flags.size());
	Flags.insert(Flags.begin() + static_cast<std::ptrdiff_t>(flagAt), false);
	return true;
}

void TZello_ImgListItem::Delete(std::int32_t Index)
{
	// The base ignores an index outside the list; an unchanged count then keeps the arrays as they
	// are. Past this check Index is known to be a valid line, so the cast below cannot meet a
	// negative number.
	const std::int32_t before = GetCount();
	TJarvo_SelectText::Delete(Index);
	if (GetCount() == before) return;
	// The later entries move down and the arrays lose their last place, as many as
	// there are.
	const auto drop = [Index](auto &entries) {
		if (entries.empty()) return;
		const auto at = static_cast<std::size_t>(Index);
		entries.erase(at < entries.size() ? entries.begin() + static_cast<std::ptrdiff_t>(at) : entries.end() - 1);
	};
	drop(Records);
	drop(Flags);
}

void TZello_ImgListItem::Clear()
{
	TJarvo_SelectText::Clear();
	Records.clear();
	Flags.clear();
}

bool TZello_ImgListItem::SetRecord(const TTreeNodeRec &ARecord, std::int32_t Index)
{
	const std::int32_t count = GetCount();
	// Records are taken only while the list holds 1 to 256 lines.
	if (count < 1 || count > 256 || Index < 0 || Index >= count) return false;
	if (static_cast<std::size_t>(Index) >= Records.size()) return false; // a line added without a record
	Records[static_cast<std::size_t>(Index)] = ARecord;
	// The stored copy is clamped, not the caller's record.
	ClampTreeNodeRec(Records[static_cast<std::size_t>(Index)]);
	return true;
}

void TZello_ImgListItem::SetMode(std::uint8_t AMode)
{
	// A value above 2 leaves the current mode in force.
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
	// Only mode 1 flips the flag on a click; mode 2 draws the flags but leaves them alone here.
	// The base has already fired OnSelect, so a handler sees the flag as it was before the click.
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
		// The highlights get a pass of their own before the records, so that a record is painted
		// over its highlight.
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
