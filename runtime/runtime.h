#pragma once

// The run-time operations the sizing and the window are built on: the error type, the power operation,
// the floating-point fault check, storing a double as a single, the counted-loop test, reading a number
// from text, writing a single as text and the "#0.0" formatting. No Qt here: the decimal separator to show
// is handed in by the caller.

#include "runtime/counted_loop.h"
#include "runtime/floating_point_check.h"
#include "runtime/number_format.h"
#include "runtime/number_reading.h"
#include "runtime/number_writing.h"
#include "runtime/power.h"
#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"
