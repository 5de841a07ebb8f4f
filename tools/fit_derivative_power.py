#!/usr/bin/env python3
"""Prints the constants of the register kernel q^0.85f in
bench/power_bounds_avx2.hpp: Chebyshev fits of 2^f on [0, 1] and of
(1 + r)^0.85f on |r| <= 1/17, and the eight reductions of the mantissa.
Their error is not taken from here: bench/power_bound_check proves the
kernel's bound over every positive float.

    python3 tools/fit_derivative_power.py
"""
import struct
from fractions import Fraction

import mpmath

mpmath.mp.dps = 50

_EXPONENT = Fraction(struct.unpack("<f", struct.pack("<f", 0.85))[0])  # 0.85f exactly
EXPONENT = mpmath.mpf(_EXPONENT.numerator) / _EXPONENT.denominator
REDUCTIONS = 8
SCALE_DEGREE = 9
SERIES_DEGREE = 6
SERIES_RANGE = mpmath.mpf(1) / (2 * REDUCTIONS + 1)


def fit(function, low, high, degree):
    """Coefficients from the constant term up, as doubles."""
    coefficients = mpmath.chebyfit(function, [low, high], degree + 1)
    return [float(c) for c in reversed(coefficients)]


def hexes(values):
    return ", ".join(v.hex() for v in values)


def main():
    scale = fit(lambda f: mpmath.power(2, f), 0, 1, SCALE_DEGREE)
    series = fit(lambda r: mpmath.power(1 + r, EXPONENT), -SERIES_RANGE, SERIES_RANGE,
                 SERIES_DEGREE)
    # m in [1 + j/8, 1 + (j+1)/8) times c = 1/midpoint is 1 + r, |r| <= 1/17.
    reciprocals = [float(mpmath.mpf(2 * REDUCTIONS) / (2 * REDUCTIONS + 1 + 2 * j))
                   for j in range(REDUCTIONS)]
    powers = [float(mpmath.power(mpmath.mpf(c), -EXPONENT)) for c in reciprocals]
    print("kScaleSeries = {" + hexes(scale) + "}")
    print("kSeries = {" + hexes(series) + "}")
    print("kReciprocals = {" + hexes(reciprocals) + "}")
    print("kReciprocalPowers = {" + hexes(powers) + "}")


if __name__ == "__main__":
    main()
