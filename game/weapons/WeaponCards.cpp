/*
 * Fixed tables, indexed by the kind and rank in a weapon code or by an option id, supply the
 * wording and figures for cards and the banner. CardText joins the attack value, the range word
 * and the option line into one string, calling the other functions for its pieces. Unknown input
 * yields -1, an empty view or the long-range word instead of reading past a table.
 */
#include "game/weapons/WeaponCards.h"

#include <array>

#include "engine/core/Log.h"
#include "game/weapons/WeaponTable.h"

std::string WeaponRange(int code) {
    // The codes left out between 0 and 27 have kinds 6 to 9, none of them short, so 12 (kind 2) is
    // short and 16 (kind 6) is long. Anything outside, -1 included, also reads as long.
    bool catalogued = (code >= 0 && code <= 15) || (code >= 20 && code <= 25);
    int kind = WeaponKind(code);
    bool shortKind = kind == 0 || kind == 1 || kind == 2 || kind == 5;
    return catalogued && shortKind ? "Short-Range" : "Long-Range";
}

int weaponjungbo(int code) {
    // [kind][rank]
    static constexpr std::array<std::array<int, 3>, 8> kAttack{{
        {10, 15, 20},
        {20, 30, 40},
        {10, 15, 20},
        {5, 7, 9},
        {8, 12, 16},
        {15, 20, 25},
        {9, 13, 17},
        {6, 9, 12},
    }};
    // The negative test matters because -1 % 10 is -1, which would become a huge index after the
    // cast. The kind test catches codes such as 18, which lie inside the range but have no table
    // row.
    if (code < 0 || code > 27 || WeaponKind(code) > 7) {
        eng::Debug::LogWarning("못차즘");
        return -1;
    }
    // Kind comes first here: code 21 is kind 1, rank 2, and reads 40.
    return kAttack[static_cast<size_t>(WeaponKind(code))][static_cast<size_t>(WeaponRank(code))];
}

std::string_view OptionCardLine(int option) {
    static constexpr std::array<std::string_view, 13> kLines{
        "\n<color=#00FF04>[C]</color> Push force +15%",
        "\n<color=#9731FA>[B]</color> Push force +20%",
        "\n<color=#F5F001>[A]</color> Push force +30%",
        "\n<color=#00FF04>[C]</color> Charging +10%",
        "\n<color=#9731FA>[B]</color>Charging +20%",
        "\n<color=#00FF04>[C]</color> Atk Range +15%",
        "\n<color=#9731FA>[B]</color> Atk Range +20%",
        "\n<color=#F5F001>[A]</color> Atk Range +30%",
        "\n<color=#00FF04>[C]</color> Damage +10%",
        "\n<color=#9731FA>[B]</color> Damage +15%",
        "\n<color=#F5F001>[A]</color> Damage +20%",
        "\n<color=#00FF04>[C]</color> Stun Prob. +5%p",
        "\n<color=#9731FA>[B]</color> Stun Prob. +10%p",
    };
    // An option of -1, meaning none, ends here, so the card stops after its range.
    if (option < 0 || option >= static_cast<int>(kLines.size())) return "";
    return kLines[static_cast<size_t>(option)];
}

std::string_view WeaponInfoText(int kind) {
    static constexpr std::array<std::string_view, 8> kTexts{
        "LANCE\n<size=20>SHORT-RANGE. ALLROUNDER.",
        "AXE\n<size=20>SHORT-RANGE. STRONG PUSH.",
        "HAMMER\n<size=20>CHARGABLE AND SHORT-RANGE.",
        "SHOT GUN\n<size=20>LONG-RANGE. FATAL SHOT.",
        "CHARGE RIFLE\n<size=20>CHARGABLE AND LONG-RANGE.",
        "SWORD\n<size=20>SHORT-RANGE. LONG DASH.",
        "PISTOL\n<size=20>LONG-RANGE. STINGING SHOT.",
        "RIFLE\n<size=20>LONG-RANGE. BURST SHOT.",
    };
    if (kind < 0 || kind >= static_cast<int>(kTexts.size())) return "";
    return kTexts[static_cast<size_t>(kind)];
}

// Code 21 with option 8 gives "ATK 40 | Short-Range", then the damage +10% line below it.
std::string CardText(int code, int option) {
    std::string text = "ATK ";
    text.append(std::to_string(weaponjungbo(code)));
    text.append(" | ");
    text.append(WeaponRange(code));
    text.append(OptionCardLine(option));
    return text;
}
