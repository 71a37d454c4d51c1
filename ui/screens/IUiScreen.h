#pragma once
// What the screen manager needs of a screen: its show and hide operations, which nothing
// else calls, and whether it is shown. The screen base implements it.

namespace tapcast::ui {

class IUiScreen {
public:
    virtual ~IUiScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace tapcast::ui
