#pragma once

namespace tesmiran {

// The floating-point fault check: raises the floating-point error (ErrorNumber::FloatingPoint) when
// `value` shows an invalid operation, a division by zero or an overflow, and returns otherwise.
//
// The check reads the result itself rather than the processor's exception flags. IEEE arithmetic leaves a
// NaN after an invalid operation and an infinity after a division by zero or an overflow, and the only
// other way to hold an infinity is a number that overflowed when it was stored as a single; so for the
// values this program computes, a non-finite result is exactly a raised fault. Unlike the flags, the
// result cannot be reordered past the test by an optimising compiler, and it is the same on every
// platform.
//   CheckFloatingPoint(1.0) -> returns
//   CheckFloatingPoint(nan) -> throws RuntimeError(FloatingPoint, ErrorKind::OutOfRange)
void CheckFloatingPoint(double value);

}  // namespace tesmiran
