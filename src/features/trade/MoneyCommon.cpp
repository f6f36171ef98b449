// What the money windows share.
#include "features/trade/MoneyCommon.h"

#include "base/Installed.h"
#include <cctype>
#include <charconv>

#include "features/trade/MoneyHost.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

base::Installed<MoneyHost> gMoneyHost { "MoneyHost" };

} // namespace

void SetMoneyHost(MoneyHost *host) { gMoneyHost.Set(host); }
MoneyHost *Money() { return &gMoneyHost.Get(); }

TradeMoney &PlayerMoney()
{
	static TradeMoney money;
	return money;
}

std::string RightAligned(std::int64_t value, std::size_t n)
{
	const std::string s = std::string(9, ' ') + std::to_string(value);
	return s.size() > n ? s.substr(s.size() - n) : s;
}

std::optional<std::int64_t> DecimalOf(std::string_view text)
{
	if (text.empty()) return std::nullopt;
	std::int64_t value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (ec != std::errc {} || end != text.data() + text.size()) return std::nullopt;
	return value;
}

std::string_view Trimmed(std::string_view text)
{
	while (!text.empty() && text.front() == ' ')
		text.remove_prefix(1);
	while (!text.empty() && text.back() == ' ')
		text.remove_suffix(1);
	return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
	if (a.size() != b.size()) return false;
	for (std::size_t i = 0; i < a.size(); ++i)
		if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
			return false;
	return true;
}

TJarvo_FixedButton *MoneyButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	b->FocusCandidate = false;
	return b;
}

TJarvo_panel *MoneyPicture(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *p = Make<TJarvo_panel>(parent);
	p->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	p->HoverHighlight = false;
	p->FocusCandidate = false;
	return p;
}

TJarvo_Editor *MoneyEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    bool digits, std::int32_t maxLength, std::string_view text)
{
	auto *e = Make<TJarvo_Editor>(parent);
	e->Setup("", x, y, w, h);
	e->CharFilter = digits ? 1 : 0;
	e->SetMaxLength(maxLength);
	e->PixelHitTest = false;
	e->SetText(text);
	return e;
}

std::int32_t ItemIconOf(std::uint16_t id)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Items == nullptr || c.Things == nullptr || id == 0) return -1;
	return ItemIconPicIndex(c.Items, &c.Things->Host(), id, 0);
}

void SetFieldText(TJarvo_Editor &field, std::string_view text)
{
	const bool readOnly = field.ReadOnly;
	field.ReadOnly = false;
	field.SetText(text);
	field.ReadOnly = readOnly;
}

void FocusField(TJarvo_Component &window, TJarvo_GrBasic *field)
{
	if (window.Handler != nullptr && window.Handler->InputDevice != nullptr) window.Handler->InputDevice->SetFocus(field);
}

TJarvo_Editor *SecurityCodeField(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t tag)
{
	auto *e = Make<TJarvo_Editor>(parent);
	e->Setup("", x, y, 103, 12);
	e->ClassText = "IDField"; // letters are upper-cased as they are typed
	e->CharFilter = 2;
	e->SetMaxLength(10);
	e->PasswordMode = true;
	e->PasteAllowed = true;
	e->PixelHitTest = false;
	e->Tag = tag;
	e->SetText("");
	return e;
}

} // namespace orvel
