// The next exercise, headless with the real generator, in every mode: time and attempts.
#include "app/layout.h"
#include "drill/form1.h"
#include "forms/random.h"
#include "tests/support/form1_probe.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// The first benchmark argument is one of these values as an integer, so `modes` counts from the
// first enumerator to the last and `nextExercise` casts the number back.
enum Mode { Addition, Subtraction, Multiplication, Division, RoundNumbers, RandomSign };

void choose(drill::Form1& form, Mode mode) {
    switch (mode) {
    case Addition:
        form.Command8.press();
        break;
    case Subtraction:
        form.Command7.press();
        break;
    case Multiplication:
        form.Command5.press();
        break;
    case Division:
        form.Command6.press();
        break;
    case RoundNumbers:
        form.Command10.press();
        break;
    // Command12 is pressed last, because an operation button pressed after it would end the random
    // sign again.
    case RandomSign:
        form.Command8.press();
        form.Command12.press();
        break;
    }
}

void nextExercise(benchmark::State& state) {
    const auto mode = static_cast<Mode>(state.range(0));
    const int bound = static_cast<int>(state.range(1));
    const bool zero = state.range(2) != 0;
    forms::ClockRandom random;
    drill::Form1 form(app::form1Layout(), random);
    form.load();
    // The bound is set before the first answer, since an answer locks the scroll bar against the
    // pupil.
    form.HSBspeed.pupilChanges(bound);
    choose(form, mode);
    if (zero) {
        form.Command11.press();
    }
    double attempts = 0;
    for (auto _ : state) {
        form.Command1.press();
        // Reading the attempts happens inside the timed loop, so its small cost is part of each
        // measured time.
        attempts += static_cast<double>(drill::Form1Probe::attemptsOfLastExercise(form));
    }
    // The sum is divided by the number of iterations, which gives the mean attempts per exercise.
    state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
}

// Six modes, three bounds and two zero settings register 36 runs; the order of the names must
// match the `range` indices read above.
void modes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mode", "bound", "zero"});
    for (int mode = Addition; mode <= RandomSign; ++mode) {
        for (int bound : {5, 10, 100}) {
            for (int zero : {0, 1}) {
                b->Args({mode, bound, zero});
            }
        }
    }
}

} // namespace

BENCHMARK(nextExercise)->Apply(modes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
