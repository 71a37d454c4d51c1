#pragma once
// A scene on a simulated frame host for the layout tests, with helpers that build children
// of a given size and pivot and read where they landed.

#include <string>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/TextLayout.h"
#include "ui/layout/VerticalLayout.h"

namespace tapcast::ui::test {

using platform::scene::Label;
using platform::scene::RectTransform;
using platform::scene::SceneObject;
using platform::scene::Vector2;

// 20-unit text: each character 10 wide, each line 24 high.
inline constexpr float kFontSize = 20;

struct LayoutWorld {
    LayoutWorld() : scene(host) {
        host.MakeCurrent();
        scene.MakeCurrent();
    }

    SceneObject& Object(const std::string& name, Vector2 size, SceneObject* parent = nullptr,
                        Vector2 pivot = {0.5f, 0.5f}) {
        SceneObject& o = scene.CreateUiObject(name, parent);
        o.GetRectTransform()->SetSizeDelta(size);
        o.GetRectTransform()->SetPivot(pivot);
        return o;
    }

    template <class Group>
    Group& AddGroup(SceneObject& o) {
        return o.AddComponent<Group>();
    }

    // A self-sizing text child, created with a size its text will replace.
    SceneObject& Text(const std::string& name, const std::string& text, SceneObject* parent) {
        SceneObject& o = Object(name, {1, 1}, parent);
        Label& label = o.AddComponent<Label>();
        label.SetFontSize(kFontSize);
        label.SetText(text);
        o.AddComponent<TextLayout>();
        return o;
    }

    platform::FrameHost host;
    platform::scene::Scene scene;
};

inline RectTransform& RectOf(const SceneObject& o) { return *o.GetRectTransform(); }
inline Vector2 SizeOf(const SceneObject& o) { return {RectOf(o).Width(), RectOf(o).Height()}; }
inline Vector2 Anchored(const SceneObject& o) { return RectOf(o).AnchoredPosition(); }
// The child's top-left corner from its parent's top-left corner (y up), for children placed
// by a layout (both anchors at the parent's top-left).
inline Vector2 TopLeft(const SceneObject& o) {
    const RectTransform& r = RectOf(o);
    const Vector2 p = r.AnchoredPosition();
    return {p.x - r.Width() * r.Pivot().x, p.y + r.Height() * (1 - r.Pivot().y)};
}

}  // namespace tapcast::ui::test
