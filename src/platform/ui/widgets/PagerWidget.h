#pragma once

#include "platform/ui/widgets/ScrollWidget.h"

namespace tandix {

/// Shows one child at a time, each as large as itself; a swipe turns the page.
class PagerWidget : public ScrollWidget {
public:
    PagerWidget();

    int Page() const { return _page; }
    int PageCount() { return static_cast<int>(ChildWidgets().size()); }
    void SetPage(int page, bool animate = true);
    /// Called whenever another page becomes the current one.
    void SetOnChanged(Callback<int> handler) { _onChanged = std::move(handler); }
    /// A row of dots below the pages.
    void SetDots(bool dots);

private:
    Measurement MeasureContent(float widthLimit) override;
    void ArrangeContent(const Box& area) override;
    void DrawOver(Painter& painter) override;
    bool CatchTouch() override { return false; }
    void HandleDrag(const Drag& drag) override;
    bool HandleWheel(float) override { return false; }

    Callback<int> _onChanged;
    float _pageWidth = 0;
    int _page = 0;
    bool _dots = false;
};

}  // namespace tandix
