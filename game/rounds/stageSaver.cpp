/*
 * Exports spawn records as a map file: OnGUI registers a component in SS, and Execute encodes that
 * component's records, which need not be those of the object it is called on.
 */
#include "game/rounds/stageSaver.h"

#include "engine/core/Log.h"
#include "engine/core/ProgramState.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"

stageSaver* stageSaver::SS = nullptr;

static eng::ResetHook hook([] { stageSaver::SS = nullptr; });

void stageSaver::OnGUI() {
    SS = this;
}

void stageSaver::Execute(const std::string& code) {
    Execute(code, eng::Random::Int(MinKey, MaxKey));
}

void stageSaver::Execute(const std::string& code, int key) {
    if (!SS) {
        eng::Debug::LogWarning("stageSaver: no spawn points drawn yet, nothing to export");
        return;
    }
    std::string path = eng::Files::dataPath() + code + ".map";
    std::string message = Encode(SS->Datas, key);
    eng::Debug::Log(message);
    eng::Files::WriteAllText(path, message);
    eng::Debug::Log(path + "에 생성 완료(경로 확인하세요!)");
    // Logs the text decoded again for comparison; Bhappy's prefix leaves the two key digits before
    // the JSON.
    eng::Debug::Log(Bhappy(std::string_view(message).substr(2), std::stoi(message.substr(0, 2))));
}
