#pragma once
// A scene with one canvas at a chosen screen size, element builders, and frames that run
// the UI event system on fed touches.
#include <string>

#include "EngineTest.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

class UITest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        static bool hooked = false;
        if (!hooked)
            eng::Runtime::AddHook(eng::FramePhase::Input,
                                  [](eng::Scene& s) { eng::UIProcessEvents(s); });
        hooked = true;
        canvas = scene().Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
    }

    // An element under `parent` (the canvas by default); anchors both at `anchor`.
    eng::GameObject* Element(std::string name, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos = {},
                             eng::GameObject* parent = nullptr, eng::Vec2 pivot = {0.5f, 0.5f}) {
        eng::GameObject* under = parent ? parent : canvas;
        eng::GameObject* go = under->scene()->Create(std::move(name), under->transform());
        auto* rt = go->AddComponent<eng::RectTransform>();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        return go;
    }
    eng::GameObject* ImageElement(std::string name, eng::Vec2 anchor, eng::Vec2 size,
                                  eng::Vec2 pos = {}, eng::GameObject* parent = nullptr) {
        eng::GameObject* go = Element(std::move(name), anchor, size, pos, parent);
        go->AddComponent<eng::Image>();
        return go;
    }

    // Feeds touches, then runs one frame (its input phase routes them).
    static void Touch(int id, eng::TouchPhase phase, eng::Vec2 at) {
        eng::Input::FeedTouch({id, phase, at});
    }
    static void Frame() {
        eng::Input::BeginFrame();
        Step();
    }
    static void Tap(int id, eng::Vec2 at) {
        Touch(id, eng::TouchPhase::Began, at);
        Touch(id, eng::TouchPhase::Ended, at);
        Frame();
    }

    eng::GameObject* canvas = nullptr;
};

}  // namespace testing_support
