// decimal_digits_check: DigitsOf(double) against the exact expansion rounded half
// away from zero to 16 digits, over every finite float of either sign and over
// random doubles of every exponent. The reference is glibc's printf, which
// expands exactly and shares no code with std::to_chars. Prints the counts, how
// many values have a tail near one half (where the exact expansion has to
// decide) and the first mismatches; exit 1 on any.

#include <algorithm>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "format/decimal_digits.hpp"
#include "in_parallel.hpp"

namespace {

using pna::DecimalDigits;

constexpr int kStoredDigits = 16;
constexpr unsigned kMaxThreads = 8;
constexpr uint64_t kChunk = 1 << 16;
constexpr size_t kMismatchesShown = 20;
// A float is m 2^e with m < 2^24 and e >= -149; below 1 it is m 5^-e / 10^-e, so
// its expansion has at most log10(2^24 5^149) < 112 significant digits.
constexpr int kFloatExactDecimals = 120;
// Any double: at most 767 significant digits.
constexpr int kDoubleExactDecimals = 767;
constexpr uint64_t kRandomDoubles = 4'000'000;
constexpr uint64_t kSeed = 20261222;

// The expansion printf gives with `decimals` decimals in the "%e" form.
DecimalDigits PrintedExpansion(double magnitude, int decimals) {
    char text[kDoubleExactDecimals + 16];
    std::snprintf(text, sizeof text, "%.*e", decimals, magnitude);
    DecimalDigits value;
    value.digits = text[0];
    const char* cursor = text + 2;
    while (*cursor != 'e')
        value.digits += *cursor++;
    value.point = std::atoi(cursor + 1) + 1;
    value.digits.resize(value.digits.find_last_not_of('0') + 1);
    return value;
}

struct Tally {
    uint64_t checked = 0;
    uint64_t mismatches = 0;
    uint64_t nearHalf = 0;          // digits 17 and 18 of the exact value round to "50"
    uint64_t inexactReference = 0;  // the reference's last decimal is not 0: not shown exact
    Tally& operator+=(const Tally& other) {
        checked += other.checked;
        mismatches += other.mismatches;
        nearHalf += other.nearHalf;
        inexactReference += other.inexactReference;
        return *this;
    }
};

std::mutex shownMutex;
std::vector<std::string> shown;

std::string Text(const DecimalDigits& d) {
    return std::string(d.negative ? "-" : "") + "0." + d.digits + "e" + std::to_string(d.point);
}

bool Same(const DecimalDigits& a, const DecimalDigits& b) {
    return a.negative == b.negative && a.digits == b.digits && a.point == b.point;
}

void Report(double value, const DecimalDigits& got, const DecimalDigits& want) {
    std::lock_guard lock(shownMutex);
    if (shown.size() >= kMismatchesShown) return;
    char hex[64];
    std::snprintf(hex, sizeof hex, "%a", value);
    shown.push_back(std::string(hex) + ": DigitsOf " + Text(got) + ", exact " + Text(want));
}

// One positive finite magnitude and its negative.
void Check(double magnitude, int exactDecimals, Tally& tally) {
    const DecimalDigits exact = PrintedExpansion(magnitude, exactDecimals);
    if (static_cast<int>(exact.digits.size()) > exactDecimals) ++tally.inexactReference;
    const DecimalDigits eighteen = pna::RoundToSignificant(exact, kStoredDigits + 2);
    if (eighteen.digits.size() == kStoredDigits + 1 && eighteen.digits.back() == '5')
        ++tally.nearHalf;
    DecimalDigits want = pna::RoundToSignificant(exact, kStoredDigits);
    for (const double value : {magnitude, -magnitude}) {
        want.negative = value < 0;
        const DecimalDigits got = pna::DigitsOf(value);
        ++tally.checked;
        if (!Same(got, want)) {
            ++tally.mismatches;
            Report(value, got, want);
        }
    }
}

// Every positive finite float: bit patterns 1 .. 0x7f7fffff.
void CheckFloats(uint64_t first, uint64_t last, Tally& tally) {
    for (uint64_t i = first; i < last; ++i)
        Check(double{std::bit_cast<float>(static_cast<uint32_t>(i + 1))}, kFloatExactDecimals,
              tally);
}
constexpr uint64_t kPositiveFiniteFloats = 0x7f7fffff;

// Random positive finite doubles, uniform in their bits: every exponent alike.
// The generator is seeded per chunk, so the sample does not depend on the threads.
void CheckRandomDoubles(uint64_t first, uint64_t last, Tally& tally) {
    std::mt19937_64 bits(kSeed + first);
    for (uint64_t i = first; i < last; ++i) {
        const double value = std::bit_cast<double>(bits() >> 1);
        if (std::isfinite(value) && value != 0) Check(value, kDoubleExactDecimals, tally);
    }
}

void Print(const char* what, const Tally& tally, double seconds) {
    std::printf("%-34s checked=%" PRIu64 " mismatches=%" PRIu64 " near_half=%" PRIu64
                " inexact_reference=%" PRIu64 " seconds=%.1f\n",
                what, tally.checked, tally.mismatches, tally.nearHalf, tally.inexactReference,
                seconds);
}

Tally Timed(const char* what, uint64_t count,
            const std::function<void(uint64_t, uint64_t, Tally&)>& check) {
    const auto start = std::chrono::steady_clock::now();
    const Tally tally = pna::bench::InParallel<Tally>(0, count, kChunk, kMaxThreads, check);
    Print(what, tally,
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::fflush(stdout);
    return tally;
}

}  // namespace

// decimal_digits_check [floats|samples]: the float sweep (minutes on 8 threads),
// the random samples (seconds), or without an argument both.
int main(int argc, char** argv) {
    const bool floats = argc > 1 && std::strcmp(argv[1], "floats") == 0;
    const bool samples = argc > 1 && std::strcmp(argv[1], "samples") == 0;
    const bool all = argc == 1;
    if (!floats && !samples && !all) {
        std::fprintf(stderr, "usage: decimal_digits_check [floats|samples]\n");
        return 2;
    }
    Tally total;
    if (all || samples)
        total += Timed("random doubles (both signs)", kRandomDoubles, CheckRandomDoubles);
    if (all || floats)
        total += Timed("every finite float (both signs)", kPositiveFiniteFloats, CheckFloats);
    for (const std::string& line : shown)
        std::printf("mismatch %s\n", line.c_str());
    return total.mismatches == 0 && total.inexactReference == 0 ? 0 : 1;
}
