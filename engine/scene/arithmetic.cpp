/*
 * Evaluates a formula while parsing it, without building a tree. sum() calls product(), which
 * calls factor(), and brackets lead from there back to sum(), so the nesting of the calls gives
 * the precedence. All of them consume `rest` from the front, and a fault leaves through fail(),
 * which throws by way of `place`.
 */
#include "engine/scene/arithmetic.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values, which bytes of
// UTF-8 text can have as plain char.
bool isNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

/// Recursive descent: a sum of products of factors.
struct Calculator {
    std::string_view formula;
    const std::function<double(std::string_view)>& variable;
    const Value& place;
    // Has to stay below `formula`, from which it is initialised.
    std::string_view rest = formula;

    [[noreturn]] void fail() const { place.fail("cannot work out ${" + std::string(formula) + "}"); }

    void skipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    // Skips blanks even when it returns false, so after a failed attempt `rest` starts at the next
    // symbol.
    bool take(char symbol) {
        skipBlanks();
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    double sumUpTo(char closing) {
        const double result = sum();
        if (!take(closing)) fail();
        return result;
    }

    // Works from left to right: 10 - 4 - 3 is 3.
    double sum() {
        for (double result = product();;) {
            if (take('+')) {
                result += product();
            } else if (take('-')) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product() {
        for (double result = factor();;) {
            if (take('*')) {
                result *= factor();
            } else if (take('/')) {
                result /= factor();
            } else if (take('%')) {
                // The result takes the sign of the left side: -7 % 4 is -3.
                result = std::fmod(result, factor());
            } else {
                return result;
            }
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) return sumUpTo(')');
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, isNameCharacter));
        // A digit cannot begin a name, so "2.5" fails this test and is read as a number.
        if (!isVariableName(name)) return number();
        rest.remove_prefix(name.size());
        return take('(') ? function(name) : variable(name);
    }

    double number() {
        double result = 0;
        const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), result);
        if (parsed.ec != std::errc()) fail();
        rest.remove_prefix(static_cast<std::size_t>(parsed.ptr - rest.data()));
        return result;
    }

    // The opening bracket has already been taken. Angles are in degrees: sin(30) is 0.5.
    double function(std::string_view name) {
        constexpr double kRadiansPerDegree = std::numbers::pi / 180;
        if (name == "floor") return std::floor(sumUpTo(')'));
        if (name == "abs") return std::abs(sumUpTo(')'));
        if (name == "sin") return std::sin(sumUpTo(')') * kRadiansPerDegree);
        if (name == "cos") return std::cos(sumUpTo(')') * kRadiansPerDegree);
        if (name != "min" && name != "max") fail();
        // Separate statements fix the order of parsing, which the arguments of a single call would
        // leave open.
        const double first = sumUpTo(',');
        const double second = sumUpTo(')');
        return name == "min" ? std::min(first, second) : std::max(first, second);
    }
};

}  // namespace

double calculate(std::string_view formula, const std::function<double(std::string_view)>& variable,
                 const Value& place) {
    Calculator calculator{formula, variable, place};
    // Bounds the recursion, since a formula can come from a downloaded package.
    constexpr std::size_t kLongest = 500;
    if (formula.size() > kLongest) place.fail("a formula is too long");
    const double result = calculator.sum();
    calculator.skipBlanks();
    // Text left over, as in "1 2", is a fault, and so is a final result that is infinite or not a
    // number, as from 1 / 0.
    if (!calculator.rest.empty() || !std::isfinite(result)) calculator.fail();
    return result;
}

bool isVariableName(std::string_view text) {
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, isNameCharacter);
}

}  // namespace engine
