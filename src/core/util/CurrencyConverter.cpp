/*
 * Scales a decimal amount by the currency's number of decimal places and cuts the result to an
 * int.
 */
#include "core/util/CurrencyConverter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace tandix {
namespace {

constexpr int UsualExponent = 2;

constexpr std::pair<std::string_view, int> Exponents[] = {
    {"XOF", 0}, {"BIF", 0}, {"XAF", 0}, {"CLP", 0}, {"KMF", 0}, {"DJF", 0}, {"XPF", 0}, {"GNF", 0}, {"ISK", 0},
    {"JPY", 0}, {"KRW", 0}, {"PYG", 0}, {"RWF", 0}, {"UGX", 0}, {"UYI", 0}, {"VUV", 0}, {"VND", 0}, {"BHD", 3},
    {"IQD", 3}, {"JOD", 3}, {"KWD", 3}, {"LYD", 3}, {"OMR", 3}, {"TND", 3}, {"CLF", 4}, {"UYW", 4},
};

// Codes are compared exactly, so "jpy" in lower case misses the table and gets two decimals, like
// an unlisted code.
int ExponentOf(std::string_view currencyCode) {
    for (const auto& [code, exponent] : Exponents)
        if (code == currencyCode) return exponent;
    return UsualExponent;
}

}  // namespace

int CurrencyConverter::Convert(std::string_view currencyCode, double amount) {
    // Clamping would let NaN through, and casting NaN to int is undefined.
    if (std::isnan(amount)) return 0;
    // Prices are decimal: 19.99 is stored a hair below itself and must not lose its last cent.
    constexpr double BinaryError = 1e-6;
    // 19.99 with two decimals gives slightly under 1999; the added 0.000001 lifts it over, so the
    // cast yields 1999. The sign is copied so that negative amounts are pushed away from zero too.
    const double minorUnits = amount * std::pow(10.0, ExponentOf(currencyCode)) + std::copysign(BinaryError, amount);
    return static_cast<int>(std::clamp<double>(minorUnits, INT_MIN, INT_MAX));
}

}  // namespace tandix
