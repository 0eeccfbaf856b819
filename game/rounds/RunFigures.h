#pragma once
// What this sitting of a run has done, for the moment a cleared run gets before its
// credits: rounds reached, time played, monsters and bosses defeated. A continued run
// counts from the continue; the seeds earned are gotosetting::SeedCnt. RunClock keeps them
// while the play scene is open; Boss::Dead counts the bosses.
struct RunFigures {
    static inline int rounds = 0;
    static inline double seconds = 0;  // game time: pauses and the screens that hold it not
    static inline int defeated = 0;    // everything that died by the player's hand
    static inline int bosses = 0;

    static int Monsters() { return defeated - bosses; }
    static void Reset();
};
