#pragma once
// The lines that tell the day's run: under the lobby's DAILY button ("TODAY · BEST ROUND
// 7"), and on the result screen of a daily attempt ("DAILY 2027-01-04 · BEST ROUND 7 IN
// 5:12"; empty after a normal run).
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace records {

class DailyLobbyLine : public eng::Component {
  public:
    eng::Text* text = nullptr;
    void Start() override;
};

class DailyResultLine : public eng::Component {
  public:
    eng::Text* text = nullptr;
    void OnEnable() override;
};

// The day's best as the lines say it, or "" before a first attempt.
std::string DayBestWords(const std::string& date);

}  // namespace records
