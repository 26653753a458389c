// Makes plain rectangles catch the pointer, for tests of input that need no canvas.
#pragma once

#include "engine/input/event_system.h"
#include "engine/scene/object.h"

namespace Testing {

class HitAreas {
public:
    // A child over this part of the screen, on top of those added before it.
    Engine::Object& Add(Engine::Object& parent, std::string name, const Engine::Rect& area) {
        Engine::Object& object = parent.AddChild(std::move(name));
        object.GetTransform().SetSize(area.Size());
        object.GetTransform().SetPosition(area.Center());
        _objects.emplace_back(object);
        return object;
    }

private:
    void Raycast(Engine::Vec2 point, std::vector<Engine::RaycastHit>& hits) const {
        for (const auto& object : _objects) {
            if (!object || !object->GetTransform().WorldRect().Contains(point)) continue;
            hits.push_back({.object = object, .depth = static_cast<int>(hits.size())});
        }
    }

    std::vector<Engine::Handle<Engine::Object>> _objects;
    Engine::Subscription _raycaster = Engine::Runtime::Current().Get<Engine::EventSystem>().AddRaycaster(
        std::bind_front(&HitAreas::Raycast, this));
};

}  // namespace Testing
