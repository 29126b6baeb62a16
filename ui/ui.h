// The whole window library.
#pragma once

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/core/dialogs.h"
#include "ui/core/events.h"
#include "ui/core/layout_units.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/window.h"
