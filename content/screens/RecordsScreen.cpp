// The records panel: the run figures on the left, the monsters and bosses defeated with
// their pictures in the middle, the days of the daily run on the right.
#include "content/screens/ScreensContent.h"

#include <array>
#include <string>

#include "content/boss/BossArt.h"
#include "content/boss/BossKinds.h"
#include "content/monsters/MobArt.h"
#include "content/scenes/MenuKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/records/RecordsPanel.h"

namespace content {

namespace {

using eng::Vec2;
// Used as the anchor in nearly every placement here, so offsets count from the parent's centre.
constexpr Vec2 kCentre{0.5f, 0.5f};
// Both the counter row and the throwerPicture search walk bosskinds::Of(0) to Of(7), so this must
// not exceed the number of kinds Of can return.
constexpr int kBossTemplates = 8;

// A picture in a square box of `size` units; the returned object lets a caller keep its Image and
// swap the sprite later.
eng::GameObject* Thumbnail(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                           Vec2 at, float size, eng::SpriteRef sprite) {
    eng::GameObject* picture =
        menu::Picture(scene, name, parent, kCentre, at, {size, size}, std::move(sprite));
    // Bodies need not be square; without this the sprite would be stretched to fill the box.
    picture->GetComponent<eng::Image>()->preserveAspect = true;
    return picture;
}

eng::Text* LeftLabel(eng::Scene& scene, const std::string& name, eng::Transform* t, Vec2 at,
                     Vec2 size, int fontSize, const std::string& text,
                     eng::Color color = {1, 1, 1, 1}) {
    eng::Text* label = menu::AddLabel(scene, name, t, kCentre, at, size, fontSize, text, color);
    label->alignment = eng::TextAnchor::MiddleLeft;
    return label;
}

// Starts empty and is filled in later through the returned pointer. Right alignment keeps the last
// digits of figures with different lengths in one column.
eng::Text* RightLabel(eng::Scene& scene, const std::string& name, eng::Transform* t, Vec2 at,
                      Vec2 size, int fontSize) {
    eng::Text* label = menu::AddLabel(scene, name, t, kCentre, at, size, fontSize, "");
    label->alignment = eng::TextAnchor::MiddleRight;
    return label;
}

// Lays out the left column and hands the panel its value labels. The place of a name in kNames is
// also its index in panel->figures, so reordering the names means reordering whatever fills the
// figures.
void BuildFigures(eng::Scene& scene, eng::Transform* w, records::RecordsPanel* panel) {
    static constexpr std::array<const char*, 6> kNames = {
        "RUNS STARTED", "FURTHEST ROUND", "CLEARS", "FASTEST CLEAR", "SEEDS EARNED", "TIME PLAYED"};
    for (size_t i = 0; i < kNames.size(); ++i) {
        // Rows step down by 46: the first sits at 196, the sixth at 196 - 230 = -34, which leaves
        // room for the heading at -92.
        const float y = 196 - 46.0f * static_cast<float>(i);
        LeftLabel(scene, "FigureName", w, {-470, y}, {250, 40}, 24, kNames[i], menu::kPale);
        panel->figures[i] = RightLabel(scene, "Figure", w, {-255, y}, {180, 40}, 28);
    }
    menu::AddLabel(scene, "DeathsHeading", w, kCentre, {-395, -92}, {380, 40}, 26,
                   "WHAT ENDED RUNS", menu::kGold);
    for (int i = 0; i < 3; ++i) {
        const float y = -138 - 44.0f * static_cast<float>(i);
        // Picture, cause and count are children placed relative to this row, so hiding the row
        // hides all three together.
        eng::GameObject* row = menu::Element(scene, "DeathRow", w, kCentre, {-395, y}, {380, 40});
        eng::Transform* r = row->transform();
        records::RecordsPanel::DeathRow d;
        d.row = row;
        // Monster 0 is only a starting picture; the sprite for a given thrower comes from
        // panel->throwerPicture.
        d.picture =
            Thumbnail(scene, "Thrower", r, {-165, 0}, 40, mobart::Body(0, mobart::Pose::Idle))
                ->GetComponent<eng::Image>();
        d.words = LeftLabel(scene, "Cause", r, {-20, 0}, {250, 40}, 24, "");
        d.count = RightLabel(scene, "Count", r, {140, 0}, {90, 40}, 26);
        panel->deathRows.push_back(d);
    }
}

void BuildMonsters(eng::Scene& scene, eng::Transform* w, records::RecordsPanel* panel) {
    menu::AddLabel(scene, "MonstersHeading", w, kCentre, {90, 218}, {500, 40}, 26,
                   "MONSTERS DEFEATED", menu::kGold);
    for (int kind = 0; kind < records::kMonsterKinds; ++kind) {
        // Five to a line: kind 7 falls in column 2 of the second line, so x = -102 + 192 = 90 and
        // y = 158 - 84 = 74, with its picture at 82 and its count at 42.
        const float x = -102 + 96.0f * static_cast<float>(kind % 5);
        const float y = 158 - 84.0f * static_cast<float>(kind / 5);
        Thumbnail(scene, "Monster", w, {x, y + 8}, 56, mobart::Body(kind, mobart::Pose::Idle));
        panel->monsterCounts[static_cast<size_t>(kind)] =
            menu::AddLabel(scene, "MonsterCount", w, kCentre, {x, y - 32}, {90, 30}, 22, "0");
    }
    menu::AddLabel(scene, "BossesHeading", w, kCentre, {90, -176}, {500, 40}, 26, "BOSSES DEFEATED",
                   menu::kGold);
    // Counted apart from index, so a skipped kind leaves no gap in the row. Column 3 lands at x =
    // -114 + 204 = 90, right under the heading.
    int column = 0;
    for (int index = 0; index < kBossTemplates; ++index) {
        const bosskinds::Kind& kind = bosskinds::Of(index);
        // The code indexes bossCounts below, so a kind whose code lies outside the array must be
        // passed over before the write.
        if (kind.code < 0 || kind.code >= records::kBossCodes) continue;  // the queen
        const float x = -114 + 68.0f * static_cast<float>(column++);
        Thumbnail(scene, "Boss", w, {x, -222}, 56, bossart::Body(kind.look, false));
        // Stored by code, not by position in the row. Codes have to be distinct, or a later boss
        // would take over an earlier one's label pointer.
        panel->bossCounts[static_cast<size_t>(kind.code)] =
            menu::AddLabel(scene, "BossCount", w, kCentre, {x, -266}, {70, 30}, 22, "0");
    }
}

}  // namespace

// The RecordsPanel component sits on the veil and must exist before the two Build helpers run,
// since they store their labels in it.
eng::GameObject* BuildRecordsPanel(eng::Scene& scene, eng::Transform* ui) {
    eng::GameObject* veil = menu::Modal(scene, "RecordsPanel", ui, 0.8f);
    eng::GameObject* window =
        menu::Panel(scene, "Window", veil->transform(), kCentre, {0, 0}, {1240, 660});
    eng::Transform* w = window->transform();
    auto* panel = veil->AddComponent<records::RecordsPanel>();
    menu::AddLabel(scene, "Heading", w, kCentre, {0, 282}, {600, 64}, 50, "RECORDS", menu::kGold);
    // Anchored to the window's top right corner, hence the negative offsets. Back only deactivates
    // the veil, so the panel's label pointers stay valid for the next opening.
    menu::Button(scene, "Back", w, {1, 1}, {-78, -48}, {124, 64}, "BACK", menu::Plate::Secondary,
                 [veil] { veil->SetActive(false); });
    BuildFigures(scene, w, panel);
    BuildMonsters(scene, w, panel);
    menu::AddLabel(scene, "DaysHeading", w, kCentre, {470, 218}, {260, 40}, 26, "DAILY RUNS",
                   menu::kGold);
    // One label holds all the days as lines of text; aligned to the top, the list grows downwards
    // from a fixed first line.
    panel->days = menu::AddLabel(scene, "Days", w, kCentre, {462, 60}, {320, 260}, 22, "");
    panel->days->alignment = eng::TextAnchor::UpperCenter;
    panel->days->lineSpacing = 1.3f;
    // `thrower` means a monster kind or a boss code, depending on `boss`. A kind past the last
    // wraps round to the first ones. A boss is searched for by code without the range check used
    // above, so the one left out of the counters still gets its picture.
    panel->throwerPicture = [](int thrower, bool boss) -> eng::SpriteRef {
        if (!boss) return mobart::Body(thrower % records::kMonsterKinds, mobart::Pose::Idle);
        for (int index = 0; index < kBossTemplates; ++index)
            if (bosskinds::Of(index).code == thrower)
                return bossart::Body(bosskinds::Of(index).look, false);
        // Reached when no boss has this code; the caller still gets a picture.
        return bossart::Body(bossart::Look::Toad, false);
    };
    return veil;
}

}  // namespace content
