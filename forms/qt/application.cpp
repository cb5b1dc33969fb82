/*
 * Starts Qt's application with its messages held back, then either replays them or ends the
 * process with one line. The message handler takes no user data, so it reaches the list on
 * startApplication's stack through a global pointer. A fatal message during construction ends the
 * process; otherwise the earlier handler comes back first, then gets the held messages in their
 * order.
 */
#include "forms/qt/application.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageLogger>
#include <QTranslator>

namespace forms::qt {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    std::string text;
};

// What Qt says while its application is being made: kept back, so that a failure to start
// shows only the program's own line, and handed on unchanged once the application stands.
struct Held {
    std::string prefix; // the program's name, as command-line tools begin their messages
    std::vector<HeldMessage> messages;
};
// Points to a local of startApplication while the application is constructed. holdMessage uses it
// unchecked, so that handler may be installed only while this is set.
Held* g_held = nullptr;

bool saidAny(const Held& held, const char* phrase) {
    for (const HeldMessage& m : held.messages) {
        if (m.text.find(phrase) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// An unset variable and an empty one both give an empty string.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string failureLine(const Held& held) {
    const std::string x = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    // With DISPLAY unset but QT_QPA_PLATFORM set, the display is blamed only if Qt itself said it
    // could not connect.
    const bool noDisplay = saidAny(held, "could not connect to display") ||
                           (x.empty() && environment("QT_QPA_PLATFORM").empty());
    if (!noDisplay) {
        // A chosen platform or its plugin failed, not the display: Qt's reasons name the cause.
        std::string reasons;
        for (const HeldMessage& m : held.messages) {
            reasons += (reasons.empty() ? "" : "; ") + m.text;
        }
        return held.prefix + "the graphical platform could not start" +
               (reasons.empty() ? "" : " (" + reasons + ")");
    }
    std::string why = x.empty() ? "DISPLAY is not set" : "cannot connect to DISPLAY " + x;
    if (!wayland.empty()) {
        why += saidAny(held, "Could not find the Qt platform plugin \"wayland\"")
                   ? "; WAYLAND_DISPLAY " + wayland +
                         " needs Qt's Wayland plugin, Debian's qt6-wayland"
                   : "; cannot connect to WAYLAND_DISPLAY " + wayland;
    }
    return held.prefix + "no graphical display (" + why +
           "); run it in a desktop session, or under xvfb-run -a";
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt's fatal here is the one of a platform that cannot start; its abort would dump core.
        std::fprintf(stderr, "%s\n", failureLine(*g_held).c_str());
        // Ends at once, without destructors or exit handlers: the QApplication is only half built
        // here.
        std::_Exit(1);
    }
    // Copies the texts, as the context's pointers need not last beyond this call.
    g_held->messages.push_back(
        {type, context.category ? context.category : "", text.toStdString()});
}

void handOn(const HeldMessage& m) {
    const QMessageLogger logger(nullptr, 0, nullptr, m.category.c_str());
    switch (m.type) {
    case QtDebugMsg:
        // The text goes in as an argument, so a percent sign in it is not read as a format.
        logger.debug("%s", m.text.c_str());
        break;
    case QtInfoMsg:
        logger.info("%s", m.text.c_str());
        break;
    case QtWarningMsg:
        logger.warning("%s", m.text.c_str());
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        logger.critical("%s", m.text.c_str());
        break;
    }
}

std::string messagePrefix(int argc, char** argv) {
    const std::string path = argc > 0 && argv[0] ? argv[0] : "";
    // Without a slash npos + 1 wraps to 0 and the whole path is the name; "/usr/bin/quiz" gives
    // "quiz".
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return name.empty() ? "" : name + ": ";
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    Held held{messagePrefix(argc, argv), {}};
    g_held = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    // QApplication keeps referring to argc and argv, so both must outlive the returned object.
    auto application = std::make_unique<QApplication>(argc, argv);
    // Must come before handOn, whose messages would otherwise land in holdMessage again.
    qInstallMessageHandler(previous);
    g_held = nullptr;
    for (const HeldMessage& m : held.messages) {
        handOn(m);
    }
    loadPlatformTranslations(*application);
    return application;
}

void loadPlatformTranslations(QCoreApplication& application) {
    // The application owns the translator, which has to stay alive as long as it is installed.
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace forms::qt
