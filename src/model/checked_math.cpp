#include "model/checked_math.hpp"

#include <cfloat>
#include <cmath>

#include "model/run_time_error.hpp"

namespace pna {

double Power(double base, double exponent) {
    if (base < 0 && exponent != std::trunc(exponent)) throw RunTimeError(IllegalFunctionCall);
    if (base == 0) {
        if (exponent < 0) throw RunTimeError(DivisionByZero);
        return exponent == 0 ? 1.0 : 0.0;
    }
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result)) throw RunTimeError(Overflow);
    return result;
}

double Divide(double numerator, double denominator) {
    if (denominator == 0) throw RunTimeError(DivisionByZero);
    const double result = numerator / denominator;
    if (!std::isfinite(result)) throw RunTimeError(Overflow);
    return result;
}

float ToSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) throw RunTimeError(Overflow);
    return static_cast<float>(value);
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

int16_t ToInteger(double value) {
    if (!std::isfinite(value)) throw RunTimeError(Overflow);
    const double rounded = RoundHalfEven(value);
    if (rounded < INT16_MIN || rounded > INT16_MAX) throw RunTimeError(Overflow);
    return static_cast<int16_t>(rounded);
}

}  // namespace pna
