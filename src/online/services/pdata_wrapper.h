// A profile as the server last sent it, with its version, and the rule by which a diff changes it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "engine/log/logger.h"
#include "events/base_events.pb.h"
#include "protocol/message.h"
#include "protocol/namespaces.h"

namespace Orvane {

template <class T>
struct PDataWrapper {
    std::shared_ptr<T> PData;   // null until the first profile arrives
    std::uint64_t Version = 0;  // the server's, not the message's own

    void Set(T profile, std::uint64_t version) {
        PData = std::make_shared<T>(std::move(profile));
        Version = version;
    }

    // A diff that lists changed fields is partial, and any other is the whole profile. Either must be the
    // next version, except a whole one that came with a reply. A refused diff changes nothing.
    bool TryApply(const T& diff, std::uint64_t version, bool fromEvent) {
        const auto& fields = diff.changedfields().changedfields();
        const bool isPartial = !fields.empty();
        if ((isPartial || fromEvent) && version != Version + 1) return false;
        if (isPartial && !PData) return false;
        T changed = isPartial ? *PData : diff;
        for (const std::uint32_t number : fields) {
            if (!ReplaceField(changed, diff, static_cast<int>(number))) return false;
        }
        Set(std::move(changed), version);
        return true;
    }
};

enum class DiffOutcome { Applied, VersionGap, Unreadable };

// Applies the entry for `profileId`, if there is one. After a gap the owner loads the profile afresh.
template <class T>
DiffOutcome ApplyProfileDiff(const MSEvents::PDataDiff& diff, bool fromEvent, std::uint32_t profileId,
                             PDataWrapper<T>& holder, Engine::Event<const T&, const T*>& onChanged,
                             const Engine::Logger& log) {
    for (const auto& [key, entry] : diff.diffs()) {
        if (key != profileId) log.Warn("unsupported pdata type {0}", key);
    }
    if (!diff.diffs().contains(profileId)) return DiffOutcome::Applied;

    const auto& entry = diff.diffs().at(profileId);
    const auto profile = MessageFromBytes<T>(entry.payload());
    if (!profile) {
        log.Error("failed to parse the diff of pdata type {0}", profileId);
        return DiffOutcome::Unreadable;
    }
    if (!holder.TryApply(*profile, entry.version(), fromEvent)) return DiffOutcome::VersionGap;
    onChanged.Raise(*holder.PData, &*profile);
    return DiffOutcome::Applied;
}

}  // namespace Orvane
