#pragma once
// A marker component that some scene objects carry; it does nothing at start or per frame.
#include "engine/core/Component.h"

class OppositeYrotation : public eng::Component {};
