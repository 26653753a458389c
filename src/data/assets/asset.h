// What the asset manager loads: an image is an `Engine::Texture`, a view a `TemplateAsset`, any other file a
// `TextAsset`.
#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/object.h"

namespace Orvane {

// Fails a request for `key` as a type that it is not.
[[noreturn]] void ThrowAssetCastFailed(const std::string& key, std::type_index type,
                                       std::type_index targetType);

// A loaded asset of any kind.
struct Asset {
    template <class T>
    explicit Asset(std::shared_ptr<T> loaded) : object(std::move(loaded)), type(typeid(T)) {}

    std::shared_ptr<void> object;
    std::type_index type;
};

struct TextAsset {
    std::string text;
};

// A builder from `Engine::Templates`. Which components it makes shows only once it has run.
class TemplateAsset final {
public:
    explicit TemplateAsset(std::string key) : _key(std::move(key)) {}

    Engine::Object& Instantiate(Engine::Object& parent) const;

    // The new object's component. Without one, the object is destroyed and the cast failure is thrown.
    template <class T>
    T& Instantiate(Engine::Object& parent) const {
        Engine::Object& object = Instantiate(parent);
        if (T* component = object.Find<T>()) return *component;
        object.Destroy();
        ThrowAssetCastFailed(_key, typeid(Engine::Object), typeid(T));
    }

private:
    std::string _key;
};

}  // namespace Orvane
