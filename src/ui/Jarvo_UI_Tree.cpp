// The tree list (window and widget subsystem): line records and their drawing, the tree
// lines, and the list's hover row, scrolling, folding and drawing.
#include "ui/Jarvo_UI_Tree.h"

#include <algorithm>

#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel {

namespace {

// Aligns a size inside a box: 2 at the far edge, 3 centred (only when it fits).
std::int32_t TreeAlignPicture(std::int32_t at, std::uint8_t align, std::int32_t box, std::int32_t size)
{
	// With at 10, a box of 40 and a size of 30, far-edge alignment gives 20 and centring gives 15.
	// An oversized picture is still lined up on the far edge, so it sticks out before the start of
	// the box.
	if (align == 2) return at + box - size;
	if (align == 3 && box > size) return at + (box - size) / 2;
	return at;
}

} // namespace

// ---- Line records

bool InitTreeNodeRec(TTreeNodeRec &Rec)
{
	Rec = TTreeNodeRec {};
	for (TNodePicture &p : Rec.Pictures) {
		p = TNodePicture {};
		p.PicIndex = -1;
		p.Visible = true;
	}
	for (TNodeText &t : Rec.Texts) {
		t = TNodeText {};
		t.Visible = true;
	}
	Rec.Shown = 1;
	return true;
}

void ClampTreeNodeRec(TTreeNodeRec &Rec)
{
	for (TNodeText &t : Rec.Texts)
		if (t.Text.size() > NodeTextMax) t.Text.resize(NodeTextMax);
}

// Each slot draws its picture and then its text, so a later slot covers an earlier one where they
// overlap.
void DrawTreeNodeRec(const TTreeNodeRec &Rec, std::int32_t X, std::int32_t Y, std::int32_t MarkPicture)
{
	for (std::size_t k = 0; k < 5; ++k) {
		const TNodePicture &p = Rec.Pictures[k];
		if (p.Visible && p.PicIndex != -1) {
			// Alignment uses the size stored in the record, not the real picture's, so whoever
			// fills in PicIndex must set PicWidth and PicHeight too.
			const std::int32_t x = TreeAlignPicture(X + p.X, p.HAlign, p.BoxWidth, p.PicWidth);
			const std::int32_t y = TreeAlignPicture(Y + p.Y, p.VAlign, p.BoxHeight, p.PicHeight);
			// DestRect counts only together with a source rectangle; an unscaled picture ignores
			// it.
			if (p.SrcRect != TRect {})
				UiStretchPic(p.PicIndex,
				    { x + p.DestRect.Left, y + p.DestRect.Top, x + p.DestRect.Right, y + p.DestRect.Bottom },
				    p.SrcRect);
			else
				UiDrawPic(p.PicIndex, x, y);
			if (p.ShowNumber) UiTextBox(x + 2, y + 20, 0, 0x000000, 0, 20, 15, std::to_string(p.Number));
			if (Rec.Marked == 1 && MarkPicture != -1) UiDrawPic(MarkPicture, x + 5, y + 4);
		}
		const TNodeText &t = Rec.Texts[k];
		if (t.Visible && !t.Text.empty()) {
			std::int32_t x = X + t.X, y = Y + t.Y;
			// The width is reckoned at 8 pixels a byte: 10 bytes make 80, so in a box of 120 the
			// text moves 40 to the right when right-aligned and 20 when centred. A text as wide as
			// the box or wider stays at its top left corner and is left to wrap at BoxWidth.
			const auto w = static_cast<std::int32_t>(t.Text.size()) * 8;
			if (w < t.BoxWidth) {
				if (t.HAlign == 2) x += t.BoxWidth - w;
				if (t.HAlign == 3) x += (t.BoxWidth - w) / 2;
				// Vertical alignment only for a text that fits on one line.
				if (t.VAlign == 2) y += t.BoxHeight - 15;
				if (t.VAlign == 3 && t.BoxHeight > 15) y += (t.BoxHeight - 15) / 2;
			}
			UiTextBox(x, y, 0, t.Color, 0, t.BoxWidth, 15, t.Text);
		}
	}
}

// ---- TZello_TreeLine

TZello_TreeLine::TZello_TreeLine(TZello_TreeList *AOwner)
    : Owner(AOwner)
{
	InitTreeNodeRec(Record);
}

// The line stays owned by this one. The pointer survives adding or deleting siblings, because the
// vector moves only the owning pointers, but it dangles once the line itself is deleted.
TZello_TreeLine *TZello_TreeLine::Child(std::int32_t Position) const
{
	if (Position < 1 || Position > LastIndex()) return nullptr;
	return Children[static_cast<std::size_t>(Position - 1)].get();
}

// With three children, 0 and 4 both append as number 4, 2 pushes the old second and third back by
// one, and 5 is refused. Numbers held by a caller for later siblings are out of date after an
// insertion.
std::int32_t TZello_TreeLine::AddChild(const TTreeNodeRec &ARecord, std::int32_t Position)
{
	if (Position == 0) Position = LastIndex() + 1;
	if (Position < 1 || Position > LastIndex() + 1) return 0;
	auto line = std::make_unique<TZello_TreeLine>(Owner);
	line->Record = ARecord;
	// Only the stored copy is cut; the caller's record keeps its full texts.
	ClampTreeNodeRec(line->Record);
	Children.insert(Children.begin() + (Position - 1), std::move(line));
	return Position;
}

// On a line without children, position 0 becomes 0 again and is refused, so the call returns
// false.
bool TZello_TreeLine::DeleteChild(std::int32_t Position)
{
	if (Position == 0) Position = LastIndex();
	if (Position < 1 || Position > LastIndex()) return false;
	TZello_TreeLine &child = *Children[static_cast<std::size_t>(Position - 1)];
	// Grandchildren go first, last to first, through the child's own virtual DeleteChild. The loop
	// relies on each call removing one line; an override that refused would keep it running
	// forever.
	while (child.LastIndex() > 0)
		child.DeleteChild(0);
	Children.erase(Children.begin() + (Position - 1));
	return true;
}

TPoint TZello_TreeLine::GetOwnerPos() const { return Owner != nullptr ? Owner->GetScreenPos() : TPoint {}; }

// Picture 1 belongs to this method: whatever a caller puts there is replaced on a line with
// children and hidden on one without. DrawAt calls it for each drawn row, so a change of Expanded
// or of the children needs no other refresh.
void TZello_TreeLine::UpdateFoldIcon()
{
	TNodePicture &icon = Record.Pictures[0];
	if (LastIndex() > 0) {
		icon.Visible = true;
		icon.PicIndex = UiPicIndex(Expanded ? "Icon_Unfold_1" : "Icon_Fold_1");
		icon.PicWidth = UiPicWidth(icon.PicIndex);
		icon.PicHeight = UiPicHeight(icon.PicIndex);
	} else if (icon.Visible) {
		icon.Visible = false;
	}
}

void TZello_TreeLine::DrawAt(std::int32_t X, std::int32_t Y, const TTreeNodeRec &ARecord)
{
	UpdateFoldIcon();
	// The fold icon was written into the line's own Record, so it shows only when that record is
	// the one passed in, as the list's Draw does.
	DrawTreeNodeRec(&ARecord == &Record ? Record : ARecord, X, Y);
}

// ---- TZello_TreeList

TZello_TreeList::TZello_TreeList(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
    , Root(std::make_unique<TZello_TreeLine>(this))
{
	// The root only holds the top-level lines. Counting and lookup start at its children, so it
	// never takes a number, but Draw shows no rows unless it is expanded.
	Root->LineName = "TreeRoof";
	Root->ShownLine = false;
	Root->Expanded = true;
	// The picture is looked up here, once. If that yields -1, Draw falls back to a half-blended
	// bar in SelectColor.
	SetSelectPicture("Icon_BlueNet32x32_1", 255);
}

TZello_TreeList::~TZello_TreeList() = default;

void TZello_TreeList::SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight,
    std::int32_t ARowHeight, std::int32_t ARowGap)
{
	Left = ALeft;
	Top = ATop;
	Width = AWidth;
	Height = AHeight;
	RowHeight = ARowHeight;
	RowWidth = AWidth;
	RowGap = ARowGap;
	const std::int32_t pitch = RowHeight + RowGap;
	std::int32_t rows = 0;
	if (pitch > 0 && Height > 0) {
		rows = Height / pitch;
		// A height of 116 with rows of 20 and gaps of 4 holds four full pitches of 24 and leaves
		// 20, which is a fifth row.
		if (Height % pitch == RowHeight) ++rows; // the last row needs no gap
	}
	VisibleRows = static_cast<std::uint8_t>(std::clamp(rows, 0, 255));
	Root->SetRowMetrics(RowHeight, RowGap);
}

void TZello_TreeList::SetScrollBar(TJarvo_ScrollButton *Bar)
{
	ScrollBar = Bar;
	if (Bar == nullptr) return;
	// The range uses the present VisibleRows, so SetBounds should come before this call.
	Bar->SetRange(Count(), VisibleRows);
	// Bar positions count from 0, TopLine from 1.
	Bar->SetPosition(TopLine - 1);
}

void TZello_TreeList::SetSelectPicture(std::string_view APicName, std::uint8_t)
{
	if (!APicName.empty()) SelectPicture = UiPicIndex(APicName);
}

// Only the last position of a level may be 0; the parents must be named by number. Level 3 with 2,
// 1, 0 appends under the first child of the second top-level line. Third-level lines are stored,
// but counting, lookup and drawing stop at the second.
std::int32_t TZello_TreeList::AddNode(
    const TTreeNodeRec &ARecord, std::int32_t Level, std::int32_t I1, std::int32_t I2, std::int32_t I3)
{
	switch (Level) {
	case 1:
		return Root->AddChild(ARecord, I1);
	case 2: {
		TZello_TreeLine *top = I1 >= 1 ? Root->Child(I1) : nullptr;
		return top != nullptr ? top->AddChild(ARecord, I2) : 0;
	}
	case 3: {
		TZello_TreeLine *top = I1 >= 1 ? Root->Child(I1) : nullptr;
		TZello_TreeLine *second = top != nullptr && I2 >= 1 ? top->Child(I2) : nullptr;
		return second != nullptr ? second->AddChild(ARecord, I3) : 0;
	}
	default:
		return 0;
	}
}

// Every line pointer taken from the list is invalid afterwards. SelectedIndex may keep its old
// number, but GetSelectedLine then finds no line for it.
bool TZello_TreeList::Clear()
{
	TopLine = 1;
	InitTreeNodeRec(Root->Record);
	while (Root->LastIndex() > 0)
		Root->DeleteChild(0);
	if (ScrollBar != nullptr) ScrollBar->Reset();
	return true;
}

// Only shown lines count, here and wherever lines are numbered.
std::uint32_t TZello_TreeList::VisibleLineCount() const
{
	// Counted afresh on each call, so folding or hiding a line needs no bookkeeping. An unfolded
	// line with three children, one of them hidden, and a folded line after it make 1 + 2 + 1 = 4.
	// A hidden top-level line hides its children as well.
	std::uint32_t n = 0;
	for (std::int32_t i = 1; i <= Root->LastIndex(); ++i) {
		const TZello_TreeLine *top = Root->Child(i);
		if (!top->ShownLine) continue;
		++n;
		if (top->Expanded)
			for (std::int32_t j = 1; j <= top->LastIndex(); ++j)
				if (top->Child(j)->ShownLine) ++n;
	}
	return n;
}

// The walk must skip the same lines in the same order as VisibleLineCount and Draw, or a click
// would reach another line than the one drawn under the pointer. Numbers below 1 or past the count
// give nullptr.
TZello_TreeLine *TZello_TreeList::GetLineByVisibleIndex(std::int32_t N) const
{
	std::int32_t n = 0;
	for (std::int32_t i = 1; i <= Root->LastIndex(); ++i) {
		TZello_TreeLine *top = Root->Child(i);
		if (!top->ShownLine) continue;
		if (++n == N) return top;
		if (!top->Expanded) continue;
		for (std::int32_t j = 1; j <= top->LastIndex(); ++j) {
			TZello_TreeLine *second = top->Child(j);
			if (second->ShownLine && ++n == N) return second; // its fold flag is left alone
		}
	}
	return nullptr;
}

// The answer is the line under the pointer at the last Paint, not a lasting selection.
TZello_TreeLine *TZello_TreeList::GetSelectedLine() const
{
	if (HoverRow == 0 || SelectedIndex == 0) return nullptr;
	return GetLineByVisibleIndex(SelectedIndex);
}

void TZello_TreeList::SyncBar()
{
	if (ScrollBar == nullptr) return;
	const std::int32_t count = Count();
	if (ScrollBar->Max != count) {
		ScrollBar->SetRange(count, VisibleRows);
		// With 5 rows and TopLine 16, a list shrinking to 12 lines would leave empty rows, so
		// TopLine becomes 8. The bar must be told before the comparison below, which would
		// otherwise bring its old position back.
		if (TopLine + VisibleRows - 1 > count) TopLine = std::max(1, count - VisibleRows + 1);
		ScrollBar->SetPosition(TopLine - 1);
	}
	if (ScrollBar->Position + 1 != TopLine) TopLine = ScrollBar->Position + 1; // the bar moved
}

void TZello_TreeList::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Component::Paint(Input);
	if (!Visible) return;
	SelectedIndex = 0;
	HoverRow = 0;
	const std::int32_t pitch = RowHeight + RowGap;
	if (PtIn(Input.X, Input.Y) && Input.FStopObject == this && pitch > 0) {
		const std::int32_t dy = Input.Y - GetScreenPos().Y;
		const std::int32_t row = std::min((dy + pitch - 1) / pitch, 255);
		// Rows are numbered by rounding up. With a pitch of 24 and a gap of 4, an offset of 30 is
		// in row 2 with 18 left to the row's end, so it hits; 46 leaves 2 and falls in the gap.
		// Offset 0 gives row 0, which this test also rejects. The second condition drops a row
		// that does not fit whole.
		if (row * pitch - dy > RowGap && row * pitch - RowGap <= Height) {
			HoverRow = static_cast<std::uint8_t>(row);
			SelectedIndex = row + TopLine - 1;
			// SelectedIndex stays past the end here, so HoverRow is what tells whether a line is
			// hit.
			if (SelectedIndex > Count()) HoverRow = 0;
		}
	}
	SyncBar();
}

void TZello_TreeList::Draw()
{
	TJarvo_GrBasic::Draw();
	if (!Visible) return;
	const TPoint s = GetScreenPos();
	Root->PosX = s.X;
	Root->PosY = s.Y;
	const std::int32_t pitch = RowHeight + RowGap;
	// The bar is painted before the records so that it lies behind them. HoverRow is a row on the
	// screen, so TopLine plays no part in its place.
	if (ShowSelection && HoverRow != 0) {
		const std::int32_t y = s.Y + (HoverRow - 1) * pitch;
		if (SelectPicture != -1)
			DrawPicTiled({ s.X, y, s.X + RowWidth, y + RowHeight }, SelectPicture);
		else
			UiBlendRectHalf(MainSurface(), s.X, y, RowWidth, RowHeight, SelectColor);
	}
	std::int32_t counter = 0, y = s.Y;
	const std::int32_t last = TopLine + VisibleRows - 1;
	// One shown line: false once the rows are full.
	auto visit = [&](TZello_TreeLine &line, std::int32_t x) {
		if (!line.ShownLine) return true;
		if (++counter > last) return false;
		if (counter >= TopLine) {
			line.DrawAt(x, y, line.Record);
			y += pitch;
		}
		return true;
	};
	if (!Root->Expanded) return;
	for (std::int32_t i = 1; i <= Root->LastIndex(); ++i) {
		TZello_TreeLine &top = *Root->Child(i);
		// Needed although visit also skips hidden lines: visit returns true for them, and their
		// children would then be drawn.
		if (!top.ShownLine) continue;
		if (!visit(top, s.X + top.PosX)) return;
		if (!top.Expanded) continue;
		for (std::int32_t j = 1; j <= top.LastIndex(); ++j) {
			TZello_TreeLine &second = *top.Child(j);
			if (!visit(second, s.X + top.PosX + second.PosX)) return;
		}
	}
}

void TZello_TreeList::Click()
{
	TZello_TreeLine *line = GetSelectedLine();
	if (line == nullptr) return;
	// The third text decides what a click does: a line that has one fires its event and does not
	// fold, while one without it folds or unfolds.
	if (line->Record.Texts[2].Text.empty())
		line->ToggleExpand();
	else
		FireCopy(line->OnLineClick, *line);
}

bool TZello_TreeList::ShowHoverInfo()
{
	UiHooks().ShowTreeLineInfo(*this);
	return true;
}

void TZello_TreeList::PageUp() { TopLine = TopLine > VisibleRows ? TopLine - VisibleRows + 1 : 1; }

void TZello_TreeList::PageDown()
{
	TopLine += VisibleRows;
	// With 5 rows and 13 lines, TopLine 6 would go to 11; it is pulled back to 9 so that the last
	// page is full.
	const std::int32_t count = Count();
	if (count < TopLine + VisibleRows - 1) TopLine = count > VisibleRows ? count - VisibleRows + 1 : 1;
}

void TZello_TreeList::ScrollUp()
{
	if (TopLine > 1) --TopLine;
	// The bar has to follow at once, because SyncBar takes TopLine from the bar's position at the
	// next Paint.
	if (ScrollBar != nullptr) ScrollBar->SetPosition(TopLine - 1);
}

void TZello_TreeList::ScrollDown()
{
	// Stops once the last line is in view: 12 lines in 5 rows go no further than TopLine 8.
	if (Count() > TopLine + VisibleRows - 1) ++TopLine;
	if (ScrollBar != nullptr) ScrollBar->SetPosition(TopLine - 1);
}

void TZello_TreeList::ScrollEnd()
{
	const std::int32_t count = Count();
	TopLine = count <= VisibleRows ? 1 : count - VisibleRows + 1;
}

} // namespace orvel
