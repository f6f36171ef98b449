// Auto-play's registrations.
#include "features/autoplay/AutoPlayStart.h"

#include <memory>

#include "features/autoplay/AutoPlayGoHomeSaveForm.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/autoplay/MagicBottleForm.h"
#include "features/autoplay/Morla_AutoPlayFormPlus.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// The window made for the class, which forgets its global when it goes.
template <typename T, T *&Global> class AutoPlayHeld final : public T {
public:
	~AutoPlayHeld() override
	{
		if (Global == this) Global = nullptr;
	}
};

template <typename T, T *&Global> void AutoPlayRegisterOne(const char *name)
{
	RegisterWindowClass(name, [] {
		auto window = std::make_unique<AutoPlayHeld<T, Global>>();
		Global = window.get();
		return window;
	});
}

} // namespace

void RegisterAutoPlayWindowClasses()
{
	AutoPlayRegisterOne<TCirva_AutoPlayForm, Cirva_AutoPlayForm>("TCirva_AutoPlayForm");
	AutoPlayRegisterOne<TAutoSlgPlayForm, AutoSlgPlayForm>("TAutoSlgPlayForm");
	AutoPlayRegisterOne<TMorla_AutoPlayFormPlus, Morla_AutoPlayFormPlus>("TMorla_AutoPlayFormPlus");
	AutoPlayRegisterOne<TAutoPlayGoHomeSaveForm, AutoPlayGoHomeSaveForm>("TAutoPlayGoHomeSaveForm");
	AutoPlayRegisterOne<TMagicBottleForm, MagicBottleForm>("TMagicBottleForm");
}

void RegisterAutoPlayRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 78, [](net::BodyReader &body) {
		const std::uint8_t result = body.U8(2);
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->SettingsAnswer(result);
	});
	registry.Register(23, 79, [](net::BodyReader &) {
		if (Cirva_AutoPlayForm != nullptr) Cirva_AutoPlayForm->StopByServer();
	});
	registry.Register(104, 6, [](net::BodyReader &body) {
		const std::uint8_t reason = body.U8(2);
		if (AutoPlayGoHomeSaveForm != nullptr) AutoPlayGoHomeSaveForm->AddReturnMessage(reason);
	});
}

} // namespace orvel
