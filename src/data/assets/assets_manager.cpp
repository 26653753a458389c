#include "data/assets/assets_manager.h"

#include "engine/assets/assets.h"
#include "engine/render/texture_loading.h"
#include "engine/scene/templates.h"
#include "engine/tasks/waits.h"

namespace Orvane {
namespace {

using Engine::CancellationToken;
using Engine::Task;

Engine::Assets& Content() {
    return Engine::Runtime::Current().Get<Engine::Assets>();
}

bool IsImage(const std::filesystem::path& file) {
    return file.extension() == ".png" || file.extension() == ".jpg" || file.extension() == ".jpeg";
}

// Null for a template, which is code, and for an unknown key.
const Engine::AssetLocation* TryGetResourceLocation(const std::string& key) {
    return Content().Catalogue().Find(key);
}

// One load of the key, from the templates or else the catalogue. Dropping the task releases it.
Task<Asset> GetLoadHandle(std::string key, CancellationToken token) {
    if (Engine::Templates::Current().Has(key)) co_return Asset(std::make_shared<TemplateAsset>(key));

    std::string bytes = co_await Content().ReadAsync(key, token);
    if (!IsImage(TryGetResourceLocation(key)->file))
        co_return Asset(std::make_shared<TextAsset>(std::move(bytes)));

    // Most are shown shrunken, where fine lines would break up without mipmaps.
    const Engine::TextureOptions options{.filter = Engine::TextureFilter::Mipmapped};
    auto texture = co_await Engine::DecodeTextureAsync(std::move(bytes), options, {}, token);
    if (!texture) throw std::runtime_error("The asset " + key + " is not a readable image");
    co_return Asset(std::move(texture));
}

// The wait belongs to the caller, whose death so gives up its demand as a cancellation does.
Task<Asset> Join(Task<Asset> load, std::shared_ptr<void> demand, CancellationToken token) {
    const auto held = std::move(demand);
    co_return co_await Engine::WithCancellation(std::move(load), token);
}

Task<Asset> NameFailure(Task<Asset> wait, std::string key) {
    try {
        co_return co_await wait;
    } catch (const Engine::OperationCancelled&) {
        throw;
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("Load asset exception " + key));
    }
}

}  // namespace

Task<> AssetsManager::InitializeAsync() {
    _loadedAssets.clear();
    Content().Catalogue();  // a malformed one fails the start-up here
    _isInitialized = true;
    co_return;
}

bool AssetsManager::ContainsKey(const std::string& key) const {
    return _isInitialized && (TryGetResourceLocation(key) || Engine::Templates::Current().Has(key));
}

Task<Asset> AssetsManager::LoadAssetInternalAsync(std::string key, CancellationToken token) {
    if (const auto loaded = _loadedAssets.find(key); loaded != _loadedAssets.end()) {
        return Engine::FromResult(loaded->second);
    }
    Load& load = _loadingAssets[key];
    if (auto demand = load.demand.lock()) return Join(load.result.GetTask(), std::move(demand), token);

    auto demand = std::make_shared<Demand>();
    load = {.demand = demand};
    Task<Asset> result = load.result.GetTask();
    _tasks.Start(LoadAsset(key, demand->source.Token()));
    return NameFailure(Join(std::move(result), std::move(demand), token), std::move(key));
}

Task<> AssetsManager::LoadAsset(std::string key, CancellationToken token) {
    std::optional<Asset> asset;
    std::exception_ptr failure;
    try {
        asset = co_await GetLoadHandle(key, token);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Once called off, the key may already stand for a newer load.
    if (token.IsCancelled()) co_return;

    const auto ended = _loadingAssets.extract(key);
    if (asset) {
        _loadedAssets.insert_or_assign(key, *asset);
        ended.mapped().result.TrySetResult(*asset);
    } else {
        ended.mapped().result.TrySetException(failure);
    }
}

}  // namespace Orvane
