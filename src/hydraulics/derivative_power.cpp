/*
 * Keeps the std::pow fallback out of the inline kernel's callers.
 */
#include "hydraulics/derivative_power.hpp"

namespace pna {

double PlainDerivativePower(float q) {
    return std::pow(double{q}, double{DerivativeExponent});
}

}  // namespace pna
