#include "frame/features/mono_context.h"

#include "engine/core/scope_guard.h"

namespace Orvane {

using namespace Engine;

MonoContext::MonoContext(ContextInstallers installers)
    : _groups{Group{.installers = std::move(installers.services)},
              Group{.installers = std::move(installers.gameplay)}} {}

// The game is quitting, and there are no more frames for an orderly teardown.
MonoContext::~MonoContext() {
    for (auto group = _groups.rbegin(); group != _groups.rend(); ++group) {
        if (!group->features.empty()) RunReporting("a context's end", [&] { group->Release(); });
    }
}

Task<> MonoContext::InitializeAsync(CancellationToken token) {
    for (Group& group : _groups) {
        for (const auto& installer : group.installers) group.features.push_back(installer->Create());
    }
    for (const auto& feature : Features()) {
        token.ThrowIfCancelled();
        co_await feature->InitializeAsync(token);
    }
}

Task<> MonoContext::DestroyAsync(CancellationToken token) {
    for (Group& group : _groups) {
        while (group.destroyedCount < group.features.size()) {
            const auto feature = group.features[group.destroyedCount++];
            co_await feature->DestroyAsync(token);
        }
        group.Release();
    }
}

void MonoContext::OnPauseChanged(bool isPaused) {
    for (const auto& feature : Features()) feature->OnPauseChanged(isPaused);
}

void MonoContext::OnFocusChanged(bool hasFocus) {
    for (const auto& feature : Features()) feature->OnFocusChanged(hasFocus);
}

void MonoContext::OnDestroy() {
    for (const auto& feature : Features()) feature->Tasks().EndAll();
}

std::vector<std::shared_ptr<IFeature>> MonoContext::Features() const {
    std::vector<std::shared_ptr<IFeature>> features;
    for (const Group& group : _groups)
        features.insert(features.end(), group.features.begin(), group.features.end());
    return features;
}

// The features outlive their bindings and die newest first, since a later one may refer to an earlier.
void MonoContext::Group::Release() {
    auto released = std::exchange(features, {});
    destroyedCount = 0;
    const ScopeGuard drop([&] {
        while (!released.empty()) released.pop_back();
    });
    for (const auto& feature : released) feature->Tasks().EndAll();
    for (const auto& installer : installers) installer->Dispose();
}

}  // namespace Orvane
