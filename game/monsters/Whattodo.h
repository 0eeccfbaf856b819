#pragma once
// What a monster's action loop chose last. Only 이동 (roaming) and 공격 (engaged) are ever
// chosen; the others name states the loop never enters.
enum class Whattodo : int {
    평상 = 0,
    방어 = 1,
    이동 = 2,
    공격 = 3,
    죽음 = 4,
    피격 = 5,
};
