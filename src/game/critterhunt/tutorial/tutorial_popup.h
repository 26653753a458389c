// The card on which a hidden-pet tutorial explains a rule. It has several contents, and shows one at a time.
#pragma once

#include <optional>

#include "frame/utils/serializable_read_only_dictionary.h"
#include "ui/elements/ui_popup.h"

namespace Tindra {

struct TutorialPopupData {
    int contentId = 0;
};

class TutorialPopup final : public Orvane::UIPopupT<TutorialPopupData> {
public:
    using Contents = Orvane::SerializableReadOnlyDictionary<int, Engine::Object*>;

    explicit TutorialPopup(Contents contents) : _contents(std::move(contents)) {}

    void Initialize(TutorialPopupData data) override { _activeContentId = data.contentId; }

private:
    void OnStart() override { ShowActiveContentOnly(); }
    Engine::Task<> OnShowStartedAsync(Engine::CancellationToken token) override;
    Engine::Task<> OnHideCompleteAsync(Engine::CancellationToken token) override;
    void ShowActiveContentOnly() const;

    Contents _contents;
    std::optional<int> _activeContentId;
};

Engine::Object& BuildTutorialPopup(Engine::Object& parent);

}  // namespace Tindra
