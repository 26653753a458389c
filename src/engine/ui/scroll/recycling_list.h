// A list of any length that keeps only the cells in view, and reuses them as it scrolls.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

class RecyclingList;
class ScrollView;

// The root component of a cell's template. Being recycled ends its tasks and tweens, as in a pool.
class CellView : public Component {
public:
    int DataIndex() const { return _dataIndex; }
    bool IsInUse() const { return _isInUse; }

private:
    friend class RecyclingList;

    std::string _templateName;
    int _dataIndex = -1;
    bool _isInUse = false;
};

class IListSource {
public:
    virtual ~IListSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    // Along the list.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    // Takes a view from `list.GetCellView` and fills it.
    virtual CellView& GetCellView(RecyclingList& list, int dataIndex) = 0;
};

struct ListSettings {
    bool horizontal = false;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;
    // How far beyond the viewport's ends cells are kept; a negative distance drops them early.
    float lookAheadBefore = 0;
    float lookAheadAfter = 0;
};

// Its object holds the cells and is the scroll view's content, or one of several columns directly inside it,
// which then scroll together as far as the longest reaches. The list sets length and placement along its
// axis; across it they are the caller's, and the cells stretch.
class RecyclingList : public Component {
public:
    explicit RecyclingList(ScrollView& scroll, ListSettings settings = {});

    // The source outlives the list, or is a component destroyed with it. Reloads in the late update.
    void SetSource(IListSource& source);
    ListSettings& Settings() { return _settings; }
    ScrollView& Scroll() const { return _scroll; }

    // Asks the source for everything again, and scrolls to that share of the way.
    void ReloadData(float scrollFactor = 0);
    // Shows nothing until the next reload. Reloading a column moves its siblings too, so when the data of
    // several changes, unload them all first.
    void Unload();

    // For the source: a recycled view of the template or a new one, already placed and numbered.
    CellView& GetCellView(const std::string& templateName);

    // The distance from the start. Setting it clamps, stops any fling and updates the cells at once.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ScrollSize() const;
    float GetScrollPositionForDataIndex(int dataIndex) const;

    // In data order.
    std::vector<CellView*> ActiveCellViews() const { return {_active.begin(), _active.end()}; }

    Event<float> OnScrolled;  // With the scroll position.
    Event<bool> OnScrollingChanged;
    Event<CellView&> OnCellViewVisibilityChanged;
    Event<CellView&> OnCellViewWillRecycle;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct Span {
        float start;
        float end;
    };

    int Axis() const { return _settings.horizontal ? 0 : 1; }
    void AnchorAtStart(Transform& transform) const;
    void Measure();
    void Refresh();
    void Recycle(CellView& cell);
    CellView& Produce(int dataIndex);

    ScrollView& _scroll;
    ListSettings _settings;
    IListSource* _source = nullptr;
    std::vector<Span> _spans;
    std::deque<CellView*> _active;
    std::unordered_map<std::string, std::vector<CellView*>> _recycled;
    int _producing = -1;
    float _reportedPosition = 0;
    bool _needsReload = false;
    bool _isScrolling = false;
};

}  // namespace Engine
