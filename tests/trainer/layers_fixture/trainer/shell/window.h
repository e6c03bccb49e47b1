// A shell header over the model: allowed.
#pragma once

#include "trainer/model/state.h"
