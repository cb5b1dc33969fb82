// Run under a given locale: PLATFORM_COPY and PLATFORM_SELECT_ALL are what Qt's own menu
// should read there.
#include "forms/qt/application.h"
#include "tests/qt/realised.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace {
// An action's text as the user reads it: no mnemonic, no shortcut.
QStringList menuTexts(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            // The shortcut follows a tab, so "&Copy\tCtrl+C" is cut to "&Copy" and then becomes
            // "Copy".
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
    }
    return texts;
}

QString widgetText(const QWidget* widget) {
    // A null pointer, or a widget of another type, fails all three casts and ends in the empty
    // result.
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QTextEdit*>(widget)) {
        return box->toPlainText();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    return {};
}
} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        useProgramStyle();
        // QTEST_MAIN has already created the application, so instance() is valid here. The
        // translations must be in place before a test builds a menu, since the menu takes its
        // texts at that moment.
        forms::qt::loadPlatformTranslations(*QCoreApplication::instance());
    }

    void contextMenuInTheUsersLanguage() {
        Realised r;
        QVERIFY(r.start());
        auto* box = r.widget<QTextEdit>("Text1");
        QVERIFY(box);
        // Qt leaves the deletion of this menu to the caller, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        const QStringList texts = menuTexts(*menu);
        // The list is searched for a whole entry, so a longer text that merely contains the word
        // doesn't count. On failure all the menu's texts are printed.
        QVERIFY2(texts.contains(qEnvironmentVariable("PLATFORM_COPY")),
                 qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(qEnvironmentVariable("PLATFORM_SELECT_ALL")),
                 qPrintable(texts.join('|')));
    }

    // Nothing of the program's own goes through Qt's translations.
    void ownTextsAsTheLayoutHasThem() {
        Realised r;
        const forms::Layout& layout = app::form1Layout();
        QCOMPARE(r.window.windowTitle(), QString::fromStdString(layout.window.caption));
        for (const forms::ControlLayout& row : layout.controls) {
            // These are the kinds widgetText can read; multi-line boxes and other controls are
            // passed over.
            if (row.kind == forms::Kind::Button || row.kind == forms::Kind::Label ||
                (row.kind == forms::Kind::TextBox && !row.multiLine)) {
                QCOMPARE(widgetText(r.widget(row.name)), QString::fromStdString(row.text));
            }
        }
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
