#pragma once

// Everything a recipe usually needs.
#include "bake/toolkit/loft.h"
#include "bake/toolkit/model.h"
#include "bake/toolkit/noise.h"
#include "bake/toolkit/output.h"
#include "bake/toolkit/painter.h"
#include "bake/toolkit/shapes.h"
