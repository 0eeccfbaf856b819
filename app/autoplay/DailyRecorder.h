#pragma once
// Keeps a replay of every attempt at the day's run, in the data folder's "daily" folder,
// named by the day and the attempt ("daily/2027-01-04-2.replay"), for the last 30 days.
// `ringout --replay` verifies one: it starts with the console line that begins that day's
// run, which starts as if the program had just begun (game/records/DailyRun.h).
//
// The file is rewritten in the background every half minute of play and when the attempt
// ends, each time up to the last state hash noted, so a killed game keeps all but the
// last seconds of it.
//
//     DailyRecorder::Install();  // once, before the first frame; never during a replay
//     ...
//     DailyRecorder::Finish();   // at exit: an attempt under way is written as it stands
#include <string>

namespace autoplay {

struct DailyRecorder {
    static void Install();
    static void Finish();
    // The folder the replays are kept in.
    static std::string Folder();
};

}  // namespace autoplay
