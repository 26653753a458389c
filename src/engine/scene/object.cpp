/*
 * Implements the scene tree: parents own their children through raw pointers, and an object's
 * effective activity is cached in _isActiveInHierarchy. Changes to the tree first update the links
 * and the cached state, then run the hooks, so that a hook sees the finished tree. Destroy only
 * queues an object with the stage. Walks that need the whole branch go through Visit or the list
 * that Subtree makes from it.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/stage.h"

namespace Engine {

Object::Object(Stage& stage, std::string name) : _stage(stage), _name(std::move(name)) {}

Object::~Object() {
    while (!_components.empty()) {
        // Each component or child is taken off its list before it is destroyed, last one first, so
        // its destructor does not find it there. Components go before children.
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
    while (!_children.empty()) {
        const std::unique_ptr<Object> last(_children.back());
        _children.pop_back();
    }
}

Object& Object::Create(std::string name) {
    return Stage::Root().AddChild(std::move(name));
}

std::string Object::Path() const {
    // The root's name is left out: Button in Menu below the root gives "Menu/Button".
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) == isActive) return;
    RefreshActive();
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

Object& Object::AddChild(std::string name) {
    Object& child = *_children.emplace_back(new Object(_stage, std::move(name)));
    child._parent = this;
    child._isActiveInHierarchy = _isActiveInHierarchy;
    Notify(&Component::OnChildrenChanged);
    return child;
}

Object* Object::FindChild(std::string_view name) const {
    for (Object* child : _children) {
        if (Object* found = child->_name == name ? child : child->FindChild(name)) return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void Object::SetParent(Object& parent) {
    if (_parent == &parent) return;
    // Checked before anything changes, so a refused move leaves the tree as it was.
    if (parent.IsInside(*this)) throw std::logic_error(Path() + " cannot be moved below itself");
    Object* previous = _parent;
    LeaveParent();
    _parent = &parent;
    parent._children.push_back(this);

    _transform.Moved();
    _transform.Reshaped();
    RefreshActive();
    for (Object* object : Subtree()) object->Notify(&Component::OnParentChanged);
    if (previous) previous->Notify(&Component::OnChildrenChanged);
    parent.Notify(&Component::OnChildrenChanged);
}

void Object::SetParentInPlace(Object& parent) {
    // The world values must be read before SetParent changes what they are relative to. A world
    // scale of 2 below a parent of scale 4 becomes a local 0.5; with a zero parent scale the local
    // scale is kept.
    const Vec2 position = _transform.Position();
    const Vec2 size = _transform.Size();
    const Vec2 scale = _transform.WorldScale();
    SetParent(parent);
    const Vec2 parentScale = parent._transform.WorldScale();
    if (parentScale.x != 0 && parentScale.y != 0) _transform.SetScale(scale / parentScale);
    _transform.SetSize(size);
    _transform.SetPosition(position);
}

std::size_t Object::SiblingIndex() const {
    return _parent ? std::ranges::find(_parent->_children, this) - _parent->_children.begin() : 0;
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // SIZE_MAX from SetAsLastSibling becomes the last index. The index counts places after the
    // removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    index = std::min(index, siblings.size() - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    _parent->Notify(&Component::OnChildrenChanged);
}

void Object::Destroy() {
    if (!std::exchange(_isDoomed, true)) _stage._doomedObjects.emplace_back(this);
}

void Object::DestroyChildren() {
    for (Object* child : _children) child->Destroy();
}

void Object::EndTasks() {
    // Walks tree order backwards, so that children end before their parents. Components are
    // reached by index because a growing list would invalidate iterators.
    const auto objects = Subtree();
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        for (std::size_t i = 0; i < (*object)->_components.size(); ++i)
            (*object)->_components[i]->Tasks().EndAll();
        (*object)->_tasks.EndAll();
    }
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

bool Object::Visit(Inactive inactive, const std::function<bool(const Object&)>& goOn) const {
    // A false from goOn ends the entire walk, not just this branch. Skip tests each child's own
    // flag and not the starting object, so a search can start at an inactive one.
    return goOn(*this) && std::ranges::all_of(_children, [&](const Object* child) {
               return (inactive == Inactive::Skip && !child->_isActive) || child->Visit(inactive, goOn);
           });
}

std::vector<Object*> Object::Subtree() {
    std::vector<Object*> objects;
    Visit(Inactive::Include, [&](const Object& object) {
        objects.push_back(const_cast<Object*>(&object));
        return true;
    });
    return objects;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    // Held back so that a component which switches itself off in `OnCreate` is never enabled first.
    added._isDying = true;
    added.Call(&Component::OnCreate);
    added._isDying = false;
    added.RefreshAwake();
}

void Object::LeaveParent() {
    if (Object* parent = std::exchange(_parent, nullptr)) std::erase(parent->_children, this);
}

// The whole subtree has its new state before any hook runs, since hooks look at their neighbours.
void Object::RefreshActive() {
    const auto isActiveNow = [](const Object& object) {
        return object._isActive && (!object._parent || object._parent->_isActiveInHierarchy);
    };
    // What lies below depends on this object only through its cached state, so if that stays the
    // same, nothing below changes either.
    if (isActiveNow(*this) == _isActiveInHierarchy) return;
    const auto objects = Subtree();
    // Subtree lists parents before children, so each object reads its parent's new state here.
    for (Object* object : objects) object->_isActiveInHierarchy = isActiveNow(*object);
    for (Object* object : objects) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) object->_components[i]->RefreshAwake();
    }
}

void Object::Notify(void (Component::*hook)()) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // Tested just before each call, since an earlier hook may have put this component to
        // sleep.
        if (_components[i]->_isAwake) _components[i]->Call(hook);
    }
}

}  // namespace Engine
