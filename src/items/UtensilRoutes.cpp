// The utensil manager's received routes.
#include "items/UtensilRoutes.h"

#include "items/Kestu_UtensilManage.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

// The handlers keep a reference to the manager, so it must outlive every dispatch through the
// registry. Kind 65 is claimed here by single sub-codes, leaving its others to further
// registrations.
void RegisterUtensilRoutes(net::ReceiveRegistry &registry, TUtensilManage &u)
{
	registry.RegisterKind(62, [&u](net::BodyReader &body) { u.RevUtensilMessage(body); });
	registry.RegisterKind(64, [&u](net::BodyReader &body) { u.RevCrafting(body); });
	registry.Register(65, 7, [&u](net::BodyReader &body) { u.RevHouseAccess(body); });
	registry.Register(65, 12, [&u](net::BodyReader &body) { u.RevHouseLayout(body); });
}

} // namespace orvel
