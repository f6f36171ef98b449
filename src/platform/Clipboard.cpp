// Clipboard text with Big5 re-encoding over a replaceable back end (platform layer).
#include "platform/Clipboard.h"

#include "platform/TextCodec.h"

namespace orvel::platform {

namespace {

class ProcessClipboard final : public ClipboardBackend {
public:
	std::optional<std::string> GetUtf8() override { return text_; }
	void SetUtf8(std::string_view text) override
	{
		// Empty text is stored as no value, so after ClearClipboard, which passes an empty view,
		// GetUtf8 returns nothing.
		if (text.empty())
			text_.reset();
		else
			text_ = std::string(text);
	}

private:
	std::optional<std::string> text_;
};

// Returns a reference to the pointer itself, so SetClipboardBackend can assign through the call
// that ActiveClipboard reads.
ClipboardBackend *&InstalledClipboard()
{
	static ClipboardBackend *backend = nullptr;
	return backend;
}

ClipboardBackend &ActiveClipboard()
{
	static ProcessClipboard builtIn;
	// Looked up again on each call, so an installed back end must outlive its use here. Text in
	// builtIn is kept meanwhile and shows again after nullptr.
	ClipboardBackend *installed = InstalledClipboard();
	return installed != nullptr ? *installed : builtIn;
}

} // namespace

void SetClipboardBackend(ClipboardBackend *backend) { InstalledClipboard() = backend; }

std::string GetClipboardText()
{
	const std::optional<std::string> text = ActiveClipboard().GetUtf8();
	return text ? Utf8ToTypedBytes(*text) : std::string();
}

void SetClipboardText(std::string_view big5) { ActiveClipboard().SetUtf8(Big5ToUtf8(big5)); }

void ClearClipboard() { ActiveClipboard().SetUtf8({}); }

bool ClipboardHasText()
{
	const std::optional<std::string> text = ActiveClipboard().GetUtf8();
	// A back end may return an empty string instead of nothing; both count as no text.
	return text.has_value() && !text->empty();
}

} // namespace orvel::platform
