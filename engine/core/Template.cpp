/*
 * Finds a scene first, from the parent if there is one and otherwise the active one, and creates
 * objects there. The two template functions share one sequence: open a build, create the root, run
 * the template on it, close the build. Removal and persistence go through the scene that owns the
 * object.
 */
#include "engine/core/Template.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace eng {

namespace {
Scene* SceneFor(Transform* parent) {
    if (parent) return parent->gameObject()->scene();
    return Runtime::activeScene();
}
}  // namespace

GameObject* Instantiate(const Template& tmpl, Vec3 position, Quat rotation, Transform* parent) {
    Scene* scene = SceneFor(parent);
    if (!scene || !tmpl) {
        Debug::LogError("Instantiate: no scene or no template");
        return nullptr;
    }
    scene->BeginBuild();
    GameObject* root = scene->Create("Object", parent);
    tmpl(*root);
    // Set after the template has run, so these world values replace any root placement it chose,
    // and before EndBuild, so waking components see them.
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    scene->EndBuild(root);
    return root;
}

GameObject* InstantiateUnder(const Template& tmpl, Transform* parent) {
    Scene* scene = SceneFor(parent);
    if (!scene || !tmpl) {
        Debug::LogError("InstantiateUnder: no scene or no template");
        return nullptr;
    }
    scene->BeginBuild();
    GameObject* root = scene->Create("Object", parent);
    tmpl(*root);
    scene->EndBuild(root);
    return root;
}

GameObject* CreateObject(std::string name, Transform* parent) {
    Scene* scene = SceneFor(parent);
    return scene ? scene->Create(std::move(name), parent) : nullptr;
}

void Destroy(GameObject* obj, float delaySeconds) {
    if (obj) obj->scene()->Destroy(obj, delaySeconds);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj || obj->scene() == &Runtime::persistentScene()) return;
    // Moves the whole tree from its topmost object, even when obj is a deep child.
    obj->scene()->MoveTo(obj->transform()->root()->gameObject(), Runtime::persistentScene());
}

}  // namespace eng
