/*
 * Draws shown canvases and OnGUI labels into the frame's draw list. Canvases marked drawWithWorld
 * are skipped here and offered as callbacks with their sorting order instead.
 */
#include "engine/ui/RenderUI.h"

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIWalk.h"

namespace eng {

namespace {

void DrawCanvas(Canvas& canvas, DrawList& out) {
    float sf = Canvas::scaleFactor();
    Matrix2D toScreen = Matrix2D::Scale(sf, sf);
    ForEachCanvasElement(canvas, [&](GameObject& obj, const UIPlacement& p, float unitScale) {
        // The right-hand map applies first: own space to canvas, then canvas to window. With a
        // scale factor of 2 and a unitScale of 1.5, text is baked at 3 pixels per unit.
        for (const auto& c : obj.components())
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled())
                g->Draw({out, toScreen * p.toCanvas, p.rect, sf * unitScale});
    });
}

}  // namespace

std::vector<WorldLayer> WorldCanvasLayers() {
    std::vector<WorldLayer> layers;
    for (Canvas* c : ShownCanvases())
        if (c->drawWithWorld)
            layers.push_back({c->sortingOrder, [c](DrawList& out) { DrawCanvas(*c, out); }});
    return layers;
}

void RenderUI(DrawList& out) {
    // The screen size must be set before DrawCanvas reads the scale factor.
    Canvas::SetScreenSize(out.width, out.height);
    Fonts::CheckAtlases();
    for (Canvas* c : ShownCanvases())
        if (!c->drawWithWorld) DrawCanvas(*c, out);

    GUI::BeginFrame();
    Runtime::ForEachScene([](Scene& s) { s.RunOnGUI(); });
    GUI::Draw(out);

    // Comes last because drawing canvas text and labels can bake new glyphs.
    Fonts::UploadAtlases();
}

}  // namespace eng
