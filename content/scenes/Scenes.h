#pragma once
// The scene builders registered by content::Init.
namespace eng {
class Scene;
}

namespace content {

void BuildPlayScene(eng::Scene& scene);
// Stands in for the lobby until the lobby screen is built.
void BuildSettingPlaceholder(eng::Scene& scene);

}  // namespace content
