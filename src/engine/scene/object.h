// A named node of the scene tree, which owns its components and its children.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

class Stage;

enum class Inactive { Skip, Include };

class Object final : public Tracked {
public:
    // A new object at the top of the current scene.
    static Object& Create(std::string name);
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    // The tree. Only the stage's root has no parent; later siblings are drawn on top.
    Object* Parent() const { return _parent; }
    Object& AddChild(std::string name);
    std::size_t ChildCount() const { return _children.size(); }
    Object& Child(std::size_t index) const { return *_children.at(index); }
    // Not to be walked while children come or go.
    std::span<Object* const> Children() const { return _children; }
    // The first of that name at any depth, inactive ones included.
    Object* FindChild(std::string_view name) const;
    // True for the ancestor itself too.
    bool IsInside(const Object& ancestor) const;

    // Keeps the local placement.
    void SetParent(Object& parent);
    // Keeps the position, size and scale that it has in the world.
    void SetParentInPlace(Object& parent);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // Look-ups take a component class or any interface that one implements.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Throws `std::logic_error` if there is none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& FindOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }

    // These begin with the object itself, and go down in tree order or straight up.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Visit(inactive, [&](const Object& object) { return !(found = object.Find<T>()); });
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        Visit(inactive, [&](const Object& object) {
            for (T* found : object.FindAll<T>()) all.push_back(found);
            return true;
        });
        return all;
    }

    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // Takes effect at the end of the frame, for all that is below it too.
    void Destroy();
    void DestroyChildren();
    bool IsDestroying() const { return _isDoomed || (_parent && _parent->IsDestroying()); }

    // Lets an object at the top of the tree survive scene changes.
    void KeepAcrossScenes() { _isKept = true; }
    bool IsKeptAcrossScenes() const { return _isKept || (_parent && _parent->IsKeptAcrossScenes()); }

    // For work that belongs to the object and to none of its components, such as a tween of its transform.
    TaskScope& Tasks() { return _tasks; }
    // Ends the tasks and tweens of this object, its components and all below it.
    void EndTasks();

private:
    friend class Component;
    friend class Stage;
    friend class Transform;

    Object(Stage& stage, std::string name);

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    bool Visit(Inactive inactive, const std::function<bool(const Object&)>& goOn) const;
    std::vector<Object*> Subtree();
    void Attach(std::unique_ptr<Component> component);
    void LeaveParent();
    void RefreshActive();
    void Notify(void (Component::*hook)());

    Stage& _stage;
    std::string _name;
    Transform _transform{*this};
    Object* _parent = nullptr;
    std::vector<Object*> _children;  // Owned.
    std::vector<std::unique_ptr<Component>> _components;
    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _isKept = false;
    bool _isDoomed = false;
    TaskScope _tasks;
};

}  // namespace Engine
