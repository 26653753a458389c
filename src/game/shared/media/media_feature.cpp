/*
 * Creates the gallery and share services, binds them in the locator by their interfaces, and
 * unbinds them on disposal. The feature it returns keeps the gallery service alive and clears it
 * when the feature is destroyed.
 */
#include "game/shared/media/media_feature.h"

#include "frame/locator/di.h"
#include "game/shared/media/gallery_service.h"
#include "game/shared/media/share_service.h"

namespace Tindra {

using namespace Orvane;

namespace {

class MediaFeatureHolder final : public Feature {
public:
    explicit MediaFeatureHolder(std::shared_ptr<IGalleryService> galleryService)
        : _galleryService(std::move(galleryService)) {}

    Engine::Task<> DestroyAsync(Engine::CancellationToken) override {
        _galleryService->Clear();
        return {};
    }

private:
    std::shared_ptr<IGalleryService> _galleryService;
};

}  // namespace

std::shared_ptr<IFeature> MediaFeatureInstaller::Create() {
    const auto galleryService = std::make_shared<GalleryService>();
    DI::Bind<IShareService>(std::make_shared<ShareService>());
    DI::Bind<IGalleryService>(galleryService);
    // The holder gets the same instance that was bound above, so destroying the feature clears the
    // service that callers resolve.
    return std::make_shared<MediaFeatureHolder>(galleryService);
}

void MediaFeatureInstaller::Dispose() {
    DI::Unbind<IShareService>();
    DI::Unbind<IGalleryService>();
}

}  // namespace Tindra
