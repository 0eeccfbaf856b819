#pragma once
// The program-wide values one run leaves to the next (a freeze or a stun still counting
// down, the wind, the aim, the banners' codes, the boss counters). A normal run takes them
// as it finds them; the day's run, which starts as if the program had just begun, has them
// put back to their program-start values first.
void ResetRunStatics();
