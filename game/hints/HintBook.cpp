/*
 * Keeps the hints' progress as bits of one stored integer. Every question goes through Mask, which
 * reads the preferences afresh, so nothing cached can go stale. The count of Quiet holders is
 * separate and is not stored.
 */
#include "game/hints/HintBook.h"

#include "engine/storage/Prefs.h"
#include "game/rounds/Seeds.h"

namespace hint_book {

namespace {

constexpr int kAll = (1 << kHintCount) - 1;
// A count, not a flag, so that with two holders alive the end of one keeps the hints quiet.
int quietHolders = 0;

int Bit(Hint hint) {
    return 1 << static_cast<int>(hint);
}

// Bits beyond the hints that exist are ignored; a value of another type counts as none done.
int Mask() {
    if (!eng::Prefs::HasKey(DoneKey)) return Seeds::BestRound() > 0 ? kAll : 0;
    return eng::Prefs::GetInt(DoneKey, 0) & kAll;
}

}  // namespace

const char* Text(Hint hint) {
    switch (hint) {
        case Hint::Move:
            return "Drag here to move";
        case Hint::Attack:
            return "Drag to aim, release to dash";
        case Hint::Dodge:
            return "Dodge when a monster winds up";
        case Hint::Shield:
            return "Shield against bullets";
        case Hint::Edge:
            return "Shove monsters off the edge. Falling off costs 2 hearts";
        case Hint::Swap:
            return "Swap your two weapons";
        case Hint::Save:
            return "Saving opens at save points, every ten rounds";
    }
    return "";
}

bool Done(Hint hint) {
    return (Mask() & Bit(hint)) != 0;
}

bool AllDone() {
    return Mask() == kAll;
}

void MarkDone(Hint hint) {
    // Callers may repeat this every frame: only the first call writes. Marking Save (bit 6) on a
    // mask of 5 stores 69.
    if (!Done(hint)) eng::Prefs::SetInt(DoneKey, Mask() | Bit(hint));
}

void FinishAll() {
    if (!AllDone()) eng::Prefs::SetInt(DoneKey, kAll);
}

void StartOver() {
    // Stores 0 instead of removing the key: without a key, Mask would count every hint as done for
    // a player with a best round.
    eng::Prefs::SetInt(DoneKey, 0);
}

Quiet::Quiet() {
    ++quietHolders;
}

Quiet::~Quiet() {
    --quietHolders;
}

bool quiet() {
    return quietHolders > 0;
}

}  // namespace hint_book
