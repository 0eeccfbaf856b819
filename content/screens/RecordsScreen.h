#pragma once
// The lobby's records panel (inactive until its button opens it) and the day's-run button.
namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng

namespace content {

// The panel over the lobby; its "Window/Back" child closes it.
eng::GameObject* BuildRecordsPanel(eng::Scene& scene, eng::Transform* ui);

}  // namespace content
