// A click on an answer button to the repainted window: the real window from the program's
// libraries, a real mouse click, and the time until the frame with the next exercise is painted.
#include "app/layout.h"
#include "drill/form1.h"
#include "forms/qt/window.h"
#include "forms/random.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Every draw just below 1: each exercise at the bound 10 is 10+10=, with all twenty counting
// pictures hidden and shown again in every attempt.
class TopRandom final : public forms::Random {
public:
    void randomize() override {}
    float next() override { return 0.99f; }
};

// Notes that a paint reached any widget.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Sorts the samples.
double median(std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Peak and current resident memory of this process, in MiB.
struct Memory {
    double peak = 0;
    double resident = 0;
};
Memory memoryNow() {
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        double* into = line.rfind("VmHWM:", 0) == 0   ? &m.peak
                       : line.rfind("VmRSS:", 0) == 0 ? &m.resident
                                                      : nullptr;
        if (into != nullptr) {
            *into = std::stod(line.substr(6)) / 1024.0;
        }
    }
    return m;
}

// A real click, then the event loop until the frame is done, in ms.
double timedClick(QWidget* button, PaintWatch& watch) {
    watch.painted = false;
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    // A pressed button repaints the window at once, posted updates paint later: the
    // frame is done once a pass of the event loop paints nothing more.
    bool any = watch.painted;
    do {
        watch.painted = false;
        QApplication::processEvents();
        any = any || watch.painted;
    } while (watch.painted || !any);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Drill {
    explicit Drill(forms::Random& random) : form(app::form1Layout(), random), window(form) {
        form.load();
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        QApplication::processEvents();
    }
    drill::Form1 form;
    bool exposed = false;
    forms::qt::Window window;
};

void clickToRepaint(benchmark::State& state) {
    // 0: pictures switched off; 1: all twenty on screen, 10+10= every time; 2: the bound 10
    // with random additions, so the pictures change from one exercise to the next.
    const auto pictures = state.range(0);
    forms::ClockRandom clock;
    TopRandom top;
    Drill d(pictures == 1 ? static_cast<forms::Random&>(top) : clock);
    if (pictures != 0) {
        d.form.HSBspeed.pupilChanges(10);
    } else {
        d.form.Command13.press();
    }
    auto* answer = d.window.findChild<QPushButton*>(QStringLiteral("Command1"));
    if (!d.exposed || answer == nullptr) {
        state.SkipWithError("the window did not show, or has no Command1");
        return;
    }
    // The drill's own work for a click, property changes into the widgets included.
    QElapsedTimer handlerTimer;
    std::vector<double> handlers;
    forms::Event answered = d.form.Command1.Click;
    d.form.Command1.Click = [&] {
        handlerTimer.start();
        answered();
        handlers.push_back(static_cast<double>(handlerTimer.nsecsElapsed()) / 1e6);
    };
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    std::vector<double> samples;
    for (auto _ : state) {
        samples.push_back(timedClick(answer, watch));
        state.SetIterationTime(samples.back() / 1e3);
    }
    qApp->removeEventFilter(&watch);
    d.form.Command1.Click = answered;
    if (!samples.empty() && !handlers.empty()) {
        state.counters["median_ms"] = median(samples);
        state.counters["p90_ms"] = samples[samples.size() * 9 / 10];
        state.counters["handler_ms"] = median(handlers);
    }
    int shown = 0;
    for (int k = 2; k <= 21; ++k) {
        shown += d.form.Image(k).visible() ? 1 : 0;
    }
    state.counters["pictures"] = shown;
}

// One drill climbs through every score in turn, so each is reached from the one before.
struct ScoreRun {
    forms::ClockRandom random;
    std::unique_ptr<Drill> drill;
    Memory atStart;
    Memory atThousand;
    qreal ratio = 0;
    std::map<int, double> medians;
};
ScoreRun& scoreRun() {
    static ScoreRun run;
    return run;
}

QPushButton* rightAnswer(Drill& d) {
    const QString name = QStringLiteral("Command%1").arg(d.form.rez);
    return d.window.findChild<QPushButton*>(name);
}

constexpr int kLastScore = 1000;

void clickAtScore(benchmark::State& state) {
    const int score = static_cast<int>(state.range(0));
    ScoreRun& run = scoreRun();
    if (!run.drill) {
        run.drill = std::make_unique<Drill>(run.random);
        run.atStart = memoryNow();
        run.ratio = run.drill->window.devicePixelRatioF();
    }
    Drill& d = *run.drill;
    if (!d.exposed || rightAnswer(d) == nullptr) {
        state.SkipWithError("the window did not show, or has no right answer to press");
        return;
    }
    // Fast to the score, yet every answer painted, as a pupil's would be.
    while (d.form.n - d.form.nn < score) {
        rightAnswer(d)->click();
        QApplication::processEvents();
    }
    if (score == kLastScore) {
        run.atThousand = memoryNow();
    }
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    std::vector<double> samples;
    for (auto _ : state) {
        samples.push_back(timedClick(rightAnswer(d), watch));
        state.SetIterationTime(samples.back() / 1e3);
    }
    qApp->removeEventFilter(&watch);
    run.medians[score] = median(samples);
    state.counters["median_ms"] = run.medians[score];
    state.counters["p90_ms"] = samples[samples.size() * 9 / 10];
    state.counters["peak_MiB"] = memoryNow().peak;
    state.counters["rss_MiB"] = memoryNow().resident;
    if (score == kLastScore) {
        run.drill.reset();
    }
}

// 24 right answers from each score: from 600 the ship still grows, as it stops at 625.
BENCHMARK(clickAtScore)
    ->ArgName("score")
    ->Arg(0)
    ->Arg(100)
    ->Arg(300)
    ->Arg(600)
    ->Arg(kLastScore)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);

void printScoreGoals() {
    const ScoreRun& run = scoreRun();
    if (run.medians.count(0) == 0 || run.medians.at(0) <= 0) {
        return;
    }
    std::printf("\nAt a device-pixel ratio of %.3g:\n", run.ratio);
    for (const auto& [score, ms] : run.medians) {
        std::printf("  score %4d: median %6.2f ms, %.2f times the median at score 0%s\n", score, ms,
                    ms / run.medians.at(0), score >= 600 ? " (goal: at most 1.5)" : "");
    }
    if (run.atThousand.peak > 0) {
        std::printf("  peak memory %.1f MiB after start-up, %.1f MiB after %d right answers: "
                    "%+.1f MiB (goal: at most +15); resident %.1f, then %.1f MiB\n",
                    run.atStart.peak, run.atThousand.peak, kLastScore,
                    run.atThousand.peak - run.atStart.peak, run.atStart.resident,
                    run.atThousand.resident);
    }
}

BENCHMARK(clickToRepaint)
    ->ArgName("pictures")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(500);

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printScoreGoals();
    benchmark::Shutdown();
    return 0;
}
