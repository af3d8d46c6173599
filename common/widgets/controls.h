// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The designed controls, one class to a file, and the helpers that place them.
#include "common/widgets/button.h"
#include "common/widgets/labelededit.h"
#include "common/widgets/memo.h"
#include "common/widgets/panel.h"
#include "common/widgets/partsetup.h"
#include "common/widgets/radiogroup.h"
#include "common/widgets/statictext.h"
#include "common/widgets/undobounds.h"
