#pragma once

#include "tools/drive/Script.h"
#include "tools/drive/Stage.h"

// Does one step of a script (docs/journeys.md), or throws a StepFailure.
void perform(const Step& step, Stage& stage);
