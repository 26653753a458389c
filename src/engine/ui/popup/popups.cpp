#include "engine/ui/popup/popups.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/log/logger.h"
#include "engine/scene/templates.h"
#include "engine/ui/blocks/containers.h"

namespace Engine {
namespace {

const Logger cLog{"Popups"};

}  // namespace

Popups::Popups() : _backKey(Runtime::Current().Get<Input>().OnBack.Subscribe([this] { OnBack.Raise(); })) {}

Object& Popups::CanvasObject() {
    if (!_canvas) {
        _canvas = Object::Create("Popups");
        _canvas->KeepAcrossScenes();
        ScreenCanvas(*_canvas, cSortOrder);
    }
    return *_canvas;
}

Popup* Popups::Create(const std::string& templateName, bool hideOnButtons) {
    if (!Templates::Current().Has(templateName)) {
        cLog.Warn("There is no popup template named {0}", templateName);
        return nullptr;
    }
    auto& popup = Templates::Current().Instantiate(templateName, CanvasObject()).Get<Popup>();
    popup.SetIdentifier(templateName);
    if (hideOnButtons) popup.HideOnButtons();
    return &popup;
}

void Popups::Enqueue(Popup& popup, const std::string& queueName) {
    Queue& queue = _queues[queueName];
    const auto twin = std::ranges::find_if(queue.popups, [&](const Handle<Popup>& queued) {
        return queued && !queued->IsClosing() && queued->Identifier() == popup.Identifier();
    });
    if (twin != queue.popups.end()) {
        if (twin->Get() != &popup) popup.Hide();
        return;
    }
    queue.popups.emplace_back(popup);
    Advance(queue);
}

bool Popups::IsAnyOnShow() const {
    return std::ranges::any_of(_queues, [](const auto& entry) { return bool(entry.second.onShow); });
}

void Popups::Tick(Phase phase) {
    if (phase != Phase::Update) return;
    for (auto& [name, queue] : _queues) Advance(queue);
}

void Popups::Advance(Queue& queue) {
    std::erase_if(queue.popups, [](const Handle<Popup>& popup) { return !popup || popup->IsClosing(); });
    if (queue.popups.empty() || (queue.onShow && queue.onShow->IsClosing())) return;

    const Handle<Popup> next = *std::ranges::max_element(queue.popups, {}, &Popup::Priority);
    if (next == queue.onShow) return;
    if (const auto outranked = std::exchange(queue.onShow, next)) outranked->Container().InstantHide();
    next->Container().Show();
}

}  // namespace Engine
