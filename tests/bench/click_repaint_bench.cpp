// A click on an answer button to the repainted window: the real window from the program's
// libraries, a real mouse click, and the time until the frame with the next exercise is painted.
#include "app/layout.h"
#include "drill/form1.h"
#include "forms/qt/window.h"
#include "forms/random.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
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
        watch.painted = false;
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(answer, Qt::LeftButton);
        // A pressed button repaints the window at once, posted updates paint later: the
        // frame is done once a pass of the event loop paints nothing more.
        bool any = watch.painted;
        do {
            watch.painted = false;
            QApplication::processEvents();
            any = any || watch.painted;
        } while (watch.painted || !any);
        samples.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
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
    benchmark::Shutdown();
    return 0;
}
