// Names a member of a record now, to read or set it later.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvane {

template <class T, class TMember>
class BaseMember {
public:
    virtual ~BaseMember() = default;
    virtual void SetValue(T& owner, TMember value) const = 0;
};

template <class T, class TMember>
class FieldMember final : public BaseMember<T, TMember> {
public:
    explicit FieldMember(TMember T::* field) : _field(field) {}
    void SetValue(T& owner, TMember value) const override { owner.*_field = std::move(value); }

private:
    TMember T::* _field;
};

template <class T, class TMember>
class PropertyMember final : public BaseMember<T, TMember> {
public:
    explicit PropertyMember(std::function<void(T&, TMember)> setter) : _setter(std::move(setter)) {}
    void SetValue(T& owner, TMember value) const override { _setter(owner, std::move(value)); }

private:
    std::function<void(T&, TMember)> _setter;
};

namespace ReflectionUtils {

// What a type offers by name, from a static `Members()`: each entry holds a std::function.
using MemberTable = std::map<std::string, std::any, std::less<>>;

template <class T, class TMember>
    requires std::is_object_v<TMember>
std::shared_ptr<BaseMember<T, TMember>> GetMember(TMember T::* field) {
    return std::make_shared<FieldMember<T, TMember>>(field);
}

template <class T, class TArgument>
std::shared_ptr<BaseMember<T, std::decay_t<TArgument>>> GetMember(void (T::*setter)(TArgument)) {
    return std::make_shared<PropertyMember<T, std::decay_t<TArgument>>>(setter);
}

template <class T, class TResult>
std::function<TResult(const T&)> GetGetter(std::invocable<const T&> auto selector) {
    return selector;
}

// Throws when T offers no such property.
template <class T, class TResult>
std::function<TResult(const T&)> GetGetter(const std::string& propertyName) {
    return std::any_cast<std::function<TResult(const T&)>>(T::Members().at(propertyName));
}

// Empty when TTarget offers no function of that name and signature.
template <class TTarget, class TArg, class TResult>
std::function<TResult(TArg)> GetStaticFuncArgs1(std::string_view methodName) {
    const MemberTable& members = TTarget::Members();
    const auto found = members.find(methodName);
    if (found == members.end()) return nullptr;
    const auto* function = std::any_cast<std::function<TResult(TArg)>>(&found->second);
    return function ? *function : nullptr;
}

}  // namespace ReflectionUtils
}  // namespace Orvane
