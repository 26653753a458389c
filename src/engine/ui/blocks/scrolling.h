// The blocks that scroll. The view can be of any scroll view type: `ScrollRow<MyScrollView>`.
#pragma once

#include "engine/ui/blocks/containers.h"
#include "engine/ui/scroll/scroll_view.h"

namespace Engine {

template <class T>
struct ScrollParts {
    // Has no size of its own: stretch it, dock it or let it grow.
    T& view;
    // The row or column to fill.
    Object& content;
};

// An empty object that clips its children and catches the pointer between them.
Object& Viewport(Node parent, std::string name);

// The options are the content's.
template <class T = ScrollView>
ScrollParts<T> ScrollColumn(Node parent, std::string name, const BoxOptions& options = {}) {
    Object& viewport = Viewport(parent, std::move(name));
    Object& content = Dock(Column(viewport, "Content", options), Edge::Top);
    return {viewport.Add<T>(content.GetTransform()), content};
}

template <class T = ScrollView>
ScrollParts<T> ScrollRow(Node parent, std::string name, const BoxOptions& options = {}) {
    Object& viewport = Viewport(parent, std::move(name));
    Object& content = Dock(Row(viewport, "Content", options), Edge::Left);
    return {viewport.Add<T>(content.GetTransform(), ScrollSettings{.horizontal = true, .vertical = false}),
            content};
}

}  // namespace Engine
