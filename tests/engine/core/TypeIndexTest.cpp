// The scene's per-type index must answer exactly what a walk of every object's components
// answers, in the same order, while components come and go.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"

using namespace eng;

namespace {

struct Shape : Component {};
struct Round : Shape {};
struct Other : Component {};

// What a walk of the scene finds: the answer the index must give.
template <class T>
std::vector<T*> Walked(const Scene& scene, bool includeInactive) {
    std::vector<T*> out;
    for (auto& o : scene.objects()) {
        if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void ExpectIndexMatchesWalk(const Scene& scene, const char* step) {
    for (bool inactive : {false, true}) {
        SCOPED_TRACE(testing::Message() << step << (inactive ? ", inactive included" : ""));
        std::vector<T*> walked = Walked<T>(scene, inactive);
        EXPECT_EQ(scene.FindObjectsOfType<T>(inactive), walked);
        EXPECT_EQ(scene.CountObjectsOfType<T>(inactive), walked.size());
        EXPECT_EQ(scene.FindObjectOfType<T>(inactive), walked.empty() ? nullptr : walked[0]);
    }
}

void ExpectAllMatch(const Scene& scene, const char* step) {
    ExpectIndexMatchesWalk<Shape>(scene, step);
    ExpectIndexMatchesWalk<Round>(scene, step);
    ExpectIndexMatchesWalk<Other>(scene, step);
}

TEST(TypeIndex, AnswersAsAWalkOfTheSceneWouldThroughAdditionsRemovalsAndMoves) {
    auto scene = std::make_unique<Scene>("a");
    GameObject* first = scene->Create("first");
    first->AddComponent<Round>();
    GameObject* second = scene->Create("second");
    second->AddComponent<Other>();
    second->AddComponent<Shape>();
    ExpectAllMatch(*scene, "built at the first question");

    // Added after the index exists, to an object older than the last one indexed: a walk
    // meets it before the second object's.
    first->AddComponent<Shape>();
    GameObject* child = scene->Create("child", second->transform());
    child->AddComponent<Round>();
    ExpectAllMatch(*scene, "added later, one to an older object");

    second->SetActive(false);  // takes its child along
    ExpectAllMatch(*scene, "a parent made inactive");
    second->SetActive(true);

    scene->Destroy(first);
    ExpectAllMatch(*scene, "removal requested");
    scene->RunRemovals(0);
    ExpectAllMatch(*scene, "removed");
    ASSERT_EQ(scene->objects().size(), 2u);

    Scene other("b");
    GameObject* resident = other.Create("resident");
    resident->AddComponent<Shape>();
    ExpectAllMatch(other, "the other scene");
    scene->MoveTo(second, other);  // with its child
    ExpectAllMatch(*scene, "moved out");
    ExpectAllMatch(other, "moved in");
    EXPECT_EQ(scene->CountObjectsOfType<Shape>(true), 0u);
    EXPECT_EQ(other.CountObjectsOfType<Shape>(), 3u);  // resident, second's, child's Round

    scene->Clear();
    ExpectAllMatch(*scene, "cleared");
    scene->Create("fresh")->AddComponent<Round>();
    ExpectAllMatch(*scene, "after a clear");
}

}  // namespace
