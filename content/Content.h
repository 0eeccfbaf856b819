#pragma once
// What a scene editor would hold, made ready once per program: the packaged stage maps and
// the scenes by name. app/main and tests call Init() once before loading a scene.
namespace content {

void Init();

}  // namespace content
