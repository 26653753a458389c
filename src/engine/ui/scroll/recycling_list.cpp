#include "engine/ui/scroll/recycling_list.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "engine/ui/scroll/scroll_view.h"

namespace Engine {
namespace {

void SetLength(Transform& transform, int axis, float length) {
    Vec2 size = transform.SizeDelta();
    size[axis] = length;
    transform.SetSizeDelta(size);
}

// Lists run rightwards and downwards, and y points up.
float Forward(int axis) {
    return axis == 0 ? 1 : -1;
}

void SetDistance(Transform& transform, int axis, float distance) {
    Vec2 position = transform.AnchoredPosition();
    position[axis] = distance * Forward(axis);
    transform.SetAnchoredPosition(position);
}

}  // namespace

RecyclingList::RecyclingList(ScrollView& scroll, ListSettings settings)
    : _scroll(scroll), _settings(settings) {}

void RecyclingList::OnCreate() {
    for (Transform* transform : {&_scroll.Content(), &GetTransform()}) {
        AnchorAtStart(*transform);
        SetDistance(*transform, Axis(), 0);
    }
    Keep(_scroll.OnValueChanged.Subscribe([this](Vec2) { Refresh(); }));
}

void RecyclingList::SetSource(IListSource& source) {
    _source = &source;
    _needsReload = true;
}

void RecyclingList::ReloadData(float scrollFactor) {
    Unload();
    Measure();
    SetScrollPosition(scrollFactor * ScrollSize());
}

void RecyclingList::Unload() {
    _needsReload = false;
    _spans.clear();
    for (CellView* cell : std::exchange(_active, {})) Recycle(*cell);
}

CellView& RecyclingList::GetCellView(const std::string& templateName) {
    auto& recycled = _recycled[templateName];
    if (recycled.empty()) {
        recycled.push_back(&Templates::Current().Instantiate(templateName, GetObject()).Get<CellView>());
    }
    CellView& cell = *recycled.back();
    recycled.pop_back();
    cell._templateName = templateName;
    cell._dataIndex = _producing;
    cell._isInUse = true;

    const Span span = _spans.at(_producing);
    Transform& transform = cell.GetTransform();
    transform.SetAnchors({0, 0}, {1, 1});
    transform.SetOffsets({0, 0}, {0, 0});
    AnchorAtStart(transform);
    SetDistance(transform, Axis(), span.start);
    SetLength(transform, Axis(), span.end - span.start);
    cell.GetObject().SetActive(true);
    return cell;
}

float RecyclingList::ScrollPosition() const {
    return -_scroll.Content().AnchoredPosition()[Axis()] * Forward(Axis());
}

void RecyclingList::SetScrollPosition(float position) {
    _scroll.StopMovement();
    SetDistance(_scroll.Content(), Axis(), -std::clamp(position, 0.0f, ScrollSize()));
    for (RecyclingList* column : _scroll.Content().GetObject().FindAllInChildren<RecyclingList>()) {
        if (&column->_scroll == &_scroll) column->Refresh();
    }
}

float RecyclingList::ScrollSize() const {
    return std::max(_scroll.Content().Size()[Axis()] - _scroll.Viewport().Size()[Axis()], 0.0f);
}

float RecyclingList::GetScrollPositionForDataIndex(int dataIndex) const {
    if (_spans.empty()) return 0;
    return _spans[std::clamp<std::ptrdiff_t>(dataIndex, 0, std::ssize(_spans) - 1)].start;
}

void RecyclingList::OnLateUpdate() {
    if (_needsReload) ReloadData();
    const bool isScrolling = _scroll.Velocity()[Axis()] != 0;
    if (std::exchange(_isScrolling, isScrolling) != isScrolling) OnScrollingChanged.Raise(isScrolling);
}

void RecyclingList::AnchorAtStart(Transform& transform) const {
    Vec2 min = transform.AnchorMin(), max = transform.AnchorMax(), pivot = transform.Pivot();
    min[Axis()] = max[Axis()] = pivot[Axis()] = _settings.horizontal ? 0 : 1;
    transform.SetAnchors(min, max);
    transform.SetPivot(pivot);
}

void RecyclingList::Measure() {
    const int count = _source ? _source->GetNumberOfCells(*this) : 0;
    float end = _settings.paddingStart;
    for (int i = 0; i < count; ++i) {
        const float start = i == 0 ? end : end + _settings.spacing;
        end = start + _source->GetCellViewSize(*this, i);
        _spans.push_back({start, end});
    }
    SetLength(GetTransform(), Axis(), end + _settings.paddingEnd);

    if (&_scroll.Content() == &GetTransform()) return;
    float longest = 0;
    for (const Object* column : _scroll.Content().GetObject().Children()) {
        if (column->Find<RecyclingList>()) longest = std::max(longest, column->GetTransform().Size()[Axis()]);
    }
    SetLength(_scroll.Content(), Axis(), longest);
}

void RecyclingList::Refresh() {
    const float position = ScrollPosition();
    const float from = position - _settings.lookAheadBefore;
    const float to = position + _scroll.Viewport().Size()[Axis()] + _settings.lookAheadAfter;
    const auto first =
        static_cast<int>(std::ranges::upper_bound(_spans, from, {}, &Span::end) - _spans.begin());
    const auto end =
        static_cast<int>(std::ranges::lower_bound(_spans, to, {}, &Span::start) - _spans.begin());

    while (!_active.empty() && _active.front()->_dataIndex < first) {
        CellView& cell = *_active.front();
        _active.pop_front();
        Recycle(cell);
    }
    while (!_active.empty() && _active.back()->_dataIndex >= end) {
        CellView& cell = *_active.back();
        _active.pop_back();
        Recycle(cell);
    }
    while (!_active.empty() && _active.front()->_dataIndex > first) {
        _active.push_front(&Produce(_active.front()->_dataIndex - 1));
    }
    for (int i = _active.empty() ? first : _active.back()->_dataIndex + 1; i < end; ++i) {
        _active.push_back(&Produce(i));
    }
    if (std::exchange(_reportedPosition, position) != position) OnScrolled.Raise(position);
}

void RecyclingList::Recycle(CellView& cell) {
    OnCellViewWillRecycle.Raise(cell);
    cell._isInUse = false;
    OnCellViewVisibilityChanged.Raise(cell);
    cell.GetObject().SetActive(false);
    cell.GetObject().EndTasks();
    _recycled[cell._templateName].push_back(&cell);
}

CellView& RecyclingList::Produce(int dataIndex) {
    _producing = dataIndex;
    CellView& cell = _source->GetCellView(*this, dataIndex);
    OnCellViewVisibilityChanged.Raise(cell);
    return cell;
}

}  // namespace Engine
