// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The designed controls, one class to a file, and the helpers that place them.
#include "common/qt/button.h"
#include "common/qt/formsetup.h"
#include "common/qt/labelededit.h"
#include "common/qt/memo.h"
#include "common/qt/panel.h"
#include "common/qt/radiogroup.h"
#include "common/qt/statictext.h"
#include "common/qt/undobounds.h"
