/*
 * Polls the stored seed balance on enabling and in every LateUpdate, but writes the text only when
 * the number changed or the text is empty.
 */
#include "game/screens/SeedBalanceLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/rounds/Seeds.h"

void SeedBalanceLabel::OnEnable() {
    // Forgets the last number, so a balance of zero or more is written afresh.
    shown_ = -1;
    Refresh();
}

void SeedBalanceLabel::LateUpdate() {
    Refresh();
}

void SeedBalanceLabel::Refresh() {
    const int balance = Seeds::Balance();
    auto* text = GetComponent<eng::Text>();
    if (!text || (balance == shown_ && !text->text.empty())) return;
    text->text = std::to_string(balance);
    shown_ = balance;
}
