#pragma once
// The two stored ints under scrambled keys that every Part earning or spending seeds, or
// finishing a round, reads and stores at once.
namespace Seeds {

int Balance();         // 0 when absent
void Add(int amount);  // read, add (saturating), store; negative to spend
void SetBalance(int value);

int BestRound();                 // 0 when absent
void RaiseBestRound(int round);  // stores `round` if it is higher
void SetBestRound(int value);

}  // namespace Seeds
