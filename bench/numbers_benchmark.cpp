// The number parse and format against their glibc counterparts on the same inputs, and the
// checked extended arithmetic of a solve step against the same formula in doubles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "numbers/numbers.h"

namespace {

// Left at its defaults and shared by the parse and the format runs, so both work under one format.
const numbers::NumberFormat kPoint;

// Numbers as pupils type them and as results are written.
std::vector<double> Values() {
    // The fixed seed makes each call return the same list, so a function and its counterpart get
    // equal inputs.
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-8, 12);
    std::vector<double> values;
    // A mantissa from 1 up to 10 times a power from -8 to 12: 2.5 and -3 give 0.0025.
    for (int i = 0; i < 1000; ++i)
        values.push_back(mantissa(random) * std::pow(10, exponent(random)));
    // Whole numbers from 0 to 99999.
    for (int i = 0; i < 1000; ++i) values.push_back(static_cast<double>(random() % 100000));
    return values;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    // The longest "%.15g" text of a finite double, such as -1.23456789012345e-308, takes 22
    // characters and the terminator.
    char buffer[32];
    for (const double value : Values()) {
        // Values below 0.0001 come out with an exponent, 0.000025 as "2.5e-05", so the parsers
        // meet that notation too.
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        texts.push_back(buffer);
    }
    return texts;
}

void ParseNumber(benchmark::State &state) {
    // Built ahead of the loop, so making the texts is not timed.
    const auto texts = Texts();
    for (auto _ : state)
        for (const auto &text : texts) benchmark::DoNotOptimize(numbers::ParseNumber(text, kPoint));
    // An item is one text, not one pass over the list, which makes the rates of the paired
    // benchmarks comparable.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(ParseNumber);

void Strtod(benchmark::State &state) {
    const auto texts = Texts();
    for (auto _ : state)
        for (const auto &text : texts) benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(Strtod);

void FormatNumber(benchmark::State &state) {
    const auto values = Values();
    for (auto _ : state)
        for (const double value : values)
            benchmark::DoNotOptimize(numbers::FormatNumber(value, kPoint));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(FormatNumber);

void Snprintf(benchmark::State &state) {
    const auto values = Values();
    char buffer[32];
    for (auto _ : state)
        for (const double value : values) {
            std::snprintf(buffer, sizeof buffer, "%.15g", value);
            // Keeps the compiler from dropping the write to a buffer that nothing reads.
            benchmark::DoNotOptimize(buffer);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(Snprintf);

// The kinetic energy and the speed back from it, as a solve step writes them.
void ExtendedArithmetic(benchmark::State &state) {
    using numbers::Ext;
    const auto values = Values();
    for (auto _ : state)
        for (size_t i = 1; i < values.size(); ++i) {
            const double m = values[i - 1], v = values[i];
            // Ext comes first because the product is evaluated from left to right; m * v in front
            // would be computed in double.
            const double energy = numbers::Store(Ext(m) * v * v / 2.0);
            benchmark::DoNotOptimize(numbers::Store(numbers::Sqrt(Ext(2) * energy / m)));
        }
    // Neighbours are paired, so 2000 values make 1999 items.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size() - 1));
}
BENCHMARK(ExtendedArithmetic);

void DoubleArithmetic(benchmark::State &state) {
    const auto values = Values();
    for (auto _ : state)
        for (size_t i = 1; i < values.size(); ++i) {
            const double m = values[i - 1], v = values[i];
            // With m = 2 and v = 3 the energy is 9, and the root of 2 * 9 / 2 gives back 3.
            const double energy = m * v * v / 2.0;
            benchmark::DoNotOptimize(std::sqrt(2 * energy / m));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size() - 1));
}
BENCHMARK(DoubleArithmetic);

}  // namespace

BENCHMARK_MAIN();
