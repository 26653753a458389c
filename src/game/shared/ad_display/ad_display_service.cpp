/*
 * Turns a moment's data into its presenter and waits for the showing, while cancelling ends only
 * the caller's wait.
 */
#include "game/shared/ad_display/ad_display_service.h"

#include "engine/tasks/waits.h"
#include "game/shared/ad_display/ad_presenter_factory.h"

namespace Tindra {

using namespace Engine;

Task<bool> AdDisplayService::ShowPlacement(IAdPresenterData data, CancellationToken cancellationToken) {
    return WithCancellation(PresentAsync(std::move(data)), std::move(cancellationToken));
}

Task<bool> AdDisplayService::PresentAsync(IAdPresenterData data) {
    // Held in the coroutine's frame until the showing has ended.
    const auto presenter = AdPresenterFactory::CreateAdPresenter(data);
    co_return co_await presenter->ShowPlacement();
}

}  // namespace Tindra
