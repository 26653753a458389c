#include "frame/ids/id_component.h"

#include "engine/scene/object.h"
#include "frame/ids/game_object_id_service.h"

namespace Orvane {

void IdComponent::Construct(IGameObjectIdService* idService) {
    if (Id().empty() || _idService.Get() == idService) return;
    _idService = idService;
    if (idService) idService->Register(Id(), GetObject());
}

void IdComponent::Inject(Engine::Resolver& resolver) {
    Construct(resolver.TryResolve<IGameObjectIdService>());
}

// A duplicate that was refused must not take the id away from its holder.
void IdComponent::OnDestroy() {
    if (_idService && _idService->TryGet(Id()) == &GetObject()) _idService->Unregister(Id());
}

}  // namespace Orvane
