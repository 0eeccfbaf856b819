#include "game/screens/ResultHeading.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/gotosetting.h"

void ResultHeading::OnEnable() {
    const bool cleared = gotosetting::isEnding;
    // A clear says so in the round's place ("CLEAR"): a heading over it would say it twice.
    if (Title) Title->gameObject()->SetActive(!cleared);
    if (ButtonLabel) ButtonLabel->text = cleared ? "CREDITS" : "LOBBY";
    if (ContinueButton) ContinueButton->SetActive(!cleared);
    if (Stage) Stage->fontSize = cleared ? clearSize : roundSize;
    if (LeaveButton) LeaveButton->anchoredPosition = cleared ? alone : besideContinue;
}
